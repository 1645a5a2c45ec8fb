// Borehole logs through the default log layout into PDF: 100 boreholes of B1's shape (five layers,
// four samples, a well of casing and screen) stored in a registered SQLite database, each given to
// the layout, calculated and printed into one PDF job; against the limit, the same calculated
// pages recorded once as pictures and replayed into a bare QPdfWriter. The ratio ours / limit is
// printed (medians of interleaved rounds, processor time), aim 2x or less. Then one borehole of
// 250 m with 500 layers: its first calculation and its PDF, times printed.
//
//   bench_log_pdf [boreholes]
#include "BoreholeLogStore.h"
#include "BorlexBenchDatabases.h"
#include "BorlexBenchMain.h"
#include "BorlexBenchObjects.h"
#include "BorlexBenchTiming.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Databases.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/graphics/TBorlexPdfJob.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/output/TBorlexLayoutPrint.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/symbols/TW_GraphicsStartup.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"
#include "shell/TW_DefaultSystemLibrary.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchLogPdfDetail {

constexpr int Rounds = 5;

using LayerColumnFixture::TFixtureBorehole;

// B1's shape: the head, five layers to 10 m, four samples, casing 0-6 m and screen 6-9 m.
TFixtureBorehole B1Shape(int number)
{
    TFixtureBorehole b;
    b.Name = u"B"_s + QString::number(number);
    b.Title = u"B "_s + QString::number(number);
    b.Elevation = 45.30;
    b.East = u"500000.000"_s;
    b.North = u"5800000.000"_s;
    b.FinalDepth = u"10.00"_s;
    b.GwFirst = u"3.20"_s;
    b.Layers = {{0.30, u"Mu"_s, u"br"_s, QString()},
                {2.10, u"fS,u"_s, u"hbr"_s, QString()},
                {4.80, u"G,s"_s, u"gr"_s, QString()},
                {7.50, u"U,t"_s, u"gb"_s, u"stf"_s},
                {10.00, u"T"_s, u"gr"_s, u"hfst"_s}};
    b.Samples = {{u"BP1"_s, u"0.80"_s, u"1.00"_s},
                 {u"BP2"_s, u"2.80"_s, u"3.00"_s},
                 {u"BP3"_s, u"5.00"_s, u"5.20"_s},
                 {u"BP4"_s, u"8.50"_s, u"8.70"_s}};
    b.WellParts = {{u"casing"_s, u"0.00"_s, u"6.00"_s}, {u"screen"_s, u"6.00"_s, u"9.00"_s}};
    return b;
}

// 250 m in 500 layers of B1's soils.
TFixtureBorehole DeepBorehole()
{
    TFixtureBorehole b = B1Shape(1);
    b.Title = u"DEEP"_s;
    b.FinalDepth = u"250.00"_s;
    const TFixtureBorehole shape = B1Shape(1);
    b.Layers.clear();
    for (int i = 1; i <= 500; ++i) {
        auto layer = shape.Layers[size_t(i % 5)];
        layer.Bottom = i * 0.5;
        b.Layers.push_back(layer);
    }
    return b;
}

std::unique_ptr<TWClass_WQResult> OneObject(int number)
{
    auto result = TW_Borlex::CreateRoot<TWClass_WQResult>();
    result->Objects()->AddLocationObject(BoreholeLogStore::Project(), number,
                                         u"B "_s + QString::number(number));
    result->CheckAddProject(BoreholeLogStore::Project(), u"One"_s);
    return result;
}

// Our side: the layout given each borehole in turn, calculated and printed into one PDF job.
size_t PrintAll(TWClass_Graphic& layout, const std::vector<std::unique_ptr<TWClass_WQResult>>& results)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TBorlexPdfJob job;
    job.SetTitle(layout.Description());
    job.SetCreator(u"Borlex-System"_s);
    job.SetOutputDevice(&buffer);
    job.SetPageParams(layout.GetPageSizeX(), layout.GetPageSizeY());
    job.BeginDoc();
    for (size_t i = 0; i < results.size(); ++i) {
        layout.SetQueryResultToLayout(results[i].get());
        layout.SetGRLPagesC();
        if (i > 0)
            job.NewPage();
        layout.PrintGraph(job);
    }
    job.EndDoc();
    return size_t(buffer.size());
}

// The limit's pictures: every borehole's page as it was calculated, recorded once in page units.
std::vector<std::unique_ptr<QPicture>>
RecordPages(TWClass_Graphic& layout, const std::vector<std::unique_ptr<TWClass_WQResult>>& results)
{
    std::vector<std::unique_ptr<QPicture>> pictures;
    const uint8_t options = TWClass_Graphic::CrMOBit(TWClass_Graphic::CrMO_DrawAll) |
                            TWClass_Graphic::CrMOBit(TWClass_Graphic::CrMO_CreateWMF);
    for (const auto& result : results) {
        layout.SetQueryResultToLayout(result.get());
        layout.SetGRLPagesC();
        const int32_t pages = std::max(layout.Page()->PageInformation.PageCount, 1);
        for (int32_t page = 1; page <= pages; ++page) {
            layout.SetActiveGraphPage(page);
            pictures.push_back(layout.GetMetaFile(options, 0));
        }
        layout.SetActiveGraphPage(1);
    }
    return pictures;
}

size_t ReplayPdf(const std::vector<std::unique_ptr<QPicture>>& pictures)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        for (size_t i = 0; i < pictures.size(); ++i) {
            if (i > 0)
                writer.newPage();
            painter.save();
            painter.scale(1200 / 254.0, 1200 / 254.0);
            painter.drawPicture(0, 0, *pictures[i]);
            painter.restore();
        }
        painter.end();
    }
    return size_t(buffer.size());
}

} // namespace BenchLogPdfDetail

using namespace BenchLogPdfDetail;

int main(int argc, char** argv)
{
    BorlexBenchKeepFreedMemory();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int boreholes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    BorlexBenchObjects::PrepareProgram();
    QTemporaryDir dir;
    // The program's system library: the sign libraries, the code lists and the layouts.
    const QString syslib = dir.filePath(u"SYSLIB/"_s);
    InstallDefaultSystemLibrary(syslib);
    ExtReg_SetRegistryFileName(dir.filePath(u"registry.ini"_s));
    TW_GraphicsStartup::InitRegistries(syslib);
    LoadDictionaryRegistration(syslib);
    InstallDefaultSystemLayouts(dir.filePath(u"LAYOUTS"_s));
    const QString layoutFile = dir.filePath(u"LAYOUTS/BOREHOLE_LOG.WLO"_s);

    const TBenchBackend backend = BenchSQLiteBackend(dir.filePath(u"bench.db"_s));
    try {
        TPJO_Database database(FDC_DataBase, u"Bench"_s);
        database.WDO_OpenConnection(backend.ConnectionString, QString(), true);
        BoreholeLogStore::PrepareBoreholeDatabase(database);
        TObjectDatabaseAccess access(database);
        for (int number = 1; number <= boreholes; ++number)
            if (!BoreholeLogStore::StoreFixtureBorehole(access, number, B1Shape(number)))
                throw std::runtime_error("a borehole was not stored");
        if (!BoreholeLogStore::StoreFixtureBorehole(access, boreholes + 1, DeepBorehole()))
            throw std::runtime_error("the deep borehole was not stored");
    } catch (const std::exception& e) {
        std::printf("%s\n", BorlexBenchObjects::ErrorText(e).c_str());
        return 1;
    }
    {
        QFile write(dir.filePath(u"BORLEX.INI"_s));
        write.open(QIODevice::WriteOnly);
        write.write(
            (u"[SystemDataBases]\n1=One\n[One]\nFireDACConnection="_s + backend.ConnectionString + u"\n"_s)
                .toUtf8());
    }
    CreateConfiguration({QString(), dir.path(), false, QString()});
    RefreshConfigDatabase();
    CreateBorlexApplication().Databases()->InitConfigDataBases();

    bool ok = true;
    {
        std::vector<std::unique_ptr<TWClass_WQResult>> results;
        for (int number = 1; number <= boreholes; ++number)
            results.push_back(OneObject(number));
        const std::unique_ptr<TWClass_Graphic> layout = LoadLayoutForObjects(layoutFile, nullptr);
        // The objects are loaded once, by the first print (the frame keeps them).
        PrintAll(*layout, results);
        const auto pictures = RecordPages(*layout, results);

        // The calculation alone: each borehole given to the layout and its pages laid out.
        const auto calculateAll = [&] {
            for (const auto& result : results) {
                layout->SetQueryResultToLayout(result.get());
                layout->SetGRLPagesC();
            }
        };
        TBenchSide ours, limit, calculation;
        size_t oursBytes = 0;
        size_t limitBytes = 0;
        BorlexBenchInterleave(
            Rounds, [&] { ours.Add(BorlexBenchMeasure([&] { oursBytes = PrintAll(*layout, results); })); },
            [&] { limit.Add(BorlexBenchMeasure([&] { limitBytes = ReplayPdf(pictures); })); });
        std::printf("%d boreholes of B1's shape, %zu pages; PDF of %zu bytes (limit %zu bytes)\n", boreholes,
                    pictures.size(), oursBytes, limitBytes);
        ok = pictures.size() == size_t(boreholes) && oursBytes > 0;
        for (int round = 0; round < Rounds; ++round)
            calculation.Add(BorlexBenchMeasure(calculateAll));
        BorlexBenchPrintCost("log PDF, calculation and drawing", ours, limit, "PDF", 2.0);
        const double drawing = (ours.CPU() - calculation.CPU()) / limit.CPU();
        std::printf(
            "%-44s calculation %.1f ms of ours %.1f ms; drawing alone ours/limit %.2f  aim <= 2.00  %s\n",
            "log PDF, drawing", calculation.CPU() * 1000, ours.CPU() * 1000, drawing,
            BorlexBenchVerdict(drawing <= 2.0));

        // One deep borehole: the first calculation loads the object and lays out its pages.
        auto deep = OneObject(boreholes + 1);
        const std::unique_ptr<TWClass_Graphic> deepLayout = LoadLayoutForObjects(layoutFile, nullptr);
        int32_t pages = 0;
        const TBenchTime first = BorlexBenchMeasure([&] {
            deepLayout->SetQueryResultToLayout(deep.get());
            deepLayout->SetGRLPagesC();
            pages = std::max(deepLayout->Page()->PageInformation.PageCount, 1);
        });
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const TBenchTime pdf = BorlexBenchMeasure([&] { deepLayout->WriteToPDFStream(buffer); });
        std::printf("250 m, 500 layers: %d pages; first calculation %.1f ms, PDF %.1f ms (%lld bytes); "
                    "processor time\n",
                    pages, first.CPU * 1000, pdf.CPU * 1000, static_cast<long long>(buffer.size()));
        ok = ok && pages > 1;
    }
    FreeBorlexApplication();
    FreeConfiguration();
    FreeDictionaryRegistration();
    TW_GraphicsStartup::DoneRegistries();
    if (!ok)
        std::printf("a print did not give the pages expected\n");
    return ok ? 0 : 1;
}
