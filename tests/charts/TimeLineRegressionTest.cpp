/*
 * Runs the regression series of a time line chart against registered database backends and
 * compares its results with reference values computed by R. TRegressionModel fills three data
 * series from a fixture and links them; CalcRegression then produces coefficients, curve points,
 * bands and texts, and puts problems into a log that Warnings reads. A generator series takes over
 * the coefficients and computes the curve again without a new fit. The second fixture,
 * EventDataTypes, loads a system library and checks which data types, fields and codes an event
 * can offer, which depends on the database held by the object frame.
 */
#include "BorlexTestSupport.h"
#include "ChartTestSupport.h"
#include "RegisteredDatabaseTestSupport.h"
#include "TW_TestObjectFrame.h"

#include "charts/regression/TW_RegressionMesValueEvent.h"
#include "charts/regression/TW_RegressionTextResult.h"
#include "charts/regression/TW_Regression_ExcludeTimeSlot.h"
#include "charts/timeline/TW_EventFieldAction.h"
#include "charts/timeline/TW_TimeLineSourceLink.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineRegression.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "database/schema/TPJO_Database.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/TBorlexStringList.h"
#include "logs/params/TW_CurveVisualResult.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "shell/start/TW_SystemLibraryLoad.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace TimeLineRegressionTestDetail {

using ChartTestSupport::TsvRows;

// What regr.R (Rscript tests/fixtures/charts/ref/regr.R, lm(GW ~ P + RIV)) computed.
double RegrRef(const QString& name)
{
    return ChartTestSupport::RegressionRef(name);
}

// The tolerance is relative to the reference value: with 42.7186 and 1e-8 the result may differ by
// about 4.3e-7. A reference of 0 would leave no room at all, so such a value needs another check.
void ExpectR(double actual, const char* name, double tolerance = 1e-8)
{
    const double expected = RegrRef(QString::fromLatin1(name));
    EXPECT_NEAR(actual, expected, tolerance * std::fabs(expected)) << name;
}

// A chart model in an object frame: the data series GW, P and RIV with the monthly rows of
// regr.tsv and a regression series explaining GW by P and RIV (exact times only).
struct TRegressionModel
{
    explicit TRegressionModel(TPJO_Database* database)
    {
        // The regression finds its database through the frame. Null is allowed here and is used to
        // test a model without a database.
        Frame->ProjectDatabase = database;
        Series = TW_Borlex::CreateChild<TWClass_WDTimeLineSeries>(Frame.get());
        for (const QString& name : {u"GW"_s, u"P"_s, u"RIV"_s})
            Series->AddSerie(wdtlsData, name);
        Owner = Series->AddSerie(wdtlsRegression, u"Regression"_s);
        // The cast result is used at once without a check, so a series of type wdtlsRegression
        // must supply this class. The pointer belongs to the series and is not freed here.
        Regression = dynamic_cast<TWClass_WDTimeLineRegression*>(Owner->Regression());
        Regression->RegressionMasterSource()->SetSourceSeriesName(u"GW"_s);
        // A time slot of 0 accepts only values at exactly the time of the groundwater level. The
        // fixture has its three values on the same dates, so each row finds its partners.
        Regression->RegressionMasterSource()->SetTimeSlot(0);
        for (const QString& name : {u"P"_s, u"RIV"_s})
            Regression->RegressionSources()->AddLink(name)->SetTimeSlot(0);
        const QList<QStringList> rows = TsvRows(QStringLiteral(BORLEX_FIXTURES_DIR "/charts/regr.tsv"));
        // Row 0 holds the column headings. The columns after the date are P, RIV and GW, in that
        // order.
        for (qsizetype i = 1; i < rows.size(); ++i) {
            const double time = Ext_StrToDateDMY(rows[i][0]);
            Times.append(time);
            AddPoint(u"P"_s, time, rows[i][1].toDouble(), int32_t(i));
            AddPoint(u"RIV"_s, time, rows[i][2].toDouble(), int32_t(i));
            // Groundwater points get sample ids from 101 on, while P and RIV share 1 to 12. An id
            // reported by an event can so be traced to its row: 107 is the level of row 7.
            AddPoint(u"GW"_s, time, rows[i][3].toDouble(), int32_t(100 + i));
        }
    }
    // Appends behind the last point and does not sort, so a caller who adds an earlier time has to
    // sort the table afterwards. The name must be one of the three data series, because the result
    // of the search is used unchecked.
    void AddPoint(const QString& name, double time, double value, int32_t smpid)
    {
        TWClass_Record* point = Series->SERIES_GetSerieByTypeAndCaption(wdtlsData, name)->Pictures().AppendRecord();
        point->SetValueReal(TWClass_WDTimeLineSerie::ColTime, time);
        point->SetValueReal(TWClass_WDTimeLineSerie::ColValue, value);
        point->SetValueInt(TWClass_WDTimeLineSerie::ColSampleID, smpid);
    }
    // Returns the live table and not a copy: what a test deletes or changes here is the input of
    // the next calculation.
    TWClass_Table& PointsOf(const QString& name) const
    {
        return Series->SERIES_GetSerieByTypeAndCaption(wdtlsData, name)->Pictures();
    }
    // Returns the log's texts in the order they were written, so a test can compare the whole list
    // and also notice a warning too many.
    QStringList Warnings() const
    {
        QStringList list;
        for (qsizetype i = 0; i < Regression->RegressionLOG().Count(); ++i)
            list.append(Regression->RegressionLOG().Warning(i)->Description());
        return list;
    }

    // Declared before Series so that it is destroyed after it; the series are created as children
    // of this frame.
    std::unique_ptr<TW_TestObjectFrame> Frame = TW_Borlex::CreateRoot<TW_TestObjectFrame>();
    std::unique_ptr<TWClass_WDTimeLineSeries> Series;
    // Owner and Regression point into Series and are valid as long as it is.
    TWClass_WDTimeLineSerie* Owner = nullptr;
    TWClass_WDTimeLineRegression* Regression = nullptr;
    // One entry per month without the heading: Times[0] belongs to rows[1], 15 January 2020.
    QList<double> Times;
};

class TimeLineRegression : public RegisteredDatabaseTest
{
};

// Opens the file without text translation, so line ends and a byte order mark arrive as they are
// on disk. A file that cannot be opened gives an empty array but also fails the test, which lets a
// caller tell a missing log from an empty one.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

} // namespace TimeLineRegressionTestDetail

using namespace TimeLineRegressionTestDetail;

TEST_P(TimeLineRegression, TheMonthlyRowsGiveTheFitOfRWithBandsTextsAndAGenerator)
{
    BORLEX_CLEAN_BACKEND(database);
    // The model keeps a plain pointer to the database. It is created after the database and so is
    // destroyed before it.
    TRegressionModel model(database.get());
    // The band and the texts must exist before CalcRegression, which fills them along with the
    // curve.
    auto* band = model.Regression->CurveVisualResults()->AddClassToCollection<TWClass_CurveVisualResult>();
    // A band below a regression starts as the confidence interval at 95 %.
    EXPECT_DOUBLE_EQ(band->LevelValue(), 0.95);
    EXPECT_EQ(band->CalculationMode(), clm_ConfidenceTolmbund);
    TWClass_RegressionTextResults* texts = model.Regression->RegressionTextResults();
    // The order of this list fixes the indexes used below: 0 is the formula, 1 to 4 are R², its
    // adjusted form, F and p, 5 the t-values, 6 the value statistics and 7 the critical t.
    for (const TRegrResTextType type : {rrtt_RegressionFormula, rrtt_RSquare, rrtt_AdjRSquare, rrtt_FValue,
                                        rrtt_PValue, rrtt_TValues, rrtt_ValStatistics, rrtt_CriticalT})
        texts->AddResult(type);

    model.Regression->CalcRegression();
    EXPECT_EQ(model.Warnings(), QStringList());
    TWClass_TimeLineSourceLinks* sources = model.Regression->RegressionSources();
    ExpectR(sources->Link(0)->MultiLinRegrCoeff(), "coef_P", 1e-7);
    ExpectR(sources->Link(1)->MultiLinRegrCoeff(), "coef_RIV");
    ExpectR(model.Regression->RegrResult_KonstCoeff(), "coef_const");
    const TRegresionTextResultValues& values = model.Regression->TextResultValues();
    ExpectR(values.FRSquare, "r2");
    ExpectR(values.FRSquareAdj, "r2_adj");
    ExpectR(values.FFStatistic, "F");
    ExpectR(values.FPValue, "F_p", 1e-6);
    // One t-value per source in the order of the links, with the constant last.
    ASSERT_EQ(values.FTValues.size(), 3u);
    ExpectR(values.FTValues[0], "t_P", 1e-7);
    ExpectR(values.FTValues[1], "t_RIV");
    ExpectR(values.FTValues[2], "t_const");

    // The curve: one prediction per month at its time; the band the single-prediction half-width.
    TWClass_Table& curve = model.Owner->Pictures();
    ASSERT_EQ(curve.RecordCount(), 12);
    EXPECT_EQ(curve.GetRecord(0)->GetValueReal(TWClass_WDTimeLineSerie::ColTime), model.Times[0]);
    ExpectR(curve.GetRecord(0)->GetValueReal(TWClass_WDTimeLineSerie::ColValue), "pred1", 1e-10);
    ASSERT_EQ(band->TABLE_HighBand()->RecordCount(), 12);
    // The band is symmetrical about the prediction. Upper limit minus prediction and prediction
    // minus lower limit must both give R's half-width.
    ExpectR(band->TABLE_HighBand()->GetRecord(0)->GetValueReal(1) - RegrRef(u"pred1"_s), "single_band1", 1e-7);
    ExpectR(RegrRef(u"pred1"_s) - band->TABLE_LowBand()->GetRecord(0)->GetValueReal(1), "single_band1", 1e-7);

    // The texts.
    // Each text is its caption and the number; the numbers as R's within the last digits.
    const auto number = [&](qsizetype index, const QString& caption) {
        const QString text = texts->Result(index)->DisplayText();
        EXPECT_TRUE(text.startsWith(caption + u" = "_s)) << text.toStdString();
        return text.mid(caption.size() + 3).toDouble();
    };
    ExpectR(number(1, u"R²"_s), "r2", 1e-11);
    ExpectR(number(2, u"R² (adjusted)"_s), "r2_adj", 1e-11);
    ExpectR(number(3, u"F value"_s), "F", 1e-11);
    ExpectR(number(4, u"p-value"_s), "F_p", 1e-6);
    const QString formula = texts->Result(0)->DisplayText();
    // The formula is checked in pieces that leave out the last digits of the first two
    // coefficients, where small numeric differences between platforms would show.
    EXPECT_TRUE(formula.startsWith(u"y = 3.794551889"_s)) << formula.toStdString();
    EXPECT_TRUE(formula.contains(u"E-3  x1 + 1.09247488649"_s)) << formula.toStdString();
    EXPECT_TRUE(formula.endsWith(u"E+0  x2 +  42.7186386873"_s)) << formula.toStdString();
    EXPECT_EQ(texts->Result(5)->DisplayText().count(u"T(x"_s), 3);
    EXPECT_TRUE(texts->Result(5)->DisplayText().startsWith(u"T(x1)=1.83159048806"_s));
    EXPECT_EQ(texts->Result(6)->DisplayText(), u"Values: 15.01.2020 to 15.12.2020 / 12 entries"_s);
    // qt(0.975, 9) = 2.26215716279820 (two-sided, significance 0.05, 12 - 3 degrees of freedom).
    EXPECT_EQ(texts->Result(7)->DisplayText(), u"Critical t-value = 2.2621571628"_s);
    ASSERT_NE(model.Regression->PairResults(), nullptr);
    EXPECT_EQ(model.Regression->PairResults()->RecordCount(), 2);

    // A generator made from the regression gives the same values.
    TWClass_WDTimeLineSerie* generated = model.Series->AddSerie(wdtlsGenerator, u"Computed"_s);
    auto* generator = dynamic_cast<TWClass_WDTimeLineGenerator*>(generated->Generator());
    ASSERT_NE(generator, nullptr);
    QStringList regressions;
    generator->GetAllRegressionSeriesNames(regressions);
    EXPECT_EQ(regressions, QStringList{u"Regression"_s});
    // The regression is found by its caption, and its links and constant are taken over. The
    // constant is compared for equality because it is copied and not computed again.
    generator->AssignFromRegression(u"Regression"_s);
    EXPECT_EQ(generator->GeneratorSources()->Count(), 2);
    EXPECT_EQ(generator->ConstCoefficient(), model.Regression->RegrResult_KonstCoeff());
    // Taking over the coefficients draws nothing yet; the points appear with this call.
    generator->CalcGeneratorLines();
    ASSERT_EQ(generated->Pictures().RecordCount(), 12);
    for (int32_t k = 0; k < 12; ++k) {
        // The times must match exactly, but the values are computed a second time from the
        // coefficients and so get a small margin.
        EXPECT_EQ(generated->Pictures().GetRecord(k)->GetValueReal(TWClass_WDTimeLineSerie::ColTime),
                  curve.GetRecord(k)->GetValueReal(TWClass_WDTimeLineSerie::ColTime));
        EXPECT_NEAR(generated->Pictures().GetRecord(k)->GetValueReal(TWClass_WDTimeLineSerie::ColValue),
                    curve.GetRecord(k)->GetValueReal(TWClass_WDTimeLineSerie::ColValue), 1e-9);
    }
    ExpectR(generated->Pictures().GetRecord(0)->GetValueReal(TWClass_WDTimeLineSerie::ColValue), "pred1", 1e-10);

    // The results are cleared with the chart's points.
    model.Series->ClearPictures();
    EXPECT_TRUE(std::isnan(model.Regression->RegrResult_KonstCoeff()));
    EXPECT_TRUE(std::isnan(sources->Link(0)->MultiLinRegrCoeff()));
    EXPECT_EQ(band->TABLE_HighBand()->RecordCount(), 0);
}

// Each block builds its own model, so that the warnings and changed points of one case do not
// reach the next. The database is shared by the blocks.
TEST_P(TimeLineRegression, MissingSourcesSeriesAndRowsBecomeWarnings)
{
    BORLEX_CLEAN_BACKEND(database);
    {
        TRegressionModel model(database.get());
        auto* sources = model.Regression->RegressionSources();
        // Item 0 is removed again and again, since the rest move up after each removal.
        while (sources->Count() > 0)
            sources->FreeCollectionItem(sources->CollectionItemClass(0));
        model.Regression->CalcRegression();
        EXPECT_EQ(model.Warnings(), QStringList{u"A regression calculation must have at least two defined data series."_s});
    }
    {
        TRegressionModel model(database.get());
        // Only the name in the link changes; the RIV series stays in the chart. The link now leads
        // nowhere, and the one remaining source does not give a curve.
        model.Regression->RegressionSources()->Link(1)->SetSourceSeriesName(u"RIVER"_s);
        model.Regression->CalcRegression();
        EXPECT_EQ(model.Warnings(),
                  QStringList{u"The series [RIVER] does not exist. The regression analysis will ignore this data."_s});
        EXPECT_EQ(model.Owner->Pictures().RecordCount(), 0);
    }
    {
        // Only the first two months have a river level.
        TRegressionModel model(database.get());
        TWClass_Table& river = model.PointsOf(u"RIV"_s);
        // Record 2 is deleted until two are left, so January and February remain.
        while (river.RecordCount() > 2)
            river.DeleteRecord(2);
        int missing = 0;
        // Called once for each month that lacks a river level: 12 months minus the 2 kept make 10.
        model.Regression->OnMissingInfluencingParamEvent = [&](int32_t, const QString& name) {
            ++missing;
            EXPECT_EQ(name, u"RIV"_s);
        };
        model.Regression->CalcRegression();
        EXPECT_EQ(missing, 10);
        EXPECT_EQ(model.Warnings(),
                  QStringList{u"The provision of data was cancelled. Only 2 common row values could be found."_s});
    }
    {
        // Two identical sources: the system is singular, nothing is drawn, every text is refused.
        TRegressionModel model(database.get());
        // Both columns now hold the same rain values, so no unique pair of coefficients exists.
        // The constant stays NaN, and the two texts each log a refusal in the order they were
        // added.
        model.Regression->RegressionSources()->Link(1)->SetSourceSeriesName(u"P"_s);
        model.Regression->RegressionTextResults()->AddResult(rrtt_RSquare);
        model.Regression->RegressionTextResults()->AddResult(rrtt_CriticalT);
        model.Regression->CalcRegression();
        EXPECT_TRUE(std::isnan(model.Regression->RegrResult_KonstCoeff()));
        EXPECT_EQ(model.Owner->Pictures().RecordCount(), 0);
        EXPECT_EQ(model.Warnings(),
                  (QStringList{u"Residual statistics is not available. R² could not be calculated."_s,
                               u"Residual statistics is not available. Critical t-value could not be calculated."_s}));
    }
    {
        // A hyperbola link: a rainless month cannot be transformed and is left out.
        TRegressionModel model(database.get());
        model.Regression->RegressionSources()->Link(0)->SetCurveFitType(cft_HyperbolFit);
        // Record 3 is April, as record 0 is January; the warning names the same 15.04.2020. One of
        // 12 rows drops out and 11 points are drawn.
        model.PointsOf(u"P"_s).GetRecord(3)->SetValueReal(1, 0.0);
        model.Regression->CalcRegression();
        EXPECT_EQ(model.Warnings(),
                  QStringList{u"The value of the influencing factor P on 15.04.2020 cannot be transformed; the row is not used."_s});
        EXPECT_EQ(model.Owner->Pictures().RecordCount(), 11);
    }
    {
        // Without an object frame's database nothing is fitted, and the user is told why.
        TRegressionModel model(nullptr);
        // The call neither throws nor crashes without a database; the log is the only sign that no
        // fit took place.
        model.Regression->CalcRegression();
        EXPECT_EQ(model.Warnings(),
                  QStringList{u"The regression needs an object frame with an open database; it was not calculated."_s});
        EXPECT_EQ(model.Owner->Pictures().RecordCount(), 0);
    }
}

TEST_P(TimeLineRegression, AGroundwaterMonthWithoutAValueStaysOutOfTheFit)
{
    BORLEX_CLEAN_BACKEND(database);
    TRegressionModel model(database.get());
    // April's groundwater level was never measured: its point has no value.
    model.PointsOf(u"GW"_s).GetRecord(3)->SetValue(TWClass_WDTimeLineSerie::ColValue, QString());
    model.Regression->CalcRegression();
    EXPECT_EQ(model.Warnings(), QStringList());
    TWClass_TimeLineSourceLinks* sources = model.Regression->RegressionSources();
    // The gap4 references are those of the fit without April, so an empty level read as a number
    // would shift these coefficients.
    ExpectR(sources->Link(0)->MultiLinRegrCoeff(), "gap4_coef_P", 1e-7);
    ExpectR(sources->Link(1)->MultiLinRegrCoeff(), "gap4_coef_RIV");
    ExpectR(model.Regression->RegrResult_KonstCoeff(), "gap4_coef_const");

    // A generator made from it still computes April from rain and river.
    TWClass_WDTimeLineSerie* generated = model.Series->AddSerie(wdtlsGenerator, u"Computed"_s);
    auto* generator = dynamic_cast<TWClass_WDTimeLineGenerator*>(generated->Generator());
    ASSERT_NE(generator, nullptr);
    // The generator needs rain and river but no groundwater level, and therefore gives 12 points
    // although the fit used 11 rows.
    generator->AssignFromRegression(u"Regression"_s);
    generator->CalcGeneratorLines();
    ASSERT_EQ(generated->Pictures().RecordCount(), 12);
    const QList<QStringList> rows = TsvRows(QStringLiteral(BORLEX_FIXTURES_DIR "/charts/regr.tsv"));
    // Constant plus coefficient times value for both sources. April is rows[4] here but record 3
    // in the table, because the rows include the heading.
    const double april = RegrRef(u"gap4_coef_const"_s) + RegrRef(u"gap4_coef_P"_s) * rows[4][1].toDouble() +
                         RegrRef(u"gap4_coef_RIV"_s) * rows[4][2].toDouble();
    EXPECT_NEAR(generated->Pictures().GetRecord(3)->GetValueReal(TWClass_WDTimeLineSerie::ColValue), april,
                1e-7);

    // With a tolerance band of 30 m and its events, only a measured level beyond it is reported;
    // April has no level to report.
    auto* band = generator->CurveVisualResults()->AddClassToCollection<TWClass_CurveVisualResult>();
    band->SetCalculationMode(clm_ToleranceBand);
    band->SetLevelType(tlt_BothBand);
    // With both bands active, a measured level may lie up to 30 above or below the computed curve
    // before the event fires.
    band->SetLevelValue(30.0);
    band->SetShowLine(true);
    auto* event = dynamic_cast<TWClass_RegressionMesValueEvents*>(band->MesValueEvents())
                      ->AddClassToCollection<TWClass_RegressionMesValueEvent>();
    event->SetEventTrigger(mvet_OnExceedOrBelow);
    event->SetEventDestDataType(u"WLEVEL"_s);
    event->EventFieldActions()->AddAction(u"CHECKED"_s, u"X"_s);
    // Record 6 is July, row 7 of the fixture, with sample id 100 + 7 = 107. CalcRegression is not
    // run again, so this extreme level does not pull the coefficients and stays far outside the
    // band.
    model.PointsOf(u"GW"_s).GetRecord(6)->SetValueReal(TWClass_WDTimeLineSerie::ColValue, 1000.0);
    QList<QPair<int, int32_t>> fired;
    // The callback collects kind and sample id, so that the final comparison also shows events
    // that should not have fired. Levels are near 45 (January has 45.2), so an empty April taken
    // as 0 would be noticed as a second entry.
    generator->OnToleranceCheckEvent = [&](TValueCheckType kind, int32_t smpid, const QString&,
                                           const QStringList&) {
        fired.append({int(kind), smpid});
    };
    generator->CalcGeneratorLines();
    // The second run replaces the points of the first; appending them would give 24.
    EXPECT_EQ(generated->Pictures().RecordCount(), 12);
    EXPECT_EQ(fired, (QList<QPair<int, int32_t>>{{int(cvt_ToHigh), 107}}));
}

TEST_P(TimeLineRegression, LinksSharingASeriesNameEachKeepTheirOwnColumn)
{
    BORLEX_CLEAN_BACKEND(database);
    struct Case
    {
        const char16_t* Second; // the series of the second link, shifted back by one month
        const char* CoefP;
        const char* CoefSecond;
        const char* Const;
    };
    // In the first case both links read P, in the second the shifted link reads GW, the series
    // being explained. Results kept by series name would overwrite each other in the first case
    // and mix source and target in the second.
    const Case cases[] = {
        {u"P", "twoP_coef_P", "twoP_coef_Plag", "twoP_coef_const"},
        {u"GW", "ownLag_coef_P", "ownLag_coef_GWlag", "ownLag_coef_const"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Second).toStdString());
        TRegressionModel model(database.get());
        TWClass_TimeLineSourceLink* second = model.Regression->RegressionSources()->Link(1);
        second->SetSourceSeriesName(QString::fromUtf16(c.Second));
        // A shift of -1 with the unit months pairs each level with the value of the month before.
        // January has no earlier month, so 12 rows leave 11 points.
        second->SetTimeShift(-1);
        second->SetTimeShiftType(tiaxrt_months);
        model.Regression->CalcRegression();
        EXPECT_EQ(model.Warnings(), QStringList());
        ExpectR(model.Regression->RegressionSources()->Link(0)->MultiLinRegrCoeff(), c.CoefP, 1e-7);
        ExpectR(second->MultiLinRegrCoeff(), c.CoefSecond, 1e-7);
        ExpectR(model.Regression->RegrResult_KonstCoeff(), c.Const, 1e-8);
        EXPECT_EQ(model.Owner->Pictures().RecordCount(), 11);
    }
}

TEST_P(TimeLineRegression, TheDetailedProtocolWritesItsLogsAndAMissingFolderStopsFirst)
{
    BORLEX_CLEAN_BACKEND(database);
    QTemporaryDir folder;
    TRegressionModel model(database.get());
    model.Regression->SetUseDetailProtocol(true);
    model.Regression->RegressionLogOptions()->SetLogFolder(folder.path() + u"/missing"_s);
    // A try block is used instead of EXPECT_THROW because the message is checked too. Without
    // ADD_FAILURE a call that does not throw would pass unnoticed.
    try {
        model.Regression->CalcRegression();
        ADD_FAILURE() << "a missing folder was taken";
    } catch (const EBorlexError& error) {
        EXPECT_EQ(error.Message(), u"The folder "_s + folder.path() + u"/missing does not exist."_s);
    }
    // The folder is checked before anything is computed, so a failed start leaves the chart empty.
    EXPECT_EQ(model.Owner->Pictures().RecordCount(), 0);

    model.Regression->RegressionLogOptions()->SetLogFolder(folder.path());
    // Two river levels in the January window: their mean is used and logged.
    model.AddPoint(u"RIV"_s, model.Times[0] + 0.5, 2.3, 99);
    model.Regression->RegressionSources()->Link(1)->SetTimeSlot(1);
    TWClass_Table& river = model.PointsOf(u"RIV"_s);
    // The added January point stands behind December. The table is sorted again before it is used,
    // here by its field 0.
    river.SortByField(0, u'N');
    model.Regression->CalcRegression();
    // This is the common start of the path; each log adds its own ending. It is read after the
    // calculation that wrote the files.
    const QString prefix = model.Regression->RegressionLogOptions()->LogFileName();
    ASSERT_TRUE(QFileInfo(prefix).fileName().startsWith(u"LOG_"_s));
    const QByteArray warnings = FileBytes(prefix + u"_Warnings.txt"_s);
    EXPECT_TRUE(warnings.isEmpty());
    const QByteArray merged = FileBytes(prefix + u"_MergeResults.txt"_s);
    EXPECT_TRUE(merged.startsWith("For the data record 15.01.2020/45.2 measurement size, 2 suitable data records"))
        << merged.constData();
    // The log ends its lines with CR and LF and carries no UTF-8 byte order mark. Both can be seen
    // here because FileBytes returns the raw bytes.
    EXPECT_TRUE(merged.endsWith("\r\n"));
    EXPECT_FALSE(merged.startsWith("\xEF\xBB\xBF"));
    const QByteArray measures = FileBytes(prefix + u"_InvolvedMeasures.txt"_s);
    const QList<QByteArray> lines = measures.split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("DATUM")) << lines[0].constData();
    EXPECT_TRUE(lines[1].startsWith("15.01.2020 00:00")) << lines[1].constData();
    // ZeitDiff of February: 31 days.
    EXPECT_TRUE(lines[2].contains("31")) << lines[2].constData();
    EXPECT_TRUE(QFile::exists(prefix + u"_InputValues.csv"_s));
    // With the detailed protocol and an extension configuration missing, no sample ids are kept.
    EXPECT_FALSE(model.Regression->RegressionEventsEnabled());
}

// A TEST_P suite has no cases until it is instantiated. This line creates them for the backends,
// and a new TEST_P of the suite is included without further work.
BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(TimeLineRegression);

// The event pages list the data types of the frame's database and the fields of the chosen one.
class EventDataTypes : public RegisteredDatabaseTest
{
protected:
    // The loaded system library is shared state outside the fixture, so it is released here, also
    // after a failed test. Otherwise the next test would start with its dictionaries already
    // loaded.
    void TearDown() override
    {
        FreeSystemLibrary();
        RegisteredDatabaseTest::TearDown();
    }
    // The default library loaded, and its water analysis added to the database.
    void AddWaterAnalysis(TPJO_Database& database)
    {
        // The library is first written into the temporary folder and then loaded from there, so
        // the order of these two calls matters.
        InstallDefaultSystemLibrary(Library.filePath(u"SYSLIB/"_s));
        LoadSystemLibrary(Library.filePath(u"SYSLIB/"_s));
        const TWClass_MeasurementDataType* wan =
            SystemMeasurementDescription()
                ? SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"WAN"_s)
                : nullptr;
        // A fatal assertion ends this helper but not the test that called it. Callers must
        // therefore check HasFatalFailure before they go on.
        ASSERT_NE(wan, nullptr);
        database.MEASUREMENTS_LoadSystemData();
        ASSERT_TRUE(database.MEASUREMENTS_ROOT_AddDataType(*wan, {}, nullptr, {}));
    }
    // As a member, the folder still exists while TearDown releases the library, and it is removed
    // with the fixture.
    QTemporaryDir Library;
};

TEST_P(EventDataTypes, TheFrameDatabaseGivesTheTypesAndTheFieldsOfTheDestination)
{
    BORLEX_CLEAN_BACKEND(database);
    AddWaterAnalysis(*database);
    ASSERT_FALSE(HasFatalFailure());

    auto frame = TW_Borlex::CreateRoot<TW_TestObjectFrame>();
    auto event = TW_Borlex::CreateChild<TWClass_RegressionMesValueEvent>(frame.get());
    TWClass_EventFieldAction* action = event->EventFieldActions()->AddAction(QString(), QString());
    // GetPossibleDataTypes adds to the list it is given, which the entry "kept" shows. The list
    // has to be cleared before the second call.
    QStringList types{u"kept"_s};
    // Without the frame's database nothing is added and no field is offered.
    event->GetPossibleDataTypes(types);
    EXPECT_EQ(types, QStringList{u"kept"_s});
    // The event was created before the frame had a database and still sees it, so the frame is
    // asked at the time of each call.
    frame->ProjectDatabase = database.get();
    types.clear();
    event->GetPossibleDataTypes(types);
    EXPECT_TRUE(types.contains(u"WAN"_s)) << types.join(u',').toStdString();
    // Unlike the data types, the field names replace what is in the list: "stale" has to go even
    // while no destination type is set.
    QStringList fields{u"stale"_s};
    action->GetPossibleDestFieldNames(fields);
    EXPECT_EQ(fields, QStringList());
    // The action has no data type of its own. It offers the fields of the type chosen in the event
    // it belongs to.
    event->SetEventDestDataType(u"WAN"_s);
    action->GetPossibleDestFieldNames(fields);
    // The water analysis' fields of the default library.
    for (const QString& field : {u"CA"_s, u"MG"_s, u"HCO3"_s, u"CL"_s})
        EXPECT_TRUE(fields.contains(field)) << field.toStdString();
}

// The value of a field with a code list is chosen from its codes: the code list is loaded on
// demand through the registry, and the entry of the stored code is found whatever its case.
TEST_P(EventDataTypes, AFieldWithACodeListOffersItsCodesAndFindsTheStoredOne)
{
    BORLEX_CLEAN_BACKEND(database);
    AddWaterAnalysis(*database);
    ASSERT_FALSE(HasFatalFailure());
    TWClass_MeasurementDataType* own =
        database->MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(u"WAN"_s);
    ASSERT_NE(own, nullptr);
    // The colour list of the default library bound to one parameter of the database's type.
    own->MESPARAM_DATTYPE_FindFieldDef(u"CA"_s)->SetField_Dic(u"DINFARBE"_s);
    ASSERT_NE(DictionaryRegistration(), nullptr);
    // The list must not be loaded yet, or finding it in the registry later would not prove that it
    // was loaded on demand.
    ASSERT_EQ(DictionaryRegistration()->GetDictionaryByDescriptor(u"DINFARBE"_s), nullptr);

    // The codes of the list as its source file gives them: code, German and English long text.
    QHash<QString, QStringList> codes;
    for (const QStringList& row :
         TsvRows(QStringLiteral(BORLEX_FIXTURES_DIR "/../../syslib/dictionaries/DINFARBE.tsv")))
        if (row.size() > 4 && row[0] == u"CODE"_s)
            codes.insert(row[1], {row[2], row[4]});
    // The stored value used below is "BR", so the lower-case code has to be in the source for the
    // search to have something to find.
    ASSERT_TRUE(codes.contains(u"br"_s));

    auto frame = TW_Borlex::CreateRoot<TW_TestObjectFrame>();
    auto event = TW_Borlex::CreateChild<TWClass_RegressionMesValueEvent>(frame.get());
    event->SetEventDestDataType(u"WAN"_s);
    TWClass_EventFieldAction* action = event->EventFieldActions()->AddAction(u"CA"_s, u"BR"_s);
    TBorlexStringList list;
    list.Add(u"stale"_s);
    // The old entry in the list and the 7 must both be gone after a refusal: the list becomes
    // empty and the index -1.
    int index = 7;
    // Without the frame's database there is no field and so no code list.
    EXPECT_FALSE(action->GetPossibleEventCodes(list, index));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(index, -1);
    frame->ProjectDatabase = database.get();

    ASSERT_TRUE(action->GetPossibleEventCodes(list, index));
    EXPECT_NE(DictionaryRegistration()->GetDictionaryByDescriptor(u"DINFARBE"_s), nullptr);
    ASSERT_EQ(list.Count(), codes.size());
    QSet<QString> listed;
    for (int i = 0; i < list.Count(); ++i) {
        // Each list entry carries its code object as an untyped pointer. The static_cast checks
        // nothing, so it holds only as long as the entries are dictionary codes.
        const auto* code = static_cast<const TWClass_DictionaryCode*>(list.Objects(i));
        ASSERT_NE(code, nullptr) << i;
        ASSERT_TRUE(codes.contains(code->Code())) << code->Code().toStdString();
        // Either long text is accepted, German or English, so the check does not depend on the
        // language in use.
        EXPECT_TRUE(codes[code->Code()].contains(list.Strings(i))) << list.Strings(i).toStdString();
        listed.insert(code->Code());
    }
    // Equal counts alone would also allow one code twice and another missing. The set of distinct
    // codes rules that out.
    EXPECT_EQ(listed.size(), codes.size());
    ASSERT_GE(index, 0);
    EXPECT_EQ(static_cast<const TWClass_DictionaryCode*>(list.Objects(index))->Code(), u"br"_s);

    struct TCase
    {
        QString DataType;
        QString Field;
        QString Value;
        bool Found;
        const char* Why;
    };
    // Found tells whether a code list is offered, not whether the value is one of its codes: "zz"
    // still gets the full list but no selection. That row also writes the field as "ca", so field
    // names are matched whatever their case.
    const TCase cases[] = {
        {u"WAN"_s, u"ca"_s, u"zz"_s, true, "a value that is no code selects nothing"},
        {u"WAN"_s, u"MG"_s, u"br"_s, false, "a field without a code list"},
        {u"WAN"_s, u"NOSUCH"_s, u"br"_s, false, "a field the type does not have"},
        {u"WAN"_s, QString(), u"br"_s, false, "no field chosen"},
        {u"NOSUCH"_s, u"CA"_s, u"br"_s, false, "a data type the database does not have"},
    };
    for (const TCase& c : cases) {
        event->SetEventDestDataType(c.DataType);
        action->SetEventDestField(c.Field);
        action->SetEventValue(c.Value);
        // Set to a value that no case expects, so the -1 below must have been written by this
        // call. The list still holds the previous case's entries, and a refusal has to empty it.
        index = 3;
        EXPECT_EQ(action->GetPossibleEventCodes(list, index), c.Found) << c.Why;
        EXPECT_EQ(index, -1) << c.Why;
        EXPECT_EQ(list.Count(), c.Found ? codes.size() : 0) << c.Why;
    }
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(EventDataTypes);
