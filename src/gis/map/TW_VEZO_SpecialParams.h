#pragma once

#include "foundation/model/TW_Borlex.h"

// The parameter text of an archive-document layer (lines name=value, or one whole text for web
// services); stored with the program-data folder collapsed into its macro.
class TWClass_VEZO_SpecialParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_SpecialParams)

    enum : uint8_t
    {
        PropParamString = 1,
    };

    void InitProperties() override;

    QString ParamString() const { return GetPVString(PropParamString); }
    void SetParamString(const QString& text) { SetPVString(PropParamString, text); }
};

// The value of the name in lines name=value (names compared ignoring case); empty when absent.
QString VEZOParamValue(const QString& text, const QString& name);
// The number of the name ('.' as decimal separator); 0 when absent or unreadable.
double VEZOParamNumber(const QString& text, const QString& name);
// Appends "name=value" as a line.
void VEZOAddParam(QString& text, const QString& name, const QString& value);
// A number as '.' decimal text with 12 significant digits.
QString VEZOParamNumberText(double value);
