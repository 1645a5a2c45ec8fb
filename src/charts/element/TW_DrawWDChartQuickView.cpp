// The chart element in the layout's editing and publishing services: the quick settings it takes
// from and gives to the quick view, the parameter trees and lists of its property pages, and the
// link areas of a time line's axis labels on a portal page.
#include "charts/element/TW_DrawWDChart.h"

#include "automation/links/TW_WLConditionLinks.h"
#include "charts/model/TW_DiagParams.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartCircle.h"
#include "charts/model/TW_WDChartSchoeller.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartStiff.h"
#include "charts/model/TW_WDSingleCharts.h"
#include "charts/timeline/TW_QVC_TimeLineWizzard.h"
#include "charts/timeline/TW_QVC_TimeLines.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineRegression.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "graphics/documents/quickview/TW_QVC_AxisParamBase.h"
#include "graphics/documents/quickview/TW_QVC_SelectionSelElement.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineAxisRange.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineLeftAxisParam.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineRightAxisParam.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineStartRelative.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineTimeAxisScale.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineYAxisScaleLeft.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineYAxisScaleRight.h"
#include "graphics/documents/quickview/TW_QVC_XAxisParam.h"
#include "graphics/documents/quickview/TW_QVC_XAxisRange.h"
#include "graphics/documents/quickview/TW_QVC_XAxisScale.h"
#include "graphics/documents/quickview/TW_QVC_YAxisParam.h"
#include "graphics/documents/quickview/TW_QVC_YAxisRange.h"
#include "graphics/documents/quickview/TW_QVC_YAxisScale.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/portal/TW_LinkMapItems.h"
#include "graphics/elements/portal/TW_PortalLinkMap.h"
#include "logs/params/TW_AngleParam.h"
#include "logs/params/TW_ExtValueAxisRange.h"
#include "logs/params/TW_LegendMacro.h"
#include "logs/params/TW_TableSelection.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurements/model/TDataTypeTabList.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_PreSelection.h"
#include "querymodel/TW_Selector.h"
#include "schema/fields/TLTO_BuildFieldListOptions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWDrawWDChartQuickViewDetail {

// The Text constants are numbers of localized texts and go to LocalizedString or straight to a
// tree node as its caption; the Image constants go to the nodes and list entries as their
// pictures. The two kinds differ in type, uint16_t and int32_t.
constexpr uint16_t TextNoValuesWithoutObject = 2715;
constexpr uint16_t TextAllDataTypes = 3325;
constexpr uint16_t TextObjectManagerQuery = 5884;
constexpr uint16_t TextSeriesParameter = 3598;
constexpr uint16_t TextValueToBeShown = 3426;
constexpr uint16_t TextXAxis = 1279;
constexpr uint16_t TextYAxis = 1275;
constexpr uint16_t TextParameterLong = 3712;
constexpr uint16_t TextParameterShort = 3713;
constexpr uint16_t TextUnit = 7090;
constexpr int32_t ImageSeriesParameter = 125;
constexpr int32_t ImageParameter = 110;
constexpr int32_t ImageDataTypes = 122;
constexpr int32_t ImageQuery = 90;

// A null object gives false, so callers need no check of their own. A class derived from T matches
// as well, which makes the order of tests in the chains below matter: the first match decides.
template <class T> bool Is(const TW_Borlex* object)
{
    return dynamic_cast<const T*>(object) != nullptr;
}

// The series-parameter node of the legend macros.
TWClass_BorlexTreeNode* SeriesParameterNode(TWClass_BorlexTree& tree)
{
    // Each macro helper below calls this once and hangs all its macros on the returned node, and
    // BuildParameterTree calls at most one of these helpers for a tree.
    return tree.AddNameDescriptorNode(nullptr, TextSeriesParameter, nullptr, ImageSeriesParameter,
                                      u"CALCPARS"_s);
}

void AddFixedLineMacro(TWClass_BorlexTree& tree)
{
    tree.AddNameDescriptorNode(SeriesParameterNode(tree), TextValueToBeShown, nullptr, ImageParameter,
                               u"%FIXEDLINEVALUE"_s);
}

// The long and short name and the unit of both axes' parameters, or the long names only.
void AddAxisMacros(TWClass_BorlexTree& tree, bool longNamesOnly)
{
    // The node is fetched once, before the loops, so that the macros of both axes end up under the
    // same parent.
    TWClass_BorlexTreeNode* node = SeriesParameterNode(tree);
    const std::pair<uint16_t, QString> axes[] = {{TextXAxis, u"X"_s}, {TextYAxis, u"Y"_s}};
    const std::pair<uint16_t, QString> parts[] = {{TextParameterLong, u"PARAMLONG"_s},
                                                  {TextParameterShort, u"PARAMSHORT"_s},
                                                  {TextUnit, u"PARAMUNIT"_s}};
    // Caption and macro are put together from the same pair of loops. X with the long name gives
    // %XAXISPARAMLONG, Y with the unit gives %YAXISPARAMUNIT. All parts make 2 x 3 = 6 nodes; with
    // longNamesOnly the two PARAMLONG nodes remain.
    for (const auto& [axisText, axis] : axes)
        for (const auto& [partText, part] : parts) {
            // The filter compares the text number of the part, so the entry for the long name must
            // keep TextParameterLong as its key in the table above.
            if (longNamesOnly && partText != TextParameterLong)
                continue;
            tree.AddNameDescriptorNode(node, LocalizedString(axisText) + u' ' + LocalizedString(partText),
                                       nullptr, ImageParameter, u'%' + axis + u"AXIS"_s + part);
        }
}

void AddGrainMacros(TWClass_BorlexTree& tree)
{
    // Each entry pairs the number of the caption text with the macro it stands for. The nodes are
    // added in table order, so moving an entry moves it in the tree. The macro spelling, mixed
    // case included, is passed on unchanged.
    static const std::pair<uint16_t, const char16_t*> macros[] = {
        {5404, u"%GRAININDICATORS"}, {5412, u"%GRAINKeyName"},     {5405, u"%GRAIN_U"},
        {5411, u"%GRAIN_C"},         {5406, u"%GRAINKf_Beyer"},    {8378, u"%GRAINKf_BeyerLagerung"},
        {5407, u"%GRAINKf_Hazen"},   {5409, u"%GRAINKf_Seelheim"}, {5408, u"%GRAINKf_USBR"},
        {5319, u"%GRAINExNr"},       {5321, u"%GRAINExType"},      {5322, u"%GRAINExPerson"},
        {5323, u"%GRAINAccDate"},    {5324, u"%GRAINExDate"},      {1825, u"%GRAINComment"},
        {1822, u"%GRAINSoilType"},   {5391, u"%GRAINd10"},         {5392, u"%GRAINd30"},
        {5602, u"%GRAINd50"},        {5393, u"%GRAINd60"},         {5603, u"%GRAINd90"},
        {5678, u"%GRAINDg"},         {5679, u"%GRAINFg"},          {5680, u"%GRAINDs"},
        {5681, u"%GRAINKorngrp"},    {9245, u"%GRAINDIN18196"},
    };
    TWClass_BorlexTreeNode* node = SeriesParameterNode(tree);
    for (const auto& [caption, macro] : macros)
        tree.AddNameDescriptorNode(node, caption, nullptr, ImageParameter, QString::fromUtf16(macro));
}

} // namespace TWDrawWDChartQuickViewDetail

// --- Quick view ---

TWClass_GraphicElementar* TWClass_DrawWDChart::QView_IAmQVClassHandler(TW_Borlex* config)
{
    using namespace TWDrawWDChartQuickViewDetail;
    // Decides whether this chart offers the given quick setting: the element itself is the answer
    // for yes, null for no. QView_PrepareConfigClass and QView_DoPropChange both pass through here
    // first and then use WDChart() without a check, so a non-null result must keep implying that
    // the chart exists.
    const TWClass_WDChart* chart = WDChart();
    if (!chart || !config)
        return nullptr;
    const TCTO_DiagrammTyp type = chart->ChartType();
    // The lambda is called on the spot; it lets each case return its own yes or no while the
    // translation into this or null stays in one place.
    const bool handled = [&] {
        // A time line setting not matched in this block falls through to the tests after it. There
        // the axis settings fail, as the type is neither XY nor Schoeller, and only the selector
        // setting can still be accepted.
        if (type == wdtTimeLine) {
            const TWClass_WDTimeLineChart* timeLine = TimeLineChart();
            const TWClass_WDTimeLineAxis* timeAxis = timeLine ? timeLine->TimeAxis() : nullptr;
            const TWClass_WDTimeAxisRange* range = timeAxis ? timeAxis->AxisRange() : nullptr;
            // Without an axis range nothing is offered for a time line, not even the settings that
            // do not look at the range.
            if (!range)
                return false;
            if (Is<TWClass_QVC_TimeLineLeftAxisParam>(config) ||
                Is<TWClass_QVC_TimeLineRightAxisParam>(config) ||
                Is<TWClass_QVC_TimeLineTimeAxisScale>(config))
                return true;
            // The absolute range needs both ends to be fixed, the relative start only a relative
            // start. With a fixed start and a relative end, neither of the two is offered.
            if (Is<TWClass_QVC_TimeLineAxisRange>(config))
                return range->StartType() != tiaxt_relativ && range->EndType() != tiaxt_relativ;
            if (Is<TWClass_QVC_TimeLineStartRelative>(config))
                return range->StartType() == tiaxt_relativ;
            // A scale setting is tied to the ticks: the side's axis must exist and draw them. The
            // right side follows the same rule on its own, so one side can be offered without the
            // other.
            if (Is<TWClass_QVC_TimeLineYAxisScaleLeft>(config))
                return timeLine->LeftYAxis() && timeLine->LeftYAxis()->DrawTicks();
            if (Is<TWClass_QVC_TimeLineYAxisScaleRight>(config))
                return timeLine->RightYAxis() && timeLine->RightYAxis()->DrawTicks();
            if (Is<TWClass_QVC_TimeLine_Wizzard>(config))
                return TWClass_QVC_TimeLine_Wizzard::Offered();
        }
        // A categories chart places its X values by category and keeps its scales to itself: of
        // the axis settings only the Y range is offered.
        const bool valueXY = type == wdtXY && !chart->IsXYCategoriesChart();
        if (Is<TWClass_QVC_XAxisParam>(config) || Is<TWClass_QVC_YAxisParam>(config) ||
            Is<TWClass_QVC_XAxisScale>(config) || Is<TWClass_QVC_XAxisRange>(config))
            return valueXY;
        // A Schoeller chart has Y scale and Y range on offer but none of the X settings, which is
        // why these two tests name its type in addition.
        if (Is<TWClass_QVC_YAxisScale>(config))
            return valueXY || type == wdtSchoeller;
        if (Is<TWClass_QVC_YAxisRange>(config))
            return type == wdtXY || type == wdtSchoeller;
        // Independent of the chart type: the setting is offered as soon as the chart has a quick
        // view selector. The names are collected only because QView_HasQVSelectors needs a list,
        // and are then dropped.
        if (Is<TWClass_QVC_SelectionSelElement>(config)) {
            QStringList names;
            return QView_HasQVSelectors(names);
        }
        return false;
    }();
    return handled ? this : nullptr;
}

bool TWClass_DrawWDChart::QView_PrepareConfigClass(TW_Borlex* config)
{
    // All three conditions have to hold before the chart is touched: the setting is a quick view
    // element, the chart has parameters, and the chart handles this kind of setting. The third one
    // also guarantees that WDChart() is not null further down.
    auto* selector = dynamic_cast<TWClass_QVC_Elementar*>(config);
    TWClass_WDChartParams* params = WDChartParams();
    if (!selector || !params || !QView_IAmQVClassHandler(config))
        return false;
    // The assistant covers more than one setting and has its own way of reading the chart, so it
    // is taken out before the split by chart type.
    if (auto* wizard = dynamic_cast<TWClass_QVC_TimeLine_Wizzard*>(selector))
        return wizard->PrepareFromChart(*params);
    if (WDChart()->ChartType() == wdtTimeLine) {
        // Prepare has to come before Apply. Apply carries the setting's values into the chart
        // parameters, and until Prepare has run those are not values taken from this chart. If
        // Prepare declines, nothing is written.
        if (!TimeLineQuickSettings::Prepare(*selector, *params))
            return false;
        // An axis parameter only shows the formula of that side's series: assigning it back would
        // give every series of the side the first one's formula.
        if (!dynamic_cast<TWClass_QVC_AxisParamBase*>(selector))
            TimeLineQuickSettings::Apply(*selector, *params);
        return true;
    }
    if (ChartAxisQuickSettings::Prepare(*selector, *params))
        ChartAxisQuickSettings::Apply(*selector, *params);
    return false;
}

// The way back from the quick view: the setting is applied to the chart parameters, and the
// pictures are calculated anew only if something was applied. The action number plays no part, and
// a setting the chart does not handle is ignored.
void TWClass_DrawWDChart::QView_DoPropChange(TW_Borlex* config, int32_t /*theAction*/)
{
    auto* selector = dynamic_cast<TWClass_QVC_Elementar*>(config);
    TWClass_WDChartParams* params = WDChartParams();
    if (!selector || !params || !QView_IAmQVClassHandler(config))
        return;
    if (auto* wizard = dynamic_cast<TWClass_QVC_TimeLine_Wizzard*>(selector)) {
        // If the assistant applies nothing, the pictures stay as they are and its three scale
        // fields are not refreshed.
        if (!wizard->ApplyToChart(*params))
            return;
        // This has to run before the axis is read below, because the calculation determines the
        // range. Read earlier, the assistant would get the values of the previous picture.
        CreateElementPicturesCalcDrawDC();
        // The assistant shows the left axis' range and step as the new calculation found them.
        const TWClass_WDTimeLineChart* timeLine = TimeLineChart();
        // A chart without a time line, a left axis or its parameters ends up with a null pointer
        // here, and the assistant keeps the range and step it already had.
        if (const TWClass_ValueAxisParams* left =
                timeLine && timeLine->LeftYAxis() ? timeLine->LeftYAxis()->AxisParams() : nullptr) {
            wizard->RT_YScaleVon = left->StartValue;
            wizard->RT_YScaleBis = left->EndValue;
            wizard->RT_YScaleStep = left->StepValue;
        }
        return;
    }
    // The same split by chart type as in QView_PrepareConfigClass. The two must agree, or a
    // setting would be read by one set of rules and written back by the other.
    const bool applied = WDChart()->ChartType() == wdtTimeLine
                             ? TimeLineQuickSettings::Apply(*selector, *params)
                             : ChartAxisQuickSettings::Apply(*selector, *params);
    if (applied)
        CreateElementPicturesCalcDrawDC();
}

std::vector<TWClass_PreSelection*> TWClass_DrawWDChart::QuickViewPreSelections() const
{
    // Gathers the preselections behind the chart's data for the three selector methods below. Null
    // pointers are left out, so callers use the entries without a check. Time line series are not
    // covered here; those methods ask TimeLineSeries() for them.
    std::vector<TWClass_PreSelection*> preSelections;
    const TWClass_WDChart* chart = WDChart();
    if (!chart)
        return preSelections;
    // Single charts have one data source for the whole chart instead of one per series, so the
    // result holds one entry at most.
    if (chart->ChartType() == wdtSingleCharts) {
        const TWClass_WDSingleCharts* single = chart->SingleCharts();
        if (TWClass_PreSelection* preSelection =
                single && single->DataSource() ? single->DataSource()->PreSelection() : nullptr)
            preSelections.push_back(preSelection);
        return preSelections;
    }
    const TWClass_WDChartSeries* series = WDChartParams() ? WDChartParams()->Series() : nullptr;
    // The test for series stands in the loop condition: with no series the loop does not run and
    // the result stays empty. The entries keep the order of the series, which decides which
    // selector QView_GetQVSelector finds first.
    for (qsizetype i = 0; series && i < series->Count(); ++i) {
        const TWClass_WDChartSerie* serie = series->Serie(i);
        if (TWClass_PreSelection* preSelection =
                serie && serie->DataSource() ? serie->DataSource()->PreSelection() : nullptr)
            preSelections.push_back(preSelection);
    }
    return preSelections;
}

bool TWClass_DrawWDChart::QView_HasQVSelectors(QStringList& list) const
{
    const TWClass_WDChart* chart = WDChart();
    if (!chart)
        return false;
    // Name and selector are collected in pairs because HasQVSelectors delivers both; this method
    // passes on the names, QView_GetQVSelector the selectors.
    std::vector<std::pair<QString, TWClass_Selector*>> selectors;
    // In the loop over the preselections the call stands to the left of the or, so each
    // preselection adds its selectors even when an earlier one has already reported some. With the
    // operands swapped, the names after the first hit would be missing.
    bool found = false;
    if (chart->ChartType() == wdtTimeLine) {
        const TWClass_WDTimeLineSeries* series = TimeLineSeries();
        found = series && series->HasQVSelectors(&selectors);
    } else if (chart->ChartType() != wdtRose) {
        // Rose charts are not offered, and their data source is none of the chart's.
        for (const TWClass_PreSelection* preSelection : QuickViewPreSelections())
            found = preSelection->HasQVSelectors(&selectors) || found;
    }
    // The names are appended: entries already in the caller's list stay, and a name used by two
    // series appears twice.
    for (const auto& [name, selector] : selectors)
        list.append(name);
    return found;
}

TW_Borlex* TWClass_DrawWDChart::QView_GetQVSelector(const QString& selectorName) const
{
    const TWClass_WDChart* chart = WDChart();
    if (!chart)
        return nullptr;
    // Collects in the same order and with the same exclusion of rose charts as
    // QView_HasQVSelectors, so that a name listed there can be found here. The return values are
    // not needed, since an empty vector leads to null anyway.
    std::vector<std::pair<QString, TWClass_Selector*>> selectors;
    if (chart->ChartType() == wdtTimeLine) {
        if (const TWClass_WDTimeLineSeries* series = TimeLineSeries())
            series->HasQVSelectors(&selectors);
    } else if (chart->ChartType() != wdtRose) {
        for (const TWClass_PreSelection* preSelection : QuickViewPreSelections())
            preSelection->HasQVSelectors(&selectors);
    }
    // Case is ignored and the first hit wins. If one series has a selector "Depth" and a later one
    // "depth", asking for either name returns the selector of the earlier series.
    for (const auto& [name, selector] : selectors)
        if (name.compare(selectorName, Qt::CaseInsensitive) == 0)
            return selector;
    return nullptr;
}

bool TWClass_DrawWDChart::QView_SelectorParamChange(const QString& selectorName, const QString& selectorParam)
{
    const TWClass_WDChart* chart = WDChart();
    if (!chart)
        return false;
    // The time line series search and change their selectors themselves; their answer is passed
    // on, and a time line without series reports no change.
    if (chart->ChartType() == wdtTimeLine) {
        TWClass_WDTimeLineSeries* series = TimeLineSeries();
        return series && series->HasChangedQVSelectors(selectorName, selectorParam);
    }
    // The change goes to each preselection, again with the call to the left of the or. Selectors
    // of the same name in several series are thus changed together, although QView_GetQVSelector
    // shows only the first of them. The result is true if at least one changed.
    bool changed = false;
    for (TWClass_PreSelection* preSelection : QuickViewPreSelections())
        changed = preSelection->HasChangedQVSelectors(selectorName, selectorParam) || changed;
    return changed;
}

// --- Parameter lists and trees ---

QString TWClass_DrawWDChart::TabList_GetInfoHint(uint8_t /*propId*/) const
{
    return LocalizedString(TWDrawWDChartQuickViewDetail::TextNoValuesWithoutObject);
}

void TWClass_DrawWDChart::TabList_AddListItems(TW_Borlex* source, uint8_t propId, QStringList& list)
{
    using namespace TWDrawWDChartQuickViewDetail;
    // A selector can pick from the data types or from the layers of the loaded object. The layers
    // need an object; without one the list ends after the data types.
    if (Is<TWClass_Selector>(source)) {
        TabList_AddDataTypes(list, DATA_GetMeasurementDescription(), TextAllDataTypes, ImageDataTypes);
        const TWClass_LoadedBorlexObject* loaded = DATA_GetObject();
        if (const TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr) {
            // The layer names arrive in the object's own list type and are converted before they
            // join the caller's list, whose earlier entries are kept.
            TBorlexStringList layers;
            object->LAYERS_AddTableNamesLV(layers, true);
            list.append(layers.ToQStringList());
        }
        return;
    }
    // Both kinds of data source, of a chart series and of a time line series, get the same choice:
    // the object manager's query first, then the queries the element knows. The base class is not
    // asked, so its entries do not appear here.
    if (Is<TWClass_WDChartDataSource>(source) || Is<TWClass_WDTimeLineDataSource>(source)) {
        TabList_AddListItem(list, LocalizedString(TextObjectManagerQuery) + u" [->UTQREP]"_s, ImageQuery);
        DATA_AddQueryDataSources(list);
        return;
    }
    TWClass_GraphicElementar::TabList_AddListItems(source, propId, list);
}

void TWClass_DrawWDChart::AddSourceParameterTree(TWClass_BorlexTree& tree, uint8_t dataSourceType,
                                                 const QString& queryName) const
{
    using O = TLTO_BuildFieldListOption;
    // Only number fields are offered, for the investigation as well as for the query; the data
    // type description is appended in both cases.
    const TLTO_BuildFieldListOptions numbers = O::lbtvo_AppendDatTypeDesc | O::lbtvo_NumberFieldsOnly;
    // Type 0 stands for a query, any other value for an investigation type of the loaded object.
    // The return matters: 0 must not go on to the investigation lookup below.
    if (dataSourceType == 0) {
        AddQueryTemplateStructures(queryName, tree,
                                   TLTO_BuildFieldListOptions(O::lbtvo_AppendTabDesc | numbers).toInt());
        return;
    }
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject();
    const TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    const TWClass_MeasurementDescription* description = DATA_GetMeasurementDescription();
    // The type number has a meaning only in connection with the object, which translates it into
    // its investigation type. With no object loaded the name stays empty and nothing is added to
    // the tree.
    const QString investigation = object ? object->INVID_GetTableInvType(dataSourceType) : QString();
    if (description && !investigation.isEmpty())
        description->GUI_COMPLEX_BuildParameters(tree, nullptr, numbers, QString(), investigation);
}

void TWClass_DrawWDChart::AddChartParameterTree(TWClass_BorlexTree& tree, bool categoriesLabel) const
{
    using O = TLTO_BuildFieldListOption;
    // Fills the tree from up to three sources in a fixed order: the measurement parameters, the
    // fields of the frame's query and, for XY charts, the data sequences of the loaded object.
    // Each source that is not available is passed over without affecting the others.
    const TWClass_WDChartParams* params = WDChartParams();
    const QString query = params ? params->GetFrameQueryName() : QString();
    if (const TWClass_MeasurementDescription* description = DATA_GetMeasurementDescription())
        description->GUI_COMPLEX_BuildParameters(
            tree, nullptr,
            categoriesLabel ? O::lbtvo_AddMesswerteHeader | O::lbtvo_AppendDatTypeDesc
                            : TLTO_BuildFieldListOptions(O::lbtvo_AppendDatTypeDesc),
            QString(), QString());
    TLTO_BuildFieldListOptions queryOptions = O::lbtvo_AppendTabDesc | O::lbtvo_AppendDatTypeDesc;
    // A category label may be a text, so the restriction to number fields applies to formulas
    // only. With categoriesLabel the query's text fields stay in the tree.
    if (!categoriesLabel)
        queryOptions |= O::lbtvo_NumberFieldsOnly;
    AddQueryTemplateStructures(query, tree, queryOptions.toInt());
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject();
    const TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    // Data sequences are offered for XY charts alone, and they come from the object itself, so one
    // has to be loaded.
    if (object && WDChart() && WDChart()->ChartType() == wdtXY)
        object->DATASEQ_BuildParameters(tree, nullptr, INFO_UnitSystem(),
                                        O::lbtvo_SndForXY | O::lbtvo_SndAddDepth);
}

bool TWClass_DrawWDChart::BuildParameterTree(TW_Borlex* source, uint8_t propId, QString& infoHint,
                                             TWClass_BorlexTree* tree)
{
    using namespace TWDrawWDChartQuickViewDetail;
    using O = TLTO_BuildFieldListOption;
    // Set ahead of the first return, so the caller has a hint text to show even when the tree
    // stays empty.
    infoHint = LocalizedString(TextNoValuesWithoutObject);
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject();
    const TWClass_WDChart* chart = WDChart();
    // Returns true with the tree untouched when one of these is missing. The result therefore does
    // not tell whether there are parameters; an empty tree does.
    if (!tree || !loaded || !chart || !source)
        return true;
    const TCTO_DiagrammTyp type = chart->ChartType();
    const TWClass_MeasurementDescription* description = DATA_GetMeasurementDescription();
    const TWClass_ObjectTypeDefinitions* definitions = loaded->ObjectTypeDefinitions();
    // Without object type definitions this adds nothing, so the branches below can call it
    // unconditionally. The table name narrows the parameters to one table; the branches that want
    // all head tables pass an empty name.
    const auto addObjectTypeParameters = [&](TLTO_BuildFieldListOptions options, const QString& table) {
        if (definitions)
            definitions->BuildObjectTypeParameters(*tree, nullptr, QString(), options, -1, -1, table,
                                                   loaded->ObjectDescriptor());
    };
    const TWClass_WDTimeLineDrawSeries* timeLineDrawSeries =
        WDChartParams() ? WDChartParams()->TimeLineDrawSeries() : nullptr;
    // The edited part may sit several levels below its series, so the series is looked up through
    // the parents. Both pointers can be null, for instance for a setting that belongs to the whole
    // chart.
    const auto* timeLineSerie = dynamic_cast<const TWClass_WDTimeLineSerie*>(
        source->GetParentClass(TWClass_WDTimeLineSerie::StaticClass()));
    const auto* chartSerie = dynamic_cast<const TWClass_WDChartSerie*>(
        source->GetParentClass(TWClass_WDChartSerie::StaticClass()));
    // The investigation parameters and the query of the series the edited part belongs to.
    const auto addOwningSerie = [&](TLTO_BuildFieldListOptions invOptions) {
        // A time line series has either investigation data or a query, never both: type 0 leads to
        // the query's fields, another type to the investigation's parameters. The return keeps the
        // chart series part below from adding anything more.
        if (timeLineSerie && timeLineSerie->DataSource()) {
            const TWClass_WDTimeLineDataSource& dataSource = *timeLineSerie->DataSource();
            if (dataSource.DataSourceType() != 0)
                BuildInvTypeParameters(*tree, dataSource.DataSourceType(), invOptions);
            else
                AddDataSourceQueryParams(dataSource.QueryName(), *tree);
            return;
        }
        const TWClass_WDChartDataSource* dataSource = chartSerie ? chartSerie->DataSource() : nullptr;
        if (!dataSource)
            return;
        // A series of the other charts gets both groups, the investigation parameters ahead of the
        // query's fields.
        BuildInvTypeParameters(*tree, dataSource->DataSourceType(), invOptions);
        AddDataSourceQueryParams(dataSource->QueryName(), *tree);
    };

    if (const auto* selector = dynamic_cast<const TWClass_Selector*>(source)) {
        // Blanks around the name are cut first, because the same name serves both lookups. For a
        // data type selection the object type's table is left out, as the name is then not one of
        // its tables.
        const QString field = selector->SelectionObject().trimmed();
        if (description)
            description->GUI_BuildSelectorParameters(*tree, nullptr, field);
        if (!selector->IsDataTypeSelection())
            addObjectTypeParameters(O::lbtvo_addsingletable, field);
        return true;
    }
    if (Is<TWClass_WDChartParameter>(source)) {
        // The category label names a text of the records, the formulas numbers.
        AddChartParameterTree(*tree, propId == TWClass_WDChartParameter::PropCategoriesLabel);
        return true;
    }
    if (Is<TWClass_SingleChartParam>(source) || Is<TWClass_SchoellerChartParam>(source) ||
        Is<TWClass_QVC_XAxisParam>(source) || Is<TWClass_QVC_YAxisParam>(source) ||
        Is<TWClass_WDChartAxisCircle>(source) || Is<TWClass_AngleParam>(source) ||
        Is<TWClass_WDChartXYSeriesParameters>(source)) {
        AddChartParameterTree(*tree, false);
        return true;
    }
    if (Is<TWClass_WDTimeLineSpecial>(source)) {
        addObjectTypeParameters(O::lbtvo_addallheadtables, QString());
        return true;
    }
    // The same measurement parameters and query fields as AddChartParameterTree gives for a
    // formula, but without the data sequences it would add for an XY chart.
    if (Is<TWClass_DiagParam>(source)) {
        if (description)
            description->GUI_COMPLEX_BuildParameters(*tree, nullptr, O::lbtvo_AppendDatTypeDesc, QString(),
                                                     QString());
        AddQueryTemplateStructures(WDChartParams()->GetFrameQueryName(), *tree,
                                   TLTO_BuildFieldListOptions(O::lbtvo_AppendTabDesc |
                                                              O::lbtvo_AppendDatTypeDesc |
                                                              O::lbtvo_NumberFieldsOnly)
                                       .toInt());
        return true;
    }
    if (const auto* dataSource = dynamic_cast<const TWClass_WDTimeLineDataSource*>(source)) {
        AddSourceParameterTree(*tree, dataSource->DataSourceType(), dataSource->QueryName());
        return true;
    }
    if (Is<TWClass_QVC_TimeLineLeftAxisParam>(source) || Is<TWClass_QVC_TimeLineRightAxisParam>(source)) {
        // The side decides which data source type is looked up among the drawn series; the query
        // name is that of the frame. AddSourceParameterTree then picks the query or the
        // investigation from the type.
        const Ttlca_axis side = Is<TWClass_QVC_TimeLineLeftAxisParam>(source) ? tlca_aLeft : tlca_aRight;
        if (timeLineDrawSeries)
            AddSourceParameterTree(*tree, timeLineDrawSeries->FindDataSourceType(side),
                                   timeLineDrawSeries->GetFrameQueryName());
        return true;
    }
    // A regression, generator or checked fixed line reads the values of its destination series.
    if (Is<TWClass_WDTimeLineRegression>(source) || Is<TWClass_WDTimeLineGenerator>(source) ||
        Is<TWClass_WDTimeLineCheckedFixedLine>(source)) {
        // Stays at -1 until one of the three classes supplies its destination. The cast in the
        // last branch needs no test, because the condition above lets in only these three.
        int32_t destination = -1;
        if (const auto* regression = dynamic_cast<const TWClass_WDTimeLineRegression*>(source))
            destination = regression->DestDataSourceType();
        else if (const auto* generator = dynamic_cast<const TWClass_WDTimeLineGenerator*>(source))
            destination = generator->DestDataSourceType();
        else
            destination =
                static_cast<const TWClass_WDTimeLineCheckedFixedLine*>(source)->DestDataSourceType();
        // The test must precede the conversion to uint16_t: -1 would turn into 65535 and be taken
        // for an investigation type. 0 adds nothing either, since it names no investigation.
        if (destination > 0)
            BuildInvTypeParameters(*tree, static_cast<uint16_t>(destination), O::lbtvo_AppendDatTypeDesc);
        return true;
    }
    const TLTO_BuildFieldListOptions investigation =
        O::lbtvo_AddInvTables | O::lbtvo_AddHeadTablesForPRBAndFil;
    if (Is<TWClass_WDChartPointLabel>(source)) {
        // In a data sequence chart the points come from the object's sequences and not from a
        // series' data source, so the parameters are those of the object and its head tables.
        if (type == wdtXY && chart->IsDataSeqXYChart()) {
            if (const TWClass_BorlexObject* object = loaded->LoadedObject())
                object->DATASEQ_BuildParameters(*tree, nullptr, INFO_UnitSystem(), {});
            addObjectTypeParameters(
                O::lbtvo_addallheadtables | O::lbtvo_addsummaryheadtable | O::lbtvo_AppendTabDesc, QString());
        } else {
            addOwningSerie(investigation | O::lbtvo_AddMesswerte | O::lbtvo_AddMesswerteHeader);
        }
        return true;
    }
    if (Is<TWClass_LegendMacro>(source)) {
        if (type == wdtTimeLine) {
            // A macro outside any time line series is treated as one of a data series.
            // addOwningSerie then finds no time line series to work with, while AddMesParam is
            // still called. Kinds other than data and the two fixed lines get no macros.
            const TWDTimeLineSerieType kind = timeLineSerie ? timeLineSerie->SerieType() : wdtlsData;
            if (kind == wdtlsFixedLine || kind == wdtlsCheckedFixedLine) {
                AddFixedLineMacro(*tree);
            } else if (kind == wdtlsData) {
                addOwningSerie(investigation);
                AddMesParam(*tree);
            }
            return true;
        }
        // Must come before the general case below: a data sequence chart is also of type wdtXY,
        // but is offered the head tables and only the long axis names.
        if (type == wdtXY && chart->IsDataSeqXYChart()) {
            addObjectTypeParameters(O::lbtvo_addallheadtables, QString());
            AddAxisMacros(*tree, true);
            return true;
        }
        addOwningSerie(investigation);
        if (type == wdtXY)
            AddAxisMacros(*tree, false);
        else if (type == wdtGrain)
            AddGrainMacros(*tree);
        return true;
    }
    // The range names its series by index, and that need not be the series the range sits in, so
    // addOwningSerie cannot be used. Only a data series with a data source adds parameters; an
    // index that yields no series adds none.
    if (const auto* range = dynamic_cast<const TWClass_ExtValueAxisRange*>(source)) {
        const TWClass_WDTimeLineSeries* series = TimeLineSeries();
        const TWClass_WDTimeLineSerie* serie = series ? series->SerieAt(range->RangeDataSerie()) : nullptr;
        if (serie && serie->SerieType() == wdtlsData && serie->DataSource()) {
            if (serie->DataSource()->DataSourceType() != 0)
                BuildInvTypeParameters(*tree, serie->DataSource()->DataSourceType(), investigation);
            else
                AddDataSourceQueryParams(serie->DataSource()->QueryName(), *tree);
        }
        return true;
    }
    if (Is<TWClass_TableSelection>(source)) {
        addOwningSerie(O::lbtvo_AddMesswerte | O::lbtvo_AddMesswerteHeader);
        return true;
    }
    if (Is<TWClass_WDChartLineConnection>(source)) {
        addOwningSerie(O::lbtvo_AddMesswerte | O::lbtvo_AddMesswerteHeader | O::lbtvo_AppendDatTypeDesc);
        return true;
    }
    // The portal links of a time line's axis labels, as every element's links offer them.
    if (Is<TWClass_WLConditionLinks>(source) || source->HasAsParent(TWClass_WLConditionLinks::StaticClass()))
        TW_PortalLinkMap::BuildLinkParameters(*this, loaded, WDChartParams()->GetFrameQueryName(), *tree,
                                              source);
    return true;
}

// --- Links, query names, clipboard ---

void TWClass_DrawWDChart::PORTAL_GetLinkMap(const TWO_System& world, TWClass_LinkMapItems& items)
{
    const TWClass_WDChart* chart = WDChart();
    const TWClass_WDTimeLineChart* timeLine = TimeLineChart();
    TWClass_WDTimeLineAxis* timeAxis = timeLine ? timeLine->TimeAxis() : nullptr;
    const TWClass_WDTimeLineSeries* series = TimeLineSeries();
    if (!chart || chart->ChartType() != wdtTimeLine || !timeAxis || !timeAxis->ConditionLinks() || !series)
        return;
    // The chart world maps the unit square of the chart into the layout, and the given world maps
    // the layout to device points. Chaining both gives the chart's corners on the device: if 0
    // lies at 20 in the layout and 20 at 100 on the device, the left edge is 100.
    const std::optional<TWO_System> chartWorld = CreateChartWorld();
    if (!chartWorld)
        return;
    // The labels are measured, not drawn: their areas in the world's device points.
    const TWO_System deviceChart(0, 0, 1, 1, world.ConWX(chartWorld->ConWX(0)),
                                 world.ConWY(chartWorld->ConWY(0)), world.ConWX(chartWorld->ConWX(1)),
                                 world.ConWY(chartWorld->ConWY(1)), false, UnFit);
    // A context without a device is enough, as the axis only has to work out where its labels lie.
    TWO_DeviceContext information(nullptr);
    // The same routine serves calculation and drawing; passing the items makes it record the label
    // areas. The time stamps span the whole of the series, so the labels are laid out over the
    // full data range.
    timeAxis->HandleCalcAndDraw(information, ChartTemplate(), deviceChart, series->MinTimeStamp,
                                series->MaxTimeStamp, &items, &world);
}

void TWClass_DrawWDChart::DATA_HandleFrameQueryNames(const QString& oldName, const QString& newName,
                                                     QStringList& list)
{
    // Both kinds of series are asked, whichever the chart has, and they share the caller's list. A
    // missing one is skipped.
    if (TWClass_WDTimeLineSeries* series = TimeLineSeries())
        series->DATA_HandleFrameQueryNames(oldName, newName, &list);
    if (TWClass_WDChartSeries* series = WDChartParams() ? WDChartParams()->Series() : nullptr)
        series->DATA_HandleFrameQueryNames(oldName, newName, &list);
}

void TWClass_DrawWDChart::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                           TTW_ClipboardInfo& info) const
{
    // Whatever the caller had in the info is replaced by an empty one, so the element announces
    // nothing of its own for the clipboard.
    info = TTW_ClipboardInfo();
}
