/*
 * Declares a text element that keeps a flag and a child string object, both reached by property
 * number.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_String;

// A text drawn in place of a legend symbol.
class TWClass_SymbolText : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SymbolText)

    enum : uint8_t
    {
        // InitProperties and the accessors must use the same numbers.
        PropUseRTFText = 1,
        PropSymbolString = 2,
    };

    void InitProperties() override;

    bool UseRTFText() const { return GetPVBoolean(PropUseRTFText); }
    void SetUseRTFText(bool value) { SetPVBoolean(PropUseRTFText, value); }
    TWClass_String* SymbolString() const;
    QString Text() const;
    void SetText(const QString& text);
};
