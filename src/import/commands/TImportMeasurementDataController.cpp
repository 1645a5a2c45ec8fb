/*
 * Runs an import of measurement data or samples between two partners: a helper that reads the
 * chosen file into rows, and a job model that holds the source settings, the measuring-point and
 * parameter links, the options and the records to write. Prepare comes first, since it hands over
 * the measuring points and works out which data types can be offered. Changes of file, table,
 * header or format then go to the helper and end in TakeDataSource, which copies the result into
 * the model. With the links set, BuildPreview makes the records the preview methods show, and
 * Execute writes them. A sample import takes the same path with extra sample fields and fixed
 * record options.
 */
#include "import/commands/TImportMeasurementDataController.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/util/Ext_RunThen.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TBorlexStringList.h"
#include "import/sources/TBorlexImportHelper.h"
#include "measurements/import/TW_GMesImportDataSource.h"
#include "measurements/import/TW_GMesImportMesPointLink.h"
#include "measurements/import/TW_GMesImportOptions.h"
#include "measurements/import/TW_GMesImportOptionsRecords.h"
#include "measurements/import/TW_GMesImportParameterLink.h"
#include "measurements/model/TW_DataEditNodeInfo.h"
#include "measurements/model/TW_MESEditInvTypes.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TImportMeasurementDataControllerDetail {

constexpr uint16_t TextImportMeasurementData = 7125;
constexpr uint16_t TextImportSamples = 6125;
// The empty data type a sample import offers for samples without measured values.
const QString SampleImportDataType = u"$SI"_s;

// An empty search matches every text, so an empty search box leaves a list unfiltered. Otherwise
// any part of the text counts, whatever its case: "dep" finds "Water Depth".
bool HoldsSearch(const QString& text, const QString& search)
{
    return search.isEmpty() || text.contains(search, Qt::CaseInsensitive);
}

} // namespace TImportMeasurementDataControllerDetail

TImportMeasurementDataController::TImportMeasurementDataController(const TImportMeasurementDataNode& node)
    : FNode(node), FHelper(std::make_unique<TBorlexImportHelper>()),
      FModel(TW_Borlex::CreateRoot<TWClass_GMesImport>())
{
}

// Takes back what preparing left outside this object: the sample data type added to the database's
// description and the loaded measuring-point dictionary. Each has its own flag, because
// PrepareSamples can add the type and still return before the measuring points are set up.
TImportMeasurementDataController::~TImportMeasurementDataController()
{
    // A data type that was already in the description when PrepareSamples looked leaves the flag
    // unset and so stays there. The description is looked up again here, and nothing is deleted
    // when it is gone.
    if (FSampleTypeAdded) {
        TPJO_Database* physical = FNode.Database ? FNode.Database->WDODatabase() : nullptr;
        if (TWClass_MeasurementDescription* description =
                physical ? physical->MEASUREMENTS_Description() : nullptr)
            description->DATATYPE_COMPLEX_DeleteDataType(
                TImportMeasurementDataControllerDetail::SampleImportDataType);
    }
    if (!FPrepared)
        return;
    TWClass_GMesImportMesPointLink::UnloadMesPointDictionary();
}

// Null when the node has no database or the database has no physical one behind it; callers here
// test for that before they use the result.
const TWClass_MeasurementDescription* TImportMeasurementDataController::Description() const
{
    TPJO_Database* physical = FNode.Database ? FNode.Database->WDODatabase() : nullptr;
    return physical ? physical->MEASUREMENTS_Description() : nullptr;
}

// Returns a pair of text numbers for the message to show, with {0, 0} for success and a second
// number of 0 when there is just one text. The checks run from the general to the particular, so
// the first obstacle found is the one reported.
std::pair<uint16_t, uint16_t> TImportMeasurementDataController::Prepare()
{
    if (FNode.ImportSamples)
        return PrepareSamples();
    const TWClass_MeasurementDescription* description = Description();
    if (!description || description->DataTypes()->Count() == 0)
        return {5160, 0};
    if (!FNode.NodeInfo || FNode.NodeInfo->NodeInvTypes()->Count() == 0 || FNode.MesPoints.isEmpty())
        return {8889, 8890};
    // The flag is set right after the measuring points are handed over and before the data types
    // are tested. That way the destructor unloads the dictionary even when this returns 6137.
    FModel->MesPointLink()->SetupMesPoints(FNode.MesPoints);
    FPrepared = true;
    FillDataTypes();
    if (FDataTypes.empty())
        return {6137, 0};
    FModel->SetDestinationMesPoint(FNode.DestinationMesPoint);
    return {0, 0};
}

std::pair<uint16_t, uint16_t> TImportMeasurementDataController::PrepareSamples()
{
    TPJO_Database* physical = FNode.Database->WDODatabase();
    TWClass_MeasurementDescription* description = physical ? physical->MEASUREMENTS_Description() : nullptr;
    if (!description || !FNode.SampleTableStructure || FNode.SampleINVTypeDesc.isEmpty())
        return {8979, 8980};
    FModel->PrepareSampleDataStructure(*FNode.Database, FNode.ObjectTypeDesc, *FNode.SampleTableStructure);
    // Looking first keeps the type from being added twice. On a second Prepare the type is found,
    // and the flag still says that this controller added it.
    if (!description->DATATYPE_ROOT_FindDataType(
            TImportMeasurementDataControllerDetail::SampleImportDataType)) {
        description->DATATYPE_AddEmptyDataTypeSampleImport(FNode.SampleINVTypeDesc);
        FSampleTypeAdded = true;
    }
    if (FNode.MesPoints.isEmpty())
        return {8889, 8890};
    // From here on the destructor has a dictionary to unload, so the flag follows at once, ahead
    // of the return for an empty list of data types.
    FModel->MesPointLink()->SetupMesPoints(FNode.MesPoints);
    FPrepared = true;
    ForceSampleRecordOptions();
    FillDataTypes();
    if (FDataTypes.empty())
        return {6137, 0};
    return {0, 0};
}

// Keeps the rule that a sample import adds records and does not update existing ones. Assigning
// the options from a file overwrites both switches, so this has to run after each such assignment;
// LoadConfiguration and PrepareFromParams do so. For a measurement import it changes nothing.
void TImportMeasurementDataController::ForceSampleRecordOptions()
{
    if (!FNode.ImportSamples)
        return;
    TWClass_GMesImportOptionsRecords& records = *FModel->Options()->Records();
    records.SetAddRecords(true);
    records.SetUpdateRecords(false);
}

// Works before or after Prepare. Before it, the descriptor just waits in the model until Prepare
// fills the list; after it, the list is filled again at once and offers that one data type at
// most.
void TImportMeasurementDataController::RestrictToDataType(const QString& descriptor, int32_t parentSample)
{
    FRestricted = true;
    FModel->ParameterLink()->SetDataTypeDesc(descriptor);
    FModel->PARSMPID = parentSample;
    if (FPrepared)
        FillDataTypes();
}

// Rebuilds the offered data types from one of three origins: the restricted descriptor, the
// sample's investigation type, or the investigation types of the node. The choice itself lives in
// the model as a descriptor, so it survives the rebuild if the new list still holds it. When
// nothing can be offered, the choice and the parameter fields stay as they were, and Prepare
// reports the empty list.
void TImportMeasurementDataController::FillDataTypes()
{
    FDataTypes.clear();
    const TWClass_MeasurementDescription* description = Description();
    if (!description)
        return;
    // Drops descriptors that were not found and types that cannot take imported data. The
    // restricted case passes false for rootOnly, because its descriptor may name a type that is
    // not a root type; the other two cases accept root types alone.
    auto offer = [this](const TWClass_MeasurementDataType* dataType, bool rootOnly) {
        if (dataType && (!rootOnly || dataType->INFO_IsRootDataType()) && dataType->INFO_CanImportData())
            FDataTypes.push_back({dataType->DisplayNameUILocalized(), dataType->Descriptor()});
    };
    if (FRestricted) {
        offer(description->DATATYPE_COMPLEX_FindDataType(FModel->ParameterLink()->DataTypeDesc()), false);
    } else if (FNode.ImportSamples) {
        const TWClass_MeasurementInvType* invType =
            description->InvTypes()->FindInvType(FNode.SampleINVTypeDesc);
        const TWClass_StringList* listed = invType ? invType->DataTypes() : nullptr;
        for (qsizetype i = 0; listed && i < listed->Count(); ++i)
            offer(description->DATATYPE_ROOT_FindDataType(listed->GetString(i)), true);
    } else if (FNode.NodeInfo) {
        TBorlexStringList possible;
        description->INVTYPES_AddPossibleDataTypes(*FNode.NodeInfo->NodeInvTypes(), possible);
        for (int i = 0; i < possible.Count(); ++i)
            offer(description->DATATYPE_ROOT_FindDataType(possible.Strings(i)), true);
    }
    // Sorted by the caption in the order of the user's language. The stable sort keeps types with
    // equal captions in the order they were offered.
    std::stable_sort(FDataTypes.begin(), FDataTypes.end(),
                     [](const TDataTypeEntry& a, const TDataTypeEntry& b) {
                         return a.Caption.localeAwareCompare(b.Caption) < 0;
                     });
    if (FDataTypes.empty())
        return;
    // Runs after the sort, so the fallback is the first entry the user sees. A choice that is
    // still in the list is left alone.
    if (SelectedDataType() < 0)
        FModel->ParameterLink()->SetDataTypeDesc(FDataTypes.front().Descriptor);
    // Needed even when the choice did not change, since the field list in the model is built apart
    // from the list of data types.
    SetupParameterFields();
}

// Derives the index from the descriptor in the model at each call, so no stored index can go stale
// when the list is refilled or sorted. Case is ignored, and -1 means that the model's data type is
// not offered.
int TImportMeasurementDataController::SelectedDataType() const
{
    const QString wanted = FModel->ParameterLink()->DataTypeDesc();
    for (int i = 0; i < int(FDataTypes.size()); ++i)
        if (FDataTypes[i].Descriptor.compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// An index outside the list, such as -1 for no selection, changes nothing. The existing links are
// checked against the new data type before its fields are set up.
void TImportMeasurementDataController::ChooseDataType(int index)
{
    if (index < 0 || index >= int(FDataTypes.size()))
        return;
    FModel->ParameterLink()->SetDataTypeDesc(FDataTypes[index].Descriptor);
    if (const TWClass_MeasurementDataType* dataType = DataType())
        FModel->ParameterLink()->CheckLinks(*dataType);
    SetupParameterFields();
}

// Uses the complex lookup, not the root one, so that a restricted type below a root type is found
// too. The result can be null, which callers have to expect.
const TWClass_MeasurementDataType* TImportMeasurementDataController::DataType() const
{
    const TWClass_MeasurementDescription* description = Description();
    return description ? description->DATATYPE_COMPLEX_FindDataType(FModel->ParameterLink()->DataTypeDesc())
                       : nullptr;
}

// Depends on both the data type and the import format, so it has to run again after either
// changes. Sample fields are added after the fields of the data type, for a sample import with a
// table structure.
void TImportMeasurementDataController::SetupParameterFields()
{
    FModel->ParameterLink()->SetupDataTypeFields(DataType(),
                                                 FModel->DataSource()->ImportFormat() == gmipfo_ldm);
    if (FNode.ImportSamples && FNode.SampleTableStructure)
        FModel->ParameterLink()->AddSampleTableFields(*FNode.SampleTableStructure,
                                                      FModel->SupportedSmpFields);
}

uint16_t TImportMeasurementDataController::CaptionText() const
{
    return FNode.ImportSamples ? TImportMeasurementDataControllerDetail::TextImportSamples
                               : TImportMeasurementDataControllerDetail::TextImportMeasurementData;
}

QString TImportMeasurementDataController::Caption() const
{
    if (FHelper->SelectedFile().isEmpty())
        return LocalizedString(CaptionText());
    return LocalizedStringColon(CaptionText()) + u' ' + FHelper->SelectedFile();
}

// ---- The data source

void TImportMeasurementDataController::TakeDataSource()
{
    // The helper is the authority on the header flag and the table: what it really selected
    // replaces what the model held, for instance a table name from a configuration that the file
    // does not have.
    TWClass_GMesImportDataSource& source = *FModel->DataSource();
    source.SetFirstLineHeader(FHelper->FirstLineHeader());
    source.SetTableName(FHelper->SelectedTable());
    const QStringList columns = SourceColumns();
    TWClass_GMesImportMesPointLink& points = *FModel->MesPointLink();
    // A link field that the new source lacks gives way to the first column: with the columns
    // "Name" and "Date", a former "Point" becomes "Name". Without columns the old link field
    // stays, so one loaded from a configuration is still there when a file is opened later.
    if (!columns.isEmpty() && !columns.contains(points.LinkField()))
        points.SetLinkField(columns.front());
    // Comes after the link field is settled, because the rows are handed over without naming a
    // column. Without rows the list of source values is emptied, so that values of an earlier file
    // are not offered for linking.
    const TWClass_Table* rows = FHelper->HasImportData() ? FHelper->ImportData() : nullptr;
    if (rows)
        points.SetupDataSourceItems(rows);
    else
        points.DataSourceItems.clear();
    FModel->ParameterLink()->DataSourceItems = columns;
}

void TImportMeasurementDataController::OpenFile(const QString& fileName)
{
    RunThen(
        [&] {
            // The file has to be selected first, since the table names asked for below are those
            // of the selected file.
            FHelper->SetSelectedFile(fileName);
            // Read before TakeDataSource replaces it. If the model holds "Data" and the file has
            // "Sheet1" and "Data", "Data" is selected; if the file lacks it, the first table is.
            const QString stored = FModel->DataSource()->TableName();
            const QStringList& tables = FHelper->TableNames();
            if (!tables.isEmpty())
                FHelper->SetSelectedTable(tables.contains(stored) ? stored : tables.first());
            FHelper->ApplyImportFormat(FModel->DataSource());
        },
        [this] { TakeDataSource(); });
}

void TImportMeasurementDataController::SelectTable(const QString& tableName)
{
    RunThen(
        [&] {
            FHelper->SetSelectedTable(tableName);
            FHelper->ApplyImportFormat(FModel->DataSource());
        },
        [this] { TakeDataSource(); });
}

void TImportMeasurementDataController::SetFirstLineHeader(bool firstLineHeader)
{
    RunThen(
        [&] {
            FHelper->SetFirstLineHeader(firstLineHeader);
            FHelper->ApplyImportFormat(FModel->DataSource());
        },
        [this] { TakeDataSource(); });
}

// The caller sets the new format in the model's data source beforehand; both the helper and
// SetupParameterFields read it from there.
void TImportMeasurementDataController::ImportFormatChanged()
{
    RunThen(
        [&] {
            FHelper->ApplyImportFormat(FModel->DataSource());
            // The one-value-per-row layout offers the extended value fields as parameters too.
            SetupParameterFields();
        },
        [this] { TakeDataSource(); });
}

void TImportMeasurementDataController::SetDateFormat(const QString& dateFormat)
{
    // Goes to the model alone: the helper's rows and the lists of columns are not refreshed for
    // it.
    FModel->DataSource()->SetDateFormat(dateFormat);
}

void TImportMeasurementDataController::SourceRowsChanged()
{
    TakeDataSource();
}

// Empty while the helper has no rows. TakeDataSource and LoadConfiguration take an empty list as
// "no columns known yet" and then keep the link field.
QStringList TImportMeasurementDataController::SourceColumns() const
{
    QStringList names;
    if (FHelper->HasImportData())
        FHelper->GetSourceFieldNames(names);
    return names;
}

void TImportMeasurementDataController::SetLinkField(const QString& column)
{
    TWClass_GMesImportMesPointLink& points = *FModel->MesPointLink();
    // Choosing the same column again returns here, which saves collecting its values from the rows
    // once more.
    if (column == points.LinkField())
        return;
    points.SetLinkField(column);
    points.SetupDataSourceItems(FHelper->HasImportData() ? FHelper->ImportData() : nullptr);
}

// ---- Measuring-point links

std::vector<std::pair<QString, QString>>
TImportMeasurementDataController::FreeMesPoints(const QString& search) const
{
    // Gives the measuring points without a link as pairs of INVID and name. Each line of the node
    // is split at its first tab: "P1", a tab and "North well" give the INVID "P1" and the name
    // "North well".
    std::vector<std::pair<QString, QString>> result;
    const TWClass_GMesImportMesPointLink& points = *FModel->MesPointLink();
    for (const QString& line : FNode.MesPoints) {
        const QString invid = line.section(u'\t', 0, 0);
        const QString name = line.section(u'\t', 1);
        // The search looks at the real name, while the result falls back to the INVID for a point
        // without one. Such a point is therefore listed for an empty search but drops out once
        // something is typed.
        if (!points.HasMesPointBorlex(invid) &&
            TImportMeasurementDataControllerDetail::HoldsSearch(name, search))
            result.emplace_back(invid, name.isEmpty() ? invid : name);
    }
    // Pairs compare by their first part, so the list is ordered by INVID and not by the name
    // shown.
    std::sort(result.begin(), result.end());
    return result;
}

QStringList TImportMeasurementDataController::FreeMesPointValues(const QString& search) const
{
    // Source values keep the order they have in the model, and those already linked are left out.
    QStringList result;
    const TWClass_GMesImportMesPointLink& points = *FModel->MesPointLink();
    for (const QString& value : points.DataSourceItems)
        if (!points.HasMesPointDataSource(value) &&
            TImportMeasurementDataControllerDetail::HoldsSearch(value, search))
            result.append(value);
    return result;
}

// If either side is empty, nothing is linked, so a call with a missing selection has no effect.
void TImportMeasurementDataController::LinkMesPoint(const QString& invid, const QString& sourceValue)
{
    if (!invid.isEmpty() && !sourceValue.isEmpty())
        FModel->MesPointLink()->AddLink(invid, sourceValue);
}

// Falls back to the INVID itself when the node does not list the point or lists it without a name,
// so a link to a foreign point still has a text to show. The comparison is exact, case included.
QString TImportMeasurementDataController::MesPointName(const QString& invid) const
{
    for (const QString& line : FNode.MesPoints)
        if (line.section(u'\t', 0, 0) == invid) {
            const QString name = line.section(u'\t', 1);
            return name.isEmpty() ? invid : name;
        }
    return invid;
}

// ---- Parameter links

std::vector<TImportMeasurementDataController::TFreeParameter>
TImportMeasurementDataController::FreeParameters(const QString& search) const
{
    std::vector<TFreeParameter> result;
    const TWClass_GMesImportParameterLink& parameters = *FModel->ParameterLink();
    const TWClass_FieldDefs* fields = parameters.FieldDefs();
    // Holds the user parameters of the data type, to tell them from the other fields the model
    // offers. Without a data type it stays empty, and every field then counts as an additional
    // one.
    auto own = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    if (const TWClass_MeasurementDataType* dataType = DataType())
        dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*own, dtfltp_UserParameters);
    for (qsizetype i = 0; fields && i < fields->Count(); ++i) {
        const TWClass_FieldDef* field = fields->FieldDef(i);
        if (!field || parameters.HasDataTypeParameter(field->Field_Name()))
            continue;
        const QString longName = field->Field_LongDisplay();
        // A match in either the long name or the field name is enough. The last value of the entry
        // is true for sample fields, which start with "#", and for fields that are not among the
        // user parameters of the data type.
        if (TImportMeasurementDataControllerDetail::HoldsSearch(longName, search) ||
            TImportMeasurementDataControllerDetail::HoldsSearch(field->Field_Name(), search))
            result.push_back(
                {longName, field->Field_Name(), field->Field_Unit(),
                 field->Field_Name().startsWith(u'#') || !own->FindFieldDef(field->Field_Name())});
    }
    // Ordered by long name without regard to case; fields with equal long names stay in the order
    // of the field list.
    std::stable_sort(result.begin(), result.end(), [](const TFreeParameter& a, const TFreeParameter& b) {
        return a.LongName.compare(b.LongName, Qt::CaseInsensitive) < 0;
    });
    return result;
}

QStringList TImportMeasurementDataController::FreeParameterColumns(const QString& search) const
{
    QStringList result;
    const TWClass_GMesImportParameterLink& parameters = *FModel->ParameterLink();
    // Offers columns in source order and skips those a parameter already uses.
    for (const QString& column : parameters.DataSourceItems)
        if (!parameters.HasParameterDataSource(column) &&
            TImportMeasurementDataControllerDetail::HoldsSearch(column, search))
            result.append(column);
    return result;
}

void TImportMeasurementDataController::LinkParameter(const QString& fieldName, const QString& column)
{
    TWClass_GMesImportParameterLink& parameters = *FModel->ParameterLink();
    // The field is looked up in the current field list, so a name left over from another data type
    // that is no longer found makes no link. A new link starts with the factor "1", which leaves
    // values unscaled until SetFactor changes it.
    const TWClass_FieldDef* field = parameters.FieldDefs()->FindFieldDef(fieldName);
    if (field && !column.isEmpty())
        parameters.AddLink(*field, column, u"1"_s);
}

// A factor makes sense for numbers, so the linked field must have the type "N". A link whose field
// is not in the current field list, or an index outside the links, gives false.
bool TImportMeasurementDataController::FactorEditable(int32_t link) const
{
    const TWClass_GMesImportParameterLink& parameters = *FModel->ParameterLink();
    const TWClass_Table* links = parameters.LinkItems();
    if (link < 0 || link >= links->RecordCount())
        return false;
    const TWClass_FieldDef* field = parameters.FieldDefs()->FindFieldDef(
        links->GetRecord(link)->GetValue(TWClass_GMesImportParameterLink::LinkField));
    return field && field->Field_TypeC() == u'N';
}

// Returns false and leaves the link as it was when the factor cannot be edited or the text is no
// number. Otherwise the parsed number is stored through FactorText, not the typed text, so that
// factors share one notation.
bool TImportMeasurementDataController::SetFactor(int32_t link, const QString& typed)
{
    double factor = 0;
    if (!FactorEditable(link) || !Ext_TryStrToFloat(typed, factor))
        return false;
    FModel->ParameterLink()->LinkItems()->GetRecord(link)->SetValue(
        TWClass_GMesImportParameterLink::LinkFactor, TWClass_GMesImportParameterLink::FactorText(factor));
    return true;
}

void TImportMeasurementDataController::ImportParameterLinks(const QString& fileName)
{
    // The lines of the section are applied to the data type chosen at this moment, so the data
    // type has to be chosen before the links are imported.
    QStringList lines;
    TExtIniFile(fileName).ReadSectionValues(u"Import parameter links"_s, lines);
    FModel->ParameterLink()->ImportLinks(DataType(), lines);
}

// ---- Both link pages

TWClass_Table* TImportMeasurementDataController::LinkItems(int page) const
{
    // Page 1 means the measuring-point links and any other number the parameter links; the other
    // page methods follow the same rule.
    return page == 1 ? FModel->MesPointLink()->LinkItems() : FModel->ParameterLink()->LinkItems();
}

// An index outside the list counts as not valid, so callers need no range check of their own.
bool TImportMeasurementDataController::IsValidLink(int page, int32_t link) const
{
    const TWClass_Table* links = LinkItems(page);
    if (link < 0 || link >= links->RecordCount())
        return false;
    return page == 1 ? FModel->MesPointLink()->IsValidLink(*links->GetRecord(link))
                     : FModel->ParameterLink()->IsValidLink(*links->GetRecord(link));
}

void TImportMeasurementDataController::RemoveLink(int page, int32_t link)
{
    TWClass_Table* links = LinkItems(page);
    if (link >= 0 && link < links->RecordCount())
        links->DeleteRecord(link);
}

void TImportMeasurementDataController::RemoveAllLinks(int page)
{
    TWClass_Table* links = LinkItems(page);
    // Deletes from the end, so no remaining record has to move up: three links go in the order 2,
    // 1, 0.
    while (links->RecordCount() > 0)
        links->DeleteRecord(links->RecordCount() - 1);
}

bool TImportMeasurementDataController::RemoveInvalidLinks(int page)
{
    return page == 1 ? FModel->MesPointLink()->DeleteInvalid() : FModel->ParameterLink()->DeleteInvalid();
}

bool TImportMeasurementDataController::AutoLink(int page)
{
    return page == 1 ? FModel->MesPointLink()->AutoLink() : FModel->ParameterLink()->AutoLink();
}

// ---- Configuration files

void TImportMeasurementDataController::SaveConfiguration(const QString& fileName) const
{
    // Writes the whole job model, which is why LoadConfiguration can later pick single parts from
    // the same file.
    FModel->SaveBorlexClassToFile(fileName);
}

void TImportMeasurementDataController::LoadConfiguration(const QString& fileName,
                                                         TGMesImportLoadConfigs parts)
{
    // The file is read into a job of its own, so the parts not asked for keep their present state,
    // and a file that fails to load changes nothing. The data source comes first because the link
    // parts below look at the columns it yields.
    auto loaded = TW_Borlex::CreateRoot<TWClass_GMesImport>();
    loaded->LoadBorlexClassFromFile(fileName, true);
    if (parts & TGMesImportLoadConfig::gmilcfg_DataSource) {
        FModel->DataSource()->AssignClass(loaded->DataSource());
        // Without an open file the loaded settings simply wait in the model; OpenFile then looks
        // for the stored table name and applies the stored format.
        if (!FHelper->SelectedFile().isEmpty()) {
            RunThen(
                [&] {
                    const TWClass_GMesImportDataSource& source = *FModel->DataSource();
                    const QString file = FHelper->SelectedFile();
                    FHelper->SetSelectedFile(file);
                    FHelper->SetFirstLineHeader(source.FirstLineHeader());
                    // A table the open file does not have is passed over, and the helper keeps its
                    // own selection. TakeDataSource afterwards writes the table really in use back
                    // to the model.
                    if (FHelper->TableNames().contains(source.TableName()))
                        FHelper->SetSelectedTable(source.TableName());
                    FHelper->ApplyImportFormat(FModel->DataSource());
                },
                [this] { TakeDataSource(); });
        }
    }
    if (parts & TGMesImportLoadConfig::gmilcfg_MesPointLinks) {
        TWClass_GMesImportMesPointLink& points = *FModel->MesPointLink();
        // The source values and the measuring points belong to the current file and node, not to
        // the configuration. They are set aside here because AssignClass takes over the loaded
        // object, and put back below.
        const QStringList items = points.DataSourceItems;
        const QStringList mesPoints = points.MesPointItems;
        points.AssignClass(loaded->MesPointLink());
        points.MesPointItems = mesPoints;
        points.SetupColumnWidths();
        // The loaded link field may name a column the open file lacks, so the rule of
        // TakeDataSource is applied again before the source values are collected.
        const QStringList columns = SourceColumns();
        if (!columns.isEmpty() && !columns.contains(points.LinkField()))
            points.SetLinkField(columns.front());
        if (FHelper->HasImportData())
            points.SetupDataSourceItems(FHelper->ImportData());
        else
            points.DataSourceItems = items;
    }
    if (parts & TGMesImportLoadConfig::gmilcfg_ParameterLinks) {
        TWClass_GMesImportParameterLink& parameters = *FModel->ParameterLink();
        // Remembered to return to the present data type. A restricted import returns to it in any
        // case, another one when the loaded type is not offered; SelectedDataType already sees the
        // loaded descriptor at that point.
        const QString descriptor = parameters.DataTypeDesc();
        parameters.AssignClass(loaded->ParameterLink());
        parameters.DataSourceItems = SourceColumns();
        // A data type the node does not offer leaves the chosen one.
        if (FRestricted || SelectedDataType() < 0)
            parameters.SetDataTypeDesc(descriptor);
        // Comes last, so the fields fit whichever data type was kept.
        SetupParameterFields();
    }
    if (parts & TGMesImportLoadConfig::gmilcfg_Options) {
        FModel->Options()->AssignClass(loaded->Options());
        // The loaded options may allow updates, which a sample import must not take over.
        ForceSampleRecordOptions();
    }
}

QStringList TImportMeasurementDataController::PrepareFromParams(const QString& fileName)
{
    // Read into a job of its own, so that a job with errors changes nothing here.
    auto loaded = TW_Borlex::CreateRoot<TWClass_GMesImport>();
    TWClass_Database* database = FNode.Database;
    QStringList errors;
    loaded->InitializeFromParams(database, TWClass_GMesImport::LoadJobText(fileName), errors);
    // The job's measuring points took the place of the node's in the list of the links.
    FModel->MesPointLink()->SetupMesPoints(FNode.MesPoints);
    // The node's measuring points are back in place by now in both outcomes, so returning the
    // errors leaves this import as it was.
    if (!errors.isEmpty())
        return errors;
    FModel->DataSource()->AssignClass(loaded->DataSource());
    FModel->MesPointLink()->AssignClass(loaded->MesPointLink());
    FModel->MesPointLink()->MesPointItems = loaded->MesPointLink()->MesPointItems;
    FModel->MesPointLink()->SetupMesPoints(FNode.MesPoints);
    FModel->ParameterLink()->AssignClass(loaded->ParameterLink());
    FModel->Options()->AssignClass(loaded->Options());
    ForceSampleRecordOptions();
    // Runs after the job's parameter links are assigned. If the job's data type is not among those
    // offered, the first one is chosen, unlike in LoadConfiguration, which goes back to the former
    // choice.
    FillDataTypes();
    RunThen(
        [&] {
            FHelper->SetFirstLineHeader(loaded->ParamsFirstLineHeader);
            FHelper->SetSelectedFile(loaded->ParamsImportFile);
            // The table names are known once the file is selected. A job table that the file lacks
            // leaves the helper's own selection.
            if (FHelper->TableNames().contains(loaded->ParamsImportTable))
                FHelper->SetSelectedTable(loaded->ParamsImportTable);
            FHelper->ApplyImportFormat(FModel->DataSource());
        },
        [this] { TakeDataSource(); });
    return {};
}

// ---- Preview and run

void TImportMeasurementDataController::BuildPreview()
{
    // The methods that change links or options do not call this, so the preview shows their effect
    // after the next call. Without rows the model gets null in their place.
    FModel->BuildImportData(*FNode.Database, FHelper->HasImportData() ? FHelper->ImportData() : nullptr,
                            FNode.SampleTableStructure.get());
}

std::vector<qsizetype> TImportMeasurementDataController::PreviewColumns(bool allParameters) const
{
    // Collects column positions in the preview table, not names. A sample import puts the
    // measuring point and the filled sample fields first; the remaining columns follow in table
    // order. The result is empty while there is no preview table or no data type.
    std::vector<qsizetype> result;
    const TWClass_Table* data = FModel->ImportData();
    const TWClass_FieldDefs* fields = data ? data->TableStructure()->FieldDefs() : nullptr;
    const TWClass_MeasurementDataType* dataType = DataType();
    if (!fields || !dataType)
        return result;
    // Internal keys and record states that would mean nothing to the user. INVID is missing from
    // the list on purpose of display: it is the column that shows the measuring point.
    static const QStringList hidden{u"INVIDMI"_s,         u"INVTYPE"_s,        u"SMPID"_s,
                                    u"PARSMPID"_s,        u"BORLEXGUID"_s,     u"MIMPRECVALSTATE"_s,
                                    u"MIMPRECUPDSTATE"_s, u"MIMPRECWRISTATE"_s};
    const bool withName = dataType->Option_WithName() && !dataType->INFO_IsGeotechnical();
    const bool withDate = dataType->Option_WithDateTime();
    // The time has a column of its own only if the type has a date, has a time and uses no time
    // stamp. A type with a time stamp therefore shows SMPDATE but not _SMPTIME.
    const bool withTime = withDate && dataType->Option_WithTime() && !dataType->INFO_UseTimeStamp();
    auto parameters = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*parameters, dtfltp_UserParameters);
    if (FNode.ImportSamples && FNode.SampleTableStructure) {
        // The object's sample first: its measuring point, then the sample fields it fills.
        qsizetype invid = -1;
        if (fields->FindFieldDef(u"INVID"_s, invid))
            result.push_back(invid);
        for (qsizetype c = 0; c < fields->Count(); ++c) {
            const QString name = fields->FieldDef(c)->Field_Name();
            // Sample fields are shown here if the model supports them; the loop below passes over
            // every name starting with "#", so the others stay hidden.
            if (name.startsWith(u'#') && FModel->SupportedSmpFields.contains(name, Qt::CaseInsensitive))
                result.push_back(c);
        }
    }
    for (qsizetype c = 0; c < fields->Count(); ++c) {
        // Columns placed in front, such as INVID, would otherwise appear a second time.
        if (std::find(result.begin(), result.end(), c) != result.end())
            continue;
        const QString name = fields->FieldDef(c)->Field_Name();
        if (name.startsWith(u'#') || hidden.contains(name, Qt::CaseInsensitive))
            continue;
        if ((name == u"SMPNAME"_s && !withName) || (name == u"SMPDATE"_s && !withDate) ||
            (name == u"_SMPTIME"_s && !withTime))
            continue;
        // Hides a user parameter without a linked column unless all are wanted. Other columns,
        // such as the sample's name or date, are not in that list and stay visible without a link.
        if (!allParameters && parameters->FindFieldDef(name) && !FModel->FieldLinked(c))
            continue;
        result.push_back(c);
    }
    return result;
}

// Returns the positions of the records that pass the chosen state filter, in table order. An
// unknown filter number or a missing preview table gives an empty list.
std::vector<int32_t> TImportMeasurementDataController::VisibleRecords(int filter) const
{
    std::vector<int32_t> result;
    const TWClass_Table* data = FModel->ImportData();
    if (!data || filter < 0 || filter >= int(GMesImportRecStateFilters.size()))
        return result;
    const TGMesImportRecStateFilter& entry = GMesImportRecStateFilters[size_t(filter)];
    // A filter without a field name stands for all records; its column stays -1, which the loop
    // reads as "no condition".
    const QString field = QString::fromUtf16(entry.FieldName);
    qsizetype column = -1;
    if (!field.isEmpty())
        data->TableStructure()->FieldDefs()->FindFieldDef(field, column);
    // A filter that names a field the table lacks has to stop here. Its column is -1 as well, and
    // the loop would otherwise show every record.
    if (!field.isEmpty() && column < 0)
        return result;
    // Record values are text, so the code is compared as text too: a code of 3 matches the value
    // "3".
    const QString code = QString::number(entry.Code);
    for (int32_t r = 0; r < data->RecordCount(); ++r)
        if (column < 0 || data->GetRecord(r)->GetValue(column) == code)
            result.push_back(r);
    return result;
}

// New and updated records count together: none new and two updated is still Ready, while zero of
// both leaves nothing to import.
TImportMeasurementDataController::TExecuteCheck TImportMeasurementDataController::CheckExecute() const
{
    return FModel->NewRecordCount() + FModel->UpdatedRecordCount() == 0 ? TExecuteCheck::NothingToImport
                                                                        : TExecuteCheck::Ready;
}

bool TImportMeasurementDataController::Execute()
{
    bool done = false;
    try {
        done = FModel->ExecuteImportData(FHelper->HasImportData() ? FHelper->ImportData() : nullptr,
                                         FNode.SampleTableStructure.get());
    } catch (...) {
        // After a failed run the records are built anew from the source rows, so the preview does
        // not show the state the run broke off in. The error then goes on to the caller, and
        // neither the executed flag nor the change notice is reached.
        BuildPreview();
        throw;
    }
    // Reached whenever the run ends without an exception, even with a result of false, so the
    // node's owner is told of a possible change in that case too.
    FExecuted = true;
    if (FNode.DataChanged)
        FNode.DataChanged();
    return done;
}
