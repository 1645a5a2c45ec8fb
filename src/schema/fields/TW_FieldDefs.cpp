#include "schema/fields/TW_FieldDefs.h"

#include "schema/fields/TW_FieldDef.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_FieldDefs, TW_Borlex)

void TWClass_FieldDefs::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_FieldDef::StaticClass());
}

TWClass_FieldDef* TWClass_FieldDefs::FieldDef(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_FieldDef::StaticClass()) ? static_cast<TWClass_FieldDef*>(item)
                                                                        : nullptr;
}

qsizetype TWClass_FieldDefs::FindFieldIndex(const QString& name) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_FieldDef* field = FieldDef(i);
        if (field && field->Field_Name().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool TWClass_FieldDefs::FindFieldIndex(const QString& name, qsizetype& index) const
{
    index = FindFieldIndex(name);
    return index >= 0;
}

TWClass_FieldDef* TWClass_FieldDefs::FindFieldDef(const QString& name) const
{
    return FieldDef(FindFieldIndex(name));
}

TWClass_FieldDef* TWClass_FieldDefs::FindFieldDef(const QString& name, qsizetype& index) const
{
    index = FindFieldIndex(name);
    return FieldDef(index);
}

TWClass_FieldDef* TWClass_FieldDefs::AddField(const QString& name, const QString& type, int32_t physicalType,
                                              const QString& defaultValue, const QString& format,
                                              const QString& unit, const QString& group,
                                              const QString& dictionary, const QString& longName,
                                              uint32_t options, uint16_t counter, uint8_t decimals,
                                              int32_t length)
{
    auto* field = AddClassToCollection<TWClass_FieldDef>();
    field->SetField_Name(name);
    field->SetField_Type(type);
    field->SetField_Len(static_cast<uint8_t>(length & 0xFF));
    field->SetField_Dec(decimals);
    field->SetField_Cnt(counter);
    field->SetField_Opt(options);
    field->SetField_Long(longName);
    field->SetField_Dic(dictionary);
    field->SetField_Grp(group);
    field->SetField_Unit(unit);
    field->SetField_Fmt(format);
    field->SetField_Def(defaultValue);
    field->PhysicalDataType = physicalType;
    field->SetField_Fmt();
    return field;
}

TWClass_FieldDef* TWClass_FieldDefs::AddField(const QString& name, const QString& type, const QString& longName,
                                              uint32_t options, uint16_t counter, uint8_t decimals,
                                              int32_t length)
{
    return AddField(name, type, 0, QString(), QString(), QString(), QString(), QString(), longName, options,
                    counter, decimals, length);
}
