#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TBorlexStringList;
class TWClass_Dictionary;
enum class TInputPropertyVariationType : uint8_t;

// How a text value is chosen.
enum class TInpPropTp : uint8_t
{
    tipt_Simple = 0, // free text
    tipt_Enum = 1,   // one of the enumeration's lines
    tipt_Dict = 2,   // a code of the definition's own code list
};

// The text definition of an input property: the texts offered, the length, the default and the
// ways a value may be entered.
class TWClass_InputPropertyString : public TW_Borlex
{
    BORLEX_CLASS(TWClass_InputPropertyString)

    enum : uint8_t
    {
        PropEnumeration = 1,
        PropPropertyType = 2,
        PropPropertyLength = 3,
        PropDictionary = 4,
        PropDefaultValue = 5,
        PropDefaultInputType = 6,
        PropAllowInputTypeConstant = 7,
        PropAllowInputTypeList = 8,
        PropAllowInputTypeNoValue = 9,
        PropAllowInputTypeAuto = 10,
    };

    void InitProperties() override;
    // The code list describes the property it belongs to.
    void CheckPropertyValues() override;
    // The code list's descriptor and name become the owning property's GUID and description; a
    // code list without language takes 9 inside the analysis configuration and 1 elsewhere.
    void DescribeDictionary();
    // "Alphanumeric".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }
    void TreeViewUI_CreateChildNodes() override;
    // Only the definition of a text property is checked: a way of entry and an allowed default.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    QString Enumeration() const { return GetPVString(PropEnumeration); }
    void SetEnumeration(const QString& value) { SetPVString(PropEnumeration, value); }
    TInpPropTp PropertyType() const;
    void SetPropertyType(TInpPropTp value) { SetPVByte(PropPropertyType, static_cast<uint8_t>(value)); }
    int32_t PropertyLength() const { return GetPVInt32(PropPropertyLength); }
    void SetPropertyLength(int32_t value) { SetPVInt32(PropPropertyLength, value); }
    TWClass_Dictionary* Dictionary() const;
    QString DefaultValue() const { return GetPVString(PropDefaultValue); }
    void SetDefaultValue(const QString& value) { SetPVString(PropDefaultValue, value); }
    TInputPropertyVariationType DefaultInputType() const;
    void SetDefaultInputType(TInputPropertyVariationType value);
    bool AllowInputTypeConstant() const { return GetPVBoolean(PropAllowInputTypeConstant); }
    void SetAllowInputTypeConstant(bool value) { SetPVBoolean(PropAllowInputTypeConstant, value); }
    bool AllowInputTypeList() const { return GetPVBoolean(PropAllowInputTypeList); }
    void SetAllowInputTypeList(bool value) { SetPVBoolean(PropAllowInputTypeList, value); }
    bool AllowInputTypeNoValue() const { return GetPVBoolean(PropAllowInputTypeNoValue); }
    void SetAllowInputTypeNoValue(bool value) { SetPVBoolean(PropAllowInputTypeNoValue, value); }
    bool AllowInputTypeAuto() const { return GetPVBoolean(PropAllowInputTypeAuto); }
    void SetAllowInputTypeAuto(bool value) { SetPVBoolean(PropAllowInputTypeAuto, value); }

    // The enumeration's lines, trimmed, without empty ones, appended to the list when one is
    // given; true when there is at least one.
    bool HasEnumerations(TBorlexStringList* list = nullptr) const;
};

// The lines of an enumeration text, trimmed, without empty ones.
QStringList InputPropertyEnumerationLines(const QString& enumeration);
