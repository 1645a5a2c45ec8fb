// The quick view on a project of 1,000 boreholes of fixture B1's shape, stored in a SQLite database
// that is registered and opened through the main window: the project's "All objects" node selected,
// the quick view opened on the per-object borehole log, then the log of the first borehole shown,
// then that of the 500th (each from the click on its node to the repainted surface).
//
// The limit of each step is plain SQL through sqlite3 itself, statements prepared once: the
// registry rows of the project's boreholes, and for a borehole's log those rows and every row of
// that borehole. The aim is the first log within 3 times the headless load and print of that one
// borehole (the layout given the borehole, read from the database, calculated and printed into a
// PDF file through the program's PDF job), and the same for the 500th. The node selection and the
// opening run once (their processor time against the plain SQL printed, no aim); the logs are shown
// again in rounds interleaved with both limits (each from the other borehole's node), processor
// time, medians. After each side the log
// shows the borehole of its node alone, and the plain SQL read every registry row.
//
//   bench_quickview_project [rounds]
#include "BoreholeLogFaults.h"
#include "BoreholeLogStore.h"
#include "TBorlexWindowDriver.h"

#include "BorlexEmbeddedTexts.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/output/TBorlexLayoutPrint.h"
#include "automation/links/TPageInformation.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/TBorlexGuiApplication.h"
#include "foundation/resources/TW_StringResources.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"

#include "BorlexBenchCInterface.h"
#include "BorlexBenchLogWindow.h"
#include "BorlexBenchProgram.h"
#include "BorlexBenchTiming.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace BoreholeLogFaults;

namespace BenchQuickviewProjectDetail {

constexpr int Boreholes = 1'000;
constexpr double Aim = 3.0;

QString Title(int number)
{
    return u"QV %1"_s.arg(number, 4, 10, QChar(u'0'));
}

// The plain SQL of the steps over sqlite3: the project's registry rows, and one borehole's rows.
class TPlainReads
{
public:
    explicit TPlainReads(const QString& file) : FStatements(file)
    {
        FRegistry = FStatements.Prepare(u"SELECT * FROM BORLEX_LOC_LOCREG WHERE PRJ_ID = ?"_s);
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"tables"_s);
        db.setDatabaseName(file);
        db.open();
        for (const QString& table : BenchObjectTables(db))
            FTables.push_back(FStatements.Prepare(u"SELECT * FROM "_s + table + u" WHERE PRJ_ID = ? AND LOCID = ?"_s));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"tables"_s);
    }

    bool Connected() const { return FStatements.Connected(); }

    // The registry rows of the project; their count.
    int Registry()
    {
        FTexts.clear();
        FStatements.Read(FRegistry, {QVariant(BoreholeLogStore::Project())}, FTexts);
        return FStatements.LastColumnCount() > 0 ? int(FTexts.size()) / FStatements.LastColumnCount() : 0;
    }

    // Every row of the borehole in every object table; the count of the values read.
    qsizetype Borehole(int32_t number)
    {
        FTexts.clear();
        for (const int statement : FTables)
            FStatements.Read(statement, {QVariant(BoreholeLogStore::Project()), QVariant(number)}, FTexts);
        return qsizetype(FTexts.size());
    }

private:
    TBenchSQLiteStatements FStatements;
    int FRegistry = -1;
    std::vector<int> FTables;
    std::vector<QString> FTexts;
};

} // namespace BenchQuickviewProjectDetail

using namespace BenchQuickviewProjectDetail;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TBorlexGuiApplication app(argc, argv);
    QTemporaryDir settings;
    BorlexBenchStartProgram(settings.filePath(u"registry.ini"_s));
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    int exitCode = 0;
    {
        TBorlexWindowDriver driver;
        std::vector<LayerColumnFixture::TFixtureBorehole> boreholes;
        const LayerColumnFixture::TFixtureBorehole shape = LayerColumnFixture::ReadFixture(u"B1.tsv"_s);
        for (int number = 1; number <= Boreholes; ++number) {
            boreholes.push_back(shape);
            boreholes.back().Title = Title(number);
        }
        const TLogSite site = StartOnFixtureDatabase(driver, boreholes);
        TPlainReads plain(site.DatabaseFile);
        if (!plain.Connected()) {
            std::printf("sqlite3 does not open the database\n");
            return 1;
        }
        // The nodes' paths, learnt before the steps (the tree is walked to find them).
        const int32_t numbers[] = {1, Boreholes / 2};
        QStringList nodes[2];
        for (int i = 0; i < 2; ++i) {
            SelectBorehole(driver, site, Title(numbers[i]));
            nodes[i] = driver.SelectedPath();
        }
        SelectAllBoreholes(driver, site);
        const QStringList allObjects = driver.SelectedPath();
        driver.SelectNode(nodes[1]);
        driver.Settle();

        bool ok = true;
        TBenchSide selectProject, openView, plainRegistry, plainStep;
        // The project's node: its objects listed.
        selectProject.Add(BorlexBenchMeasure([&] {
            driver.SelectNode(allObjects);
            QCoreApplication::processEvents();
        }));
        driver.Settle();
        plainRegistry.Add(BorlexBenchMeasure([&] { ok = plain.Registry() == Boreholes && ok; }));
        // The quick view opened on it; asked whether to link all the node's objects to the layout,
        // the user takes the message's default button.
        QString question;
        driver.OnMessageBox([&](const QString& text) { question = text; });
        TGRF_MAIN* window = nullptr;
        openView.Add(BorlexBenchMeasure([&] { window = OpenBoreholeLogQuickView(driver); }));
        plainStep.Add(BorlexBenchMeasure([&] { ok = plain.Registry() == Boreholes && plain.Borehole(1) > 0 && ok; }));
        if (!question.contains(QString::number(Boreholes)))
            std::printf("the quick view did not ask about the %d objects\n", Boreholes);
        if (!window || !driver.UnexpectedWindows().isEmpty()) {
            std::printf("the quick view did not show the borehole log\n");
            return 1;
        }
        TWGPaintForm& surface = *window->ActSurface();
        // The layout shows the borehole of the number alone: its single-object frame holds it.
        const auto shows = [&](int32_t number) {
            TWClass_QVLayout* layout = window->CurrentQVLayout();
            TWClass_Graphic* graphic = layout ? layout->WGraphic() : nullptr;
            if (!graphic || graphic->Page()->PageInformation.QVPrint_ValidWOMObjects != 1)
                return false;
            TWL_OTypes single;
            single.set(WLOT_SObjectFrame);
            const auto* frame = dynamic_cast<TWClass_GraphicGroup*>(graphic->W4_GetFirstGroupByType(single));
            const TWClass_LoadedBorlexObject* object = frame ? frame->DATA_FirstObject() : nullptr;
            return object && object->LoadedObject() && object->LoadedObject()->ObjectID() == number;
        };
        const QString layoutFile = driver.ProgramDataFolder() + u"LAYOUTS/"_s + PerObjectLog;
        const std::unique_ptr<TWClass_Graphic> headless = LoadLayoutForObjects(layoutFile, nullptr);
        QTemporaryDir output;
        int printNumber = 0;
        std::printf("%d boreholes of B1's shape; processor time\n", Boreholes);
        // The first log right after the opening, once.
        TBenchSide firstShow;
        firstShow.Add(BorlexBenchMeasure([&] {
            driver.SelectNode(nodes[0]);
            surface.viewport()->repaint();
        }));
        if (!shows(numbers[0])) {
            std::printf("the first log does not show borehole %d\n", numbers[0]);
            ok = false;
        }
        const auto once = [](const char* step, const TBenchSide& ours, const TBenchSide& limit) {
            std::printf("%-44s ours %9.1f ms  plain SQL %7.1f ms  ours/limit %.2f  (once, no aim)\n", step,
                        ours.CPU() * 1000, limit.CPU() * 1000, limit.CPU() > 0 ? ours.CPU() / limit.CPU() : 0);
        };
        once("select the project's node", selectProject, plainRegistry);
        once("open the quick view", openView, plainStep);
        once("then the log of the first borehole", firstShow, plainStep);
        const char* labels[] = {"log of the first borehole", "log of the 500th borehole"};
        for (int i = 0; i < 2; ++i) {
            auto result = BorlexBenchLogWindow::OneObject(numbers[i], Title(numbers[i]), site.DatabaseName);
            TBenchSide ours, print, rows;
            for (int round = 0; ok && round < rounds; ++round)
                BorlexBenchRotate(
                    round,
                    {[&] {
                         // From the other borehole's node, as a user goes from one log to the next.
                         driver.SelectNode(nodes[1 - i]);
                         driver.Settle();
                         ours.Add(BorlexBenchMeasure([&] {
                             driver.SelectNode(nodes[i]);
                             surface.viewport()->repaint();
                         }));
                         if (!shows(numbers[i])) {
                             std::printf("the log does not show borehole %d\n", numbers[i]);
                             ok = false;
                         }
                     },
                     [&] {
                         const QString file = output.filePath(u"headless%1.PDF"_s.arg(++printNumber));
                         print.Add(BorlexBenchMeasure(
                             [&] { ok = BorlexBenchLogWindow::PrintHeadless(*headless, *result, file) > 0 && ok; }));
                     },
                     [&] {
                         rows.Add(BorlexBenchMeasure([&] {
                             ok = plain.Registry() == Boreholes && plain.Borehole(numbers[i]) > 0 && ok;
                         }));
                     }});
            std::printf("%s, %d rounds, medians\n", labels[i], rounds);
            BorlexBenchPrintCost("  against the headless load and print", ours, print, "view", Aim);
            BorlexBenchPrintCost("  against its rows by plain SQL", ours, rows, "view", Aim, false);
        }
        if (!ok || !driver.UnexpectedWindows().isEmpty()) {
            std::printf("a log, a print or a read did not give what was expected\n");
            exitCode = 1;
        }
        driver.Stop();
    }
    DoneStringResources();
    return exitCode;
}
