#include "schema/tables/TW_Table.h"

#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TWFrame_TableCompareView.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_Table, TW_Borlex)

namespace TWTableDetail {

constexpr int32_t ImageWithoutStructure = 71;
// The record's attached class data (child 3 of a record); none when it has none.
constexpr uint8_t RecordClassDataIdent = 3;

bool IsVersionedWellDesignType(uint16_t type)
{
    return type >= 26 && type <= 32;
}

bool IsWellDesignType(uint16_t type)
{
    return (type >= 3 && type <= 8) || type == 15;
}

void ResetRecordStates(const TWClass_TableData& data)
{
    for (qsizetype i = 0; i < data.Count(); ++i) {
        if (TWClass_Record* record = data.Record(i))
            record->SetRecordState(trst_read);
    }
}

bool ListHolds(const std::vector<int32_t>& sortedIDs, int32_t id)
{
    return std::binary_search(sortedIDs.begin(), sortedIDs.end(), id);
}

} // namespace TWTableDetail

std::unique_ptr<TWClass_Table> TWClass_Table::CreateFromSystemStructure(const QString& descriptor)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    if (const TWClass_TableStructure* system = SystemStructures().GetSystemStructure(descriptor))
        table->TableStructure()->AssignClass(system);
    return table;
}

void TWClass_Table::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_TableStructure>(PropTableStructure);
    InitBorlexClass<TWClass_TableData>(PropTableData);
    InitVariantBorlexClass(PropTableClassData);
}

void TWClass_Table::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (source && source->InheritsFrom(TWClass_Table::StaticClass())) {
        const auto* table = static_cast<const TWClass_Table*>(source);
        FRecordIDState.RecordIDs = table->FRecordIDState.RecordIDs;
        FRecordIDState.DuplRecIDsLoaded = table->FRecordIDState.DuplRecIDsLoaded;
    }
}

void TWClass_Table::AfterTGLoad()
{
    TW_Borlex::AfterTGLoad();
    // Loaded records are new table data: nothing of the former bookkeeping applies to them.
    FRecordIDState = TRecordIDBookkeeping();
}

QString TWClass_Table::GetUserClassName() const
{
    return DisplayName();
}

int32_t TWClass_Table::ClassImageIndex() const
{
    const TWClass_TableStructure* structure = TableStructure();
    return structure ? structure->GetImageIndex() : TWTableDetail::ImageWithoutStructure;
}

bool TWClass_Table::CollectionCompareItemID(TWVariant& id) const
{
    id = TWVariant(Descriptor());
    return true;
}

void TWClass_Table::TreeViewUI_CreateChildNodes()
{
    const TWClass_TableData* data = TableData();
    if (!data || !TreeViewUI_HasConnection())
        return;
    const uint16_t type = TabType();
    if (type == 1 || type == 11 || type == 36)
        return;
    const bool onlyClassData = type == 10 || type == 18;
    for (qsizetype i = 0; i < data->Count(); ++i) {
        TWClass_Record* record = data->Record(i);
        if (!record)
            continue;
        if (!onlyClassData)
            TreeViewUI_AddChildClass(record);
        else if (TW_Borlex* classData = record->GetChildObject(TWTableDetail::RecordClassDataIdent))
            TreeViewUI_AddChildClass(classData);
    }
}

const TW_MetaClass& TWClass_Table::GetFrameClass(const TW_Borlex* referenceType) const
{
    if (Compare_HasCompareInfo())
        return TWFrame_TableCompareView::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}

IBorlexRecord* TWClass_Table::AppendRecord_Intf()
{
    AppendRecord();
    // The record class does not offer IBorlexRecord yet.
    return nullptr;
}

TWClass_TableStructure* TWClass_Table::TableStructure() const
{
    return ChildAs<TWClass_TableStructure>(PropTableStructure);
}

TWClass_TableData* TWClass_Table::TableData() const
{
    return ChildAs<TWClass_TableData>(PropTableData);
}

void TWClass_Table::SetTableClassData(std::unique_ptr<TW_Borlex> classData)
{
    if (classData)
        SetObject(PropTableClassData, std::move(classData));
    else
        ResetBorlexClass(TW_Borlex::StaticClass(), PropTableClassData);
}

bool TWClass_Table::EmptyTableClassData() const
{
    const TW_Borlex* classData = TableClassData();
    return !classData || &classData->ClassType() == &TW_Borlex::StaticClass();
}

int32_t TWClass_Table::RecordCount() const
{
    const TWClass_TableData* data = TableData();
    return data ? static_cast<int32_t>(data->Count()) : 0;
}

QString TWClass_Table::Descriptor() const
{
    const TWClass_TableStructure* structure = TableStructure();
    const TWClass_TableDescription* description = structure ? structure->Description() : nullptr;
    return description ? description->Tab_Desc() : QString();
}

QString TWClass_Table::DisplayName() const
{
    const TWClass_TableStructure* structure = TableStructure();
    const TWClass_TableDescription* description = structure ? structure->Description() : nullptr;
    const QString name = description ? description->DisplayNameCLDefault() : QString();
    return name.isEmpty() ? Descriptor() : name;
}

uint16_t TWClass_Table::TabType() const
{
    const TWClass_TableStructure* structure = TableStructure();
    const TWClass_TableDescription* description = structure ? structure->Description() : nullptr;
    return description ? description->Tab_Type() : 0;
}

bool TWClass_Table::LayerHasComponents() const
{
    const TWClass_TableStructure* structure = TableStructure();
    const TWClass_TableDescription* description = structure ? structure->Description() : nullptr;
    return description && description->LayerHasComponents();
}

TWClass_FieldDefs* TWClass_Table::FieldDefs() const
{
    const TWClass_TableStructure* structure = TableStructure();
    return structure ? structure->FieldDefs() : nullptr;
}

qsizetype TWClass_Table::FindFieldIndex(const QString& name) const
{
    const TWClass_FieldDefs* fields = FieldDefs();
    return fields ? fields->FindFieldIndex(name) : -1;
}

// --- Update state ---

void TWClass_Table::RecordIDs_Create()
{
    const TWClass_TableData* data = TableData();
    std::vector<int32_t>& ids = FRecordIDState.RecordIDs;
    ids.clear();
    if (!data)
        return;
    for (qsizetype i = 0; i < data->Count(); ++i) {
        if (const TWClass_Record* record = data->Record(i))
            ids.push_back(record->RecordID);
    }
    std::sort(ids.begin(), ids.end());
    const bool duplicates = std::adjacent_find(ids.begin(), ids.end()) != ids.end();
    if (!duplicates)
        return;
    // Ids loaded twice cannot tell rows apart: the rows are numbered anew and all count as new.
    FRecordIDState.DuplRecIDsLoaded = true;
    ids.clear();
    int32_t next = 1;
    for (qsizetype i = 0; i < data->Count(); ++i) {
        if (TWClass_Record* record = data->Record(i))
            record->RecordID = next++;
    }
}

bool TWClass_Table::RecordIDs_HasDelUpdIns() const
{
    const TWClass_TableData* data = TableData();
    if (!data)
        return !FRecordIDState.RecordIDs.empty();
    std::vector<int32_t> present;
    for (qsizetype i = 0; i < data->Count(); ++i) {
        const TWClass_Record* record = data->Record(i);
        if (!record)
            continue;
        // Updated (listed) and inserted (not listed) records both carry trst_update.
        if (record->RecordState() == trst_update)
            return true;
        present.push_back(record->RecordID);
    }
    std::sort(present.begin(), present.end());
    for (int32_t id : FRecordIDState.RecordIDs) {
        if (!TWTableDetail::ListHolds(present, id))
            return true;
    }
    return false;
}

void TWClass_Table::STATE_ResetUpdateFlags(bool hasASBVersions, bool dataSeqHasBlobs)
{
    const TWClass_TableData* data = TableData();
    FRecordIDState.WasUpdateC = false;
    if (!data)
        return;
    const uint16_t type = TabType();
    // The database layer keeps the ids of these tables per version itself.
    const bool keepRecordIDs = TWTableDetail::IsVersionedWellDesignType(type) ||
                               (hasASBVersions && TWTableDetail::IsWellDesignType(type));
    if (!keepRecordIDs) {
        RecordIDs_Create();
        if (type == 11 && dataSeqHasBlobs)
            FRecordIDState.DuplRecIDsLoaded = false;
    }
    TWTableDetail::ResetRecordStates(*data);
}

void TWClass_Table::STATE_SetFullUpdateFlags()
{
    if (const TWClass_TableData* data = TableData()) {
        for (qsizetype i = 0; i < data->Count(); ++i) {
            if (TWClass_Record* record = data->Record(i))
                record->SetRecordState(trst_update);
        }
    }
    FRecordIDState.WasUpdateC = true;
    FRecordIDState.RecordIDs.clear();
}

bool TWClass_Table::STATE_CalculateUpdated()
{
    const TWClass_TableStructure* structure = TableStructure();
    const TWClass_TableDescription* description = structure ? structure->Description() : nullptr;
    const bool allowEdit = !description || description->AllowEdit();
    FRecordIDState.WasUpdateC = allowEdit && RecordIDs_HasDelUpdIns();
    return FRecordIDState.WasUpdateC;
}
