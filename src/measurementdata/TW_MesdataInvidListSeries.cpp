// Chart series: the rows of a summary table or of an object query's result turned into points,
// and the legend texts of a series expanded against the data.
#include "measurementdata/TW_MesdataInvidList.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Macros.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "foundation/util/TW_SystemUtils.h"
#include "measurementdata/TMesdataPointFormula.h"
#include "measurementdata/TW_DynamicMeasurementData.h"
#include "measurementdata/TW_MesdataData.h"
#include "measurementdata/TW_MesdataDataType.h"
#include "measurementdata/TW_MesdataDataTypes.h"
#include "measurementdata/TW_MesdataChartInterfaces.h"
#include "measurementdata/evaluation/TW_MacroParser.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace TWMesdataInvidListSeriesDetail {

// Interpretation before a formula reads a row: interpreted values, no-data codes emptied, values
// below the detection limit negative.
const TSVO_InterpretationTypes FormulaInterpretation = tsvo_DoInterpret | tsvo_Make8899ToNull | tsvo_KeepNWG;
// The interpretation of the ion diagrams: values below the detection limit count as 0.
const TSVO_InterpretationTypes IonDiagramInterpretation =
    tsvo_DoInterpret | tsvo_Make8899ToNull | tsvo_NWGToNull;

// Result tables hold coordinates as text, so this sets the finest difference between two points
// that survives: x = 0.1234567 keeps only six places after the dot.
constexpr int PointDecimals = 6;

// SetPointXY and the Schoeller series both write coordinates through this, so that all coordinates
// in a result table share one precision. A dot is the decimal separator whatever the locale.
QString PointText(double value)
{
    return Ext_FloatToStrFixedDot(value, PointDecimals);
}

// A point's x and y in the columns from the first on.
void SetPointXY(TWClass_Record& point, qsizetype firstColumn, double x, double y)
{
    point.SetValue(firstColumn, PointText(x));
    point.SetValue(firstColumn + 1, PointText(y));
}

// Nothing to draw a series from: no INVIDs for a summary table and no query.
bool WithoutSource(const TMesdataSeriesSource& source)
{
    // Both conditions must hold: an empty INVID list is normal when a query supplies the rows. The
    // series methods test this before they create a table, so the result table stays untouched.
    return source.INVIDList.isEmpty() && !source.SourceSingleQuery;
}

// The INVID whose object data the legend macros expand without rows: the first of a summary table.
QString LegendInvid(const TMesdataSeriesSource& source)
{
    // QStringList::value returns an empty string for an empty list, so the call needs no check of
    // its own. With a query there is no INVID to fall back on and the result is empty as well.
    return source.SourceSingleQuery ? QString() : source.INVIDList.value(0);
}

const TWClass_FieldDefs& FieldsOf(const TWClass_Table& table)
{
    // The reference points into the table's own structure. It must not outlive the table, and the
    // field definitions are shared, not copied.
    return *table.ReadTableStructure()->FieldDefs();
}

// The field named by the single "$" token of a formula; none.
const TWClass_FieldDef* FormulaField(const QString& formula, const TWClass_Table& rows)
{
    QStringList tokens;
    Ext_ParseMacros(formula, tokens, nullptr, false, false, true);
    // A legend can name the axis parameter only if the formula rests on one field. "$CA$*2" has
    // one token and gives that field; "$CA$+$MG$" has two, so nullptr is returned and the caller
    // leaves the axis macros in the text. An empty formula has no token and ends the same way.
    if (tokens.size() != 1)
        return nullptr;
    return FieldsOf(rows).FindFieldDef(tokens.first());
}

// Replaces, ignoring case, every "$name$" of the names by the value.
void ReplaceTokens(QString& text, const QStringList& names, const QString& value)
{
    // The dollar signs belong to the pattern, so a name that merely begins like another one is not
    // hit: "$%XAXISPARAMLONG$" is replaced only as a whole.
    for (const QString& name : names)
        text.replace(u'$' + name + u'$', value, Qt::CaseInsensitive);
}

// Expands the long name, short name and unit of one axis. The x axis also answers to the MESPARAM
// names, which carry no axis; the y axis has only its YAXISPARAM names, so a text with MESPARAM
// macros gets the x parameter.
void ReplaceAxisMacros(QString& text, const TWClass_FieldDef& field, bool xAxis)
{
    const QString name = field.Field_Name();
    const qsizetype colon = name.indexOf(u':');
    // The short name drops the data type in front of the first colon: "G78:SMPNAME" gives
    // "SMPNAME", and a name without a colon is taken whole.
    const QString shortName = colon < 0 ? name : name.mid(colon + 1);
    if (xAxis) {
        ReplaceTokens(text, {u"%MESPARAMLONG"_s, u"%XAXISPARAMLONG"_s}, field.Field_Long());
        ReplaceTokens(text, {u"%MESPARAMSHORT"_s, u"%XAXISPARAMSHORT"_s}, shortName);
        ReplaceTokens(text, {u"%MESPARAMUNIT"_s, u"%XAXISPARAMUNIT"_s}, field.Field_Unit());
    } else {
        ReplaceTokens(text, {u"%YAXISPARAMLONG"_s}, field.Field_Long());
        ReplaceTokens(text, {u"%YAXISPARAMSHORT"_s}, shortName);
        ReplaceTokens(text, {u"%YAXISPARAMUNIT"_s}, field.Field_Unit());
    }
}

// The first non-empty value of descriptor + ":" + field over the data types, in list order.
QString FirstDataTypeValue(const TWClass_Record& row, const TWClass_FieldDefs& fields,
                           const QStringList& dataTypes, const QString& field)
{
    for (const QString& descriptor : dataTypes) {
        const qsizetype index = fields.FindFieldIndex(descriptor + u':' + field);
        // A data type that lacks the field and one whose value is empty are both passed over, so
        // the order of the list decides which value wins. If none has a value, the result is an
        // empty string.
        if (index >= 0 && !row.GetValue(index).isEmpty())
            return row.GetValue(index);
    }
    return QString();
}

// The "$" tokens of the formulas as data-sequence names.
QStringList DataSequenceNames(const QString& xFormula, const QString& yFormula)
{
    QStringList names;
    // The names of x come before those of y, and a name used in both formulas is kept once,
    // ignoring case. "$>DS:Temp$" for x and "$temp$" for y give the single name "Temp", in the
    // spelling met first.
    for (const QString& formula : {xFormula, yFormula}) {
        QStringList tokens;
        Ext_ParseMacros(formula, tokens, nullptr, false, false, true);
        for (QString token : tokens) {
            // The prefix has four characters, cut off here because the summary table is asked for
            // by the bare name. The loop takes the token by value so that it can be shortened; a
            // token that is nothing but the prefix becomes empty and is dropped below.
            if (token.startsWith(u">DS:"_s, Qt::CaseInsensitive))
                token = token.mid(4);
            if (!token.isEmpty() && !names.contains(token, Qt::CaseInsensitive))
                names.append(token);
        }
    }
    return names;
}

// A row cannot be computed (a value that is no number, a failing formula): the point is left out.
// Only a cancel passes on.
template <class F> void ForEachRow(const TWClass_Table& rows, F&& computePoint)
{
    // The callback gets the record itself, not a copy, so an interpretation made there changes the
    // table for whatever reads it afterwards. A callback leaves its point out by returning early.
    const TWClass_TableData* data = rows.TableData();
    for (qsizetype r = 0; r < data->RecordCount(); ++r) {
        try {
            computePoint(*data->Record(r));
        } catch (const std::exception& e) {
            // The cancel error has to be told apart here, because it also arrives as a
            // std::exception and would otherwise count as one more row that cannot be computed,
            // with the loop running on.
            if (IsUserCancelledError(e))
                throw;
        }
    }
}

// ForEachRow that lets the user stop before each row: false when stopped.
template <class F> bool ForEachRowUntilAbort(const TWClass_Table& rows, F&& computePoint)
{
    // ForEachRow offers no way to break off, so the flag turns the callback into a no-op for the
    // remaining rows. Points appended before the stop stay in the caller's result table; the false
    // result tells the caller to skip sorting and legends.
    bool cancelled = false;
    ForEachRow(rows, [&](TWClass_Record& row) {
        if (cancelled)
            return;
        // Pending events are handled before the abort state is read, so that a click on a cancel
        // button made during the previous row can take effect. The price is that event handlers
        // may run in the middle of the loop.
        AppProcessMessages();
        if (UserAbortRequested()) {
            cancelled = true;
            return;
        }
        computePoint(row);
    });
    return !cancelled;
}

// The value of a parameter formula on the row; one that cannot be computed is noted in the chart's
// protocol and clears allCalculated.
template <class Chart>
double ParamValue(Chart& chart, const QString& formula, const TWClass_Record& row,
                  const TWClass_FieldDefs& fields, bool& allCalculated)
{
    bool calculated = false;
    const double value = EvaluateRecordFormulaOnce(formula, row, fields, {}, calculated);
    // The flag is only ever cleared here, so one flag can cover many parameters: the caller sets
    // it to true once and tests it after the last call. The value is returned even on failure and
    // must not be used without that test.
    if (!calculated) {
        allCalculated = false;
        chart.AppendProtokoll(LocalizedStringFmt(6016, {formula}) + u'\n');
    }
    return value;
}

} // namespace TWMesdataInvidListSeriesDetail

// Single way in to the rows for the series methods. A query takes precedence over the INVID list,
// and each source has its own interpretation options: queryOptions has no effect on a summary
// table and summaryOptions none on a query. Table selection and preselection apply to both, the
// data types and INVIDs only to the summary table.
void TWClass_MesdataInvidList::SeriesSourceRows(const TMesdataSeriesSource& source,
                                                TSVO_InterpretationTypes queryOptions,
                                                TSVO_InterpretationTypes summaryOptions, TWClass_Table& rows)
{
    if (source.SourceSingleQuery) {
        source.SourceSingleQuery->GetActFrameResult(source.ActFrameObjectType, source.ActFrameObjectID, rows,
                                                    queryOptions, source.TableSelectionString,
                                                    source.PreSelection);
        return;
    }
    MakeSummaryTable(source.BorlexObject, source.INVIDType, QString(), rows, summaryOptions,
                     source.TableSelectionString, source.PreSelection, source.DATTYPESList, source.INVIDList);
}

// Expands the text macro of a point against one row. The label gets its own, milder interpretation
// than the formulas, so callers that interpret a row for calculation must ask for the label first;
// otherwise it would be built from the changed values.
QString TWClass_MesdataInvidList::PointLabel(TWClass_BorlexObject* borlexObject, const QString& textMacro,
                                             const TWClass_Record& row, const TWClass_Table& rows) const
{
    if (!borlexObject || textMacro.isEmpty())
        return QString();
    // MakeInterpretation changes a record in place. Working on a copy keeps the row as it was for
    // the formulas that read it next.
    auto copy = TW_Borlex::CreateRoot<TWClass_Record>();
    copy->AssignValues(row);
    copy->MakeInterpretation(TWMesdataInvidListSeriesDetail::FieldsOf(rows), tsvo_DoInterpret);
    return borlexObject->TRANSLATE_RecordData(textMacro, 0, copy.get(), rows.ReadTableStructure(),
                                              TSVO_TransOpt::to_UseChar13);
}

// Expands each legend macro in two steps: first the axis names taken from the formulas' fields,
// then the remaining macros against the first row. Without a BorlexObject the legends are left
// alone. The call may fill sourceRows, so it belongs after the points have been computed, or the
// row added here would be drawn too.
void TWClass_MesdataInvidList::PrepareLegendMacros(
    TWClass_BorlexObject* borlexObject, const TWClass_WQSingleQuery* sourceSingleQuery,
    TWClass_Table& sourceRows, IMesdataLegendMacros* legendMacros, IMesdataLegendMacros* specialMacros,
    const QString& xFormula, const QString& yFormula, const TWClass_PreSelection* preSelection,
    const QStringList& datTypesList, const QString& invid, uint16_t invidType)
{
    using namespace TWMesdataInvidListSeriesDetail;
    if (!borlexObject)
        return;
    bool sourceFilled = false;
    for (IMesdataLegendMacros* macros : {legendMacros, specialMacros}) {
        // Either set of macros may be null; the test in the loop condition skips it. The text
        // starts from Macro(i) and the result goes to the legend text, so a macro is expanded from
        // its own wording and not from an earlier result.
        for (qsizetype i = 0; macros && i < macros->Count(); ++i) {
            QString text = macros->Macro(i);
            // The field is looked up again for each macro, because the fill further down can
            // rebuild sourceRows and a pointer kept from before would then refer to the old
            // structure.
            if (const TWClass_FieldDef* field = FormulaField(xFormula, sourceRows))
                ReplaceAxisMacros(text, *field, true);
            if (const TWClass_FieldDef* field = FormulaField(yFormula, sourceRows))
                ReplaceAxisMacros(text, *field, false);
            // Without rows the object data of the INVID still expand.
            if (!sourceFilled && sourceRows.RecordCount() == 0 && !sourceSingleQuery &&
                !datTypesList.isEmpty()) {
                // Set before the attempt, so that the table is requested at most once for both
                // sets of macros, even if it comes back without a row.
                sourceFilled = true;
                MakeSummaryTableOfInvid(borlexObject, invidType, sourceRows, tsvo_AddEmptyMesDS, QString(),
                                        preSelection, datTypesList, invid);
            }
            if (sourceRows.RecordCount() > 0)
                text = borlexObject->TRANSLATE_RecordData(text, 0, sourceRows.GetRecord(0),
                                                          sourceRows.ReadTableStructure(),
                                                          TSVO_TransOpt::to_UseChar13);
            macros->SetLegendText(i, text);
        }
    }
}

// Turns three formula values into a point of an equilateral triangle with side 1, from the share
// each value has in their sum. Rows whose formulas give no value, or whose sum is 0, yield no
// point. If there are no rows at all it returns early and the legends are not touched either.
void TWClass_MesdataInvidList::MakeTriangleSerie(const TMesdataSeriesSource& source, const QString& leftEdge,
                                                 const QString& upperEdge, const QString& rightEdge,
                                                 TWClass_Table& resultTable)
{
    using namespace TWMesdataInvidListSeriesDetail;
    if (WithoutSource(source))
        return;
    auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
    SeriesSourceRows(source, {}, {}, *rows);
    if (rows->RecordCount() == 0)
        return;
    TMesdataPointFormula left;
    TMesdataPointFormula upper;
    TMesdataPointFormula right;
    left.Prepare(leftEdge, FieldsOf(*rows));
    upper.Prepare(upperEdge, FieldsOf(*rows));
    right.Prepare(rightEdge, FieldsOf(*rows));
    ForEachRow(*rows, [&](TWClass_Record& row) {
        // Built before the next line interprets the row, so that the label shows the value as the
        // table has it and not the negative number used for a value below the detection limit.
        const QString label = PointLabel(source.BorlexObject, source.TextMacro, row, *rows);
        row.MakeInterpretation(FieldsOf(*rows), FormulaInterpretation);
        double l = 0.0;
        double u = 0.0;
        double r = 0.0;
        if (!left.Value(row, l) || !upper.Value(row, u) || !right.Value(row, r))
            return;
        const double sum = l + u + r;
        // The shares below divide by this sum, and three zero values have no place in the
        // triangle.
        if (sum == 0.0)
            return;
        const double rightShare = r / sum;
        const double upperShare = u / sum;
        TWClass_Record& point = *resultTable.AppendRecord();
        // The corners are (0, 0) for left, (1, 0) for right and (0.5, 0.866) for upper. With l =
        // 20, u = 30 and r = 50 the sum is 100, so x = 0.3 * 0.866 / 1.732 + 0.5 = 0.65 and y =
        // 0.3 * 0.866 = 0.2598. The left share is not needed, as the three add up to 1.
        SetPointXY(point, 0, upperShare * 0.866 / 1.732 + rightShare, upperShare * 0.866);
        point.SetValue(2, label);
    });
    PrepareLegendMacros(source.BorlexObject, source.SourceSingleQuery, *rows, source.LegendMacros, nullptr,
                        QString(), QString(), source.PreSelection, source.DATTYPESList, LegendInvid(source),
                        source.INVIDType);
}

// Builds the points of an XY chart from one of three sources: data sequences, a table of dynamic
// measurement data, or the common series source. False means that the user stopped; a missing
// source returns true with no points. Result columns are 0 and 1 for x and y, 2 label, 3 depth, 4
// and 5 x and y again, 6 sort value, 7 category label. Columns 3 to 5 are filled for data
// sequences only.
bool TWClass_MesdataInvidList::MakeXYSerie(const TMesdataSeriesSource& source, const IMesdataChartAxis* xAxis,
                                           const IMesdataChartAxis* yAxis, const QString& xFormula,
                                           const QString& yFormula, const QString& sortField,
                                           bool isDataSeqXYChart, bool isDynamicMeasurementDataXYChart,
                                           const QString& unitSystem, TWClass_Table& resultTable)
{
    using namespace TWMesdataInvidListSeriesDetail;
    Q_UNUSED(yAxis);
    std::unique_ptr<TWClass_Table> rows;
    // Rows of these two sources do not come from SeriesSourceRows. They are read without the
    // formula interpretation, and no INVID is handed to the legends.
    const bool ownSource = isDataSeqXYChart || isDynamicMeasurementDataXYChart;
    if (isDataSeqXYChart) {
        if (!source.BorlexObject)
            return true;
        const QStringList names = DataSequenceNames(xFormula, yFormula);
        rows = source.BorlexObject->DATASEQ_CreateSummaryTable(names);
        source.BorlexObject->DATASEQ_FillSummaryTable(names, *rows);
        // The unit system changes the table structure, so it has to be applied before the formulas
        // are prepared against the field definitions below.
        if (!unitSystem.isEmpty())
            rows->TableStructure()->UNITSYSTEM_PrepareGraphicStructure(unitSystem);
    } else if (isDynamicMeasurementDataXYChart) {
        rows = TW_Borlex::CreateRoot<TWClass_Table>();
        const auto* dynamic = source.BorlexObject
                                  ? dynamic_cast<const TWClass_DynamicMeasurementData*>(
                                        source.BorlexObject->TABLES_FindTableClassDataByType(
                                            TWClass_DynamicMeasurementData::ObjectTableType, 897))
                                  : nullptr;
        // Here xFormula also selects the table. If no table matches, rows stays empty and the
        // method runs through without adding a point.
        if (const TWClass_Table* table = dynamic ? dynamic->FindGraphicMacroTable(xFormula) : nullptr) {
            rows->AssignClass(table);
            // Field names and selection are changed on the table assigned to rows; the table of
            // the object is const and is not altered.
            TWClass_DynamicMeasurementData::PrepareDynFieldNames(*rows);
            rows->TryMakeSelection(source.TableSelectionString, u'%', u'_');
        }
    } else {
        if (WithoutSource(source))
            return true;
        rows = TW_Borlex::CreateRoot<TWClass_Table>();
        SeriesSourceRows(source, {}, tsvo_MakeLayerSelection, *rows);
    }

    // When the records themselves form the x categories, the position comes from the axis'
    // distance formula and xFormula is used only for the legend macros.
    const bool categories = xAxis && xAxis->RecordsBuildXCategories();
    const QString xText = categories ? xAxis->DistanceFormula() : xFormula;
    TMesdataPointFormula x;
    TMesdataPointFormula y;
    x.Prepare(xText, FieldsOf(*rows));
    y.Prepare(yFormula, FieldsOf(*rows));
    // An empty sort field and a name the table does not know both give -1; the points then keep
    // the order of the rows.
    const qsizetype sortIndex = sortField.isEmpty() ? -1 : FieldsOf(*rows).FindFieldIndex(sortField);
    const QString categoriesLabel = categories ? xAxis->CategoriesLabel() : QString();
    // Column of the depth in the data-sequence summary table. The result table keeps the depth in
    // the column of the same number.
    constexpr qsizetype DepthField = 3;
    const bool completed = ForEachRowUntilAbort(*rows, [&](TWClass_Record& row) {
        if (isDataSeqXYChart && source.BorlexObject &&
            !source.BorlexObject->LAYERS_CheckDepthSelection(source.PreSelection,
                                                             row.GetValueReal(DepthField)))
            return;
        const QString label = PointLabel(source.BorlexObject, source.TextMacro, row, *rows);
        const QString categoryLabel = PointLabel(source.BorlexObject, categoriesLabel, row, *rows);
        if (!ownSource)
            row.MakeInterpretation(FieldsOf(*rows), FormulaInterpretation);
        double xValue = 0.0;
        double yValue = 0.0;
        // A category axis without a distance formula is allowed: x stays 0 and the row still gives
        // a point, placed by its category. In the other cases a row without an x value is left
        // out.
        if (!(categories && x.IsEmpty()) && !x.Value(row, xValue))
            return;
        if (!y.Value(row, yValue))
            return;
        // The record is appended only after both values are known, so a row that fails on the way
        // leaves no half-filled point behind.
        TWClass_Record& point = *resultTable.AppendRecord();
        SetPointXY(point, 0, xValue, yValue);
        point.SetValue(2, label);
        if (isDataSeqXYChart) {
            point.SetValue(3, row.GetValue(DepthField));
            SetPointXY(point, 4, xValue, yValue);
        }
        if (sortIndex >= 0)
            point.SetValue(6, row.GetValue(sortIndex));
        if (categories)
            point.SetValue(7, categoryLabel);
    });
    if (!completed)
        return false;
    // Points are sorted after the loop by the copied value, using the type of the source field.
    // That matters since values are text: as text "10" would come before "9", as numbers after it.
    if (sortIndex >= 0)
        resultTable.SortByField(6, FieldsOf(*rows).FieldDef(sortIndex)->Field_TypeC());
    PrepareLegendMacros(source.BorlexObject, source.SourceSingleQuery, *rows, source.LegendMacros, nullptr,
                        xFormula, yFormula, source.PreSelection, source.DATTYPESList,
                        ownSource ? QString() : LegendInvid(source), source.INVIDType);
    return true;
}

// Works like MakeXYSerie for the common source, with the value in place of x and the angle in
// place of y. Its column layout differs: 0 and 1 value and angle, 2 label, 3 and 4 the same pair
// again, 5 sort value. False again means stopped by the user.
bool TWClass_MesdataInvidList::MakeCircleSerie(const TMesdataSeriesSource& source,
                                               const IMesdataChartAxis& xAxis,
                                               const IMesdataChartAxis& angleParam, const QString& sortField,
                                               TWClass_Table& resultTable)
{
    using namespace TWMesdataInvidListSeriesDetail;
    if (WithoutSource(source))
        return true;
    auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
    SeriesSourceRows(source, {}, tsvo_MakeLayerSelection, *rows);
    TMesdataPointFormula value;
    TMesdataPointFormula angle;
    value.Prepare(xAxis.Formula(), FieldsOf(*rows));
    angle.Prepare(angleParam.Formula(), FieldsOf(*rows));
    // As in the XY series, -1 stands for no sorting. The sort below must use the same column the
    // loop writes, here 5 and not 6.
    const qsizetype sortIndex = sortField.isEmpty() ? -1 : FieldsOf(*rows).FindFieldIndex(sortField);
    const bool completed = ForEachRowUntilAbort(*rows, [&](TWClass_Record& row) {
        double v = 0.0;
        double a = 0.0;
        if (!value.Value(row, v) || !angle.Value(row, a))
            return;
        TWClass_Record& point = *resultTable.AppendRecord();
        SetPointXY(point, 0, v, a);
        point.SetValue(2, PointLabel(source.BorlexObject, source.TextMacro, row, *rows));
        SetPointXY(point, 3, v, a);
        if (sortIndex >= 0)
            point.SetValue(5, row.GetValue(sortIndex));
    });
    if (!completed)
        return false;
    if (sortIndex >= 0)
        resultTable.SortByField(5, FieldsOf(*rows).FieldDef(sortIndex)->Field_TypeC());
    PrepareLegendMacros(source.BorlexObject, source.SourceSingleQuery, *rows, source.LegendMacros, nullptr,
                        xAxis.Formula(), angleParam.Formula(), source.PreSelection, source.DATTYPESList,
                        LegendInvid(source), source.INVIDType);
    return true;
}

// Makes one record per row that holds a whole line of the chart: parameter i has its axis position
// in column 2 * i and its value in column 2 * i + 1. The result table therefore needs two columns
// per parameter, and there is no label column.
bool TWClass_MesdataInvidList::MakeSchoellerSerie(const TMesdataSeriesSource& source,
                                                  IMesdataSchoellerChart& schoellerChart,
                                                  TWClass_Table& resultTable)
{
    using namespace TWMesdataInvidListSeriesDetail;
    if (WithoutSource(source))
        return true;
    auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
    SeriesSourceRows(source, {}, tsvo_MakeLayerSelection, *rows);
    const qsizetype count = schoellerChart.ParamCount();
    const bool completed = ForEachRowUntilAbort(*rows, [&](TWClass_Record& row) {
        // Protocol and runtime values belong to a single row. After the loop the chart holds the
        // messages and values of the last row that was processed.
        schoellerChart.ClearProtokoll();
        row.MakeInterpretation(FieldsOf(*rows), FormulaInterpretation);
        std::vector<double> values(size_t(count), 0.0);
        bool allCalculated = true;
        // The loop does not stop at the first failure, so the protocol names every formula of the
        // row that could not be computed. The row is dropped afterwards, because a line with a gap
        // filled by some other number would mislead.
        for (qsizetype i = 0; i < count; ++i) {
            values[size_t(i)] = ParamValue(schoellerChart, schoellerChart.ParamFormula(i), row,
                                           FieldsOf(*rows), allCalculated);
            schoellerChart.SetParamRuntimeValue(i, values[size_t(i)]);
        }
        if (!allCalculated)
            return;
        TWClass_Record& point = *resultTable.AppendRecord();
        // Without StartOnAxis the positions move up by one: three parameters get 1, 2 and 3 in
        // columns 0, 2 and 4, instead of 0, 1 and 2.
        const qsizetype firstAxis = schoellerChart.StartOnAxis() ? 0 : 1;
        for (qsizetype i = 0; i < count; ++i) {
            point.SetValueInt(2 * i, int32_t(i + firstAxis));
            point.SetValue(2 * i + 1, PointText(values[size_t(i)]));
        }
    });
    if (!completed)
        return false;
    PrepareLegendMacros(source.BorlexObject, source.SourceSingleQuery, *rows, source.LegendMacros, nullptr,
                        QString(), QString(), source.PreSelection, source.DATTYPESList, LegendInvid(source),
                        source.INVIDType);
    return true;
}

// Draws a single record, unlike the series methods: rows are sorted by sampling time, cut to the
// chart's time window, and the first or last one left supplies the parameters. The result goes
// into the chart itself and no legends are expanded.
void TWClass_MesdataInvidList::MakeStiffChart(const TMesdataSeriesSource& source,
                                              IMesdataStiffChart& stiffChart)
{
    using namespace TWMesdataInvidListSeriesDetail;
    if (WithoutSource(source))
        return;
    if (!source.SourceSingleQuery && source.DATTYPESList.isEmpty())
        return;
    auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
    // Type, preselection and table selection come from the chart and replace those of the source.
    // The change is made on a copy, as the source is const; query, INVIDs and data types are kept.
    TMesdataSeriesSource chartSource = source;
    chartSource.INVIDType = stiffChart.DataSourceType();
    chartSource.PreSelection = stiffChart.PreSelection();
    chartSource.TableSelectionString = stiffChart.TableSelection();
    SeriesSourceRows(chartSource, {}, {}, *rows);
    const TWClass_FieldDefs& fields = FieldsOf(*rows);
    qsizetype dateField = -1;
    qsizetype timeField = -1;
    // Only a query without data types has its date and time looked up by the plain field name.
    // Otherwise the fields carry the prefix of the first data type, such as "G78:SMPDATE", and
    // further data types play no part in the time.
    if (source.SourceSingleQuery && source.DATTYPESList.isEmpty()) {
        dateField = fields.FindTableFieldIndex(u"SMPDATE"_s);
        timeField = fields.FindTableFieldIndex(u"SMPTIME"_s);
    } else {
        const QString prefix = source.DATTYPESList.value(0) + u':';
        dateField = fields.FindFieldIndex(prefix + u"SMPDATE"_s);
        timeField = fields.FindFieldIndex(prefix + u"SMPTIME"_s);
    }
    if (rows->RecordCount() == 0)
        return;
    // Date and time are two fields, so a helper column joins them into one number that can be
    // sorted and compared. The new field is taken to be the last one, hence Count() - 1 for its
    // index.
    rows->TableStructure()->FieldDefs()->AddDoubleFieldDef(u"RuntimeCompareField"_s, QString());
    const qsizetype stampField = rows->TableStructure()->FieldDefs()->Count() - 1;
    TWClass_TableData* data = rows->TableData();
    for (qsizetype r = 0; r < data->RecordCount(); ++r) {
        TWClass_Record* row = data->Record(r);
        row->SetValue(stampField, Ext_FloatToStrFixedDot(row->GetValueTimeStamp(dateField, timeField), 8));
    }
    // Sorting as number comes first, since the next statement reads the earliest and latest time
    // from the first and last record, and the choice of record further down relies on the same
    // order.
    rows->SortByField(stampField, u'N');
    stiffChart.SetTimeRange(data->Record(0)->GetValueReal(stampField),
                            data->Record(data->RecordCount() - 1)->GetValueReal(stampField));
    double start = 0.0;
    double end = 0.0;
    // The chart is told the range of the data before it is asked for the window. If it gives none,
    // the method ends without computing values.
    if (!stiffChart.FinalStartEnd(start, end))
        return;
    // Runs backwards so that a deletion does not shift the records still to be checked. Both ends
    // of the window are included: with stamps 10, 20 and 30 and a window from 15 to 30, the
    // records 20 and 30 stay.
    for (qsizetype r = data->RecordCount() - 1; r >= 0; --r) {
        const double stamp = data->Record(r)->GetValueReal(stampField);
        if (stamp < start || stamp > end)
            data->DeleteRecord(r);
    }
    if (data->RecordCount() == 0)
        return;
    // The order by time still holds after the deletions. For the remaining stamps 20 and 30,
    // UseLastRecord picks 30, otherwise 20 is used.
    TWClass_Record& row = *data->Record(stiffChart.UseLastRecord() ? data->RecordCount() - 1 : 0);
    row.MakeInterpretation(FieldsOf(*rows), FormulaInterpretation);
    stiffChart.ClearProtokoll();
    bool allCalculated = true;
    for (qsizetype list = 0; list < stiffChart.ParamListCount(); ++list) {
        // A list contributes at most its first two parameters; a shorter list gives what it has.
        for (qsizetype p = 0; p < std::min<qsizetype>(2, stiffChart.ListParamCount(list)); ++p) {
            const double value = ParamValue(stiffChart, stiffChart.ListParamFormula(list, p), row,
                                            FieldsOf(*rows), allCalculated);
            stiffChart.SetListParamValue(list, p, value);
        }
    }
    // All or nothing: one formula that cannot be computed clears the result table, so no diagram
    // appears with a wrong side. The protocol filled by ParamValue then tells which formula it
    // was.
    if (allCalculated)
        stiffChart.PrepareResultTable();
    else
        stiffChart.ClearResultTable();
}

// Common part of the Piper, Durov and Genese series: the calculator turns a row into coordinates
// and this method spreads them over the result columns. Column 2 is the label for each kind, which
// is why the second pair starts at 3 and the third at 5.
void TWClass_MesdataInvidList::MakeIonDiagramSerie(const TMesdataSeriesSource& source,
                                                   TW_Borlex* diagramParams, TMesdataDiagramKind kind,
                                                   TWClass_Table& resultTable)
{
    using namespace TWMesdataInvidListSeriesDetail;
    if (WithoutSource(source))
        return;
    auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
    // The interpretation is requested while loading, for query and summary table alike, so the
    // rows are not interpreted again in the loop. The labels read the same interpreted values.
    SeriesSourceRows(source, IonDiagramInterpretation, IonDiagramInterpretation, *rows);
    if (rows->RecordCount() == 0)
        return;
    const IMesdataDiagramCalculator& calculator = IMesdataDiagramCalculator::Current();
    ForEachRow(*rows, [&](TWClass_Record& row) {
        // The header identifies the row for the calculator, as "name / date". Both parts are
        // looked up through the data types; with an empty list they are empty and only the
        // separator remains.
        const QString header = FirstDataTypeValue(row, FieldsOf(*rows), source.DATTYPESList, u"SMPNAME"_s) +
                               u" / "_s +
                               FirstDataTypeValue(row, FieldsOf(*rows), source.DATTYPESList, u"SMPDATE"_s);
        TMesdataDiagramPoint result;
        // A row the calculator rejects gives no point. The check stands before AppendRecord, so no
        // empty record is left.
        if (!calculator.Calculate(diagramParams, kind, row, FieldsOf(*rows), header, result))
            return;
        TWClass_Record& point = *resultTable.AppendRecord();
        const QString label = source.BorlexObject && !source.TextMacro.isEmpty()
                                  ? source.BorlexObject->TRANSLATE_RecordData(source.TextMacro, 0, &row,
                                                                              rows->ReadTableStructure(),
                                                                              TSVO_TransOpt::to_UseChar13)
                                  : QString();
        switch (kind) {
        case TMesdataDiagramKind::Piper:
            SetPointXY(point, 0, result.CationX, result.CationY);
            SetPointXY(point, 3, result.AnionX, result.AnionY);
            SetPointXY(point, 5, result.DiamondX, result.DiamondY);
            break;
        case TMesdataDiagramKind::Durov:
            SetPointXY(point, 0, result.CationX, result.CationY);
            SetPointXY(point, 3, result.AnionX, result.AnionY);
            // The point in the square: the anion's x with the cation's y.
            SetPointXY(point, 5, result.AnionX, result.CationY);
            break;
        case TMesdataDiagramKind::Genese:
            // This kind has one point per row; columns 3 to 6 stay unset.
            SetPointXY(point, 0, result.X, result.Y);
            break;
        }
        point.SetValue(2, label);
    });
    PrepareLegendMacros(source.BorlexObject, source.SourceSingleQuery, *rows, source.LegendMacros, nullptr,
                        QString(), QString(), source.PreSelection, source.DATTYPESList, LegendInvid(source),
                        source.INVIDType);
}

void TWClass_MesdataInvidList::MakePiperSerie(const TMesdataSeriesSource& source, TW_Borlex* piper,
                                              TWClass_Table& resultTable)
{
    MakeIonDiagramSerie(source, piper, TMesdataDiagramKind::Piper, resultTable);
}

void TWClass_MesdataInvidList::MakeDurovSerie(const TMesdataSeriesSource& source, TW_Borlex* durov,
                                              TWClass_Table& resultTable)
{
    MakeIonDiagramSerie(source, durov, TMesdataDiagramKind::Durov, resultTable);
}

void TWClass_MesdataInvidList::MakeGeneseSerie(const TMesdataSeriesSource& source, TW_Borlex* genese,
                                               TWClass_Table& resultTable)
{
    MakeIonDiagramSerie(source, genese, TMesdataDiagramKind::Genese, resultTable);
}

// Fills the result table in one of two ways: the parameters build a statistic table from all rows
// at once, or each row gives one result record.
void TWClass_MesdataInvidList::CalculateSingleChartsValues(const TMesdataSeriesSource& source,
                                                           IMesdataSingleChartParams& params,
                                                           TWClass_Table& resultTable)
{
    using namespace TWMesdataInvidListSeriesDetail;
    if (WithoutSource(source))
        return;
    auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
    SeriesSourceRows(source, {}, {}, *rows);
    // PrepareStatisticTable gets the result table and reports with true that the work is done;
    // adding records per row after that would mix two kinds of content.
    if (rows->RecordCount() == 0 || params.PrepareStatisticTable(*rows, resultTable))
        return;
    ForEachRow(*rows, [&](TWClass_Record& row) {
        // The parameters carry the values from one call to the next, so the two calls must stay in
        // this order and within the same row. A failure here leaves the row out before a record is
        // appended.
        params.SetValuesFromRecord(row, FieldsOf(*rows));
        params.AttachResultsToRecord(*resultTable.AppendRecord());
    });
}

// ---- Grain-size curves

namespace TWMesdataInvidListSeriesDetail {

// The class number of the grain-size analysis and its data type.
constexpr uint16_t GrainMainClassNumber = 698;
const QString GrainDataType = u"G78"_s;

}

// Creates the grain-size analysis from the first record of the INVID's loaded data and hands it to
// the caller, who owns it. It loads nothing itself: without an earlier load, as in MakeGrainSerie,
// it returns nullptr. An object that is returned is sure to implement IMesdataGrainAnalysis.
std::unique_ptr<TW_Borlex> TWClass_MesdataInvidList::GetGrainMain(const QString& invid,
                                                                   qsizetype g78GRZResultIndex) const
{
    using namespace TWMesdataInvidListSeriesDetail;
    const TWClass_MesdataData* entry = GetInvidMesdataData(invid);
    const TWClass_MesdataDataType* loaded =
        entry ? entry->MesdataDataTypes()->FindLoadedMesdataDataType(GrainDataType) : nullptr;
    // The index may be the -1 of a failed field search, so it is checked against both ends before
    // it is used. The conditions run from left to right, each relying on the one before.
    if (!loaded || !loaded->LoadedDataTypeTable || loaded->LoadedDataTypeTable->RecordCount() == 0 ||
        g78GRZResultIndex < 0 ||
        g78GRZResultIndex >= FieldsOf(*loaded->LoadedDataTypeTable).Count())
        return nullptr;
    if (loaded->LoadedDataTypeTable->GetRecord(0)->GetValue(g78GRZResultIndex).isEmpty())
        return nullptr;
    const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    const TW_MetaClass* cls = registry.GetBorlexClass(GrainMainClassNumber);
    if (!cls || cls->IsStandIn())
        return nullptr;
    std::unique_ptr<TW_Borlex> analysis = TW_Borlex::CreateRoot(*cls);
    try {
        // The object is created empty and filled from the field here. Only EBorlexError is taken
        // as unusable content; other exceptions pass to the caller.
        loaded->BorlexClassNeeded(*analysis, g78GRZResultIndex);
    } catch (const EBorlexError&) {
        // A text that is no analysis gives no curve; the record stays as it is.
        return nullptr;
    }
    if (!dynamic_cast<IMesdataGrainAnalysis*>(analysis.get()))
        return nullptr;
    return analysis;
}

// Loads the grain-size data of one sample and fills the curve, the optional curve areas and poly
// curve, and the legends. Each missing piece (sample, data, analysis) ends the method before the
// result table is touched.
void TWClass_MesdataInvidList::MakeGrainSerie(TWClass_BorlexObject* borlexObject, const QString& databaseName,
                                              const QString& invid, const QString& /*textMacro*/,
                                              IMesdataLegendMacros* legendMacros, TWClass_Table& resultTable,
                                              TW_Borlex* curveAreas, TW_Borlex* polyCurve, bool drawSum)
{
    using namespace TWMesdataInvidListSeriesDetail;
    TWClass_Record* sample = nullptr;
    TWClass_TableStructure* sampleStructure = nullptr;
    if (!borlexObject || !borlexObject->SAMPLES_FindSampleByInvID(invid, sample, sampleStructure))
        return;
    // Has to precede the lookup, as both GetInvidMesdataData here and GetGrainMain further down
    // find only data that is already loaded.
    LoadDataGraphic(databaseName, invid, QString(), {}, GrainDataType);
    const TWClass_MesdataData* entry = GetInvidMesdataData(invid);
    const TWClass_MesdataDataType* loaded =
        entry ? entry->MesdataDataTypes()->FindLoadedMesdataDataType(GrainDataType) : nullptr;
    if (!loaded || !loaded->LoadedDataTypeTable)
        return;
    // The result may be -1 for a table without this field; GetGrainMain accepts that and returns
    // nullptr.
    const qsizetype resultField = FieldsOf(*loaded->LoadedDataTypeTable).FindFieldIndex(u"GRZRESULT"_s);
    std::unique_ptr<TW_Borlex> analysis = GetGrainMain(invid, resultField);
    // This pointer does not own the object. It is valid only as long as analysis lives, which must
    // therefore last to the end of the method.
    auto* grain = dynamic_cast<IMesdataGrainAnalysis*>(analysis.get());
    if (!grain)
        return;
    // Both sides are optional: the caller may not want the areas, and the analysis may have none.
    // In the second case the caller's object keeps its former content.
    if (curveAreas && grain->ChartCurveAreas())
        curveAreas->AssignClass(grain->ChartCurveAreas());
    if (polyCurve && grain->ChartPolyCurve())
        polyCurve->AssignClass(grain->ChartPolyCurve());
    grain->GetMessVals(&resultTable, drawSum);
    if (!legendMacros)
        return;
    // First of three passes over the legends: the sample's fields are inserted with
    // to_WithOutCalc. The analysis then adds its own values, and the last pass, without that
    // option, finishes the text. Calculating earlier would meet macros of the analysis that have
    // no value yet.
    for (qsizetype i = 0; i < legendMacros->Count(); ++i)
        legendMacros->SetLegendText(
            i, borlexObject->TRANSLATE_RecordData(legendMacros->Macro(i), 0, sample, sampleStructure,
                                                  TSVO_TransOpts(TSVO_TransOpt::to_UseChar13) |
                                                      TSVO_TransOpt::to_WithOutCalc));
    grain->CalculateCalcsLegendMacros(*legendMacros);
    grain->CalculateLegendMacros(*legendMacros);
    // Starts from LegendText, not from Macro, since the text now holds what the two passes before
    // have inserted.
    for (qsizetype i = 0; i < legendMacros->Count(); ++i)
        legendMacros->SetLegendText(
            i, borlexObject->TRANSLATE_GeneralData(legendMacros->LegendText(i), 0, TSVO_TransOpt::to_UseChar13));
}
