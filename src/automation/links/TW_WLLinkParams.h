#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// The link a graphic element leads to, as computed for one drawing or one click: the service
// path, the parameter text and the anchor attribute template.
class TWClass_WLLinkParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WLLinkParams)

    enum : uint8_t
    {
        PropBorlexServiceAction = 1,
        PropURLParams = 2,
        PropHREFMacro = 3,
    };

    void InitProperties() override;

    QString BorlexServiceAction() const { return GetPVString(PropBorlexServiceAction); }
    void SetBorlexServiceAction(const QString& value) { SetPVString(PropBorlexServiceAction, value); }
    QString URLParams() const { return GetPVString(PropURLParams); }
    void SetURLParams(const QString& value) { SetPVString(PropURLParams, value); }
    QString HREFMacro() const { return GetPVString(PropHREFMacro); }
    void SetHREFMacro(const QString& value) { SetPVString(PropHREFMacro, value); }

    // The page a go-to-page link leads to (not stored).
    int32_t ClientJumpPageNumber = 0;
};
