/*
 * Holds one limit as a field definition child plus a number, and moves it to and from a five-value
 * grid row. Writing a row puts the whole definition as class XML beside the readable columns;
 * reading one restores the definition first and then lays the columns over it.
 */
#include "measurements/model/TW_CompListField.h"

#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/Ext_Numbers.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/tables/TW_Record.h"

BORLEX_CLASS_IMPL(TWClass_CompListField, TW_Borlex)

void TWClass_CompListField::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_FieldDef>(PropField, 1);
    InitProperty<TW_PropertyReal>(PropValue);
    InitBorlexClass<TWClass_StringList>(PropFaktoren_Unused);
    InitProperty<TW_PropertyInt32>(PropOptions);
    InitProperty<TW_PropertyString>(PropFormula_Unused);
}

QString TWClass_CompListField::GetUserClassName() const
{
    const TWClass_FieldDef* field = Field();
    return field ? field->Field_Long() : QString();
}

void TWClass_CompListField::CollectionItemToRecord(TWClass_Record* record)
{
    if (!record)
        return;
    TWClass_FieldDef* field = Field();
    record->SetValue(0, field->Field_Long());
    record->SetValue(1, field->Field_Name());
    record->SetValue(2, Ext_FloatToStrDot(Value()));
    record->SetValue(3, field->Field_Unit());
    record->SetValue(4, field->SaveToClassXMLString());
}

void TWClass_CompListField::CollectionItemFromRecord(TWClass_Record* record)
{
    if (!record)
        return;
    TWClass_FieldDef* field = Field();
    // The XML has to be loaded before the single columns: it carries the whole definition, so
    // loading it afterwards would undo a long name, name or unit edited in the grid. With an empty
    // value 4 the present definition stays and just those three parts of it change.
    const QString classXML = record->GetValue(4);
    if (!classXML.isEmpty())
        field->LoadFromClassXMLString(classXML);
    field->SetField_Long(record->GetValue(0));
    field->SetField_Name(record->GetValue(1));
    SetValue(record->GetValueReal(2));
    field->SetField_Unit(record->GetValue(3));
}

TWClass_FieldDef* TWClass_CompListField::Field() const
{
    return ChildAs<TWClass_FieldDef>(PropField);
}

TWClass_StringList* TWClass_CompListField::Faktoren_Unused() const
{
    return ChildAs<TWClass_StringList>(PropFaktoren_Unused);
}
