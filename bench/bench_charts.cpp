// Water analyses: 10,000 analyses checked and placed in the Piper, Durov and genesis diagrams,
// against the simplest loop over the same data: one that only reads the 22 values of every
// analysis. Prints ours / limit with the aim <= 20 and the time per analysis.
// Time lines: 5 series of 20,000 points each through the chart's span, the time normalisation
// with line breaks and the statistics over the shown range, against a plain loop doing the same
// arithmetic on arrays of the same numbers. Prints ours / limit with the aim <= 3.
// Regressions: a time-line regression of a master series on 6 sources (exact time stamps), with
// its merging, pair fits and statistics, against the same least-squares fit in Eigen alone on
// arrays of the same numbers; 2,000 rows (aim <= 5) and 20,000 against 2,000 (aim <= 12, the
// merge is linear).
// Time-line page: a time line of 5 series of 20,000 points each drawn by the chart element to a PDF
// page, against the same device points drawn as bare QPainter polylines into a QPdfWriter. Prints
// ours / limit with the aim <= 3.
// Water-analysis page: the default layout "WATER_ANALYSIS.WLO" given borehole S1 of a registered
// SQLite database with its three analyses (W1, W1 without Cl, W1 without Ca and Mg), calculated
// (Piper, Durov, Schoeller, the nitrate time line with its trend and legend) and printed to PDF,
// against the same calculated page recorded once as a picture and replayed into a bare QPdfWriter.
// Prints ours / limit with the aim <= 2, and the drawing alone beside it.
#include "BorlexBenchGraphicsApp.h"
#include "BorlexBenchLogPdf.h"
#include "BorlexBenchTiming.h"
#include "WaterAnalysisStore.h"

#include "charts/hooks/TChartsHooks.h"
#include "charts/model/TW_WDChartSeries.h"
#include "database/schema/measurements/TW_MeasurementSystemLoader.h"
#include "foundation/graphics/TBorlexPdfJob.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/output/TBorlexLayoutPrint.h"
#include "graphics/elements/base/TGraphicDataServices.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/THydroAnalysis.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/text/TW_TextDrawOption.h"
#include "charts/timeline/TW_TimeLineSourceLink.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/timeline/TW_WDTimeLineRegression.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/elements/base/IBorlexObjectFrame.h"
#include "foundation/util/TSummaryStatisticResults.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygon>

#include <eigen3/Eigen/Dense>

#include <algorithm>
#include <cmath>

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace BenchChartsDetail {

constexpr int Analyses = 10000;
constexpr int Rounds = 7;
constexpr double Aim = 20.0;

// Analyses around a calcium-sulphate water, every tenth without Cl (estimated), every
// twenty-third with m- and p-value instead of HCO3.
std::vector<Datensatz> MakeAnalyses()
{
    std::vector<Datensatz> analyses(Analyses);
    for (int i = 0; i < Analyses; ++i) {
        auto& p = analyses[i].Param;
        const double f = 1.0 + (i % 97) / 200.0;
        p = {80 * f, 24 / f, 23 * f, 3.9, 244 / f, 0, 35.5 * f, 96 / f, 0.1, 0.05, 0.05, 6.2, 0.02, 0.1,
             0, 7.5, 0, 0, 0, 0, 0, 0};
        if (i % 10 == 0)
            p[hr_Cl] = 0;
        if (i % 23 == 0) {
            p[hr_HCO3] = 0;
            p[hr_MValue] = 4.0;
            p[hr_PValue] = 0.2;
        }
    }
    return analyses;
}

constexpr int Series = 5;
constexpr int Points = 20000;
constexpr double TimeLineAim = 3.0;

// A point every 6 hours from 1 January 2000 with a gap of three days after every 500th.
double Stamp(int i)
{
    return 36526.0 + i * 0.25 + (i / 500) * 3.0;
}

double Value(int serie, int i)
{
    return 40.0 + serie + std::sin(i * 0.01) * 2.0;
}

// The plain work: span, normalised stamps rounded to four decimals, break flags by the gaps,
// and mean, minimum, maximum and standard deviation of the values.
double PlainTimeLines(const std::vector<std::vector<double>>& stamps, const std::vector<std::vector<double>>& values)
{
    double minStamp = 1e300, maxStamp = -1e300;
    for (const auto& s : stamps) {
        minStamp = std::min(minStamp, s.front());
        maxStamp = std::max(maxStamp, s.back());
    }
    const double scale = maxStamp - minStamp;
    const double b = 1.0;
    double check = 0;
    for (size_t k = 0; k < stamps.size(); ++k) {
        const std::vector<double>& t = stamps[k];
        std::vector<double> x(t.size());
        std::vector<int> flags(t.size());
        double previous = b + 1;
        for (size_t i = 0; i < t.size(); ++i) {
            x[i] = std::nearbyint((t[i] - minStamp) / scale * 10000.0) / 10000.0;
            if (i + 1 < t.size()) {
                const double gap = t[i + 1] - t[i];
                if (gap > b)
                    flags[i] = previous > b ? 2 : 1;
                previous = gap;
            } else {
                flags[i] = previous > b ? 2 : 1;
            }
        }
        double sum = 0, lo = 1e300, hi = -1e300;
        for (const double v : values[k]) {
            sum += v;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        const double mean = sum / double(values[k].size());
        double squares = 0;
        for (const double v : values[k])
            squares += (v - mean) * (v - mean);
        check += mean + lo + hi + std::sqrt(squares / double(values[k].size() - 1)) + x.back() + flags.back();
    }
    return check;
}

} // namespace BenchChartsDetail

// The object frame a regression lies in: it answers the database the regression asks for.
class TBenchObjectFrame : public TW_Borlex, public IBorlexObjectFrame
{
    BORLEX_CLASS(TBenchObjectFrame)

    TPJO_Database* Database = nullptr;
    TPJO_Database* DATA_PJODatabase() const override { return Database; }
};

BORLEX_CLASS_IMPL(TBenchObjectFrame, TW_Borlex)

namespace BenchChartsDetail {

constexpr int Sources = 6;
constexpr double RegressionAim = 5.0;
constexpr double RegressionScalingAim = 12.0;

// A source value: smooth with a small wobble, different for every source.
double SourceValue(int j, int i)
{
    return 10.0 * (j + 1) + std::sin(0.013 * i * (j + 1)) + 0.1 * std::cos(0.7 * i + j);
}

double MasterValue(int i)
{
    double y = 42.0 + 0.01 * std::sin(1.3 * i);
    for (int j = 0; j < Sources; ++j)
        y += 0.1 * (j + 1) * SourceValue(j, i);
    return y;
}

// Seconds of ours and of the limit for a regression over that many rows.
std::pair<double, double> TimeRegression(int rows)
{
    TPJO_Database database(FDC_DataBase, QStringLiteral("Bench"));
    auto frame = TW_Borlex::CreateRoot<TBenchObjectFrame>();
    frame->Database = &database;
    auto series = TW_Borlex::CreateChild<TWClass_WDTimeLineSeries>(frame.get());
    const auto fill = [&](const QString& name, const std::function<double(int)>& value) {
        TWClass_WDTimeLineSerie* serie = series->AddSerie(wdtlsData, name);
        for (int i = 0; i < rows; ++i) {
            TWClass_Record* record = serie->Pictures().AppendRecord();
            record->SetValueReal(TWClass_WDTimeLineSerie::ColTime, 43845.0 + i);
            record->SetValueReal(TWClass_WDTimeLineSerie::ColValue, value(i));
        }
    };
    fill(QStringLiteral("GW"), MasterValue);
    auto* regression = dynamic_cast<TWClass_WDTimeLineRegression*>(
        series->AddSerie(wdtlsRegression, QStringLiteral("Regression"))->Regression());
    regression->RegressionMasterSource()->SetSourceSeriesName(QStringLiteral("GW"));
    for (int j = 0; j < Sources; ++j) {
        const QString name = QStringLiteral("S%1").arg(j + 1);
        fill(name, [j](int i) { return SourceValue(j, i); });
        regression->RegressionSources()->AddLink(name)->SetTimeSlot(0);
    }
    std::vector<double> ours;
    std::vector<double> limit;
    volatile double sink = 0;
    for (int round = 0; round < Rounds; ++round) {
        const double startLimit = BorlexBenchCPUSeconds();
        Eigen::MatrixXd x(rows, Sources + 1);
        Eigen::VectorXd y(rows);
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < Sources; ++j)
                x(i, j) = SourceValue(j, i);
            x(i, Sources) = 1.0;
            y(i) = MasterValue(i);
        }
        const Eigen::VectorXd b = x.colPivHouseholderQr().solve(y);
        const Eigen::VectorXd prediction = x * b;
        sink = b(Sources) + prediction(0);
        limit.push_back(BorlexBenchCPUSeconds() - startLimit);

        const double startOurs = BorlexBenchCPUSeconds();
        regression->CalcRegression();
        sink = regression->RegrResult_KonstCoeff();
        ours.push_back(BorlexBenchCPUSeconds() - startOurs);
    }
    (void)sink;
    if (regression->RegressionLOG().Count() > 0)
        std::printf("warning: %s\n", regression->RegressionLOG().ErrorText().toUtf8().constData());
    return {BorlexBenchMedian(ours), BorlexBenchMedian(limit)};
}

} // namespace BenchChartsDetail

static void BenchRegressions()
{
    using namespace BenchChartsDetail;
    // The series build their regression by its class number.
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    const auto [small, smallLimit] = TimeRegression(2000);
    const auto [large, largeLimit] = TimeRegression(20000);
    const double ratio = smallLimit > 0 ? small / smallLimit : 0;
    std::printf("regressions: %d sources, 2,000 and 20,000 rows\n", Sources);
    std::printf("ours %.6f s, limit (the fit in Eigen alone) %.6f s\n", small, smallLimit);
    std::printf("ratio ours/limit %.1f, aim <= %.0f%s\n", ratio, RegressionAim,
                ratio <= RegressionAim ? "" : "  NOT MET");
    const double scaling = small > 0 ? large / small : 0;
    std::printf("20,000 rows %.6f s, ratio to 2,000 rows %.1f, aim <= %.0f%s\n", large, scaling,
                RegressionScalingAim, scaling <= RegressionScalingAim ? "" : "  NOT MET");
}

// The time lines' part: ours through the series and their picture tables.
static void BenchTimeLines()
{
    using namespace BenchChartsDetail;
    std::vector<std::vector<double>> stamps(Series, std::vector<double>(Points));
    std::vector<std::vector<double>> values(Series, std::vector<double>(Points));
    for (int k = 0; k < Series; ++k)
        for (int i = 0; i < Points; ++i) {
            stamps[size_t(k)][size_t(i)] = Stamp(i);
            values[size_t(k)][size_t(i)] = Value(k, i);
        }
    auto collection = TW_Borlex::CreateRoot<TWClass_WDTimeLineSeries>();
    for (int k = 0; k < Series; ++k)
        collection->AddSerie(wdtlsData)->Graphic()->SetBreakCurve(true);
    auto range = TW_Borlex::CreateRoot<TWClass_WDTimeAxisRange>();
    volatile double sink = 0;
    std::vector<double> ours;
    std::vector<double> limit;
    for (int round = 0; round < Rounds; ++round) {
        // The points as the loader writes them, outside the timing.
        for (int k = 0; k < Series; ++k) {
            TWClass_WDTimeLineSerie* serie = collection->Serie(k);
            serie->ClearPictures();
            for (int i = 0; i < Points; ++i) {
                TWClass_Record* record = serie->Pictures().AppendRecord();
                record->SetValueReal(TWClass_WDTimeLineSerie::ColTime, 8, stamps[size_t(k)][size_t(i)]);
                record->SetValueReal(TWClass_WDTimeLineSerie::ColValue, 8, values[size_t(k)][size_t(i)]);
            }
        }
        const double startLimit = BorlexBenchCPUSeconds();
        sink = PlainTimeLines(stamps, values);
        limit.push_back(BorlexBenchCPUSeconds() - startLimit);

        const double startOurs = BorlexBenchCPUSeconds();
        collection->CalculateSummaryStatistic();
        double check = 0;
        for (int k = 0; k < Series; ++k) {
            TWClass_WDTimeLineSerie* serie = collection->Serie(k);
            serie->NormiereTimeRange(*range, collection->MinTimeStamp, collection->MaxTimeStamp);
            serie->CalculateShowRangeStatistic(true);
            check += serie->RangeStatisticResults.Res_Mean + serie->RangeStatisticResults.Res_StdDev;
        }
        sink = check;
        ours.push_back(BorlexBenchCPUSeconds() - startOurs);
    }
    (void)sink;
    const double oursSeconds = BorlexBenchMedian(ours);
    const double limitSeconds = BorlexBenchMedian(limit);
    const double ratio = limitSeconds > 0 ? oursSeconds / limitSeconds : 0;
    std::printf("time lines: %d series of %d points\n", Series, Points);
    std::printf("ours %.6f s, limit (the same arithmetic on arrays) %.6f s\n", oursSeconds, limitSeconds);
    std::printf("ratio ours/limit %.1f, aim <= %.0f%s\n", ratio, TimeLineAim,
                ratio <= TimeLineAim ? "" : "  NOT MET");
}

namespace BenchChartsDetail {

constexpr double TimeLinePageAim = 3.0;

// An A4 PDF writer at 1200 dpi into the buffer.
void StartPdf(QBuffer& buffer, QPdfWriter*& writer)
{
    buffer.open(QIODevice::WriteOnly);
    writer = new QPdfWriter(&buffer);
    writer->setResolution(1200);
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
}

void BenchTimeLinePage()
{
    constexpr int Series = 5;
    constexpr int Points = 20000;
    auto chart = TW_Borlex::CreateRoot<TWClass_DrawWDChart>();
    chart->SetElementPosition(100, 100, 1900, 1200);
    chart->WDChart()->SetChartType(wdtTimeLine);
    chart->WDChartParams()->ChartTemplate()->Labels()->SetDoDraw(false);
    chart->WDChartParams()->ChartTemplate()->Parameters()->SetDoDraw(false);
    chart->WDChart()->TimeLineChart()->TimeAxis()->AxisText()->SetDoDraw(false);
    TWClass_WDTimeLineSeries& series = *chart->WDChartParams()->TimeLineDrawSeries()->Series();
    for (int k = 0; k < Series; ++k) {
        TWClass_WDTimeLineSerie& serie = *series.AddSerie(wdtlsData);
        serie.Graphic()->SetDrawCurve(true);
        for (int i = 0; i < Points; ++i) {
            TWClass_Record* record = serie.Pictures().AppendRecord();
            record->SetValueReal(TWClass_WDTimeLineSerie::ColTime, 6, double(i) / (Points - 1));
            record->SetValueReal(TWClass_WDTimeLineSerie::ColValue, 6, 0.5 + 0.4 * std::sin(i * 0.001 + k));
        }
    }
    TWO_DeviceContext information(nullptr);
    chart->CalcDraw(information);
    const std::optional<TWO_System> chartWorld = chart->CreateChartWorld();
    if (!chartWorld)
        return;
    TWL_DrawOptions options;
    InitDrawOptions(0, options);
    options.OutDest = WLDT_Printer;
    // The limit draws the same device points: the chart's points in page units on the page.
    std::vector<QPolygon> curves(Series);
    for (int k = 0; k < Series; ++k) {
        const TWClass_Table& pictures = series.Serie(k)->Pictures();
        for (int32_t i = 0; i < pictures.RecordCount(); ++i) {
            const TWClass_Record* record = pictures.GetRecord(i);
            curves[size_t(k)] << QPoint(chartWorld->ConWX(record->GetValueReal(qsizetype(0))),
                                        chartWorld->ConWY(record->GetValueReal(qsizetype(1))));
        }
    }
    std::vector<double> ours;
    std::vector<double> limit;
    size_t oursBytes = 0;
    size_t limitBytes = 0;
    for (int round = 0; round < Rounds; ++round) {
        {
            const double start = BorlexBenchCPUSeconds();
            QBuffer buffer;
            QPdfWriter* writer = nullptr;
            StartPdf(buffer, writer);
            {
                QPainter painter(writer);
                painter.scale(1200 / 254.0, 1200 / 254.0);
                painter.setPen(QPen(Qt::black, 3));
                for (const QPolygon& curve : curves)
                    painter.drawPolyline(curve);
            }
            delete writer;
            limitBytes = size_t(buffer.size());
            limit.push_back(BorlexBenchCPUSeconds() - start);
        }
        {
            const double start = BorlexBenchCPUSeconds();
            QBuffer buffer;
            QPdfWriter* writer = nullptr;
            StartPdf(buffer, writer);
            {
                QPainter painter(writer);
                const TWO_System page = PrepareWorldDrawDestination(painter, wdd_PDF, 1200, 2100, 2970, {});
                TWO_DeviceContext dc(&painter);
                chart->DrawToDevice(&dc, nullptr, page, options);
            }
            delete writer;
            oursBytes = size_t(buffer.size());
            ours.push_back(BorlexBenchCPUSeconds() - start);
        }
    }
    const double oursSeconds = BorlexBenchMedian(ours);
    const double limitSeconds = BorlexBenchMedian(limit);
    const double ratio = limitSeconds > 0 ? oursSeconds / limitSeconds : 0;
    std::printf("time-line page: %d series of %d points to PDF (%zu bytes, the limit's %zu)\n", Series, Points,
                oursBytes, limitBytes);
    std::printf("ours %.6f s, limit (bare QPainter polylines of the same points) %.6f s\n", oursSeconds,
                limitSeconds);
    std::printf("ratio ours/limit %.1f, aim <= %.0f%s\n", ratio, TimeLinePageAim,
                ratio <= TimeLinePageAim ? "" : "  NOT MET");
}

constexpr double WaterPageAim = 2.0;

// Borehole S1 and its three analyses, stored as the chart tests store them.
void StoreWaterAnalyses(TObjectDatabaseAccess& access, const QString& systemLibrary)
{
    using namespace Qt::StringLiterals;
    LayerColumnFixture::TFixtureBorehole borehole;
    borehole.Name = u"S1"_s;
    borehole.Title = u"S1"_s;
    borehole.FinalDepth = u"10.00"_s;
    BorlexBenchLogPdf::StoreOrThrow(access, 1, borehole);
    auto probe = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    probe->RUNTIME_InitialisationNewInProject(u"Bench"_s, BoreholeLogStore::Project(), 1,
                                              *access.Database().DatabaseOTD(), u"BOREHOLE"_s);
    const QString location = probe->INVID_GetLocationINVID();
    LoadSystemMeasurementDescription(systemLibrary);
    const TWClass_MeasurementDataType* wan =
        SystemMeasurementDescription() ? SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"WAN"_s)
                                       : nullptr;
    if (!wan)
        throw std::runtime_error("the system library has no water analysis");
    WaterAnalysisStore::StoreW1Samples(access.Database(), *wan, {location});
}

// Ours: the layout given S1, calculated and printed into a PDF job.
size_t PrintWaterPage(TWClass_Graphic& layout, TWClass_WQResult& result)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TBorlexPdfJob job;
    job.SetTitle(layout.Description());
    job.SetCreator(QStringLiteral("Borlex-System"));
    job.SetOutputDevice(&buffer);
    job.SetPageParams(layout.GetPageSizeX(), layout.GetPageSizeY());
    job.BeginDoc();
    layout.SetQueryResultToLayout(&result);
    layout.SetGRLPagesC();
    layout.PrintGraph(job);
    job.EndDoc();
    return size_t(buffer.size());
}

// The Piper points the page shows: W1 and W1 without Cl when the analyses were read.
int32_t PiperPoints(TWClass_Graphic& layout)
{
    const auto* frame = dynamic_cast<const TWClass_MObjectFrame*>(layout.GraphicObjects()->ElementAt(1));
    const auto* piper = frame ? dynamic_cast<const TWClass_DrawWDChart*>(frame->ChildAt(2)) : nullptr;
    const TWClass_WDChartSerie* serie = piper ? piper->WDChartParams()->Series()->Serie(0) : nullptr;
    return serie && serie->Pictures() ? serie->Pictures()->RecordCount() : 0;
}

bool BenchWaterAnalysisPage()
{
    // The program's start registers every class itself: into a registry of its own, beside the one
    // the benchmarks above filled.
    TW_ClassRegistry registry;
    const TW_ClassRegistryScope registryScope(registry);
    std::unique_ptr<BorlexBenchLogPdf::TLogBenchProgram> program;
    try {
        program = std::make_unique<BorlexBenchLogPdf::TLogBenchProgram>(
            BorlexBenchLogPdf::TLogBenchProgram::TStoreWithLibrary(StoreWaterAnalyses));
    } catch (const std::exception& e) {
        std::printf("water-analysis page: %s\n", BorlexBenchObjects::ErrorText(e).c_str());
        return false;
    }
    TChartsHooks::Install();
    InstallGraphicDataServices();
    bool ok = false;
    {
        std::vector<std::unique_ptr<TWClass_WQResult>> results;
        results.push_back(BorlexBenchLogPdf::OneObject(1));
        const std::unique_ptr<TWClass_Graphic> layout =
            LoadLayoutForObjects(program->LayoutFile(QStringLiteral("WATER_ANALYSIS.WLO")), nullptr);
        if (layout) {
            PrintWaterPage(*layout, *results.front());
            const int32_t points = PiperPoints(*layout);
            const auto pictures = BorlexBenchLogPdf::RecordPages(*layout, results);
            const auto calculate = [&] {
                layout->SetQueryResultToLayout(results.front().get());
                layout->SetGRLPagesC();
            };
            const BorlexBenchLogPdf::TPrintRounds r = BorlexBenchLogPdf::MeasurePrintRounds(
                Rounds, [&] { return PrintWaterPage(*layout, *results.front()); }, pictures, calculate);
            std::printf(
                "water-analysis page: S1 with 3 analyses, %d Piper points, %zu page(s); PDF of %zu bytes "
                "(limit %zu bytes)\n",
                points, pictures.size(), r.OursBytes, r.LimitBytes);
            BorlexBenchPrintCost("water-analysis page, calculation and drawing", r.Ours, r.Limit, "PDF",
                                 WaterPageAim);
            const double drawing = (r.Ours.CPU() - r.Calculation.CPU()) / r.Limit.CPU();
            std::printf(
                "%-44s calculation %.1f ms of ours %.1f ms; drawing alone ours/limit %.2f  aim <= %.2f  %s\n",
                "water-analysis page, drawing", r.Calculation.CPU() * 1000, r.Ours.CPU() * 1000, drawing,
                WaterPageAim, BorlexBenchVerdict(drawing <= WaterPageAim));
            ok = points == 2 && pictures.size() == 1 && r.OursBytes > 0;
        }
    }
    TChartsHooks::Remove();
    program.reset();
    FreeSystemMeasurementDescription();
    if (!ok)
        std::printf("water-analysis page: the page did not show the stored analyses\n");
    return ok;
}

} // namespace BenchChartsDetail

int main(int argc, char** argv)
{
    using namespace BenchChartsDetail;
    const TBorlexBenchGraphicsApp application(argc, argv);
    const std::vector<Datensatz> analyses = MakeAnalyses();
    volatile double sink = 0;
    std::vector<double> ours;
    std::vector<double> limit;
    int points = 0;
    for (int round = 0; round < Rounds; ++round) {
        const double startLimit = BorlexBenchCPUSeconds();
        double sum = 0;
        for (const Datensatz& analysis : analyses)
            for (const double value : analysis.Param)
                sum += value;
        sink = sum;
        limit.push_back(BorlexBenchCPUSeconds() - startLimit);

        const double startOurs = BorlexBenchCPUSeconds();
        points = 0;
        for (const Datensatz& analysis : analyses) {
            Datensatz data = analysis;
            THydroAnalysis::Check(data, THydroMode::Long, nullptr);
            if (data.Durchfuehrbarkeit == 0)
                continue;
            Piper_Parameter piper;
            Durov_Parameter durov;
            Valjasko_Parameter genese;
            points += THydroAnalysis::Piper(data, piper) + THydroAnalysis::Durov(data, durov) +
                      THydroAnalysis::Genese(data, genese, nullptr);
            sum += piper.x_Kation + durov.y_Anion + genese.x;
        }
        sink = sum;
        ours.push_back(BorlexBenchCPUSeconds() - startOurs);
    }
    (void)sink;
    const double oursSeconds = BorlexBenchMedian(ours);
    const double limitSeconds = BorlexBenchMedian(limit);
    const double ratio = limitSeconds > 0 ? oursSeconds / limitSeconds : 0;
    std::printf("water analyses: %d analyses, %d diagram points\n", Analyses, points);
    std::printf("ours %.6f s (%.3f us per analysis), limit (reading the values) %.6f s\n", oursSeconds,
                oursSeconds / Analyses * 1e6, limitSeconds);
    std::printf("ratio ours/limit %.1f, aim <= %.0f%s\n", ratio, Aim, ratio <= Aim ? "" : "  NOT MET");
    BenchTimeLines();
    BenchRegressions();
    BenchTimeLinePage();
    return BenchWaterAnalysisPage() ? 0 : 1;
}
