#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_StringList;

// How the values of a numeric field are shown in the unit systems listed here: in which unit,
// with which length and decimals, and with which default value.
class TWClass_ParameterView : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ParameterView)

    enum : uint8_t
    {
        PropUnitSymbol = 1,
        PropFormat = 2,
        PropDefaultValue = 3,
        PropUnitSystems = 4,
    };

    void InitProperties() override;
    // The unit symbol; "Display unit" while there is none.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override;
    // A new view inside a view list takes the first unit of the field's unit type still free.
    void AfterUserAddCollectionItem() override;
    // Needs a symbol that no other view of the same list uses; a view outside a list is invalid.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    QString UnitSymbol() const { return GetPVString(PropUnitSymbol); }
    void SetUnitSymbol(const QString& symbol) { SetPVString(PropUnitSymbol, symbol); }
    // Length "." decimals, e.g. "10.3"; empty stands for 20.4.
    QString Format() const { return GetPVString(PropFormat); }
    void SetFormat(const QString& format) { SetPVString(PropFormat, format); }
    QString DefaultValue() const { return GetPVString(PropDefaultValue); }
    void SetDefaultValue(const QString& value) { SetPVString(PropDefaultValue, value); }
    // The GUIDs of the unit systems that show this view.
    TWClass_StringList* UnitSystems() const;

    // Display length and decimals from Format; a text that is not two whole numbers around the
    // first "." raises the integer-conversion error.
    void PrepareLenDec(int32_t& length, int32_t& decimals) const;
};
