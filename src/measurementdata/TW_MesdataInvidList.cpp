// The measurement data of an object list: the entries of the INVIDs and their loading. The
// builders of summary tables, chart series, time lines, reports and logs are in the files
// TW_MesdataInvidList*.cpp beside this one.
#include "measurementdata/TW_MesdataInvidList.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurementdata/TIDO_SortedINVIDList.h"
#include "measurementdata/TW_MesdataData.h"
#include "measurementdata/TW_MesdataDataType.h"
#include "measurementdata/TW_MesdataDataTypes.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QSet>

#include <algorithm>
#include <memory>

#include <vector>

// Loads measured values in batches and keeps them in one entry per INVID inside FInvids, which
// owns the entries. LoadDataGraphic splits the requested INVIDs by project, makes sure of an entry
// and a data type slot for each, and fetches what is not yet loaded into a temporary table.
// DistributeRecords then moves those records into the slots, and the StateLoaded flags keep a
// later call from fetching them again. FMesDescription is a separate private copy: loading reads
// the description held by the database instead, so it works before InitalizeMeasurementDescription
// was called.
BORLEX_CLASS_IMPL(TWClass_MesdataInvidList, TW_Borlex)

namespace TWMesdataInvidListDetail {

// The characters of an INVID that name its project.
constexpr qsizetype ProjectIDLength = 6;

// ProjectID keeps the spelling of the first INVID seen, while the comparison ignores case:
// "P00001A", "p00001B" and "P00002A" give the group P00001 with two INVIDs and the group P00002
// with one.
struct TProjectGroup
{
    QString ProjectID;
    QStringList Invids;
};

// The INVIDs by project in the order in which each project first appears; inside a group in the
// order of the list. An INVID too short to name a project belongs to none.
std::vector<TProjectGroup> GroupByProject(const QStringList& invids)
{
    std::vector<TProjectGroup> groups;
    for (const QString& invid : invids) {
        if (invid.size() < ProjectIDLength)
            continue;
        const QString project = invid.left(ProjectIDLength);
        auto group = std::find_if(groups.begin(), groups.end(), [&](const TProjectGroup& g) {
            return g.ProjectID.compare(project, Qt::CaseInsensitive) == 0;
        });
        // insert returns an iterator to the new group, so the append below works for a found and a
        // new group alike, even when the vector had to move its storage.
        if (group == groups.end())
            group = groups.insert(groups.end(), TProjectGroup{project, {}});
        group->Invids.append(invid);
    }
    return groups;
}

// Moves every record of the loaded batch, in the order the database returned them, to the end of
// the loaded table of its INVID's entry. Records of no entry are freed. An entry made without a
// record layout takes the one the load set.
void DistributeRecords(TWClass_Table& batch, const TIDO_SortedINVIDList& invids, const QString& descriptor)
{
    // The records now belong to this local list; those not moved on below are freed when it goes
    // out of scope.
    TW_Borlex::ItemList records = batch.TableData()->DeleteAll();
    QString previousInvid;
    TWClass_MesdataDataType* target = nullptr;
    bool first = true;
    for (std::unique_ptr<TW_Object>& item : records) {
        TWClass_Record* record = item ? dynamic_cast<TWClass_Record*>(item->AsBorlex()) : nullptr;
        if (!record)
            continue;
        // The first column of the batch must hold the INVID, since it alone decides where a record
        // goes.
        const QString invid = record->GetValue(0);
        // Neighbouring records of one INVID share a single lookup. The first flag forces a lookup
        // for the first record even if its INVID is empty and so equals the initial previousInvid.
        if (first || invid != previousInvid) {
            first = false;
            previousInvid = invid;
            TWClass_MesdataData* entry = invids.FindInvid(invid);
            target = entry ? entry->MesdataDataTypes()->FindMesdataDataType(descriptor) : nullptr;
        }
        if (!target)
            continue;
        // Only an empty structure is filled, so a layout that LoadDataGraphic has shared with the
        // entry stays in place.
        if (target->LoadedDataTypeTable->ReadTableStructure()->FieldDefs()->Count() == 0)
            target->LoadedDataTypeTable->TableStructure()->AssignClass(batch.ReadTableStructure());
        TWClass_TableData* destination = target->LoadedDataTypeTable->TableData();
        // The parent is set before the move, while item still holds the record; afterwards the
        // destination table owns it.
        record->SetParentBorlex(destination);
        destination->Insert(std::move(item));
    }
}

// The data types with the ancestors their joins need (the description's complex list) and every
// sub data type of the complex data types among them, each once.
void AddComplexMembers(TWClass_MeasurementDescription& description, TBorlexStringList& descriptors)
{
    description.COMPLEX_CreateComplexList(descriptors);
    // The count is taken before the loop appends anything, so the members added here are not
    // expanded themselves.
    const int named = descriptors.Count();
    for (int i = 0; i < named; ++i) {
        TWClass_MeasurementDataType* dataType = description.DATATYPE_COMPLEX_FindDataType(descriptors[i]);
        if (!dataType)
            continue;
        for (const TWClass_MeasurementDataType* member : dataType->COMPLEX_GetPointer()) {
            if (descriptors.IndexOf(member->Descriptor()) < 0)
                descriptors.Add(member->Descriptor());
        }
    }
}

} // namespace TWMesdataInvidListDetail

// Constructor and destructor are defined here because the header only forward declares the types
// behind the unique_ptr members, and destroying those needs the complete types.
TWClass_MesdataInvidList::TWClass_MesdataInvidList() = default;
TWClass_MesdataInvidList::~TWClass_MesdataInvidList() = default;

void TWClass_MesdataInvidList::InitRuntimeFields()
{
    // The base class comes first here and last in DoneRuntimeFields. Between the two calls both
    // pointers are set, which Invids() relies on when it dereferences FInvids.
    TW_Borlex::InitRuntimeFields();
    FInvids = std::make_unique<TIDO_SortedINVIDList>();
    FMesDescription = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
}

void TWClass_MesdataInvidList::DoneRuntimeFields()
{
    FInvids.reset();
    FMesDescription.reset();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_MesdataInvidList::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    const auto* list = dynamic_cast<const TWClass_MesdataInvidList*>(source);
    // Assigning the list to itself must stop here, because the next step frees the entries that
    // would then be copied. A source of another class leaves the entries as they are.
    if (!list || list == this)
        return;
    FInvids->FreeAll();
    std::vector<TWClass_MesdataData*> copies;
    copies.reserve(size_t(list->FInvids->Count()));
    for (const TWClass_MesdataData* entry : *list->FInvids) {
        auto copy = TW_Borlex::CreateRoot<TWClass_MesdataData>();
        copy->AssignClass(entry);
        // The vector only carries the pointers; InsertAll hands the copies over to FInvids in one
        // step.
        copies.push_back(copy.release());
    }
    FInvids->InsertAll(copies);
}

void TWClass_MesdataInvidList::InitalizeMeasurementDescription(
    const TWClass_MeasurementDescription& measurementDescription, const QString& unitSystem)
{
    // The copy is filled and prepared before it replaces the old one. Pointers obtained earlier
    // from MesDescription() are invalid afterwards.
    auto copy = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    copy->AssignClass(&measurementDescription);
    copy->DataTypes()->UNITSYSTEM_PrepareGraphicStructure(unitSystem);
    FMesDescription = std::move(copy);
}

bool TWClass_MesdataInvidList::LoadDataGraphic(const QString& databaseName, const QStringList& invidList,
                                               const QString& unitSystem, TInvIDList_LoadOptions loadOptions,
                                               const QStringList& datTypList)
{
    using namespace TWMesdataInvidListDetail;
    const TWClass_BorlexApplication* application = BorlexApplication();
    const TWClass_Databases* databases = application ? application->Databases() : nullptr;
    TWClass_Database* database = databases ? databases->FindDataBaseItem(databaseName) : nullptr;
    TPJO_Database* physical = database ? database->WDODatabase() : nullptr;
    TWClass_MeasurementDescription* description = physical ? physical->MEASUREMENTS_Description() : nullptr;
    // Having nothing to load counts as success, since false is reserved for a load that did not
    // finish.
    if (!description || invidList.isEmpty())
        return true;
    const bool withStructures = !loadOptions.testFlag(ivllo_WithoutTableStructures);
    for (const TProjectGroup& group : GroupByProject(invidList)) {
        if (UserAbortRequested())
            return false;
        // The list is built anew for each project because AddComplexMembers extends it; datTypList
        // itself is never changed.
        TBorlexStringList descriptors;
        for (const QString& descriptor : datTypList)
            descriptors.Add(descriptor);
        if (loadOptions.testFlag(ivllo_LoadComplexSubDatTypes))
            AddComplexMembers(*description, descriptors);
        for (int d = 0; d < descriptors.Count(); ++d) {
            const TWClass_MeasurementDataType* dataType =
                description->DATATYPE_COMPLEX_FindDataType(descriptors[d]);
            if (!dataType)
                continue;
            // The new entries of the data type share one copy of its record layout.
            std::shared_ptr<const TWClass_TableStructure> layout;
            QStringList batch;
            // Two spellings or repeats of an INVID lead to the same entry, and this set keeps it
            // from being requested twice. For X, Y, X with Y already loaded, the batch is just X
            // and pending holds one entry.
            QSet<const TWClass_MesdataDataType*> inBatch;
            std::vector<TWClass_MesdataDataType*> pending;
            for (const QString& invid : group.Invids) {
                TWClass_MesdataDataType* loaded =
                    NeedInvidMesdataData(invid).MesdataDataTypes()->NeedMesdataDataType(*dataType, false);
                TWClass_Table& table = *loaded->LoadedDataTypeTable;
                // This comes before the loaded check, so an entry that was loaded earlier without
                // a structure also gets its fields now.
                if (withStructures && table.ReadTableStructure()->FieldDefs()->Count() == 0) {
                    // The field definitions are built only when the first entry needs them, then
                    // shared within this data type and project.
                    if (!layout) {
                        auto made = TW_Borlex::CreateRoot<TWClass_TableStructure>();
                        dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*made->FieldDefs(),
                                                                         dtfltp_CompleteTable);
                        layout = std::move(made);
                    }
                    table.ShareTableStructure(layout);
                }
                if (loaded->StateLoaded || inBatch.contains(loaded))
                    continue;
                inBatch.insert(loaded);
                pending.push_back(loaded);
                batch.append(invid);
            }
            // Entries made so far stay in the list, but not marked as loaded, so a later call
            // requests them.
            if (UserAbortRequested())
                return false;
            if (batch.isEmpty())
                continue;
            // The records of the whole batch arrive in this temporary object, and the entries
            // receive nothing until the load has succeeded.
            auto fetched = TW_Borlex::CreateRoot<TWClass_MesdataDataType>();
            fetched->InitializeDataType(*dataType, true);
            fetched->LoadDataType(*database, *dataType, batch, mlopt_LoadExtMesVal | mlopt_InterpreteNumeric,
                                  nullptr, unitSystem);
            // Marked loaded only when the batch arrived: a cancelled one is fetched again next time.
            if (!fetched->StateLoaded)
                return false;
            DistributeRecords(*fetched->LoadedDataTypeTable, *FInvids, dataType->Descriptor());
            // INVIDs for which no record came back are marked too; otherwise each later call would
            // ask the database for them again.
            for (TWClass_MesdataDataType* loaded : pending)
                loaded->StateLoaded = true;
        }
    }
    return true;
}

bool TWClass_MesdataInvidList::LoadDataGraphic(const QString& databaseName, const QString& invid,
                                               const QString& unitSystem, TInvIDList_LoadOptions loadOptions,
                                               const QStringList& datTypList)
{
    // The explicit QStringList selects the overload that does the work, instead of calling this
    // one again.
    return LoadDataGraphic(databaseName, QStringList{invid}, unitSystem, loadOptions, datTypList);
}

bool TWClass_MesdataInvidList::LoadDataGraphic(const QString& databaseName, const QString& invid,
                                               const QString& unitSystem, TInvIDList_LoadOptions loadOptions,
                                               const QString& datTyp)
{
    return LoadDataGraphic(databaseName, QStringList{invid}, unitSystem, loadOptions, QStringList{datTyp});
}

TWClass_MesdataData* TWClass_MesdataInvidList::GetInvidMesdataData(const QString& invid) const
{
    // The entry stays owned by FInvids; the pointer is valid until UnloadData or AssignRuntime
    // frees the entries.
    return FInvids->FindInvid(invid);
}

TWClass_MesdataData& TWClass_MesdataInvidList::NeedInvidMesdataData(const QString& invid)
{
    if (TWClass_MesdataData* entry = FInvids->FindInvid(invid))
        return *entry;
    auto created = TW_Borlex::CreateRoot<TWClass_MesdataData>();
    // The INVID is set before the insert because FInvids finds its entries by it.
    created->SetMesdataDataINVID(invid);
    TWClass_MesdataData* entry = created.release();
    FInvids->Insert(entry);
    return *entry;
}

void TWClass_MesdataInvidList::UnloadData()
{
    // Pointers and references to entries become invalid here, while the measurement description is
    // kept.
    FInvids->FreeAll();
}
