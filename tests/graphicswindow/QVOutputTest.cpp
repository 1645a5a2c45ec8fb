#include "BoreholeLogStore.h"
#include "BorlexTestSupport.h"
#include "MessageDialogRecorder.h"
#include "RegisteredDatabaseTestSupport.h"
#include "TW_FakeQVOutputDialogs.h"
#include "TW_FakeSingleObjectFrame.h"
#include "TW_FakeTableReports.h"
#include "TW_OutsideTools.h"
#include "TextTestPrinters.h"

#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_IDList.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/hooks/IBorlexTableReports.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphicswindow/hooks/IBorlexQVNode.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVOutput.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "objects/TObjectDatabaseAccess.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace QVOutputTestCases {

// The boreholes of the test project: their names and the project of the registered database.
class TProjectNode : public IBorlexQVNode
{
public:
    void AddQVObjects(TWClass_WQResult& objects) const override
    {
        for (int i = 0; i < Names.size(); ++i)
            objects.Objects()->AddLocationObject(u"P00001"_s, i + 1, Names.at(i));
        objects.CheckAddProject(u"P00001"_s, u"One"_s);
    }
    int32_t QVObjectCount() const override { return int32_t(Names.size()); }

    QStringList Names;
};

// A layout with the single-object frames and a description.
std::unique_ptr<TWClass_Graphic> FramedLayout(const QString& description, int frames)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    graphic->SetDescription(description);
    for (int i = 0; i < frames; ++i)
        graphic->GraphicObjects()->AddClassToCollection<TW_FakeSingleObjectFrame>()->Basic()->SetLayer(1);
    graphic->SetGRLPagesC();
    return graphic;
}

// The boreholes "B 1" to "B n" of project P00001 in the registered SQLite database "One", shown
// in a quick-view tree of one layout list: "Tiles" (three frames) and the report "Pair" of the
// one-frame layouts "First" and "Second".
class QVOutput : public RegisteredDatabaseTest
{
protected:
    // The frames of the test stream like any element when the layouts are copied.
    QVOutput() : FScope(FRegistry)
    {
        RegisterBorlexClasses(FRegistry);
        RegisterGISClasses(FRegistry);
        FRegistry.RegisterBorlexClass(TW_FakeSingleObjectFrame::StaticClass(), 60231);
    }

    bool Open(const QStringList& names)
    {
        QString whyNot;
        std::unique_ptr<TPJO_Database> setup = CleanBackend(whyNot);
        if (!setup) {
            FWhyNot = whyNot;
            return false;
        }
        BoreholeLogStore::PrepareBoreholeDatabase(*setup, {}, {u"A-1"_s, u"anna"_s, u"Site"_s});
        for (int number = 1; number <= names.size(); ++number) {
            setup->ExecuteSQL(
                u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID, LONGNAME) VALUES "
                "('P00001', %1, 'BOREHOLE', 'P00001%2BOH000', 'B %1')"_s.arg(number)
                    .arg(number, 4, 10, QChar(u'0')));
        }
        setup.reset();
        // The printer "HP" of the automation's print requests is a configured device.
        TWClass_Databases& databases =
            Start(IniOf(u"One"_s, BackendConnection(), u"[PrintDevices]\r\nHP=HP LaserJet\r\n"_s));
        if (!databases.OpenDB(u"One"_s, QString(), QString(), true)) {
            FWhyNot = u"the database does not open"_s;
            return false;
        }
        FList = TW_Borlex::CreateRoot<TWClass_LayoutList>();
        FList->SetClassFileName(FDir.filePath(u"Output.WLL"_s));
        FList->AddLayout(*FramedLayout(u"Tiles"_s, 3));
        const uint16_t first = FList->AddLayout(*FramedLayout(u"First"_s, 1));
        const uint16_t second = FList->AddLayout(*FramedLayout(u"Second"_s, 1));
        auto* report = FList->Reports()->AddClassToCollection<TWClass_LayoutReport>();
        report->SetUserClassName(u"Pair"_s);
        report->LayoutIDs()->AddIDs({first, second});
        FTree = std::make_unique<TWClass_QVLayouts>();
        FRoot = FTree->AddLayoutListFolder(*FList);
        FTree->PrepareAllLayouts();
        FNode.Names = names;
        FTree->QVLayoutsHandleDataFromWOMObject(&FNode, false);
        FOut = FDir.filePath(u"out"_s);
        QDir().mkpath(FOut);
        FDialogs.Target.Margin = 0;
        return true;
    }

    void TearDown() override
    {
        FTree.reset();
        FList.reset();
        RegisteredDatabaseTest::TearDown();
    }

    TWClass_QVLayoutFolder* Folder(const QString& name) const
    {
        for (const auto& child : FRoot->FolderObjects())
            if (child.Folder && child.Folder->GetUserClassName() == name)
                return child.Folder.get();
        return nullptr;
    }

    TWClass_QVLayout& Tiles() const
    {
        TWClass_QVLayout* layout = Folder(u"All layouts"_s)->FindChildLayout(u"Tiles"_s);
        EXPECT_NE(layout, nullptr);
        EXPECT_NE(layout->WGraphic(), nullptr) << layout->LoadException.toStdString();
        return *layout;
    }

    QStringList Written() const { return QDir(FOut).entryList(QDir::Files, QDir::Name); }

    // What each frame of the entry's graphic was given, in order, without the clears.
    static std::vector<QStringList> FrameHistories(const TWClass_QVLayout& entry)
    {
        std::vector<QStringList> histories;
        const TWClass_GraphicObjects* objects = entry.WGraphic()->GraphicObjects();
        for (qsizetype i = 0; i < objects->Count(); ++i)
            if (const auto* frame = dynamic_cast<const TW_FakeSingleObjectFrame*>(objects->ElementAt(i))) {
                QStringList shown = frame->History;
                shown.removeAll(u"-"_s);
                histories.push_back(shown);
            }
        return histories;
    }

    TW_ClassRegistry FRegistry;
    TW_ClassRegistryScope FScope;
    QString FWhyNot;
    TW_FakeQVOutputDialogs FDialogs;
    TProjectNode FNode;
    std::unique_ptr<TWClass_LayoutList> FList;
    std::unique_ptr<TWClass_QVLayouts> FTree;
    TWClass_QVLayoutFolder* FRoot = nullptr;
    QString FOut;
};

const QStringList SevenBoreholes{u"B 1"_s, u"B 2"_s, u"B 3"_s, u"B 4"_s, u"B 5"_s, u"B 6"_s, u"B 7"_s};

#define OPEN_OR_END(names)                                                                                   \
    if (!Open(names))                                                                                        \
    BORLEX_END_UNREACHABLE(GetParam(), FWhyNot)

TEST_P(QVOutput, SevenObjectsOnThreeFramesPrintAsOneJobOfThreePages)
{
    OPEN_OR_END(SevenBoreholes);
    TWClass_QVLayout& tiles = Tiles();
    tiles.Print(false, u"HP"_s, QString());
    EXPECT_TRUE(FDialogs.Calls.isEmpty());
    EXPECT_EQ(FDialogs.PrintUI.SelectedAlias, u"HP"_s);
    EXPECT_EQ(FDialogs.Target.Title, u"Borlex-System"_s);
    QStringList calls = FDialogs.Target.Calls.filter(u"paper"_s, Qt::CaseInsensitive);
    EXPECT_EQ(calls.size(), 1);
    calls = FDialogs.Target.Calls;
    calls.removeIf([](const QString& call) { return call.startsWith(u"paper"_s); });
    EXPECT_EQ(calls, (QStringList{u"begin"_s, u"new page"_s, u"new page"_s, u"end"_s}));
    EXPECT_EQ(FDialogs.Target.Sheets(), 3);
    // Pages of objects 1-3, 4-6 and 7: the third page shows B 7 in its first frame only.
    const std::vector<QStringList> frames = FrameHistories(tiles);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0], (QStringList{u"B 1"_s, u"B 4"_s, u"B 7"_s}));
    EXPECT_EQ(frames[1], (QStringList{u"B 2"_s, u"B 5"_s}));
    EXPECT_EQ(frames[2], (QStringList{u"B 3"_s, u"B 6"_s}));
    EXPECT_TRUE(tiles.OutputFiles.isEmpty());
    EXPECT_TRUE(Written().isEmpty());
}

TEST_P(QVOutput, WithAnOutputFolderEachPageIsAPdfNamedAfterItsFirstObject)
{
    OPEN_OR_END(SevenBoreholes);
    FDialogs.StoredPrinterOutput.OutputFolder = FOut;
    TWClass_QVLayout& tiles = Tiles();
    tiles.Print(true, QString(), QString());
    EXPECT_EQ(FDialogs.Calls, QStringList{u"printer output 7"_s});
    EXPECT_EQ(Written(), (QStringList{u"B 1.PDF"_s, u"B 4.PDF"_s, u"B 7.PDF"_s}));
    for (const QString& file : Written())
        EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(QDir(FOut).filePath(file))));
    EXPECT_EQ(tiles.OutputFiles.size(), 3);
    EXPECT_TRUE(FDialogs.Target.Calls.isEmpty());

    // With ids the names are project id and location id.
    QDir(FOut).removeRecursively();
    QDir().mkpath(FOut);
    FDialogs.StoredPrinterOutput.NamesFromIds = true;
    tiles.Print(false, QString(), QString());
    EXPECT_EQ(Written(), (QStringList{u"P00001_1.PDF"_s, u"P00001_4.PDF"_s, u"P00001_7.PDF"_s}));
}

TEST_P(QVOutput, AReportOfTwoLayoutsForTwoObjectsExportsFourFilesByLayout)
{
    OPEN_OR_END((QStringList{u"B 1"_s, u"B 2"_s}));
    FDialogs.StoredOutputFolder = FOut;
    TWClass_QVLayoutFolder* pair = Folder(u"Pair"_s);
    ASSERT_NE(pair, nullptr);
    ASSERT_EQ(pair->FolderObjects().size(), 2u);
    TWClass_QVLayout& first = *pair->FolderObjects().front().Layout;
    first.PrintDestination = qvlprd_pdf;
    first.Print(true, QString(), QString());
    EXPECT_EQ(FDialogs.Calls, (QStringList{u"report 2"_s, u"folder PDF"_s}));
    EXPECT_EQ(Written(), (QStringList{u"B 1_1.PDF"_s, u"B 1_2.PDF"_s, u"B 2_1.PDF"_s, u"B 2_2.PDF"_s}));
    for (const QString& file : Written())
        EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(QDir(FOut).filePath(file))));

    // With one layout ticked it is exported alone, its files named after the objects only; the
    // metafiles stay beside the PDFs and are what their names say.
    FDialogs.Untick = {0};
    first.PrintDestination = qvlprd_emf;
    first.Print(true, QString(), QString());
    EXPECT_EQ(first.OutputFiles,
              (QStringList{QDir(FOut).filePath(u"B 1.EMF"_s), QDir(FOut).filePath(u"B 2.EMF"_s)}));
    for (const QString& file : first.OutputFiles) {
        const TOutsideToolRun named = FileType(file);
        EXPECT_TRUE(named.Output.startsWith(u"Windows Enhanced Metafile"_s)) << named.Output.toStdString();
    }
    EXPECT_EQ(Written().size(), 6);
}

TEST_P(QVOutput, AReportPrintsEveryLayoutForEveryObjectIntoOneJobOrOnePdfPerObject)
{
    OPEN_OR_END((QStringList{u"B 1"_s, u"B 2"_s}));
    TWClass_QVLayout& first = *Folder(u"Pair"_s)->FolderObjects().front().Layout;
    first.Print(false, QString(), QString());
    QStringList calls = FDialogs.Target.Calls;
    calls.removeIf([](const QString& call) { return call.startsWith(u"paper"_s); });
    EXPECT_EQ(calls, (QStringList{u"begin"_s, u"new page"_s, u"new page"_s, u"new page"_s, u"end"_s}));

    FDialogs.StoredPrinterOutput.OutputFolder = FOut;
    first.Print(false, QString(), QString());
    EXPECT_EQ(Written(), (QStringList{u"B 1.PDF"_s, u"B 2.PDF"_s}));
    for (const QString& file : Written()) {
        EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(QDir(FOut).filePath(file))));
        EXPECT_TRUE(
            PdfInfo(QDir(FOut).filePath(file)).Output.contains(QRegularExpression(u"Pages:\\s+2\\b"_s)));
    }
}

TEST_P(QVOutput, AnObjectNamedUpTheTreeIsWrittenInsideTheFolder)
{
    OPEN_OR_END((QStringList{u"../x"_s, u"a/b/../../c"_s}));
    FDialogs.StoredOutputFolder = FOut;
    TWClass_QVLayout& tiles = Tiles();
    tiles.PrintDestination = qvlprd_png;
    // One page of both objects, named after the text of both ("+" joins them; a file name holds it).
    tiles.Print(false, QString(), QString());
    ASSERT_EQ(tiles.OutputFiles.size(), 1);
    EXPECT_EQ(QFileInfo(tiles.OutputFiles.front()).absolutePath(), QFileInfo(FOut).absoluteFilePath());
    EXPECT_EQ(Written(), QStringList{u"___x+a_b_______c.PNG"_s});
    EXPECT_TRUE(QDir(FDir.path()).entryList({u"*.PNG"_s}, QDir::Files).isEmpty());
    // The layout printed into a folder is no different.
    FDialogs.StoredPrinterOutput.OutputFolder = FOut;
    tiles.PrintDestination = qvlprd_printer;
    tiles.Print(false, QString(), QString());
    EXPECT_EQ(Written(), (QStringList{u"___x+a_b_______c.PNG"_s, u"___x.PDF"_s}));
}

TEST_P(QVOutput, AReadOnlyFolderGivesTheMessageAndNoFile)
{
    BORLEX_REQUIRE_ORDINARY_USER();
    OPEN_OR_END(SevenBoreholes);
    const TPermissionsScope readOnly(FOut, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    FDialogs.StoredPrinterOutput.OutputFolder = FOut;
    TWClass_QVLayout& tiles = Tiles();
    for (const TQVLayoutPrintDesc destination : {qvlprd_printer, qvlprd_pdf, qvlprd_dxf, qvlprd_png}) {
        SCOPED_TRACE(int(destination));
        tiles.PrintDestination = destination;
        FDialogs.StoredOutputFolder = FOut;
        try {
            tiles.Print(false, QString(), QString());
            ADD_FAILURE() << "nothing raised";
        } catch (const EBorlexError& e) {
            EXPECT_TRUE(e.Message().contains(FOut)) << e.Message().toStdString();
        }
        EXPECT_TRUE(QDir(FOut)
                        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                        .isEmpty());
    }
}

TEST_P(QVOutput, ALayoutWithoutReportsGivesTheExcelMessageAndWritesNothing)
{
    OPEN_OR_END(SevenBoreholes);
    FDialogs.StoredExcel.Target = FOut;
    TMessageDialogRecorder messages;
    TWClass_QVLayout& tiles = Tiles();
    tiles.PrintDestination = qvlprd_excel;
    tiles.Print(true, QString(), QString());
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts().front().simplified(),
              u"The layout does not contain any reports that can be exported to Excel."_s);
    EXPECT_EQ(messages.Captions(), QStringList{u"Export"_s});
    EXPECT_TRUE(FDialogs.Calls.isEmpty());
    EXPECT_TRUE(Written().isEmpty());

    // In a report the Excel export is not offered.
    TWClass_QVLayout& first = *Folder(u"Pair"_s)->FolderObjects().front().Layout;
    first.PrintDestination = qvlprd_excel;
    first.Print(true, QString(), QString());
    EXPECT_EQ(messages.Texts().size(), 2);
    EXPECT_EQ(messages.Texts().value(1).simplified(),
              u"The Excel export function is not available for reports"_s);
    EXPECT_TRUE(Written().isEmpty());
}

// Objects of one name and names that differ only after their 30th character keep a file each in
// every per-object output of a run: print into a folder, the file exports and the Excel export
// (one workbook per object); the output lists every file written.
TEST_P(QVOutput, ObjectsOfOneNameKeepAFileEachInEveryPerObjectOutput)
{
    const QString longA = u"Borehole at the northern site fence A"_s;
    const QString longB = u"Borehole at the northern site fence B"_s;
    OPEN_OR_END((QStringList{u"B 1"_s, u"B 1"_s, u"B 2"_s, longA, longB}));
    TWClass_QVLayout* first = Folder(u"All layouts"_s)->FindChildLayout(u"First"_s);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->WGraphic(), nullptr);
    // The one-frame layout holds a report (of the fake reports) for the Excel export.
    auto* frame = dynamic_cast<TWClass_GraphicGroup*>(first->WGraphic()->GraphicObjects()->ElementAt(0));
    ASSERT_NE(frame, nullptr);
    auto report = TW_Borlex::CreateRoot<TWClass_DrawRectangle>();
    report->Basic()->SetIdent(WLOT_DrawReport);
    report->Basic()->SetElementName(u"R2"_s);
    frame->AddElement(std::move(report));
    TW_FakeTableReports reports;
    const IBorlexTableReports* previousReports = IBorlexTableReports::Install(&reports);

    const QStringList names{u"B 1 (2)"_s, u"B 1"_s, u"B 2"_s, longA, longB};
    struct TCase
    {
        TQVLayoutPrintDesc Destination;
        QString Extension;
    };
    const TCase cases[] = {{qvlprd_printer, u".PDF"_s},
                           {qvlprd_pdf, u".PDF"_s},
                           {qvlprd_png, u".PNG"_s},
                           {qvlprd_dxf, u".DXF"_s},
                           {qvlprd_excel, u".XLSX"_s}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Destination));
        QDir(FOut).removeRecursively();
        QDir().mkpath(FOut);
        FDialogs.StoredPrinterOutput.OutputFolder = FOut;
        FDialogs.StoredOutputFolder = FOut;
        FDialogs.StoredExcel = {TQVExcelOutput::WorkbookPerObject, FOut};
        first->PrintDestination = c.Destination;
        first->Print(false, QString(), QString());
        QStringList expected;
        for (const QString& name : names)
            expected.append(name + c.Extension);
        expected.sort();
        EXPECT_EQ(Written(), expected);
        QStringList listed;
        for (const QString& file : first->OutputFiles) {
            EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(FOut).absoluteFilePath());
            listed.append(QFileInfo(file).fileName());
        }
        listed.sort();
        EXPECT_EQ(listed, expected) << "the output names every file written, once";
    }
    // Each workbook holds the rows of its object's report.
    const TOutsideToolRun book = RunOutsideTool(
        u"/usr/bin/python3"_s, {u"-c"_s,
                                u"import sys, openpyxl\nfor f in sys.argv[1:]:\n"
                                u"    print(openpyxl.load_workbook(f).active.max_row)\n"_s,
                                QDir(FOut).filePath(u"B 1.XLSX"_s), QDir(FOut).filePath(u"B 1 (2).XLSX"_s)});
    EXPECT_TRUE(OutsideToolSucceeded(book));
    EXPECT_EQ(book.Output.split(u'\n', Qt::SkipEmptyParts), (QStringList{u"3"_s, u"3"_s}))
        << book.Output.toStdString();
    IBorlexTableReports::Install(previousReports);
}

TEST(QVOutputNames, FileNamesFromDataStayInTheFolderAndShort)
{
    struct TCase
    {
        QString Name;
        QString Expected;
    };
    const TCase cases[] = {
        {u"B 1"_s, u"/out/B 1.PDF"_s},
        {u"../x"_s, u"/out/___x.PDF"_s},
        {u"a/b\\c"_s, u"/out/a_b_c.PDF"_s},
        {QString(), u"/out/_.PDF"_s},
        {u".."_s, u"/out/__.PDF"_s},
        // Cut at 200 bytes with the extension, never inside a character: 98 two-byte letters.
        {QString(300, u'Ä'), u"/out/"_s + QString(98, u'Ä') + u".PDF"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        const QString file = TQVOutput::OutputFileName(u"/out/"_s, c.Name, u".PDF"_s);
        EXPECT_EQ(file, c.Expected);
        EXPECT_LE(QFileInfo(file).fileName().toUtf8().size(), 200);
    }
    // Outside the folder a printer and no dialogs are needed: nothing happens.
    TW_FakeQVOutputDialogs dialogs;
    TWClass_QVLayout lonely;
    lonely.Print(true, QString(), QString());
    EXPECT_TRUE(dialogs.Calls.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, QVOutput, ::testing::Values(TTestBackend::SQLite),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });

} // namespace QVOutputTestCases
