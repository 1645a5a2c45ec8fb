/*
 * Builds, pages, draws and exports the report element of a graphic. CreateElementPictures turns
 * the definition and the data into GraphicDrawReport, either through a plug-in or through tables,
 * queries and calculated kinds; rows are gathered object by object as TWClass_GReport and then
 * made into drawable lines. CalcDraw measures these lines, splits them into FlexPages and sets the
 * offsets and CalcOK that DrawToDevice relies on, so it has to run after the content changed and
 * before drawing. The legend, the quick view and the parameter trees work from the same
 * definition.
 */
#include "reports/element/TW_DrawReport.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/config/TW_SolutionDesign.h"
#include "foundation/config/TW_SolutionResources.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/formats/TBorlexRTF.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/quickview/TW_QVC_ListComparison.h"
#include "graphics/documents/quickview/TW_QVC_MesProgram.h"
#include "graphics/documents/quickview/TW_QVC_SelectionSelElement.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/legends/TW_LegendItem.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "graphics/elements/legends/TW_LegendSymbols.h"
#include "graphics/elements/legends/TW_SymbolText.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/params/TW_TableSelection.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TDataTypeTabList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementModelTypes.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TLoadedSingleQueryResults.h"
#include "querymodel/TW_PreSelection.h"
#include "querymodel/TW_Selector.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "reports/calculated/TW_ListComparison.h"
#include "reports/calculated/TW_PlausiCalculator.h"
#include "reports/calculated/TW_ReportLabor.h"
#include "reports/calculated/TW_ReportStat.h"
#include "reports/definition/TW_GReportCell.h"
#include "reports/definition/TW_GReportHeader.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/definition/TW_ReportColLegendText.h"
#include "reports/definition/TW_ReportColParams.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/definition/TW_ReportColsDef.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/definition/TW_ReportFooter.h"
#include "reports/definition/TW_ReportGrainConfigA.h"
#include "reports/definition/TW_ReportGrainConfigF.h"
#include "reports/definition/TW_ReportGrainConfigMain.h"
#include "reports/definition/TW_ReportLayout.h"
#include "reports/definition/TW_ReportParams.h"
#include "reports/element/TW_GReport.h"
#include "reports/element/TW_GReportColumn.h"
#include "reports/element/TW_GReportColumns.h"
#include "reports/element/TW_GReportLine.h"
#include "reports/element/TW_GReportLines.h"
#include "reports/element/TCalculatedReportKinds.h"
#include "reports/element/TReportPluginCall.h"
#include "reports/element/TW_GraphicDrawReport.h"
#include "reports/element/TW_ReportPlugin.h"
#include "reports/element/TW_ReportPlugins.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QVariant>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DrawReport, TWClass_GraphicElementar)

namespace TWDrawReportDetail {

constexpr uint16_t TextReport = 3033;
constexpr uint16_t TextTableEmpty = 2719;
constexpr uint16_t TextTooManyPages = 1191;
constexpr uint16_t TextIncreaseHeight = 1576;
constexpr uint16_t TextCheckModule = 3549;
constexpr uint16_t ProblemPlugin = 1;
constexpr uint16_t TextRecalculation = 1494;
constexpr uint16_t TextWaitingForPlugin = 3545;
constexpr uint16_t TextPluginFailed = 3548;

// The pre-selection and the quick-view selector a loop selection changes, put back when the
// guard goes, also when a calculation raises.
class TLoopSelectionGuard
{
public:
    TLoopSelectionGuard(TWClass_PreSelection& preSelection, TWClass_Selector* instance)
        : FPreSelection(preSelection)
        , FCopy(TW_Borlex::CreateRoot<TWClass_PreSelection>())
        , FInstance(instance)
    {
        // The copy is taken before the first loop value is set, so the guard has to be created
        // before SetLOOPSelection is called.
        FCopy->AssignClass(&preSelection);
        if (FInstance)
            FParam = FInstance->SelectorDefaultParam();
    }
    ~TLoopSelectionGuard()
    {
        if (FInstance)
            FInstance->SetSelectorDefaultParam(FParam);
        FPreSelection.AssignClass(FCopy.get());
    }
    TLoopSelectionGuard(const TLoopSelectionGuard&) = delete;
    TLoopSelectionGuard& operator=(const TLoopSelectionGuard&) = delete;

private:
    TWClass_PreSelection& FPreSelection;
    std::unique_ptr<TWClass_PreSelection> FCopy;
    TWClass_Selector* FInstance;
    QString FParam;
};

} // namespace TWDrawReportDetail

using namespace TWDrawReportDetail;

TWClass_DrawReport::TWClass_DrawReport() = default;
TWClass_DrawReport::~TWClass_DrawReport() = default;

// The base class sets up its own properties first, because the kind number is written into Basic
// at the end. The report hangs under the child created here, so ReportParams and Report have
// nothing to answer before this has run.
void TWClass_DrawReport::InitProperties()
{
    TWClass_GraphicElementar::InitProperties();
    InitBorlexClass<TWClass_ReportParams>(PropReportParams, 2);
    Basic()->SetIdent(WLOT_DrawReport);
}

// Puts the element into the state before its first calculation: no content, no pages, no offsets
// and an empty legend. The definition is not touched, so CreateElementPictures can build the
// content again from it.
void TWClass_DrawReport::InitRuntimeFields()
{
    TWClass_GraphicElementar::InitRuntimeFields();
    GraphicDrawReport.reset();
    FlexPages.Clear();
    LastPluginError.clear();
    HorizontalAlignOffset = 0;
    VerticalAlignOffset = 0;
    FLegendItems = TW_Borlex::CreateRoot<TWClass_LegendItems>();
}

void TWClass_DrawReport::DoneRuntimeFields()
{
    // The content and the legend go before the base class releases its own runtime state; the
    // content was created as a child of this element.
    GraphicDrawReport.reset();
    FLegendItems.reset();
    TWClass_GraphicElementar::DoneRuntimeFields();
}

// The kind number is written again whatever value the properties hold, since the element is
// identified by it, for example in TReportElementKindsHook.
void TWClass_DrawReport::CheckPropertyValues()
{
    TWClass_GraphicElementar::CheckPropertyValues();
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_DrawReport);
}

QString TWClass_DrawReport::GetUserClassName() const
{
    const TWClass_GraphicBasic* basic = Basic();
    return basic && !basic->ElementName().isEmpty() ? basic->ElementName() : LocalizedString(TextReport);
}

QString TWClass_DrawReport::GetObjName() const
{
    return LocalizedString(TextReport);
}

void TWClass_DrawReport::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/, TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

// Chooses by report kind which part of the definition is offered first. A basic report whose
// columns come from the data source leads to the column definition, because GReportFromTable
// rebuilds those columns at each filling; with columns set by hand it leads to the columns
// themselves. The calculated kinds lead to their own configuration or, where they work with
// columns, to the columns.
TW_Borlex* TWClass_DrawReport::TreeViewUI_DefaultClass()
{
    TWClass_Report* report = Report();
    if (!report)
        return this;
    switch (report->ReportType()) {
    case TGrfReportType::grfrp_basic: {
        TWClass_ReportColsDef* definition = report->ReportColsDef();
        if (definition && definition->ColumDefinitionType() == TReportColumDefinitionType::rcdft_DataSource)
            return definition;
        return report->ReportCols();
    }
    case TGrfReportType::grfrp_calculated:
        switch (report->CalcReportType()) {
        case TGrfCalcReportType::grfcrp_unknown:
            return report;
        case TGrfCalcReportType::grfcrp_YearStatistic:
            return report->ReportYearStat();
        case TGrfCalcReportType::grfcrp_GrainF:
            return report->ReportGrainConfigF();
        case TGrfCalcReportType::grfcrp_GrainA:
            return report->ReportGrainConfigA();
        case TGrfCalcReportType::grfcrp_GrainMain:
            return report->ReportGrainConfigMain();
        case TGrfCalcReportType::grfcrp_GrainFPre:
            return report->ReportGrainConfigFPre();
        case TGrfCalcReportType::grfcrp_ListCompare:
        case TGrfCalcReportType::grfcrp_Statistic:
        case TGrfCalcReportType::grfcrp_Labor:
        case TGrfCalcReportType::grfcrp_Plausi:
            return report->ReportCols();
        }
        return nullptr;
    case TGrfReportType::grfrp_plugin:
        return report;
    }
    return report;
}

TWClass_ReportParams* TWClass_DrawReport::ReportParams() const
{
    return ChildAs<TWClass_ReportParams>(PropReportParams);
}

TWClass_Report* TWClass_DrawReport::Report() const
{
    const TWClass_ReportParams* params = ReportParams();
    return params ? params->Report() : nullptr;
}

void TWClass_DrawReport::LoadSgnSymTabs(const QString& changeBRLXDEF)
{
    if (const TWClass_ReportParams* params = ReportParams())
        params->LoadSgnSymTabs(changeBRLXDEF);
    const TWClass_Report* report = Report();
    // The lines of a laboratory report are asked separately, in addition to the report parameters,
    // and only when the report has a laboratory definition of the expected class.
    if (const auto* labor = report ? dynamic_cast<const TWClass_ReportLabor*>(report->ReportLabor()) : nullptr)
        if (const TWClass_ReportLaborLines* lines = labor->LaborLines())
            lines->LoadSgnSymTabs(changeBRLXDEF);
}

// Content without lines counts as no picture, so CalcDraw then measures nothing and CalcOK stays
// false.
bool TWClass_DrawReport::HasPict() const
{
    return GraphicDrawReport && GraphicDrawReport->LineCount() > 0;
}

// CalcDraw sets CalcOK only when the lines were measured and paged without error, so content that
// needs too many pages is not drawn.
bool TWClass_DrawReport::CanDrawReport() const
{
    return CalcOK && GraphicDrawReport;
}

bool TWClass_DrawReport::DrawHeadersWithoutData() const
{
    const TWClass_Report* report = Report();
    const TWClass_GReportHeader* header = report ? report->ReportHeader() : nullptr;
    return header && header->HeaderWithoutData();
}

// Tells whether the element has something on the graphic's current page and returns that page,
// counted from 1. With 3 pages of report, page 2 answers true. With 1 page of report and the
// graphic on page 4, the answer is true with drawPage set to 1 if the layout continues single
// pages, otherwise false and drawPage stays 4.
bool TWClass_DrawReport::CheckDrawReport(int32_t& drawPage) const
{
    drawPage = GetGraphicPage() ? std::max(1, GetGraphActPage()) : 1;
    if (FlexPages.PageCount >= drawPage)
        return true;
    const TWClass_Report* report = Report();
    const TWClass_ReportLayout* layout = report ? report->ReportLayout() : nullptr;
    if (FlexPages.PageCount == 1 && layout && layout->SinglePageContinue()) {
        drawPage = 1;
        return true;
    }
    return false;
}

// The y at which the first line of a page starts. The vertical offset counts on page 1 only, as
// CalcDraw keeps it for reports of a single page: at y 100 with a header of 20 and an offset of 30
// the lines start at 150.
int32_t TWClass_DrawReport::LinesTop(int32_t page) const
{
    const int32_t y = Basic()->YPos();
    if (!GraphicDrawReport)
        return y;
    return page == 1 ? y + GraphicDrawReport->HeaderHeight1 + VerticalAlignOffset
                     : y + GraphicDrawReport->HeaderHeight2;
}

int32_t TWClass_DrawReport::GetPagePictEnd(int32_t pageNumber) const
{
    const int32_t y = Basic()->YPos();
    int32_t page = 0;
    if (!CheckDrawReport(page) || !GraphicDrawReport)
        return y;
    // CheckDrawReport only settled that there is a page to draw; the page measured is the one
    // passed in.
    page = pageNumber;
    // Summed in 64 bits and clamped at the end, so many tall lines cannot overflow. The vertical
    // offset is not part of the result; DrawToDevice adds it for page 1. At y 100, a header of 20
    // and lines of 10, 10 and 15 end at 155.
    int64_t bottom = y + (page == 1 ? GraphicDrawReport->HeaderHeight1 : GraphicDrawReport->HeaderHeight2);
    const int32_t first = FlexPages.BeginPic(page);
    const int32_t last = FlexPages.EndPic(page);
    for (int32_t i = first; i <= last && i >= 0; ++i)
        if (const TWClass_GReportLine* line = GraphicDrawReport->Line(i))
            bottom += line->GraphicLineHeight;
    return int32_t(std::clamp<int64_t>(bottom, INT32_MIN, INT32_MAX));
}

// Reads the stored token as it is, unlike GetDataSourceType, which resolves the descriptor first.
// Samples give 9, filters 8, and any other source, also a missing one, counts as the location with
// 1.
uint16_t TWClass_DrawReport::GetDataSourceInvType() const
{
    const TWClass_Report* report = Report();
    const TWClass_ReportDataSource* source = report ? report->ReportDataSource() : nullptr;
    const QString token = source ? source->DataSource() : QString();
    if (token.compare(u"->SMPREP"_s, Qt::CaseInsensitive) == 0)
        return 9;
    if (token.compare(u"->FILREP"_s, Qt::CaseInsensitive) == 0)
        return 8;
    return 1;
}

// The table type behind the data source, 0 when there is no object, no report or no table, as with
// queries. The callers in this file raise a negative answer to 0 before they store it unsigned.
int32_t TWClass_DrawReport::GetDataSourceType() const
{
    if (!DATA_GetObject())
        return 0;
    const TWClass_Report* report = Report();
    if (!report)
        return 0;
    if (report->IsReportGrain())
        return 9;
    const TWClass_ReportDataSource* source = report->ReportDataSource();
    const QString descriptor = GetFinalLogDataSourceDesc(source ? source->DataSource() : QString());
    const auto is = [&descriptor](const QString& token) {
        return descriptor.compare(token, Qt::CaseInsensitive) == 0;
    };
    if (is(u"->SMPREP"_s))
        return 9;
    if (is(u"->FILREP"_s))
        return 8;
    if (is(u"->LOCREP"_s) || is(u"->INVREP"_s))
        return 1;
    // The prefix is an arrow and a blank, followed by the query's name; the fixed tokens have no
    // blank after the arrow and are therefore compared in full.
    if (is(u"->UTQREP"_s) || descriptor.startsWith(u"-> "_s))
        return 0;
    int32_t type = 0;
    // The object's own type definitions are asked first and the system definitions only when those
    // do not know the descriptor, so the object's table wins over a system table with the same
    // descriptor.
    if (const TWClass_ObjectTypeDefinitions* definitions = DATA_GetObjectTypeDefinitions())
        type = definitions->TableStructureTypeByDescriptorExt(descriptor);
    if (type == 0)
        if (const TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions())
            type = system->TableStructureTypeByDescriptorExt(descriptor);
    return type;
}

void TWClass_DrawReport::DATA_DefineCols(const QStringList& macros)
{
    TWClass_Report* report = Report();
    TWClass_ReportCols* columns = report ? report->ReportCols() : nullptr;
    if (!columns)
        return;
    // The old columns go first, so the macros replace the columns and an empty list leaves the
    // report without any.
    columns->FreeAll();
    for (const QString& macro : macros)
        if (TWClass_ReportCol* column = columns->AddColumn())
            column->TextParams()->SetText(macro);
}

void TWClass_DrawReport::DATA_HandleFrameQueryNames(const QString& oldName, const QString& newName,
                                                    QStringList& list)
{
    TWClass_Report* report = Report();
    TWClass_ReportDataSource* source = report ? report->ReportDataSource() : nullptr;
    // Only sources that name a query take part. With the old name "Wells" and the new name "Bores"
    // the source "-> Wells" becomes "-> Bores"; an empty old name renames nothing.
    if (!source || !source->FullDataSource().startsWith(u"-> "_s))
        return;
    if (!oldName.isEmpty() && source->FullDataSource() == u"-> "_s + oldName)
        source->SetDataSource(u"-> "_s + newName);
    // Added after the renaming, so the list receives the name that is valid now.
    list.append(source->FullDataSource());
}

// --- Macro values and quick view ------------------------------------------------------------------

namespace TWDrawReportDetail {

constexpr int32_t CalcVarListGroup = 40;
constexpr int32_t CalcVarListName = 41;

TWClass_ListComparisonBase* ComparisonBase(const TWClass_Report* report)
{
    auto* comparison =
        report && report->IsListComparison() ? dynamic_cast<TWClass_ListComparison*>(report->ListComparison()) : nullptr;
    return comparison ? comparison->Base() : nullptr;
}

} // namespace TWDrawReportDetail

void TWClass_DrawReport::INFO_AddMacroParameters(TLTO_CalculatedLocTypeVars& calcVars)
{
    using namespace TWDrawReportDetail;
    const TWClass_ListComparisonBase* base = ComparisonBase(Report());
    if (!base)
        return;
    calcVars.AddValueOnce(CalcVarListGroup, base->ListGroup());
    calcVars.AddValueOnce(CalcVarListName, base->Listname());
}

// Answers this element when it can serve the given quick-view configuration, decided by the
// configuration's class and the report's kind. The variables passed to GetMesProgram and
// QView_HasQVSelectors are needed for the call alone; their contents are dropped.
TWClass_GraphicElementar* TWClass_DrawReport::QView_IAmQVClassHandler(TW_Borlex* config)
{
    const TWClass_Report* report = Report();
    if (!report)
        return nullptr;
    if (dynamic_cast<TWClass_QVC_ListComparison*>(config))
        return report->IsListComparison() ? this : nullptr;
    if (dynamic_cast<TWClass_QVC_MesProgram*>(config)) {
        QString dataType;
        QString programme;
        bool selectable = false;
        return report->GetMesProgram(dataType, programme, selectable) ? this : nullptr;
    }
    if (dynamic_cast<TWClass_QVC_SelectionSelElement*>(config)) {
        QStringList names;
        return QView_HasQVSelectors(names) ? this : nullptr;
    }
    return nullptr;
}

bool TWClass_DrawReport::QView_HasQVSelectors(QStringList& list) const
{
    const TWClass_Report* report = Report();
    const TWClass_ReportDataSource* source = report ? report->ReportDataSource() : nullptr;
    if (!source)
        return false;
    bool found = false;
    if (const TWClass_PreSelection* preSelection = source->PreSelection()) {
        std::vector<std::pair<QString, TWClass_Selector*>> selectors;
        if (preSelection->HasQVSelectors(&selectors)) {
            found = true;
            for (const auto& [name, selector] : selectors)
                list.append(name);
        }
    }
    // The call stands before the "or", so the selector's name can be added to the list even when
    // the pre-selection has already supplied some.
    if (const TWClass_TableSelection* selection = source->TableSelection())
        found = selection->HasQVSelector(&list) || found;
    return found;
}

TW_Borlex* TWClass_DrawReport::QView_GetQVSelector(const QString& selectorName) const
{
    const TWClass_Report* report = Report();
    const TWClass_ReportDataSource* source = report ? report->ReportDataSource() : nullptr;
    if (!source)
        return nullptr;
    if (const TWClass_PreSelection* preSelection = source->PreSelection()) {
        std::vector<std::pair<QString, TWClass_Selector*>> selectors;
        preSelection->HasQVSelectors(&selectors);
        // The pre-selection has precedence over the table selection when both use the name; upper
        // and lower case make no difference. The selector returned stays the property of the
        // report definition.
        for (const auto& [name, selector] : selectors)
            if (name.compare(selectorName, Qt::CaseInsensitive) == 0)
                return selector;
    }
    const TWClass_TableSelection* selection = source->TableSelection();
    QStringList names;
    if (selection && selection->HasQVSelector(&names) &&
        names.contains(selectorName, Qt::CaseInsensitive))
        return selection->Selector();
    return nullptr;
}

bool TWClass_DrawReport::QView_SelectorParamChange(const QString& selectorName, const QString& selectorParam)
{
    TWClass_Report* report = Report();
    TWClass_ReportDataSource* source = report ? report->ReportDataSource() : nullptr;
    if (!source)
        return false;
    TWClass_PreSelection* preSelection = source->PreSelection();
    TWClass_TableSelection* selection = source->TableSelection();
    // Both parts are asked in statements of their own, so both calls are made; joined in one
    // condition the second would be skipped as soon as the first answered true.
    const bool preChanged = preSelection && preSelection->HasChangedQVSelectors(selectorName, selectorParam);
    const bool tableChanged = selection && selection->HasChangedQVSelector(selectorName, selectorParam);
    return preChanged || tableChanged;
}

// Copies the report's present choice into the configuration; QView_DoPropChange carries an edited
// choice back. False means that the configuration does not fit this report and was left as it was.
bool TWClass_DrawReport::QView_PrepareConfigClass(TW_Borlex* config)
{
    using namespace TWDrawReportDetail;
    const TWClass_Report* report = Report();
    if (auto* comparison = dynamic_cast<TWClass_QVC_ListComparison*>(config)) {
        const TWClass_ListComparisonBase* base = ComparisonBase(report);
        if (!base)
            return false;
        comparison->DataType = base->DataType();
        comparison->SetListGroup(base->ListGroup());
        comparison->SetListname(base->Listname());
        return true;
    }
    if (auto* programme = dynamic_cast<TWClass_QVC_MesProgram*>(config)) {
        QString dataType;
        QString name;
        bool selectable = false;
        if (!report || !report->GetMesProgram(dataType, name, selectable))
            return false;
        programme->SetDatType(dataType);
        programme->SetMesProgram(name);
        programme->WithDatTypeSelect = selectable;
        return true;
    }
    return false;
}

void TWClass_DrawReport::QView_DoPropChange(TW_Borlex* config, int32_t /*theAction*/)
{
    using namespace TWDrawReportDetail;
    TWClass_Report* report = Report();
    if (const auto* comparison = dynamic_cast<const TWClass_QVC_ListComparison*>(config)) {
        TWClass_ListComparisonBase* base = ComparisonBase(report);
        if (!base)
            return;
        base->SetListGroup(comparison->ListGroup());
        base->SetListname(comparison->Listname());
        CreateElementPicturesCalcDrawDC();
        return;
    }
    if (const auto* programme = dynamic_cast<const TWClass_QVC_MesProgram*>(config))
        if (report && report->SetMesProgram(programme->DatType(), programme->MesProgram()))
            CreateElementPicturesCalcDrawDC();
}

// --- Parameter trees -------------------------------------------------------------------------------

namespace TWDrawReportDetail {

constexpr uint16_t TextNoValuesWithoutObject = 2715;
constexpr uint16_t TextCalculatedParameters = 3308;
constexpr uint16_t TextRowNumber = 4662;
constexpr uint16_t ClassTextParams = 165;
constexpr uint16_t ClassListComparisonParam = 354;
constexpr uint16_t ClassStatisticParam = 359;
constexpr uint16_t ClassAnnualStatistic = 431;
constexpr uint16_t ClassLaborLineParam = 505;
constexpr uint16_t ClassLaborTextLine = 506;
constexpr uint16_t ClassPlausibility = 662;
constexpr uint16_t ClassGrainConfigMain = 726;
constexpr int32_t ImageCalcParams = 46;
constexpr int32_t ImageParameter = 110;

struct TGrainMacro
{
    const char16_t* Key;
    uint16_t Caption;
};

// A node of the macro tree with the macros below it. The initializer_list does not own its
// elements; they live as long as the array of nodes that is initialised from the braces, so a node
// must not be kept beyond that.
struct TGrainNode
{
    uint16_t Caption;
    int32_t Image;
    std::initializer_list<TGrainMacro> Macros;
};

} // namespace TWDrawReportDetail

// Fills the choice list of a property that belongs to another class. Which list is wanted follows
// from the registered number of the source's class and, for some classes, from the property.
void TWClass_DrawReport::TabList_AddListItems(TW_Borlex* source, uint8_t propId, QStringList& list)
{
    using namespace TWDrawReportDetail;
    constexpr uint16_t ClassDataSource = 245;
    constexpr uint16_t ClassSelector = 339;
    constexpr uint16_t ClassListComparison = 353;
    constexpr uint16_t ClassStatistic = 357;
    constexpr uint16_t ClassQVListComparison = 450;
    constexpr uint16_t ClassLaborProgrammeLine = 730;
    constexpr uint16_t TextNotChosen = 3343;
    constexpr uint16_t TextAllDataTypes = 3325;
    constexpr int32_t ImageTreeLine = 1;
    constexpr int32_t ImageDataTypes = 122;
    // 0 for a missing source, which leads to the base class through the default branch.
    const uint16_t kind = source ? TW_ClassRegistry::Current().GetBorlexClassGUID(source->ClassType()) : 0;
    // The object's measurement description comes first; the system's stands in where the object
    // has none.
    const TWClass_MeasurementDescription* description = DATA_GetMeasurementDescription();
    if (!description)
        description = SystemMeasurementDescription();
    const auto addDataTypes = [&](uint16_t firstText, int32_t firstImage) {
        TabList_AddDataTypes(list, description, firstText, firstImage);
    };
    switch (kind) {
    case ClassDataSource:
        if (propId == TWClass_ReportDataSource::PropObjectIDQuery) {
            DATA_AddQueryDataSources(list);
            return;
        }
        AddDataSourceList(list);
        return;
    case ClassStatistic:
        addDataTypes(TextNotChosen, ImageTreeLine);
        return;
    case ClassSelector: {
        addDataTypes(TextAllDataTypes, ImageDataTypes);
        const TWClass_Report* report = Report();
        const TWClass_LoadedBorlexObject* loaded = DATA_GetObject();
        const TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
        // Layers are offered next to the data types, but only when the report can select by layers
        // and an object is loaded to name them.
        if (report && report->CanUseLayerSelections() && object) {
            TBorlexStringList layers;
            object->LAYERS_AddTableNamesLV(layers, true);
            list.append(layers.ToQStringList());
        }
        return;
    }
    case ClassListComparison:
    case ClassLaborProgrammeLine:
        if (description)
            addDataTypes(TextNotChosen, ImageTreeLine);
        return;
    // Property 1 takes a data source, listed as for a calculated report whatever the report's own
    // type is; property 2 takes a data type.
    case ClassQVListComparison:
        if (propId == 1) {
            AddDataSourceList(list, true);
            return;
        }
        if (propId == 2 && description)
            addDataTypes(TextNotChosen, ImageTreeLine);
        return;
    default:
        TWClass_GraphicElementar::TabList_AddListItems(source, propId, list);
        return;
    }
}

// The order of the calls below is the order of the list. Where an entry added here stands for a
// descriptor, the descriptor follows the visible name in square brackets; the first entry,
// automatic or not chosen, has none.
void TWClass_DrawReport::AddDataSourceList(QStringList& list, bool calculated) const
{
    constexpr uint16_t TextAutomatic = 1038;
    constexpr uint16_t TextNotChosen = 3343;
    constexpr uint16_t TextPiezometerNumber = 3248;
    constexpr uint16_t TextSummaryTable = 4363;
    constexpr uint16_t TextObjectManagerQuery = 5884;
    constexpr int32_t ImageTreeLine = 1;
    constexpr int32_t ImageSequence = 9;
    constexpr int32_t ImageBorehole = 23;
    constexpr int32_t ImagePiezometer = 81;
    constexpr int32_t ImageQuery = 90;
    constexpr int32_t ImageSingleInv = 98;
    const TWClass_Report* report = Report();
    if (!report || report->IsReportPlugin() || !DATA_GetObject())
        return;
    // The caller can ask for the calculated list explicitly, as the list comparison's quick view
    // does; otherwise the report's type decides.
    calculated = calculated || report->ReportType() == TGrfReportType::grfrp_calculated;
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject();
    const TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    const TWClass_ObjectTypeDefinitions* definitions = loaded ? loaded->ObjectTypeDefinitions() : nullptr;
    const QString objectType = loaded ? loaded->ObjectDescriptor() : QString();
    const TWClass_MeasurementDescription* description = DATA_GetMeasurementDescription();
    // One call per type number keeps the tables in the order of the numbers given; a single call
    // with the whole set would leave the order to AddTableNames. The definitions are not tested
    // here, as addObjectTables does so before its first call.
    const auto addTables = [&](std::initializer_list<uint16_t> types) {
        TBorlexStringList names;
        using O = TLTO_BuildTableListOption;
        for (uint16_t type : types)
            definitions->AddTableNames(names, MakeTableTypeSet({type}), objectType,
                                       O::lbtlo_excludeUnvisible | O::lbtlo_addImageIndex | O::lbtlo_localizeUIName);
        list.append(names.ToQStringList());
    };
    const auto addObjectTables = [&]() {
        if (!object || !definitions)
            return;
        addTables({18});
        TBorlexStringList layers;
        object->LAYERS_AddTableNamesLV(layers, false);
        list.append(layers.ToQStringList());
        addTables({1, 9, 8, 3, 4, 5, 6, 7, 15});
        // Nine fixed entries appear as soon as the object type knows one table of type 6. The
        // number is padded to four digits: 3 gives "[ABRT0003]".
        if (definitions->CountTables(MakeTableTypeSet({6}), TLTO_BuildTableListOptions(), objectType) > 0)
            for (int32_t i = 1; i <= 9; ++i)
                TabList_AddListItem(list,
                                    LocalizedString(TextPiezometerNumber) + u' ' + QString::number(i) + u" [ABRT"_s +
                                        QString::number(i).rightJustified(4, u'0') + u']',
                                    ImagePiezometer);
        addTables({16, 10});
        object->DATASEQ_AddTableNamesLV(list);
        if (!calculated)
            TabList_AddListItem(list, LocalizedString(TextSummaryTable) + u" [%DSSUMTAB]"_s, ImageSequence);
        addTables({22});
        TBorlexStringList further;
        object->HNM_AddTableNamesLV(further);
        list.append(further.ToQStringList());
        addTables({12, 13, 14});
        TBorlexStringList dynamic;
        object->DYNMESDATA_AddTableNames(dynamic);
        list.append(dynamic.ToQStringList());
    };
    // The measurement report descriptions: an investigation of samples, filters or the location
    // the description knows, each followed by the object's ground-description types.
    const auto addMeasurementReports = [&]() {
        const TWClass_MeasurementInvTypes* invTypes = description ? description->InvTypes() : nullptr;
        if (object && definitions && invTypes) {
            const std::pair<uint16_t, QString> kinds[] = {
                {9, u"->SMPREP"_s}, {8, u"->FILREP"_s}, {1, u"->LOCREP"_s}};
            for (const auto& [tableType, token] : kinds) {
                // For each kind the first table whose investigation type is known gives the entry,
                // and the break ends the search; further tables of the kind add nothing.
                for (TWClass_TableStructure* structure : definitions->TablesOf(objectType)) {
                    const TWClass_TableDescription* table = structure->Description();
                    if (!table || table->Tab_Type() != tableType || !invTypes->FindInvType(table->Tab_InvestigationType()))
                        continue;
                    const QString prefix = u"-}  "_s + invTypes->GetInvTypeName(table->Tab_InvestigationType());
                    TabList_AddListItem(list, prefix + u" ["_s + token + u']', ImageSingleInv);
                    TBorlexStringList groundTypes;
                    object->UGL_AddDescriptionTypesListToSamples(groundTypes, prefix);
                    list.append(groundTypes.ToQStringList());
                    break;
                }
            }
        }
        if (description)
            TabList_AddListItem(list, u"-}  "_s + LocalizedString(TextAutomatic) + u" [->INVREP]"_s, ImageSingleInv);
    };
    if (!calculated) {
        TabList_AddListItem(list, u'(' + LocalizedString(TextAutomatic) + u')', ImageBorehole);
        addObjectTables();
        addMeasurementReports();
    } else {
        TabList_AddListItem(list, u'(' + LocalizedString(TextNotChosen) + u')', ImageTreeLine);
        addMeasurementReports();
        // Among the calculated kinds only statistics get the object's tables too, since they can
        // count the fields of a table as well as measured values.
        if (report->IsReportStatistic())
            addObjectTables();
    }
    TabList_AddListItem(list, LocalizedString(TextObjectManagerQuery) + u" [->UTQREP]"_s, ImageQuery);
    DATA_AddQueryDataSources(list);
}

QString TWClass_DrawReport::TabList_GetInfoHint(uint8_t /*propId*/) const
{
    return LocalizedString(TWDrawReportDetail::TextNoValuesWithoutObject);
}

// Builds two levels: a captioned group and under it the macros of the group. The order of the
// table is the order in the tree; a new macro needs its key with the leading percent sign and a
// caption number.
void TWClass_DrawReport::BuildGrainMacroTree(TWClass_BorlexTree& tree)
{
    using namespace TWDrawReportDetail;
    constexpr int32_t ImageMacro = 274;
    // The presieve node offers the presieve values under the captions of the sieve parameters.
    const TGrainNode nodes[] = {
        {3308, 307, {{u"%GRAININDICATORS", 5404}, {u"%GRAINKeyName", 5412}, {u"%GRAIN_U", 5405},
                     {u"%GRAIN_C", 5411}, {u"%GRAINKf_Beyer", 5406}, {u"%GRAINKf_BeyerLagerung", 8378},
                     {u"%GRAINKf_Hazen", 5407}, {u"%GRAINKf_Seelheim", 5409}, {u"%GRAINKf_USBR", 5408},
                     {u"%GRAINExNr", 5319}, {u"%GRAINExType", 5321}, {u"%GRAINExPerson", 5322},
                     {u"%GRAINAccDate", 5323}, {u"%GRAINExDate", 5324}, {u"%GRAINComment", 1825},
                     {u"%GRAINSoilType", 1822}, {u"%GRAINd10", 5391}, {u"%GRAINd30", 5392},
                     {u"%GRAINd50", 5602}, {u"%GRAINd60", 5393}, {u"%GRAINd90", 5603}}},
        {5695, 288, {{u"%GRAINWetMassFPre", 5313}, {u"%GRAINWaterPercentPre", 5314},
                     {u"%GRAINSampleMassFPre", 4801}, {u"%GRAINDryMassFPre", 5798},
                     {u"%GRAINRemainderFPre", 4803}, {u"%GRAINLossFPre", 4804},
                     {u"%GRAINLargestGrainFPre", 4805}}},
        {5413, 288, {{u"%GRAINWetMassF", 5313}, {u"%GRAINWaterPercent", 5314}, {u"%GRAINSampleMassF", 4801},
                     {u"%GRAINDryMassF", 5798}, {u"%GRAINRemainderF", 4803}, {u"%GRAINLossF", 4804},
                     {u"%GRAINLargestGrainFPre", 4805}}},
        {5427, 290, {{u"%GRAINAreometerName", 5780}, {u"%GRAINAreometerVolume", 5787},
                     {u"%GRAINAreometerSquare", 5789}, {u"%GRAINAreometerLengthBody", 5790},
                     {u"%GRAINAreometerLengthScale", 5786}, {u"%GRAINAreometerDiffBodyScale", 5307},
                     {u"%GRAINAreometerConst", 5783}, {u"%GRAINDispersion", 5797}, {u"%GRAINDryMassA", 4813},
                     {u"%GRAINMuA", 5470}, {u"%GRAINDensity", 4817}}},
        {5674, 379, {{u"%GRAINDg", 5678}, {u"%GRAINFg", 5679}, {u"%GRAINDs", 5680}, {u"%GRAINKorngrp", 5681},
                     {u"%GRAINDIN18196", 9245}}},
    };
    for (const TGrainNode& node : nodes) {
        TWClass_BorlexTreeNode* parent = tree.AddNameDescriptorNode(nullptr, node.Caption, nullptr, node.Image,
                                                                    u"CALCPARS"_s);
        for (const TGrainMacro& macro : node.Macros)
            tree.AddNameDescriptorNode(parent, macro.Caption, nullptr, ImageMacro, QString::fromUtf16(macro.Key));
    }
}

// Chooses the parameters a column can show. The tests go from the special to the general: a query
// offers its own fields, a report without measurements the fields of its table, and then come
// laboratory, plausibility, comparison and statistic before the plain measurement report. The
// early returns matter, because a kind that fell through would also get the general parameters at
// the end.
void TWClass_DrawReport::BuildColumnParameters(TW_Borlex* source, TWClass_BorlexTree& tree, bool withMasterData,
                                               bool appendMasterDescription) const
{
    using namespace TWDrawReportDetail;
    using O = TLTO_BuildFieldListOption;
    const TWClass_Report* report = Report();
    const TWClass_ReportDataSource* dataSource = report ? report->ReportDataSource() : nullptr;
    if (!report || !dataSource)
        return;
    const TLTO_BuildFieldListOptions tables =
        withMasterData ? O::lbtvo_AddHeadTablesForPRBAndFil | O::lbtvo_AddTableLocvars : TLTO_BuildFieldListOptions();
    const uint16_t invType = GetDataSourceInvType();
    const auto* labor = report->IsLaborReport() ? dynamic_cast<const TWClass_ReportLabor*>(report->ReportLabor())
                                                : nullptr;
    const auto* plausis = report->IsPlausiReport()
                              ? dynamic_cast<const TWClass_PlausiCalculator*>(report->PlausiCalculator())
                              : nullptr;
    const auto* comparison = report->IsListComparison()
                                 ? dynamic_cast<const TWClass_ListComparison*>(report->ListComparison())
                                 : nullptr;
    const bool statistic = report->IsReportStatistic();
    if (report->IsReportQuery()) {
        // When IsReportGesamtStatistic holds, the query's fields are left out and the statistic's
        // own parameters remain. The branch for measurements below does the same with the
        // investigation's fields.
        if (!(statistic && report->IsReportGesamtStatistic()))
            AddDataSourceQueryParams(dataSource->DataSource(), tree);
        if (labor)
            labor->AddLaborParameters(tree);
        if (comparison)
            comparison->BuildListComparisonParameters(tree);
        if (statistic)
            TWClass_ReportStat::BuildReportStatParameters(tree);
        return;
    }
    if (!report->IsMessReport()) {
        AddFinalDescParameters(tree, tables, appendMasterDescription, withMasterData);
        return;
    }
    if (labor) {
        // A text line of the laboratory sheet is offered measured values as well, but neither the
        // laboratory parameters nor the lists of the system's data types that the other columns
        // get.
        if (source && source->HasAsParent(ClassLaborTextLine)) {
            BuildInvTypeParameters(tree, invType,
                                   O::lbtvo_AddInvTables | O::lbtvo_AddHeadTablesForPRBAndFil | O::lbtvo_AddMesswerte |
                                       O::lbtvo_AddMesswerteHeader);
            return;
        }
        BuildInvTypeParameters(tree, invType, O::lbtvo_AddInvTables | O::lbtvo_AddHeadTablesForPRBAndFil);
        labor->AddLaborParameters(tree);
        if (const TWClass_MeasurementDescription* description = SystemMeasurementDescription())
            if (const TWClass_MeasurementDataTypes* dataTypes = description->DataTypes())
                dataTypes->COMPLISTS_BuildParameters(tree);
        return;
    }
    if (plausis) {
        BuildInvTypeParameters(tree, invType,
                               tables | O::lbtvo_AddInvTables | O::lbtvo_AddMesswerte | O::lbtvo_AddMesswerteHeader);
        plausis->BuildPlausiCalculatorParameters(tree);
        return;
    }
    if (report->IsListComparison()) {
        BuildInvTypeParameters(tree, invType, tables | O::lbtvo_AddInvTables | O::lbtvo_AddMesswerteHeader);
        if (comparison)
            comparison->BuildListComparisonParameters(tree);
        return;
    }
    if (statistic) {
        if (!report->IsReportGesamtStatistic()) {
            if (dataSource->IsReportBaseAndQueryStatistic())
                AddFinalDescParameters(tree, tables, appendMasterDescription, withMasterData);
            else
                BuildInvTypeParameters(tree, invType, tables | O::lbtvo_AddInvTables);
        }
        TWClass_ReportStat::BuildReportStatParameters(tree);
        return;
    }
    BuildInvTypeParameters(tree, invType,
                           tables | O::lbtvo_AddInvTables | O::lbtvo_AddMesswerte | O::lbtvo_AddMesswerteHeader);
}

// Adds the fields of the table the data source names and, if wanted, the master data after them.
// The table type selects the way: data sequences and dynamic measurements have builders of their
// own, the other tables go through BuildObjectTypeParameters. Without a source or definitions the
// tree stays as it is.
void TWClass_DrawReport::AddFinalDescParameters(TWClass_BorlexTree& tree, TLTO_BuildFieldListOptions tableOptions,
                                                bool appendMasterDescription, bool withMasterData) const
{
    using O = TLTO_BuildFieldListOption;
    constexpr uint16_t TextSummaryTable = 4363;
    constexpr int32_t ImageSequence = 9;
    const TWClass_Report* report = Report();
    const TWClass_ReportDataSource* dataSource = report ? report->ReportDataSource() : nullptr;
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject();
    const TWClass_ObjectTypeDefinitions* definitions = loaded ? loaded->ObjectTypeDefinitions() : nullptr;
    if (!dataSource || !definitions)
        return;
    const QString objectType = loaded->ObjectDescriptor();
    const TWClass_BorlexObject* object = loaded->LoadedObject();
    // The parameter lets a caller force the master data; table type 1 does so, because there they
    // are all the source has to offer.
    const auto addMasterData = [&](bool always = false) {
        if (!withMasterData && !always)
            return;
        TLTO_BuildFieldListOptions master = O::lbtvo_addallheadtables | O::lbtvo_addsummaryheadtable;
        if (appendMasterDescription)
            master |= O::lbtvo_AppendTabDesc;
        definitions->BuildObjectTypeParameters(tree, nullptr, QString(), master, -1, -1, QString(), objectType);
    };
    const auto addSingleTable = [&](const QString& descriptor, TLTO_BuildFieldListOptions options, int32_t kind,
                                    int32_t valueType) {
        definitions->BuildObjectTypeParameters(tree, nullptr, QString(), options | O::lbtvo_addsingletable, kind,
                                               valueType, descriptor, objectType);
    };
    if (report->IsDataSequenceSummaryReport()) {
        if (object) {
            // The summary is created for its structure alone and goes at the end of the block. The
            // node is added even when there is no structure, so the tree then shows it without
            // fields.
            const std::unique_ptr<TWClass_Table> summary = object->DATASEQ_CreateSummaryTable(false);
            const TWClass_TableStructure* structure = summary ? summary->ReadTableStructure() : nullptr;
            TWClass_BorlexTreeNode* node =
                tree.AddNameDescriptorNode(nullptr, TextSummaryTable, nullptr, ImageSequence, u"%DSSUMTAB"_s);
            if (structure)
                structure->FieldDefs()->AddFieldNamesToTree(&tree, node, QString(), tableOptions);
        }
        addMasterData();
        return;
    }
    const QString descriptor = dataSource->DataSource();
    const int32_t tableType = report->IsDataSequenceReport()         ? 11
                              : report->IsDynamicMeasurementReport() ? 37
                                                                     : definitions->TableStructureTypeByDescriptorExt(
                                                                           descriptor, objectType);
    switch (tableType) {
    case 1:
        // Returns at once, since the call at the end of the function could add the same tables a
        // second time.
        addMasterData(true);
        return;
    case 37:
        if (object)
            object->DYNMESDATA_BuildParameters(tree, nullptr, tableOptions, descriptor);
        break;
    case 11: {
        const TWClass_TableStructure* structure = definitions->TableStructureByType(11, false, -1, objectType);
        if (!structure)
            break;
        if (definitions->HasObjectTypeDataSequenceTypes(objectType)) {
            // The name of the sequence follows the marker of four characters: "X>DS:Gamma" has it
            // at 1 and gives "Gamma". A descriptor without the marker is taken as the name itself.
            const qsizetype at = descriptor.indexOf(u">DS:"_s, 0, Qt::CaseInsensitive);
            const QString sequence = at >= 0 ? descriptor.mid(at + 4) : descriptor;
            definitions->BuildDataSequenceParameters(tree, sequence, *structure, INFO_UnitSystem(), objectType);
        } else if (structure->Description()) {
            addSingleTable(structure->Description()->Tab_Desc(), tableOptions, -1, -1);
        }
        break;
    }
    default: {
        int32_t kind = -1;
        int32_t valueType = -1;
        if (tableType == 2 || tableType == 19) {
            kind = 2;
            valueType = 1;
        } else if (tableType == 8) {
            valueType = 12;
        } else if (tableType == 9) {
            valueType = 4;
        }
        addSingleTable(descriptor, tableOptions, kind, valueType);
        // Versioned layers and the further tables bring the table they belong to.
        const int32_t companion = tableType == 19 ? 18 : tableType == 23 ? 22 : 0;
        if (companion != 0)
            if (const TWClass_TableStructure* structure =
                    definitions->TableStructureByType(uint16_t(companion), false, -1, objectType);
                structure && structure->Description())
                addSingleTable(structure->Description()->Tab_Desc(), O::lbtvo_AppendTabDesc, -1, -1);
        break;
    }
    }
    addMasterData();
}

// Chooses by the class number of the source which builders fill the tree. The answer is true in
// each case, also when there is no tree to fill or when only the hint is set; a missing object
// shows as an unfilled tree together with a text in infoHint.
bool TWClass_DrawReport::BuildParameterTree(TW_Borlex* source, uint8_t /*propId*/, QString& infoHint,
                                            TWClass_BorlexTree* tree)
{
    using namespace TWDrawReportDetail;
    using O = TLTO_BuildFieldListOption;
    if (!tree)
        return true;
    const uint16_t kind = source ? TW_ClassRegistry::Current().GetBorlexClassGUID(source->ClassType()) : 0;
    // The grain-size macros are the sheet's own and need no object.
    if (kind == ClassGrainConfigMain) {
        BuildGrainMacroTree(*tree);
        return true;
    }
    if (!DATA_GetObject()) {
        infoHint = LocalizedString(TextNoValuesWithoutObject);
        return true;
    }
    const TWClass_Report* report = Report();
    const uint16_t invType = GetDataSourceInvType();
    switch (kind) {
    case ClassTextParams: {
        BuildColumnParameters(source, *tree, true, true);
        TWClass_BorlexTreeNode* node =
            tree->AddNameDescriptorNode(nullptr, TextCalculatedParameters, nullptr, ImageCalcParams, u"CALCPARS"_s);
        tree->AddNameDescriptorNode(node, TextRowNumber, nullptr, ImageParameter, u"%ROWNUMBER"_s);
        break;
    }
    case ClassLaborLineParam:
        if (report && report->IsReportQuery())
            AddDataSourceQueryParams(report->ReportDataSource()->DataSource(), *tree);
        else
            BuildInvTypeParameters(*tree, invType, O::lbtvo_AddMesswerte | O::lbtvo_AddMesswerteHeader);
        break;
    case ClassAnnualStatistic:
        BuildInvTypeParameters(*tree, invType, O::lbtvo_AddMesswerte);
        break;
    case ClassListComparisonParam: {
        // A parameter of the compared data type: its number fields.
        if (report && report->IsReportQuery()) {
            AddDataSourceQueryParams(report->ReportDataSource()->DataSource(), *tree);
            break;
        }
        const auto* comparison = report ? dynamic_cast<const TWClass_ListComparison*>(report->ListComparison())
                                        : nullptr;
        const TWClass_MeasurementDescription* description = DATA_GetMeasurementDescription();
        const TWClass_MeasurementDataType* dataType =
            description && comparison ? description->DATATYPE_COMPLEX_FindDataType(comparison->DataType()) : nullptr;
        // The tree stays empty when the compared data type is not known to the object's
        // measurement description.
        if (dataType)
            dataType->BuildParameters(*tree, nullptr, O::lbtvo_AppendDatTypeDesc | O::lbtvo_NumberFieldsOnly,
                                      QString());
        break;
    }
    case ClassStatisticParam:
        // A table statistic counts the table's fields, any other the measured values.
        if (report && report->IsReportQuery())
            AddDataSourceQueryParams(report->ReportDataSource()->DataSource(), *tree);
        else if (report && report->ReportDataSource()->IsReportBaseAndQueryStatistic())
            AddFinalDescParameters(*tree, TLTO_BuildFieldListOptions(), false, false);
        else
            BuildInvTypeParameters(*tree, invType, O::lbtvo_AddMesswerte);
        break;
    case ClassPlausibility:
        AddFinalDescParameters(*tree, TLTO_BuildFieldListOptions(), true, true);
        BuildInvTypeParameters(*tree, invType,
                               O::lbtvo_AddInvTables | O::lbtvo_AddMesswerte | O::lbtvo_AddMesswerteHeader);
        break;
    default:
        BuildColumnParameters(source, *tree, false, false);
        break;
    }
    return true;
}

// --- Rows -----------------------------------------------------------------------------------------

void TWClass_DrawReport::CreateElementPictures()
{
    // The old content goes first, so a missing definition, missing data or an error leaves the
    // report empty instead of showing old rows. The pages and CalcOK are not renewed here but by
    // the next CalcDraw.
    GraphicDrawReport.reset();
    TWClass_Report* report = Report();
    if (!report)
        return;
    if (TWClass_ReportCols* columns = report->ReportCols())
        columns->ResetTitleTranslation();
    // Handled before the test for measurement data, which a plug-in does not need.
    if (report->IsReportPlugin()) {
        GraphicDrawReport = PluginReportContent();
        if (GraphicDrawReport)
            GraphicDrawReport->ParseRowCountMacro();
        LEGEND_FinalCalculation();
        return;
    }
    if (!DATA_GetMesData())
        return;
    // A one-time switch for ContentFromGReport: the first content made prepares the column widths
    // and clears it, so the later passes of a loop keep the same widths.
    FPrepareColWide = true;
    TWClass_ReportDataSource* source = report->ReportDataSource();
    TWClass_PreSelection* preSelection = source ? source->PreSelection() : nullptr;
    QStringList loopValues;
    TWClass_Selector* loop = preSelection ? preSelection->GetLOOPSelection(loopValues) : nullptr;
    try {
        if (loop && preSelection) {
            // The quick view may hold an instance of the loop's selector, found by name, which
            // then follows the loop value. Without one only the pre-selection is moved.
            auto* instance = dynamic_cast<TWClass_Selector*>(QView_FindSelectorInstance(loop->SelectorName()));
            TLoopSelectionGuard guard(*preSelection, instance);
            for (const QString& value : loopValues) {
                preSelection->SetLOOPSelection(value);
                if (instance) {
                    // The text behind the tab is the selector's parameter: "Clay\t12" gives "12",
                    // a value without a tab the empty string.
                    const qsizetype tab = value.indexOf(u'\t');
                    instance->SetSelectorDefaultParam(tab < 0 ? QString() : value.mid(tab + 1));
                }
                std::unique_ptr<TWClass_GraphicDrawReport> content = CalculateContent();
                if (!content)
                    continue;
                // The first content becomes the report's and later ones only add their lines, so
                // the header and the columns come from the first loop value that gave content.
                if (!GraphicDrawReport)
                    GraphicDrawReport = std::move(content);
                else if (content->Lines())
                    GraphicDrawReport->AddLines(*content->Lines());
            }
        } else {
            GraphicDrawReport = CalculateContent();
        }
    } catch (const std::exception& error) {
        // A failing table or query leaves the report without content; the graphic lists why.
        GraphicDrawReport.reset();
        INFO_AddGraphicException(error);
    }
    FPrepareColWide = false;
    // Parsed after the lines of a loop have been joined, so that the whole report is there when
    // the macro is replaced.
    if (GraphicDrawReport)
        GraphicDrawReport->ParseRowCountMacro();
    LEGEND_FinalCalculation();
}

std::unique_ptr<TWClass_GraphicDrawReport> TWClass_DrawReport::PluginReportContent()
{
    // The text is kept for GetProblemInfo, which shows it while the report has no content. It is
    // emptied first so that an old failure does not outlive a new call; a report that names no
    // plug-in gives neither content nor a message.
    LastPluginError.clear();
    const TWClass_Report* report = Report();
    if (!report || report->PluginName().isEmpty())
        return nullptr;
    const TWClass_ReportPlugins* plugins = ReportPlugins();
    const TWClass_ReportPlugin* plugin = plugins ? plugins->FindPlugin(report->PluginName()) : nullptr;
    if (!plugin) {
        LastPluginError = LocalizedStringFmt(TextPluginFailed, {report->PluginName()});
        return nullptr;
    }
    const TPJO_Database* database = DATA_PJODatabase();
    // Without a database only a plug-in that declares it can work without data is started.
    if (!database && !plugin->ExecuteWithoutData())
        return nullptr;
    TProgressActionScope progress(TextWaitingForPlugin, 2, false);
    ProgressAction_SetActionTxtInc(plugin->PluginName());
    QStringList request;
    // Two forms of request: with a database its parameters and the object ids, without one just
    // the module and the solution's name and version. Both are lists of lines, joined by CR LF
    // before the call.
    if (database) {
        QStringList ids;
        DATA_GetObjectIDs(ids);
        database->PLUGIN_GetParams(request, ids, plugin->PluginModul());
        const TWClass_ReportDataSource* source = report->ReportDataSource();
        TWClass_WQSingleQuery* query = source ? DATA_GetSourceQuery(source->DataSource()) : nullptr;
        // Only a query built from a user template adds its own section; an empty line separates it
        // from the parameters above.
        if (query && query->QueryType() == wqsqt_UserTemplate) {
            request.append(QString());
            request.append(u"[Query]"_s);
            query->GetTemplateSQLParams(database->DBOwner(), request);
        }
    } else {
        request.append(u"[Params]"_s);
        request.append(u"Module="_s + plugin->PluginModul());
        const TWClass_SolutionDesign* design = ActiveSolutionDesign();
        if (const TWClass_SolutionResources* resources = design ? design->Resources() : nullptr) {
            request.append(u"SolutionName="_s + resources->SolutionName());
            request.append(u"SolutionVersion="_s + resources->SolutionVersion());
        }
    }
    try {
        // The request (the password of the database among it) goes to the program's standard
        // input only, never into its arguments or environment.
        const QByteArray answer = TReportPluginCall::Run(plugin->PluginServer(), request.join(u"\r\n"_s).toUtf8());
        // An empty answer is no error: the report has no content and LastPluginError stays empty.
        if (answer.isEmpty())
            return nullptr;
        auto content = TW_Borlex::CreateChild<TWClass_GraphicDrawReport>(this);
        // The answer's cell designs are its own; half-read content goes with the failure.
        TGReportCellDesignScope keepDesigns;
        content->LoadFromClassXMLVariant(QVariant(answer));
        return content;
    } catch (const EBorlexError& error) {
        // A program that cannot be found or started, takes too long or fails ends here as a
        // message with the plug-in's name in front. Exceptions of classes other than EBorlexError
        // pass on to the caller.
        LastPluginError = LocalizedStringFmt(TextPluginFailed, {plugin->PluginName()}) + u":\n\n"_s + error.Message();
        return nullptr;
    }
}

// Leads each kind of report to the step that makes its content. Sheets that lay out their own
// lines return at once; the other kinds go through rows, gathered by one frame query or object by
// object, and then through ContentFromGReport.
std::unique_ptr<TWClass_GraphicDrawReport> TWClass_DrawReport::CalculateContent()
{
    const TWClass_Report* report = Report();
    if (!report || report->IsReportPlugin())
        return nullptr;
    // The annual statistic and the grain-size sheets lay out their own lines. A grain-size sheet
    // reads the samples of a single object; a frame of several objects gives it none.
    if (report->IsReportYearStatistic())
        return SheetForFrameObjects();
    if (report->IsReportGrain())
        return INFO_IsPartOfMFrame() ? nullptr : GrainSheetForObject();
    const bool multiFrame = INFO_IsPartOfMFrame();
    const int32_t steps = multiFrame ? DATA_ObjectCount() : 1;
    // Optional because a frame can be without objects; 0 steps then open no progress display.
    std::optional<TProgressActionScope> progress;
    if (steps > 0)
        progress.emplace(TextRecalculation, steps + 1, true);
    std::unique_ptr<TWClass_GReport> rows;
    const TWClass_ReportDataSource* source = report->ReportDataSource();
    // A query over a frame of several objects runs once for the whole frame, unless the objects
    // are to be reported one after the other.
    if (multiFrame && report->IsReportQuery() && report->ReportType() == TGrfReportType::grfrp_basic &&
        DATA_ObjectCount() != 1 && source && !source->UseSequenceObjectIDs())
        rows = GReportForFrameQuery();
    else
        rows = GReportForFrameObjects();
    // Takes null for missing rows and then answers null itself, so a report without data has no
    // content.
    return ContentFromGReport(rows.get());
}

std::unique_ptr<TWClass_GraphicDrawReport> TWClass_DrawReport::SheetForFrameObjects()
{
    const TWClass_Report* report = Report();
    // A missing report is looked up as the unknown kind, so the reference is bound in both cases;
    // the test below ends the function if no calculation belongs to the kind.
    const TCalculatedSheetKind& calculation = report
                                                  ? CalculatedSheetKind(report->CalcReportType())
                                                  : CalculatedSheetKind(TGrfCalcReportType::grfcrp_unknown);
    const TWClass_ReportDataSource* source = report ? report->ReportDataSource() : nullptr;
    if (!calculation || !source || !DATA_GetMesData() || !DATA_GetMeasurementDescription())
        return nullptr;
    const uint16_t sourceType = uint16_t(std::max(0, GetDataSourceType()));
    const bool automaticInvType = source->DataSource().compare(u"->INVREP"_s, Qt::CaseInsensitive) == 0;
    TCalculatedReportRequest request;
    request.Element = this;
    // Adds one object's ids to the request. The index is -1 for a single object outside a frame,
    // and DATA_GetMesPointState gets 0 in its place. With the automatic source and no ids found,
    // the frame object's own id stands in.
    const auto collect = [&](int32_t index, TWClass_LoadedBorlexObject* object) {
        QStringList invids;
        DATA_GetINVIDList(index, sourceType, source->INVArtenExcl(), source->INVArtenField(),
                          source->INVArten(), invids);
        bool isMesPoint = false;
        QString frameObjectID;
        DATA_GetMesPointState(std::max(0, index), isMesPoint, frameObjectID);
        if (automaticInvType && !frameObjectID.isEmpty() && invids.isEmpty())
            invids = {frameObjectID};
        // The first object provides the object, id and type of the request; later objects add ids
        // only.
        if (!request.Object) {
            request.Object = object;
            request.FrameObjectID = frameObjectID;
            request.FrameObjectType = isMesPoint ? tmofot_mespoint : tmofot_location;
        }
        // Ids already present are passed over and the order of first appearance is kept: A, B
        // followed by B, C gives A, B, C.
        for (const QString& invid : std::as_const(invids))
            if (!request.InvidList.contains(invid))
                request.InvidList.append(invid);
    };
    if (INFO_IsPartOfMFrame()) {
        const int32_t count = DATA_ObjectCount();
        for (int32_t i = 0; i < count; ++i) {
            // The setting counts objects from 1, and 0 means all of them: 2 lets only the pass
            // with i = 1 through.
            if (source->MFrameObjIndex() != 0 && source->MFrameObjIndex() != i + 1)
                continue;
            if (TWClass_LoadedBorlexObject* object = DATA_GetObject(i))
                collect(i, object);
        }
    } else if (TWClass_LoadedBorlexObject* object = DATA_GetObject(0)) {
        collect(-1, object);
    }
    if (!request.Object)
        return nullptr;
    return calculation(request);
}

std::unique_ptr<TWClass_GraphicDrawReport> TWClass_DrawReport::ContentFromGReport(const TWClass_GReport* rows)
{
    TWClass_Report* report = Report();
    if (!rows || !report)
        return nullptr;
    // Widths are prepared before the lines are generated from the columns, and only for the first
    // content of a calculation; CreateElementPictures sets the switch.
    if (FPrepareColWide) {
        report->PrepareColWide();
        FPrepareColWide = false;
    }
    auto content = TW_Borlex::CreateChild<TWClass_GraphicDrawReport>(this);
    content->GenerateFromGReport(*rows, *report->ReportCols(), *report->ReportHeader());
    // Calculated kinds other than the statistic get no footers. The top footer is added with
    // false, the bottom one with true, and both need the generated lines to be there.
    if (report->ReportType() == TGrfReportType::grfrp_basic || report->IsReportStatistic()) {
        if (const TWClass_ReportFooter* top = report->ReportTopFooter())
            content->AddFooter(*top, *report->ReportCols(), false);
        if (const TWClass_ReportFooter* bottom = report->ReportBottomFooter())
            content->AddFooter(*bottom, *report->ReportCols(), true);
    }
    return content;
}

std::unique_ptr<TWClass_GReport> TWClass_DrawReport::GReportForFrameObjects()
{
    const TWClass_Report* report = Report();
    const TWClass_ReportDataSource* source = report ? report->ReportDataSource() : nullptr;
    if (!source)
        return nullptr;
    const uint16_t sourceType = uint16_t(std::max(0, GetDataSourceType()));
    const bool automaticInvType = source->DataSource().compare(u"->INVREP"_s, Qt::CaseInsensitive) == 0;
    TWClass_WQSingleQuery* sourceQuery = report->IsReportQuery() ? DATA_GetSourceQuery(source->DataSource()) : nullptr;
    std::unique_ptr<TWClass_GReport> total;
    const auto fill = [&](int32_t index, TWClass_LoadedBorlexObject* object) {
        QStringList invids;
        DATA_GetINVIDList(index, sourceType, source->INVArtenExcl(), source->INVArtenField(), source->INVArten(),
                          invids);
        TFrameObject frameObject;
        bool isMesPoint = false;
        DATA_GetMesPointState(std::max(0, index), isMesPoint, frameObject.ID);
        frameObject.Type = isMesPoint ? tmofot_mespoint : tmofot_location;
        frameObject.SourceQuery = sourceQuery;
        if (automaticInvType && !frameObject.ID.isEmpty() && invids.isEmpty())
            invids = {frameObject.ID};
        FillFrameObject(frameObject, object, invids, total);
    };
    if (INFO_IsPartOfMFrame()) {
        // A laboratory report of several analyses per line collects the records of all objects;
        // they go when the report is made, also when making it fails.
        auto* labor = dynamic_cast<TWClass_ReportLabor*>(report->ReportLabor());
        const auto collected = qScopeGuard([labor] {
            if (labor)
                labor->DoneObjectData();
        });
        TProgressActionScope progress(TextRecalculation, DATA_ObjectCount(), true);
        const int32_t count = DATA_ObjectCount();
        for (int32_t i = 0; i < count; ++i) {
            if (source->MFrameObjIndex() != 0 && source->MFrameObjIndex() != i + 1)
                continue;
            TWClass_LoadedBorlexObject* object = DATA_GetObject(i);
            if (!object)
                continue;
            ProgressAction_SetActionTxtInc(object->LoadedObject() ? object->LoadedObject()->GENDATA_GetLongName()
                                                                  : QString());
            // A cancel ends the loop; what was collected so far is shown.
            if (UserAbortRequested())
                break;
            fill(i, object);
        }
        // In this case the rows the loop put into total are replaced by one report made from the
        // records of all objects, with the first object supplying the location. Without a first
        // object or records there is no report.
        if (labor && report->IsLaborReportMultiAnalyses()) {
            TWClass_LoadedBorlexObject* first = DATA_GetObject(0);
            total = first && labor->ObjectData()
                        ? labor->CreateGReportFromData(first->LoadedObject(), labor->ObjectData(),
                                                       report->ReportCols(),
                                                       source->RemoveEmptyMeasurementLines())
                        : nullptr;
        }
    } else {
        TWClass_LoadedBorlexObject* object = DATA_GetObject(0);
        if (!object)
            return nullptr;
        // -1 marks the single object outside a frame, the same convention as in
        // SheetForFrameObjects.
        fill(-1, object);
    }
    return total;
}

void TWClass_DrawReport::FillFrameObject(const TFrameObject& frameObject, TWClass_LoadedBorlexObject* object,
                                         QStringList invidList, std::unique_ptr<TWClass_GReport>& total)
{
    const TWClass_Report* report = Report();
    // The query selects the records itself, so the ids found for the object are not passed on with
    // it.
    if (report && report->IsReportQuery() && frameObject.SourceQuery)
        invidList.clear();
    QStringList ids;
    // Without an id query the object is reported as it is; with one, the ids found replace
    // invidList and decide which locations are loaded.
    if (!GetObjectIDQueryList(frameObject.Type, frameObject.ID, ids)) {
        FillObject(object, invidList, frameObject, total);
        return;
    }
    // Consecutive ids of one location (the same first 10 characters) form one group; the
    // location of its first id is loaded and reports the group's ids.
    qsizetype i = 0;
    while (i < ids.size()) {
        QString project;
        int number = 0;
        // Ids that cannot be split or have the number 0 are passed over, here as the first of a
        // group and below inside one.
        if (!SplitSVObjectID(ids[i], project, number) || number == 0) {
            ++i;
            continue;
        }
        const QString prefix = ids[i].left(10);
        QStringList group;
        // The first pass always matches, as the prefix was taken from this very id, so i moves on
        // and the outer loop ends. Only neighbours are grouped: locations in the order A, A, B, A
        // give three groups.
        while (i < ids.size() && ids[i].left(10) == prefix) {
            QString p;
            int n = 0;
            if (SplitSVObjectID(ids[i], p, n) && n != 0)
                group.append(ids[i]);
            ++i;
        }
        // A location that cannot be loaded is left out and the loop goes on with the next group.
        if (TWClass_LoadedBorlexObject* location = DATA_TryLoadLocation(project, number))
            FillObject(location, group, frameObject, total);
    }
}

// The answer tells whether an id query is in use, not whether it found something: true with an
// empty list means that FillFrameObject reports nothing, while false means that it reports the
// object itself.
bool TWClass_DrawReport::GetObjectIDQueryList(TWQResultObjectType frameObjectType, const QString& frameObjectID,
                                              QStringList& list) const
{
    list.clear();
    const TWClass_Report* report = Report();
    const TWClass_ReportDataSource* source = report ? report->ReportDataSource() : nullptr;
    if (!report || report->ReportType() != TGrfReportType::grfrp_basic || !source || !source->CanUseObjectIDQuery() ||
        source->ObjectIDQuery().isEmpty())
        return false;
    TWClass_WQSingleQuery* query = DATA_GetSourceQuery(source->ObjectIDQuery());
    if (!query)
        return false;
    const TLoadedSingleQueryResult* result =
        DATA_FrameQueryResultNeeded(*query, frameObjectType, frameObjectID, nullptr, true);
    const TWClass_Table* table = result ? result->ResultTable.get() : nullptr;
    // The ids are expected in the first column of the result.
    for (int32_t r = 0; table && r < table->RecordCount(); ++r)
        if (const TWClass_Record* record = table->GetRecord(r))
            list.append(record->GetValue(0));
    return true;
}

void TWClass_DrawReport::FillObject(TWClass_LoadedBorlexObject* object, const QStringList& invidList,
                                    const TFrameObject& frameObject, std::unique_ptr<TWClass_GReport>& total)
{
    const TWClass_Report* report = Report();
    if (!report || !object)
        return;
    // The data sequence has to be loaded before GReportForObject looks for its table.
    if (report->HandleDataSequences())
        if (TWClass_BorlexObject* location = object->LoadedObject())
            location->DATASEQ_CheckLoadGraphicData(INFO_IsPartOfSFrame(), INFO_UnitSystem(),
                                                    report->GetDataSequenceName(location));
    std::unique_ptr<TWClass_GReport> rows =
        GReportForObject(object, invidList, frameObject.ID, frameObject.Type, frameObject.SourceQuery);
    if (!rows)
        return;
    // The first rows become the total, even without lines, and fix the number of columns for the
    // objects that follow.
    if (!total) {
        total = std::move(rows);
        return;
    }
    // Rows are joined to the columns of the first object, so an object with another number of
    // columns, as automatic columns can give, is left out.
    if (rows->LineCount() == 0 || rows->ColumnCount() != total->ColumnCount())
        return;
    const TWClass_ReportDataSource* source = report->ReportDataSource();
    // The break stands between two objects only; the first one went into total above without it.
    if (source && source->PageBreakOnNewObject())
        total->AddNewPage();
    total->AddReport(*rows);
}

std::unique_ptr<TWClass_GReport> TWClass_DrawReport::GReportForObject(TWClass_LoadedBorlexObject* object,
                                                                      const QStringList& invidList,
                                                                      const QString& frameObjectID,
                                                                      TWQResultObjectType frameObjectType,
                                                                      TWClass_WQSingleQuery* sourceQuery)
{
    const TWClass_Report* report = Report();
    if (!report)
        return nullptr;
    // What is not read straight from a table of the object goes through the measurements, queries
    // and calculated kinds included.
    if (!report->IsSVDataReport())
        return GReportFromMeasurements(object, invidList, frameObjectID, frameObjectType, sourceQuery);
    TWClass_BorlexObject* location = object ? object->LoadedObject() : nullptr;
    if (!location)
        return nullptr;
    const TWClass_ReportDataSource* source = report->ReportDataSource();
    if (report->IsDataSequenceReport()) {
        const TWClass_Table* table = location->DATASEQ_FindTableByName(report->GetDataSequenceName(location));
        return GReportFromTable(object, table, nullptr, location->GetLanguageID());
    }
    if (report->IsDataSequenceSummaryReport()) {
        std::unique_ptr<TWClass_Table> summary = location->DATASEQ_CreateSummaryTable(true);
        return GReportFromTable(object, summary.get(), nullptr, location->GetLanguageID());
    }
    if (report->IsDynamicMeasurementReport()) {
        const TWClass_Table* table = location->DYNMESDATA_FindTable(source ? source->DataSource() : QString());
        return GReportFromTable(object, table, nullptr, location->GetLanguageID());
    }
    const QString descriptor = GetFinalLogDataSourceDesc(source ? source->DataSource() : QString());
    const TWClass_Table* table = location->TABLES_FindTable(descriptor);
    if (!table)
        return nullptr;
    const int32_t translation = location->TRC_GetDrvNumb(descriptor);
    QStringList selectors;
    if (source)
        source->GetSummarySelectorList(selectors);
    if (selectors.isEmpty())
        return GReportFromTable(object, table, invidList.isEmpty() ? nullptr : &invidList, translation);
    // With selectors the rows come from a reduced table that PrepareDataForCalulation fills; the
    // object's own table is passed as const and is only read.
    auto reduced = TW_Borlex::CreateRoot<TWClass_Table>();
    reduced->PrepareDataForCalulation(*table, selectors.join(u"\r\n"_s));
    return GReportFromTable(object, reduced.get(), invidList.isEmpty() ? nullptr : &invidList, translation);
}

std::unique_ptr<TWClass_GReport> TWClass_DrawReport::GReportFromMeasurements(TWClass_LoadedBorlexObject* object,
                                                                             const QStringList& invidList,
                                                                             const QString& frameObjectID,
                                                                             TWQResultObjectType frameObjectType,
                                                                             TWClass_WQSingleQuery* sourceQuery)
{
    TWClass_Report* report = Report();
    TWClass_MesdataInvidList* mesdata = DATA_GetMesData();
    if (!report || !mesdata || !DATA_GetMeasurementDescription())
        return nullptr;
    if (report->ReportType() == TGrfReportType::grfrp_calculated) {
        // Calculated kinds pass the rows through the calculation of their kind.
        const TCalculatedReportKind& calculation = CalculatedReportKind(report->CalcReportType());
        if (!calculation)
            return nullptr;
        TCalculatedReportRequest request;
        request.Element = this;
        request.Object = object;
        request.InvidList = invidList;
        request.FrameObjectID = frameObjectID;
        request.FrameObjectType = frameObjectType;
        request.SourceQuery = sourceQuery;
        return calculation(request);
    }
    if (report->ReportType() != TGrfReportType::grfrp_basic)
        return nullptr;
    const TWClass_ReportDataSource* source = report->ReportDataSource();
    if (!source)
        return nullptr;
    TWClass_BorlexObject* location = object ? object->LoadedObject() : nullptr;
    const TWClass_TableSelection* selection = source->TableSelection();
    const QString expression = selection ? selection->Expression() : QString();
    const TWClass_ReportColsDef* definition = report->ReportColsDef();
    const TReportColumDefinitionType columnKind =
        definition ? definition->ColumDefinitionType() : TReportColumDefinitionType::rcdft_Manually;
    const int32_t language = location ? location->GetLanguageID() : 0;
    auto result = TW_Borlex::CreateRoot<TWClass_Table>();
    TSVO_InterpretationTypes options;
    if (source->InterpretSymbolValues())
        options |= tsvo_DoInterpret;
    // This option is the reverse of its switch: empty lines are asked for unless the source wants
    // them removed.
    if (!source->RemoveEmptyMeasurementLines())
        options |= tsvo_AddEmptyMesDS;
    if (report->IsReportQuery()) {
        if (!sourceQuery)
            return nullptr;
        QStringList fields;
        // A query for a whole frame, which has no frame object id, is narrowed to the fields the
        // hand-made columns use, and may then be asked for distinct records. With columns from the
        // data source, or for a single frame object, no field list is passed.
        const bool manually = frameObjectID.isEmpty() && columnKind == TReportColumDefinitionType::rcdft_Manually;
        if (manually)
            report->AddQueryFieldNames(fields);
        DATA_FrameQueryResultNeeded(*sourceQuery, frameObjectType, frameObjectID, manually ? &fields : nullptr,
                                    manually && source->UseDistinctInQuery());
        if (columnKind == TReportColumDefinitionType::rcdft_DataSource)
            options |= tsvo_BuildSMPDATTIM;
        sourceQuery->GetActFrameResult(frameObjectType, frameObjectID, *result, options, expression,
                                       source->PreSelection());
        return GReportFromTable(object, result.get(), nullptr, language);
    }
    QStringList dataTypes;
    // The data types the report uses are found and loaded first, because MakeSummaryTable below
    // builds its table from them for the same ids.
    report->GetUsedDatTypes(dataTypes);
    DATA_LoadMessData(invidList, dataTypes);
    const uint16_t invidType = uint16_t(std::max(0, GetDataSourceType()));
    options |= tsvo_AppendExtMesData | tsvo_MakeLayerSelection | tsvo_TranslateSpecialStyleSheets;
    if (source->SampleWDConnect() == TSampleWDConnect::sgdc_top)
        options |= tsvo_SampleGroundDescriptionAtTop;
    mesdata->MakeSummaryTable(location, invidType, source->FullDataSource(), *result, options, expression,
                              source->PreSelection(), dataTypes, invidList);
    // No ids are passed, since MakeSummaryTable has already received them.
    return GReportFromTable(object, result.get(), nullptr, language);
}

std::unique_ptr<TWClass_GReport> TWClass_DrawReport::GReportForFrameQuery()
{
    const TWClass_Report* report = Report();
    const TWClass_ReportDataSource* source = report ? report->ReportDataSource() : nullptr;
    TWClass_WQSingleQuery* query = source ? DATA_GetSourceQuery(source->DataSource()) : nullptr;
    TWClass_LoadedBorlexObject* object = DATA_GetElementOrDBBorlexObject();
    if (!query || !object)
        return nullptr;
    if (query->LoadedResults)
        query->LoadedResults->ClearEmptyINVIDResults();
    // The empty frame object id stands for the whole frame; the object only supplies the location
    // and the language.
    return GReportForObject(object, {}, QString(), tmofot_location, query);
}

std::unique_ptr<TWClass_GReport> TWClass_DrawReport::GReportFromTable(TWClass_LoadedBorlexObject* object,
                                                                      const TWClass_Table* table,
                                                                      const QStringList* invidList,
                                                                      int32_t defaultTranslation)
{
    TWClass_Report* report = Report();
    TWClass_MesdataInvidList* mesdata = DATA_GetMesData();
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    TWClass_BorlexObject* location = object ? object->LoadedObject() : nullptr;
    // A table without records gives no report at all, not one with headings only; headings without
    // data are left to DrawHeadersWithoutData and the drawing.
    if (!report || !table || table->RecordCount() == 0 || !mesdata || !scale)
        return nullptr;
    TWClass_ReportCols* columns = report->ReportCols();
    const TWClass_ReportColsDef* definition = report->ReportColsDef();
    auto rows = TW_Borlex::CreateRoot<TWClass_GReport>();
    const bool automatic =
        definition && definition->ColumDefinitionType() == TReportColumDefinitionType::rcdft_DataSource;
    // Automatic columns follow the fields of the table they read, at every filling.
    const TWClass_TableStructure* structure = table->TableStructure();
    // This changes the columns in the report definition, not a copy, so it has to come before the
    // loop that reads them.
    if (automatic && structure && structure->FieldDefs())
        definition->CreateColumnsFromFields(*columns, *structure->FieldDefs());
    for (qsizetype c = 0; c < columns->Count(); ++c) {
        TWClass_ReportCol* column = columns->Column(c);
        // A target column is added even for a missing definition column, so the positions in both
        // sets stay the same.
        TWClass_GReportColumn* target = rows->Columns()->AddColumn();
        if (column)
            target->CalcFromTable(*mesdata, location, *table, invidList, *column, defaultTranslation,
                                  scale->AngleFactor);
    }
    if (automatic)
        // Every field is shown: no line or column rules for automatic columns.
        return rows;
    const TWClass_ReportDataSource* source = report->ReportDataSource();
    // Lines go before columns, so the column rules see the lines that remain.
    if (source)
        rows->CheckRemoveLines(*columns, source->RemoveDuplicateLines(), source->EmptyCheckCol(),
                               source->RemoveEmptyLines());
    rows->CheckRemoveColumns(*columns);
    return rows;
}

// --- Legend ---------------------------------------------------------------------------------------

void TWClass_DrawReport::LEGEND_FinalCalculation()
{
    if (!FLegendItems)
        FLegendItems = TW_Borlex::CreateRoot<TWClass_LegendItems>();
    // Built anew each time, so the entries follow the present columns; reports other than basic
    // ones keep an empty legend.
    FLegendItems->FreeAll();
    const TWClass_Report* report = Report();
    if (!report || report->ReportType() != TGrfReportType::grfrp_basic)
        return;
    const TWClass_ReportCols* columns = report->ReportCols();
    for (qsizetype c = 0; columns && c < columns->Count(); ++c) {
        const TWClass_ReportCol* column = columns->Column(c);
        if (!column)
            continue;
        const TWClass_ReportColLegendText* legend = column->ReportColLegendText();
        const TWClass_ReportColParams* params = column->ColParams();
        // The mark for an empty column depends on the calculated data, which is why the legend is
        // made after the content. A legend text set to show always keeps the entry of an empty
        // column.
        if (params && params->IsEmptyColumn && !(legend && legend->ShowAlways()))
            continue;
        const QString symbol =
            column->UseRTFColumnTitle() ? RTFToPlainText(column->ColumnTitleRTF(), false) : column->ColumnTitle();
        if (symbol.isEmpty())
            continue;
        // The heading becomes the symbol and the legend text its explanation; without a legend
        // text the explanation is empty. RTF headings were reduced to plain text above, hence the
        // symbol's RTF switch is set off.
        TWClass_LegendItem* item =
            FLegendItems->AddItem(legend ? legend->LegendText() : QString(), legit_NotSpecified);
        if (!item || !item->LegendSymbols())
            continue;
        auto* text = item->LegendSymbols()->AddClassToCollection<TWClass_SymbolText>();
        text->SetUseRTFText(false);
        text->SetText(symbol);
    }
}

// --- Size, pages and drawing ----------------------------------------------------------------------

int32_t TWClass_DrawReport::Paginate(TWO_DeviceContext& dc, const TWO_System& world, TWClass_DrawText& text,
                                     const TWClass_ReportLayout& layout)
{
    TWClass_GraphicDrawReport& content = *GraphicDrawReport;
    const int32_t yWide = Basic()->YWide();
    FlexPages.PagePictures.clear();
    FlexPages.PagePictures.push_back(TPagePictRange{0, 0});
    FlexPages.PageCount = 1;
    // Captions repeated by an earlier run are real lines in the content; left in, they would pile
    // up with each calculation.
    content.RemoveInsertedDynCaptions();
    int64_t used = content.HeaderHeight1;
    bool firstOnPage = true;
    qsizetype lastCaption = -1;
    int32_t widest = 0;
    // Closes the page before line i and opens the next one at i. At the page limit it sets
    // CalcError and answers false; the walk then ends and CalcDraw leaves the report as not
    // drawable.
    const auto pageBreak = [&](qsizetype i) {
        FlexPages.PagePictures.back().EndPic = int32_t(i - 1);
        if (FlexPages.PageCount > TFlexPages::MaxPageCount) {
            CalcError = CalcErrorTooManyPages;
            return false;
        }
        ++FlexPages.PageCount;
        FlexPages.PagePictures.push_back(TPagePictRange{int32_t(i), int32_t(i)});
        return true;
    };
    qsizetype i = 0;
    while (i < content.LineCount()) {
        content.CalculateSizeOfLine(i, text, layout, dc, world);
        TWClass_GReportLine* line = content.Line(i);
        if (!line) {
            ++i;
            continue;
        }
        widest = std::max(widest, line->GraphicLineWidth);
        if (line->IsRepeatDynCaption)
            lastCaption = i;
        // A page-break line opens the new page itself, and its height is not added to the sum. As
        // the last line it makes no break, since nothing would follow on the new page.
        if (line->IsNewPageLine) {
            if (i < content.LineCount() - 1) {
                if (!pageBreak(i))
                    break;
                used = content.HeaderHeight2;
                firstOnPage = true;
            }
            ++i;
            continue;
        }
        // The first line of a page gets a copy of the last repeating caption above it, unless it
        // is a caption itself. InsertedDynCaption points from the copy to its original and so
        // tells it from a line of the data.
        if (firstOnPage && lastCaption >= 0 && lastCaption != i && !line->IsDynCaption) {
            const TWClass_GReportLine* caption = content.Line(lastCaption);
            TWClass_GReportLine* copy = content.Lines()->InsertLine(i);
            copy->AssignClass(caption);
            copy->InsertedDynCaption = caption;
            content.CalculateSizeOfLine(i, text, layout, dc, world);
            used += copy->GraphicLineHeight;
            // The insertion moved the line to the next index, so it is fetched again there. The
            // caption's index lies before the insertion and stays valid.
            ++i;
            line = content.Line(i);
            if (lastCaption >= i - 1)
                lastCaption = -1;
        }
        // A line taller than the element is cut to its height, as no page could hold it.
        if (line->GraphicLineHeight > yWide)
            line->GraphicLineHeight = yWide;
        used += line->GraphicLineHeight;
        // The first line of a page is accepted even if header and line together are too tall.
        // Without this the walk would break before the same line until the page limit is reached.
        if (used <= yWide || firstOnPage) {
            firstOnPage = false;
            ++i;
            continue;
        }
        // The index is not advanced: the line is taken up again as the first of the new page, and
        // its height is then added to that of the second header.
        if (!pageBreak(i))
            break;
        used = content.HeaderHeight2;
        firstOnPage = true;
    }
    if (CalcError == CalcErrorNone)
        FlexPages.PagePictures.back().EndPic = int32_t(content.LineCount() - 1);
    // The height left on the last page, negative if its content is taller than the element. It has
    // a use for a single page only, and CalcDraw adjusts or clears it.
    VerticalAlignOffset = int32_t(std::clamp<int64_t>(yWide - used, INT32_MIN, INT32_MAX));
    return widest;
}

void TWClass_DrawReport::CalcDraw(TWO_DeviceContext& calcDC)
{
    // The element counts as not drawable from here on; CalcOK becomes true again only after paging
    // without error.
    CalcOK = false;
    CalcError = CalcErrorNone;
    FlexPages.Clear();
    TWClass_Report* report = Report();
    TWClass_GraphicBasic* basic = Basic();
    if (report && basic) {
        // The dynamic widths are prepared first, because the column defaults, the line sizes and
        // the sums below build on them.
        report->PrepareColWide();
        if (GraphicDrawReport)
            GraphicDrawReport->RefreshColumnDefaults(*report->ReportCols());
        if (HasPict()) {
            const TWO_System world = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
            auto text = TW_Borlex::CreateChild<TWClass_DrawText>(this);
            const TWClass_ReportLayout& layout = *report->ReportLayout();
            // Paginate starts its sums with the header heights, so they are calculated before it.
            GraphicDrawReport->CalculateHeaderHeight(*text, world, layout, calcDC);
            const int32_t widest = Paginate(calcDC, world, *text, layout);
            CalcOK = CalcError == CalcErrorNone;
            // The width does not fall to 0: a result below 1 is replaced by 50, here and in the
            // branch for headings only.
            basic->SetXWide(widest < 1 ? 50 : widest);
            HorizontalAlignOffset = 0;
            const bool isBasic = report->ReportType() == TGrfReportType::grfrp_basic;
            const TWClass_ReportColsDef* definition = report->ReportColsDef();
            if (isBasic && definition && !definition->UseReportWidthFixed() &&
                definition->ReportHorizontalAlign() != TReportHorizontalAlign::rha_Left) {
                // The width of the empty columns is the room the alignment can use. Aligned right
                // the report moves by all of it, centred by half: empty columns of 30 and 10 give
                // offsets of 40 and 20.
                int64_t removed = 0;
                const TWClass_ReportCols* columns = report->ReportCols();
                for (qsizetype c = 0; c < columns->Count(); ++c)
                    if (const TWClass_ReportCol* column = columns->Column(c))
                        if (column->ColParams() && column->ColParams()->IsEmptyColumn)
                            removed += column->ColParams()->ColWideDynamic;
                if (definition->ReportHorizontalAlign() == TReportHorizontalAlign::rha_Center)
                    removed /= 2;
                HorizontalAlignOffset = int32_t(std::clamp<int64_t>(removed, 0, INT32_MAX));
            }
            if (isBasic && FlexPages.PageCount == 1 && definition &&
                definition->ReportVerticalAlign() != TReportVerticalAlign::rva_Top) {
                // Paginate left the whole free height in the offset. Centred reports keep half, an
                // alignment that is neither top nor centre keeps all of it; top-aligned reports
                // and those of several pages start directly under the header.
                if (definition->ReportVerticalAlign() == TReportVerticalAlign::rva_Center)
                    VerticalAlignOffset /= 2;
            } else {
                VerticalAlignOffset = 0;
            }
        } else if (DrawHeadersWithoutData()) {
            // No lines, but headings are wanted: the width comes from the columns alone, and
            // CalcOK stays false, so DrawToDevice takes its branch for headings only.
            const int32_t sum = report->ReportCols()->GetSumColWideDynamic(0);
            basic->SetXWide(sum < 1 ? 50 : sum);
        }
    }
    // This part runs also without a report or content. The coordinates follow the new width before
    // the base class calculates and the enclosing frame is told of the change.
    CalcWorldCoord();
    TWClass_GraphicElementar::CalcDraw(calcDC);
    FrameCALC_ChildUpdated(WLPU_NoMaster);
}

void TWClass_DrawReport::SetExtention()
{
    const TWClass_GraphicBasic* basic = Basic();
    if (!basic) {
        TWClass_GraphicElementar::SetExtention();
        return;
    }
    // Uses the same horizontal offset as DrawToDevice, so the extent covers what is drawn and not
    // the unshifted position.
    const int32_t left = basic->XPos() + HorizontalAlignOffset;
    ExtR = TWRect{left, basic->YPos(), left + basic->XWide(), basic->YPos() + basic->YWide()};
    CalculateScreenRefreshRectangle();
}

bool TWClass_DrawReport::GetMinElWide(int32_t /*aUserWide*/, int32_t& objXWide, int32_t& objYBeg, int32_t& objYEnd)
{
    objXWide = Basic() ? Basic()->XWide() : 0;
    objYBeg = 0;
    objYEnd = 0;
    return CanDrawReport();
}

void TWClass_DrawReport::DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                      const TWO_System& world, const TWL_DrawOptions& drawOpt)
{
    if (!drawDC)
        return;
    TWClass_Report* report = Report();
    const TWClass_GraphicBasic* basic = Basic();
    if (!report || !basic)
        return;
    if (!CanDrawReport() && !DrawHeadersWithoutData()) {
        // The marker's colour tells the reason: no database, content that could not be drawn, or
        // no content at all.
        if (DrawOptionsNoData(drawOpt)) {
            const bool hasDatabase = DATA_PJODatabase() != nullptr;
            DrawErrorFaks(*drawDC, world, !hasDatabase ? 0xFF0000 : (GraphicDrawReport ? 0x0000FF : 0xFF00FF));
        }
        return;
    }
    int32_t page = 1;
    // Nothing is drawn on pages of the graphic that the report does not reach.
    if (!CheckDrawReport(page))
        return;
    auto* group = static_cast<TWClass_GrfExpGroup*>(CheckExportBlock(parentClass, basic->ElementName()));
    const TWClass_ReportLayout& layout = *report->ReportLayout();
    const int32_t left = basic->XPos() + HorizontalAlignOffset;
    const int32_t right = left + basic->XWide();
    const int32_t top = LinesTop(page);
    auto text = TW_Borlex::CreateChild<TWClass_DrawText>(this);
    // The context holds plain pointers to objects of this call, so it must not be kept beyond it.
    TGReportDrawContext context;
    context.DC = drawDC;
    context.ExportGroup = group;
    context.World = &world;
    context.DrawOptions = drawOpt;
    context.Text = text.get();
    context.Layout = &layout;
    context.Layer = basic->Layer();
    const bool withContent = CanDrawReport();
    // GetPagePictEnd leaves out the vertical offset that LinesTop has in it, so it is added here
    // for page 1; otherwise the background would end too early.
    const int32_t bottom = withContent ? GetPagePictEnd(page) + (page == 1 ? VerticalAlignOffset : 0) : top;
    if (withContent && top < bottom && layout.BackGround()) {
        // Drawn before the lines, which it would otherwise cover.
        auto background = TW_Borlex::CreateRoot<TWClass_DrawRectangle>();
        background->SimpleBackGroundOut(this, context.Layer, drawDC, group, world, layout.BackGround(), drawOpt,
                                        TWRect{left, top, right, bottom});
    }
    if (withContent) {
        GraphicDrawReport->DrawHeader(context, page, left, right, basic->YPos());
    } else {
        // Headings only: a temporary content takes the columns and the header from the definition,
        // is measured and draws its header. It goes at the end of the block, and GraphicDrawReport
        // is not touched.
        auto empty = TW_Borlex::CreateChild<TWClass_GraphicDrawReport>(this);
        empty->RefreshColumnDefaults(*report->ReportCols());
        empty->RefreshHeader(*report->ReportHeader());
        empty->CalculateHeaderHeight(*text, world, layout, *drawDC);
        empty->DrawHeader(context, page, left, right, basic->YPos());
        return;
    }
    const int32_t first = FlexPages.BeginPic(page);
    const int32_t last = FlexPages.EndPic(page);
    int32_t y = top;
    for (int32_t i = first; i >= 0 && i <= last; ++i) {
        const TWClass_GReportLine* line = GraphicDrawReport->Line(i);
        if (!line)
            continue;
        // The last argument tells whether the line ends the page. The y grows by the heights
        // Paginate measured, the same that GetPagePictEnd sums up.
        GraphicDrawReport->DrawLine(context, i, left, y, i == last);
        y += line->GraphicLineHeight;
    }
    // The frame is drawn last and down to the y really reached; a page whose lines have no height
    // gets none. The four strokes run along the top, right, bottom and left.
    if (top < y && layout.Boundaries()) {
        TWClass_Line& pen = *layout.Boundaries();
        pen.DrawWorld(drawDC, group, world, context.Layer, left, top, right, top);
        pen.DrawWorld(drawDC, group, world, context.Layer, right, top, right, y);
        pen.DrawWorld(drawDC, group, world, context.Layer, right, y, left, y);
        pen.DrawWorld(drawDC, group, world, context.Layer, left, y, left, top);
    }
}

void TWClass_DrawReport::GetProblemInfo(TWL_ProblemInfo& problemInfo) const
{
    // The problems of the frame objects are collected in any case; the report's own follow only
    // with a database and without a successful calculation.
    GetProblemInfoFrameObjects(problemInfo);
    if (!DATA_PJODatabase() || CalcOK)
        return;
    const TWClass_Report* report = Report();
    if (!GraphicDrawReport) {
        // Without content a plug-in report gives the message kept in LastPluginError, while the
        // other kinds are taken as having an empty table.
        if (report && report->IsReportPlugin()) {
            problemInfo.TheProblem = ProblemPlugin;
            problemInfo.TheProblemStr = LastPluginError;
            problemInfo.TheLoesung = TextCheckModule;
        } else {
            problemInfo.TheProblem = TextTableEmpty;
            problemInfo.TheLoesung = 0;
        }
    } else if (CalcError == CalcErrorTooManyPages) {
        // Content exists but needs more pages than allowed; a greater element height makes fewer
        // pages.
        problemInfo.TheProblem = TextTooManyPages;
        problemInfo.TheLoesung = TextIncreaseHeight;
    }
}

// --- AGS ------------------------------------------------------------------------------------------

void TWClass_DrawReport::IntExportToAGS(QStringList& list, int32_t& columnCount, bool isAGS40) const
{
    if (!GraphicDrawReport)
        return;
    const TWClass_Report* report = Report();
    const TWClass_ReportCols* columns = report ? report->ReportCols() : nullptr;
    // The counter belongs to the caller and is 0 at the first report, so heading lines that set it
    // are not written again for the next one. They stand in the title of the first column, divided
    // by carriage returns, and the second holds the field names: "A\rB,C,D" sets the counter to 3.
    if (columnCount == 0 && columns && columns->Column(0) && columns->Column(0)->ColParams()) {
        QStringList parts;
        for (const QString& part : columns->Column(0)->ColParams()->FinalTitle().split(u'\r'))
            if (const QString trimmed = part.trimmed(); !trimmed.isEmpty())
                parts.append(trimmed);
        list.append(parts);
        if (parts.size() >= 2)
            columnCount = int32_t(parts[1].split(u',').size());
    }
    QStringList lines;
    GraphicDrawReport->GetContentSeparated(lines, u',', false);
    // For AGS 4.0 the lines are taken over whole; the splitting below applies to the other form.
    if (isAGS40) {
        list.append(lines);
        return;
    }
    constexpr qsizetype LongestLine = 230;
    // The pattern is greedy: it runs to the last quote followed by a comma, so the prefix holds
    // the fields before the last one, and the last field is the one that is split.
    static const QRegularExpression quoted(uR"(".*",)"_s);
    for (QString line : lines) {
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        // Without a known column count the number of empty fields in a continuation line is
        // unknown, so the line stays whole.
        if (line.size() < LongestLine || columnCount <= 1) {
            list.append(line);
            continue;
        }
        const QRegularExpressionMatch match = quoted.match(line);
        const QString prefix = match.hasMatch() ? match.captured(0) : QString();
        QString rest = line.mid(match.hasMatch() ? match.capturedEnd(0) : 0);
        if (rest.startsWith(u'"'))
            rest.remove(0, 1);
        if (rest.endsWith(u'"'))
            rest.chop(1);
        const QString base = prefix + u'"';
        // What the prefix and the opening quote leave for the last field: a prefix of 12
        // characters leaves 217.
        const qsizetype width = LongestLine - base.size();
        // The fields before the last one already fill the line. Splitting the last field would not
        // help, and a width below 1 would keep the loop at the end from advancing.
        if (width <= 0) {
            list.append(line);
            continue;
        }
        if (rest.isEmpty()) {
            list.append(base + u'"');
            continue;
        }
        list.append(base + rest.left(width) + u'"');
        QString emptyFields;
        // Counts from 2 because the mark and the continued text fill two fields: with 5 columns, 3
        // empty fields stand between them.
        for (int32_t i = 2; i < columnCount; ++i)
            emptyFields += u"\"\","_s;
        // The first piece is already written, so this starts at width: a field of 500 characters
        // and a width of 217 gives pieces of 217, 217 and 66.
        for (qsizetype at = width; at < rest.size(); at += width)
            list.append(u"\"<CONT>\","_s + emptyFields + u'"' + rest.mid(at, width) + u'"');
    }
}
