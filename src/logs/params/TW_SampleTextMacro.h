#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// The label of a sample: the built-in text or a macro of the user.
class TWClass_SampleTextMacro : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SampleTextMacro)

    enum : uint8_t
    {
        PropTextType = 1,
        PropTextMacro = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 50; }
    int32_t ClassChangeMsg() const override { return 203; }

    // 0 the built-in text, 1 the macro below.
    uint8_t TextType() const { return static_cast<uint8_t>(GetPVByte(PropTextType)); }
    void SetTextType(uint8_t value) { SetPVByte(PropTextType, value); }
    QString TextMacro() const { return GetPVString(PropTextMacro); }
    void SetTextMacro(const QString& value) { SetPVString(PropTextMacro, value); }
};
