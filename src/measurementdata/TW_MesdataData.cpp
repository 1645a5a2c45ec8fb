/*
 * Keeps the loaded record tables of measurement data types and handles trees of master and detail
 * records across them. Data types nest through their groups; records are tied by number, a
 * detail's PARSMPID field holding the value of its master's field 2. Tables are loaded first, then
 * the collecting methods walk them from the root records downwards and gather references, and the
 * insert writes copies of the gathered records to the database under new numbers. Macro lookups of
 * location objects go through a separate list that ReadObjectsFromDatabase sets up.
 */
#include "measurementdata/TW_MesdataData.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurementdata/TComplexDataTypeRecords.h"
#include "measurementdata/TW_LoadedBorlexObjects.h"
#include "measurementdata/TW_MesdataDataType.h"
#include "measurementdata/TW_MesdataDataTypes.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypeGroup.h"
#include "measurements/model/TW_MeasurementDataTypeGroups.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_MesdataData, TW_Borlex)

namespace TWMesdataDataDetail {

// The direct sub data types of the data type, groups in order, members in order.
std::vector<const TWClass_MeasurementDataType*>
DirectSubDataTypes(const TWClass_MeasurementDataType& dataType)
{
    std::vector<const TWClass_MeasurementDataType*> subs;
    const TWClass_MeasurementDataTypeGroups* groups = dataType.MeasurementDataTypeGroups();
    // Missing groups or members end the loops at once, so a type without sub data types gives an
    // empty list.
    for (qsizetype g = 0; groups && g < groups->Count(); ++g) {
        const TWClass_MeasurementDataTypeGroup* group = groups->Group(g);
        const TWClass_MeasurementDataTypes* members = group ? group->MeasurementDataTypes() : nullptr;
        for (qsizetype m = 0; members && m < members->Count(); ++m) {
            if (const TWClass_MeasurementDataType* member = members->DataType(m))
                subs.push_back(member);
        }
    }
    return subs;
}

int32_t IntegerOf(const TWClass_Record& record, qsizetype index)
{
    return record.GetValueInt(index);
}

} // namespace TWMesdataDataDetail

using namespace TWMesdataDataDetail;

TWClass_MesdataData::TWClass_MesdataData() = default;
TWClass_MesdataData::~TWClass_MesdataData() = default;

void TWClass_MesdataData::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropMesdataDataINVID);
    // The loading and record methods use this child without a null check, so it has to be set up
    // here.
    InitBorlexClass<TWClass_MesdataDataTypes>(PropMesdataDataTypes);
}

void TWClass_MesdataData::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FCalcFormulasResults = TW_Borlex::CreateRoot<TWClass_CalcFormulas>();
}

void TWClass_MesdataData::DoneRuntimeFields()
{
    FCalcFormulasResults.reset();
    // Frees the location objects that the macro callback has handed out; no macro may ask for an
    // object after this, since the callback dereferences the list.
    FDatabaseObjects.reset();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_MesdataData::ReadObjectsFromDatabase(TPJO_Database& database, TWClass_Database* registered)
{
    // A second call replaces the list and with it frees the objects read so far. The callbacks
    // keep a reference to database and the registered pointer, so both must live as long as the
    // callbacks can be called.
    FDatabaseObjects = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObjects>();
    OnGetBorlexObjectDescriptor = [&database, registered](TWClass_MacroParser&, const QString& invid) {
        return DatabaseObjectDescriptor(database, registered, invid);
    };
    OnGetBorlexObject = [this, &database](TWClass_MacroParser&, const QString& invid) {
        return DatabaseObject(*FDatabaseObjects, database, invid);
    };
}

QString TWClass_MesdataData::DatabaseObjectDescriptor(TPJO_Database& database, TWClass_Database* registered,
                                                      const QString& invid)
{
    try {
        return TObjectDatabaseAccess(database, registered).OBJECT_GetObjectTypeDesc(invid);
    } catch (const EBorlexError&) {
        // An object that is not registered has no type; the rule or formula reads none.
        return QString();
    }
}

TWClass_BorlexObject* TWClass_MesdataData::DatabaseObject(TWClass_LoadedBorlexObjects& loaded,
                                                          TPJO_Database& database, const QString& invid)
{
    try {
        // The empty set asks for all tables except the data sequences. A failed read is not
        // remembered, so the next request for the same id tries the database again.
        return loaded.FormelBorlexObjectNeeded(database, invid, {});
    } catch (const EBorlexError&) {
        return nullptr;
    }
}

TWClass_MesdataDataTypes* TWClass_MesdataData::MesdataDataTypes() const
{
    return ChildAs<TWClass_MesdataDataTypes>(PropMesdataDataTypes);
}

// ---- Loading -----------------------------------------------------------------------------------

bool TWClass_MesdataData::COMPLEX_DataTypeLoaded(const TWClass_MeasurementDataType& rootDataType) const
{
    const TWClass_MesdataDataTypes* loaded = MesdataDataTypes();
    // A type whose member list is empty counts as loaded.
    for (const TWClass_MeasurementDataType* member : rootDataType.COMPLEX_GetPointer()) {
        if (!loaded->HasLoadedMesdataDataType(member->Descriptor()))
            return false;
    }
    return true;
}

bool TWClass_MesdataData::COMPLEX_LoadSubDataTypes(TWClass_Database& database,
                                                   const TWClass_MeasurementDataType& rootDataType,
                                                   int /*unitConversionType*/, TMESLoadOptions options,
                                                   const QStringList& invids)
{
    // False means that no member failed, which includes a type without sub data types; true means
    // that loading stopped early.
    if (!rootDataType.INFO_HasSubDataTypes())
        return false;
    TWClass_MesdataDataTypes* loadedTypes = MesdataDataTypes();
    for (const TWClass_MeasurementDataType* member : rootDataType.COMPLEX_GetPointer()) {
        TWClass_MesdataDataType* loaded = loadedTypes->NeedMesdataDataType(*member, true);
        // A member loaded before keeps its records even when it was loaded for other invids; this
        // call does not add to them.
        if (loaded->StateLoaded)
            continue;
        ProgressAction_SetActionTxtInc(member->DisplayNameUILocalized());
        loaded->LoadDataType(database, *member, invids, options);
        // The members after this one are not tried, while those loaded before it keep their
        // tables.
        if (!loaded->StateLoaded)
            return true;
    }
    return false;
}

bool TWClass_MesdataData::COMPLEX_LoadSubDataTypes(TWClass_Database& database,
                                                   const TWClass_MeasurementDataType& rootDataType,
                                                   int unitConversionType, TMESLoadOptions options,
                                                   const QString& invid)
{
    return COMPLEX_LoadSubDataTypes(database, rootDataType, unitConversionType, options, QStringList{invid});
}

void TWClass_MesdataData::COMPLEX_UnloadSubDataTypes(const TWClass_MeasurementDataType& rootDataType)
{
    for (const TWClass_MeasurementDataType* member : rootDataType.COMPLEX_GetPointer()) {
        if (TWClass_MesdataDataType* loaded = MesdataDataTypes()->FindMesdataDataType(member->Descriptor()))
            loaded->UnLoadMesdataDataType(true);
    }
}

void TWClass_MesdataData::COMPLEX_UnloadComplexDataType(const TWClass_MeasurementDataType& rootDataType,
                                                        bool removeInfoLoader)
{
    // removeInfoLoader applies to the root's entry alone; the sub data types are unloaded with
    // true in either case.
    if (TWClass_MesdataDataType* loaded = MesdataDataTypes()->FindMesdataDataType(rootDataType.Descriptor()))
        loaded->UnLoadMesdataDataType(removeInfoLoader);
    COMPLEX_UnloadSubDataTypes(rootDataType);
}

void TWClass_MesdataData::COMPLEX_ChangeTableStructures(
    const TWClass_MeasurementDataType& sourceRootDataType,
    const TWClass_MeasurementDataType& destinationRootDataType)
{
    const std::vector<const TWClass_MeasurementDataType*> destinations =
        destinationRootDataType.COMPLEX_GetPointer();
    for (const TWClass_MeasurementDataType* source : sourceRootDataType.COMPLEX_GetPointer()) {
        // Types are paired by descriptor. A source type without a counterpart, or without a loaded
        // entry, keeps its table in the old structure.
        const auto destination = std::find_if(destinations.begin(), destinations.end(),
                                              [&](const TWClass_MeasurementDataType* candidate) {
                                                  return candidate->Descriptor() == source->Descriptor();
                                              });
        TWClass_MesdataDataType* loaded = MesdataDataTypes()->FindMesdataDataType(source->Descriptor());
        if (destination == destinations.end() || !loaded)
            continue;
        auto table = TW_Borlex::CreateRoot<TWClass_Table>();
        (*destination)
            ->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                     dtfltp_CompleteTable);
        table->AppendTableByStructure(loaded->LoadedDataTypeTable.get());
        // Needs the rows in place, so it follows the append; the two flags tell it how time stamps
        // were used and how they will be.
        table->TableData()->CheckTransformMeasurementTimeStamp(source->INFO_UseTimeStamp(),
                                                               (*destination)->INFO_UseTimeStamp());
        // The old table is freed here: record references collected from it must not be used any
        // more.
        loaded->LoadedDataTypeTable = std::move(table);
    }
}

// ---- Master and detail records -----------------------------------------------------------------

void TWClass_MesdataData::COMPLEX_CollectSubDataTypeRecords(const TWClass_MeasurementDataType& rootDataType,
                                                            const std::vector<TWClass_Record*>& rootRecords,
                                                            TComplexDataTypeRecordReferences& references)
{
    // Resets the text alone; TotalRecordCount and the entries add to what references already
    // holds, so a fresh object is needed for the numbers of one call.
    references.InfoMsg.clear();
    CollectRecursive(rootDataType, rootRecords, references);
}

void TWClass_MesdataData::COMPLEX_CollectSubDataTypeRecords(const TWClass_MeasurementDataType& rootDataType,
                                                            TWClass_Record& rootRecord,
                                                            TComplexDataTypeRecordReferences& references)
{
    COMPLEX_CollectSubDataTypeRecords(rootDataType, std::vector<TWClass_Record*>{&rootRecord}, references);
}

void TWClass_MesdataData::CollectRecursive(const TWClass_MeasurementDataType& dataType,
                                           const std::vector<TWClass_Record*>& parents,
                                           TComplexDataTypeRecordReferences& references)
{
    const TWClass_MesdataDataTypes* loadedTypes = MesdataDataTypes();
    // Stops the branch: with the master type absent, its details are not looked at, even if they
    // are loaded.
    if (!loadedTypes->FindMesdataDataType(dataType.Descriptor()))
        return;
    // A detail type without loaded records (or without a parent field) has nothing to give; the
    // detail types after it still have theirs.
    for (const TWClass_MeasurementDataType* sub : DirectSubDataTypes(dataType)) {
        TWClass_MesdataDataType* loaded = loadedTypes->FindMesdataDataType(sub->Descriptor());
        if (!loaded)
            continue;
        const TWClass_Table& table = *loaded->LoadedDataTypeTable;
        const qsizetype parentField = table.TableStructure()->FieldDefs()->FindFieldIndex(u"PARSMPID"_s);
        if (parentField < 0)
            continue;
        auto* entry = new TComplexDataTypeRecords;
        // The entry goes in before it is filled and stays in without matches, so the type is
        // present with an empty list.
        references.Insert(entry);
        entry->DataTypeReference = sub;
        entry->MesdataDataTypeReference = loaded;
        const TWClass_TableData* data = table.TableData();
        for (const TWClass_Record* parent : parents) {
            // Numbers are compared as text. With parents 10 and 11, rows whose PARSMPID reads 10
            // or 11 are taken and a row with 12 is left.
            const QString parentID = parent->GetValue(2);
            for (qsizetype r = 0; r < data->RecordCount(); ++r) {
                TWClass_Record* record = data->Record(r);
                if (record->GetValue(parentField) == parentID)
                    entry->RecordReferences.Insert(record);
            }
        }
        const auto count = static_cast<int32_t>(entry->RecordReferences.Count());
        if (count > 0) {
            references.InfoMsg += sub->DisplayNameUILocalized() + u": "_s + QString::number(count) + u' ' +
                                  LocalizedString(5210) + u"\r\n"_s;
            // Adds up over all levels: 2 details and 3 details of theirs make 5. The insert sizes
            // its block of numbers by this sum.
            references.TotalRecordCount += count;
        }
        std::vector<TWClass_Record*> children(entry->RecordReferences.begin(), entry->RecordReferences.end());
        // The records just found are the parents of the next level; the recursion ends at types
        // without sub data types or without an entry.
        CollectRecursive(*sub, children, references);
    }
}

void TWClass_MesdataData::COMPLEX_InsertComplexDataTypeRecords(
    TPJO_Database& database, const TWClass_MeasurementDataType& rootDataType, int32_t postedRootSMPId,
    TMESInsertDetailRecordOptions options, const QString& destinationINVID,
    const TComplexDataTypeRecordReferences& references, const TWClass_Record& rootRecord)
{
    using O = TMESInsertDetailRecordOption;
    // Numbers are given out downwards from the top of a block. With 100 as the new number and 3
    // details, nextID starts at 103: the root copy gets 103 and the details 102, 101 and 100.
    int32_t nextID = database.MEASUREMENTS_GetNewSMPID() + references.TotalRecordCount;
    const int32_t sourceRootID = IntegerOf(rootRecord, 2);
    const bool showProgress = options.testFlag(O::midro_ShowProgress);
    std::unique_ptr<TProgressActionScope> progress;
    if (showProgress)
        progress = std::make_unique<TProgressActionScope>(6573, references.TotalRecordCount + 1, false);
    int32_t inserted = 0;
    // Copies for the loaded tables join them only once the insert has committed, so that a
    // rolled-back insert leaves no records in memory that the database does not hold.
    std::vector<std::pair<const TWClass_MeasurementDataType*, std::unique_ptr<TWClass_Record>>> loadedCopies;

    // A copy of the record bound to the source's table, written under its new keys.
    const auto writeCopy = [&](const TWClass_MeasurementDataType& dataType, const TWClass_Record& source,
                               int32_t parentField, int32_t newParentID) {
        auto copy = TW_Borlex::CreateRoot<TWClass_Record>();
        copy->AssignValues(source);
        copy->SetParentBorlex(source.ParentBorlex());
        copy->SetValueInt(2, nextID);
        if (parentField >= 0)
            copy->SetValueInt(parentField, newParentID);
        copy->SetValue(0, destinationINVID);
        copy->MES_SetINVTYPEFromID();
        if (options.testFlag(O::midro_ClearGuid))
            copy->SetValue(7, QString());
        // msop_KeepSMPID is needed because the number was chosen above and details refer to it.
        database.MEASUREMENTS_RecordAction(dataType, *copy, msop_KeepSMPID, tecmd_insert);
        // From here on the number just used is nextID + 1, which the callers pass on as the parent
        // of the next level. With 103 written, nextID is 102 and the details get 103 as parent.
        --nextID;
        if (options.testFlag(O::midro_AddToMesdataDataType))
            loadedCopies.emplace_back(&dataType, std::move(copy));
    };

    const std::function<void(const TWClass_MeasurementDataType&, int32_t, int32_t)> insertDetails =
        [&](const TWClass_MeasurementDataType& dataType, int32_t sourceParentID, int32_t newParentID) {
            for (const TWClass_MeasurementDataType* sub : DirectSubDataTypes(dataType)) {
                const TComplexDataTypeRecords* entry = references.FindDataType(sub->Descriptor());
                if (!entry)
                    continue;
                const int32_t parentField = sub->FIELDDEFS_DATTYPE_FindFieldIndex(u"PARSMPID"_s);
                if (parentField < 0)
                    continue;
                for (const TWClass_Record* record : entry->RecordReferences) {
                    // The entry mixes the details of all collected parents; the filter leaves
                    // those of the one source parent whose copy is being filled.
                    if (IntegerOf(*record, parentField) != sourceParentID)
                        continue;
                    // The source's own number finds its details one level down; the copy's new
                    // number becomes their parent value.
                    const int32_t ownID = IntegerOf(*record, 2);
                    writeCopy(*sub, *record, parentField, newParentID);
                    if (showProgress) {
                        ++inserted;
                        ProgressAction_SetActionTxtInc(
                            LocalizedStringEllipsis(6573) + u"\r\n"_s +
                            LocalizedStringFmt(3293, {inserted, references.TotalRecordCount}));
                    }
                    // nextID + 1 is read before the nested copies lower nextID, and is passed by
                    // value, so it stays the number of this copy.
                    insertDetails(*sub, ownID, nextID + 1);
                }
            }
        };

    const bool withoutRoot = options.testFlag(O::midro_WithoutRootRecord);
    // The block's highest number (the root copy's, else the first detail's) is reserved by a
    // register row, so that another writer cannot take numbers of the block; in the one
    // transaction of the insert the row gives its number to that record.
    const int32_t highest = withoutRoot ? nextID - 1 : nextID;
    // With 100 as the new number and 3 details, these are 4 numbers ending at 103 with the root
    // copy, or 3 ending at 102 without it.
    const int32_t rows = references.TotalRecordCount + (withoutRoot ? 0 : 1);
    // For a single row nothing is reserved, and then neither release below runs.
    const bool reserved = rows > 1 && database.MEASUREMENTS_ReserveSMPIDs(rootDataType, highest);
    try {
        database.WDO_RunInTransaction([&] {
            // Has to come before the first copy is written, since that copy takes this very
            // number.
            if (reserved)
                database.MEASUREMENTS_ReleaseSMPIDs(highest);
            if (withoutRoot) {
                // Skips the number meant for the root copy, so that the first detail gets the
                // block's highest. The details hang under postedRootSMPId, a root record that the
                // caller supplies.
                --nextID;
                insertDetails(rootDataType, sourceRootID, postedRootSMPId);
            } else {
                writeCopy(rootDataType, rootRecord, -1, 0);
                insertDetails(rootDataType, sourceRootID, nextID + 1);
            }
        });
    } catch (...) {
        // The rollback brought the reserving row back.
        if (reserved)
            database.MEASUREMENTS_ReleaseSMPIDs(highest);
        throw;
    }
    // The copies follow in the order they were written: the root copy if there is one, then a
    // detail before its own details.
    for (const auto& [dataType, copy] : loadedCopies) {
        TWClass_MesdataDataType* loaded = MesdataDataTypes()->NeedMesdataDataType(*dataType, true);
        loaded->LoadedDataTypeTable->AddRecord(copy.get());
    }
}

TWClass_Record*
TWClass_MesdataData::COMPLEX_GetMasterRecord(const TWClass_MeasurementDataType& parentDataType,
                                             const QString& masterRecordKey) const
{
    const TWClass_MesdataDataType* loaded =
        MesdataDataTypes()->FindMesdataDataType(parentDataType.Descriptor());
    if (!loaded)
        return nullptr;
    const TWClass_TableData* data = loaded->LoadedDataTypeTable->TableData();
    // The first match wins. The record belongs to the loaded table and is valid as long as that
    // table is.
    for (qsizetype r = 0; r < data->RecordCount(); ++r) {
        if (data->Record(r)->GetValue(2) == masterRecordKey)
            return data->Record(r);
    }
    return nullptr;
}

QString TWClass_MesdataData::COMPLEX_GetMasterRecordINVID(const TWClass_MeasurementDataType& detailDataType,
                                                          const TWClass_Record& detailRecord) const
{
    const TWClass_MeasurementDataType* parent = detailDataType.INFO_GetParentDataType();
    if (!parent)
        return QString();
    // Empty stands for three cases: no parent type, a master that is not loaded, or a master whose
    // field 0 is empty.
    const TWClass_Record* master = COMPLEX_GetMasterRecord(*parent, detailRecord.MES_GetMasterRecordKey());
    return master ? master->GetValue(0) : QString();
}
