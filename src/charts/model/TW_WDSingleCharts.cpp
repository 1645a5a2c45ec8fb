/*
 * Turns the values of a parameter list into pie slices or bars, for one record or for statistics
 * over a whole table. SetValuesFromRecord or PrepareStatisticTable sets the values, and TakeShares
 * derives percentages and angles from them. AttachResultsToRecord stores the angles in a record,
 * from which the RecalcCoordinates methods read them back to place the shapes. The helpers copy
 * the parameters into a plain list of shares, let TSingleChartShares compute on it and copy the
 * results back. Parameter, share and record field belong together by their index, so the order of
 * the parameters must not change in between.
 */
#include "charts/model/TW_WDSingleCharts.h"

#include "charts/model/TSingleChartShares.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartStiff.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Macros.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "graphics/elements/lines/TW_Line.h"
#include "measurementdata/evaluation/TW_MacroParser.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>

BORLEX_CLASS_IMPL(TWClass_WDChartTemplateSingleCharts, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDSingleCharts, TW_Borlex)

namespace TWWDSingleChartsDetail {

// The list has one entry per position. A missing parameter keeps a default share instead of
// shortening the list, so the later indexes still match.
std::vector<TSingleChartShare> SharesOf(const TWClass_SingleChartParams& params)
{
    std::vector<TSingleChartShare> shares(static_cast<size_t>(params.Count()));
    for (qsizetype i = 0; i < params.Count(); ++i)
        if (const TWClass_SingleChartParam* param = params.Param(i)) {
            shares[i].Value = param->Value;
            shares[i].Angle = param->Angle;
        }
    return shares;
}

// The shares with the angles (or bar values) a result record holds at the parameters' positions.
std::vector<TSingleChartShare> SharesFromRecord(const TWClass_SingleChartParams& params, const TWClass_Record& record)
{
    // Only the angle comes from the record; the values are still those of the parameters' last
    // calculation.
    std::vector<TSingleChartShare> shares = SharesOf(params);
    for (qsizetype i = 0; i < params.Count(); ++i)
        shares[i].Angle = record.GetValueReal(i);
    return shares;
}

// The parameters take the angles and places of their slices or bars.
void TakePlaces(TWClass_SingleChartParams& params, const std::vector<TSingleChartShare>& shares)
{
    // The list must be at least as long as the parameters. The callers ensure this by building it
    // from the same parameters through SharesOf.
    for (qsizetype i = 0; i < params.Count(); ++i)
        if (TWClass_SingleChartParam* param = params.Param(i)) {
            param->Angle = shares[i].Angle;
            param->xp1 = shares[i].Start.x();
            param->yp1 = shares[i].Start.y();
            param->xp2 = shares[i].End.x();
            param->yp2 = shares[i].End.y();
        }
}

// The parameters' shares and angles of their values.
void TakeShares(TWClass_SingleChartParams& params)
{
    // The percentages are calculated on the complete list, so all values must be set before this
    // runs.
    std::vector<TSingleChartShare> shares = SharesOf(params);
    TSingleChartShares::CalculatePercentages(shares);
    for (qsizetype i = 0; i < params.Count(); ++i)
        if (TWClass_SingleChartParam* param = params.Param(i)) {
            param->PercentValue = shares[i].PercentValue;
            param->Angle = shares[i].Angle;
        }
}

// An aggregate call of a statistic formula: the statistic's name and its argument.
struct TAggregateCall
{
    QString Name;
    QString Argument;
};

// The part behind the at sign of the formula's one macro when it calls a statistic of the table.
std::optional<TAggregateCall> AggregateOf(const QString& formula, QString& fieldName)
{
    using namespace Qt::StringLiterals;
    TMacroTokenParts parts;
    const QString token = formula.trimmed();
    if (!Ext_IsDollarMacro(token) || !Ext_ParseMacroToken(token, parts))
        return std::nullopt;
    // Set before the statistic is checked, so a macro without a statistic still reports its field
    // although the result is empty. PrepareStatisticTable needs this to apply the first formula's
    // statistic to another field. When the text is no macro, the name stays untouched.
    fieldName = parts.Name;
    QString call = parts.Unit.trimmed();
    // A leading tilde is not part of the call: "~percentil(90)" is read as "percentil(90)".
    if (call.startsWith(u'~'))
        call = call.mid(1).trimmed();
    // The pattern spans the whole call, so text after the closing bracket makes it fail. The
    // argument runs to the last bracket and may contain brackets itself: "MEAN()" gives an empty
    // argument, "PERCENTIL(90)" gives "90".
    static const QRegularExpression pattern(u"^([A-Za-z]+)\\s*\\((.*)\\)$"_s);
    const QRegularExpressionMatch match = pattern.match(call);
    if (!match.hasMatch())
        return std::nullopt;
    static const QStringList aggregates{u"MIN"_s,  u"MAX"_s,       u"MEAN"_s,   u"SUM"_s,
                                        u"COUNT"_s, u"FIRST"_s,    u"LAST"_s,   u"PERCENTIL"_s,
                                        u"STDDEV"_s, u"VARIANCE"_s, u"VARIANCECOEFF"_s};
    // The list holds capitals, so the name is converted first and "mean" counts as MEAN. The
    // converted name is also what the caller passes on to the table.
    const QString name = Ext_UpperCaseAZ(match.captured(1));
    if (!aggregates.contains(name))
        return std::nullopt;
    return TAggregateCall{name, match.captured(2).trimmed()};
}

} // namespace TWWDSingleChartsDetail

// --- Layout of a pie ---

void TWClass_WDChartTemplateSingleCharts::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_Line>(PropContour, 1);
    InitProperty<TW_PropertyByte>(PropBackGroundOpaque);
}

QString TWClass_WDChartTemplateSingleCharts::GetUserClassName() const
{
    return LocalizedString(3312);
}

TWClass_Line* TWClass_WDChartTemplateSingleCharts::Contour() const
{
    return ChildAs<TWClass_Line>(PropContour);
}

// --- Pie or bar ---

void TWClass_WDSingleCharts::InitProperties()
{
    using namespace TWWDSingleChartsDetail;
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_WDChartDataSource>(PropWDChartDataSource, 1);
    InitBorlexClass<TWClass_SingleChartParams>(PropSingleChartParams, 2);
    // ChartType reads a byte of 0 as a bar, so pie has to be written explicitly for a new chart.
    if (InitProperty<TW_PropertyByte>(PropChartType))
        SetChartType(wdpie);
    InitBorlexClass<TWClass_WDChartTemplateSingleCharts>(PropChartTemplateSingleCharts);
}

void TWClass_WDSingleCharts::TreeViewUI_CreateChildNodes()
{
    // The casts give both pointers the common base type, which the braced list needs to have one
    // element type.
    for (TW_Borlex* child : {static_cast<TW_Borlex*>(DataSource()), static_cast<TW_Borlex*>(Params())})
        if (child)
            TreeViewUI_AddChildClass(child);
    if (ChartType() == wdpie)
        if (TWClass_WDChartTemplateSingleCharts* layout = ChartTemplate())
            TreeViewUI_AddChildClass(layout);
}

void TWClass_WDSingleCharts::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // Created after the base class has set up its runtime fields and released before the base
    // takes them down. ResultTable hands out a borrowed pointer that is valid only between these
    // two calls.
    FResultTable = CreateRoot<TWClass_Table>();
}

void TWClass_WDSingleCharts::DoneRuntimeFields()
{
    FResultTable.reset();
    TW_Borlex::DoneRuntimeFields();
}

QString TWClass_WDSingleCharts::GetUserClassName() const
{
    return LocalizedString(5753);
}

TWClass_WDChartTemplateSingleCharts* TWClass_WDSingleCharts::ChartTemplate() const
{
    return ChildAs<TWClass_WDChartTemplateSingleCharts>(PropChartTemplateSingleCharts);
}

TWClass_WDChartDataSource* TWClass_WDSingleCharts::DataSource() const
{
    return ChildAs<TWClass_WDChartDataSource>(PropWDChartDataSource);
}

TWClass_SingleChartParams* TWClass_WDSingleCharts::Params() const
{
    return ChildAs<TWClass_SingleChartParams>(PropSingleChartParams);
}

void TWClass_WDSingleCharts::SetValuesFromRecord(const TWClass_Record& record, const TWClass_FieldDefs& fields)
{
    using namespace TWWDSingleChartsDetail;
    TWClass_SingleChartParams* params = Params();
    if (!params)
        return;
    for (qsizetype i = 0; i < params->Count(); ++i) {
        TWClass_SingleChartParam* param = params->Param(i);
        if (!param)
            continue;
        // Tells a failed formula from one that yields 0. Infinite and NaN results are also turned
        // into 0, because a single one would spoil a sum over the values.
        bool calculated = false;
        const double value = EvaluateRecordFormulaOnce(param->Formula(), record, fields, {}, calculated);
        // A formula that fails takes no share.
        param->Value = calculated && std::isfinite(value) ? value : 0.0;
    }
    // Runs after the loop because shares depend on all values together. The record itself is only
    // read here; storing the angles is left to a call of AttachResultsToRecord.
    TakeShares(*params);
}

bool TWClass_WDSingleCharts::PrepareStatisticTable(const TWClass_Table& source, TWClass_Table& result)
{
    using namespace TWWDSingleChartsDetail;
    TWClass_SingleChartParams* params = Params();
    if (!params || params->Count() == 0)
        return false;
    QString firstField;
    // The first formula decides whether the list is statistical at all and provides the fallback
    // for the others. This is settled before a parameter or the result table is changed, so
    // returning false has no side effects.
    const std::optional<TAggregateCall> first =
        params->Param(0) ? AggregateOf(params->Param(0)->Formula(), firstField) : std::nullopt;
    if (!first)
        return false;
    const TWClass_FieldDefs* fields = source.ReadTableStructure() ? source.ReadTableStructure()->FieldDefs() : nullptr;
    for (qsizetype i = 0; i < params->Count(); ++i) {
        TWClass_SingleChartParam* param = params->Param(i);
        if (!param)
            continue;
        QString fieldName;
        // With MEAN() in the first formula, a second macro that only names a field gets the mean
        // of its own field. Name and argument are taken over together.
        const TAggregateCall call = AggregateOf(param->Formula(), fieldName).value_or(*first);
        qsizetype index = -1;
        // An unknown field, an empty name or a source without a structure gives no definition. The
        // value then stays 0, and the record is still written.
        const TWClass_FieldDef* fieldDef = fields && !fieldName.isEmpty() ? fields->FindFieldDef(fieldName, index) : nullptr;
        double value = 0.0;
        if (fieldDef) {
            // The statistic arrives as text, so it has to be converted; text that is no finite
            // number counts as 0.
            const QString text = source.CalculateStatisticMacro(fieldDef, index, call.Name, call.Argument, nullptr);
            if (!Ext_TryStrToFloat(text, value) || !std::isfinite(value))
                value = 0.0;
        }
        param->Value = value;
    }
    TakeShares(*params);
    // The angles exist only after TakeShares, so the record is appended and filled last.
    AttachResultsToRecord(*result.AppendRecord());
    return true;
}

void TWClass_WDSingleCharts::AttachResultsToRecord(TWClass_Record& record)
{
    const TWClass_SingleChartParams* params = Params();
    // A missing parameter leaves its field untouched, and the following ones keep their positions.
    // Rounding to four decimals carries over into the drawing, since the coordinates are
    // calculated from these fields: 33.33333 is read back as 33.3333.
    for (qsizetype i = 0; params && i < params->Count(); ++i)
        if (const TWClass_SingleChartParam* param = params->Param(i))
            record.SetValue(i, Ext_FloatToStrFixedDot(param->Angle, 4));
}

// The radius stands between the two centre coordinates; as all three are int, swapped arguments
// would compile without an error.
void TWClass_WDSingleCharts::RecalcCoordinatesPie(const TWClass_Record& record, int centreX, int radius, int centreY)
{
    using namespace TWWDSingleChartsDetail;
    TWClass_SingleChartParams* params = Params();
    if (!params)
        return;
    std::vector<TSingleChartShare> shares = SharesFromRecord(*params, record);
    TSingleChartShares::RecalcCoordinatesPie(shares, centreX, radius, centreY);
    // The parameters hold the places of one record at a time. The next call overwrites angles and
    // points, so they must be used before another record is placed. Values and percentages are not
    // changed.
    TakePlaces(*params, shares);
}

void TWClass_WDSingleCharts::RecalcCoordinatesBar(const TWClass_Record& record, int x, int baseY, int width,
                                                  int height)
{
    using namespace TWWDSingleChartsDetail;
    TWClass_SingleChartParams* params = Params();
    if (!params)
        return;
    // The same record fields serve as bar values here, so the bars also work from the stored four
    // decimals.
    std::vector<TSingleChartShare> shares = SharesFromRecord(*params, record);
    TSingleChartShares::RecalcCoordinatesBar(shares, x, baseY, width, height);
    TakePlaces(*params, shares);
}
