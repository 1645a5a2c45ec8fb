/*
 * Checks how a value axis turns its settings and the range of its data into a start, end, step and
 * counters, and how it maps values onto that range. For the table test, ReadCases parses a
 * tab-separated fixture and Apply writes a row's settings to a new axis. The axis must then be
 * reset, fed with data and checked before its scale is taken and its fields are compared. A second
 * test holds six rows against answers written here by hand. The others need no fixture: they cover
 * extreme ranges, rounding, categories, the percent scale and the names an axis takes from its
 * owner.
 */
#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TSummaryStatisticResults.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_DataSeqDrawSeries.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "logs/params/TW_DataSeqSeriesOptions.h"
#include "logs/params/TW_ExtValueAxisRange.h"
#include "logs/params/TW_ValueAxis.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace ValueAxisParamsTestDetail {

// One row of the table that tests/fixtures/logs/valueaxis/valueaxis.py computes from the rules of
// the axis, apart from the program (CTest checks that the committed table is what the script computes).
struct TAxisCase
{
    // The fields stand in the order of the sixteen columns, because ReadCases fills them by
    // position. A column added or moved in the fixture has to be added or moved here and in
    // ReadCases too.
    QString Name;
    QString Settings;
    QList<double> Data;
    QList<double> Probes;
    double GesamtMin, GesamtMax, Step, LogMulti;
    int32_t ActGraphicWide;
    double StartValue, EndValue, StepValue;
    int32_t StartCounter, EndCounter, RoundToRange;
    QList<double> Normalised;
};

// Reads a number with a decimal point, whatever the locale. Text that is no number marks the test
// as failed, but reading goes on, so one run reports all such fields.
double Number(const QString& text)
{
    if (text == u"nan"_s)
        return std::numeric_limits<double>::quiet_NaN();
    if (text == u"inf"_s)
        return std::numeric_limits<double>::infinity();
    bool ok = false;
    const double value = text.toDouble(&ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return value;
}

// An empty field gives an empty list, which is how a row can have no data or no probes. Empty
// parts are dropped, so "3,,47" gives two values.
QList<double> Numbers(const QString& text)
{
    QList<double> values;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts))
        values.append(Number(part));
    return values;
}

std::vector<TAxisCase> ReadCases()
{
    QFile file(QStringLiteral(BORLEX_FIXTURES_DIR "/logs/valueaxis/valueaxis.tsv"));
    // An ASSERT cannot be used in a function that returns a value. If the file does not open, the
    // list stays empty and the callers stop at their own ASSERT.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    std::vector<TAxisCase> cases;
    // Starts at 1 to pass over the heading row.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Empty parts are kept here, unlike in the split into lines: an empty settings or data
        // field must still count as a column, or the later ones would move up.
        const QStringList f = lines[i].split(u'\t');
        EXPECT_EQ(f.size(), 16) << lines[i].toStdString();
        // A row of the wrong length is already reported as a failure; it is left out because the
        // indexes up to f[15] would run past its end.
        if (f.size() != 16)
            continue;
        cases.push_back({f[0], f[1], Numbers(f[2]), Numbers(f[3]), Number(f[4]), Number(f[5]), Number(f[6]),
                         Number(f[7]), f[8].toInt(), Number(f[9]), Number(f[10]), Number(f[11]),
                         f[12].toInt(), f[13].toInt(), f[14].toInt(), Numbers(f[15])});
    }
    return cases;
}

// Takes settings such as "UserRange=1;UserVon=0;UserBis=3" and applies them from left to right. A
// switch is on for "1" and off for other text. Whole numbers are narrowed by a cast, so 300 for
// AnzahlHaupt would arrive as 44.
void Apply(TWClass_ValueAxisParams& axis, const QString& settings)
{
    TWClass_ExtValueAxisRange* range = axis.ExtValueAxisRange();
    for (const QString& setting : settings.split(u';', Qt::SkipEmptyParts)) {
        const QString key = setting.section(u'=', 0, 0);
        // Takes all that follows the first "=", so the value may itself contain one.
        const QString value = setting.section(u'=', 1);
        if (key == u"Step"_s)
            axis.SetStep(Number(value));
        else if (key == u"UserRange"_s)
            axis.SetUserRange(value == u"1"_s);
        else if (key == u"UserVon"_s)
            axis.SetUserVon(Number(value));
        else if (key == u"UserBis"_s)
            axis.SetUserBis(Number(value));
        else if (key == u"UserAbstCMM"_s)
            axis.SetUserAbstCMM(int16_t(value.toInt()));
        else if (key == u"LogScale"_s)
            axis.SetLogScale(value == u"1"_s);
        else if (key == u"Spiegel"_s)
            axis.SetSpiegel(value == u"1"_s);
        else if (key == u"UseAnzahlHaupt"_s)
            axis.SetUseAnzahlHaupt(value == u"1"_s);
        else if (key == u"AnzahlHaupt"_s)
            axis.SetAnzahlHaupt(uint8_t(value.toInt()));
        else if (key == u"RoundAuto"_s)
            axis.SetRoundAuto(value == u"1"_s);
        else if (key == u"RoundPercent"_s)
            axis.SetRoundPercent(uint8_t(value.toInt()));
        else if (key == u"UseMinRange"_s)
            range->SetUseMinRange(value == u"1"_s);
        else if (key == u"MinRange"_s)
            range->SetMinRange(Number(value));
        else if (key == u"RangeData"_s)
            range->SetRangeData(value == u"1"_s);
        else if (key == u"Upper"_s) {
            // The value has the form type:number; "1:30" gives type 1 and the number 30. The
            // number and its OK flag are written straight to the fields, as if a macro had already
            // been worked out.
            range->SetUpperRangeDataType(TRangeDataType(value.section(u':', 0, 0).toInt()));
            range->UpperRange = Number(value.section(u':', 1));
            range->UpperRangeOK = true;
        } else if (key == u"Lower"_s) {
            range->SetLowerRangeDataType(TRangeDataType(value.section(u':', 0, 0).toInt()));
            range->LowerRange = Number(value.section(u':', 1));
            range->LowerRangeOK = true;
        } else {
            // A misspelt key fails the test; ignored, it would leave the axis at its default and
            // point the blame at the calculation.
            ADD_FAILURE() << "unknown setting " << key.toStdString();
        }
    }
}

TEST(ValueAxisParams, TheTableOfKnownAnswers)
{
    const std::vector<TAxisCase> cases = ReadCases();
    // Keeps a missing or cut-off table from passing with nothing compared.
    ASSERT_GE(cases.size(), 30u);
    for (const TAxisCase& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        // A new axis for each row, so that no setting or range is carried over from the row
        // before.
        auto axis = TW_Borlex::CreateRoot<TWClass_ValueAxisParams>();
        Apply(*axis, c.Settings);
        // The range is cleared before the data goes in. Each value is passed as both minimum and
        // maximum, and the range grows to hold them all.
        axis->ResetGesamtMinMax();
        for (double value : c.Data)
            axis->SetGesamtMinMax(value, value);
        axis->CheckGesamtMinMax();
        EXPECT_DOUBLE_EQ(axis->GesamtMin, c.GesamtMin);
        EXPECT_DOUBLE_EQ(axis->GesamtMax, c.GesamtMax);
        // Called before the fields below are read, since the table holds the values as they stand
        // after it. The scale it returns is needed again for the probes.
        const double scale = axis->GetOutHorScale01();
        EXPECT_DOUBLE_EQ(axis->Step(), c.Step);
        EXPECT_DOUBLE_EQ(axis->LogMulti, c.LogMulti);
        EXPECT_EQ(axis->ActGraphicWide, c.ActGraphicWide);
        EXPECT_DOUBLE_EQ(axis->StartValue, c.StartValue);
        EXPECT_DOUBLE_EQ(axis->EndValue, c.EndValue);
        EXPECT_DOUBLE_EQ(axis->StepValue, c.StepValue);
        EXPECT_EQ(axis->StartCounter, c.StartCounter);
        EXPECT_EQ(axis->EndCounter, c.EndCounter);
        EXPECT_EQ(axis->RoundToRange, c.RoundToRange);
        // Must stop the test on a mismatch, because the loop uses one index for both lists.
        ASSERT_EQ(c.Probes.size(), c.Normalised.size());
        for (qsizetype i = 0; i < c.Probes.size(); ++i)
            EXPECT_DOUBLE_EQ(axis->NormiereWert(scale, c.Probes[i]), c.Normalised[i]) << c.Probes[i];
    }
}

// The cases of the table that the issue names, read back from it so that a changed script is seen.
TEST(ValueAxisParams, TheNamedCasesAreInTheTable)
{
    struct TNamed
    {
        const char* Name;
        double Start, End, Step;
        int32_t StartCounter, EndCounter;
    };
    // The counters are the ends divided by the step: -50 / 10 gives -5 and 50 / 10 gives 5. With
    // main divisions the end counter is one above the whole steps: 40 / 8 is 5 and the counter 6,
    // 37 / 9 holds 4 whole steps and the counter is 5.
    const TNamed named[] = {
        {"fresh 3..47", 0, 50, 10, 0, 5},
        {"main divisions 0..37", 0, 37, 9, 0, 5},
        {"main divisions 0..37 rounded", 0, 40, 8, 0, 6},
        {"all negative -47..-3", -50, 0, 10, -5, 0},
        {"minimum range 100 over 10..20", 0, 100, 10, 0, 10},
        {"upper macro 30 absolute over 3..47", 0, 30, 10, 0, 3},
    };
    const std::vector<TAxisCase> cases = ReadCases();
    for (const TNamed& n : named) {
        const auto it = std::find_if(cases.begin(), cases.end(),
                                     [&](const TAxisCase& c) { return c.Name == QLatin1String(n.Name); });
        // Stops the test if the name is not found, since the lines below read through the
        // iterator.
        ASSERT_NE(it, cases.end()) << n.Name;
        EXPECT_EQ(it->StartValue, n.Start) << n.Name;
        EXPECT_EQ(it->EndValue, n.End) << n.Name;
        EXPECT_EQ(it->StepValue, n.Step) << n.Name;
        EXPECT_EQ(it->StartCounter, n.StartCounter) << n.Name;
        EXPECT_EQ(it->EndCounter, n.EndCounter) << n.Name;
    }
}

// A range of a single value gets some width: 5 is lowered by a tenth to 4.5, then raised by a
// tenth of 4.5 to 5.45. For 0 a tenth is 0 as well, so that range keeps no width.
TEST(ValueAxisParams, SingleValuesAndTheCappedStep)
{
    auto axis = TW_Borlex::CreateRoot<TWClass_ValueAxisParams>();
    axis->ResetGesamtMinMax();
    axis->SetGesamtMinMax(5, 5);
    axis->CheckGesamtMinMax();
    // The upper end widens by a tenth of the already lowered start.
    EXPECT_DOUBLE_EQ(axis->GesamtMin, 4.5);
    EXPECT_DOUBLE_EQ(axis->GesamtMax, 5.45);
    axis->ResetGesamtMinMax();
    axis->SetGesamtMinMax(0, 0);
    axis->CheckGesamtMinMax();
    EXPECT_EQ(axis->GesamtMin, 0);
    EXPECT_EQ(axis->GesamtMax, 0);
    axis->ResetGesamtMinMax();
    axis->SetGesamtMinMax(0, 2000);
    axis->CalcGraphicParams(axis->GesamtMin, axis->GesamtMax);
    // Here the calculation changes the stored step itself: 20 divides 0 to 2000 into 100 steps.
    EXPECT_EQ(axis->Step(), 20);
}

TEST(ValueAxisParams, StepsAndDataThatWouldNeverEndAreBounded)
{
    // Widened to 64 bits before the subtraction, so that counters near both ends of the 32-bit
    // range cannot overflow and look like a small span.
    const auto span = [](const TWClass_ValueAxisParams& a) { return int64_t(a.EndCounter) - a.StartCounter; };
    {
        auto axis = TW_Borlex::CreateRoot<TWClass_ValueAxisParams>();
        // A negative step would lead away from the end. The axis replaces it with 1 and still ends
        // at 50 for data up to 47.
        axis->SetStep(-5);
        axis->ResetGesamtMinMax();
        axis->SetGesamtMinMax(3, 47);
        axis->CheckGesamtMinMax();
        axis->CalculateDrawing();
        EXPECT_EQ(axis->Step(), 1);
        EXPECT_LE(span(*axis), 10000);
        EXPECT_EQ(axis->EndValue, 50);
    }
    {
        auto axis = TW_Borlex::CreateRoot<TWClass_ValueAxisParams>();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        axis->ResetGesamtMinMax();
        // NaN compares false with everything, so it can slip through range checks; start and end
        // must come out finite all the same.
        axis->SetGesamtMinMax(nan, nan);
        axis->CheckGesamtMinMax();
        axis->CalculateDrawing();
        EXPECT_TRUE(std::isfinite(axis->StartValue) && std::isfinite(axis->EndValue));
        EXPECT_LE(span(*axis), 10000);
    }
    // With and without main divisions, 0 to 1e12 in steps of 10 would need 1e11 steps, more than a
    // 32-bit counter can hold. The lower limit of 1 makes sure that the bound does not leave the
    // axis without any step.
    for (const bool mainDivisions : {false, true}) {
        auto axis = TW_Borlex::CreateRoot<TWClass_ValueAxisParams>();
        axis->SetUseAnzahlHaupt(mainDivisions);
        axis->SetUserRange(true);
        axis->SetUserVon(0);
        axis->SetUserBis(1e12);
        axis->SetStep(10);
        axis->CalculateDrawing();
        EXPECT_GE(span(*axis), 1) << mainDivisions;
        EXPECT_LE(span(*axis), 10000) << mainDivisions;
        // The stored step stays what the user set.
        EXPECT_EQ(axis->Step(), 10);
    }
    // A macro far beyond the data stops its rounding after 10,000 rounds.
    {
        auto axis = TW_Borlex::CreateRoot<TWClass_ValueAxisParams>();
        axis->ExtValueAxisRange()->SetRangeData(true);
        axis->ExtValueAxisRange()->UpperRange = 1e15;
        axis->ExtValueAxisRange()->UpperRangeOK = true;
        axis->ResetGesamtMinMax();
        axis->SetGesamtMinMax(0, 10);
        axis->CalculateDrawing();
        EXPECT_LE(span(*axis), 10000);
    }
    // Stored ranges that are no numbers at all.
    {
        auto axis = TW_Borlex::CreateRoot<TWClass_ValueAxisParams>();
        axis->SetUserRange(true);
        // The width of this range is infinite. One axis is calculated three times with its
        // switches adding up: plain, then with main divisions, then with the logarithmic scale on
        // top of them.
        axis->SetUserVon(-std::numeric_limits<double>::infinity());
        axis->SetUserBis(std::numeric_limits<double>::max());
        axis->CalculateDrawing();
        EXPECT_LE(span(*axis), 10000);
        axis->SetUseAnzahlHaupt(true);
        axis->CalculateDrawing();
        EXPECT_LE(span(*axis), 10000);
        axis->SetLogScale(true);
        axis->CalculateDrawing();
        EXPECT_LE(span(*axis), 10000);
    }
}

TEST(ValueAxisParams, NormalisedPositionsAndPolyPoints)
{
    // On a user range of 0 to 3 a position is the value divided by 3. No drawing is calculated
    // first, so the conversion has to work from the range alone.
    auto axis = TW_Borlex::CreateRoot<TWClass_ValueAxisParams>();
    axis->SetUserRange(true);
    axis->SetUserVon(0);
    axis->SetUserBis(3);
    // Six decimals, halves to even.
    EXPECT_EQ(axis->NormiereEinzelWert(1), 0.333333);
    EXPECT_EQ(axis->NormiereEinzelWert(2), 0.666667);

    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    // The three rows hold a number, nothing, and a number with a decimal comma. Results are
    // written with a point, 2.5 / 3 as 0.833333, and the empty cell stays empty instead of
    // becoming 0.
    table->AppendRecord()->SetValue(0, u"1"_s);
    table->AppendRecord();
    table->AppendRecord()->SetValue(0, u"2,5"_s);
    axis->NormiereWerte(table.get(), 0);
    EXPECT_EQ(table->GetRecord(0)->GetValue(0), u"0.333333"_s);
    EXPECT_EQ(table->GetRecord(1)->GetValue(0), QString());
    EXPECT_EQ(table->GetRecord(2)->GetValue(0), u"0.833333"_s);

    auto points = TW_Borlex::CreateRoot<TWClass_PolyPoints>();
    points->AddPoint(0, 0, 1.0, 2.0, false);
    points->AddPoint(0, 0, 1.23456, 0.5, false);
    // Changes the points in place and X alone: 1.23456 / 3 is 0.41152, while the Y value of 0.5
    // stays.
    axis->NormierePolyPointsX(points.get());
    auto* second = dynamic_cast<TWClass_PolyPoint*>(points->At(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->RX(), 0.41152);
    EXPECT_EQ(second->RY(), 0.5);
    axis->ReNormierePolyPointsX(points.get());
    // Back with four decimals.
    EXPECT_EQ(second->RX(), 1.2346);
    // 1 was stored as 0.333333, which times 3 gives 0.999999; rounding to four decimals brings
    // back the 1. The second point pays for that with its fifth decimal.
    EXPECT_EQ(dynamic_cast<TWClass_PolyPoint*>(points->At(0))->RX(), 1.0);

    TSummaryStatisticResults results;
    results.Res_Min = 1.5;
    results.Res_Mean = 3;
    // Positions go to the NRes_ fields beside the values: 1.5 / 3 is 0.5 and 3 / 3 is 1.
    axis->NormiereStatisticResults(results);
    EXPECT_EQ(results.NRes_Min, 0.5);
    EXPECT_EQ(results.NRes_Mean, 1.0);
}

TEST(ValueAxisParams, CategoriesAndTheStackedPercentScale)
{
    auto axis = TW_Borlex::CreateRoot<TWClass_ValueAxisParams>();
    // Four categories sit at 0, 1, 2 and 3, so the range ends at 3 and has three main divisions.
    // With no categories the end is 1, which keeps the range from having no width.
    axis->SetAxisCategories(4, true, true);
    EXPECT_TRUE(axis->UserRange());
    EXPECT_EQ(axis->UserVon(), 0);
    EXPECT_EQ(axis->UserBis(), 3);
    EXPECT_EQ(axis->AnzahlHaupt(), 3);
    EXPECT_EQ(axis->Decimals(), 0);
    EXPECT_TRUE(axis->CutDec());
    axis->SetAxisCategories(0, true, true);
    EXPECT_EQ(axis->UserBis(), 1);
    axis->ClearCategoriesLabels();
    // Clearing does not leave the list empty: three labels are there afterwards, the last one at
    // position 2.
    ASSERT_EQ(axis->CategorieLabels()->Count(), 3);
    EXPECT_EQ(axis->CategorieLabels()->At(2)->LabelPosition, 2);

    auto stacked = TW_Borlex::CreateRoot<TWClass_ValueAxisParams>();
    stacked->SetDrawAxis(false);
    stacked->SetLogScale(true);
    // While the axis is not drawn the call changes nothing: the logarithmic scale stays and no old
    // parameters are kept.
    stacked->SetForStackPercent(false);
    EXPECT_TRUE(stacked->LogScale());
    EXPECT_FALSE(stacked->UserRange());
    EXPECT_EQ(stacked->OldAxisParams(), nullptr);
    stacked->SetDrawAxis(true);
    // Set to 4 so that the value brought back later can be told from the 1 that the percent scale
    // uses.
    stacked->SetDecimals(4);
    stacked->SetForStackPercent(false);
    EXPECT_FALSE(stacked->LogScale());
    EXPECT_TRUE(stacked->UserRange());
    EXPECT_EQ(stacked->UserBis(), 100);
    EXPECT_EQ(stacked->Decimals(), 1);
    // The argument true means back: the logarithmic scale, the free range and the four decimals
    // return. With false the axis became linear, with an end of 100 and one decimal.
    stacked->SetForStackPercent(true);
    EXPECT_TRUE(stacked->LogScale());
    EXPECT_FALSE(stacked->UserRange());
    EXPECT_EQ(stacked->Decimals(), 4);
}

TEST(ValueAxisParams, NamesAndFramesFollowTheOwner)
{
    auto dataSeq = TW_Borlex::CreateRoot<TWClass_DataSeq>();
    TWClass_DataSeqSeriesOptions* options = dataSeq->DrawSeries()->SeriesOptions();
    TWClass_ValueAxisParams* main = dataSeq->ParameterAchse()->Skala();
    TWClass_DataSeqSerie* first = dataSeq->Serien()->Serie(0);
    ASSERT_NE(first, nullptr);
    TWClass_ValueAxisParams* own = first->ParamAxisSerie();
    EXPECT_EQ(main->GetUserClassName(), u"Axis range"_s);
    EXPECT_EQ(own->GetUserClassName(), u"Interval"_s);
    // The addresses are compared, because what counts is that the very same class object is
    // returned.
    EXPECT_EQ(&own->GetFrameClass(nullptr), &TWFrame_ValueAxisRange::StaticClass());
    dataSeq->ParameterAchse()->SetUseMasterSkala(false);
    EXPECT_EQ(main->GetUserClassName(), u"Axis range (only grid)"_s);
    options->SetParameterAxisEachSerie(true);
    EXPECT_EQ(own->GetUserClassName(), u"Axis range"_s);
    auto* second = dataSeq->Serien()->AddClassToCollection<TWClass_DataSeqSerie>();
    // The sort IDs are renewed after the second series is added and before frames are asked for.
    // The second series then gets the frame for an axis of its own, and the first does not.
    dataSeq->Serien()->SetSortIDsByOrder();
    EXPECT_EQ(&second->ParamAxisSerie()->GetFrameClass(nullptr),
              &TWFrame_DataSeqValueAxisEachSerie::StaticClass());
    EXPECT_NE(&own->GetFrameClass(nullptr), &TWFrame_DataSeqValueAxisEachSerie::StaticClass());
    // Overrides the two options set before: the main axis is called "Axis range" again, although
    // its master scale is still off.
    options->SetArangeHorizontal(true);
    EXPECT_EQ(main->GetUserClassName(), u"Axis range"_s);
    EXPECT_EQ(&own->GetFrameClass(nullptr), &TWClass_ValueAxisParams::StaticClass());
    EXPECT_EQ(main->ClassImageIndex(), 55);
}

} // namespace ValueAxisParamsTestDetail
