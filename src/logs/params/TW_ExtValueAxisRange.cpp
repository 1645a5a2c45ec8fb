#include "logs/params/TW_ExtValueAxisRange.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_ExtValueAxisRange, TW_Borlex)

void TWClass_ExtValueAxisRange::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropUseMinRange);
    if (InitProperty<TW_PropertyReal>(PropMinRange))
        SetMinRange(100);
    InitProperty<TW_PropertyByte>(PropRangeData);
    if (InitProperty<TW_PropertyInt16>(PropRangeDataSerie))
        SetRangeDataSerie(1);
    if (InitProperty<TW_PropertyByte>(PropUpperRangeDataType))
        SetUpperRangeDataType(TRangeDataType::trdt_MacroAbsolut);
    if (InitProperty<TW_PropertyByte>(PropLowerRangeDataType))
        SetLowerRangeDataType(TRangeDataType::trdt_MacroAbsolut);
    InitProperty<TW_PropertyString>(PropUpperRangeMacro);
    InitProperty<TW_PropertyString>(PropLowerRangeMacro);
}

void TWClass_ExtValueAxisRange::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    ResetRangeValues();
}

QString TWClass_ExtValueAxisRange::GetUserClassName() const
{
    return LocalizedString(1555);
}

TW_Borlex* TWClass_ExtValueAxisRange::GetFrameInfoHandler()
{
    TW_Borlex* element = GetParentGraphicElementar();
    return element ? element : this;
}

void TWClass_ExtValueAxisRange::SetUpperRangeDataType(TRangeDataType value)
{
    SetPVByte(PropUpperRangeDataType, static_cast<uint8_t>(value));
}

void TWClass_ExtValueAxisRange::SetLowerRangeDataType(TRangeDataType value)
{
    SetPVByte(PropLowerRangeDataType, static_cast<uint8_t>(value));
}

TRangeDataType TWClass_ExtValueAxisRange::RangeDataType(uint8_t ident) const
{
    const uint8_t value = GetPVByte(ident);
    return value <= static_cast<uint8_t>(TRangeDataType::trdt_Difference) ? static_cast<TRangeDataType>(value)
                                                                          : TRangeDataType::trdt_MacroAbsolut;
}

void TWClass_ExtValueAxisRange::ResetRangeValues()
{
    UpperRange = 0.0;
    LowerRange = 0.0;
    UpperRangeOK = false;
    LowerRangeOK = false;
}
