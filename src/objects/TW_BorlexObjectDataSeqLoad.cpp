// Loading the data sequences of a location object when they are first needed (the object data
// editor, the graphics) and the field definitions their tables get for editing and for a unit
// system.
#include "objects/TW_BorlexObject.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/TObjectDatabaseAccess.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Tables.h"

using namespace Qt::StringLiterals;

namespace TWBorlexObjectDataSeqLoadDetail {

// Fills the working tables of an object on demand, in one of two ways. Without blobs, the rows of
// table type 11 are loaded together and split into working tables, with DataSeqDataLoaded as the
// mark. With blobs, each registry entry is read by itself and RecordSelected marks it as done.
// Unloading clears both marks, so the next request reads again. The structure methods give the
// depth and value fields their types and units for editing or for a unit system.
void EmptySequence(TWClass_Table& table)
{
    while (table.RecordCount() > 0)
        table.DeleteRecord(table.RecordCount() - 1);
}

// The value fields (from index 4) of a sequence table take the type and the units of the model
// field.
void AssignValueFields(TWClass_FieldDefs& fields, const TWClass_FieldDef& model, TBorlexFieldType type)
{
    // Fields 0 to 3 are left as they are; a table with no more than four fields is not changed.
    for (qsizetype i = 4; i < fields.Count(); ++i) {
        TWClass_FieldDef& field = *fields.FieldDef(i);
        field.SetFieldTypeType(type);
        field.AssignSystemUnitDefs(&model);
    }
}

} // namespace TWBorlexObjectDataSeqLoadDetail

using namespace TWBorlexObjectDataSeqLoadDetail;

// Searches by the number in the descriptor, so prefixes in the name play no part, unlike in
// DATASEQ_GetTypeGUID.
QString TWClass_BorlexObject::DATASEQ_GetTypeGUIDByDesc(const QString& descriptor) const
{
    const TWClass_Record* record = DATASEQ_ReturnSndRegRecord(descriptor);
    return record ? record->GetValue(u"TYPEGUID"_s) : QString();
}

// Callers must accept null as a normal answer: the value fields then keep their type and units,
// and the unit shown for the sequence is empty.
const TWClass_FieldDef* TWClass_BorlexObject::DATASEQ_FindSystemValueFieldDef(const QString& typeGUID) const
{
    // The data-sequence types of the object types are kept as they were read until the log
    // graphics build them; until then no type names a value field.
    Q_UNUSED(typeGUID);
    return nullptr;
}

// The depth field takes its units from the data table whatever the type; the value fields become
// numbers only if the type names a value field.
void TWClass_BorlexObject::DATASEQ_PrepareUnitSystemStructure(TWClass_Table& table,
                                                              const QString& typeGUID) const
{
    TWClass_FieldDefs& fields = *table.TableStructure()->FieldDefs();
    const TWClass_TableStructure* data = TABLES_FindStructure(uint16_t(11));
    if (data && data->FieldDefs()->Count() > 3 && fields.Count() > 3)
        fields.FieldDef(3)->AssignSystemUnitDefs(data->FieldDefs()->FieldDef(3));
    if (const TWClass_FieldDef* value = DATASEQ_FindSystemValueFieldDef(typeGUID))
        AssignValueFields(fields, *value, brlxft_Double);
}

// The value fields are first made text with the units of data field 4. The step for a known type
// has to come second, since it may turn them into numbers again.
void TWClass_BorlexObject::DATASEQ_PrepareEditStructure(TWClass_Table& table, const QString& descriptor) const
{
    const TWClass_TableStructure* data = TABLES_FindStructure(uint16_t(11));
    if (data && data->FieldDefs()->Count() > 4)
        AssignValueFields(*table.TableStructure()->FieldDefs(), *data->FieldDefs()->FieldDef(4), brlxft_Text);
    const QString typeGUID = DATASEQ_GetTypeGUIDByDesc(descriptor);
    if (!typeGUID.isEmpty())
        DATASEQ_PrepareUnitSystemStructure(table, typeGUID);
}

// Does nothing when the data is already loaded or the object has no open database; in the latter
// case the mark stays unset and a later call can still load.
void TWClass_BorlexObject::DATASEQ_CheckLoadData()
{
    TWClass_Database* database = ParentDatabase();
    TPJO_Database* physical = database ? database->WDODatabase() : nullptr;
    if (DataSeqDataLoaded || !physical)
        return;
    TProgressActionScope progress(2364, 1, false);
    ProgressAction_SetActionTxtInc(LocalizedString(2171) + u"..."_s);
    TObjectDatabaseAccess(*physical, database)
        .OBJECT_LoadFromDatabase(*this, MakeTableTypeSet({11}), {}, u"LOC_"_s);
    // Rows that were just read are not changes by the user, so their update flags are reset.
    if (TWClass_Table* data = TABLES_FindTableByType(11))
        data->STATE_ResetUpdateFlags(false, DATASEQ_HasBlobs());
    // The old working tables are dropped and built from the loaded rows. Pointers to tables
    // obtained earlier are invalid from here on.
    SoundingTables.reset();
    TTABS_CreateTempTableSet(10, 11, SoundingTables, 2);
    // Set last, so that a load ended by an exception is tried again at the next call.
    DataSeqDataLoaded = true;
}

// Nothing is written back here: changes in the working tables are lost unless they were passed on
// and saved before.
void TWClass_BorlexObject::DATASEQ_UnloadData()
{
    if (TWClass_Table* data = TABLES_FindTableByType(11))
        EmptySequence(*data);
    // The blobs are read again when the graphics next ask for them.
    if (TWClass_Table* registry = TABLES_FindTableByType(10))
        for (int32_t i = 0; i < registry->RecordCount(); ++i)
            registry->GetRecord(i)->RecordSelected = false;
    // Comes after the data table is emptied, so the new set is built without the old rows.
    SoundingTables.reset();
    TTABS_CreateTempTableSet(10, 11, SoundingTables, 2);
    DataSeqDataLoaded = false;
}

// An empty name stands for all sequences. Unit system and name have an effect only for objects
// with blobs.
void TWClass_BorlexObject::DATASEQ_CheckLoadGraphicData(bool addToDataTable, const QString& unitSystem,
                                                        const QString& name)
{
    if (!DATASEQ_HasBlobs()) {
        DATASEQ_CheckLoadData();
        return;
    }
    TWClass_Database* database = ParentDatabase();
    TPJO_Database* physical = database ? database->WDODatabase() : nullptr;
    TWClass_Table* registry = TABLES_FindTableByType(10);
    if (!physical || !registry)
        return;
    TObjectDatabaseAccess access(*physical, database);
    const QString registerDescriptor = registry->TableStructure()->Description()->Tab_Desc();
    for (int32_t i = 0; i < registry->RecordCount(); ++i) {
        TWClass_Record& entry = *registry->GetRecord(i);
        // An entry already read is skipped even if another unit system is asked for now; its
        // values stay as first converted until DATASEQ_UnloadData clears the mark.
        if (entry.RecordSelected ||
            (!name.isEmpty() && entry.GetValue(3).compare(name, Qt::CaseInsensitive) != 0))
            continue;
        TWClass_Table* data = TABLES_TableNeeded(uint16_t(11));
        if (!data)
            return;
        const int32_t id = entry.GetValueInt(2);
        if (!SoundingTables)
            SoundingTables = TW_Borlex::CreateRoot<TWClass_Tables>();
        TWClass_Table* sequence = TTABS_FindTempTable(SoundingTables.get(), id);
        if (!sequence) {
            sequence = SoundingTables->AddClassToCollection<TWClass_Table>();
            sequence->TableStructure()->AssignClass(data->TableStructure());
            // Built from the same number as the search above, so the next call finds this table
            // instead of adding a second one.
            sequence->TableStructure()->Description()->SetTab_Desc(TTABS_GetTempTabDesc(u"SOND"_s, id));
        }
        // A working table may already hold rows, which would otherwise stand beside those from the
        // blob.
        EmptySequence(*sequence);
        sequence->AddDataSequenceBlobString(
            id, access.OBJECT_ReadDataSequenceBlob(ProjectID(), ObjectID(), id, registerDescriptor));
        // The fields need their system units before the values are converted; the structure is
        // prepared for the unit system only after that.
        DATASEQ_PrepareUnitSystemStructure(*sequence, entry.GetValue(u"TYPEGUID"_s));
        if (!unitSystem.isEmpty()) {
            sequence->UNITSYSTEM_ConvertValues(unitSystem, {});
            sequence->TableStructure()->UNITSYSTEM_PrepareGraphicStructure(unitSystem);
        }
        // Happens after the conversion, so the data table receives the values in the requested
        // unit system, not as stored.
        if (addToDataTable)
            for (int32_t r = 0; r < sequence->RecordCount(); ++r)
                data->AddRecord(sequence->GetRecord(r));
        // Marked only when all steps are done; the mark also keeps a second call from adding the
        // same rows to the data table again.
        entry.RecordSelected = true;
    }
}

// An empty list loads nothing, while an empty string within the list loads all sequences.
void TWClass_BorlexObject::DATASEQ_CheckLoadGraphicData(bool addToDataTable, const QString& unitSystem,
                                                        const QStringList& names)
{
    for (const QString& name : names)
        DATASEQ_CheckLoadGraphicData(addToDataTable, unitSystem, name);
}
