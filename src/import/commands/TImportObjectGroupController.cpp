/*
 * Matches the rows of an import file with the objects of a database and turns the objects found
 * into a group query. The helper holds the open file and its rows, the model holds the settings,
 * links and matching result, and the controller passes the columns and options from one to the
 * other. Opening a file or choosing a table fills the two sides that can be linked, the preview is
 * then built from the links, and the group is made from that preview. The caller starts each of
 * these steps itself.
 */
#include "import/commands/TImportObjectGroupController.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "import/sources/TBorlexImportHelper.h"
#include "measurementdata/import/TW_ImportObjectGroup.h"
#include "measurements/import/TW_ImportObjectGroupDataSource.h"
#include "measurements/import/TW_ImportObjectGroupObjectLink.h"
#include "measurements/import/TW_ImportObjectGroupOptions.h"
#include "querymodel/TW_WQQuery.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

using namespace Qt::StringLiterals;

namespace TImportObjectGroupControllerDetail {

// Serves both as the window caption and as the caption of the preview's progress.
constexpr uint16_t TextImportGroups = 4484;
constexpr uint16_t TextMakeQuery = 2370;
constexpr uint16_t GeneralDataTableType = 1;

// An empty search text lets everything through; otherwise upper and lower case count as equal, so
// "temp" finds "Temperature".
bool HoldsSearch(const QString& text, const QString& search)
{
    return search.isEmpty() || text.contains(search, Qt::CaseInsensitive);
}

} // namespace TImportObjectGroupControllerDetail

using namespace TImportObjectGroupControllerDetail;

// The table entries keep plain pointers to structures that belong to the database, and the
// database itself is held by reference, so it has to outlive the controller.
TImportObjectGroupController::TImportObjectGroupController(TWClass_Database& database,
                                                           const QString& projectID)
    : FDatabase(database), FProjectID(projectID), FHelper(std::make_unique<TBorlexImportHelper>()),
      FModel(TW_Borlex::CreateRoot<TWClass_ImportObjectGroup>())
{
    // Without a physical database both lookups give null and the table list stays empty, which
    // leaves the selected table at -1.
    TPJO_Database* physical = database.WDODatabase();
    if (const TWClass_TableStructures* system = physical ? physical->DatabaseStructures() : nullptr) {
        if (const TWClass_TableStructure* registry = system->TableStructureByDescriptor(u"LOCREG"_s))
            FTables.push_back({registry->Description()->DisplayNameUILocalized(), u"LOCREG"_s, registry});
    }
    const TWClass_ObjectTypeDefinitions* types = physical ? physical->DatabaseOTD() : nullptr;
    const TWClass_TableStructures* structures = types ? types->TableStructures() : nullptr;
    for (qsizetype i = 0; structures && i < structures->Count(); ++i) {
        const TWClass_TableStructure* structure = structures->Structure(i);
        if (structure && structure->Description()->Tab_Type() == GeneralDataTableType)
            FTables.push_back({structure->Description()->DisplayNameUILocalized(),
                               structure->Description()->Tab_Desc(), structure});
    }
    // The table the new model already names is preferred, compared without regard to case. If it
    // is not offered, the first entry is taken; with an empty list -1 goes to ChooseTable, which
    // ignores it.
    const QString wanted = FModel->ObjectLink()->TableDesc();
    int chosen = -1;
    for (int i = 0; i < int(FTables.size()) && chosen < 0; ++i)
        if (FTables[i].Descriptor.compare(wanted, Qt::CaseInsensitive) == 0)
            chosen = i;
    ChooseTable(chosen < 0 && !FTables.empty() ? 0 : chosen);
}

// Defined here because the header only forward-declares the helper and the model, and their
// unique_ptr members need the complete types to delete them.
TImportObjectGroupController::~TImportObjectGroupController() = default;

// Brings the model in line with what the helper holds now. Without import data the column list
// becomes empty, so columns of an earlier file are no longer offered. The links themselves are not
// touched here.
void TImportObjectGroupController::TakeDataSource()
{
    TWClass_ImportObjectGroupDataSource& source = *FModel->DataSource();
    source.SetFirstLineHeader(FHelper->FirstLineHeader());
    source.SetTableName(FHelper->SelectedTable());
    QStringList names;
    if (FHelper->HasImportData())
        FHelper->GetSourceFieldNames(names);
    FModel->ObjectLink()->DataSourceItems = names;
}

void TImportObjectGroupController::OpenFile(const QString& fileName)
{
    // A failure may leave the helper in a different state than before, so the model is brought in
    // line with it before the error passes on. SelectTable and SetFirstLineHeader follow the same
    // pattern.
    try {
        FHelper->SetSelectedFile(fileName);
        if (!FHelper->TableNames().isEmpty())
            FHelper->SetSelectedTable(FHelper->TableNames().first());
    } catch (...) {
        TakeDataSource();
        throw;
    }
    TakeDataSource();
}

void TImportObjectGroupController::SaveConfiguration(const QString& fileName) const
{
    FModel->SaveBorlexClassToFile(fileName);
}

void TImportObjectGroupController::LoadConfiguration(const QString& fileName)
{
    // The file is read into a separate model first. If reading throws, none of the assignments
    // below has run and the current settings remain.
    auto loaded = TW_Borlex::CreateRoot<TWClass_ImportObjectGroup>();
    loaded->LoadBorlexClassFromFile(fileName, true);
    FModel->DataSource()->AssignClass(loaded->DataSource());
    FModel->ObjectLink()->AssignClass(loaded->ObjectLink());
    FModel->Options()->AssignClass(loaded->Options());
    // Selecting the entry also moves the selected index, which the assignment of the link settings
    // alone does not do.
    const QString wanted = FModel->ObjectLink()->TableDesc();
    for (int i = 0; i < int(FTables.size()); ++i)
        if (FTables[i].Descriptor.compare(wanted, Qt::CaseInsensitive) == 0)
            ChooseTable(i);
    FModel->ObjectLink()->SetupTableFields(FSelectedTable >= 0 ? FTables[FSelectedTable].Structure : nullptr);

    // The stored table of the open file, with the stored header option; the loaded data source is
    // kept as it is, only the columns are taken.
    const TWClass_ImportObjectGroupDataSource& source = *FModel->DataSource();
    // The open file is set again, then the stored header option, and the table last. A stored
    // table name the file lacks is not replaced by the first table, unlike in OpenFile.
    if (!FHelper->SelectedFile().isEmpty()) {
        const QString file = FHelper->SelectedFile();
        FHelper->SetSelectedFile(file);
        FHelper->SetFirstLineHeader(source.FirstLineHeader());
        if (FHelper->TableNames().contains(source.TableName()))
            FHelper->SetSelectedTable(source.TableName());
    }
    // TakeDataSource is not used here, as it would write the helper's table name over the stored
    // one just loaded.
    QStringList names;
    if (FHelper->HasImportData())
        FHelper->GetSourceFieldNames(names);
    FModel->ObjectLink()->DataSourceItems = names;
}

void TImportObjectGroupController::SelectTable(const QString& tableName)
{
    try {
        FHelper->SetSelectedTable(tableName);
    } catch (...) {
        TakeDataSource();
        throw;
    }
    TakeDataSource();
}

void TImportObjectGroupController::SetFirstLineHeader(bool firstLineHeader)
{
    try {
        FHelper->SetFirstLineHeader(firstLineHeader);
    } catch (...) {
        TakeDataSource();
        throw;
    }
    TakeDataSource();
}

// Only stores the format. A preview built earlier keeps its result until BuildPreview runs again.
void TImportObjectGroupController::SetDateFormat(const QString& dateFormat)
{
    FModel->DataSource()->SetDateFormat(dateFormat);
}

QString TImportObjectGroupController::Caption() const
{
    if (FHelper->SelectedFile().isEmpty())
        return LocalizedString(TextImportGroups);
    return LocalizedStringColon(TextImportGroups) + u' ' + FHelper->SelectedFile();
}

// An index outside the list changes nothing. Otherwise index, descriptor and field list change
// together, so that FreeFields offers the fields of the table shown as selected.
void TImportObjectGroupController::ChooseTable(int index)
{
    if (index < 0 || index >= int(FTables.size()))
        return;
    FSelectedTable = index;
    FModel->ObjectLink()->SetTableDesc(FTables[index].Descriptor);
    FModel->ObjectLink()->SetupTableFields(FTables[index].Structure);
}

// Without field definitions the result is empty. The search text is trimmed once, and a hit in
// either the caption or the field name is enough, so a field can be found by a name its caption
// does not show.
std::vector<std::pair<QString, QString>> TImportObjectGroupController::FreeFields(const QString& search) const
{
    std::vector<std::pair<QString, QString>> fields;
    const TWClass_ImportObjectGroupObjectLink& link = *FModel->ObjectLink();
    const TWClass_FieldDefs* defs = link.FieldDefs();
    const QString text = search.trimmed();
    for (qsizetype i = 0; defs && i < defs->Count(); ++i) {
        const TWClass_FieldDef* field = defs->FieldDef(i);
        if (link.HasParameter(field->Field_Name()))
            continue;
        const QString caption = field->Field_LongDisplay();
        if (HoldsSearch(caption, text) || HoldsSearch(field->Field_Name(), text))
            fields.emplace_back(caption, field->Field_Name());
    }
    return fields;
}

QStringList TImportObjectGroupController::FreeColumns(const QString& search) const
{
    QStringList columns;
    const TWClass_ImportObjectGroupObjectLink& link = *FModel->ObjectLink();
    const QString text = search.trimmed();
    for (const QString& column : link.DataSourceItems)
        if (!link.HasParameterDataSource(column) && HoldsSearch(column, text))
            columns.append(column);
    return columns;
}

// Keeps the links one to one: a field takes one column and a column serves one field. With A
// linked to column X, neither A to Y nor B to X is added; the old link has to be removed first.
// Unknown fields and empty columns are ignored as well.
void TImportObjectGroupController::Link(const QString& fieldName, const QString& column)
{
    TWClass_ImportObjectGroupObjectLink& link = *FModel->ObjectLink();
    const TWClass_FieldDef* field = link.FieldDefs() ? link.FieldDefs()->FindFieldDef(fieldName) : nullptr;
    if (!field || column.isEmpty() || link.HasParameter(fieldName) || link.HasParameterDataSource(column))
        return;
    link.AddLink(*field, column);
}

void TImportObjectGroupController::RemoveLink(int record)
{
    TWClass_Table* links = FModel->ObjectLink()->LinkItems();
    if (record >= 0 && record < links->RecordCount())
        links->DeleteRecord(record);
}

// Deletes from the end, so the index passed is valid on every pass; the count is read anew each
// time.
void TImportObjectGroupController::RemoveAllLinks()
{
    TWClass_Table* links = FModel->ObjectLink()->LinkItems();
    while (links->RecordCount() > 0)
        links->DeleteRecord(links->RecordCount() - 1);
}

bool TImportObjectGroupController::RemoveInvalidLinks()
{
    return FModel->ObjectLink()->DeleteInvalid();
}

bool TImportObjectGroupController::AutoLink()
{
    return FModel->ObjectLink()->AutoLink();
}

int TImportObjectGroupController::LinkCount() const
{
    return FModel->ObjectLink()->LinkItems()->RecordCount();
}

void TImportObjectGroupController::BuildPreview()
{
    // The progress started here has to be stopped on both ways out, hence the catch that stops it
    // and rethrows.
    ProgressAction_Start(TextImportGroups, 2, true);
    try {
        ProgressAction_SetActionTxtInc(LocalizedString(TextMakeQuery));
        // Only spreadsheets and text files hold dates as texts of the edited format.
        const TBorlexImportFileType kind = FHelper->SelectedFileType();
        // Determined anew for each preview, because another kind of file may have been opened
        // since the last one. The model receives null for the rows when there is no import data.
        FModel->SourceUsesDateFormat = kind == wift_xls || kind == wift_txt || kind == wift_xls2007;
        FModel->BuildImportData(FDatabase, FHelper->HasImportData() ? FHelper->ImportData() : nullptr,
                                FProjectID);
    } catch (...) {
        ProgressAction_Stop();
        throw;
    }
    ProgressAction_Stop();
}

std::vector<int> TImportObjectGroupController::VisibleRows(int filter) const
{
    std::vector<int> rows;
    const TWClass_Table* data = FModel->ImportData();
    if (!data)
        return rows;
    // Entry 0 and any index outside the filter list, such as -1, show all rows. The other entries
    // compare the state as text, so a code of 2 matches the rows whose state field reads "2".
    const bool all = filter <= 0 || filter >= int(ImportObjectGroupFilters.size());
    const QString state = all ? QString() : QString::number(ImportObjectGroupFilters[filter].Code);
    for (int32_t r = 0; r < data->RecordCount(); ++r)
        if (all || data->GetRecord(r)->GetValue(FModel->StateFieldIndex) == state)
            rows.push_back(r);
    return rows;
}

// Missing objects are reported before a missing name. A name of blanks only counts as empty, since
// MakeGroup trims it too.
TImportObjectGroupController::TImportCheck
TImportObjectGroupController::CheckImport(const QString& groupName) const
{
    if (!FModel->ObjectsFounded())
        return TImportCheck::NoObjects;
    if (groupName.trimmed().isEmpty())
        return TImportCheck::EmptyGroupName;
    return TImportCheck::Ready;
}

// Does not repeat the checks of CheckImport, so the caller runs that first. The query is marked as
// a group of locations and named before the model fills it, and it then belongs to the caller.
std::unique_ptr<TWClass_WQQuery> TImportObjectGroupController::MakeGroup(const QString& groupName)
{
    auto group = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    group->SetQueryResultType(TWQ_QueryResultType::wqqrt_loc);
    group->SetQueryName(groupName.trimmed());
    group->SetQueryExecuteType(TWQ_QueryExecuteType::wqqet_group);
    FModel->ExecuteImportData(FHelper->SelectedFile(), *group);
    return group;
}
