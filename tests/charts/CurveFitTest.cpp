/*
 * Checks the curve fits, their texts and the bands around them against reference values, which
 * FitRef looks up by name, and against numbers worked out by hand. A calculator is built on a
 * point table with the two column positions and an optional x range. A fit method must run first;
 * the coefficients, quality and texts are then read from it, and CalcFitResultTable writes the
 * curve and fills the bands of the collection passed in. The last tests cover the band settings
 * and the matrix and vector that are filled from a table.
 */
#include "BorlexTestSupport.h"
#include "ChartTestSupport.h"

#include "charts/regression/Ext_CurveFit.h"
#include "charts/regression/TW_SDL_Matrix.h"
#include "charts/regression/TW_SDL_Vector.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "logs/params/TW_CurveVisualResult.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QTextStream>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace CurveFitTestDetail {

using ChartTestSupport::FitRef;

// The tolerance is relative above 1 and absolute below: an expected 3.67 may be off by 3.67e-9, an
// expected 0.6 by 1e-9. The name is added to the message, so that a failure in a loop can be told
// apart.
void ExpectRef(double actual, const char* name, double tolerance = 1e-9)
{
    const double expected = FitRef(QString::fromLatin1(name));
    EXPECT_NEAR(actual, expected, tolerance * std::max(1.0, std::fabs(expected))) << name;
}

// Puts x in column 0 and y in column 1, the positions the calculators below are given. An empty
// list still yields both columns, just without records.
std::unique_ptr<TWClass_Table> PointTable(const std::vector<std::pair<double, double>>& points)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs& fields = *table->TableStructure()->FieldDefs();
    fields.AddDoubleFieldDef(u"X"_s, QString());
    fields.AddDoubleFieldDef(u"Y"_s, QString());
    for (const auto& [x, y] : points) {
        TWClass_Record* record = table->AppendRecord();
        record->SetValueReal(0, x);
        record->SetValueReal(1, y);
    }
    return table;
}

// The points of the reference, entered in a shuffled order: the calculator sorts them by x.
std::unique_ptr<TWClass_Table> ReferencePoints()
{
    return PointTable({{3, 5}, {1, 2}, {5, 5}, {2, 4}, {4, 4}});
}

// An empty table with the x and y columns, into which CalcFitResultTable writes the curve.
std::unique_ptr<TWClass_Table> CurveTable()
{
    return PointTable({});
}

} // namespace CurveFitTestDetail

using namespace CurveFitTestDetail;

TEST(CurveFit, EachTypeFitsTheReferencePointsAsR)
{
    auto points = ReferencePoints();
    {
        // With the flag false the range 0 to 0 is ignored; otherwise none of the points would be
        // left.
        TCurveFitCalculator fit(*points, 0, 1, false, 0, 0);
        fit.CalcFit_Linear();
        ASSERT_FALSE(fit.FitError());
        // By hand: the means are 3 and 4, Sxy = 6, Sxx = 10 and Syy = 6. The slope is 6 / 10 =
        // 0.6, the constant 4 - 0.6 * 3 = 2.2, the correlation 6 / sqrt(60) = 0.7746 and the
        // quality its square, 0.6.
        EXPECT_EQ(fit.Text_CorrCoeff(), u"p(x,y) = 0.774596669241"_s);
        EXPECT_EQ(fit.Text_FitQuality(), u"Fit = 0.6"_s);
        EXPECT_EQ(fit.Text_FStatistic(), u"F value = 3.66666666667"_s);
        ExpectRef(fit.FStat(), "fstat");
    }
    struct Case
    {
        TCurveFitType Type;
        std::vector<const char*> Coefficients; // names in fits.tsv, constant first
        const char* Quality;
        const char16_t* Formula;
    };
    // The texts show up to twelve significant digits and drop trailing zeros. The parabola writes
    // its square as x², the general polynomial as x^2, so the two are not interchangeable as text.
    const Case cases[] = {
        {cft_LinearFit, {"lin_c0", "lin_c1"}, "lin_q", u"y = 0.6x + 2.2"},
        {cft_ParabolFit, {"par_c0", "par_c1", "par_c2"}, "par_q", u"y = -0.285714285714x² + 2.31428571429x + 0.2"},
        {cft_PolyFit,
         {"cub_c0", "cub_c1", "cub_c2", "cub_c3"},
         "cub_q",
         u"y = 0.25x^3 - 2.53571428571x^2 + 8.21428571429x - 4"},
        {cft_LogFit, {"log_c0", "log_c1"}, "log_q", u"y = 1.67630372165 * ln(x) + 2.39494195484"},
        {cft_HyperbolFit, {"hyp_c0", "hyp_c1"}, "hyp_q", u"y = -3.48468848997/x + 5.59134107709"},
        // The exponential fits ln y; it has no formula text.
        {cft_Exponential2, {"ex2_c0", "ex2_c1"}, "ex2_q", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Type));
        TCurveFitCalculator fit(*points, 0, 1, false, 0, 0);
        switch (c.Type) {
        case cft_LinearFit: fit.CalcFit_Linear(); break;
        case cft_ParabolFit: fit.CalcFit_Parabol(); break;
        // Degree 3 gives four coefficients, the constant included.
        case cft_PolyFit: fit.CalcFit_Polynom(3); break;
        case cft_LogFit: fit.CalcFit_Log(); break;
        case cft_HyperbolFit: fit.CalcFit_Hyperbol(); break;
        default: fit.CalcFit_ExponentialWithNegValues(); break;
        }
        ASSERT_FALSE(fit.FitError());
        // Stops a case with too few coefficients before the loop asks for one that is not there.
        ASSERT_EQ(fit.CoeffCount(), int32_t(c.Coefficients.size()));
        for (size_t k = 0; k < c.Coefficients.size(); ++k)
            ExpectRef(fit.GetResultCoeff(int32_t(k)), c.Coefficients[k], 1e-8);
        ExpectRef(fit.FitQuality(), c.Quality, 1e-8);
        EXPECT_EQ(fit.Text_Formula(), QString::fromUtf16(c.Formula));
    }
    {
        // The coefficients belong to ln y = c0 + c1 x, so the curve has to be taken back with exp.
        // The first record is x = 1, hence exp(c0 + c1).
        TCurveFitCalculator fit(*points, 0, 1, false, 0, 0);
        fit.CalcFit_ExponentialWithNegValues();
        auto curve = CurveTable();
        fit.CalcFitResultTable(*curve, nullptr);
        ASSERT_EQ(curve->RecordCount(), 5);
        EXPECT_NEAR(curve->GetRecord(0)->GetValueReal(1), std::exp(FitRef(u"ex2_c0"_s) + FitRef(u"ex2_c1"_s)), 1e-9);
    }
    {
        // The plain exponential has no user: no curve, no formula.
        TCurveFitCalculator fit(*points, 0, 1, false, 0, 0);
        fit.CalcFit_Exponential();
        EXPECT_TRUE(std::isnan(TCurveFitCalculator::CurveValue(cft_Exponential, fit.ResultCoeffs(), 1.0)));
        EXPECT_EQ(fit.Text_Formula(), QString());
    }
    // The table is sorted by x in place.
    EXPECT_EQ(points->GetRecord(0)->GetValueReal(0), 1.0);
    // The table was filled in the order 3, 1, 5, 2, 4. A caller that relies on its own record
    // order must pass a copy.
    EXPECT_EQ(points->GetRecord(4)->GetValueReal(0), 5.0);
}

TEST(CurveFit, SignsOfTheFormulaFollowTheCoefficients)
{
    // These points lie on a line, so the text is exact. A leading minus sits directly at the
    // number, while a later one replaces the plus between the terms: "2x - 3" and not "2x + -3".
    auto points = PointTable({{0, 3}, {2, 2}, {4, 1}});
    TCurveFitCalculator fit(*points, 0, 1, false, 0, 0);
    fit.CalcFit_Linear();
    EXPECT_EQ(fit.Text_Formula(), u"y = -0.5x + 3"_s);
    auto below = PointTable({{0, -3}, {1, -1}, {2, 1}});
    TCurveFitCalculator negative(*below, 0, 1, false, 0, 0);
    negative.CalcFit_Linear();
    EXPECT_EQ(negative.Text_Formula(), u"y = 2x - 3"_s);
}

TEST(CurveFit, FitsRefusePointsTheyCannotUseWithTheirMessages)
{
    struct Case
    {
        std::vector<std::pair<double, double>> Points;
        int Type;
        const char16_t* Message;
    };
    // One point is too few for the line, two are too few for the parabola, the hyperbola and the
    // logarithm. The cases on x have three points, so that the count is not what stops them.
    const Case cases[] = {
        {{{1, 2}}, cft_LinearFit, u"CalcLinFit: not enough data points"},
        {{{1, 2}, {2, 3}}, cft_ParabolFit, u"CalcParabolFit: not enough data points"},
        {{{1, 2}, {2, 3}}, cft_HyperbolFit, u"CalcHyperbolFit: not enough data points"},
        {{{0, 2}, {1, 3}, {2, 5}}, cft_HyperbolFit, u"CalcHyperbolFit: x values must not be zero"},
        {{{1, 2}, {2, 3}}, cft_LogFit, u"CalcLogFit: not enough data points"},
        {{{-1, 2}, {1, 3}, {2, 5}}, cft_LogFit, u"CalcLogFit: x values must not be negative or zero"},
        {{{0, 2}, {1, 3}, {2, 5}}, cft_LogFit, u"CalcLogFit: x values must not be negative or zero"},
        // Only y above 0 are entered for the exponential: one point is left.
        {{{1, 2}, {2, 0}, {3, -1}}, cft_Exponential2, u"CalcLinFit: not enough data points"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Message).toStdString());
        auto points = PointTable(c.Points);
        TCurveFitCalculator fit(*points, 0, 1, false, 0, 0);
        switch (c.Type) {
        case cft_LinearFit: fit.CalcFit_Linear(); break;
        case cft_ParabolFit: fit.CalcFit_Parabol(); break;
        case cft_HyperbolFit: fit.CalcFit_Hyperbol(); break;
        case cft_LogFit: fit.CalcFit_Log(); break;
        // The exponential fit runs the linear fit on ln y, which is why its message names
        // CalcLinFit.
        default: fit.CalcFit_ExponentialWithNegValues(); break;
        }
        EXPECT_TRUE(fit.FitError());
        // After a failed fit the formula text carries the message, so FitError has to be asked to
        // tell the two apart.
        EXPECT_EQ(fit.Text_Formula(), QString::fromUtf16(c.Message));
        // No curve from coefficients of nothing.
        auto curve = CurveTable();
        fit.CalcFitResultTable(*curve, nullptr);
        EXPECT_EQ(curve->RecordCount(), 0);
    }
}

TEST(CurveFit, PointsOutsideTheRangeAreLeftOutAndNoneLeftGivesTheMessageAndNoCurveOrBand)
{
    auto points = ReferencePoints();
    auto results = TW_Borlex::CreateRoot<TWClass_CurveVisualResults>();
    auto* band = results->AddClassToCollection<TWClass_CurveVisualResult>();
    {
        // Both ends of the range belong to it: 2 to 4 keeps the points at 2, 3 and 4.
        TCurveFitCalculator fit(*points, 0, 1, true, 2, 4);
        fit.CalcFit_Linear();
        auto curve = CurveTable();
        // The same call fills the curve and the bands of the collection; the tests without bands
        // pass nullptr instead.
        fit.CalcFitResultTable(*curve, results.get());
        ASSERT_EQ(curve->RecordCount(), 3);
        EXPECT_EQ(curve->GetRecord(0)->GetValueReal(0), 2.0);
        EXPECT_EQ(curve->GetRecord(2)->GetValueReal(0), 4.0);
        // The points 2/4, 3/5, 4/4 have the flat line y = 13/3.
        EXPECT_NEAR(curve->GetRecord(1)->GetValueReal(1), 13.0 / 3.0, 1e-9);
        EXPECT_EQ(band->TABLE_HighBand()->RecordCount(), 3);
    }
    // No point lies between 10 and 20, so this fit fails for lack of data.
    TCurveFitCalculator fit(*points, 0, 1, true, 10, 20);
    fit.CalcFit_Linear();
    EXPECT_EQ(fit.Text_Formula(), u"CalcLinFit: not enough data points"_s);
    auto curve = CurveTable();
    // The table gets a record beforehand, and the band still holds three from the block above.
    // Both must be emptied, or an outdated curve would stay on display.
    curve->AppendRecord();
    fit.CalcFitResultTable(*curve, results.get());
    EXPECT_EQ(curve->RecordCount(), 0);
    EXPECT_EQ(band->TABLE_HighBand()->RecordCount(), 0);
    EXPECT_EQ(band->TABLE_LowBand()->RecordCount(), 0);
    // No point: the F value keeps its initial 0.
    EXPECT_EQ(fit.FStat(), 0.0);
}

TEST(CurveFit, PointsWithAnEmptyCellAreLeftOutOfTheFit)
{
    // The reference points and two half-typed ones: one without y, one without x.
    auto points = ReferencePoints();
    // Read as 0, the missing y would add the point (2.5, 0) and pull the line down; the missing x
    // would add (0, 7).
    points->AppendRecord()->SetValueReal(0, 2.5);
    points->AppendRecord()->SetValueReal(1, 7.0);
    TCurveFitCalculator fit(*points, 0, 1, false, 0, 0);
    fit.CalcFit_Linear();
    ASSERT_FALSE(fit.FitError());
    ExpectRef(fit.GetResultCoeff(0), "lin_c0", 1e-8);
    ExpectRef(fit.GetResultCoeff(1), "lin_c1", 1e-8);
    ExpectRef(fit.FitQuality(), "lin_q", 1e-8);
    auto curve = CurveTable();
    fit.CalcFitResultTable(*curve, nullptr);
    // Five and not seven: the incomplete records get no place on the curve either.
    EXPECT_EQ(curve->RecordCount(), 5);
}

TEST(CurveFit, BandsHaveTheHalfWidthsOfR)
{
    auto points = ReferencePoints();
    auto results = TW_Borlex::CreateRoot<TWClass_CurveVisualResults>();
    auto* confidence = results->AddClassToCollection<TWClass_CurveVisualResult>();
    // The widths below hold for this kind and level, so the defaults are checked before the test
    // relies on them.
    ASSERT_EQ(confidence->CalculationMode(), clm_ConfidenceBand);
    ASSERT_DOUBLE_EQ(confidence->LevelValue(), 0.95);
    // The four results differ in kind and in the sides they show, and all are filled by one call,
    // so settings leaking from one into the next would show up.
    auto* prediction = results->AddClassToCollection<TWClass_CurveVisualResult>();
    prediction->SetCalculationMode(clm_PredictionBand);
    prediction->SetLevelType(tlt_LowBand);
    auto* tolerance = results->AddClassToCollection<TWClass_CurveVisualResult>();
    tolerance->SetCalculationMode(clm_ToleranceBand);
    tolerance->SetLevelType(tlt_HighBand);
    auto* interval = results->AddClassToCollection<TWClass_CurveVisualResult>();
    interval->SetCalculationMode(clm_ConfidenceTolmbund);

    TCurveFitCalculator fit(*points, 0, 1, false, 0, 0);
    fit.CalcFit_Linear();
    auto curve = CurveTable();
    fit.CalcFitResultTable(*curve, results.get());
    ASSERT_EQ(curve->RecordCount(), 5);
    // x = 3 is the third point; the curve there is 2.2 + 0.6 * 3.
    const double y3 = curve->GetRecord(2)->GetValueReal(1);
    EXPECT_NEAR(y3, 4.0, 1e-9);
    ASSERT_EQ(confidence->TABLE_HighBand()->RecordCount(), 5);
    ExpectRef(confidence->TABLE_HighBand()->GetRecord(2)->GetValueReal(1) - y3, "conf_half_x3", 1e-9);
    ExpectRef(y3 - confidence->TABLE_LowBand()->GetRecord(2)->GetValueReal(1), "conf_half_x3", 1e-9);
    // The prediction band at x = 1, low side only.
    EXPECT_FALSE(prediction->HasHighBandTable());
    ExpectRef(curve->GetRecord(0)->GetValueReal(1) - prediction->TABLE_LowBand()->GetRecord(0)->GetValueReal(1),
              "pred_half_x1", 1e-9);
    // A tolerance band has no width; a high band only has no low table.
    EXPECT_EQ(tolerance->TABLE_HighBand()->GetRecord(4)->GetValueReal(1), curve->GetRecord(4)->GetValueReal(1));
    // A side that is not shown has no table at all, so its pointer is null and must be checked
    // before use.
    EXPECT_FALSE(tolerance->HasLowBandTable());
    EXPECT_EQ(tolerance->TABLE_LowBand(), nullptr);
    // The confidence interval of the mean: z(0.975) * sd(y) / sqrt(n), the same at every point.
    ExpectRef(interval->TABLE_HighBand()->GetRecord(0)->GetValueReal(1) -
                  curve->GetRecord(0)->GetValueReal(1),
              "mean_half", 1e-9);
    // By hand: sd(y) = sqrt(6 / 4) = 1.2247, divided by sqrt(5) gives 0.5477, and times 1.96 about
    // 1.0735. The last point is taken here and the first above, to cover both ends.
    ExpectRef(curve->GetRecord(4)->GetValueReal(1) - interval->TABLE_LowBand()->GetRecord(4)->GetValueReal(1),
              "mean_half", 1e-9);
    // The sums behind the bands: sqrt(Sxx) = sqrt(10).
    EXPECT_NEAR(fit.RedidSqrSum(), std::sqrt(10.0), 1e-12);

    // Clearing removes the records; the tables themselves stay and can be read.
    results->ClearDisplays();
    EXPECT_EQ(confidence->TABLE_HighBand()->RecordCount(), 0);
    EXPECT_EQ(prediction->TABLE_LowBand()->RecordCount(), 0);
}

TEST(CurveFit, TheExponentialsBandIsTakenBackFromTheLogScale)
{
    auto points = ReferencePoints();
    auto results = TW_Borlex::CreateRoot<TWClass_CurveVisualResults>();
    auto* confidence = results->AddClassToCollection<TWClass_CurveVisualResult>();
    ASSERT_EQ(confidence->CalculationMode(), clm_ConfidenceBand);
    TCurveFitCalculator fit(*points, 0, 1, false, 0, 0);
    fit.CalcFit_ExponentialWithNegValues();
    auto curve = CurveTable();
    fit.CalcFitResultTable(*curve, results.get());
    ASSERT_EQ(confidence->TABLE_HighBand()->RecordCount(), 5);
    ASSERT_EQ(confidence->TABLE_LowBand()->RecordCount(), 5);
    // The band is computed around ln y and then taken back with exp, so it is not symmetric about
    // the curve. Each side therefore has its own reference value instead of a shared half width.
    ExpectRef(confidence->TABLE_HighBand()->GetRecord(2)->GetValueReal(1), "ex2_conf_upr_x3", 1e-9);
    ExpectRef(confidence->TABLE_LowBand()->GetRecord(2)->GetValueReal(1), "ex2_conf_lwr_x3", 1e-9);
}

TEST(CurveFit, APolynomialOnALineIsExactAndTheFTextOfPointsOnXIsHuge)
{
    auto points = PointTable({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    TCurveFitCalculator fit(*points, 0, 1, false, 0, 0);
    // The degree is higher than the points need, so the square term must come out as 0.
    fit.CalcFit_Polynom(2);
    EXPECT_NEAR(fit.GetResultCoeff(1), 1.0, 1e-12);
    EXPECT_NEAR(fit.GetResultCoeff(2), 0.0, 1e-12);
    EXPECT_NEAR(fit.FitQuality(), 1.0, 1e-12);
    // With every point on the curve there is no scatter left to compare with, and F is the fixed
    // value 1e10.
    EXPECT_EQ(fit.FStat(), 1e10);
    auto flat = PointTable({{1, 2}, {2, 2}, {3, 2}});
    TCurveFitCalculator level(*flat, 0, 1, false, 0, 0);
    level.CalcFit_Polynom(1);
    // The fitted y do not vary: the quality is 0; the linear fit counts it as 1.
    EXPECT_EQ(level.FitQuality(), 0.0);
    // The same calculator is used for another fit, whose results replace the earlier ones.
    level.CalcFit_Linear();
    EXPECT_EQ(level.FitQuality(), 1.0);
    EXPECT_EQ(level.Text_CorrCoeff(), u"p(x,y) = 0"_s);
}

TEST(CurveVisualResult, BandTablesExistOnlyForTheShownSidesAndTheCollectionSortsByLevel)
{
    auto results = TW_Borlex::CreateRoot<TWClass_CurveVisualResults>();
    EXPECT_EQ(results->GetUserClassName(), u"Limit bands"_s);
    EXPECT_EQ(results->ClassImageIndex(), 421);
    auto* high = results->AddClassToCollection<TWClass_CurveVisualResult>();
    high->SetLevelType(tlt_HighBand);
    // The result added first gets the higher level, so sorting really has to swap the two.
    high->SetLevelValue(0.99);
    EXPECT_TRUE(high->ShowHighBand());
    EXPECT_FALSE(high->ShowLowBand());
    EXPECT_NE(high->TABLE_HighBand(), nullptr);
    EXPECT_EQ(high->TABLE_LowBand(), nullptr);
    auto* low = results->AddClassToCollection<TWClass_CurveVisualResult>();
    low->SetLevelValue(0.9);
    // An empty display name is replaced by a general text in the user class name.
    high->SetDisplayName(QString());
    EXPECT_EQ(high->GetUserClassName(), u"untitled"_s);
    EXPECT_EQ(high->ClassImageIndex(), 437);
    // The events object can be reached even while there are none, so its pointer does not tell
    // whether any exist; HasMesValueEvents does.
    ASSERT_NE(high->MesValueEvents(), nullptr);
    EXPECT_FALSE(high->HasMesValueEvents());
    results->SortUp(false);
    EXPECT_EQ(results->Result(0), low);
    EXPECT_EQ(results->Result(1), high);
    // The x of the bands relative to a start and a scale.
    TWClass_Record* point = high->TABLE_HighBand()->AppendRecord();
    point->SetValueReal(0, 15.0);
    point->SetValueReal(1, 2.0);
    // (15 - 10) / 20 = 0.25: the second argument divides the distance from the start and is not
    // the end of the range.
    results->NormiereDisplayXResults(10.0, 20.0);
    EXPECT_DOUBLE_EQ(high->TABLE_HighBand()->GetRecord(0)->GetValueReal(0), 0.25);
}

TEST(CurveVisualResult, TheOwnerDecidesTheLevelAndKindOfANewBand)
{
    struct Case
    {
        // Class number of the owner; 0 stands for a result without an owner.
        uint16_t Owner;
        double Level;
        TCalculationMode Mode;
    };
    const Case cases[] = {
        {1127, 0.95, clm_ConfidenceTolmbund},
        {1357, 1.0, clm_ToleranceBand},
        {0, 0.95, clm_ConfidenceBand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Owner);
        // Declared before the results so that it outlives them, since they are created as its
        // children.
        std::unique_ptr<TW_Borlex> owner =
            c.Owner ? TW_ClassRegistry::Current().CreateClassByNumber(c.Owner) : nullptr;
        std::unique_ptr<TWClass_CurveVisualResult> result =
            owner ? TW_Borlex::CreateChild<TWClass_CurveVisualResult>(owner.get())
                  : TW_Borlex::CreateRoot<TWClass_CurveVisualResult>();
        EXPECT_DOUBLE_EQ(result->LevelValue(), c.Level);
        EXPECT_EQ(result->CalculationMode(), c.Mode);
        EXPECT_EQ(result->HelpClassID(), 8669);
        // A stored level stays what it was below any owner.
        result->SetLevelValue(0.8);
        result->SetCalculationMode(clm_PredictionBand);
        // The new result starts with its owner's defaults again. The stored 0.8 and prediction
        // band differ from the defaults of every case, so they can only come from the loaded
        // bytes.
        auto read = owner ? TW_Borlex::CreateChild<TWClass_CurveVisualResult>(owner.get())
                          : TW_Borlex::CreateRoot<TWClass_CurveVisualResult>();
        read->LoadFromBytes(result->SaveToBytes());
        EXPECT_DOUBLE_EQ(read->LevelValue(), 0.8);
        EXPECT_EQ(read->CalculationMode(), clm_PredictionBand);
    }
}

TEST(RegressionMatrix, TheDesignAndTheResponseComeFromTheTableWithAConstantColumn)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs& fields = *table->TableStructure()->FieldDefs();
    fields.AddDoubleFieldDef(u"DATUM"_s, QString());
    fields.AddDoubleFieldDef(u"GW"_s, QString());
    fields.AddDoubleFieldDef(u"P"_s, QString());
    fields.AddDoubleFieldDef(u"RIV"_s, QString());
    // Each column holds different values, so a column taken from the wrong field is noticed.
    const double rows[][4] = {{0, 44.5, 60, 1.2}, {31, 44.9, 75.5, 1.5}};
    for (const auto& row : rows) {
        TWClass_Record* record = table->AppendRecord();
        for (int i = 0; i < 4; ++i)
            record->SetValueReal(i, row[i]);
    }
    auto matrix = TW_Borlex::CreateRoot<TWClass_SDL_Matrix>();
    EXPECT_EQ(matrix->Matrix(), nullptr);
    // The columns follow the order of the names given, and the constant 1 comes last. The two
    // names plus the constant make three columns.
    matrix->InitFromTable(*table, {u"P"_s, u"RIV"_s}, true);
    ASSERT_EQ(matrix->RowCount(), 2);
    ASSERT_EQ(matrix->ColumnCount(), 3);
    // Rows and columns count from 1: row 2, column 1 is P of the second record.
    EXPECT_EQ(matrix->Element(2, 1), 75.5);
    EXPECT_EQ(matrix->Element(1, 2), 1.2);
    EXPECT_EQ(matrix->Element(2, 3), 1.0);
    EXPECT_THROW(matrix->Element(3, 1), std::out_of_range);
    // The message is checked as well as the type, hence the catch; reaching the line after the
    // call counts as a failure.
    try {
        matrix->InitFromTable(*table, {u"Q"_s}, false);
        ADD_FAILURE() << "a missing field was taken";
    } catch (const EBorlexError& error) {
        EXPECT_EQ(error.Message(), u"The field Q is not present."_s);
    }
    // The failed call leaves the earlier matrix as it was, still with three columns.
    EXPECT_EQ(matrix->ColumnCount(), 3);

    auto vector = TW_Borlex::CreateRoot<TWClass_SDL_Vector>();
    // Unlike the matrix, the vector does not throw for a missing field but stays without content,
    // so callers have to check for null.
    vector->InitFromTable(*table, u"NONE"_s);
    EXPECT_EQ(vector->Vector(), nullptr);
    vector->InitFromTable(*table, u"GW"_s);
    ASSERT_EQ(vector->Size(), 2);
    EXPECT_EQ(vector->Element(2), 44.9);
    // SetElement counts from 1, the vector underneath from 0, so element 1 is found at index 0.
    vector->SetElement(1, 7.0);
    EXPECT_EQ((*vector->Vector())(0), 7.0);
    const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    EXPECT_EQ(registry.GetBorlexClass(1132), &TWClass_SDL_Matrix::StaticClass());
    EXPECT_EQ(registry.GetBorlexClass(1133), &TWClass_SDL_Vector::StaticClass());
    EXPECT_EQ(registry.GetBorlexClass(1137), &TWClass_CurveVisualResults::StaticClass());
}
