#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

enum TDataseqCalculationType : uint8_t
{
    tdsct_layout,  // a layout whose graphic computes the values
    tdsct_formula, // a formula over the sequence's fields
};

// One calculation the installation offers for data sequences: a layout file or a formula.
class TWClass_DataseqCalculation : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataseqCalculation)

    static constexpr uint8_t PropText = 1;
    static constexpr uint8_t PropCalculationType = 2;

    void InitProperties() override;
    // A formula without its "$" and ">DS:" marks; a layout's file name without folder and
    // extension.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override;

    // The layout file path or the formula text.
    QString Text() const { return GetPVString(PropText); }
    void SetText(const QString& text) { SetPVString(PropText, text); }
    TDataseqCalculationType CalculationType() const;
    void SetCalculationType(TDataseqCalculationType type) { SetPVByte(PropCalculationType, type); }
};
