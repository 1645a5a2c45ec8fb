/*
 * Models a chart whose rows each hold a left and a right parameter, and turns the values of those
 * parameters into two result tables. The chart owns a collection of rows, each row owns a
 * parameter collection, and index 0 in it is the left side and index 1 the right. Callers read the
 * formulas by row and parameter index and write values back with SetListParamValue;
 * PrepareResultTable then works out the row positions and copies value and position into the
 * tables, which GetMaxXValue reads. Both sides share the row position in PercentValue and the
 * single label list of the Y axis, so labels are prepared for one side at a time.
 */
#include "charts/model/TW_WDChartStiff.h"

#include "charts/model/TW_WDChartSeries.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_Macros.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_NamedColor.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSign.h"
#include "logs/params/TW_TableSelection.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "querymodel/TW_PreSelection.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SingleChartParam, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_SingleChartParams, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_ChartParamsList, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_ChartParamsLists, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDChartStiff, TW_Borlex)

namespace TWWDChartStiffDetail {

// The field order is a contract: PrepareResultTable writes and GetMaxXValue reads by column
// number, with the value in column 0 and the position in column 1.
std::unique_ptr<TWClass_Table> ResultTable()
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    table->TableStructure()->FieldDefs()->AddDoubleFieldDef(u"VALUE"_s, QString());
    table->TableStructure()->FieldDefs()->AddDoubleFieldDef(u"POSITION"_s, QString());
    return table;
}

// The palette entry of the item at each place of the list, repeating after fourteen.
constexpr int32_t PaletteEntryOfPlace[14] = {9, 10, 11, 12, 13, 14, 8, 7, 6, 5, 4, 3, 2, 1};

// The fill of a new Stiff chart: an olive brush.
constexpr uint32_t StiffFillColor = 32896;

} // namespace TWWDChartStiffDetail

void TWClass_SingleChartParam::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropFormula);
    InitProperty<TW_PropertyString>(PropTitle);
    // The symbol setup depends on InitBorlexClass returning true; otherwise the outline stays as
    // it is.
    if (InitBorlexClass<TWClass_SignOutLine>(PropSignOutLine))
        ChildAs<TWClass_SignOutLine>(PropSignOutLine)->PrepareSymbolSignOutLine();
}

void TWClass_SingleChartParam::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    Value = 0.0;
    PercentValue = 0.0;
    Angle = 0.0;
}

// Picks the colour from the item's place in its collection: place 0 takes palette entry 9, place 6
// entry 8, place 13 entry 1, and place 14 starts again with entry 9.
void TWClass_SingleChartParam::AfterAddCollectionItem()
{
    using namespace TWWDChartStiffDetail;
    TW_Borlex::AfterAddCollectionItem();
    const qsizetype place = CollectionIndex();
    const TWClass_ColorPalette* palette = ColorPalette();
    TWClass_SignOutLine* outline = SignOutLine();
    TWClass_GraphicSign* sign = outline ? outline->Sign() : nullptr;
    // A negative place has to leave here, because % keeps the sign in C++ and would index before
    // the start of the array.
    if (place < 0 || !palette || !sign || !sign->Colors())
        return;
    if (const TWClass_NamedColor* entry = palette->ColorEntry(PaletteEntryOfPlace[place % 14]))
        sign->Colors()->SetSignColor(uint32_t(entry->Color()));
}

TWClass_SignOutLine* TWClass_SingleChartParam::SignOutLine() const
{
    return ChildAs<TWClass_SignOutLine>(PropSignOutLine);
}

QString TWClass_SingleChartParam::GetUserClassName() const
{
    return WDChart_ParameterTreeName(Title(), Formula());
}

void TWClass_SingleChartParams::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_SingleChartParam::StaticClass());
}

QString TWClass_SingleChartParams::GetUserClassName() const
{
    return LocalizedString(3700);
}

TWClass_SingleChartParam* TWClass_SingleChartParams::Param(qsizetype index) const
{
    // The bounds are tested before the item is fetched and the class before the static_cast, so a
    // bad index or a foreign item gives null. Callers rely on that null instead of checking the
    // range themselves.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_SingleChartParam::StaticClass())
               ? static_cast<TWClass_SingleChartParam*>(item)
               : nullptr;
}

// The item is already in the collection when formula and title are set, so code that runs during
// the add sees neither of them.
TWClass_SingleChartParam* TWClass_SingleChartParams::AddParam(const QString& formula, const QString& title)
{
    auto* param = AddClassToCollection<TWClass_SingleChartParam>();
    param->SetFormula(formula);
    param->SetTitle(title);
    return param;
}

QString TWClass_SingleChartParams::GetStiffNames() const
{
    // The empty string also serves as a signal: the row's GetUserClassName takes it to mean that
    // there is no pair to name and falls back to the numbered name.
    if (Count() != 2 || !Param(0) || !Param(1))
        return QString();
    return Param(0)->GetUserClassName() + u" - "_s + Param(1)->GetUserClassName();
}

void TWClass_ChartParamsList::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_SingleChartParams>(PropSingleChartParams);
}

void TWClass_ChartParamsList::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    TWClass_SingleChartParams* params = Params();
    // Filling only an empty collection keeps existing parameters untouched. A row whose parameters
    // were all removed gets the pair again at the next check.
    if (!params || params->Count() > 0)
        return;
    // The order of these two calls matters: the first becomes index 0, which feeds the left table,
    // and the second index 1, which feeds the right one.
    params->AddParam(QString(), LocalizedString(1017));
    params->AddParam(QString(), LocalizedString(1019));
}

QString TWClass_ChartParamsList::GetUserClassName() const
{
    const TWClass_SingleChartParams* params = Params();
    if (params && HasAsParent(TWClass_WDChartStiff::StaticClass()))
        if (const QString names = params->GetStiffNames(); !names.isEmpty())
            return names;
    // The collection index counts from 0, so the row at index 0 is shown with the number 1.
    return LocalizedString(7611) + u' ' + QString::number(CollectionIndex() + 1);
}

void TWClass_ChartParamsList::TreeViewUI_CreateChildNodes()
{
    // The parameters hang directly below the row; the collection that holds them gets no node of
    // its own.
    if (const TWClass_SingleChartParams* params = Params())
        for (qsizetype i = 0; i < params->Count(); ++i)
            TreeViewUI_AddChildClass(params->Param(i));
}

TWClass_SingleChartParams* TWClass_ChartParamsList::Params() const
{
    return ChildAs<TWClass_SingleChartParams>(PropSingleChartParams);
}

void TWClass_ChartParamsLists::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_ChartParamsList::StaticClass());
}

QString TWClass_ChartParamsLists::GetUserClassName() const
{
    return LocalizedString(4755);
}

TWClass_ChartParamsList* TWClass_ChartParamsLists::Row(qsizetype index) const
{
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_ChartParamsList::StaticClass())
               ? static_cast<TWClass_ChartParamsList*>(item)
               : nullptr;
}

TWClass_ChartParamsList* TWClass_ChartParamsLists::AddRow()
{
    return AddClassToCollection<TWClass_ChartParamsList>();
}

void TWClass_WDChartStiff::InitProperties()
{
    using namespace TWWDChartStiffDetail;
    TW_Borlex::InitProperties();
    // The result for the X axis alone decides whether CheckPropertyValues applies the defaults
    // later; the results of the calls below are not kept.
    FWasInitialized = InitBorlexClass<TWClass_WDChartAxis>(PropWDChartAxisX);
    InitBorlexClass<TWClass_WDChartAxis>(PropWDChartAxisY);
    InitBorlexClass<TWClass_WDChartDataSource>(PropWDChartDataSource);
    InitBorlexClass<TWClass_ChartParamsLists>(PropChartParamsLists);
    InitBorlexClass<TWClass_WDTimeAxisRange>(PropWDTimeAxisRange);
    InitProperty<TW_PropertyDateTime>(PropTimeRangeStart);
    InitProperty<TW_PropertyDateTime>(PropTimeRangeEnd);
    InitBorlexClass<TWClass_SignOutLine>(PropSignOutLine);
}

void TWClass_WDChartStiff::InitRuntimeFields()
{
    using namespace TWWDChartStiffDetail;
    TW_Borlex::InitRuntimeFields();
    FResultTableLeft = ResultTable();
    FResultTableRight = ResultTable();
    Protokoll.clear();
}

void TWClass_WDChartStiff::DoneRuntimeFields()
{
    // Both tables are released before the base class tears down its own runtime state.
    // GetMaxXValue copes with this, since it returns 0 when the right table is null.
    FResultTableLeft.reset();
    FResultTableRight.reset();
    TW_Borlex::DoneRuntimeFields();
}

// Applies the default fill and axis settings once, after the properties are set up. A chart whose
// flag is not set keeps its own settings.
void TWClass_WDChartStiff::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (!FWasInitialized)
        return;
    // Clearing the flag before the work means a later check cannot overwrite what the user has
    // changed since, even if the axis part below is left early.
    FWasInitialized = false;
    if (TWClass_GraphicSign* sign = ChildAs<TWClass_SignOutLine>(PropSignOutLine)
                                        ? ChildAs<TWClass_SignOutLine>(PropSignOutLine)->Sign()
                                        : nullptr) {
        if (TWClass_SignColors* colors = sign->Colors()) {
            colors->SetUserDefined(true);
            colors->SetSignColor(TWWDChartStiffDetail::StiffFillColor);
        }
        if (TWClass_MergedSign* defs = sign->SignDefs()) {
            defs->SetSignType(FTWL_Brush);
            defs->MainSign(1)->SetIndex(1);
        }
    }
    TWClass_ValueAxisParams* x = AxisX() ? AxisX()->AxisParams() : nullptr;
    TWClass_ValueAxisParams* y = AxisY() ? AxisY()->AxisParams() : nullptr;
    // The axis defaults are applied to both axes or to neither; the fill above is already set by
    // then.
    if (!x || !y)
        return;
    for (TWClass_ValueAxisParams* axis : {x, y}) {
        // Comes first so that the explicit settings after it have the last word.
        axis->PrepareForCharts();
        axis->SetCutDec(true);
        axis->SetUserRange(true);
        axis->SetLogScale(false);
        axis->SetUserVon(0);
        axis->SetAnzahlTeil(0);
        axis->SetDecimals(1);
    }
    // With the lower end at 0 from the loop, five main divisions up to 5 are one unit wide each.
    x->SetUserBis(5);
    x->SetAnzahlHaupt(5);
    // The range 0 to 1 matches the shares from CalculateRowPositions, which lie strictly between
    // these two ends.
    y->SetUserBis(1);
    y->SetAnzahlHaupt(0);
    y->SetDrawAxis(false);
}

QString TWClass_WDChartStiff::GetUserClassName() const
{
    return LocalizedString(8737);
}

void TWClass_WDChartStiff::TreeViewUI_CreateChildNodes()
{
    // The order of this list is the order of the nodes. The Y axis is left out, although the chart
    // sets it up and writes its row labels.
    for (const uint8_t ident :
         {PropWDChartDataSource, PropWDChartAxisX, PropChartParamsLists, PropWDTimeAxisRange, PropSignOutLine})
        if (TW_Borlex* child = GetChildObject(ident))
            TreeViewUI_AddChildClass(child);
}

TWClass_WDChartAxis* TWClass_WDChartStiff::AxisX() const
{
    return ChildAs<TWClass_WDChartAxis>(PropWDChartAxisX);
}

TWClass_WDChartAxis* TWClass_WDChartStiff::AxisY() const
{
    return ChildAs<TWClass_WDChartAxis>(PropWDChartAxisY);
}

TWClass_WDChartDataSource* TWClass_WDChartStiff::DataSource() const
{
    return ChildAs<TWClass_WDChartDataSource>(PropWDChartDataSource);
}

TWClass_ChartParamsLists* TWClass_WDChartStiff::Rows() const
{
    return ChildAs<TWClass_ChartParamsLists>(PropChartParamsLists);
}

// Lookup shared by the indexed accessors; it gives null when the row collection, the row, its
// parameters or the item is missing, so callers need a single test.
TWClass_SingleChartParam* TWClass_WDChartStiff::ListParam(qsizetype list, qsizetype param) const
{
    const TWClass_ChartParamsList* row = Rows() ? Rows()->Row(list) : nullptr;
    return row && row->Params() ? row->Params()->Param(param) : nullptr;
}

// Stores the same position in both parameters of a row, which keeps left and right level with each
// other. It must run again after rows are added or removed, because each share depends on the row
// count.
void TWClass_WDChartStiff::CalculateRowPositions()
{
    TWClass_ValueAxisParams* y = AxisY() ? AxisY()->AxisParams() : nullptr;
    const qsizetype n = ParamListCount();
    for (qsizetype i = 0; i < n; ++i) {
        // Three rows get 0.75, 0.5 and 0.25. Dividing by n + 1 instead of n keeps the first row
        // off the upper end of the axis and the last off the lower one.
        const double share = double(n - i) / double(n + 1);
        // The Y axis converts the share to its own scale; without axis parameters the plain share
        // is stored.
        const double position = y ? y->NormiereEinzelWert(share) : share;
        for (qsizetype p = 0; p < 2; ++p)
            if (TWClass_SingleChartParam* param = ListParam(i, p))
                param->PercentValue = position;
    }
}

// The right table gives the number of records to visit; PrepareResultTable adds one record per row
// to each table, so the counts agree. The search starts at 0, so values of -2 and -1 give 0, not
// -1.
double TWClass_WDChartStiff::GetMaxXValue() const
{
    const int32_t rows = FResultTableRight ? FResultTableRight->RecordCount() : 0;
    double largest = 0.0;
    for (int32_t r = 0; r < rows; ++r) {
        if (r < FResultTableLeft->RecordCount())
            largest = std::max(largest, FResultTableLeft->GetRecord(r)->GetValueReal(0));
        largest = std::max(largest, FResultTableRight->GetRecord(r)->GetValueReal(0));
    }
    return largest;
}

uint16_t TWClass_WDChartStiff::DataSourceType() const
{
    return DataSource() ? DataSource()->DataSourceType() : 0;
}

const TWClass_PreSelection* TWClass_WDChartStiff::PreSelection() const
{
    return DataSource() ? DataSource()->ChildAs<TWClass_PreSelection>(TWClass_WDChartDataSource::PropPreSelection)
                        : nullptr;
}

QString TWClass_WDChartStiff::TableSelection() const
{
    const TWClass_TableSelection* selection =
        DataSource() ? DataSource()->ChildAs<TWClass_TableSelection>(TWClass_WDChartDataSource::PropTableSelection)
                     : nullptr;
    return selection ? selection->Expression() : QString();
}

// Stores the raw limits as properties; FinalStartEnd reads them back, so this has to be called
// before it.
void TWClass_WDChartStiff::SetTimeRange(double start, double end)
{
    SetPVTDateTime(PropTimeRangeStart, start);
    SetPVTDateTime(PropTimeRangeEnd, end);
}

qsizetype TWClass_WDChartStiff::ParamListCount() const
{
    return Rows() ? Rows()->Count() : 0;
}

qsizetype TWClass_WDChartStiff::ListParamCount(qsizetype list) const
{
    const TWClass_ChartParamsList* row = Rows() ? Rows()->Row(list) : nullptr;
    return row && row->Params() ? row->Params()->Count() : 0;
}

QString TWClass_WDChartStiff::ListParamFormula(qsizetype list, qsizetype param) const
{
    const TWClass_SingleChartParam* item = ListParam(list, param);
    return item ? item->Formula() : QString();
}

// The value stays in the parameter until PrepareResultTable copies it into a table. Indexes that
// match no parameter are ignored.
void TWClass_WDChartStiff::SetListParamValue(qsizetype list, qsizetype param, double value)
{
    if (TWClass_SingleChartParam* item = ListParam(list, param))
        item->Value = value;
}

void TWClass_WDChartStiff::AppendProtokoll(const QString& text)
{
    // The line break goes between entries, so "a" followed by "b" gives two lines with no blank
    // one before or after.
    if (!Protokoll.isEmpty())
        Protokoll += u'\n';
    Protokoll += text;
}

// Call this after the values are set, since the tables hold copies and do not follow later
// changes. Starting from fresh tables keeps repeated calls from piling up records.
void TWClass_WDChartStiff::PrepareResultTable()
{
    ClearResultTable();
    // Has to precede the loop, which copies PercentValue into the position column.
    CalculateRowPositions();
    for (qsizetype i = 0; i < ParamListCount(); ++i) {
        for (qsizetype p = 0; p < 2; ++p) {
            // A missing parameter still produces a record, with 0 for value and position, so
            // record i belongs to row i in both tables.
            const TWClass_SingleChartParam* param = ListParam(i, p);
            TWClass_Table& table = p == 0 ? *FResultTableLeft : *FResultTableRight;
            TWClass_Record* record = table.AppendRecord();
            // The number is passed as text with up to 15 significant digits; a third becomes
            // 0.333333333333333.
            record->SetValue(0, QString::number(param ? param->Value : 0.0, 'g', 15));
            record->SetValue(1, QString::number(param ? param->PercentValue : 0.0, 'g', 15));
        }
    }
}

// Replaces the tables instead of emptying them. The old ones are destroyed here, so pointers
// obtained earlier from ResultTableLeft or ResultTableRight must be fetched again.
void TWClass_WDChartStiff::ClearResultTable()
{
    using namespace TWWDChartStiffDetail;
    FResultTableLeft = ResultTable();
    FResultTableRight = ResultTable();
}

TWClass_WDTimeAxisRange* TWClass_WDChartStiff::TimeAxisRange() const
{
    return ChildAs<TWClass_WDTimeAxisRange>(PropWDTimeAxisRange);
}

QString TWClass_WDChartStiff::TitleStiffLeft() const
{
    const TWClass_WDChartAxis* axis = AxisX();
    const TWClass_WDChartParameter* parameter = axis ? axis->ChartParameter() : nullptr;
    return parameter ? parameter->GetPVString(TWClass_WDChartParameter::PropTitleStiffLeft) : QString();
}

// Side 0 labels the rows with the left titles, side 1 with the right ones. Both write to the same
// list of the Y axis, so the labels of one side must be used before the other side is prepared.
void TWClass_WDChartStiff::PrepareCategoriesLabels(qsizetype side)
{
    TWClass_ValueAxisParams* y = AxisY() ? AxisY()->AxisParams() : nullptr;
    if (!y || !y->CategorieLabels())
        return;
    TCategorieLabels& labels = *y->CategorieLabels();
    labels.FreeAll();
    // Refreshes the positions, so the labels do not depend on an earlier PrepareResultTable call.
    CalculateRowPositions();
    for (qsizetype i = 0; i < ParamListCount(); ++i)
        if (const TWClass_SingleChartParam* param = ListParam(i, side))
            labels.AddLabel(param->Title(), param->PercentValue);
}

void TWClass_WDChartStiff::PrepareCategoriesLabelsLeft()
{
    PrepareCategoriesLabels(0);
}

void TWClass_WDChartStiff::PrepareCategoriesLabelsRight()
{
    PrepareCategoriesLabels(1);
}

// Goes through all parameters of a row by their actual count, whereas the result tables take just
// the first two.
void TWClass_WDChartStiff::GetUsedDatTypes(QStringList& list) const
{
    for (qsizetype i = 0; i < ParamListCount(); ++i)
        for (qsizetype p = 0; p < ListParamCount(i); ++p)
            Ext_MacroTablePrefixes(ListParamFormula(i, p), list);
}

// Without a time axis range this returns false and leaves start and end untouched, so the caller
// must test the result before using them.
bool TWClass_WDChartStiff::FinalStartEnd(double& start, double& end) const
{
    const TWClass_WDTimeAxisRange* range = TimeAxisRange();
    return range && range->FinalStartEnd(GetPVTDateTime(PropTimeRangeStart), GetPVTDateTime(PropTimeRangeEnd),
                                         start, end);
}

// Without a time axis range the answer is false.
bool TWClass_WDChartStiff::UseLastRecord() const
{
    const TWClass_WDTimeAxisRange* range = TimeAxisRange();
    return range && range->StiffRecordType() == srt_Last;
}

TWClass_SignOutLine* TWClass_WDChartStiff::SignOutLine() const
{
    return ChildAs<TWClass_SignOutLine>(PropSignOutLine);
}
