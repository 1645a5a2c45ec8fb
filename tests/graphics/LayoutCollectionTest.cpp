/*
 * Saves layout collections to temporary folders, loads them back and checks what their reports
 * print, then checks the entries and lists of favoured layouts. The collection tests mostly share
 * one fixture that writes the files, so a test can delete or add files before it loads. A fake
 * portal connection, created before a report runs and never handed to the collection, gathers one
 * journal line for each printed layout; page sizes read from the PDF confirm which layout was
 * used. Runtime layouts are prepared before validity or paper size is asked for.
 */
#include "BorlexTestSupport.h"
#include "LayoutListFixtures.h"
#include "TW_FakePortalLayoutData.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_RootFolder.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_FavouredLayout.h"
#include "graphics/documents/layoutlists/TW_FavouredLayouts.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/documents/layoutlists/TW_LayoutReference.h"
#include "graphics/documents/layoutlists/TW_LayoutReferenceList.h"
#include "graphics/documents/layoutlists/TW_LayoutReferences.h"
#include "graphics/elements/layouts/TW_LayoutCollection.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"
#include "querymodel/TW_FavouredQueryLayouts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayoutCollectionTestDetail {

// Copies the ids in their stored order, so one comparison against a vector checks count, values
// and order together.
std::vector<uint32_t> ReportIDs(const TWClass_LayoutReport& report)
{
    std::vector<uint32_t> ids;
    for (qsizetype i = 0; i < report.LayoutIDs()->Count(); ++i)
        ids.push_back(report.LayoutIDs()->GetID(i));
    return ids;
}

// A folder with the layouts "First", "Second" (A4) and "Third" (A3) as files and a collection file
// "Set.WLC" referencing them with ids 1 to 3 and the report "Last" of id 3.
struct TCollectionFolder
{
    // Builds the files through the same classes the tests exercise. Tests rely on the order used
    // here: the references get the ids 1, 2 and 3 as they are added, report "Last" stands at index
    // 0 and report "All" at index 1.
    TCollectionFolder()
    {
        // The flag picks the paper. Only "Third" is A3, so a page size alone tells it from the two
        // A4 layouts.
        const std::pair<QString, bool> layouts[] = {
            {u"First"_s, false}, {u"Second"_s, false}, {u"Third"_s, true}};
        for (const auto& [name, large] : layouts)
            LayoutListFixtures::Layout(name, large ? LayoutListFixtures::A3X : LayoutListFixtures::A4X,
                                       large ? LayoutListFixtures::A3Y : LayoutListFixtures::A4Y)
                ->SaveToFile(Dir.filePath(name + u".WLO"_s));
        auto collection = TW_Borlex::CreateRoot<TWClass_LayoutReferenceList>();
        // Must come before the references are added: their relative names are worked out against
        // the collection's own file, and without one they stay empty.
        collection->SetClassFileName(FileName());
        for (const auto& [name, large] : layouts)
            collection->References()->AddClassToCollection<TWClass_LayoutReference>()->SetRealFileName(
                Dir.filePath(name + u".WLO"_s));
        auto* report = collection->Reports()->AddClassToCollection<TWClass_LayoutReport>();
        report->SetUserClassName(u"Last"_s);
        report->LayoutIDs()->AddIDs({3});
        auto* all = collection->Reports()->AddClassToCollection<TWClass_LayoutReport>();
        all->SetUserClassName(u"All"_s);
        all->LayoutIDs()->AddIDs({1, 2, 3});
        collection->SaveToFile(FileName());
    }
    QString FileName() const { return Dir.filePath(u"Set.WLC"_s); }
    // Reads the file anew on each call, so a change made to one loaded collection reaches the next
    // only after SaveToFile.
    std::unique_ptr<TWClass_LayoutReferenceList> Load() const
    {
        auto collection = TW_Borlex::CreateRoot<TWClass_LayoutReferenceList>();
        collection->LoadFromFileExt(FileName());
        return collection;
    }

    // The folder and its files vanish with this member, so the fixture has to outlive every access
    // to them.
    QTemporaryDir Dir;
};

TEST(LayoutCollection, NewReferencesTakeTheFirstFreeIDAndKeepTheirFilesRelative)
{
    TCollectionFolder folder;
    auto collection = folder.Load();
    ASSERT_EQ(collection->References()->Count(), 3);
    for (qsizetype i = 0; i < 3; ++i) {
        // Ids count from 1 while Item counts from 0, so Item(0) carries id 1.
        EXPECT_EQ(collection->References()->Item(i)->ID(), i + 1);
        EXPECT_FALSE(QFileInfo(collection->References()->Item(i)->RelativeFileName()).isAbsolute());
    }
    EXPECT_EQ(collection->References()->Item(1)->RealFileName(), folder.Dir.filePath(u"Second.WLO"_s));
    // 1, 2 and 3 are taken, which makes 4 the lowest id not in use.
    EXPECT_EQ(collection->References()->GetFreeID(), 4);
    // A name differing only in case is kept as it stood.
    collection->References()->Item(1)->SetRealFileName(folder.Dir.filePath(u"SECOND.WLO"_s));
    EXPECT_EQ(collection->References()->Item(1)->RelativeFileName(), u"Second.WLO"_s);
}

TEST(LayoutCollection, AReportOfTheThirdIDPrintsTheThirdLayout)
{
    TCollectionFolder folder;
    TW_FakePortalLayoutData connection;
    auto collection = folder.Load();
    // The report is stored as "Last" and asked for as "LAST", so names match regardless of case.
    // RESULTTYPE=FileName makes the result name a file; requests without it deliver the PDF in
    // Bytes.
    const TLayoutReportResult result =
        collection->PORTAL_ProduceReport(u"[Params]\r\nREPORTNAME=LAST\r\nRESULTTYPE=FileName\r\n"_s);
    ASSERT_TRUE(result.IsFileName);
    EXPECT_EQ(connection.Journal, QStringList{u"Third:"_s});
    // Sizes are in points, 72 to the inch: A3 is 297 x 420 mm, and 297 / 25.4 * 72 gives 842, 420
    // / 25.4 * 72 gives 1191.
    EXPECT_EQ(LayoutListFixtures::PdfPageSizes(result.FileName, 1), QStringList{u"842 x 1191"_s});
    // The result file is still there after the call, so the test clears it away itself, together
    // with the folder that holds it.
    QDir(QFileInfo(result.FileName).absolutePath()).removeRecursively();
}

TEST(LayoutCollection, AMissingFileIsShownInvalidAndPassedOverByReports)
{
    TCollectionFolder folder;
    // Removed after the collection was saved and before it is loaded: the reference to "First"
    // stays in the file, but nothing stands behind it any more.
    QFile::remove(folder.Dir.filePath(u"First.WLO"_s));
    TW_FakePortalLayoutData connection;
    auto collection = folder.Load();
    const TWClass_LayoutReference* missing = collection->References()->Item(0);
    EXPECT_EQ(missing->ReferencedLayout(), nullptr);
    EXPECT_EQ(missing->ClassImageIndex(), 490);
    // With no layout to take a name from, the reference shows a message text and the full path.
    // One that was found shows the layout's own name, as "Second" does below.
    EXPECT_EQ(missing->GetUserClassName(),
              LocalizedString(8953) + u": "_s + folder.Dir.filePath(u"First.WLO"_s));
    EXPECT_EQ(collection->References()->Item(1)->GetUserClassName(), u"Second"_s);
    EXPECT_EQ(collection->References()->Item(1)->ClassImageIndex(), 489);
    collection->PrepareRuntimeLayouts();
    // The argument is a position from 0: 0 is the missing file, 2 is "Third", and 3 lies past the
    // end, which answers false instead of raising an error.
    EXPECT_FALSE(collection->GetIsValidLayout(0));
    EXPECT_TRUE(collection->GetIsValidLayout(2));
    EXPECT_FALSE(collection->GetIsValidLayout(3));
    // The report starts with the missing layout: its paper is the first valid layout's.
    EXPECT_EQ(collection->PORTAL_GetInitialPageSize(u"All"_s),
              QPoint(LayoutListFixtures::A4X, LayoutListFixtures::A4Y));
    const TLayoutReportResult result = collection->PORTAL_ProduceReport(u"[Params]\r\nREPORTNAME=All\r\n"_s);
    // "All" names three ids but two layouts are printed. The PDF below has two pages as well, so
    // the missing layout leaves no blank page behind.
    EXPECT_EQ(connection.Journal, (QStringList{u"Second:"_s, u"Third:"_s}));
    QTemporaryDir out;
    // The page sizes are read from a file, so the bytes of the result are written out first.
    WriteFileBytes(out.filePath(u"r.pdf"_s), result.Bytes);
    EXPECT_EQ(LayoutListFixtures::PdfPageSizes(out.filePath(u"r.pdf"_s), 2),
              (QStringList{u"595 x 842"_s, u"842 x 1191"_s}));
}

TEST(LayoutCollection, DeletingAReferenceRemovesItsIDFromEveryReport)
{
    TCollectionFolder folder;
    auto collection = folder.Load();
    TWClass_LayoutReference* second = collection->References()->Item(1);
    // A deletion takes two calls in this order: the first is asked while the reference is still in
    // the collection, the second takes it out. The pointer is not used after that.
    ASSERT_TRUE(collection->References()->BeforeUserDeleteCollectionItem(second));
    collection->References()->FreeCollectionItem(second);
    // "All" goes from 1, 2, 3 to 1, 3. The remaining ids are not renumbered, so "Last" still holds
    // 3 although its layout is now second in line.
    EXPECT_EQ(ReportIDs(*collection->Reports()->Item(1)), (std::vector<uint32_t>{1, 3}));
    EXPECT_EQ(ReportIDs(*collection->Reports()->Item(0)), (std::vector<uint32_t>{3}));
    // The gap is filled first: 2 is free again, not 4. Because the reports dropped id 2, a new
    // reference that takes it does not turn up in an old report.
    EXPECT_EQ(collection->References()->GetFreeID(), 2);
}

// A report names its layouts by the references' ids, wherever the references stand: with
// reference 1 deleted, "All" (now 2, 3) prints Second and Third, "Last" (3) prints Third, and the
// paper of "Last" is that of Third.
TEST(LayoutCollection, ReportsPrintTheReferencesTheirIDsNameAfterADeletion)
{
    TCollectionFolder folder;
    {
        // The inner block ends this collection before the file is read again, so what follows
        // depends on the saved ids alone.
        auto collection = folder.Load();
        TWClass_LayoutReference* first = collection->References()->Item(0);
        ASSERT_TRUE(collection->References()->BeforeUserDeleteCollectionItem(first));
        collection->References()->FreeCollectionItem(first);
        collection->SaveToFile(folder.FileName());
    }
    TW_FakePortalLayoutData connection;
    auto collection = folder.Load();
    collection->PrepareRuntimeLayouts();
    // Second now stands at position 0 with id 2 and Third at position 1 with id 3. Taking id 3 for
    // a place in the list would miss Third, so the lookup has to go by id.
    EXPECT_EQ(collection->PORTAL_GetInitialPageSize(u"Last"_s), QPoint(LayoutListFixtures::A3X, LayoutListFixtures::A3Y));
    EXPECT_EQ(collection->PORTAL_GetInitialPageSize(u"All"_s), QPoint(LayoutListFixtures::A4X, LayoutListFixtures::A4Y));
    const TLayoutReportResult all = collection->PORTAL_ProduceReport(u"[Params]\r\nREPORTNAME=All\r\n"_s);
    EXPECT_EQ(connection.Journal, (QStringList{u"Second:"_s, u"Third:"_s}));
    QTemporaryDir out;
    WriteFileBytes(out.filePath(u"all.pdf"_s), all.Bytes);
    EXPECT_EQ(LayoutListFixtures::PdfPageSizes(out.filePath(u"all.pdf"_s), 2),
              (QStringList{u"595 x 842"_s, u"842 x 1191"_s}));
    // The journal keeps growing from report to report; without clearing it, the lines of "All"
    // would still be in front.
    connection.Journal.clear();
    collection->PORTAL_ProduceReport(u"[Params]\r\nREPORTNAME=Last\r\n"_s);
    EXPECT_EQ(connection.Journal, QStringList{u"Third:"_s});
}

// A list whose second layout was deleted keeps the ids 1 and 3 when written out as a collection:
// its report of all layouts prints Alpha and Gamma.
TEST(LayoutCollection, AListWithADeletedLayoutWrittenOutPrintsTheLayoutsItsReportNames)
{
    QTemporaryDir dir;
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    for (const QString& name : {u"Alpha"_s, u"Beta"_s, u"Gamma"_s})
        list->AddLayout(*LayoutListFixtures::Layout(name));
    auto* report = list->Reports()->AddClassToCollection<TWClass_LayoutReport>();
    report->SetUserClassName(u"All"_s);
    report->LayoutIDs()->AddIDs({1, 2, 3});
    // The argument counts from 1: 2 removes Beta. As a position from 0 it would have hit Gamma.
    list->DeleteLayout(2);
    // The file changes class on the way: a TWClass_LayoutList writes it and a
    // TWClass_LayoutReferenceList reads it back.
    list->SaveTOWLR(dir.filePath(u"Sites.WLC"_s));
    TW_FakePortalLayoutData connection;
    auto collection = TW_Borlex::CreateRoot<TWClass_LayoutReferenceList>();
    collection->LoadFromFileExt(dir.filePath(u"Sites.WLC"_s));
    collection->PORTAL_ProduceReport(u"[Params]\r\nREPORTNAME=All\r\n"_s);
    EXPECT_EQ(connection.Journal, (QStringList{u"Alpha:"_s, u"Gamma:"_s}));
}

TEST(LayoutCollection, ImportingAFolderTwiceAddsItsLayoutsTwiceWithNewIDs)
{
    TCollectionFolder folder;
    QTemporaryDir other;
    for (const QString& name : {u"North"_s, u"South"_s})
        LayoutListFixtures::Layout(name)->SaveToFile(QDir(other.path()).filePath(name + u".WLO"_s));
    // The text file and the layout in the subfolder are decoys: an import takes the layout files
    // directly in the folder and does not descend.
    WriteFileBytes(other.filePath(u"notes.txt"_s), "not a layout");
    QDir(other.path()).mkdir(u"sub"_s);
    LayoutListFixtures::Layout(u"Deep"_s)->SaveToFile(other.filePath(u"sub/Deep.WLO"_s));
    auto collection = folder.Load();
    ASSERT_TRUE(collection->References()->ImportFolder(other.path()));
    // Importing does not look for names already present. The 3 references of the fixture plus 2
    // for each import make 7.
    ASSERT_TRUE(collection->References()->ImportFolder(other.path()));
    ASSERT_EQ(collection->References()->Count(), 7);
    QStringList names;
    std::vector<uint16_t> ids;
    // Positions 3 to 6 hold the imported references, North before South in each round, with ids
    // that carry on from 4.
    for (qsizetype i = 3; i < 7; ++i) {
        names << collection->References()->Item(i)->GetUserClassName();
        ids.push_back(collection->References()->Item(i)->ID());
    }
    EXPECT_EQ(names, (QStringList{u"North"_s, u"South"_s, u"North"_s, u"South"_s}));
    EXPECT_EQ(ids, (std::vector<uint16_t>{4, 5, 6, 7}));
    std::vector<TW_Object*> shown;
    // The list view gets the references sorted by name, not in collection order, so the equal
    // names of the two imports end up side by side.
    collection->References()->ListViewUI_AddClasses(shown);
    QStringList shownNames;
    for (TW_Object* object : shown)
        shownNames << object->AsBorlex()->GetUserClassName();
    EXPECT_EQ(shownNames, (QStringList{u"First"_s, u"North"_s, u"North"_s, u"Second"_s, u"South"_s,
                                       u"South"_s, u"Third"_s}));
    EXPECT_FALSE(collection->References()->ImportFolder(other.filePath(u"missing"_s)));
    // A collection without file has nothing to import into.
    auto unsaved = TW_Borlex::CreateRoot<TWClass_LayoutReferenceList>();
    EXPECT_FALSE(unsaved->References()->ImportFolder(other.path()));
}

TEST(LayoutCollection, AnUnsavedCollectionHasNoRealNamesAndLoadsNoLayout)
{
    TCollectionFolder folder;
    auto collection = TW_Borlex::CreateRoot<TWClass_LayoutReferenceList>();
    EXPECT_EQ(collection->GetUserClassName(), LocalizedString(1552));
    EXPECT_FALSE(collection->WasLoaded());
    auto* reference = collection->References()->AddClassToCollection<TWClass_LayoutReference>();
    reference->SetRealFileName(folder.Dir.filePath(u"First.WLO"_s));
    // Relative and real names are derived from each other through the collection's file. With no
    // such file, setting either one leaves the other empty.
    EXPECT_TRUE(reference->RelativeFileName().isEmpty());
    reference->SetRelativeFileName(u"First.WLO"_s);
    EXPECT_TRUE(reference->RealFileName().isEmpty());
    // Without a real name there is nothing to load; the call returns quietly and the reference
    // stays without a layout.
    reference->AddLayoutRuntimeInstance();
    EXPECT_EQ(reference->ReferencedLayout(), nullptr);
    // An empty collection has no first layout.
    auto empty = TW_Borlex::CreateRoot<TWClass_LayoutReferenceList>();
    empty->PrepareRuntimeLayouts();
    EXPECT_EQ(ErrorNumberOf([&] { empty->PORTAL_GetInitialPageSize(u"All"_s); }), 1590);
    // A report name the collection does not have raises an error instead of giving an empty
    // result.
    EXPECT_EQ(
        ErrorNumberOf([&] { folder.Load()->PORTAL_ProduceReport(u"[Params]\r\nREPORTNAME=None\r\n"_s); }),
        3304);
}

// --- Favoured layouts --------------------------------------------------------------------------------

TEST(FavouredLayouts, TheNamesImagesAndAddressesOfTheEntries)
{
    // One row of the table: File and Name are set on the entry, the other three are what it must
    // answer.
    struct TCase
    {
        QString File;
        QString Name;
        QString UserName;
        int32_t Image;
        QString Address;
    };
    // Pins the program data folder, so that the root placeholder in the last row expands to a
    // known path on any machine.
    const TProgramDataFolderScope root(u"/data/borlex"_s);
    // The shown name is the file's base name, followed by " / " and the entry name if there is
    // one. The image depends on the entry name: REPORT: gives 266, the others 145. The address
    // puts the entry name and "|" before the path, with the placeholder expanded and backslashes
    // turned into slashes: "$%borlexroot$\lists\Site.WLL" becomes "/data/borlex/lists/Site.WLL".
    const TCase cases[] = {
        {QString(), QString(), LocalizedString(3469), 145, QString()},
        {u"/x/Plan.WLO"_s, QString(), u"Plan"_s, 145, u"/x/Plan.WLO"_s},
        {u"/x/Site.WLL"_s, u"REPORT:Annual"_s, u"Site / REPORT:Annual"_s, 266,
         u"REPORT:Annual|/x/Site.WLL"_s},
        {u"$%borlexroot$\\lists\\Site.WLL"_s, u"LAYOUT:Well"_s, u"Site / LAYOUT:Well"_s, 145,
         u"LAYOUT:Well|/data/borlex/lists/Site.WLL"_s},
    };
    for (const TCase& c : cases) {
        auto item = TW_Borlex::CreateRoot<TWClass_FavouredLayout>();
        item->SetFavLayoutFile(c.File);
        item->SetFavLayoutName(c.Name);
        EXPECT_EQ(item->GetUserClassName(), c.UserName) << c.File.toStdString();
        EXPECT_EQ(item->ClassImageIndex(), c.Image) << c.File.toStdString();
        EXPECT_EQ(item->GetCOMParameter(), c.Address) << c.File.toStdString();
    }
}

TEST(FavouredLayouts, TheFirstStartLayoutWinsElseTheFirstEntry)
{
    auto layouts = TW_Borlex::CreateRoot<TWClass_FavouredLayouts>();
    EXPECT_EQ(layouts->FindStartLayout(), nullptr);
    for (const QString& file : {u"/a/One.WLO"_s, u"/a/Two.WLO"_s, u"/a/Three.WLO"_s})
        layouts->AddClassToCollection<TWClass_FavouredLayout>()->SetFavLayoutFile(file);
    // No entry is marked yet, so the first one serves as the start layout; an empty list gave null
    // above.
    EXPECT_EQ(layouts->FindStartLayout(), layouts->Item(0));
    // Marked in reverse order on purpose: Item(1) wins because it stands earlier in the list, not
    // because of when it was marked. Marking one entry does not clear the other.
    layouts->Item(2)->SetIsStartLayout(true);
    layouts->Item(1)->SetIsStartLayout(true);
    EXPECT_EQ(layouts->FindStartLayout(), layouts->Item(1));
    EXPECT_EQ(layouts->HasLayout(u"/A/THREE.wlo"_s), layouts->Item(2));
    EXPECT_EQ(layouts->HasLayout(u"/a/Four.WLO"_s), nullptr);
    layouts->Item(0)->SetFavLayoutName(u"Report:x"_s);
    // Each entry adds its file and its name in upper case with no separator: "/A/ONE.WLO" and
    // "REPORT:X" run together. The start marks leave no trace in it.
    EXPECT_EQ(layouts->GetFullIdent(), u"/A/ONE.WLOREPORT:X/A/TWO.WLO/A/THREE.WLO"_s);
    EXPECT_EQ(layouts->GetUserClassName(), LocalizedString(1058));
}

// Both lists are favoured layouts, yet inside the holder each shows a text of its own instead of
// the 1058 a free-standing list shows.
TEST(FavouredLayouts, AQuerysHolderNamesItsTwoLists)
{
    auto holder = TW_Borlex::CreateRoot<TWClass_FavouredQueryLayouts>();
    ASSERT_TRUE(holder->QueryLayouts()->InheritsFrom(TWClass_FavouredLayouts::StaticClass()));
    EXPECT_EQ(holder->QueryLayouts()->GetUserClassName(), LocalizedString(1062));
    EXPECT_EQ(holder->ResultLayouts()->GetUserClassName(), LocalizedString(1091));
}

TEST(FavouredLayouts, TheParameterTreeOffersTheLayoutsAndReportsOfTheList)
{
    QTemporaryDir dir;
    auto list = LayoutListFixtures::OverviewList();
    // The list has to be on disc first, because the entry knows it only by file name.
    list->SaveToFileExt(dir.filePath(u"Site.WLL"_s));
    auto item = TW_Borlex::CreateRoot<TWClass_FavouredLayout>();
    item->SetFavLayoutFile(dir.filePath(u"Site.WLL"_s));
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    // Starts with a text so that the check below can tell a cleared hint from one left untouched.
    QString hint = u"old"_s;
    EXPECT_TRUE(item->BuildParameterTree(nullptr, 2, hint, tree.get()));
    EXPECT_TRUE(hint.isEmpty());
    QStringList texts;
    // Gathers the text of every node and then looks for single entries, so further nodes and their
    // order do not matter. The part in brackets has the same LAYOUT: or REPORT: form as an entry's
    // name.
    tree->ProcessClass(TWClass_BorlexTreeNode::StaticClass(),
                       [&](TW_Borlex* node) { texts << node->GetUserClassName(); });
    EXPECT_TRUE(texts.contains(u"A   [LAYOUT:A]"_s)) << texts.join(u" | "_s).toStdString();
    EXPECT_TRUE(texts.contains(u"Boreholes   [REPORT:Boreholes]"_s)) << texts.join(u" | "_s).toStdString();
}

} // namespace LayoutCollectionTestDetail
