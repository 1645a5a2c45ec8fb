// The quick-view layout tree: lists with their reports, groups and "All layouts", collections,
// folders of layout files (hidden, empty, looping and deep folders) and the identifying texts.
#include "BorlexTestSupport.h"
#include "QVTestLayouts.h"
#include "TW_FakeQVNode.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_IDList.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/elements/layouts/TW_LayoutGroup.h"
#include "graphics/elements/layouts/TW_LayoutGroups.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVLoader.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace QVLayoutTreeTestDetail {

// The list "Profile" (id 1), "Site plan" (2), "Profile" again (3); the report "Boreholes" of
// 2, 99 (no such layout) and 1; the report "Empty" without layouts; the group "Maps" of 2.
std::unique_ptr<TWClass_LayoutList> SampleList()
{
    // The order of the AddLayout calls decides the ids 1, 2 and 3, and the tests below depend on
    // them. The two "Profile" layouts also differ in their frame argument (1 and 2), so a test can
    // tell which of them a search by name has found.
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    list->AddLayout(*QVTestLayouts::Layout(u"Profile"_s, 1));
    list->AddLayout(*QVTestLayouts::Layout(u"Site plan"_s));
    list->AddLayout(*QVTestLayouts::Layout(u"Profile"_s, 2));
    auto* report = list->Reports()->AddClassToCollection<TWClass_LayoutReport>();
    report->SetUserClassName(u"Boreholes"_s);
    // The ids are deliberately not ascending, so that the order of a report can be told from the
    // order of the list.
    report->LayoutIDs()->AddIDs({2, 99, 1});
    list->Reports()->AddClassToCollection<TWClass_LayoutReport>()->SetUserClassName(u"Empty"_s);
    auto* group = list->Groups()->AddClassToCollection<TWClass_LayoutGroup>();
    group->SetUserClassName(u"Maps"_s);
    group->LayoutIDs()->AddIDs({2});
    return list;
}

// Gives the direct children in tree order, with folders in square brackets and layouts bare, so
// one comparison checks order and kind together. A child without a layout must have a folder,
// because the other branch dereferences it unchecked.
QStringList Names(const TWClass_QVLayoutFolder& folder)
{
    QStringList names;
    for (const auto& child : folder.FolderObjects())
        names << (child.Layout ? child.Layout->GetUserClassName() : u"["_s + child.Folder->GetUserClassName() + u"]"_s);
    return names;
}

// Looks at the direct children only and compares the name with its case. The pointer belongs to
// the tree and is null when nothing matches, so a test that dereferences it at once relies on the
// folder being there.
const TWClass_QVLayoutFolder* SubFolder(const TWClass_QVLayoutFolder& folder, const QString& name)
{
    for (const auto& child : folder.FolderObjects())
        if (child.Folder && child.Folder->GetUserClassName() == name)
            return child.Folder.get();
    return nullptr;
}

// Gives the error lines of the exception, or its message as a single line when it carries none. If
// nothing is raised, the test is marked as failed but runs on with an empty list, so callers must
// check the size before they index. Exceptions of other types pass through.
QStringList ErrorLines(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EBorlexError& e) {
        return e.Errors().isEmpty() ? QStringList{e.Message()} : e.Errors();
    }
    ADD_FAILURE() << "nothing raised";
    return {};
}

} // namespace QVLayoutTreeTestDetail

using namespace QVLayoutTreeTestDetail;

TEST(QVLayoutTree, ListFoldersHoldOnlyExistingLayouts)
{
    auto list = SampleList();
    // The file is never written: the name alone supplies the root's title "Sample" and the part
    // after the bar in the identifying texts.
    list->SetClassFileName(u"/lists/Sample.WLL"_s);
    TWClass_QVLayouts tree;
    TWClass_QVLayoutFolder* root = tree.AddLayoutListFolder(*list);
    tree.PrepareAllLayouts();
    EXPECT_EQ(root->LayoutFolderType, qvlft_LayoutList);
    EXPECT_EQ(root->GetUserClassName(), u"Sample"_s);
    // Reports come first, then groups, then "All layouts". A report without layouts keeps its
    // folder, whereas a scan of disk folders drops empty subfolders.
    EXPECT_EQ(Names(*root), (QStringList{u"[Boreholes]"_s, u"[Empty]"_s, u"[Maps]"_s, u"[All layouts]"_s}));
    // The report keeps its own order: of the ids 2, 99, 1 the first gives "Site plan", 99 is left
    // out and 1 gives "Profile".
    EXPECT_EQ(Names(*SubFolder(*root, u"Boreholes"_s)), (QStringList{u"Site plan"_s, u"Profile"_s}));
    EXPECT_TRUE(Names(*SubFolder(*root, u"Empty"_s)).isEmpty());
    // "All layouts" is sorted by name. In id order "Site plan" would stand between the two
    // profiles.
    EXPECT_EQ(Names(*SubFolder(*root, u"All layouts"_s)), (QStringList{u"Profile"_s, u"Profile"_s, u"Site plan"_s}));
    // 2 of the report, 1 of the group, 3 of "All layouts": the missing id counts nothing.
    EXPECT_EQ(tree.LayoutCount, 6);
    // The image index depends on the kind of folder: the list root, a report and a group each give
    // a different one.
    EXPECT_EQ(root->GetClassImageIndex(), 144);
    EXPECT_EQ(SubFolder(*root, u"Boreholes"_s)->GetClassImageIndex(), 266);
    EXPECT_EQ(SubFolder(*root, u"Maps"_s)->GetClassImageIndex(), 129);
    // Each layout takes one line in the order of the report, and the last line ends with a line
    // break too.
    EXPECT_EQ(SubFolder(*root, u"Boreholes"_s)->GetThumbPreviewText(), u" - Site plan\r\n - Profile\r\n"_s);

    // Identifying texts of report and list layouts.
    const TWClass_QVLayout* inReport = SubFolder(*root, u"Boreholes"_s)->FolderObjects().front().Layout.get();
    // A layout in a report is identified by the report and not by its own name, so this text
    // stands for the first layout of "Boreholes".
    EXPECT_EQ(inReport->GetCOMParameter(), u"REPORT:Boreholes|/lists/Sample.WLL"_s);
    // Sorting by name puts "Site plan" last here, which is why back() reaches it.
    const TWClass_QVLayout* inAll = SubFolder(*root, u"All layouts"_s)->FolderObjects().back().Layout.get();
    EXPECT_EQ(inAll->GetCOMParameter(), u"LAYOUT:Site plan|/lists/Sample.WLL"_s);
    EXPECT_EQ(TQVLoader::RunningCount(), 0);
}

TEST(QVLayoutTree, IdentifyingTextsResolve)
{
    QTemporaryDir dir;
    const QString listFile = dir.filePath(u"Sample.WLL"_s);
    // The list has to exist on disk this time, because PrepareFromConfig is given only its path
    // and reads it from there.
    SampleList()->SaveToFileExt(listFile);
    TWClass_QVLayouts tree;
    QStringList errors;
    tree.PrepareFromConfig({listFile}, {}, errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(tree.LayoutFolders().size(), 1u);

    // An output of the search: it stays null for a LAYOUT text and points to the report's folder
    // for a REPORT text.
    TWClass_QVLayoutFolder* report = nullptr;
    // Lower-case prefix; two layouts of one name give the first.
    TWClass_QVLayout* profile = tree.COMLayoutNeeded(u"layout:Profile|"_s + listFile, report);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(report, nullptr);
    // Both id 1 and id 3 are called "Profile"; the id and the single frame show that the first one
    // was taken.
    EXPECT_EQ(profile->LayoutListID, 1);
    EXPECT_EQ(profile->SingleFrameCount, 1);
    // The part with the list file may be missing, and the layout name is matched without regard to
    // case.
    EXPECT_EQ(tree.COMLayoutNeeded(u"LAYOUT:site PLAN"_s, report)->GetUserClassName(), u"Site plan"_s);
    TWClass_QVLayout* first = tree.COMLayoutNeeded(u"Report:Boreholes|"_s + listFile, report);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->FolderName, u"Boreholes"_s);
    // A REPORT text leads to the first layout of the report, which is id 2 in the sequence 2, 99,
    // 1.
    EXPECT_EQ(first->GetUserClassName(), u"Site plan"_s);

    // A report without layouts: the folder search finds the report and no layout; the tree raises.
    TWClass_QVLayoutFolder* emptyReport = nullptr;
    EXPECT_EQ(tree.LayoutFolders().front()->FindLayoutListLayout(u"REPORT:Empty"_s, emptyReport), nullptr);
    ASSERT_NE(emptyReport, nullptr);
    EXPECT_EQ(emptyReport->FolderName, u"Empty"_s);
    // The error number separates the cases: 3304 when the search finds no layout in what the tree
    // holds, 1686 when the text names a file that does not exist.
    EXPECT_EQ(ErrorNumberOf([&] { tree.COMLayoutNeeded(u"REPORT:Empty|"_s + listFile, report); }), 3304);
    EXPECT_EQ(ErrorNumberOf([&] { tree.COMLayoutNeeded(u"LAYOUT:Nothing"_s, report); }), 3304);
    EXPECT_EQ(ErrorNumberOf([&] { tree.COMLayoutNeeded(u"LAYOUT:A|"_s + dir.filePath(u"no.WLL"_s), report); }),
              1686);
    EXPECT_EQ(ErrorNumberOf([&] { tree.COMLayoutNeeded(dir.filePath(u"no.WLO"_s), report); }), 1686);
    // An empty text is no error and simply gives no layout.
    EXPECT_EQ(tree.COMLayoutNeeded(QString(), report), nullptr);

    // A layout file not in the tree yet joins it once.
    const QString file = dir.filePath(u"extra/Single.WLO"_s);
    QVTestLayouts::SaveLayout(file, u"Single"_s);
    TWClass_QVLayout* single = tree.COMLayoutNeeded(file, report);
    ASSERT_NE(single, nullptr);
    // The second call must return the same object. With the list already there, the tree then has
    // two roots and not three.
    EXPECT_EQ(tree.COMLayoutNeeded(file, report), single);
    EXPECT_EQ(tree.LayoutFolders().size(), 2u);

    // Portal jumps: inside the list by name; an unknown one names the file and the folders.
    EXPECT_EQ(tree.PortalLayoutNeeded(*profile, u"Site plan"_s)->GetUserClassName(), u"Site plan"_s);
    // For a layout that comes from a file, the jump target is a file path and not a name within a
    // list.
    EXPECT_EQ(tree.PortalLayoutNeeded(*single, file), single);
    const QStringList lines = ErrorLines([&] { tree.PortalLayoutNeeded(*profile, u"Gone"_s); });
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(u"Gone"_s));
    EXPECT_TRUE(lines[1].startsWith(u"Test, whether the folder"_s));
    // A missing file raises 1044 when reached through a portal, but 1686 when reached through
    // COMLayoutNeeded.
    EXPECT_EQ(ErrorNumberOf([&] { tree.PortalLayoutNeeded(*single, dir.filePath(u"x.WLO"_s)); }), 1044);
}

TEST(QVLayoutTree, FolderScanDropsEmptyAndHiddenFoldersAndKeepsTheRoot)
{
    QTemporaryDir dir;
    const QString root = dir.filePath(u"layouts"_s);
    // "empty" contains nothing but another empty folder, so dropping it requires looking below its
    // first level.
    QDir().mkpath(root + u"/empty/deeper"_s);
    QVTestLayouts::SaveLayout(root + u"/.hidden/H.WLO"_s, u"Hidden"_s);
    QVTestLayouts::SaveLayout(root + u"/maps/sub/B.WLO"_s, u"B"_s);
    // The lower-case extension must be accepted as well, while notes.txt beside it must be
    // ignored.
    QVTestLayouts::SaveLayout(root + u"/maps/A.wlo"_s, u"A"_s);
    QVTestLayouts::SaveLayout(root + u"/Top.WLO"_s, u"Top"_s);
    WriteFileBytes(root + u"/maps/notes.txt"_s, "text");
    // A link back to the root: its folders are scanned once.
    ASSERT_TRUE(QFile::link(root, root + u"/maps/loop"_s));

    TWClass_QVLayouts tree;
    TWClass_QVLayoutFolder* folder = tree.AddFolder(root);
    ASSERT_NE(folder, nullptr);
    // Subfolders stand before layouts, so "[maps]" precedes "Top".
    EXPECT_EQ(Names(*folder), (QStringList{u"[maps]"_s, u"Top"_s}));
    const TWClass_QVLayoutFolder* maps = SubFolder(*folder, u"maps"_s);
    EXPECT_EQ(Names(*maps), (QStringList{u"[sub]"_s, u"A"_s}));
    // Top, A and B make three. Following the link in "maps" would count layouts a second time.
    EXPECT_EQ(tree.LayoutCount, 3);
    // Paths are found without regard to case, and a folder also with a slash at its end.
    EXPECT_NE(tree.FindLayoutFile(root + u"/TOP.WLO"_s), nullptr);
    EXPECT_NE(tree.FindFolder(root + u"/maps/"_s), nullptr);
    tree.PrepareAllLayouts();
    // Loaders may still be at work after PrepareAllLayouts, and they must finish before the
    // temporary directory deletes their files at the end of the test.
    QVTestLayouts::WaitForLayoutLoaders();

    // An empty folder stays as a root.
    QDir().mkpath(dir.filePath(u"none/empty"_s));
    TWClass_QVLayoutFolder* none = tree.AddFolder(dir.filePath(u"none"_s));
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->FolderObjects().empty());
    // A folder that does not exist gives null, unlike an existing one without layouts, which
    // becomes a root.
    EXPECT_EQ(tree.AddFolder(dir.filePath(u"missing"_s)), nullptr);
}

TEST(QVLayoutTree, FolderScanStopsAtSixteenLevels)
{
    QTemporaryDir dir;
    QString path = dir.filePath(u"deep"_s);
    // Each level holds one layout and path grows with every pass, so after the loop it names the
    // folder of level 17.
    for (int level = 1; level <= 17; ++level) {
        path += u"/d%1"_s.arg(level);
        QVTestLayouts::SaveLayout(path + u"/L%1.WLO"_s.arg(level), u"L%1"_s.arg(level));
    }
    TWClass_QVLayouts tree;
    ASSERT_NE(tree.AddFolder(dir.filePath(u"deep"_s)), nullptr);
    // Levels are counted below the root: "deep" itself holds no layout, d1 to d16 give one each,
    // and d17 is no longer read.
    EXPECT_EQ(tree.LayoutCount, 16);
    EXPECT_EQ(tree.FindLayoutFile(path + u"/L17.WLO"_s), nullptr);
}

TEST(QVLayoutTree, CollectionWithAMissingReferenceKeepsTheOtherPositions)
{
    QTemporaryDir dir;
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    list->AddLayout(*QVTestLayouts::Layout(u"One"_s));
    list->AddLayout(*QVTestLayouts::Layout(u"Two"_s));
    list->AddLayout(*QVTestLayouts::Layout(u"Three"_s));
    auto* report = list->Reports()->AddClassToCollection<TWClass_LayoutReport>();
    report->SetUserClassName(u"R"_s);
    report->LayoutIDs()->AddIDs({1, 2, 3});
    const QString wlc = dir.filePath(u"Set.WLC"_s);
    // Saving as a collection also writes each layout to its own file in the folder "Set" next to
    // Set.WLC. That makes it possible to remove a single one of them.
    list->SaveTOWLR(wlc);
    ASSERT_TRUE(QFile::remove(dir.filePath(u"Set/Two.WLO"_s)));

    TWClass_QVLayouts tree;
    QStringList errors;
    // A configured list that does not exist is passed over: it adds neither an error nor a root.
    tree.PrepareFromConfig({wlc, dir.filePath(u"absent.WLL"_s)}, {}, errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(tree.LayoutFolders().size(), 1u);
    const TWClass_QVLayoutFolder& root = *tree.LayoutFolders().front();
    EXPECT_EQ(root.GetUserClassName(), u"Set"_s);
    const TWClass_QVLayoutFolder* r = SubFolder(root, u"R"_s);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Names(*r), (QStringList{u"One"_s, u"Three"_s}));
    // In a collection LayoutListID is the position counted from 0, not an id from 1 as in a list.
    // "Two" leaves position 1 vacant, so "Three" keeps 2; closing the gap would make the entry
    // point to the wrong layout.
    EXPECT_EQ(r->FolderObjects()[0].Layout->LayoutListID, 0);
    EXPECT_EQ(r->FolderObjects()[1].Layout->LayoutListID, 2);
    EXPECT_TRUE(r->FolderObjects()[1].Layout->FileName.endsWith(u"Three.WLO"_s));
    EXPECT_EQ(r->FolderObjects()[0].Layout->GetCOMParameter(), u"REPORT:R|"_s + wlc);
    EXPECT_EQ(r->FolderObjects()[0].Layout->ExecuteGraphicLoader(nullptr), 0);
}

TEST(QVLayoutTree, BrokenSourcesAreReportedAndTheOthersStillLoad)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(u"Good.WLL"_s);
    SampleList()->SaveToFileExt(good);
    const QString broken = dir.filePath(u"Broken.WLL"_s);
    WriteFileBytes(broken, QByteArray("\x01\x02garbage", 9));
    const QString brokenWlc = dir.filePath(u"Broken.WLC"_s);
    WriteFileBytes(brokenWlc, QByteArray(300, '\x7f'));
    const QString folder = dir.filePath(u"files"_s);
    QDir().mkpath(folder);
    QFile::copy(QVTestLayouts::DamagedLayoutFile(), folder + u"/damaged.WLO"_s);

    TWClass_QVLayouts tree;
    QStringList errors;
    // The good list comes after both broken ones, so it loads only if reading goes on after a
    // failure.
    tree.PrepareFromConfig({broken, brokenWlc, good}, {folder}, errors);
    EXPECT_GE(errors.size(), 2);
    // The broken sources leave no root behind; the two roots are the good list and the folder.
    ASSERT_EQ(tree.LayoutFolders().size(), 2u);
    EXPECT_EQ(tree.LayoutFolders()[0]->SourceName, good);
    std::vector<TWClass_QVLayout*> files;
    tree.LayoutFolders()[1]->CollectLayouts(files);
    ASSERT_EQ(files.size(), 1u);
    // True does not mean that there is a graphic: for the damaged file it is returned with
    // WGraphic() null and the reason in LoadException. Callers must therefore test WGraphic()
    // before they use it.
    EXPECT_TRUE(files.front()->GraphicNeeded());
    EXPECT_EQ(files.front()->WGraphic(), nullptr);
    EXPECT_FALSE(files.front()->LoadException.isEmpty());
}

TEST(QVLayoutTree, TheSelectedNodeFillsTheResultObjects)
{
    // The tree keeps the address of the node, so the nodes are declared before the tree and
    // outlive it.
    TW_FakeQVNode node;
    node.Objects = {{u"PRJ0010001"_s, u"B 1"_s}, {u"PRJ0010002"_s, u"B 2"_s}};
    TW_FakeQVNode other;
    other.Objects = {{u"PRJ0010003"_s, u"B 3"_s}};
    TWClass_QVLayouts tree;
    // The flag decides between replacing (false) and adding (true): the counts run 2, then 2 + 1 =
    // 3, then 1.
    tree.QVLayoutsHandleDataFromWOMObject(&node, false);
    EXPECT_EQ(tree.WOMNode, &node);
    EXPECT_EQ(tree.WOMObjects()->Objects()->Count(), 2);
    tree.QVLayoutsHandleDataFromWOMObject(&other, true);
    EXPECT_EQ(tree.WOMObjects()->Objects()->Count(), 3);
    tree.QVLayoutsHandleDataFromWOMObject(&other, false);
    ASSERT_EQ(tree.WOMObjects()->Objects()->Count(), 1);
    EXPECT_EQ(tree.WOMObjects()->Objects()->CollectionItemClass(0)->GetUserClassName(), u"B 3"_s);
    // A null node clears the objects even though the flag asks for adding.
    tree.QVLayoutsHandleDataFromWOMObject(nullptr, true);
    EXPECT_EQ(tree.WOMObjects()->Objects()->Count(), 0);
    EXPECT_EQ(tree.WOMNode, nullptr);
    EXPECT_EQ(IBorlexQVNode::Quiet().QVObjectCount(), 0);
}

TEST(QVLayoutTree, ObjectsWithoutAProjectDatabaseAreExaminedButNeverAssigned)
{
    QTemporaryDir dir;
    QVTestLayouts::SaveLayout(dir.filePath(u"Three.WLO"_s), u"Three frames"_s, 3);
    TW_FakeQVNode node;
    // The number is padded to four digits, so the seven ids run from PRJ0010001 to PRJ0010007.
    for (int i = 1; i <= 7; ++i)
        node.Objects.append({u"PRJ001%1"_s.arg(i, 4, 10, QChar(u'0')), u"B %1"_s.arg(i)});
    TWClass_QVLayouts tree;
    TWClass_QVLayoutFolder* folder = tree.AddFolder(dir.path());
    tree.QVLayoutsHandleDataFromWOMObject(&node, false);
    std::vector<TWClass_QVLayout*> layouts;
    folder->CollectLayouts(layouts);
    ASSERT_EQ(layouts.size(), 1u);
    TWClass_QVLayout& entry = *layouts.front();
    // The graphic has to be loaded first, since the frame count and the page information below
    // come from it.
    EXPECT_TRUE(entry.GraphicNeeded());
    ASSERT_EQ(entry.SingleFrameCount, 3);
    // The start index counts from 0, so objects 0 and 1 are skipped and 7 - 2 = 5 are examined. As
    // none of them is valid, the search does not stop after the three frames but runs to the last
    // object.
    entry.ObjectStartIndex = 2;
    EXPECT_TRUE(entry.AssignQVWOMObjects(false).isEmpty());
    const TPageInformation& info = entry.WGraphic()->Page()->PageInformation;
    EXPECT_EQ(info.QVPrint_CheckedWOMObjects, 5);
    EXPECT_EQ(info.QVPrint_ValidWOMObjects, 0);
    EXPECT_EQ(info.QVPrint_FirstValidWOMObject, -1);

    // Without a graphic nothing happens; outside a tree the missing parent is named.
    TWClass_QVLayout outside;
    EXPECT_TRUE(outside.AssignQVWOMObjects(false).isEmpty());
    // This entry does get a graphic, so it passes the early return shown above and reaches the
    // check for the parent.
    auto lonely = std::make_shared<TWClass_QVLayout>();
    lonely->FileName = dir.filePath(u"Three.WLO"_s);
    lonely->GraphicNeeded();
    ASSERT_NE(lonely->WGraphic(), nullptr);
    try {
        lonely->AssignQVWOMObjects(false);
        ADD_FAILURE() << "nothing raised";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.Message(), u"IERR:ParentLayouts"_s);
    }
}

TEST(QVLayoutTree, FoldersSortAndListCopiesKeepInStep)
{
    QTemporaryDir dir;
    QVTestLayouts::SaveLayout(dir.filePath(u"z/b.WLO"_s), u"b"_s);
    QVTestLayouts::SaveLayout(dir.filePath(u"files/c.WLO"_s), u"c"_s);
    QVTestLayouts::SaveLayout(dir.filePath(u"files/A.WLO"_s), u"A"_s);
    QVTestLayouts::SaveLayout(dir.filePath(u"files/sub/x.WLO"_s), u"x"_s);
    auto list = SampleList();
    // By name "zz" would come after "z" and "files", so its first place after sorting shows that
    // lists go before folders.
    list->SetClassFileName(dir.filePath(u"zz.WLL"_s));
    TWClass_QVLayouts tree;
    tree.AddFolder(dir.filePath(u"z"_s));
    TWClass_QVLayoutFolder* files = tree.AddFolder(dir.filePath(u"files"_s));
    TWClass_QVLayoutFolder* listRoot = tree.AddLayoutListFolder(*list);
    tree.PrepareAllLayouts();
    tree.ResortRootFolders();
    ASSERT_EQ(tree.LayoutFolders().size(), 3u);
    EXPECT_EQ(tree.LayoutFolders()[0].get(), listRoot);
    EXPECT_EQ(tree.LayoutFolders()[1].get(), files);
    ASSERT_TRUE(files->FindLayoutFile(dir.filePath(u"FILES/C.WLO"_s))->GraphicNeeded());
    files->ResortFolderObjects();
    // The folder stays ahead of the layouts, although "sub" would follow "A" and "c" by name.
    EXPECT_EQ(Names(*files), (QStringList{u"[sub]"_s, u"A"_s, u"c"_s}));

    // "Site plan" (id 2) is in the report, the group and "All layouts": a change reaches all three.
    TWClass_QVLayoutFolder* report = nullptr;
    // The first layout of the report is id 2, one of the three entries that share this id.
    TWClass_QVLayout* edited = listRoot->FindLayoutListLayout(u"REPORT:Boreholes"_s, report);
    ASSERT_NE(edited, nullptr);
    edited->WGraphic()->SetDescription(u"Site plan 2"_s);
    // Changing the description alters one entry only; this call carries it over to the other
    // entries of the same id, so it must follow the change.
    tree.CheckRefreshLayoutListLayout(*edited);
    std::vector<TWClass_QVLayout*> layouts;
    listRoot->CollectLayouts(layouts);
    int renamed = 0;
    for (TWClass_QVLayout* layout : layouts)
        renamed += layout->GetUserClassName() == u"Site plan 2"_s;
    EXPECT_EQ(renamed, 3);
    QVTestLayouts::WaitForLayoutLoaders();
}

TEST(QVLayoutTree, SavedWorkReachesTheSourceAndTheCopies)
{
    QTemporaryDir dir;
    const QString listFile = dir.filePath(u"Work.WLL"_s);
    SampleList()->SaveToFileExt(listFile);
    const QString layoutFile = dir.filePath(u"files/Sheet.WLO"_s);
    QVTestLayouts::SaveLayout(layoutFile, u"Sheet"_s);
    TWClass_QVLayouts tree;
    QStringList errors;
    tree.PrepareFromConfig({listFile}, {dir.filePath(u"files"_s)}, errors);
    TWClass_QVLayoutFolder* report = nullptr;
    TWClass_QVLayout* siteplan = tree.COMLayoutNeeded(u"REPORT:Boreholes|"_s + listFile, report);
    ASSERT_NE(siteplan, nullptr);

    // The edited layout is a separate object that is not part of the list; saving puts its content
    // in place of the entry's.
    auto edited = QVTestLayouts::Layout(u"Site plan edited"_s);
    siteplan->SaveQVWork(*edited, true);
    EXPECT_EQ(siteplan->GetUserClassName(), u"Site plan edited"_s);
    EXPECT_TRUE(siteplan->WGraphic()->IsQuickLayout());
    // The LAYOUT text finds the entry by its new name and with the old id, so the tree was updated
    // without being read again.
    EXPECT_EQ(tree.COMLayoutNeeded(u"LAYOUT:Site plan edited|"_s + listFile, report)->LayoutListID,
              siteplan->LayoutListID);
    // A fresh list read from disk shows what was really saved: the layout was replaced under its
    // id, and the count stays at 3 because nothing was appended.
    auto reread = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    reread->LoadFromFileExt(listFile);
    EXPECT_EQ(reread->GetLayoutByLListID(uint16_t(siteplan->LayoutListID), false)->Description(),
              u"Site plan edited"_s);
    EXPECT_EQ(reread->LayoutCount(), 3);

    TWClass_QVLayout* sheet = tree.FindLayoutFile(layoutFile);
    ASSERT_NE(sheet, nullptr);
    auto sheetEdit = QVTestLayouts::Layout(u"Sheet edited"_s, 1);
    // This entry comes from a layout file, so the same call writes to that file, and the frame
    // count follows the new content.
    sheet->SaveQVWork(*sheetEdit, true);
    EXPECT_EQ(sheet->SingleFrameCount, 1);
    auto loaded = TW_Borlex::CreateRoot<TWClass_Graphic>();
    loaded->LoadFromFileExt(layoutFile, nullptr);
    EXPECT_EQ(loaded->Description(), u"Sheet edited"_s);

    // A list layout whose id is gone is refused and nothing is written.
    siteplan->LayoutListID = 77;
    // The bytes are taken before the refused save and compared afterwards, which would also reveal
    // a file rewritten with an equivalent list.
    const QByteArray before = ReadFileBytes(listFile);
    try {
        siteplan->SaveQVWork(*edited, false);
        ADD_FAILURE() << "nothing raised";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.Message(), u"IERR:LayoutListID"_s);
    }
    EXPECT_EQ(ReadFileBytes(listFile), before);
    QVTestLayouts::WaitForLayoutLoaders();
}
