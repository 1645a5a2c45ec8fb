#pragma once

#include "automation/links/TW_WLLinkPart.h"

#include <cstdint>

// The target of a link to an outside address.
class TWClass_WLGoToURL : public TW_WLLinkPart
{
    BORLEX_CLASS(TWClass_WLGoToURL)

    enum : uint8_t
    {
        PropURLMacro = 1,
    };

    void InitProperties() override;
    // "Go to website".
    QString GetUserClassName() const override;

    QString URLMacro() const { return GetPVString(PropURLMacro); }
    void SetURLMacro(const QString& value) { SetPVString(PropURLMacro, value); }
};
