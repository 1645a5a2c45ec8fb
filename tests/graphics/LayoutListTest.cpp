#include "BorlexTestSupport.h"
#include "LayoutListFixtures.h"
#include "TTestLayout.h"
#include "TTestLayoutList.h"
#include "TW_FakePortalLayoutData.h"
#include "TW_OutsideTools.h"
#include "TestWaits.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_AutomationState.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TLayoutListReportPDF.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/documents/layoutlists/TW_LayoutReference.h"
#include "graphics/documents/layoutlists/TW_LayoutReferenceList.h"
#include "graphics/documents/layoutlists/TW_LayoutReferences.h"
#include "graphics/elements/layouts/TGO_LinkJumpItem.h"
#include "graphics/elements/layouts/TW_LayoutCollection.h"
#include "graphics/elements/layouts/TW_LayoutGroup.h"
#include "graphics/elements/layouts/TW_LayoutGroups.h"
#include "graphics/elements/layouts/TW_LayoutListPicture.h"
#include "graphics/elements/layouts/TW_LayoutListPictures.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"
#include "graphics/elements/layouts/TW_NamedIDList.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace LayoutListTestDetail {

std::vector<uint16_t> IDsOf(const TWClass_LayoutCollection& layouts)
{
    std::vector<uint16_t> ids;
    for (qsizetype i = 0; i < layouts.Count(); ++i)
        ids.push_back(TWClass_LayoutCollection::ListID(*layouts.Layout(i)));
    return ids;
}

std::vector<uint32_t> IDsOf(const TWClass_IDList& list)
{
    std::vector<uint32_t> ids;
    for (qsizetype i = 0; i < list.Count(); ++i)
        ids.push_back(list.GetID(i));
    return ids;
}

QStringList NamesOf(const std::vector<TW_Object*>& objects)
{
    QStringList names;
    for (TW_Object* object : objects)
        names.append(object->AsBorlex()->GetUserClassName());
    return names;
}

// A list of the layouts "Site" (1), "Borehole" (2) and "Well" (4), a group and a report of all.
std::unique_ptr<TTestLayoutList> SampleList()
{
    auto list = TW_Borlex::CreateRoot<TTestLayoutList>();
    for (const auto& [name, id] :
         {std::pair{u"Site"_s, 1}, std::pair{u"Borehole"_s, 2}, std::pair{u"Well"_s, 4}})
        list->Layouts()->AddClassCopyToCollection(TTestLayout::Create(name, uint16_t(id)).get());
    auto* group = list->Groups()->AddClassToCollection<TWClass_LayoutGroup>();
    group->SetUserClassName(u"Field"_s);
    group->LayoutIDs()->AddIDs({4, 2, 1});
    auto* report = list->Reports()->AddClassToCollection<TWClass_LayoutReport>();
    report->SetUserClassName(u"Annual Report"_s);
    report->LayoutIDs()->AddIDs({1, 2, 4, 2});
    return list;
}

TEST(LayoutList, ANewLayoutGetsTheSmallestFreeID)
{
    auto list = SampleList();
    EXPECT_EQ(list->Layouts()->NewListID(), 3);
    TW_Borlex* added = list->Layouts()->AddLayout(*TTestLayout::Create(u"Section"_s, 7));
    EXPECT_EQ(TWClass_LayoutCollection::ListID(*added), 3);
    EXPECT_EQ(list->Layouts()->NewListID(), 5);
    auto empty = TW_Borlex::CreateRoot<TTestLayoutList>();
    EXPECT_EQ(empty->Layouts()->NewListID(), 1);
    EXPECT_EQ(TWClass_LayoutCollection::ListID(*empty->Layouts()->AddLayout(*TTestLayout::Create(u"A"_s))),
              1);
}

TEST(LayoutList, DeletingALayoutTakesItsIDOutOfEveryGroupAndReport)
{
    auto list = SampleList();
    EXPECT_TRUE(list->Layouts()->DeleteLayoutByID(2));
    EXPECT_EQ(IDsOf(*list->Layouts()), (std::vector<uint16_t>{1, 4}));
    EXPECT_EQ(IDsOf(*list->Groups()->Item(0)->LayoutIDs()), (std::vector<uint32_t>{4, 1}));
    EXPECT_EQ(IDsOf(*list->Reports()->Item(0)->LayoutIDs()), (std::vector<uint32_t>{1, 4}));
    EXPECT_FALSE(list->Layouts()->DeleteLayoutByID(2));
}

TEST(LayoutList, DeletingEveryLayoutLeavesOne)
{
    auto list = SampleList();
    for (uint16_t id : {1, 2, 4})
        list->Layouts()->DeleteLayoutByID(id);
    EXPECT_EQ(IDsOf(*list->Layouts()), (std::vector<uint16_t>{4}));
    // The last one keeps its place in the group.
    EXPECT_EQ(IDsOf(*list->Groups()->Item(0)->LayoutIDs()), (std::vector<uint32_t>{4}));
}

TEST(LayoutList, AnExchangedLayoutKeepsItsID)
{
    auto list = SampleList();
    EXPECT_TRUE(list->Layouts()->ExchangeLayout(2, *TTestLayout::Create(u"Drilling"_s, 9)));
    EXPECT_EQ(list->Layouts()->LayoutByID(2)->GetUserClassName(), u"Drilling"_s);
    EXPECT_EQ(list->Layouts()->LayoutByID(9), nullptr);
    EXPECT_FALSE(list->Layouts()->ExchangeLayout(3, *TTestLayout::Create(u"X"_s)));
}

TEST(LayoutList, NamesThatDifferOnlyInCaseAreNotUnique)
{
    auto list = SampleList();
    EXPECT_TRUE(list->Layouts()->IsLayoutNamesUnique());
    EXPECT_NO_THROW(list->Layouts()->NeedUniqueLayoutNames());
    list->Layouts()->AddLayout(*TTestLayout::Create(u"WELL"_s));
    EXPECT_FALSE(list->Layouts()->IsLayoutNamesUnique());
    uint16_t refusal = 0;
    try {
        list->Layouts()->NeedUniqueLayoutNames();
    } catch (const EBorlexError& e) {
        refusal = e.WDError();
    }
    EXPECT_EQ(refusal, 5646);
}

TEST(LayoutList, LayoutsShowSortedByNameAndGroupsInTheirIDOrder)
{
    auto list = SampleList();
    list->Layouts()->AddLayout(*TTestLayout::Create(u"borehole"_s));
    std::vector<TW_Object*> all;
    list->Layouts()->ListViewUI_AddClasses(all);
    EXPECT_EQ(NamesOf(all), (QStringList{u"Borehole"_s, u"borehole"_s, u"Site"_s, u"Well"_s}));
    std::vector<TW_Object*> group;
    list->Groups()->Item(0)->ListViewUI_AddClasses(group);
    EXPECT_EQ(NamesOf(group), (QStringList{u"Well"_s, u"Borehole"_s, u"Site"_s}));
    // Ids whose layout is gone add nothing.
    list->Reports()->Item(0)->LayoutIDs()->AddIDs({8, 1});
    std::vector<TW_Object*> report;
    list->Reports()->Item(0)->ListViewUI_AddClasses(report);
    EXPECT_EQ(NamesOf(report), (QStringList{u"Site"_s, u"Borehole"_s, u"Well"_s, u"Borehole"_s, u"Site"_s}));
    // A group outside a layout list shows nothing.
    auto loose = TW_Borlex::CreateRoot<TWClass_LayoutGroup>();
    loose->LayoutIDs()->AddID(1);
    std::vector<TW_Object*> none;
    loose->ListViewUI_AddClasses(none);
    EXPECT_TRUE(none.empty());
}

TEST(LayoutList, ReportsAreFoundByNameIgnoringCase)
{
    auto list = SampleList();
    EXPECT_EQ(list->Reports()->GetReportIdxByName(u"annual REPORT"_s), 0);
    EXPECT_EQ(list->Reports()->GetReportByName(u"Annual Report"_s), list->Reports()->Item(0));
    EXPECT_EQ(list->Reports()->GetReportIdxByName(u"Monthly"_s), -1);
    EXPECT_EQ(list->Reports()->GetReportByName(u"Monthly"_s), nullptr);
}

TEST(LayoutList, ANamedPictureIsFoundIgnoringCaseAndDrawnByLayoutsOfTheList)
{
    auto list = SampleList();
    auto* entry = list->Pictures()->AddClassToCollection<TWClass_LayoutListPicture>();
    entry->SetPictureName(u"Logo"_s);
    entry->Picture()->PictureDataSource()->NewPictureFromFile(
        QStringLiteral(BORLEX_FIXTURES_DIR "/pictures/pattern.png"));
    EXPECT_EQ(list->Pictures()->FindPicture(u"LOGO"_s), entry);
    EXPECT_EQ(list->Pictures()->FindPicture(u"Other"_s), nullptr);
    EXPECT_EQ(TWClass_Picture::FindLayoutListPicture(list.get(), u"logo"_s), entry->Picture());
}

TEST(LayoutList, TheMembersRoundTripThroughTheirStream)
{
    auto list = SampleList();
    TBorlexStream stream;
    list->Groups()->SaveBorlexClassToStream(stream);
    auto loaded = TW_Borlex::CreateRoot<TWClass_LayoutGroups>();
    stream.SetPosition(0);
    loaded->LoadBorlexClassFromStream(stream);
    ASSERT_EQ(loaded->Count(), 1);
    EXPECT_EQ(loaded->Item(0)->GetUserClassName(), u"Field"_s);
    EXPECT_EQ(IDsOf(*loaded->Item(0)->LayoutIDs()), (std::vector<uint32_t>{4, 2, 1}));
}

// --- The layout list of the graphic documents ----------------------------------------------------

std::vector<uint16_t> ListIDsOf(const TWClass_LayoutList& list)
{
    std::vector<uint16_t> ids;
    for (qsizetype i = 0; i < list.LayoutCount(); ++i)
        ids.push_back(list.Layout(i)->LListID());
    return ids;
}

// Makes TMPDIR (where report jobs make their files) a folder of the test's own while it lives.
class TTempFolderScope
{
public:
    TTempFolderScope() : FSaved(qgetenv("TMPDIR")) { qputenv("TMPDIR", FFolder.path().toLocal8Bit()); }
    ~TTempFolderScope() { qputenv("TMPDIR", FSaved); }
    QStringList Entries() const
    {
        return QDir(FFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

private:
    QTemporaryDir FFolder;
    QByteArray FSaved;
};

TEST(LayoutList, LoadingRenumbersDuplicateAndZeroIDsAndPrunesIDsWithoutLayout)
{
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    for (const auto& [name, id] : {std::pair{u"One"_s, 3}, std::pair{u"Two"_s, 3}, std::pair{u"Three"_s, 0},
                                   std::pair{u"Four"_s, 1}}) {
        auto layout = LayoutListFixtures::Layout(name);
        layout->SetLListID(uint16_t(id));
        list->Layouts()->AddClassCopyToCollection(layout.get());
    }
    auto* report = list->Reports()->AddClassToCollection<TWClass_LayoutReport>();
    report->SetUserClassName(u"Report"_s);
    report->LayoutIDs()->AddIDs({3, 7, 1, 9});
    auto* group = list->Groups()->AddClassToCollection<TWClass_LayoutGroup>();
    group->LayoutIDs()->AddIDs({7});

    auto loaded = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    loaded->LoadFromBytes(list->SaveToBytes());
    EXPECT_EQ(ListIDsOf(*loaded), (std::vector<uint16_t>{3, 2, 4, 1}));
    EXPECT_EQ(IDsOf(*loaded->Reports()->Item(0)->LayoutIDs()), (std::vector<uint32_t>{3, 1}));
    EXPECT_EQ(IDsOf(*loaded->Groups()->Item(0)->LayoutIDs()), (std::vector<uint32_t>{}));
    EXPECT_FALSE(loaded->BadLayoutList);
    for (qsizetype i = 0; i < loaded->LayoutCount(); ++i) {
        EXPECT_TRUE(loaded->Layout(i)->IsLayout());
        EXPECT_NE(loaded->Layout(i)->SessionID(), 0);
    }
}

TEST(LayoutList, LayoutNamesCompareWithCaseAndReportNamesWithout)
{
    auto list = LayoutListFixtures::OverviewList();
    EXPECT_EQ(list->GetLListIDByName(u"A"_s), 2);
    EXPECT_EQ(list->GetLListIDByName(u"a"_s), -1);
    EXPECT_EQ(list->GetLListIDByName(QString()), -1);
    EXPECT_EQ(list->GetReportByName(u"BOREHOLES"_s), list->Reports()->Item(0));
    EXPECT_EQ(list->GetLayoutByLListID(9, false), nullptr);
    EXPECT_EQ(list->GetLayoutByLListID(9, true), list->Layout(0));
    EXPECT_EQ(list->GetAnyOtherLayoutID(1), 2);
    EXPECT_FALSE(list->EqualReportPageSizes(*list->Reports()->Item(0)));
    EXPECT_TRUE(list->BadLayoutList);
    list->DeleteLayout(1);
    EXPECT_EQ(IDsOf(*list->Reports()->Item(0)->LayoutIDs()), (std::vector<uint32_t>{2, 3}));
    EXPECT_TRUE(list->EqualReportPageSizes(*list->Reports()->Item(0)));
}

TEST(LayoutList, ADocumentKnowsTheListItLivesIn)
{
    QTemporaryDir dir;
    auto list = LayoutListFixtures::OverviewList();
    list->SaveToFileExt(dir.filePath(u"Site.WLL"_s));
    EXPECT_EQ(list->GetUserClassName(), u"Site"_s);
    TWClass_Graphic* layout = list->Layout(1);
    EXPECT_TRUE(layout->IsInLayoutList());
    EXPECT_EQ(layout->GetGraphSourceFileName(), dir.filePath(u"Site.WLL"_s));
    EXPECT_EQ(layout->GetGraphSourceFolder(), QDir(dir.path()).absolutePath());
    EXPECT_TRUE(layout->HasLayoutInLayoutList(u"B"_s));
    EXPECT_FALSE(layout->HasLayoutInLayoutList(u"b"_s));
    EXPECT_FALSE(layout->HasLayoutInLayoutList(QString()));
    auto loose = LayoutListFixtures::Layout(u"Loose"_s);
    EXPECT_FALSE(loose->IsInLayoutList());
    EXPECT_FALSE(loose->HasLayoutInLayoutList(u"B"_s));
}

TEST(LayoutList, AReportOfAnOverviewAndTwoDetailsPrintsTheDetailsOncePerObject)
{
    TW_FakePortalLayoutData connection;
    auto list = LayoutListFixtures::OverviewList();
    const QString request = u"[Params]\r\nREPORTNAME=boreholes\r\nRESULTTYPE=filename\r\n"
                            u"[Objects]\r\nObjectID1=P1\r\nObjectID2=P2\r\nObjectID3=P3\r\n"_s;
    const TLayoutReportResult result = list->PORTAL_ProduceReport(request);
    ASSERT_TRUE(result.IsFileName);
    ASSERT_TRUE(QFileInfo::exists(result.FileName));
    EXPECT_EQ(connection.Journal, (QStringList{u"Overview:P1,P2,P3"_s, u"A:P1"_s, u"B:P1"_s, u"A:P2"_s,
                                               u"B:P2"_s, u"A:P3"_s, u"B:P3"_s}));
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(result.FileName)));
    EXPECT_EQ(LayoutListFixtures::PdfPageCount(result.FileName), 1 + 2 * 3);
    QStringList sizes{u"842 x 1191"_s};
    for (int i = 0; i < 6; ++i)
        sizes << u"595 x 842"_s;
    EXPECT_EQ(LayoutListFixtures::PdfPageSizes(result.FileName, 7), sizes);
    QDir(QFileInfo(result.FileName).absolutePath()).removeRecursively();
}

TEST(LayoutList, WithoutObjectsOrWithTheQuietConnectionEveryLayoutPrintsOnce)
{
    auto list = LayoutListFixtures::OverviewList();
    // Bytes answered, no file kept.
    TTempFolderScope temp;
    const TLayoutReportResult quiet = list->PORTAL_ProduceReport(u"[Params]\r\nREPORTNAME=Boreholes\r\n"_s);
    EXPECT_FALSE(quiet.IsFileName);
    ASSERT_TRUE(quiet.Bytes.startsWith("%PDF"));
    EXPECT_TRUE(temp.Entries().isEmpty()) << temp.Entries().join(u' ').toStdString();
    QTemporaryDir dir;
    WriteFileBytes(dir.filePath(u"r.pdf"_s), quiet.Bytes);
    EXPECT_EQ(LayoutListFixtures::PdfPageCount(dir.filePath(u"r.pdf"_s)), 3);

    TW_FakePortalLayoutData connection;
    const TLayoutReportResult none = list->PORTAL_ProduceReport(u"[Params]\r\nREPORTNAME=Boreholes\r\n"_s);
    WriteFileBytes(dir.filePath(u"n.pdf"_s), none.Bytes);
    EXPECT_EQ(LayoutListFixtures::PdfPageCount(dir.filePath(u"n.pdf"_s)), 3);
    EXPECT_EQ(connection.Journal, (QStringList{u"Overview:"_s, u"A:"_s, u"B:"_s}));
}

TEST(LayoutList, AnUnknownReportIsRefusedWithItsNameAndLeavesNoFile)
{
    auto list = LayoutListFixtures::OverviewList();
    TTempFolderScope temp;
    AutomationState().AutomationErrorValue = 0;
    EBorlexError error = EBorlexError::CreateStr(QString());
    try {
        list->PORTAL_ProduceReport(u"[Params]\r\nREPORTNAME=Monthly\r\nRESULTTYPE=FileName\r\n"_s);
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        error = e;
    }
    EXPECT_EQ(error.WDError(), 3304);
    EXPECT_TRUE(error.Message().contains(u"Monthly"_s)) << error.Message().toStdString();
    EXPECT_FALSE(error.Message().contains(u"TODO"_s));
    EXPECT_EQ(AutomationState().AutomationErrorValue, 4);
    EXPECT_TRUE(temp.Entries().isEmpty()) << temp.Entries().join(u' ').toStdString();

    // A report whose layouts are all gone is refused the same way.
    auto* empty = list->Reports()->AddClassToCollection<TWClass_LayoutReport>();
    empty->SetUserClassName(u"Empty"_s);
    AutomationState().AutomationErrorValue = 0;
    EXPECT_EQ(ErrorNumberOf([&] { list->PORTAL_ProduceReport(u"[Params]\r\nREPORTNAME=Empty\r\n"_s); }),
              3304);
    EXPECT_EQ(AutomationState().AutomationErrorValue, 4);
    EXPECT_TRUE(temp.Entries().isEmpty());
    // A list without layouts says so.
    auto none = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    EXPECT_EQ(ErrorNumberOf([&] { none->PORTAL_ProduceReport(u"[Params]\r\nREPORTNAME=Empty\r\n"_s); }),
              1590);
    EXPECT_TRUE(temp.Entries().isEmpty());
    AutomationState().AutomationErrorValue = 0;
}

TEST(LayoutList, ACancelledReportAnswersNothingAndLeavesNoFile)
{
    auto list = LayoutListFixtures::OverviewList();
    TTempFolderScope temp;
    const TUserAbortRequestedHook previous = SetUserAbortRequestedHook([] { return true; });
    const uint16_t error = ErrorNumberOf([&] {
        list->PORTAL_ProduceReport(u"[Params]\r\nREPORTNAME=Boreholes\r\nRESULTTYPE=FileName\r\n"_s);
    });
    SetUserAbortRequestedHook(previous);
    EXPECT_EQ(error, UserCancelledErrorNumber);
    EXPECT_TRUE(temp.Entries().isEmpty()) << temp.Entries().join(u' ').toStdString();
}

TEST(LayoutList, AReportLinkRunsInsideTheProgramIntoATemporaryPDF)
{
    QTemporaryDir dir;
    LayoutListFixtures::OverviewList()->SaveToFileExt(dir.filePath(u"Site.WLL"_s));
    TTempFolderScope temp;
    TGO_LinkJumpItem link;
    link.LinkType = glinkt_GetPortalReport;
    link.URL = dir.filePath(u"Site.WLL"_s);
    link.RequestParams = QStringList{u"[Params]"_s, u"REPORTNAME=Boreholes"_s, u"RESULTTYPE=FileName"_s};
    QString fileName;
    ASSERT_TRUE(ProduceLayoutListReportPDF(link, false, fileName));
    EXPECT_TRUE(fileName.endsWith(u".PDF"_s)) << fileName.toStdString();
    EXPECT_EQ(LayoutListFixtures::PdfPageCount(fileName), 3);
    // Only the PDF stays; the job's own folder is gone.
    EXPECT_EQ(temp.Entries(), QStringList{QFileInfo(fileName).fileName()});
    QFile::remove(fileName);

    link.URL = dir.filePath(u"Missing.WLL"_s);
    EXPECT_EQ(ErrorNumberOf([&] { ProduceLayoutListReportPDF(link, false, fileName); }), 3692);
    EXPECT_TRUE(fileName.isEmpty());
    EXPECT_TRUE(temp.Entries().isEmpty());
}

TEST(LayoutList, ALayoutCollectionIsRefusedBeforeAnythingIsWritten)
{
    QTemporaryDir dir;
    auto list = LayoutListFixtures::OverviewList();
    // The folder of the layouts is there already.
    QDir(dir.path()).mkdir(u"Site"_s);
    EXPECT_EQ(ErrorNumberOf([&] { list->SaveTOWLR(dir.filePath(u"Site.WLC"_s)); }), 10059);
    EXPECT_FALSE(QFile::exists(dir.filePath(u"Site.WLC"_s)));
    EXPECT_TRUE(QDir(dir.filePath(u"Site"_s)).isEmpty());

    struct TCase
    {
        QString Second;
    };
    // Names equal ignoring case, and names that become the same file name.
    for (const TCase& c : {TCase{u"b"_s}, TCase{u"A.x"_s}}) {
        auto duplicates = TW_Borlex::CreateRoot<TWClass_LayoutList>();
        duplicates->AddLayout(*LayoutListFixtures::Layout(c.Second == u"b"_s ? u"B"_s : u"A,x"_s));
        duplicates->AddLayout(*LayoutListFixtures::Layout(c.Second));
        EXPECT_EQ(ErrorNumberOf([&] { duplicates->SaveTOWLR(dir.filePath(u"Twice.WLC"_s)); }), 5646)
            << c.Second.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"Twice"_s)));
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"Twice.WLC"_s)));
    }
}

TEST(LayoutList, ALayoutCollectionKeepsTheLayoutsAndTheReports)
{
    QTemporaryDir dir;
    auto list = LayoutListFixtures::OverviewList();
    list->SaveTOWLR(dir.filePath(u"Site.v2.WLC"_s));
    EXPECT_EQ(QDir(dir.filePath(u"Site"_s)).entryList(QDir::Files, QDir::Name),
              (QStringList{u"A.WLO"_s, u"B.WLO"_s, u"Overview.WLO"_s}));

    auto collection = TW_Borlex::CreateRoot<TWClass_LayoutReferenceList>();
    collection->LoadFromFileExt(dir.filePath(u"Site.v2.WLC"_s));
    EXPECT_EQ(collection->Displayname(), u"Site"_s);
    EXPECT_EQ(collection->GetUserClassName(), u"Site"_s);
    ASSERT_EQ(collection->References()->Count(), 3);
    for (qsizetype i = 0; i < 3; ++i) {
        const TWClass_LayoutReference* reference = collection->References()->Item(i);
        EXPECT_EQ(reference->ID(), list->Layout(i)->LListID());
        EXPECT_EQ(reference->RelativeFileName(), u"Site/"_s + list->Layout(i)->Description() + u".WLO"_s);
        ASSERT_NE(reference->ReferencedLayout(), nullptr);
        EXPECT_EQ(reference->ReferencedLayout()->Description(), list->Layout(i)->Description());
        EXPECT_EQ(reference->ClassImageIndex(), 489);
    }
    ASSERT_EQ(collection->Reports()->Count(), 1);
    EXPECT_EQ(IDsOf(*collection->Reports()->Item(0)->LayoutIDs()), (std::vector<uint32_t>{1, 2, 3}));
    // The list itself is unchanged by the export.
    EXPECT_TRUE(list->ClassFileName().isEmpty());
    EXPECT_TRUE(list->Layout(0)->ClassFileName().isEmpty());
}

// A damaged list of the oldest format is refused by its converter as a bad block.
TEST(LayoutList, DamagedOldestFilesAreRefusedAndNothingIsLoaded)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"old.WLL"_s);
    WriteFileBytes(path, LayoutListFixtures::ListHeader(0, 15) + QByteArray("\x01\x00\x02\x00\x00\x00", 6));
    auto list = LayoutListFixtures::OverviewList();
    const QByteArray before = list->SaveToBytes();
    EBorlexError error = EBorlexError::CreateStr(QString());
    try {
        list->LoadFromFileExt(path);
    } catch (const EBorlexError& e) {
        error = e;
    }
    // The bytes after the header name a class there is none of ("Class %s not found").
    EXPECT_EQ(error.WDError(), 3208);
    EXPECT_TRUE(error.Errors().contains(LocalizedString(1631))) << error.Message().toStdString();
    EXPECT_EQ(list->SaveToBytes(), before);
    EXPECT_TRUE(list->ClassFileName().isEmpty());
}

TEST(LayoutList, FourThreadsLoadingMixedGenerationsReadTheirOwnTexts)
{
    QTemporaryDir dir;
    WriteFileBytes(dir.filePath(u"old.WLL"_s), LayoutListFixtures::AnsiList("Bohrung M\xFC"
                                                                            "ller"));
    WriteFileBytes(dir.filePath(u"new.WLL"_s), LayoutListFixtures::UnicodeList(u"Brunnen Ölmühle"_s));
    constexpr int Threads = 4;
    constexpr int Loads = 50;
    struct TResult
    {
        QStringList Wrong;
        std::vector<uint16_t> Sessions;
    };
    std::vector<TResult> results(Threads);
    std::vector<TBoundedThread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back("the layout-list loads of thread " + std::to_string(t), [&, t] {
            for (int i = 0; i < Loads; ++i) {
                const bool old = (i + t) % 2 == 0 || i % 7 == t;
                auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
                try {
                    list->LoadFromFileExt(dir.filePath(old ? u"old.WLL"_s : u"new.WLL"_s));
                } catch (const std::exception& e) {
                    results[t].Wrong.append(QString::fromUtf8(e.what()));
                    continue;
                }
                const QString expected = old ? u"Bohrung Müller"_s : u"Brunnen Ölmühle"_s;
                const TWClass_Graphic* layout = list->Layout(0);
                if (list->LayoutCount() != 1 || !layout || layout->Description() != expected ||
                    !layout->IsLayout())
                    results[t].Wrong.append(layout ? layout->Description() : u"no layout"_s);
                else
                    results[t].Sessions.push_back(layout->SessionID());
            }
        });
    }
    for (TBoundedThread& thread : threads)
        thread.Join();
    std::set<uint16_t> sessions;
    for (const TResult& result : results) {
        EXPECT_TRUE(result.Wrong.isEmpty()) << result.Wrong.join(u" | "_s).toStdString();
        EXPECT_EQ(result.Sessions.size(), size_t(Loads));
        sessions.insert(result.Sessions.begin(), result.Sessions.end());
    }
    EXPECT_EQ(sessions.size(), size_t(Threads * Loads));
    EXPECT_EQ(StringFormat(), sfUnicode);
}

} // namespace LayoutListTestDetail
