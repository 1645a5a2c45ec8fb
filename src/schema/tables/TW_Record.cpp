#include "schema/tables/TW_Record.h"

#include "foundation/model/TW_Property.h"
#include "measurements/TMEMClass_RecordValues.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_Record, TW_Borlex)

TWClass_Record::TWClass_Record() : FMEMValues(std::make_unique<TMEMClass_RecordValues>()) {}
TWClass_Record::~TWClass_Record() = default;

void TWClass_Record::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropRecordState);
}

void TWClass_Record::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    RecordID = 0;
    RecordSelected = false;
    BorlexTag = nullptr;
    FMEMValues->FreeAll();
}

void TWClass_Record::DoneRuntimeFields()
{
    FMEMValues->FreeAll();
    TW_Borlex::DoneRuntimeFields();
}

TWClass_Table* TWClass_Record::OwningTable() const
{
    for (TW_Borlex* parent = ParentBorlex(); parent; parent = parent->ParentBorlex()) {
        if (parent->InheritsFrom(TWClass_Table::StaticClass()))
            return static_cast<TWClass_Table*>(parent);
    }
    return nullptr;
}

TWClass_TableStructure* TWClass_Record::TableStructure() const
{
    TWClass_Table* table = OwningTable();
    return table ? table->TableStructure() : nullptr;
}

TWClass_FieldDefs* TWClass_Record::FieldDefs() const
{
    TWClass_TableStructure* structure = TableStructure();
    return structure ? structure->FieldDefs() : nullptr;
}

qsizetype TWClass_Record::FindFieldIndex(const QString& name) const
{
    TWClass_FieldDefs* fields = FieldDefs();
    return fields ? fields->FindFieldIndex(name) : -1;
}

qsizetype TWClass_Record::ValueCount() const
{
    return FMEMValues->Count();
}

QString TWClass_Record::GetValue(qsizetype index) const
{
    if (index < 0 || index > 0xFFFF)
        return QString();
    const TMEMClass_RecordValue* value = FMEMValues->GetRecordValue(static_cast<int32_t>(index));
    return value ? value->Value : QString();
}

void TWClass_Record::SetValue(qsizetype index, const QString& value)
{
    if (index < 0 || index > 0xFFFF)
        return;
    if (value.isEmpty())
        FMEMValues->RemoveRecordValue(static_cast<int32_t>(index));
    else
        FMEMValues->RecordValueNeeded(static_cast<int32_t>(index))->Value = value;
}
