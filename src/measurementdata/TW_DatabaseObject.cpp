// Snapshots of location objects: building one from a loaded object, comparing two and writing one
// back, and the service through which registered databases read and insert them by object path.

#include "measurementdata/TW_DatabaseObject.h"

#include "database/model/IBorlexDatabaseObjects.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexCompare.h"
#include "foundation/model/TW_BorlexCompareResult.h"
#include "foundation/model/TW_BorlexObjectPathItem.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TBorlexIntegerCollection.h"
#include "measurementdata/TW_MesdataData.h"
#include "measurementdata/TW_MesdataDataType.h"
#include "measurementdata/TW_MesdataDataTypes.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TInsertDatabaseObjectScope.h"
#include "schema/tables/TMESLoadOption.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Tables.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <unordered_map>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DatabaseObject, TW_Borlex)

namespace TWDatabaseObjectDetail {

// Given to the measurement tables that CheckAddMeasurements hangs on a record; SimpleTableType
// does not accept this type.
constexpr uint16_t MeasurementTableType = 36;
// Fixed field positions in the location tables: the record ids are written to field 1, and field 2
// is read as the INVID of samples and filters. They hold for tables as loaded; Compare_Reduce
// removes fields, so the comparison matches fields by name instead.
constexpr qsizetype RecordIDField = 1;
constexpr qsizetype RecordINVIDField = 2;

uint16_t TypeOf(const TWClass_Table& table)
{
    return table.TableStructure()->Description()->Tab_Type();
}

const TWClass_FieldDefs& FieldsOf(const TWClass_Table& table)
{
    return *table.TableStructure()->FieldDefs();
}

TWClass_Table* AsTable(TW_Borlex* object)
{
    return dynamic_cast<TWClass_Table*>(object);
}

// Takes the table out of the collection that holds it and appends it to the destination.
TWClass_Table* MoveTable(TWClass_Table& table, TWClass_Tables& destination)
{
    TW_Borlex* holder = table.ParentBorlex();
    std::unique_ptr<TW_Object> item = holder ? holder->Delete(&table) : nullptr;
    if (!item)
        return nullptr;
    // The raw pointer is taken before the item is moved away; it stays valid because the
    // destination then owns the same table.
    auto* moved = static_cast<TWClass_Table*>(item.get());
    destination.Insert(std::move(item));
    // The parent link is how this function and TakeTable find a table's holder, so it must name
    // the new collection.
    moved->SetParentBorlex(&destination);
    return moved;
}

// Takes the table out of its collection and hands it to the caller, who then owns it; null when
// the table has no holder or the holder does not give it up. The parent link is cleared because
// the former collection no longer holds the table.
std::unique_ptr<TW_Borlex> TakeTable(TWClass_Table& table)
{
    TW_Borlex* holder = table.ParentBorlex();
    std::unique_ptr<TW_Object> item = holder ? holder->Delete(&table) : nullptr;
    if (!item)
        return nullptr;
    auto* borlex = item.release()->AsBorlex();
    borlex->SetParentBorlex(nullptr);
    return std::unique_ptr<TW_Borlex>(borlex);
}

bool TableEmpty(const TWClass_Table& table, uint16_t tableType)
{
    if (table.RecordCount() == 0)
        return true;
    // A table of type 1 also counts as empty when its first record is empty; for other types one
    // record, even a blank one, is enough to keep the table.
    return tableType == 1 && table.RecordEmpty(0);
}

// For each field of the target the index of the field of the same name in the source; -1 when the
// source has none.
std::vector<qsizetype> FieldMap(const TWClass_Table& target, const TWClass_Table& source)
{
    const TWClass_FieldDefs& targetFields = FieldsOf(target);
    // With the target fields INVID and DEPTH and a source that has just DEPTH, the map becomes -1,
    // 0: the first field has no counterpart, the second reads source field 0.
    std::vector<qsizetype> map(static_cast<size_t>(targetFields.Count()), -1);
    for (qsizetype i = 0; i < targetFields.Count(); ++i)
        map[static_cast<size_t>(i)] = FieldsOf(source).FindFieldIndex(targetFields.GetFieldName(i));
    return map;
}

// Target fields without a counterpart in the source count as equal, in step with CopyMappedValues,
// which leaves them untouched.
bool MappedValuesDiffer(const TWClass_Record& target, const TWClass_Record& source,
                        const std::vector<qsizetype>& map)
{
    for (size_t i = 0; i < map.size(); ++i) {
        if (map[i] >= 0 && target.GetValue(static_cast<qsizetype>(i)) != source.GetValue(map[i]))
            return true;
    }
    return false;
}

void CopyMappedValues(TWClass_Record& target, const TWClass_Record& source, const std::vector<qsizetype>& map)
{
    for (size_t i = 0; i < map.size(); ++i) {
        if (map[i] >= 0)
            target.SetValue(static_cast<qsizetype>(i), source.GetValue(map[i]));
    }
}

// Sets the flag that SyncBack carries over to the object's tables.
void MarkUpdated(TWClass_Table& table)
{
    table.TableData()->WasUpdateC = true;
}

// The INVIDs the measurements of a table type belong to: the location's for master data, field 2
// of every record for samples and filters.
QStringList TableTypeINVIDs(const TWClass_BorlexObject& object, uint16_t tableType)
{
    if (tableType == 1)
        return {object.INVID_GetLocationINVID()};
    // These INVIDs are read from the object's rows, so the tables must still be in the object;
    // after Build has moved them into the snapshot none would be found.
    QStringList invids;
    const TWClass_Tables& tables = *object.DataTables();
    for (qsizetype t = 0; t < tables.Count(); ++t) {
        const TWClass_Table& table = *tables.Table(t);
        if (TypeOf(table) != tableType)
            continue;
        for (int32_t r = 0; r < table.RecordCount(); ++r) {
            const QString invid = table.GetRecord(r)->GetValue(RecordINVIDField);
            // Several records can share an INVID; it is listed once, at its first appearance, so
            // that its measurements are not loaded repeatedly.
            if (!invid.isEmpty() && !invids.contains(invid))
                invids.append(invid);
        }
    }
    return invids;
}

QStringList DataTypesOfInvType(const TWClass_MeasurementDescription& description, const QString& invType)
{
    TBorlexStringList dataTypes;
    description.InvTypes()->API_GetDataTypesForInvType(invType, dataTypes, mprt_Unknown);
    QStringList result;
    for (int i = 0; i < dataTypes.Count(); ++i)
        result.append(dataTypes.Strings(i));
    return result;
}

} // namespace TWDatabaseObjectDetail

using namespace TWDatabaseObjectDetail;

TWClass_DatabaseObject::TWClass_DatabaseObject() = default;
TWClass_DatabaseObject::~TWClass_DatabaseObject() = default;

void TWClass_DatabaseObject::InitProperties()
{
    TW_Borlex::InitProperties();
    // Other methods use these four children without testing for null, so they have to exist from
    // the start.
    InitBorlexClass<TWClass_BorlexObjectParams>(PropParams);
    InitBorlexClass<TWClass_ObjectTypeDefinitions>(PropObjectTypeDefinitions);
    InitBorlexClass<TWClass_MeasurementDescription>(PropMeasurementDescription);
    InitBorlexClass<TWClass_Tables>(PropDataTables);
}

void TWClass_DatabaseObject::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FMeasurements.clear();
    FDisplayName.clear();
}

void TWClass_DatabaseObject::DoneRuntimeFields()
{
    FMeasurements.clear();
    TW_Borlex::DoneRuntimeFields();
}

// A copy takes over the display name but not the loaded measurements, which are just a store
// between CheckLoadMeasurements and Build.
void TWClass_DatabaseObject::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (const auto* snapshot = dynamic_cast<const TWClass_DatabaseObject*>(source))
        FDisplayName = snapshot->FDisplayName;
}

QString TWClass_DatabaseObject::GetUserClassName() const
{
    return FDisplayName.isEmpty() ? LocalizedString(1042) : FDisplayName;
}

void TWClass_DatabaseObject::TreeViewUI_CreateChildNodes()
{
    TWClass_Tables& tables = *DataTables();
    for (qsizetype t = 0; t < tables.Count(); ++t)
        TreeViewUI_AddChildNode(tables.Table(t));
}

TWClass_BorlexObjectParams* TWClass_DatabaseObject::Params() const
{
    return ChildAs<TWClass_BorlexObjectParams>(PropParams);
}

TWClass_ObjectTypeDefinitions* TWClass_DatabaseObject::ObjectTypeDefinitions() const
{
    return ChildAs<TWClass_ObjectTypeDefinitions>(PropObjectTypeDefinitions);
}

TWClass_MeasurementDescription* TWClass_DatabaseObject::MeasurementDescription() const
{
    return ChildAs<TWClass_MeasurementDescription>(PropMeasurementDescription);
}

TWClass_Tables* TWClass_DatabaseObject::DataTables() const
{
    return ChildAs<TWClass_Tables>(PropDataTables);
}

// The descriptor comes from the first entry of the type definitions; without entries the result is
// empty.
QString TWClass_DatabaseObject::ObjectDescriptor() const
{
    const TWClass_ObjectTypes* types = ObjectTypeDefinitions()->ObjectTypes();
    if (!types || types->Count() == 0)
        return QString();
    const auto* first = dynamic_cast<const TWClass_ObjectType*>(types->At(0));
    return first ? first->Descriptor() : QString();
}

// Tells which tables are compared and synchronised row by row. The register types 10 and 18 are
// among them, so callers treat their rows like others and then handle the detail tables
// separately; 17, 20 and 36, for example, are refused.
bool TWClass_DatabaseObject::SimpleTableType(uint16_t tableType)
{
    if (tableType >= 1 && tableType <= 16)
        return true;
    if (tableType >= 25 && tableType <= 34)
        return true;
    return tableType == 18 || tableType == 19 || tableType == 22 || tableType == 37;
}

// ---- Building

void TWClass_DatabaseObject::Build(TWClass_Database& database, TWClass_BorlexObject& object)
{
    // Building moves tables out of the object instead of copying them, so the object is left
    // without those rows afterwards. The records get their measurements from FMeasurements on the
    // way, which therefore has to be filled beforehand.
    Params()->AssignClass(object.Params());
    ObjectTypeDefinitions()->AssignClass(object.ObjectTypeDefinitions());
    if (TWClass_ObjectTypes* types = ObjectTypeDefinitions()->ObjectTypes(); types && types->Count() > 0) {
        if (auto* first = dynamic_cast<TWClass_ObjectType*>(types->At(0)); first && first->ObjectTypeVars())
            first->ObjectTypeVars()->FreeAll();
    }
    TPJO_Database* physical = database.WDODatabase();
    const TWClass_MeasurementDescription* source = physical ? physical->MEASUREMENTS_Description() : nullptr;
    // Types 1, 9 and 8 are the ones whose records can receive measurements, here as in
    // CheckLoadMeasurements and CheckAddMeasurements. The description of each investigation type
    // in use is carried along in the snapshot; a change to this set concerns all three methods.
    for (const uint16_t tableType : {uint16_t(1), uint16_t(9), uint16_t(8)}) {
        const QString invType = object.INVID_GetTableInvType(tableType);
        if (!invType.isEmpty() && source)
            MeasurementDescription()->API_AddMeasurementDescription(invType, *source);
    }
    AddObjectTables(object, 1);
    // With a register of type 18 the layers come from its detail tables, and tables of type 2 stay
    // behind in the object; without it the type 2 tables are taken as they are.
    if (!AddDetailData(object, 2, 19, 18))
        AddObjectTables(object, 2);
    for (const uint16_t tableType : {3, 4, 5, 6, 7, 9})
        AddObjectTables(object, tableType);
    // The result is not needed: without a register of type 10 there is nothing to add in its
    // place.
    AddDetailData(object, 1, 11, 10);
    AddObjectTables(object, 8);
}

// Compares the INVID exactly, including case, unlike TIDO_SortedINVIDList; null when nothing was
// loaded for it.
TWClass_MesdataData* TWClass_DatabaseObject::LoadedMeasurements(const QString& invid) const
{
    for (const auto& data : FMeasurements) {
        if (data->MesdataDataINVID() == invid)
            return data.get();
    }
    return nullptr;
}

void TWClass_DatabaseObject::CheckLoadMeasurements(TWClass_Database& database, TWClass_BorlexObject& object)
{
    TPJO_Database* physical = database.WDODatabase();
    const TWClass_MeasurementDescription* description =
        physical ? physical->MEASUREMENTS_Description() : nullptr;
    if (!description)
        return;
    // The investigation type gives the data types and the object gives the INVIDs; each
    // combination whose descriptor the description knows is loaded into the one container of that
    // INVID. A table type without an investigation type or without INVIDs is passed over before
    // any loading.
    for (const uint16_t tableType : {uint16_t(1), uint16_t(9), uint16_t(8)}) {
        const QString invType = object.INVID_GetTableInvType(tableType);
        if (invType.isEmpty())
            continue;
        const QStringList invids = TableTypeINVIDs(object, tableType);
        if (invids.isEmpty())
            continue;
        const QStringList dataTypes = DataTypesOfInvType(*description, invType);
        for (const QString& invid : invids) {
            for (const QString& descriptor : dataTypes) {
                const TWClass_MeasurementDataType* dataType =
                    description->DATATYPE_ROOT_FindDataType(descriptor);
                if (!dataType)
                    continue;
                TWClass_MesdataData* data = LoadedMeasurements(invid);
                // The container is created with the first known data type for the INVID, so an
                // INVID without one leaves no empty container behind.
                if (!data) {
                    FMeasurements.push_back(TW_Borlex::CreateRoot<TWClass_MesdataData>());
                    data = FMeasurements.back().get();
                    data->SetMesdataDataINVID(invid);
                }
                data->MesdataDataTypes()
                    ->NeedMesdataDataType(*dataType, true)
                    ->LoadDataType(database, *dataType, invid, {});
            }
        }
    }
}

void TWClass_DatabaseObject::CheckAddMeasurements(TWClass_BorlexObject& object, TWClass_Record& record,
                                                  uint16_t tableType)
{
    // Hangs the loaded measurement tables of the record's INVID on the record as its class data.
    // Table types other than 1, 8 and 9 end up with an empty INVID and leave the record unchanged.
    if (object.INVID_GetTableInvType(tableType).isEmpty())
        return;
    QString invid;
    if (tableType == 1)
        invid = object.INVID_GetLocationINVID();
    else if (tableType == 8 || tableType == 9)
        invid = record.GetValue(RecordINVIDField);
    TWClass_MesdataData* data = invid.isEmpty() ? nullptr : LoadedMeasurements(invid);
    if (!data)
        return;
    std::unique_ptr<TWClass_Tables> list;
    TWClass_MesdataDataTypes& dataTypes = *data->MesdataDataTypes();
    for (qsizetype i = 0; i < dataTypes.Count(); ++i) {
        TWClass_MesdataDataType& dataType = *dataTypes.MesdataDataType(i);
        if (!dataType.LoadedDataTypeTable || dataType.LoadedDataTypeTable->RecordCount() == 0)
            continue;
        // Created with the first table that has rows, so a record without measurements keeps the
        // class data it had.
        if (!list)
            list = TW_Borlex::CreateRoot<TWClass_Tables>();
        // The rows are moved, not copied, and an empty table takes their place so that the data
        // type still has a valid one. A second record with the same INVID therefore finds no rows
        // and gets nothing.
        std::unique_ptr<TWClass_Table> table = std::move(dataType.LoadedDataTypeTable);
        dataType.LoadedDataTypeTable = TW_Borlex::CreateRoot<TWClass_Table>();
        table->TableStructure()->Description()->SetTab_Desc(dataType.DataTypeDesc());
        table->TableStructure()->Description()->SetTab_Type(MeasurementTableType);
        // Insert takes over the ownership, so the address is kept to set the parent afterwards.
        TWClass_Table* placed = table.get();
        list->Insert(std::move(table));
        placed->SetParentBorlex(list.get());
    }
    if (list)
        record.SetRecordClassData(std::move(list));
}

void TWClass_DatabaseObject::AddObjectTables(TWClass_BorlexObject& object, uint16_t tableType)
{
    TWClass_Tables& source = *object.DataTables();
    // Collected first and moved afterwards, because MoveTable takes each table out of this same
    // collection. With tables at 0 and 1, removing the first inside the loop would put the second
    // at 0 while the loop went on to 1.
    std::vector<TWClass_Table*> tables;
    for (qsizetype t = 0; t < source.Count(); ++t) {
        TWClass_Table* table = source.Table(t);
        if (TypeOf(*table) == tableType && !TableEmpty(*table, tableType))
            tables.push_back(table);
    }
    bool first = true;
    for (TWClass_Table* table : tables) {
        TWClass_Table* moved = MoveTable(*table, *DataTables());
        moved->TableData()->RecordIDs_ToValues(RecordIDField);
        if (tableType == 1) {
            // Master data have a single location INVID, so the measurements go to the first record
            // of the first table; types 8 and 9 carry an INVID in each row and are served row by
            // row.
            if (first && moved->RecordCount() > 0)
                CheckAddMeasurements(object, *moved->GetRecord(0), tableType);
        } else if (tableType == 8 || tableType == 9) {
            for (int32_t r = 0; r < moved->RecordCount(); ++r)
                CheckAddMeasurements(object, *moved->GetRecord(r), tableType);
        }
        first = false;
    }
}

bool TWClass_DatabaseObject::AddDetailData(TWClass_BorlexObject& object, int32_t /*category*/,
                                           uint16_t detailType, uint16_t masterType)
{
    // Moves a register table into the snapshot and puts the detail table belonging to each
    // register record into that record's class data. Returns false, with nothing moved, when the
    // definitions have no structure for the register or the object has no such table.
    const TWClass_ObjectTypeDefinitions& definitions = *object.ObjectTypeDefinitions();
    if (!definitions.TableStructureByType(masterType, false, -1))
        return false;
    TWClass_Table* master = object.TABLES_FindTableByType(masterType);
    if (!master)
        return false;
    TWClass_Table* moved = MoveTable(*master, *DataTables());
    moved->TableData()->RecordIDs_ToValues(RecordIDField);
    const TWClass_TableStructure* detailStructure = definitions.TableStructureByType(detailType, false, -1);
    for (int32_t r = 0; r < moved->RecordCount(); ++r) {
        TWClass_Record& record = *moved->GetRecord(r);
        const QString name = record.GetUserClassName();
        TWClass_Table* detail = object.TTABS_GetDetailTabByRegisterRecord(masterType, record);
        // A register record without a detail table stays in the register without new class data.
        if (!detail)
            continue;
        // The detail table leaves its holder before the record takes it over, so it has one owner
        // at a time.
        std::unique_ptr<TW_Borlex> taken = TakeTable(*detail);
        if (!taken)
            continue;
        auto* table = static_cast<TWClass_Table*>(taken.get());
        table->TableData()->RecordIDs_ToValues(RecordIDField);
        // The details of one register share the field definitions of the object's type; without
        // such a structure a detail table keeps its own.
        if (detailStructure)
            table->TableStructure()->FieldDefs()->AssignClass(detailStructure->FieldDefs());
        table->TableStructure()->Description()->SetDisplayNameCLDefault(name);
        record.SetRecordClassData(std::move(taken));
    }
    return true;
}

// ---- Comparing

void TWClass_DatabaseObject::Compare_Reduce()
{
    TWClass_Tables& tables = *DataTables();
    // Removes the fields that tell which object and record a row belongs to, since they would
    // differ between two objects with the same data, and brings the record states to one value.
    // The removal is lasting, so this belongs on a snapshot meant for comparing.
    const auto reduce = [](TWClass_Table& table) {
        TBorlexIntegerCollection fields;
        for (const char16_t* name : {u"INVID", u"BORLEXGUID", u"PRJ_ID", u"LOCID", u"RECID"}) {
            // The indexes are gathered before anything is removed, because removing one field
            // shifts those behind it.
            const qsizetype index = FieldsOf(table).FindFieldIndex(QString::fromUtf16(name));
            if (index >= 0)
                fields.Add(static_cast<int32_t>(index));
        }
        if (fields.Count() > 0)
            table.RemoveFields(fields);
        for (int32_t r = 0; r < table.RecordCount(); ++r)
            table.GetRecord(r)->SetRecordState(trst_read);
    };
    for (qsizetype t = 0; t < tables.Count(); ++t) {
        TWClass_Table& table = *tables.Table(t);
        reduce(table);
        const uint16_t type = TypeOf(table);
        if (type != 10 && type != 18)
            continue;
        for (int32_t r = 0; r < table.RecordCount(); ++r) {
            if (TWClass_Table* detail = AsTable(table.GetRecord(r)->RecordClassData())) {
                for (int32_t d = 0; d < detail->RecordCount(); ++d)
                    detail->GetRecord(d)->SetRecordState(trst_read);
            }
        }
    }
}

void TWClass_DatabaseObject::Compare_HandleAllChanges(TWClass_DatabaseObject& changed)
{
    // Brings the differences of the changed snapshot into this one. Tables are paired by
    // descriptor, and a changed table without a partner here is passed over.
    TWClass_Tables& changedTables = *changed.DataTables();
    for (qsizetype t = 0; t < changedTables.Count(); ++t) {
        TWClass_Table& modified = *changedTables.Table(t);
        TWClass_Table* own = DataTables()->FindTableByDescriptor(modified.Descriptor());
        if (!own)
            continue;
        const uint16_t type = TypeOf(modified);
        if (SimpleTableType(type))
            Compare_HandleSimpleTable(*own, modified);
        // The register rows were updated just above, so the count below already includes rows
        // added or deleted there. Rows beyond the shorter table have no partner: with 3 own and 5
        // changed rows the first 3 pairs are handled.
        if (type != 10 && type != 18)
            continue;
        // The detail tables of the register records, paired by their position.
        const int32_t count = std::min(own->RecordCount(), modified.RecordCount());
        for (int32_t r = 0; r < count; ++r) {
            TWClass_Table* ownDetail = AsTable(own->GetRecord(r)->RecordClassData());
            TWClass_Table* modifiedDetail = AsTable(modified.GetRecord(r)->RecordClassData());
            if (ownDetail && modifiedDetail)
                Compare_HandleSimpleTable(*ownDetail, *modifiedDetail);
        }
    }
}

// Applies the differences to the target in three steps: a comparison builds two result trees, the
// right one is walked to update, add or mark rows, and the marked rows are deleted at the end.
// Values pass through a field map, so the two tables may hold their fields in a different order.
void TWClass_DatabaseObject::Compare_HandleSimpleTable(TWClass_Table& target, TWClass_Table& modified)
{
    // The comparison's result nodes carry the record ids of the records they stand for: the
    // modified records are numbered for the comparison so that each can be found again.
    std::vector<int32_t> formerIDs;
    formerIDs.reserve(static_cast<size_t>(modified.RecordCount()));
    for (int32_t r = 0; r < modified.RecordCount(); ++r) {
        formerIDs.push_back(modified.GetRecord(r)->RecordID);
        // Numbers start at 1: the row at index 2 gets the id 3, which modifiedRecord turns back
        // into 2. An id of 0 gives -1 and so no record.
        modified.GetRecord(r)->RecordID = r + 1;
    }
    // The former ids go back by position, so rows must not be added to or removed from the
    // modified table in between.
    const auto restoreIDs = [&] {
        for (int32_t r = 0; r < modified.RecordCount() && r < static_cast<int32_t>(formerIDs.size()); ++r)
            modified.GetRecord(r)->RecordID = formerIDs[static_cast<size_t>(r)];
    };
    const auto modifiedRecord = [&](const TW_Borlex& node) -> TWClass_Record* {
        const auto* standIn = dynamic_cast<const TWClass_Record*>(&node);
        const int32_t index = standIn ? standIn->RecordID - 1 : -1;
        return index >= 0 && index < modified.RecordCount() ? modified.GetRecord(index) : nullptr;
    };

    auto left = TW_Borlex::CreateRoot<TWClass_BorlexCompareResult>();
    auto right = TW_Borlex::CreateRoot<TWClass_BorlexCompareResult>();
    try {
        target.Compare_CompareClasses(&modified, left.get(), right.get());
    } catch (...) {
        // A failed comparison must not leave the temporary numbers in the caller's table.
        restoreIDs();
        throw;
    }
    const std::vector<qsizetype> map = FieldMap(target, modified);
    TW_Borlex* tableNode = right->ResultNode();
    TW_Borlex* dataNode = tableNode ? tableNode->GetChildObject(TWClass_Table::PropTableData) : nullptr;
    // The rows as they stand before any is appended. A counterpart named by a node is accepted
    // only if its address is in this list, so neither a record of another table nor a row appended
    // below can be changed or marked through a node.
    std::vector<TWClass_Record*> targetRecords;
    for (int32_t r = 0; r < target.RecordCount(); ++r)
        targetRecords.push_back(target.GetRecord(r));
    const auto ownTargetRecord = [&](TW_Borlex* candidate) -> TWClass_Record* {
        auto* record = dynamic_cast<TWClass_Record*>(candidate);
        return std::find(targetRecords.begin(), targetRecords.end(), record) != targetRecords.end() ? record
                                                                                                    : nullptr;
    };
    // Without a table or data node in the result the loop does not run, so no row is updated,
    // added or marked.
    for (qsizetype i = 0; dataNode && i < dataNode->Count(); ++i) {
        TW_Borlex* node = dataNode->At(i)->AsBorlex();
        const TW_BorlexCompare* info = node ? node->Compare_CompareInfo() : nullptr;
        if (!info || !dynamic_cast<TWClass_Record*>(node))
            continue;
        switch (info->CompareState) {
        case ccmpst_SameClassChildsDifferent: {
            TWClass_Record* own = ownTargetRecord(info->CompareClass);
            TWClass_Record* source = modifiedRecord(*node);
            if (!own || !source)
                break;
            // When the record's class data is a table, it is replaced as a whole by a copy if the
            // two differ, and the modified record keeps its own. The copy is marked as updated, a
            // flag that SyncBack passes on to the object's detail table.
            if (TWClass_Table* classData = AsTable(source->RecordClassData())) {
                if (!own->RecordClassData() ||
                    !classData->Compare_ClassIdenticalWith(own->RecordClassData())) {
                    std::unique_ptr<TW_Borlex> copy = TW_Borlex::CreateRoot(classData->ClassType());
                    copy->AssignClass(classData);
                    MarkUpdated(*static_cast<TWClass_Table*>(copy.get()));
                    own->SetRecordClassData(std::move(copy));
                }
            } else if (MappedValuesDiffer(*own, *source, map)) {
                CopyMappedValues(*own, *source, map);
            }
            own->SetRecordState(trst_update);
            MarkUpdated(target);
            break;
        }
        case ccmpst_NewClass: {
            TWClass_Record* source = modifiedRecord(*node);
            if (!source)
                break;
            TWClass_Record* added = target.AppendRecord();
            CopyMappedValues(*added, *source, map);
            added->SetRecordState(trst_update);
            MarkUpdated(target);
            break;
        }
        case ccmpst_MissingClass:
            // The row is just marked here: deleting it at once would leave a dangling pointer in
            // targetRecords.
            if (TWClass_Record* own = ownTargetRecord(info->CompareClass)) {
                own->SetRecordState(trst_delete);
                MarkUpdated(target);
            }
            break;
        default:
            break;
        }
    }
    restoreIDs();
    // Runs from the end so that a deletion shifts just rows already visited: with rows 1 and 2
    // marked, 2 goes first and 1 keeps its place. Rows that had the delete state before the
    // comparison go as well.
    for (int32_t r = target.RecordCount() - 1; r >= 0; --r) {
        if (target.GetRecord(r)->RecordState() == trst_delete)
            target.DeleteRecord(r);
    }
}

// ---- Writing back

void TWClass_DatabaseObject::InsertObject_Prepare(TObjectDatabaseAccess& destination,
                                                  TWClass_BorlexObject& object, bool doWriteToDB)
{
    // Fills the object's tables from the snapshot and saves the object if asked to. A snapshot
    // table without rows is skipped, so the object keeps its own rows there; a table the object
    // cannot provide ends the work with error 8502. The snapshot is used up, since each copied
    // record loses its class data.
    TWClass_Tables& tables = *DataTables();
    for (qsizetype t = 0; t < tables.Count(); ++t) {
        TWClass_Table& source = *tables.Table(t);
        if (source.RecordCount() == 0)
            continue;
        const QString descriptor = source.Descriptor();
        TWClass_Table* table = object.TABLES_TableNeeded(descriptor);
        if (!table)
            throw EBorlexError::CreateResFmt(8502, {TWVariant(descriptor)});
        TWClass_Table* versionLayers = nullptr;
        if (TypeOf(source) == 18) {
            // The layers of the single versions are gathered in one table of type 19, which must
            // be available before the register rows are copied.
            versionLayers = object.TABLES_TableNeeded(uint16_t(19));
            if (!versionLayers)
                throw EBorlexError::CreateResFmt(8502, {TWVariant(descriptor)});
        }
        // A positive rule is the index of the field that takes a new INVID: for object 12 the
        // third row gets the project id, 0012, the investigation type and 003. With 0 no field is
        // filled but LocRegUpdate is set on the object; below 0 neither happens.
        const int32_t invidRule = table->TableStructure()->ShouldCreateINVID();
        QString invidStem;
        if (invidRule == 0)
            object.LocRegUpdate = true;
        else if (invidRule > 0)
            invidStem = object.ProjectID() + QString::number(object.ObjectID()).rightJustified(4, u'0') +
                        table->TableStructure()->Description()->Tab_InvestigationType();
        while (table->RecordCount() > 0)
            table->DeleteRecord(table->RecordCount() - 1);
        const std::vector<qsizetype> map = FieldMap(*table, source);
        for (int32_t r = 0; r < source.RecordCount(); ++r) {
            TWClass_Record& from = *source.GetRecord(r);
            TWClass_Record* to = table->AppendRecord();
            CopyMappedValues(*to, from, map);
            // The id is set in the record and in its field 1, and after the copying, because the
            // mapped values can bring the source's id along.
            to->RecordID = r + 1;
            to->SetValueInt(RecordIDField, r + 1);
            to->SetRecordState(trst_update);
            if (invidRule > 0)
                to->SetValue(invidRule, invidStem + QString::number(r + 1).rightJustified(3, u'0'));
            if (TWClass_Table* detail = AsTable(from.RecordClassData());
                detail && versionLayers && TypeOf(*detail) == 19) {
                // Each version's detail table gets its own field map, since the fields may differ
                // from those of the shared table.
                const std::vector<qsizetype> detailMap = FieldMap(*versionLayers, *detail);
                for (int32_t d = 0; d < detail->RecordCount(); ++d)
                    CopyMappedValues(*versionLayers->AppendRecord(), *detail->GetRecord(d), detailMap);
            }
            from.SetRecordClassData(nullptr);
        }
        if (versionLayers) {
            // The rows come from several versions, so their ids are counted anew over the whole
            // table, and the rows are marked as newly inserted before the table's state is
            // calculated.
            versionLayers->TableData()->RecordIDs_RecountIDs();
            versionLayers->TableData()->RecordIDs_SetAllRecordsAsNewInserted();
            versionLayers->STATE_CalculateUpdated();
        }
        table->STATE_CalculateUpdated();
    }
    if (doWriteToDB) {
        destination.OBJECT_SaveData(object, {});
        // Cleared once the save has succeeded; with doWriteToDB false, or when the save raises,
        // the flag stays set on the object.
        object.LocRegUpdate = false;
    }
}

void TWClass_DatabaseObject::InsertObject(TObjectDatabaseAccess& destination, TWClass_BorlexObject& object)
{
    InsertObject_Prepare(destination, object, true);
}

void TWClass_DatabaseObject::SyncBack(TWClass_BorlexObject& object)
{
    TWClass_Tables& tables = *DataTables();
    for (qsizetype t = 0; t < tables.Count(); ++t) {
        TWClass_Table& source = *tables.Table(t);
        const uint16_t type = TypeOf(source);
        if (SimpleTableType(type)) {
            if (TWClass_Table* table = object.TABLES_TableNeeded(source.Descriptor())) {
                // The flag is read first and set again explicitly, so the object's table ends up
                // with the source's flag whatever AssignClass does with it.
                const bool updated = source.TableData()->WasUpdateC;
                table->AssignClass(&source);
                table->TableData()->WasUpdateC = updated;
            }
        }
        if (type != 10 && type != 18)
            continue;
        // A register's details go to the object through a set of temporary tables, one per
        // register record: type 10 has details of type 11 in SoundingTables, type 18 has details
        // of type 19 in LayerVersionTables. The set is created if the object has none yet.
        std::unique_ptr<TWClass_Tables>& set = type == 10 ? object.SoundingTables : object.LayerVersionTables;
        const uint16_t detailType = type == 10 ? 11 : 19;
        if (!set)
            set = TW_Borlex::CreateRoot<TWClass_Tables>();
        const QString prefix = type == 10 ? u"SOND"_s : u"SV_V"_s;
        for (int32_t r = 0; r < source.RecordCount(); ++r) {
            const TWClass_Record& record = *source.GetRecord(r);
            const TWClass_Table* detail = AsTable(record.RecordClassData());
            if (!detail)
                continue;
            const QString name = TWClass_BorlexObject::TTABS_GetTempTabDesc(prefix, record.RecordID);
            // The name is built from the prefix and the record id. A table that already has it is
            // overwritten, so repeating the synchronisation does not pile up tables.
            TWClass_Table* temp = set->FindTableByDescriptor(name);
            if (!temp) {
                temp = set->AddClassToCollection<TWClass_Table>();
            }
            temp->AssignClass(detail);
            // Name and type are set after the assignment, so that those of the detail table do not
            // remain; the next lookup by name depends on this.
            temp->TableStructure()->Description()->SetTab_Desc(name);
            temp->TableStructure()->Description()->SetTab_Type(detailType);
            temp->TableData()->WasUpdateC = detail->TableData()->WasUpdateC;
        }
        // Hands the filled set to the object once per register table, after all of its records are
        // done.
        object.TTABS_UpdateTempTables(detailType, set);
    }
}

// ---- The service behind the object paths of a database

namespace TWDatabaseObjectDetail {

// The class-XML reader passes over elements of unknown classes; a snapshot that holds one would be
// written back without that part, so it is refused as a whole (3208).
void CheckKnownClasses(const QString& text)
{
    const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    const auto known = [&registry](const QString& name) {
        // A name is tried with the class prefix first and then as it stands. An EBorlexError from
        // the registry means that spelling is not known and the next one is tried; other
        // exceptions pass through.
        for (const QString& candidate : QStringList{u"TWClass_"_s + name, name}) {
            try {
                if (registry.GetBorlexClass(registry.GetBorlexClassGUID(candidate)))
                    return true;
            } catch (const EBorlexError&) {
            }
        }
        return false;
    };
    QXmlStreamReader xml(text);
    std::vector<bool> propertyCollections;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (!propertyCollections.empty())
                propertyCollections.pop_back();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.qualifiedName().toString();
        const bool insideCollection = !propertyCollections.empty() && propertyCollections.back();
        // The stack holds one flag per open element. In root > X > A > B, with the attribute on X
        // alone, X and B are looked up; the root is passed over as the outermost element, and A
        // because its parent's flag is set.
        propertyCollections.push_back(xml.attributes().hasAttribute(u"PropertyClass"_s));
        if (propertyCollections.size() == 1 || insideCollection)
            continue;
        if (!known(name))
            throw EBorlexError::CreateResFmt(3208, {TWVariant(name)});
    }
}

// Turns an object named by a path into a snapshot, and the text of a snapshot into a new object.
// Both methods report an unusable identifier or a closed database through the path item's state;
// other failures leave as exceptions.
class TDatabaseObjects : public IBorlexDatabaseObjects
{
public:
    TW_Borlex* ReadDatabaseObject(TWClass_Database& database, TWClass_BorlexObjectPathItem& pathItem) override
    {
        const QString identifier = pathItem.BorlexObjectIdentifier();
        // In P000010012 the project id is P00001 and the number 0012, so the object is 12. The
        // size test catches identifiers that are too short, and the range test admits just the
        // digits 0 to 9, not signs or other Unicode digits.
        const QString number = identifier.mid(6, 4);
        bool isNumber = number.size() == 4 && std::all_of(number.begin(), number.end(),
                                                          [](QChar c) { return c >= u'0' && c <= u'9'; });
        TPJO_Database* physical = database.WDODatabase();
        if (!isNumber || !physical || !physical->IsOpen()) {
            pathItem.SetStateInvalidObjectIdentifier();
            return nullptr;
        }
        const QString projectID = identifier.left(6);
        const int32_t objectID = number.toInt();
        TObjectDatabaseAccess access(*physical, &database);
        try {
            access.OBJECT_LOCRegistryItemNeeded(projectID, objectID);
        } catch (const EBorlexError& e) {
            // Error 2025 from the registry lookup becomes an invalid identifier in the path item's
            // state; other errors go on to the caller.
            if (e.WDError() != 2025)
                throw;
            pathItem.SetStateInvalidObjectIdentifier();
            return nullptr;
        }
        auto snapshot = TW_Borlex::CreateRoot<TWClass_DatabaseObject>();
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access.OBJECT_LoadData(*object, projectID, objectID);
        // Has to come before Build, which moves away the tables whose INVIDs are read here.
        snapshot->CheckLoadMeasurements(database, *object);
        snapshot->Build(database, *object);
        // Taken before the move. The path item owns the snapshot from the next line on, so the
        // returned pointer is valid just as long as the item keeps it.
        TW_Borlex* result = snapshot.get();
        pathItem.SetRuntimeObject(std::move(snapshot));
        pathItem.SetState(cpts_Successful, QString());
        return result;
    }

    void InsertDatabaseObject(TWClass_Database& database, TWClass_BorlexObjectPathItem& pathItem,
                              const QString& projectID, const QString& objectData) override
    {
        TPJO_Database* physical = database.WDODatabase();
        if (!physical || !physical->IsOpen()) {
            pathItem.SetStateInvalidInsertObject(database.ClassName());
            return;
        }
        auto snapshot = TW_Borlex::CreateRoot<TWClass_DatabaseObject>();
        {
            // The scope covers the loading alone; it ends before the snapshot is checked and
            // anything is written.
            TInsertDatabaseObjectScope scope;
            snapshot->LoadFromClassXMLString(objectData);
        }
        // Stands before OBJECT_AddNew, so a refused snapshot adds no object to the database.
        CheckKnownClasses(objectData);
        const QString descriptor = snapshot->ObjectDescriptor();
        QString project = projectID;
        TObjectDatabaseAccess access(*physical, &database);
        const TUnitType units =
            snapshot->Params()->ObjectTypeUnits() == twotu_imperial ? tuc_imperial : tuc_metric;
        const int32_t objectID = access.OBJECT_AddNew(descriptor, project, units);
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        try {
            // The add stored the new object's registry row and master record already: the object
            // is read back, so that the snapshot's master record replaces that record instead of
            // adding a second one.
            access.OBJECT_LoadData(*object, project, objectID);
            snapshot->InsertObject(access, *object);
        } catch (...) {
            // No half object stays: the new object goes again, and the insert's error is the one
            // reported.
            try {
                access.OBJECT_DeleteObject(project, objectID, {});
            } catch (...) {
            }
            throw;
        }
        // Reached just after a successful insert, so on an exception the path item keeps its
        // identifier and state.
        pathItem.SetBorlexObjectIdentifier(object->INVID_GetLocationINVID());
        pathItem.SetState(cpts_Successful, QString());
    }
};

} // namespace TWDatabaseObjectDetail

void InstallDatabaseObjects()
{
    // Install is given the address alone, so the service has to outlive the calls made through it;
    // a static object does.
    static TWDatabaseObjectDetail::TDatabaseObjects service;
    IBorlexDatabaseObjects::Install(&service);
}
