#include "schema/tables/TW_Table.h"

#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TWFrame_TableCompareView.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_Table, TW_Borlex)

namespace TWTableDetail {

constexpr int32_t ImageWithoutStructure = 71;

bool IsVersionedWellDesignType(uint16_t type)
{
    return type >= 26 && type <= 32;
}

bool IsWellDesignType(uint16_t type)
{
    return (type >= 3 && type <= 8) || type == 15;
}

const TWClass_TableDescription* DescriptionOf(const TWClass_Table& table)
{
    const TWClass_TableStructure* structure = table.ReadTableStructure();
    return structure ? structure->Description() : nullptr;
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

QString TWClass_Table::GetUserClassName() const
{
    return DisplayName();
}

void TWClass_Table::TakeOwnSharedParts()
{
    if (SharedStructure)
        TableStructure();
}

void TWClass_Table::AfterTGLoad()
{
    TW_Borlex::AfterTGLoad();
    SharedStructure.reset();
    SharedOverChild = nullptr;
}

void TWClass_Table::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // The copied child 1 is as empty as the source's: it becomes the copy the source would take.
    SharedStructure.reset();
    const auto* table =
        source && source->InheritsFrom(StaticClass()) ? static_cast<const TWClass_Table*>(source) : nullptr;
    const TWClass_TableStructure* shared = table ? table->SharedWhileEmpty() : nullptr;
    if (!shared)
        return;
    if (auto* own = ChildAs<TWClass_TableStructure>(PropTableStructure))
        own->AssignClass(shared);
}

int32_t TWClass_Table::ClassImageIndex() const
{
    const TWClass_TableStructure* structure = ReadTableStructure();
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
        else if (TW_Borlex* classData = record->RecordClassData())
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
    return AppendRecord();
}

TWClass_TableStructure* TWClass_Table::TableStructure() const
{
    auto* own = ChildAs<TWClass_TableStructure>(PropTableStructure);
    if (own && SharedStructure) {
        if (const TWClass_TableStructure* shared = SharedWhileEmpty()) {
            // The copy is made as a table without sharing got it: the structure assigned to the
            // empty child. Pointers read from the shared structure before stay valid with the table.
            FormerSharedStructure = std::move(SharedStructure);
            SharedStructure.reset();
            own->AssignClass(shared);
        }
    }
    return own;
}

const TWClass_TableStructure* TWClass_Table::SharedWhileEmpty() const
{
    if (!SharedStructure)
        return nullptr;
    // A child 1 that was replaced or filled since (a stream load, an assignment) holds the
    // table's structure now.
    const TW_Borlex* own = GetChildObject(PropTableStructure);
    const TWClass_FieldDefs* fields = own == SharedOverChild && own
                                          ? static_cast<const TWClass_TableStructure*>(own)->FieldDefs()
                                          : nullptr;
    if (!fields || fields->Count() != 0) {
        SharedStructure.reset();
        SharedOverChild = nullptr;
        return nullptr;
    }
    return SharedStructure.get();
}

const TWClass_TableStructure* TWClass_Table::ReadTableStructure() const
{
    if (const TWClass_TableStructure* shared = SharedWhileEmpty())
        return shared;
    return TableStructure();
}

bool TWClass_Table::ShareTableStructure(std::shared_ptr<const TWClass_TableStructure> structure)
{
    if (!structure || SharedWhileEmpty())
        return false;
    const auto* own = ChildAs<TWClass_TableStructure>(PropTableStructure);
    const TWClass_FieldDefs* fields = own ? own->FieldDefs() : nullptr;
    if (!fields || fields->Count() != 0)
        return false;
    SharedStructure = std::move(structure);
    SharedOverChild = own;
    return true;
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
    const TWClass_TableDescription* description = TWTableDetail::DescriptionOf(*this);
    return description ? description->Tab_Desc() : QString();
}

QString TWClass_Table::DisplayName() const
{
    const TWClass_TableDescription* description = TWTableDetail::DescriptionOf(*this);
    const QString name = description ? description->DisplayNameCLDefault() : QString();
    return name.isEmpty() ? Descriptor() : name;
}

uint16_t TWClass_Table::TabType() const
{
    const TWClass_TableDescription* description = TWTableDetail::DescriptionOf(*this);
    return description ? description->Tab_Type() : 0;
}

bool TWClass_Table::LayerHasComponents() const
{
    const TWClass_TableDescription* description = TWTableDetail::DescriptionOf(*this);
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

void TWClass_Table::STATE_ResetUpdateFlags(bool hasASBVersions, bool dataSeqHasBlobs)
{
    TWClass_TableData* data = TableData();
    if (!data)
        return;
    data->WasUpdateC = false;
    const uint16_t type = TabType();
    // The database layer keeps the ids of these tables per version itself.
    const bool keepRecordIDs = TWTableDetail::IsVersionedWellDesignType(type) ||
                               (hasASBVersions && TWTableDetail::IsWellDesignType(type));
    if (!keepRecordIDs) {
        data->RecordIDs_Create();
        if (type == 11 && dataSeqHasBlobs)
            data->DuplRecIDsLoaded = false;
    }
    data->ResetUpdateFlags();
}

void TWClass_Table::STATE_SetFullUpdateFlags()
{
    if (TWClass_TableData* data = TableData())
        data->RecordIDs_SetAllRecordsAsNewInserted();
}

bool TWClass_Table::STATE_CalculateUpdated()
{
    TWClass_TableData* data = TableData();
    if (!data)
        return false;
    const TWClass_TableDescription* description = TWTableDetail::DescriptionOf(*this);
    const bool allowEdit = !description || description->AllowEdit();
    data->WasUpdateC = allowEdit && data->RecordIDs_HasDelUpdIns();
    return data->WasUpdateC;
}
