/*
 * Replaces the measured values of a serie by the points of a statistical line: minimum, maximum,
 * mean, linear trend or tolerance bound. CalculateDataSeqStatistic merges the serie's value
 * tables, splits them by group if asked, and has CalculateValueTable turn each table into line
 * points, using the equation from MakeEquation. The points end up in FMergedValueTab and the
 * equation texts in FEquationStrings, from which GetLegendText builds the legend. Messages about
 * values that allow no line go to the protocol of the enclosing TWClass_DataSeqStatisticOptions.
 */
#include "logs/params/TW_DataSeqStatistic.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Format.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "logs/params/TDataSequenceSeriesData.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqStatisticOptions.h"
#include "logs/params/TW_Math_EquationLinear.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QMap>

#include <algorithm>

BORLEX_CLASS_IMPL(TWClass_DataSeqStatistic, TW_Borlex)

namespace TWDataSeqStatisticDetail {

constexpr uint16_t TextStatisticFunction = 4902;
constexpr uint16_t TextTooFewValues = 4944;
constexpr uint16_t TextSeriesIncomplete = 4945;
constexpr uint16_t TextGroundUnitImpossible = 4946;
constexpr uint16_t TextValuesAtOneDepth = 11160;
// A line breaks just below the bottom of its interval.
constexpr double BreakOffset = 0.0000001;

// Without a default label a compiler can warn when a new method has no text here.
// lin_transformation takes the general text after the switch.
uint16_t MethodText(TDataSeqStatisticMethod method)
{
    switch (method) {
    case TDataSeqStatisticMethod::stm_min: return 6152;
    case TDataSeqStatisticMethod::stm_max: return 6148;
    case TDataSeqStatisticMethod::stm_mean: return 6149;
    case TDataSeqStatisticMethod::lin_trend: return 1425;
    case TDataSeqStatisticMethod::lin_toleranceBound: return 4954;
    case TDataSeqStatisticMethod::lin_transformation: break;
    }
    return TextStatisticFunction;
}

// Runs from the end, so a deletion does not shift the records still to be deleted.
void EmptyTable(TWClass_Table& table)
{
    for (int32_t r = table.RecordCount() - 1; r >= 0; --r)
        table.DeleteRecord(r);
}

// Group and break are written just when they apply; otherwise those fields stay as AppendRecord
// leaves them.
void AddPoint(TWClass_Table& table, double depth, double value, const QString& group, bool breakAfter)
{
    TWClass_Record* record = table.AppendRecord();
    record->SetValueReal(TWClass_DataSeqStatistic::FieldDepth, depth);
    record->SetValueReal(TWClass_DataSeqStatistic::FieldValue, value);
    if (!group.isEmpty())
        record->SetValue(TWClass_DataSeqStatistic::FieldGroup, group);
    if (breakAfter)
        record->SetValue(TWClass_DataSeqStatistic::FieldBreak, QStringLiteral("1"));
}

} // namespace TWDataSeqStatisticDetail

using namespace TWDataSeqStatisticDetail;

// Constructor and destructor are defined here, where TWClass_Table is a complete type, as the
// unique_ptr members need for destroying it.
TWClass_DataSeqStatistic::TWClass_DataSeqStatistic() = default;
TWClass_DataSeqStatistic::~TWClass_DataSeqStatistic() = default;

void TWClass_DataSeqStatistic::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropStatisticMethod))
        SetStatisticMethod(TDataSeqStatisticMethod::lin_trend);
    InitProperty<TW_PropertyByte>(PropCombinePerGU);
    if (InitProperty<TW_PropertyString>(PropCombineField))
        SetCombineField(QStringLiteral("$W1GROUND.GROUNDUNIT$"));
    InitBorlexClass<TWClass_SignOutLine>(PropSignOutLine, 1);
    if (InitProperty<TW_PropertyInt16>(PropTolerance))
        SetTolerance(5);
}

void TWClass_DataSeqStatistic::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FMergedValueTab = TW_Borlex::CreateRoot<TWClass_Table>();
    FSVMinDepth = 0.0;
    FSVMaxDepth = 0.0;
}

void TWClass_DataSeqStatistic::DoneRuntimeFields()
{
    FMergedValueTab.reset();
    FGUResultValueTabs.clear();
    FGUDepthTabs.clear();
    TW_Borlex::DoneRuntimeFields();
}

QString TWClass_DataSeqStatistic::GetUserClassName() const
{
    return LocalizedString(MethodText(StatisticMethod()));
}

TWClass_SignOutLine* TWClass_DataSeqStatistic::SignOutLine() const
{
    return ChildAs<TWClass_SignOutLine>(PropSignOutLine);
}

// Shows the equations of the last calculation: the title ends with a carriage return, each
// equation with a line feed.
QString TWClass_DataSeqStatistic::GetLegendText() const
{
    QString text = GetUserClassName() + u'\r';
    for (const QString& line : FEquationStrings)
        text += line + u'\n';
    return text;
}

// The map iterates by its case-folded keys, so "Sand" and "CLAY" come out as CLAY, Sand whatever
// their order in the table. CalculateDataSeqStatistic pairs value and depth groups by index and
// depends on this fixed order.
qsizetype TWClass_DataSeqStatistic::SplitByGroup(const TWClass_Table& table,
                                                 std::vector<std::unique_ptr<TWClass_Table>>& groups)
{
    // Sorted ignoring case; the first spelling met names the group.
    QMap<QString, QString> names;
    for (int32_t r = 0; r < table.RecordCount(); ++r) {
        const QString group = table.GetRecord(r)->GetValue(FieldGroup);
        const QString key = group.toCaseFolded();
        if (!names.contains(key))
            names.insert(key, group);
    }
    groups.clear();
    for (const QString& name : names) {
        auto part = TW_Borlex::CreateRoot<TWClass_Table>();
        for (int32_t r = 0; r < table.RecordCount(); ++r) {
            const TWClass_Record* record = table.GetRecord(r);
            if (record->GetValue(FieldGroup) == name)
                part->AddRecord(record);
        }
        groups.push_back(std::move(part));
    }
    return qsizetype(groups.size());
}

// Without an enclosing TWClass_DataSeqStatisticOptions the lines are dropped.
void TWClass_DataSeqStatistic::AddProtocolLines(const QStringList& lines) const
{
    if (auto* options = dynamic_cast<TWClass_DataSeqStatisticOptions*>(
            GetParentClass(TWClass_DataSeqStatisticOptions::StaticClass())))
        options->Protokoll.append(lines);
}

// Trend and tolerance bound are fitted to the table, and null means the fit was not determined.
// The other methods give a level line with slope 0: values of 2, 4 and 9 lead to 2 for the
// minimum, 9 for the maximum and 5 for the mean. The table must not be empty, because the mean
// divides by the record count.
std::unique_ptr<TWClass_Math_EquationLinear> TWClass_DataSeqStatistic::MakeEquation(const TWClass_Table& table) const
{
    auto equation = TW_Borlex::CreateRoot<TWClass_Math_EquationLinear>();
    const TDataSeqStatisticMethod method = StatisticMethod();
    if (method == TDataSeqStatisticMethod::lin_trend || method == TDataSeqStatisticMethod::lin_toleranceBound) {
        equation->DetermineEquationFromValueTab(table);
        if (!equation->IsDetermined())
            return nullptr;
        return equation;
    }
    double minimum = 0;
    double maximum = 0;
    double sum = 0;
    for (int32_t r = 0; r < table.RecordCount(); ++r) {
        const double value = table.GetRecord(r)->GetValueReal(FieldValue);
        // The first record seeds both extremes; starting from 0 would give a wrong minimum for
        // values that are all positive.
        minimum = r == 0 ? value : std::min(minimum, value);
        maximum = r == 0 ? value : std::max(maximum, value);
        sum += value;
    }
    equation->FYMin = minimum;
    equation->FYMax = maximum;
    const double level = method == TDataSeqStatisticMethod::stm_min   ? minimum
                         : method == TDataSeqStatisticMethod::stm_max ? maximum
                                                               : sum / table.RecordCount();
    equation->SetLine(0, level);
    return equation;
}

// Works in place: the table comes in with measured values and leaves with line points. For
// lin_transformation, an empty table or a missing options parent it returns with the table
// unchanged.
void TWClass_DataSeqStatistic::CalculateValueTable(TWClass_Table& table, TWClass_Table* depthTable)
{
    const TDataSeqStatisticMethod method = StatisticMethod();
    if (method == TDataSeqStatisticMethod::lin_transformation || table.RecordCount() == 0 ||
        !GetParentClass(TWClass_DataSeqStatisticOptions::StaticClass()))
        return;
    const QString group = CombinePerGU() ? table.GetRecord(0)->GetValue(FieldGroup) : QString();
    // Exactly one record is left at this point, as an empty table has already returned. It stays
    // in the table as a single point with a break, and the protocol says why there is no line.
    if (table.RecordCount() < 2) {
        table.GetRecord(table.RecordCount() - 1)->SetValue(FieldBreak, QStringLiteral("1"));
        const auto* serie =
            dynamic_cast<const TWClass_DataSeqSerie*>(GetParentClass(TWClass_DataSeqSerie::StaticClass()));
        QStringList lines{QString(),
                          Ext_Format(LocalizedString(TextSeriesIncomplete), {serie ? serie->GetUserClassName() : QString()})};
        if (!group.isEmpty())
            lines.append(Ext_Format(LocalizedString(TextGroundUnitImpossible), {group}));
        lines.append(Ext_Format(LocalizedString(TextTooFewValues), {GetUserClassName(), table.RecordCount()}));
        AddProtocolLines(lines);
        return;
    }
    const std::unique_ptr<TWClass_Math_EquationLinear> equation = MakeEquation(table);
    if (!equation) {
        // All depths equal: a trend has no slope, and the line is left out.
        AddProtocolLines({Ext_Format(LocalizedString(TextValuesAtOneDepth), {GetUserClassName()})});
        return;
    }
    // The tolerance follows the equation with its sign: 5 gives " (+5%)", -5 gives " (-5%)".
    QString text = equation->GetEquationString();
    if (method == TDataSeqStatisticMethod::lin_toleranceBound)
        text += (Tolerance() > 0 ? QStringLiteral(" (+") : QStringLiteral(" (")) + QString::number(Tolerance()) +
                QStringLiteral("%)");
    if (!group.isEmpty())
        text += QStringLiteral(" [") + group + u']';
    FEquationStrings.append(text);
    auto value = [&](double depth) {
        return method == TDataSeqStatisticMethod::lin_toleranceBound ? equation->GetTolerantY(depth, Tolerance())
                                                               : equation->GetY(depth);
    };
    // An interval from 2 to 5 becomes points at 2, 5 and 5.0000001. The third repeats the value of
    // the bottom and carries the break.
    auto addInterval = [&](double top, double bottom) {
        AddPoint(table, top, value(top), group, false);
        AddPoint(table, bottom, value(bottom), group, false);
        AddPoint(table, bottom + BreakOffset, value(bottom), group, true);
    };
    // Must come after the fit and after reading the group, since both take their data from this
    // same table.
    EmptyTable(table);
    if (depthTable) {
        depthTable->SortByField(1, u'N');
        for (int32_t r = 0; r < depthTable->RecordCount(); ++r) {
            const TWClass_Record* interval = depthTable->GetRecord(r);
            addInterval(interval->GetValueReal(0), interval->GetValueReal(1));
        }
    } else {
        addInterval(FSVMinDepth, FSVMaxDepth);
    }
}

// Without a serie, a host or a first value table it returns early and the earlier results stay in
// place.
void TWClass_DataSeqStatistic::CalculateDataSeqStatistic()
{
    auto* serie = dynamic_cast<TWClass_DataSeqSerie*>(GetParentClass(TWClass_DataSeqSerie::StaticClass()));
    IDataSeqStatisticHost* host = ParentSupports<IDataSeqStatisticHost>();
    const TWClass_Table* first = serie ? serie->SeriesData().GetParamValueTab(0) : nullptr;
    if (!serie || !host || !first)
        return;
    auto working = TW_Borlex::CreateRoot<TWClass_Table>();
    // Tables are fetched by rising index until the first null one.
    for (qsizetype i = 0; const TWClass_Table* values = serie->SeriesData().GetParamValueTab(i); ++i)
        for (int32_t r = 0; r < values->RecordCount(); ++r)
            working->AddRecord(values->GetRecord(r));
    working->SortByField(FieldDepth, u'N');
    FMergedValueTab = TW_Borlex::CreateRoot<TWClass_Table>();
    // Cleared before the calculation because CalculateValueTable appends one text per line, so a
    // rerun would otherwise repeat them.
    FEquationStrings.clear();
    if (CombinePerGU()) {
        FGUResultValueTabs.clear();
        FGUDepthTabs.clear();
        auto depths = TW_Borlex::CreateRoot<TWClass_Table>();
        // Has to run before the split, which needs the group field in both tables.
        host->AddGroundUnitData(*working, *depths, CombineField());
        const qsizetype valueGroups = SplitByGroup(*working, FGUResultValueTabs);
        const qsizetype depthGroups = SplitByGroup(*depths, FGUDepthTabs);
        // Groups that cannot be paired leave FMergedValueTab empty, as it was created anew above.
        if (valueGroups != depthGroups) {
            AddProtocolLines({QString()});
            return;
        }
        for (qsizetype g = 0; g < valueGroups; ++g) {
            CalculateValueTable(*FGUResultValueTabs[g], FGUDepthTabs[g].get());
            for (int32_t r = 0; r < FGUResultValueTabs[g]->RecordCount(); ++r)
                FMergedValueTab->AddRecord(FGUResultValueTabs[g]->GetRecord(r));
        }
        // The groups were appended in name order, so the points have to be put back into depth
        // order.
        FMergedValueTab->SortByField(FieldDepth, u'N');
        return;
    }
    for (int32_t r = 0; r < working->RecordCount(); ++r)
        FMergedValueTab->AddRecord(working->GetRecord(r));
    // Sets the interval that CalculateValueTable draws over when it gets no depth table, so it
    // must come first.
    host->GetSVMinMaxDepth(FSVMinDepth, FSVMaxDepth);
    CalculateValueTable(*FMergedValueTab, nullptr);
}
