#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// The target of a link to an outside address.
class TWClass_WLGoToURL : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WLGoToURL)

    enum : uint8_t
    {
        PropURLMacro = 1,
    };

    void InitProperties() override;
    // "Go to website".
    QString GetUserClassName() const override;
    int32_t ClassChangeMsg() const override { return 203; }

    QString URLMacro() const { return GetPVString(PropURLMacro); }
    void SetURLMacro(const QString& value) { SetPVString(PropURLMacro, value); }
};
