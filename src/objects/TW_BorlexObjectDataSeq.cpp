// The data sequences of a location object: registry records (table type 10) and one working table
// per sequence in SoundingTables, written back into the data table (type 11) before saving.
#include "objects/TW_BorlexObject.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Numbers.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Tables.h"

#include <algorithm>

using namespace Qt::StringLiterals;

bool TWClass_BorlexObject::DATASEQ_IsRegistered(const QString& name, QString& descriptor) const
{
    descriptor.clear();
    const QString wanted = name.trimmed();
    const TWClass_Table* registry = TABLES_FindTableByType(10);
    if (wanted.isEmpty() || !registry)
        return false;
    for (int32_t i = 0; i < registry->RecordCount(); ++i) {
        const TWClass_Record* record = registry->GetRecord(i);
        if (record->GetValue(3).trimmed().compare(wanted, Qt::CaseInsensitive) == 0) {
            descriptor = TTABS_GetTempTabDesc(u"SOND"_s, record->GetValueInt(2));
            return true;
        }
    }
    return false;
}

bool TWClass_BorlexObject::DATASEQ_IsRegistered(const QString& name) const
{
    QString descriptor;
    return DATASEQ_IsRegistered(name, descriptor);
}

bool TWClass_BorlexObject::DATASEQ_Register(const QString& descriptor, const QString& name)
{
    if (!TABLES_FindStructure(uint16_t(11)) || !TABLES_FindStructure(uint16_t(10)))
        return false;
    TWClass_Table* registry = TABLES_TableNeeded(uint16_t(10));
    if (!registry)
        return false;
    TWClass_Record* record = registry->AppendObjectRecord(false);
    record->SetValueInt(2, TTABS_GetTempTabID(descriptor));
    record->SetValue(3, name);
    record->SetRecordState(trst_update);
    return true;
}

bool TWClass_BorlexObject::DATASEQ_CheckRegister(const QString& descriptor, const QString& name)
{
    return DATASEQ_IsRegistered(name) || DATASEQ_Register(descriptor, name);
}

QString TWClass_BorlexObject::DATASEQ_ReturnFreeSndDesc() const
{
    int32_t largest = 0;
    if (const TWClass_Table* registry = TABLES_FindTableByType(10))
        for (int32_t i = 0; i < registry->RecordCount(); ++i)
            largest = std::max(largest, registry->GetRecord(i)->GetValueInt(2));
    return TTABS_GetTempTabDesc(u"SOND"_s, largest + 1);
}

TWClass_Table* TWClass_BorlexObject::DATASEQ_CreateDataTable(const QString& descriptor, const QString& name)
{
    const TWClass_TableStructure* structure = TABLES_FindStructure(uint16_t(11));
    if (!structure || !DATASEQ_CheckRegister(descriptor, name))
        return nullptr;
    if (!SoundingTables)
        SoundingTables = TW_Borlex::CreateRoot<TWClass_Tables>();
    if (TWClass_Table* existing = SoundingTables->FindTableByDescriptor(descriptor)) {
        while (existing->RecordCount() > 0)
            existing->DeleteRecord(existing->RecordCount() - 1);
        return existing;
    }
    auto* table = SoundingTables->AddClassToCollection<TWClass_Table>();
    table->TableStructure()->AssignClass(structure);
    table->TableStructure()->Description()->SetTab_Desc(descriptor);
    table->TableStructure()->Description()->SetDisplayNameCLDefault(name);
    return table;
}

TWClass_Table* TWClass_BorlexObject::DATASEQ_CreateNew(const QString& name)
{
    if (DATASEQ_IsRegistered(name))
        throw EBorlexError::CreateResFmt(2081, {name});
    return DATASEQ_CreateDataTable(DATASEQ_ReturnFreeSndDesc(), name);
}

TWClass_Table* TWClass_BorlexObject::DATASEQ_TableNeeded(const QString& name)
{
    if (TWClass_Table* table = DATASEQ_FindTableByName(name))
        return table;
    QString descriptor;
    if (DATASEQ_IsRegistered(name, descriptor))
        return DATASEQ_CreateDataTable(descriptor, name);
    return DATASEQ_CreateDataTable(DATASEQ_ReturnFreeSndDesc(), name);
}

TWClass_Table* TWClass_BorlexObject::DATASEQ_FindTableByName(const QString& name) const
{
    QString descriptor;
    return DATASEQ_IsRegistered(name, descriptor) ? DATASEQ_GetTable(descriptor) : nullptr;
}

TWClass_Table* TWClass_BorlexObject::DATASEQ_GetTable(const QString& descriptor) const
{
    return DATASEQ_GetTable(TTABS_GetTempTabID(descriptor));
}

TWClass_Table* TWClass_BorlexObject::DATASEQ_GetTable(int32_t sequenceID) const
{
    return TTABS_FindTempTable(SoundingTables.get(), sequenceID);
}

TWClass_Record* TWClass_BorlexObject::DATASEQ_ReturnSndRegRecord(const QString& descriptor) const
{
    const int32_t id = TTABS_GetTempTabID(descriptor);
    if (const TWClass_Table* registry = TABLES_FindTableByType(10))
        for (int32_t i = 0; i < registry->RecordCount(); ++i)
            if (registry->GetRecord(i)->GetValueInt(2) == id)
                return registry->GetRecord(i);
    return nullptr;
}

QString TWClass_BorlexObject::DATASEQ_GetFirstName() const
{
    const TWClass_Table* registry = TABLES_FindTableByType(10);
    return registry && registry->RecordCount() > 0 ? registry->GetRecord(0)->GetValue(3) : QString();
}
