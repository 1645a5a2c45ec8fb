// The TTABS_ family of the location object and the version part of WELL_: temporary table sets
// split from a detail table by id, version title tables, and well-construction versions shown
// through the plain well tables.
#include "objects/TW_BorlexObject.h"

#include "dictionaries/model/TObjectDictionaryServices.h"

#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "schema/tables/TW_Tables.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

namespace TWBorlexObjectTempTablesDetail {

// The prefixes are all four characters long because TTABS_GetTempTabID reads the number of a table
// from position 4 of its descriptor; a new prefix has to keep that length.
QString SetPrefix(uint16_t detailTableType)
{
    switch (detailTableType) {
    case 6:
        return u"ABRT"_s;
    case 11:
        return u"SOND"_s;
    case 19:
        return u"SV_V"_s;
    case 23:
        return u"HNMT"_s;
    default:
        return QString();
    }
}

// Index of the field that holds the set id in a detail record. Both the split into temporary
// tables and the write-back go through it, so the two directions agree on the field.
qsizetype SetIDField(uint16_t detailTableType)
{
    return detailTableType == 6 ? 3 : 2;
}

// An empty id counts as 1.
int32_t RecordSetID(const TWClass_Record& record, qsizetype idField)
{
    const QString value = record.GetValue(idField);
    return value.isEmpty() ? 1 : Ext_StrToIntOrZero(value);
}

// Table type of the title table, which holds one record per version. 0 stands for a kind without
// one, and the callers below test for it before they look up a table.
uint16_t TitleType(TVersionTableType kind)
{
    switch (kind) {
    case vttps_Layer:
        return 18;
    case vttps_Pumping:
        return 22;
    case vttps_WellDesign:
        return 26;
    default:
        return 0;
    }
}

// Table type of the detail table that is split by version. The well design spreads over several
// tables instead of one, so it yields 0 here, and TTABS_GetTITDesc then leaves the detail
// descriptor empty.
uint16_t DetailType(TVersionTableType kind)
{
    switch (kind) {
    case vttps_Layer:
        return 19;
    case vttps_Pumping:
        return 23;
    default:
        return 0;
    }
}

// The well version tables and the plain tables they feed.
constexpr std::pair<uint16_t, uint16_t> WellVersionPairs[] = {{26, 3}, {27, 4}, {28, 5}, {29, 6},
                                                              {30, 7}, {31, 8}, {32, 15}};

// A copy of the record without the field at the index (later fields move down by one); the
// record's fields are those of its structure (a record stores only the fields that hold values).
void RemoveField(TWClass_Record& record, qsizetype field, qsizetype fieldCount)
{
    // A field index beyond the structure leaves the record unchanged.
    if (fieldCount <= field)
        return;
    // Maps each old index to its new one, with -1 for the field that goes. With 5 fields and field
    // 2 removed the list is 0, 1, -1, 2, 3.
    std::vector<int32_t> destination(static_cast<size_t>(fieldCount));
    for (qsizetype i = 0; i < fieldCount; ++i)
        destination[size_t(i)] = i < field ? int32_t(i) : i == field ? -1 : int32_t(i - 1);
    record.MapValues(destination);
}

} // namespace TWBorlexObjectTempTablesDetail

using namespace TWBorlexObjectTempTablesDetail;

// Inverse of TTABS_GetTempTabDesc: "SV_V0012" gives 12. Only four characters are read, so an id
// has to fit into four digits to survive the round trip. A descriptor without a number there gives
// -1.
int32_t TWClass_BorlexObject::TTABS_GetTempTabID(const QString& descriptor)
{
    qint64 id = 0;
    return Ext_TryStrToInt64(descriptor.mid(4, 4), id) ? static_cast<int32_t>(id) : -1;
}

// Pads the id with zeros to four digits, so prefix SOND and id 7 make "SOND0007".
QString TWClass_BorlexObject::TTABS_GetTempTabDesc(const QString& prefix, int32_t id)
{
    return prefix + Ext_IntToStrZero(id, 4);
}

// Compares the number in the descriptor and ignores the prefix, so the caller has to pass the set
// of the right kind. A null set is allowed and finds nothing; with a repeated id the first table
// wins.
TWClass_Table* TWClass_BorlexObject::TTABS_FindTempTable(const TWClass_Tables* set, int32_t id)
{
    if (!set)
        return nullptr;
    for (qsizetype i = 0; i < set->Count(); ++i) {
        TWClass_Table* table = set->Table(i);
        if (table && TTABS_GetTempTabID(table->Descriptor()) == id)
            return table;
    }
    return nullptr;
}

// Collects the ids that get a table and leaves the splitting to TTABS_CreateTempTables. For main
// type 6 the ids are fixed at 1 to 9 and splitField is ignored, which is why callers pass -1. For
// the other types each main record names an id in splitField, so an id without a main record gets
// no table.
void TWClass_BorlexObject::TTABS_CreateTempTableSet(uint16_t mainTableType, uint16_t detailTableType,
                                                    std::unique_ptr<TWClass_Tables>& set,
                                                    qsizetype splitField)
{
    QList<int32_t> ids;
    if (mainTableType == 6) {
        for (int32_t id = 1; id <= 9; ++id)
            ids.append(id);
    } else if (mainTableType == 10 || mainTableType == 18 || mainTableType == 22) {
        if (const TWClass_Table* main = TABLES_FindTableByType(mainTableType)) {
            for (int32_t i = 0; i < main->RecordCount(); ++i) {
                const QString value = main->GetRecord(i)->GetValue(splitField);
                // An empty field names no set and is skipped; converting it would add a table with
                // id 0.
                if (!value.isEmpty())
                    ids.append(Ext_StrToIntOrZero(value));
            }
        }
    }
    // The set's tables come out in ascending id order, whatever the order of the main records.
    std::sort(ids.begin(), ids.end());
    TTABS_CreateTempTables(detailTableType, ids, set);
}

// Builds a fresh set with one table per id and distributes the detail records over it. If the
// detail structure is unknown, the existing set stays as it was.
void TWClass_BorlexObject::TTABS_CreateTempTables(uint16_t detailTableType, const QList<int32_t>& ids,
                                                  std::unique_ptr<TWClass_Tables>& set)
{
    const TWClass_TableStructure* structure = TABLES_ReadStructure(detailTableType);
    if (!structure)
        return;
    // Replacing the set destroys the previous one, so pointers to its tables or records must not
    // be used after this call.
    set = TW_Borlex::CreateRoot<TWClass_Tables>();
    const QString prefix = SetPrefix(detailTableType);
    // The table of each id, found without a search of the set for every detail row (soundings
    // bring tens of thousands of them); the first table of an id that comes twice, as the search
    // found it.
    QHash<int32_t, TWClass_Table*> byID;
    byID.reserve(ids.size());
    for (const int32_t id : ids) {
        auto* table = set->AddClassToCollection<TWClass_Table>();
        table->TableStructure()->AssignClass(structure);
        table->TableStructure()->Description()->SetTab_Desc(TTABS_GetTempTabDesc(prefix, id));
        // The key is read back from the descriptor instead of taken from id, so this map and
        // TTABS_FindTempTable give the same answer for every table.
        const int32_t named = TTABS_GetTempTabID(table->Descriptor());
        if (!byID.contains(named))
            byID.insert(named, table);
    }
    const qsizetype idField = SetIDField(detailTableType);
    if (const TWClass_Table* detail = TABLES_FindTableByType(detailTableType)) {
        for (int32_t i = 0; i < detail->RecordCount(); ++i) {
            const TWClass_Record* record = detail->GetRecord(i);
            // A record whose id has no table is left out of the set and remains in the detail
            // table. RecordSetID turns an empty id into 1, so such records land in table 1 if
            // there is one.
            if (TWClass_Table* target = byID.value(RecordSetID(*record, idField), nullptr))
                target->AddRecord(record);
        }
    }
    // Notes which records came from the detail table. TTABS_UpdateTempTables later checks against
    // this list to tell them from records added while editing, so it has to be made after filling
    // and before any edit.
    for (qsizetype i = 0; i < set->Count(); ++i)
        set->Table(i)->TableData()->RecordIDs_Create();
}

// Write-back without tracking an edited row: with row -1 no record can match, and the resulting id
// is dropped.
void TWClass_BorlexObject::TTABS_UpdateTempTables(uint16_t detailTableType,
                                                  std::unique_ptr<TWClass_Tables>& set)
{
    int32_t editedRecordID = -1;
    TTABS_UpdateTempTables(detailTableType, set, -1, -1, editedRecordID);
}

// Writes the set back into the detail table and then splits it anew. Records are renumbered and
// resorted on the way, so the caller names the edited row by set id and 1-based row and gets back
// its RecordID to find it again; -1 means no such row was written.
void TWClass_BorlexObject::TTABS_UpdateTempTables(uint16_t detailTableType,
                                                  std::unique_ptr<TWClass_Tables>& set, int32_t editedSetID,
                                                  int32_t editedRow, int32_t& editedRecordID)
{
    editedRecordID = -1;
    const TWClass_TableStructure* structure = TABLES_ReadStructure(detailTableType);
    if (!structure || !set)
        return;
    const qsizetype idField = SetIDField(detailTableType);
    TWClass_Table* detail = TABLES_FindTableByType(detailTableType);
    // Without a detail table, one is created only if the set has something to store, so an empty
    // set does not bring an empty table into the object.
    if (!detail) {
        bool anyRecords = false;
        for (qsizetype i = 0; i < set->Count(); ++i)
            anyRecords = anyRecords || set->Table(i)->RecordCount() > 0;
        if (!anyRecords)
            return;
        detail = TABLES_CreateObjectTable(structure);
    }
    // Records whose id has no table in the set were never shown for editing; they stay, so that
    // writing the set back cannot lose them.
    std::vector<std::unique_ptr<TW_Object>> kept;
    TWClass_TableData* detailData = detail->TableData();
    // Runs backwards because AtDelete moves later records down, and inserts at the front so the
    // kept records retain their order: if records 1 and 3 stay, 3 is taken first and 1 is put
    // before it.
    for (qsizetype i = detailData->RecordCount() - 1; i >= 0; --i) {
        if (!TTABS_FindTempTable(set.get(), RecordSetID(*detailData->Record(i), idField)))
            kept.insert(kept.begin(), detailData->AtDelete(i));
    }
    // What is left now has a table in the set and comes back from there. Records deleted in the
    // set disappear from the detail table through this step.
    detailData->ClearRecords();
    for (auto& record : kept)
        detailData->Insert(std::move(record));

    const TWClass_Record* editedRecord = nullptr;
    std::vector<std::pair<const TWClass_Table*, const TWClass_Record*>> newRecords;
    for (qsizetype t = 0; t < set->Count(); ++t) {
        const TWClass_Table* table = set->Table(t);
        const int32_t id = TTABS_GetTempTabID(table->Descriptor());
        for (int32_t r = 0; r < table->RecordCount(); ++r) {
            const TWClass_Record* record = table->GetRecord(r);
            // editedRow counts from 1 while r counts from 0.
            const bool edited = id == editedSetID && r == editedRow - 1;
            // A RecordID that is not in the table's list belongs to a record added since the
            // split. Its number may clash with one in another table, so it waits until all
            // existing records are in place and the highest id is known.
            if (!table->TableData()->RecordIDs_RecordIdInList(record->RecordID)) {
                newRecords.emplace_back(table, record);
                if (edited)
                    editedRecord = record;
                continue;
            }
            TWClass_Record* moved = detail->AddRecord(record);
            // The table a record sits in decides its id, whatever the field said before. A record
            // that came to table 1 with an empty id is stored with "1".
            moved->SetValue(idField, QString::number(id));
            if (edited)
                editedRecordID = moved->RecordID;
        }
    }
    // Kept records count as well as written ones: with ids 3, 7 and 5 present the new records get
    // 8, 9 and so on. An empty detail table starts at 1.
    int32_t nextID = 1;
    for (qsizetype i = 0; i < detailData->RecordCount(); ++i)
        nextID = std::max(nextID, detailData->Record(i)->RecordID + 1);
    for (const auto& [table, record] : newRecords) {
        TWClass_Record* moved = detail->AddRecord(record);
        moved->SetValue(idField, QString::number(TTABS_GetTempTabID(table->Descriptor())));
        moved->RecordID = nextID++;
        moved->SetRecordState(trst_update);
        // Compares the address of the source record in the set, which is still alive here because
        // the set is not replaced until the switch below.
        if (record == editedRecord)
            editedRecordID = moved->RecordID;
    }
    detailData->WasUpdateC = true;
    // Has to run before the split below so that the new set shows the INVIDs given or cleared
    // here. For types with well versions, TTABS_UpdateDataFromTempVersion makes this check on the
    // version table instead.
    if (detailTableType == 6 && !WELL_HasVersions())
        WELL_CheckINVIDs(structure->Description()->Tab_Desc());

    // Sorting comes before the split because records are handed out in detail order, which gives
    // each temporary table its row order. From here on, pointers into the old set are invalid.
    switch (detailTableType) {
    case 6:
        TTABS_CreateTempTableSet(6, 6, set, -1);
        break;
    case 11:
        detail->SortByField(3, -1, false);
        TTABS_CreateTempTableSet(10, 11, set, 2);
        break;
    case 19:
        detail->SortByField(structure->GetDepthToFldNr(), structure->GetDepthLayerCntFld(), false);
        TTABS_CreateTempTableSet(18, 19, set, 2);
        break;
    case 23:
        detail->SortByField(3, -1, false);
        TTABS_CreateTempTableSet(22, 23, set, 2);
        break;
    default:
        break;
    }
}

// The type is that of the main or title table, not of the detail table: 18 leads to the tables
// split from type 19. Type 6 is its own main table. A set that has not been created gives null.
TWClass_Table* TWClass_BorlexObject::TTABS_GetDetailTab(uint16_t tableType, int32_t id) const
{
    switch (tableType) {
    case 6:
        return TTABS_FindTempTable(CategorieTables.get(), id);
    case 10:
        return TTABS_FindTempTable(SoundingTables.get(), id);
    case 18:
        return TTABS_FindTempTable(LayerVersionTables.get(), id);
    case 22:
        return TTABS_FindTempTable(PumpingTables.get(), id);
    default:
        return nullptr;
    }
}

// Success depends on the title table alone: true with an empty detail descriptor is a valid
// result, as for vttps_WellDesign. The outputs are cleared first, so nothing from an earlier call
// remains in them.
bool TWClass_BorlexObject::TTABS_GetTITDesc(TVersionTableType kind, QString& titleDescriptor,
                                            qsizetype& versionField, QString& detailDescriptor) const
{
    titleDescriptor.clear();
    detailDescriptor.clear();
    versionField = TTABS_GetVersionFieldIndex(kind);
    if (kind == vttps_NotDefined)
        return false;
    if (const TWClass_TableStructure* title = TABLES_ReadStructure(TitleType(kind)))
        titleDescriptor = title->Description()->Tab_Desc();
    if (const uint16_t detailType = DetailType(kind)) {
        if (const TWClass_TableStructure* detail = TABLES_ReadStructure(detailType))
            detailDescriptor = detail->Description()->Tab_Desc();
    }
    return !titleDescriptor.isEmpty();
}

// Decides by the type in the structure, so differently named title tables of one type are treated
// alike. An unknown descriptor counts as type 0 and gives vttps_NotDefined.
TVersionTableType TWClass_BorlexObject::TTABS_GetVersionTableType(const QString& descriptor) const
{
    const TWClass_TableStructure* structure = TABLES_ReadStructure(descriptor);
    switch (structure ? structure->Description()->Tab_Type() : 0) {
    case 18:
        return vttps_Layer;
    case 22:
        return vttps_Pumping;
    case 26:
        return vttps_WellDesign;
    default:
        return vttps_NotDefined;
    }
}

// The version number sits in field 2 of all three title tables; -1 marks a kind without versions.
qsizetype TWClass_BorlexObject::TTABS_GetVersionFieldIndex(TVersionTableType kind)
{
    return kind == vttps_NotDefined ? -1 : 2;
}

// groupField is the position of INTGRUPPE in the title table and is filled in even when no record
// has the version. It is -1 if the title table or the field is missing, so check it separately
// from the returned record.
TWClass_Record* TWClass_BorlexObject::TTABS_GetGenRecordByVersion(TVersionTableType kind, int32_t version,
                                                                  qsizetype& groupField) const
{
    groupField = -1;
    const TWClass_Table* title = TitleType(kind) ? TABLES_FindTableByType(TitleType(kind)) : nullptr;
    if (!title)
        return nullptr;
    groupField = title->TableStructure()->FieldDefs()
                     ? title->TableStructure()->FieldDefs()->FindFieldIndex(u"INTGRUPPE"_s)
                     : -1;
    const qsizetype field = TTABS_GetVersionFieldIndex(kind);
    for (int32_t i = 0; i < title->RecordCount(); ++i) {
        TWClass_Record* record = title->GetRecord(i);
        if (Ext_StrToIntOrZero(record->GetValue(field)) == version)
            return record;
    }
    return nullptr;
}

// The version of the first record in table order, which need not be the lowest number. -1 means
// there is no title table or no record in it.
int32_t TWClass_BorlexObject::TTABS_GetFirstVersion(TVersionTableType kind) const
{
    const TWClass_Table* title = TitleType(kind) ? TABLES_FindTableByType(TitleType(kind)) : nullptr;
    if (!title || title->RecordCount() == 0)
        return -1;
    return Ext_StrToIntOrZero(title->GetRecord(0)->GetValue(TTABS_GetVersionFieldIndex(kind)));
}

// One above the highest number in use, so gaps are not filled: versions 1, 2 and 5 give 6. An
// empty title table gives 1, a missing one -1.
int32_t TWClass_BorlexObject::TTABS_GetNewVersionNumber(TVersionTableType kind) const
{
    const TWClass_Table* title = TitleType(kind) ? TABLES_FindTableByType(TitleType(kind)) : nullptr;
    if (!title)
        return -1;
    int32_t highest = 0;
    for (int32_t i = 0; i < title->RecordCount(); ++i)
        highest = std::max(
            highest, Ext_StrToIntOrZero(title->GetRecord(i)->GetValue(TTABS_GetVersionFieldIndex(kind))));
    return highest + 1;
}

// Removes the title record first, then the version's detail records, and returns the version to
// show next, or -1 if none is left. With the title gone, the split at the end of
// TTABS_UpdateTempTables makes no table for this version any more.
int32_t TWClass_BorlexObject::TTABS_DeleteVersion(TVersionTableType kind, int32_t version)
{
    TWClass_Table* title = TitleType(kind) ? TABLES_FindTableByType(TitleType(kind)) : nullptr;
    if (!title)
        return -1;
    const qsizetype field = TTABS_GetVersionFieldIndex(kind);
    for (int32_t i = 0; i < title->RecordCount(); ++i) {
        if (Ext_StrToIntOrZero(title->GetRecord(i)->GetValue(field)) == version) {
            title->DeleteRecord(i);
            break;
        }
    }
    std::unique_ptr<TWClass_Tables>* set = kind == vttps_Layer     ? &LayerVersionTables
                                           : kind == vttps_Pumping ? &PumpingTables
                                                                   : nullptr;
    // Well designs have no temporary set to write back, so for them the work ends with the title
    // record and the result is -1.
    if (!set)
        return -1;
    // The table is emptied before the write-back; otherwise its records would be copied into the
    // detail table again.
    if (TWClass_Table* table = TTABS_FindTempTable(set->get(), version))
        table->TableData()->ClearRecords();
    TTABS_UpdateTempTables(DetailType(kind), *set);
    return TTABS_GetFirstVersion(kind);
}

// Adds entries such as "Name [2]", with field 3 as the name and field 2 as the number. Existing
// entries of the list stay.
void TWClass_BorlexObject::WELL_AddVersionNames(QStringList& list) const
{
    const TWClass_Table* title = WELL_HasVersions() ? TABLES_FindTableByType(26) : nullptr;
    if (!title)
        return;
    for (int32_t i = 0; i < title->RecordCount(); ++i) {
        const TWClass_Record* record = title->GetRecord(i);
        list.append(record->GetValue(3) + u" ["_s + record->GetValue(2) + u"]"_s);
    }
}

// Expects the bare name from field 3, without the bracketed number that WELL_AddVersionNames
// appends. An empty or unknown name falls back to the first title record; -1 means there are no
// versions at all. Of equal names the first one counts.
int32_t TWClass_BorlexObject::WELL_GetVersionByName(const QString& name) const
{
    const TWClass_Table* title = WELL_HasVersions() ? TABLES_FindTableByType(26) : nullptr;
    if (!title || title->RecordCount() == 0)
        return -1;
    for (int32_t i = 0; i < title->RecordCount() && !name.isEmpty(); ++i) {
        if (title->GetRecord(i)->GetValue(3) == name)
            return Ext_StrToIntOrZero(title->GetRecord(i)->GetValue(2));
    }
    return Ext_StrToIntOrZero(title->GetRecord(0)->GetValue(2));
}

// Asks whether the object type defines a version title structure, not whether versions exist: it
// is true for an object that has no version records yet.
bool TWClass_BorlexObject::WELL_HasVersions() const
{
    return ReadObjectTypeDefinitions()->TableStructureByType(26, false, -1) != nullptr;
}

// Fills one plain table with the records of the given version, without their version field. Title
// records (type 26) are copied for all versions. If the version table is missing or empty, the
// plain table is not touched.
void TWClass_BorlexObject::TTABS_PrepareWELLTable(int32_t version, uint16_t versionTableType,
                                                  uint16_t plainTableType)
{
    const TWClass_Table* versions = TABLES_FindTableByType(versionTableType);
    if (!versions || versions->RecordCount() == 0)
        return;
    TWClass_Table* plain = TABLES_FindTableByType(plainTableType);
    if (plain) {
        plain->TableData()->ClearRecords();
    } else {
        TABLES_CreateSpezialTables(plainTableType);
        plain = TABLES_FindTableByType(plainTableType);
        if (!plain)
            return;
    }
    for (int32_t i = 0; i < versions->RecordCount(); ++i) {
        const TWClass_Record* record = versions->GetRecord(i);
        const QString recordVersion = record->GetValue(2);
        if (versionTableType != 26 && Ext_StrToIntOrZero(recordVersion) != version)
            continue;
        TWClass_Record* copy = plain->AddRecord(record);
        // The id is the position in the version table, counted over all versions, so it is unique
        // within the plain table but may have gaps: matches at positions 1 and 4 get ids 2 and 5.
        copy->RecordID = i + 1;
        // Takes out the version in field 2; what was field 3 becomes field 2, which is the layout
        // of the plain structure.
        RemoveField(*copy, 2, versions->TableStructure()->FieldDefs()->Count());
        // The plain title table mixes versions, so each record carries its own number in a
        // separate field for the way back. This must follow RemoveField, which would otherwise
        // shift the fields under it.
        if (versionTableType == 26)
            copy->SetValue(TTABS_GetWELLVersionFld(), recordVersion);
    }
    plain->TableData()->RecordIDs_Create();
}

// Brings one version into the plain tables that the rest of the object works with. Changes made
// there reach the version tables through TTABS_UpdateDataFromTempVersion, table by table, so write
// them back before switching to another version.
void TWClass_BorlexObject::TTABS_PrepareWELLVersion(int32_t version)
{
    if (!WELL_HasVersions())
        return;
    for (const auto& [versionType, plainType] : WellVersionPairs)
        TTABS_PrepareWELLTable(version, versionType, plainType);
    // Comes after the loop because the set is split from the plain pipe table that was just
    // refilled.
    TTABS_CreateTempTableSet(6, 6, CategorieTables, -1);
}

// The reverse of TTABS_PrepareWELLTable: replaces the version's records in the version table with
// those of the plain table. Without a matching version table, or if the plain table reports no
// change, nothing is written.
void TWClass_BorlexObject::TTABS_UpdateDataFromTempVersion(int32_t version, uint16_t plainTableType)
{
    if (!WELL_HasVersions())
        return;
    uint16_t versionTableType = 0;
    for (const auto& [versionType, plainType] : WellVersionPairs) {
        if (plainType == plainTableType)
            versionTableType = versionType;
    }
    TWClass_Table* plain = TABLES_FindTableByType(plainTableType);
    if (!versionTableType || !plain || !plain->STATE_CalculateUpdated())
        return;
    TWClass_Table* versions = TABLES_TableNeeded(versionTableType);
    if (!versions)
        return;
    TWClass_TableData* versionData = versions->TableData();
    // Deletes backwards so that the indexes still to be visited stay valid. Records of other
    // versions remain, except for the title table, which the plain table holds in full.
    for (qsizetype i = versionData->RecordCount() - 1; i >= 0; --i) {
        if (versionTableType == 26 || Ext_StrToIntOrZero(versionData->Record(i)->GetValue(2)) == version)
            versionData->DeleteRecord(i);
    }
    for (int32_t i = 0; i < plain->RecordCount(); ++i) {
        const TWClass_Record* record = plain->GetRecord(i);
        TWClass_Record* copy = versionData->AppendRecord(record->RecordID, true);
        // (A record stores only the fields that hold values: the structure gives their range.)
        for (qsizetype f = 0; f < plain->TableStructure()->FieldDefs()->Count(); ++f) {
            // Leaves field 2 free for the version: fields 0 and 1 stay, field 2 goes to 3, field 3
            // to 4.
            const qsizetype target = f < 2 ? f : f + 1;
            copy->SetValue(target, record->GetValue(f));
        }
        const QString carried = record->GetValue(TTABS_GetWELLVersionFld());
        // Title records get back the number they carried, since the plain title table holds
        // several versions. A title record added without one, and each record of the other tables,
        // gets the current version.
        copy->SetValue(2, plainTableType == 3 && !carried.isEmpty() ? carried : QString::number(version));
    }
    versionData->WasUpdateC = true;
    versionData->RecordIDs_Clear();
    // Only pipes have filters that depend on them. WELL_CheckINVIDs returns true if it changed the
    // version filters, and the plain filters need refreshing just in that case.
    if (plainTableType != 6 || !WELL_CheckINVIDs(versions->Descriptor()))
        return;
    // The filters follow the pipes of this version: the version filters are written anew, the
    // plain filters show them, and each pipe takes its INVID back from its version record.
    if (TWClass_Table* versionFilters = TABLES_FindTableByType(31)) {
        versionFilters->TableData()->WasUpdateC = true;
        versionFilters->TableData()->RecordIDs_Clear();
    }
    TTABS_PrepareWELLTable(version, 31, 8);
    for (int32_t i = 0; i < plain->RecordCount(); ++i) {
        TWClass_Record* pipe = plain->GetRecord(i);
        for (qsizetype v = 0; v < versionData->RecordCount(); ++v) {
            const TWClass_Record* source = versionData->Record(v);
            // The id alone is not enough, because another version may hold a record with the same
            // RecordID.
            if (source->RecordID == pipe->RecordID && Ext_StrToIntOrZero(source->GetValue(2)) == version) {
                // INVID is field 3 in the version table and field 2 in the plain one, where the
                // version is missing.
                pipe->SetValue(2, source->GetValue(3));
                break;
            }
        }
    }
}

// Keeps the filter table in step with the pipes: each pipe whose code is a measuring point has an
// INVID and a filter with the same INVID and depths, and filters no pipe refers to are removed.
// Works on plain pipes (type 6) and versioned ones (type 29). The result tells whether the filter
// table changed; a change to pipes alone does not count.
bool TWClass_BorlexObject::WELL_CheckINVIDs(const QString& pipesDescriptor)
{
    TWClass_Table* pipes = TABLES_FindTable(pipesDescriptor);
    const uint16_t type = pipes ? TABLES_TypeOf(*pipes) : 0;
    if (type != 6 && type != 29)
        return false;
    // Versioned tables have the version in field 2, which moves each of the following fields up by
    // one.
    const bool versions = type == 29;
    const qsizetype codeField = versions ? 5 : 4;
    const qsizetype invidField = versions ? 3 : 2;
    const qsizetype topField = versions ? 6 : 5;
    const qsizetype bottomField = versions ? 7 : 6;
    const qsizetype filterINVID = versions ? 3 : 2;
    const qsizetype filterTop = versions ? 4 : 3;
    const qsizetype filterBottom = versions ? 5 : 4;
    TWClass_Table* filters = TABLES_TableNeeded(uint16_t(versions ? 31 : 8));
    if (!filters)
        return false;
    const QString dictionary = pipes->TableStructure()->FieldDefs()->GetFieldDictionaryDesc(codeField);
    const IObjectDictionaryServices& services = IObjectDictionaryServices::Current();
    // Versioned pipes keep one filter record per version: an INVID names a filter only together
    // with its version (field 2 of both tables), else one version's depths would overwrite
    // another's.
    const auto filterKey = [versions](const TWClass_Record& record, const QString& invid) -> QString {
        // The line break keeps the two parts apart: without it, version 1 with INVID 12 and
        // version 11 with INVID 2 would both give "112".
        return versions ? record.GetValue(2).trimmed() + u'\n' + invid : invid;
    };
    const auto findFilter = [&](const TWClass_Record& pipe, const QString& invid) -> int32_t {
        for (int32_t f = 0; f < filters->RecordCount(); ++f) {
            const TWClass_Record* filter = filters->GetRecord(f);
            if (filter->GetValue(filterINVID) == invid &&
                (!versions || filter->GetValue(2).trimmed() == pipe.GetValue(2).trimmed()))
                return f;
        }
        return -1;
    };
    bool changed = false;
    // Keys of the filters that some pipe still refers to. The last loop deletes every filter whose
    // key is not in here, so each branch that means to keep a filter has to add its key.
    QSet<QString> carried;
    for (int32_t i = 0; i < pipes->RecordCount(); ++i) {
        TWClass_Record* pipe = pipes->GetRecord(i);
        QString invid = pipe->GetValue(invidField);
        bool known = false;
        const bool measuringPoint =
            services.IsMeasurementPointCode(dictionary, pipe->GetValue(codeField), known);
        // A code that cannot be checked leaves the pipe and its filter as they are.
        if (!known || (!measuringPoint && invid.isEmpty())) {
            // Without this entry the final loop would delete the filter of a pipe whose code could
            // not be checked.
            if (!invid.isEmpty())
                carried.insert(filterKey(*pipe, invid));
            continue;
        }
        // The pipe is no longer a measuring point but still has an INVID: its filter goes and the
        // link is cleared. The key is not added to carried, so further filters with the same key
        // go in the last loop unless another pipe holds it.
        if (!measuringPoint) {
            const int32_t filter = findFilter(*pipe, invid);
            if (filter >= 0) {
                filters->DeleteRecord(filter);
                changed = true;
            }
            pipe->SetValue(invidField, QString());
            pipe->SetRecordState(trst_update);
            continue;
        }
        // A pipe that has just become a measuring point gets its INVID before the filter search,
        // so the filter created below can carry it.
        if (invid.isEmpty()) {
            invid = TABLES_GetNewInvID(pipes, invidField);
            pipe->SetValue(invidField, invid);
            pipe->SetRecordState(trst_update);
        }
        carried.insert(filterKey(*pipe, invid));
        int32_t filterIndex = findFilter(*pipe, invid);
        if (filterIndex < 0) {
            TWClass_Record* added = filters->AppendObjectRecord(false);
            added->SetValue(filterINVID, invid);
            if (versions)
                added->SetValue(2, pipe->GetValue(2));
            // The new record is the last one, so its index follows from the count.
            filterIndex = filters->RecordCount() - 1;
            changed = true;
        }
        TWClass_Record* filter = filters->GetRecord(filterIndex);
        // The depths go from pipe to filter, never back: fields 5 and 6 to 3 and 4 in the plain
        // tables, 6 and 7 to 4 and 5 in the versioned ones. Values are compared first so that an
        // unchanged filter is not marked as updated and does not turn the result to true.
        for (const auto& [from, to] :
             {std::pair{topField, filterTop}, std::pair{bottomField, filterBottom}}) {
            if (filter->GetValue(to) != pipe->GetValue(from)) {
                filter->SetValue(to, pipe->GetValue(from));
                filter->SetRecordState(trst_update);
                changed = true;
            }
        }
    }
    // Runs backwards because deleting moves the later records down.
    for (int32_t i = filters->RecordCount() - 1; i >= 0; --i) {
        const TWClass_Record* filter = filters->GetRecord(i);
        if (!carried.contains(filterKey(*filter, filter->GetValue(filterINVID)))) {
            filters->DeleteRecord(i);
            changed = true;
        }
    }
    return changed;
}

// Moves the plain well tables and the pipe set aside so that another version can be prepared in
// their place. There is room for one saved state: a second call replaces the first.
// WELL_RestoreCurentVersion ends the exchange.
void TWClass_BorlexObject::WELL_SaveCurentVersion()
{
    if (!WELL_HasVersions())
        return;
    SavedWellTables = TW_Borlex::CreateRoot<TWClass_Tables>();
    TWClass_Tables* tables = DataTables();
    // The index advances only past tables that stay; after AtDelete the next table is already at
    // position i.
    for (qsizetype i = 0; i < tables->Count();) {
        TWClass_Table* table = tables->Table(i);
        if (table && WELL_IsPlainTableType(TABLES_TypeOf(*table))) {
            std::unique_ptr<TW_Object> item = tables->AtDelete(i);
            // The parent has to change along with the owner, as the table now belongs to the saved
            // collection.
            table->SetParentBorlex(SavedWellTables.get());
            SavedWellTables->Insert(std::move(item));
        } else {
            ++i;
        }
    }
    // Leaves CategorieTables empty, so TTABS_GetDetailTab finds no type 6 table until the set is
    // built again or restored.
    SavedCategorieTables = std::move(CategorieTables);
}

// Puts the saved tables back and drops whatever was prepared since. Without a saved state it does
// nothing, so the current tables are not lost.
void TWClass_BorlexObject::WELL_RestoreCurentVersion()
{
    if (!WELL_HasVersions() || !SavedWellTables)
        return;
    TWClass_Tables* tables = DataTables();
    // The plain tables made in the meantime go first; otherwise the object would hold two tables
    // of the same type after the loop below.
    for (qsizetype i = tables->Count() - 1; i >= 0; --i) {
        const TWClass_Table* table = tables->Table(i);
        if (table && WELL_IsPlainTableType(TABLES_TypeOf(*table)))
            tables->AtFree(i);
    }
    // Taking from the front keeps the saved tables in their order, and each table gets the
    // object's collection as its parent again.
    while (SavedWellTables->Count() > 0) {
        std::unique_ptr<TW_Object> item = SavedWellTables->AtDelete(0);
        if (TW_Borlex* table = item->AsBorlex())
            table->SetParentBorlex(tables);
        tables->Insert(std::move(item));
    }
    SavedWellTables.reset();
    CategorieTables = std::move(SavedCategorieTables);
}

// Finds the detail table that belongs to a register record through the id in its field 2. Other
// types look for id 0; the pipe tables are numbered 1 to 9, so type 6 gives null here.
TWClass_Table*
TWClass_BorlexObject::TTABS_GetDetailTabByRegisterRecord(uint16_t tableType,
                                                         const TWClass_Record& registerRecord) const
{
    const bool byRecord = tableType == 10 || tableType == 18 || tableType == 22;
    return TTABS_GetDetailTab(tableType, byRecord ? Ext_StrToIntOrZero(registerRecord.GetValue(2)) : 0);
}

// Applies to layer and pumping titles; records of other types are reported as not empty without
// being looked at.
bool TWClass_BorlexObject::TTABS_RegisterRecordEmpty(uint16_t tableType, const TWClass_Table& registerTable,
                                                     const TWClass_Record& registerRecord) const
{
    return (tableType == 18 || tableType == 22) && registerTable.RecordEmpty(&registerRecord);
}

// A missing table, one without records and one whose single record is blank all count as empty.
// Two blank records do not.
bool TWClass_BorlexObject::TTABS_DetailTabEmpty(uint16_t tableType,
                                                const TWClass_Record& registerRecord) const
{
    // While the data of type 10 is not loaded, a missing detail table says nothing about its
    // content, so the answer is "not empty".
    if (tableType == 10 && !DataSeqDataLoaded)
        return false;
    const TWClass_Table* detail = TTABS_GetDetailTabByRegisterRecord(tableType, registerRecord);
    return !detail || detail->RecordCount() == 0 || (detail->RecordCount() == 1 && detail->RecordEmpty(0));
}

// The descriptor should name a title table of type 18, 22 or 26; for others the field index
// becomes -1.
int32_t TWClass_BorlexObject::TTABS_GetRecordVersion(const QString& descriptor,
                                                     const TWClass_Record& record) const
{
    return Ext_StrToIntOrZero(
        record.GetValue(TTABS_GetVersionFieldIndex(TTABS_GetVersionTableType(descriptor))));
}

// Prefers a type 2 table and turns to the versioned type 19 if the object type has no type 2
// structure. The descriptor is filled in even when the result is false because the object has no
// such table.
bool TWClass_BorlexObject::TTABS_HasLayerTab(QString& descriptor) const
{
    const TWClass_TableStructure* structure = TABLES_ReadStructure(uint16_t(2));
    if (!structure)
        structure = TABLES_FindStructure(uint16_t(19));
    descriptor = structure ? structure->Description()->Tab_Desc() : QString();
    return structure && TABLES_FindTable(descriptor);
}

// Adds an empty table under the new descriptor and does not look for an existing one; the caller
// has to do that first. The set owns the returned table. An unknown structure gives null and
// leaves the set unchanged.
TWClass_Table* TWClass_BorlexObject::TTABS_CreateNewVersionTable(TWClass_Tables& set,
                                                                 const QString& structureDescriptor,
                                                                 const QString& newDescriptor) const
{
    const TWClass_TableStructure* structure = TABLES_ReadStructure(structureDescriptor);
    if (!structure)
        return nullptr;
    auto* table = set.AddClassToCollection<TWClass_Table>();
    table->TableStructure()->AssignClass(structure);
    table->TableStructure()->Description()->SetTab_Desc(newDescriptor);
    return table;
}

// Makes sure a version has a title record and a detail table and returns the latter. It can be
// called for an existing version too: the title record and table already there are reused, and
// titleRow gives the 0-based row of the title.
TWClass_Table* TWClass_BorlexObject::TTABS_CreateNewVersion(TVersionTableType kind, int32_t version,
                                                            int32_t& titleRow, QString& detailDescriptor,
                                                            QString& titleDescriptor)
{
    titleRow = -1;
    detailDescriptor.clear();
    qsizetype versionField = -1;
    QString detailStructure;
    if (!TTABS_GetTITDesc(kind, titleDescriptor, versionField, detailStructure))
        return nullptr;
    TWClass_Table* title = TABLES_TableNeeded(titleDescriptor);
    if (!title)
        return nullptr;
    const QString number = QString::number(version);
    for (int32_t i = 0; i < title->RecordCount() && titleRow < 0; ++i) {
        const QString value = title->GetRecord(i)->GetValue(versionField);
        // Compares text, not numbers, so an empty field does not pass for version 0.
        if (!value.isEmpty() && value == number)
            titleRow = i;
    }
    if (titleRow < 0) {
        TWClass_Record* record = title->AppendObjectRecord(false);
        record->SetValue(versionField, number);
        titleRow = title->RecordCount() - 1;
        // The initial values of the customer title tables.
        if (Ext_SameTextAZ(titleDescriptor, u"S3SCHTIT"_s)) {
            if (version != 0) {
                record->SetValue(13, u"2"_s);
            } else {
                const qsizetype group = title->TableStructure()->FieldDefs()->FindFieldIndex(u"INTGRUPPE"_s);
                if (group >= 0)
                    record->SetValue(group, u"ERST"_s);
                record->SetValue(13, u"1"_s);
            }
            record->SetValue(12, u"0"_s);
        } else if (Ext_SameTextAZ(titleDescriptor, u"KRU2SVST"_s)) {
            record->SetValue(8, QDate::currentDate().toString(u"dd.MM.yyyy"_s));
            record->SetValue(7, DatabaseUserName());
        }
    }
    // The title record must be in place by now, because preparing the version copies the title
    // table into the plain one that is returned here.
    if (kind == vttps_WellDesign) {
        TTABS_PrepareWELLVersion(version);
        // The version's titles go into the object's plain title table: the working table made
        // for it, or the type's own one where the type defines one.
        TWClass_Table* plain = TABLES_FindTableByType(uint16_t(3));
        detailDescriptor = plain ? plain->Descriptor() : u"$%ABST"_s;
        return plain;
    }
    // A reference, so a set created below ends up in the member itself.
    std::unique_ptr<TWClass_Tables>& set = kind == vttps_Layer ? LayerVersionTables : PumpingTables;
    detailDescriptor = TTABS_GetTempTabDesc(kind == vttps_Layer ? u"SV_V"_s : u"HNMT"_s, version);
    if (TWClass_Table* existing = TTABS_FindTempTable(set.get(), version))
        return existing;
    if (!set)
        set = TW_Borlex::CreateRoot<TWClass_Tables>();
    return TTABS_CreateNewVersionTable(*set, detailStructure, detailDescriptor);
}

// Derives a plain table structure from each version structure for object types that do not define
// the plain one, so that TTABS_PrepareWELLTable has a table layout to fill.
void TWClass_BorlexObject::TTABS_PrepareTempASBVersionsStructures()
{
    if (!WELL_HasVersions())
        return;
    // Read with the same index as WellVersionPairs, so both lists need the same order and length:
    // the first entry belongs to the pair 26 and 3.
    static const char16_t* const PlainDescriptors[] = {u"$%ABST", u"$%ABBL", u"$%ABVF", u"$%ABRT",
                                                       u"$%ABSE", u"$%ABFI", u"$%ABSP"};
    TWClass_ObjectTypeDefinitions& definitions = *ObjectTypeDefinitions();
    for (qsizetype i = 0; i < qsizetype(std::size(WellVersionPairs)); ++i) {
        const auto& [versionType, plainType] = WellVersionPairs[i];
        const TWClass_TableStructure* versionStructure = TABLES_ReadStructure(versionType);
        // A plain structure that is already there takes precedence, which also makes repeated
        // calls harmless.
        if (!versionStructure || TABLES_FindStructure(plainType))
            continue;
        auto* plain = definitions.TableStructures()->AddClassToCollection<TWClass_TableStructure>();
        plain->AssignClass(versionStructure);
        plain->Description()->SetTab_Desc(QString::fromUtf16(PlainDescriptors[i]));
        plain->Description()->SetTab_Type(plainType);
        // Removes the version field from the structure just as RemoveField removes it from the
        // records; if the two differed, values would appear under the wrong field. The field count
        // is refreshed afterwards.
        plain->FieldDefs()->RemoveField(plain->FieldDefs()->GetFieldName(2));
        plain->FieldDefs()->SetFieldCnt();
        plain->ObjectTypeStructureChecked = true;
    }
}

// Returns a separate table, owned by the caller, with the filters of all versions. The version in
// field 2 is taken out of the copies, so INVID moves from field 3 to 2 and the depths from 4 and 5
// to 3 and 4; the source table is unchanged.
std::unique_ptr<TWClass_Table>
TWClass_BorlexObject::WELL_CreateFILREGTable(const TWClass_Table& versionFilters) const
{
    auto result = TW_Borlex::CreateRoot<TWClass_Table>();
    result->TableStructure()->AssignClass(versionFilters.TableStructure());
    for (int32_t i = 0; i < versionFilters.RecordCount(); ++i) {
        TWClass_Record* copy = result->AddRecord(versionFilters.GetRecord(i));
        RemoveField(*copy, 2, versionFilters.TableStructure()->FieldDefs()->Count());
    }
    return result;
}
