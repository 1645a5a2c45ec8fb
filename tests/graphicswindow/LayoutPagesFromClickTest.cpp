// The layout-editor pages from the click, through the real main window: the graphics window started
// from the main window's tool button, a fixture layout opened in it, its elements clicked on the
// surface, their pages edited in the property panel; and the object frames' pages fed from the
// object manager's tree.
#include "BorlexTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TGraphicsWindowSteps.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/text/TW_FormatSettings.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/document/TW_MObjectFrameParams.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrameParams.h"
#include "graphics/documents/ui/TWFRM_Layers.h"
#include "graphics/documents/ui/TWFRM_LayerDialogs.h"
#include "graphics/documents/ui/TWFRM_MObjectFrameParams.h"
#include "graphics/documents/ui/TWFRM_PageParams.h"
#include "graphics/documents/ui/TWFRM_SObjectFrame.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/groups/ui/TWFRM_BasicRectPos.h"
#include "graphics/elements/groups/ui/TWRF_BasicRectPos.h"
#include "graphics/elements/text/ui/TWFRM_FontBasic.h"
#include "graphics/elements/text/ui/TWFRM_RTFSimpleText.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "graphics/documents/document/TW_GraphicUnitSystems.h"
#include "graphics/documents/document/TW_MObjectFrameElevation.h"
#include "graphics/documents/ui/TWFRM_ComplexGroupPos.h"
#include "graphics/documents/ui/TWFRM_ElementarBasic.h"
#include "graphics/documents/ui/TWFRM_GraphicDocument.h"
#include "graphics/documents/ui/TWFRM_GraphicExtConfig.h"
#include "graphics/documents/ui/TWFRM_GraphicUnitSystems.h"
#include "graphics/documents/ui/TWFRM_GroupElements.h"
#include "graphics/documents/ui/TWFRM_Legend.h"
#include "graphics/documents/ui/TWFRM_MObjectFrameElevation.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/ui/TWFRM_SimpleGroupPos.h"
#include "graphics/elements/legends/TW_LegendItemStructure.h"
#include "graphics/elements/legends/TW_LegendOptions.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "graphics/elements/text/TW_TextFrame.h"
#include "graphics/elements/text/ui/TWFRM_Font.h"
#include "graphics/elements/text/ui/TWFRM_RTFVarTextMacro.h"
#include "graphics/elements/text/ui/TWFRM_TextFrame.h"
#include "logs/elements/TW_DrawGraphicLegend.h"
#include "logs/elements/TW_DrawVarText.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexMethodForm.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TW3PropertyFrame.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace LayoutPagesFromClickDetail {

// Page rectangles of the fixture layout's elements (tenths of a millimetre).
const TWRect TitleRect{200, 200, 1400, 500};
// The rectangles are left, top, right and bottom. None of them overlaps another, so a click in the
// middle or on the left edge of one element cannot reach its neighbour; new elements have to keep
// to that.
const TWRect BoxRect{200, 800, 1000, 1400};
const TWRect SingleFrameRect{1500, 800, 2500, 1800};
const TWRect MultiFrameRect{200, 2000, 2500, 3000};

// The fixture layout: a title text, a rectangle, a single-object frame and a multi-object frame
// on the layers "Layer 1" (current) and "road". As a plain graphic (not a layout) its single-object
// frame keeps its object (a layout's frames are filled by the quick view).
std::unique_ptr<TWClass_Graphic> FixtureLayout(bool layout = true)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(layout);
    TWClass_Layers* layers = graphic->Layers();
    // A new graphic may already have this layer. It is added only if missing, and its number is
    // then read from the layer instead of being assumed.
    if (!layers->FindLayer(u"Layer 1"_s))
        layers->AddNewLayer(u"Layer 1"_s);
    const uint8_t first = layers->FindLayer(u"Layer 1"_s)->Number();
    layers->AddNewLayer(u"road"_s);
    graphic->GraphicLayers()->SetActLayer(first);
    TWClass_GraphicObjects* objects = graphic->GraphicObjects();
    // Shared by the elements: position, layer and name are set first and SetExtention comes last,
    // so that the extent is computed from the final position. DoubleClick later aims by that
    // extent.
    const auto place = [first](TWClass_GraphicElementar* element, const TWRect& at, const QString& name) {
        element->SetElementPosition(at);
        element->Basic()->SetLayer(first);
        element->Basic()->SetElementName(name);
        element->SetExtention();
    };
    auto* title = objects->AddClassToCollection<TWClass_DrawText>();
    title->TextParams()->SetText(u"Well A"_s);
    place(title, TitleRect, u"Title"_s);
    place(objects->AddClassToCollection<TWClass_DrawRectangle>(), BoxRect, u"Box"_s);
    place(objects->AddClassToCollection<TWClass_SObjectFrame>(), SingleFrameRect, u"Single"_s);
    place(objects->AddClassToCollection<TWClass_MObjectFrame>(), MultiFrameRect, u"Multi"_s);
    graphic->SetGRLPagesC();
    return graphic;
}

// Returns the first top-level element that is a T or derived from T, or null. The order in which a
// fixture adds its elements therefore decides what is found, and members inside a group are not
// looked at. The pointer belongs to the graphic, so the tests ask again after an undo or a reload
// instead of keeping it.
template <class T> T* ElementOf(TWClass_Graphic& graphic)
{
    TWClass_GraphicObjects* objects = graphic.GraphicObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (auto* element = dynamic_cast<T*>(objects->ElementAt(i)))
            return element;
    return nullptr;
}

// The shown frame of the class in the panel; none.
template <class T> T* ShownPage(const TWGPropertyPanel& panel)
{
    // The frames declare no meta-object of their own: they are told by their C++ class.
    for (QWidget* widget : panel.findChildren<QWidget*>())
        if (auto* page = dynamic_cast<T*>(widget); page && page->isVisible())
            return page;
    // A hidden frame of the class does not count, so null also means that the panel is currently
    // showing something else.
    return nullptr;
}

QStringList Entries(const QListWidget& list)
{
    QStringList entries;
    for (int row = 0; row < list.count(); ++row)
        entries.append(list.item(row)->text());
    return entries;
}

// Keeps the order of the collection, because the tests check in which order objects join a frame
// and not just which ones.
QStringList ObjectNames(const TWClass_WQResultObjects& objects)
{
    QStringList names;
    for (qsizetype i = 0; i < objects.Count(); ++i)
        names.append(objects.Item(i)->VisName());
    return names;
}

// The main window's databases tree and the objects of two registered SQLite databases: "Site A"
// with the project "Pit 7" and the boreholes "BH 1" to "BH 3", "Site B" with "Pit 8" and "Far 1".
class LayoutPagesFromClick : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Driver.Start();
        // Fields see their focus come and go, as on a desktop.
        Driver.KeepMainWindowActive(true);
        // The trailing slash is part of the value: the tests append bare file names to it.
        Files = Driver.Folder() + u"files/"_s;
        QDir().mkpath(Files);
    }

    // Has to run before a test uses SiteAIDs. The ids are added in the order of the names, so
    // SiteAIDs[1] is "BH 2" and SiteAIDs[2] is "BH 3". The object of "Site B" is addressed only by
    // its name, so its id is not kept.
    void CreateSites()
    {
        CreateDatabaseWithProject(Driver, u"Site A"_s, Driver.Folder() + u"a.db"_s, u"Pit 7"_s, u"PIT007"_s);
        for (const QString& name : {u"BH 1"_s, u"BH 2"_s, u"BH 3"_s})
            SiteAIDs.push_back(AddObject(u"Site A"_s, u"PIT007"_s, name));
        CreateDatabaseWithProject(Driver, u"Site B"_s, Driver.Folder() + u"b.db"_s, u"Pit 8"_s, u"PIT008"_s);
        AddObject(u"Site B"_s, u"PIT008"_s, u"Far 1"_s);
        Driver.ExpectAllWindowsSeen();
    }

    int32_t AddObject(const QString& databaseName, const QString& projectID, const QString& name)
    {
        TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(databaseName);
        // Thrown and not asserted, because googletest's ASSERT macros return without a value and
        // cannot be used in a function that returns an id.
        if (!database || !database->WDODatabase())
            throw std::runtime_error("the database did not open");
        TObjectDatabaseAccess access(*database->WDODatabase(), database);
        const int32_t id = access.OBJECT_AddNewToProject(u"BOREHOLE"_s, projectID);
        // The new object only has an id so far. The long name written here is what the tests later
        // look for in the tree and in the lists.
        access.OBJECT_ReplaceObjectGeneralData(projectID, id, {u"LONGNAME="_s + name});
        return id;
    }

    // The path of the project's "All objects" query node, the nodes on the way expanded; with an
    // object name, the path of that object's node below it.
    QStringList ObjectsPath(const QString& databaseName, const QString& project, const QString& object = QString())
    {
        // The path grows by one caption per step, for example "Databases", "Site A", the node with
        // "Pit 7", the objects node, the "All" node and at last the node with "BH 2". Index 2 is
        // thus the project's node, which one test uses to select it by its full caption.
        QStringList path{u"Databases"_s, databaseName};
        // Expands the node reached so far, since its children are wanted next, and appends the
        // first child whose caption passes the test. The full caption is taken over, so the tests
        // need to know only a part of it.
        const auto step = [&](const std::function<bool(const QString&)>& test) {
            Driver.ExpandNode(path);
            for (const QString& caption : Driver.ChildCaptions(path))
                if (test(caption)) {
                    path.append(caption);
                    return;
                }
        };
        step([&](const QString& caption) { return caption.contains(project); });
        // Without its first letter the word matches whether it is written with a capital or not.
        step([](const QString& caption) { return caption.contains(u"bject"_s); });
        step([](const QString& caption) { return caption.startsWith(u"All"_s); });
        if (!object.isEmpty())
            step([&](const QString& caption) { return caption.contains(object); });
        return path;
    }

    // The graphics window from the main window's tool button, the layout opened from its File menu.
    TGRF_MAIN& OpenLayout(TWClass_Graphic& layout)
    {
        // The layout travels through a file, so the graphic shown in the window is a different
        // object from the one passed in. Changes to the shown document have to go through Shown.
        // The file name is fixed, which lets a test open the same file again later.
        const QString file = Files + u"fixture.WLO"_s;
        layout.SaveToFile(file);
        TGraphicsWindowSteps steps(Driver);
        TGRF_MAIN& window = steps.Open();
        steps.OpenFile(file);
        return window;
    }

    // Asks the window anew at each call, so the result follows the document that the active
    // surface currently has.
    static TWClass_Graphic& Shown(TGRF_MAIN& window) { return *window.ActSurface()->Model().Graphic(); }

    // A double click on the element where the user takes it (a frame by its edge, anything else in
    // its middle): the element selected and the panel showing it.
    void DoubleClick(TGRF_MAIN& window, const TWClass_GraphicElementar& element, bool byEdge = false)
    {
        TWGPaintForm* surface = window.ActSurface();
        const TWRect& r = element.ExtR;
        const int32_t middle = (r.Top + r.Bottom) / 2;
        // For an edge a rectangle without width is converted: an extent of {1500, 800, 2500, 1800}
        // has its middle at 1300 and gives {1500, 1300, 1500, 1300}, a point on the left edge.
        // Groups and frames are taken there, because a click in their inside may meet something
        // else or nothing.
        const QPoint at = byEdge ? surface->Model().PageRectToPixels(TWRect{r.Left, middle, r.Left, middle}).center()
                                 : surface->Model().PageRectToPixels(r).center();
        // The sequence a desktop sends for a double click: press, release, double click, release.
        // The single click at its start is part of what the surface has to cope with.
        QTest::mousePress(surface->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(surface->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(surface->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(surface->viewport(), Qt::LeftButton, {}, at);
        Driver.Settle();
    }

    // A click on the node of the panel's tree whose object is of the class.
    void ClickPanelNode(TGRF_MAIN& window, const TW_MetaClass& cls)
    {
        TBorlexTreeView* tree = window.PropsPanel()->PropsTV();
        // InheritsFrom also accepts derived classes, and the first match in the order of the tree
        // is clicked.
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if (TW_Borlex* object = TBorlexTreeView::NodeData(*it); object && object->ClassType().InheritsFrom(cls)) {
                // The node has to be scrolled into view before its rectangle is asked for, or the
                // click could land outside the viewport.
                tree->scrollToItem(*it);
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(*it).center());
                Driver.Settle();
                return;
            }
        QStringList nodes;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            nodes.append((*it)->text(0) + u" ("_s +
                         (TBorlexTreeView::NodeData(*it) ? TBorlexTreeView::NodeData(*it)->ClassType().Name() : QString()) +
                         u')');
        // Not fatal, so the test goes on; the callers check next whether the expected page is
        // shown. The message lists each node with its class to show what the panel offered
        // instead.
        ADD_FAILURE() << "the panel has no node of " << cls.Name().toStdString() << ": "
                      << nodes.join(u", "_s).toStdString();
    }

    // The selected node of the databases tree dragged onto the view, as the tree's drag carries it;
    // whether the view took the drag.
    bool DragSelectedNodeOnto(QAbstractItemView* view, Qt::KeyboardModifiers modifiers)
    {
        TBorlexTreeView* tree = Driver.Window().DB_TreeView();
        // The events below only carry a raw pointer to this data, so it has to live until the drop
        // has been handled. A node that cannot be dragged may give no data, which counts as
        // refused.
        std::unique_ptr<QMimeData> data(tree->model()->mimeData(tree->selectionModel()->selectedIndexes()));
        if (!data)
            return false;
        const QPoint at = view->viewport()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, modifiers);
        QApplication::sendEvent(view->viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, modifiers);
        QApplication::sendEvent(view->viewport(), &move);
        // A real drag delivers no drop where the last move was refused, so none is sent here
        // either. The result false thus covers both a refusal and a node without data.
        if (!move.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, modifiers);
        QApplication::sendEvent(view->viewport(), &drop);
        Driver.Settle();
        return drop.isAccepted();
    }

    TBorlexWindowDriver Driver;
    QString Files;
    // Ids of the objects of "Site A" in the order "BH 1", "BH 2", "BH 3"; empty until CreateSites
    // has run.
    std::vector<int32_t> SiteAIDs;
};

} // namespace LayoutPagesFromClickDetail

using namespace LayoutPagesFromClickDetail;

TEST_F(LayoutPagesFromClick, TheSingleObjectFrameOffersTheObjectsOfItsProjectFromTheObjectManager)
{
    CreateSites();
    auto layout = FixtureLayout(false);
    TWClass_SObjectFrameParams* params = ElementOf<TWClass_SObjectFrame>(*layout)->FrameParams();
    // Link, project, database name and object id together tell the frame which object it shows.
    // The page can list the project's objects only because the named database is open.
    params->SetConnectionType(WLSCon_Link);
    params->ProjectParams()->SetPrjID(u"PIT007"_s);
    params->ProjectParams()->SetPrjName(u"Pit 7"_s);
    params->ProjectParams()->SetPrjDatabaseName(u"Site A"_s);
    // The frame keeps the object's id as a 16-bit number. Index 1 is "BH 2", which the page has to
    // show as the current row.
    params->SetLocationID(static_cast<int16_t>(SiteAIDs[1]));
    TGRF_MAIN& window = OpenLayout(*layout);

    // The frame is taken by its edge; the node of its parameters is then clicked in the panel,
    // since the double click alone does not choose this page.
    DoubleClick(window, *ElementOf<TWClass_SObjectFrame>(Shown(window)), true);
    ASSERT_TRUE(window.Props_PageActive());
    ClickPanelNode(window, TWClass_SObjectFrameParams::StaticClass());
    auto* page = ShownPage<TWFRM_SObjectFrame>(*window.PropsPanel());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->PNSelect()->isVisible()) << page->PNHintLB()->text().toStdString();
    EXPECT_EQ(Entries(*page->LocList()), (QStringList{u"BH 1"_s, u"BH 2"_s, u"BH 3"_s}));
    ASSERT_NE(page->LocList()->currentItem(), nullptr);
    EXPECT_EQ(page->LocList()->currentItem()->text(), u"BH 2"_s);
    EXPECT_EQ(page->LBDBName()->text(), u"Site A"_s);

    // Another object chosen: the frame shows it.
    QListWidget* list = page->LocList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    Driver.Settle();
    // Looked up again, because choosing another object may have replaced the frame in the
    // document.
    auto* shown = ElementOf<TWClass_SObjectFrame>(Shown(window));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->FrameParams()->LocationID(), SiteAIDs[2]);
    EXPECT_EQ(shown->FrameParams()->ConnectionType(), WLSCon_Link);
}

TEST_F(LayoutPagesFromClick, TheSingleObjectFrameOfAClosedDatabaseShowsItsHint)
{
    auto layout = FixtureLayout();
    TWClass_SObjectFrameParams* params = ElementOf<TWClass_SObjectFrame>(*layout)->FrameParams();
    params->SetConnectionType(WLSCon_Link);
    params->ProjectParams()->SetPrjID(u"PIT007"_s);
    // No database of this name is registered, so the page cannot list objects. It has to swap the
    // selection for the hint panel.
    params->ProjectParams()->SetPrjDatabaseName(u"Nowhere"_s);
    params->SetLocationID(1);
    TGRF_MAIN& window = OpenLayout(*layout);
    DoubleClick(window, *ElementOf<TWClass_SObjectFrame>(Shown(window)), true);
    ClickPanelNode(window, TWClass_SObjectFrameParams::StaticClass());
    auto* page = ShownPage<TWFRM_SObjectFrame>(*window.PropsPanel());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->PNHint()->isVisible());
    EXPECT_FALSE(page->PNSelect()->isVisible());
    EXPECT_EQ(page->PNHintLB()->text(), LocalizedString(3149));
}

TEST_F(LayoutPagesFromClick, ObjectNodesDroppedOnTheMultiObjectListReplaceItOrWithCtrlJoinIt)
{
    CreateSites();
    TGRF_MAIN& window = OpenLayout(*FixtureLayout());
    DoubleClick(window, *ElementOf<TWClass_MObjectFrame>(Shown(window)), true);
    ASSERT_TRUE(window.Props_PageActive());
    ClickPanelNode(window, TWClass_MObjectFrameParams::StaticClass());
    auto* page = ShownPage<TWFRM_MObjectFrameParams>(*window.PropsPanel());
    ASSERT_NE(page, nullptr);
    // Reads the names from the document and not from the page, so that together with rows the test
    // proves that both agree. The frame is looked up at each call.
    const auto listed = [&window] {
        auto* frame = ElementOf<TWClass_MObjectFrame>(Shown(window));
        return frame ? ObjectNames(*frame->FrameParams()->FrameElements()->Objects()) : QStringList{};
    };
    // The page the panel shows after the change (the panel may have built it anew).
    const auto rows = [&window] {
        auto* page = ShownPage<TWFRM_MObjectFrameParams>(*window.PropsPanel());
        if (!page)
            return QStringList{u"(no page)"_s};
        QStringList names;
        for (int row = 0; row < page->ObjectsView()->topLevelItemCount(); ++row)
            names.append(page->ObjectsView()->topLevelItem(row)->text(0));
        return names;
    };

    // One object node, no Ctrl: the list is that object.
    Driver.SelectNode(ObjectsPath(u"Site A"_s, u"Pit 7"_s, u"BH 2"_s));
    ASSERT_TRUE(DragSelectedNodeOnto(page->ObjectsView(), Qt::NoModifier));
    EXPECT_EQ(listed(), QStringList{u"BH 2"_s});
    EXPECT_EQ(rows(), QStringList{u"BH 2"_s});
    // With objects from a database in the list, refreshing has become possible.
    EXPECT_TRUE(page->SB_Refresh()->isEnabled());

    // The project's query with Ctrl: its objects join, the one listed already only once.
    Driver.SelectNode(ObjectsPath(u"Site A"_s, u"Pit 7"_s));
    // The pointer from before the drop may belong to a page that no longer exists, so it is
    // fetched again before each drag.
    page = ShownPage<TWFRM_MObjectFrameParams>(*window.PropsPanel());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(DragSelectedNodeOnto(page->ObjectsView(), Qt::ControlModifier));
    // "BH 2" keeps its first place. The query brings "BH 1", "BH 2" and "BH 3"; the one already
    // listed is skipped and the other two follow in their order.
    EXPECT_EQ(listed(), (QStringList{u"BH 2"_s, u"BH 1"_s, u"BH 3"_s}));
    EXPECT_EQ(rows(), listed());

    // An object of another database cannot join, but replaces the list without Ctrl.
    Driver.SelectNode(ObjectsPath(u"Site B"_s, u"Pit 8"_s, u"Far 1"_s));
    page = ShownPage<TWFRM_MObjectFrameParams>(*window.PropsPanel());
    ASSERT_NE(page, nullptr);
    // The refusal already shows in the drag move, so no drop is sent and the list must be
    // unchanged. The same node without Ctrl is taken, because then nothing of the other database
    // remains.
    EXPECT_FALSE(DragSelectedNodeOnto(page->ObjectsView(), Qt::ControlModifier));
    EXPECT_EQ(listed(), (QStringList{u"BH 2"_s, u"BH 1"_s, u"BH 3"_s}));
    ASSERT_TRUE(DragSelectedNodeOnto(page->ObjectsView(), Qt::NoModifier));
    EXPECT_EQ(listed(), QStringList{u"Far 1"_s});
    EXPECT_EQ(rows(), QStringList{u"Far 1"_s});

    // The project node itself is no object node: refused.
    Driver.SelectNode({u"Databases"_s, u"Site B"_s, ObjectsPath(u"Site B"_s, u"Pit 8"_s)[2]});
    page = ShownPage<TWFRM_MObjectFrameParams>(*window.PropsPanel());
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(DragSelectedNodeOnto(page->ObjectsView(), Qt::NoModifier));
    EXPECT_EQ(listed(), QStringList{u"Far 1"_s});
}


// A graphic whose multi-object frame shows the objects of a project and is joined to their SQLite
// database keeps both through File > Save and File > Open: the database is found again by its
// stored name (also after it was closed) and the frame shows the same objects.
TEST_F(LayoutPagesFromClick, AMultiObjectFrameJoinedToADatabaseKeepsItThroughSaveAndOpen)
{
    CreateSites();
    // The temporary layout lives until the end of this statement, which is enough: OpenLayout has
    // saved it to the file by then.
    TGRF_MAIN& window = OpenLayout(*FixtureLayout(false));
    DoubleClick(window, *ElementOf<TWClass_MObjectFrame>(Shown(window)), true);
    ClickPanelNode(window, TWClass_MObjectFrameParams::StaticClass());
    Driver.SelectNode(ObjectsPath(u"Site A"_s, u"Pit 7"_s));
    auto* page = ShownPage<TWFRM_MObjectFrameParams>(*window.PropsPanel());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(DragSelectedNodeOnto(page->ObjectsView(), Qt::NoModifier));
    auto* frame = ElementOf<TWClass_MObjectFrame>(Shown(window));
    ASSERT_NE(frame, nullptr);
    const QStringList objects{u"BH 1"_s, u"BH 2"_s, u"BH 3"_s};
    // Checked before saving, so that a failure after reopening can only come from saving, closing
    // or loading.
    ASSERT_EQ(ObjectNames(*frame->FrameElements()->Objects()), objects);
    // Joined to the database, as the quick view joins a frame to a database node.
    frame->SetDATA_DatabaseConnected(true);
    frame->FrameParams()->ProjectParams()->SetPrjDatabaseName(u"Site A"_s);
    // The join was made directly on the objects and not through a page, so the document is marked
    // as changed by hand. Saving has to clear the mark again.
    Shown(window).IsBadGraph = true;

    TGraphicsWindowSteps steps(Driver);
    steps.Save();
    EXPECT_FALSE(Shown(window).IsBadGraph);
    // From here on the references to the first window, its page and its frame must not be used;
    // the reopened window gets its own names.
    ASSERT_TRUE(steps.CloseWindow());
    TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(u"Site A"_s);
    ASSERT_NE(database, nullptr);
    // Closes the database but leaves it registered. The frame therefore has to open it again by
    // its stored name, and the same object as before can be expected as its database.
    database->BorlexClose();

    TGRF_MAIN& again = steps.Open();
    steps.OpenFile(Files + u"fixture.WLO"_s);
    auto* reopened = ElementOf<TWClass_MObjectFrame>(Shown(again));
    ASSERT_NE(reopened, nullptr);
    // Problems met while loading are collected in this list. It is printed on failure, since the
    // wrong values further down would not tell their cause.
    EXPECT_TRUE(Shown(again).ExceptionStack.isEmpty()) << Shown(again).ExceptionStack.join(u'\n').toStdString();
    EXPECT_TRUE(reopened->DATA_DatabaseConnected());
    EXPECT_EQ(reopened->FrameParams()->ProjectParams()->PrjDatabaseName(), u"Site A"_s);
    EXPECT_EQ(reopened->DATA_Database(), database);
    ASSERT_EQ(ObjectNames(*reopened->FrameElements()->Objects()), objects);
    for (int32_t i = 0; i < 3; ++i) {
        // Goes beyond the names in the list: each object has to be loaded from the reopened
        // database with its long name and its original id.
        TWClass_LoadedBorlexObject* loaded = reopened->DATA_GetObject(i);
        ASSERT_NE(loaded, nullptr) << i;
        EXPECT_EQ(loaded->LoadedObject()->GENDATA_GetLongName(), objects.at(i));
        EXPECT_EQ(loaded->LoadedObject()->ObjectID(), SiteAIDs.at(i));
    }
}

namespace LayoutPagesFromClickDetail {

// Numbers typed as a user in Germany types them.
class TGermanNumbers
{
public:
    // The settings take effect through the scope member, so a test has to keep the object as a
    // named local variable. A temporary would be destroyed at the end of its statement.
    TGermanNumbers() : FScope(Settings()) {}

private:
    static TWFormatSettings Settings()
    {
        TWFormatSettings settings;
        // The two signs are changed together, because a comma cannot serve as both decimal and
        // thousands sign.
        settings.DecimalSeparator = u',';
        settings.ThousandSeparator = u'.';
        return settings;
    }
    TWFormatSettingsScope FScope;
};

// The row of the layer in the layer page's list, clicked.
void ClickLayerRow(TWFRM_Layers& page, const QString& name)
{
    QTreeWidget* list = page.LayerList();
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        if (list->topLevelItem(row)->text(TWFRM_Layers::ColName) == name) {
            // The row has to be visible before its rectangle is used as the target of the click.
            list->scrollToItem(list->topLevelItem(row));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->topLevelItem(row)).center() + QPoint(20, 0));
            return;
        }
    // Not fatal: without the click, the dialog steps that follow would meet the wrong row or none,
    // and this message names the cause.
    ADD_FAILURE() << "the layer list has no " << name.toStdString();
}

// Keeps the order of the collection and skips empty places, so the tests can compare names and
// order in one step.
QStringList LayerNames(const TWClass_Graphic& graphic)
{
    QStringList names;
    const TWClass_Layers* layers = graphic.Layers();
    for (qsizetype i = 0; i < layers->Count(); ++i)
        if (const TWClass_Layer* layer = layers->LayerAt(i))
            names.append(layer->Name());
    return names;
}

} // namespace LayoutPagesFromClickDetail

TEST_F(LayoutPagesFromClick, EditsFromTheClickRedrawUndoAndAreSaved)
{
    // Stays in force for the whole test, so that "3,5" typed into a dialog is read as three and a
    // half.
    const TGermanNumbers german;
    TGraphicsWindowSteps steps(Driver);
    const QString file = Files + u"fixture.WLO"_s;
    FixtureLayout()->SaveToFile(file);
    steps.Open();
    steps.OpenFile(file);
    TWClass_Graphic* graphic = &steps.Graphic();
    ASSERT_EQ(graphic->W4_CountSelected, 0);
    // Functions and not pointers: an undo may replace the elements, and each call finds the one
    // that is in the document now.
    const auto title = [&] { return ElementOf<TWClass_DrawText>(steps.Graphic()); };
    const auto box = [&] { return ElementOf<TWClass_DrawRectangle>(steps.Graphic()); };
    // Each change redraws the page: what the user sees differs from what was there.
    QImage shown = steps.GrabSurface();
    // Compares the surface with the picture of the last call and then keeps the new one. Each call
    // thus answers whether something changed since the call before, and leaving one out would let
    // an earlier change count for a later check.
    const auto redrawn = [&] {
        const QImage now = steps.GrabSurface();
        const bool differs = now != shown;
        shown = now;
        return differs;
    };

    // The title's font size, typed key by key and left by Tab; a refused value keeps the old one.
    steps.ShowProperties(*title());
    ASSERT_NE(steps.PickPage(title()->Font()->GetUserClassName()), nullptr);
    // Remembered instead of written as a number, since the default size of a new text is not fixed
    // by the fixture.
    const uint16_t oldSize = title()->Font()->FontSize();
    steps.TypeAndLeave(steps.Control(u"EdSize"_s), u"24"_s);
    EXPECT_EQ(title()->Font()->FontSize(), 24);
    EXPECT_TRUE(redrawn());
    // Beyond the largest size: refused with its message, the size stays.
    QString refusal;
    // Registered before the typing, because the message box opens while the field is being left.
    Driver.OnMessageBox([&refusal](const QString& text) { refusal = text; });
    steps.TypeAndLeave(steps.Control(u"EdSize"_s), u"2000"_s);
    Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(refusal.isEmpty());
    EXPECT_EQ(title()->Font()->FontSize(), 24);
    steps.Undo();
    // One undo goes straight from 24 to the old size: the refused 2000 has left nothing of its own
    // to take back.
    EXPECT_EQ(title()->Font()->FontSize(), oldSize);
    EXPECT_TRUE(redrawn());
    steps.ShowProperties(*title());
    steps.PickPage(title()->Font()->GetUserClassName());
    // The undo above removed the change, so it is made again. This pattern returns for each kind
    // of edit: change, undo, change again, so that the saved file holds all of them at the end.
    steps.TypeAndLeave(steps.Control(u"EdSize"_s), u"24"_s);
    ASSERT_EQ(title()->Font()->FontSize(), 24);
    // The element's changes become one undo step when the panel leaves it.
    steps.ShowProperties(*box());
    // Leaving the title for the rectangle closes the font change as a step of its own. Without it
    // the undo of the text below would take the font size back too, and 24 could not be expected
    // there.
    steps.ShowProperties(*title());
    // The result is not needed; the call only makes the present picture the one that the next
    // check compares with.
    redrawn();

    // The title's text.
    ASSERT_NE(steps.PickPage(title()->TextParams()->GetUserClassName()), nullptr);
    steps.TypeAndLeave(steps.Control(u"TextMemo"_s), u"Well B"_s);
    EXPECT_EQ(title()->TextParams()->Text(), u"Well B"_s);
    EXPECT_TRUE(redrawn());
    steps.Undo();
    EXPECT_EQ(title()->TextParams()->Text(), u"Well A"_s);
    EXPECT_EQ(title()->Font()->FontSize(), 24) << "the font's step stays";
    EXPECT_TRUE(redrawn());
    steps.ShowProperties(*title());
    steps.PickPage(title()->TextParams()->GetUserClassName());
    steps.TypeAndLeave(steps.Control(u"TextMemo"_s), u"Well B"_s);
    ASSERT_EQ(title()->TextParams()->Text(), u"Well B"_s);
    redrawn();

    // The rectangle moved in the position dialog: 3,5 cm is 350 with a German decimal comma.
    steps.ShowProperties(*box());
    ASSERT_NE(steps.PickPage(box()->Basic()->GetUserClassName()), nullptr);
    auto* positionPage = ShownPage<TWFRM_BasicRectPos>(steps.Panel());
    ASSERT_NE(positionPage, nullptr);
    const int32_t oldX = box()->Basic()->XPos();
    // The answer to the dialog is registered before the click that opens it, since the dialog has
    // to be handled while that click is still being processed.
    Driver.OnWindow<TWRF_BasicRectPos>([this](TWRF_BasicRectPos& dialog) {
        Driver.Type(dialog.Edit(1), u"3,5"_s);
        // Tab leaves the field, so the typed value is taken over before OK is clicked.
        QTest::keyClick(dialog.Edit(1), Qt::Key_Tab);
        Driver.Click(dialog.ButtonOK());
    });
    QTest::mouseClick(positionPage->PositionEdit(1), Qt::LeftButton);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    // 3,5 cm are 35 mm and, in the tenths of a millimetre used by the document, 350.
    EXPECT_EQ(box()->Basic()->XPos(), 350);
    EXPECT_TRUE(redrawn());
    steps.Undo();
    EXPECT_EQ(box()->Basic()->XPos(), oldX);
    EXPECT_EQ(title()->Font()->FontSize(), 24) << "the earlier steps stay";
    EXPECT_EQ(title()->TextParams()->Text(), u"Well B"_s) << "the earlier steps stay";
    EXPECT_TRUE(redrawn());
    steps.ShowProperties(*box());
    steps.PickPage(box()->Basic()->GetUserClassName());
    Driver.OnWindow<TWRF_BasicRectPos>([this](TWRF_BasicRectPos& dialog) {
        Driver.Type(dialog.Edit(1), u"3,5"_s);
        QTest::keyClick(dialog.Edit(1), Qt::Key_Tab);
        Driver.Click(dialog.ButtonOK());
    });
    QTest::mouseClick(ShownPage<TWFRM_BasicRectPos>(steps.Panel())->PositionEdit(1), Qt::LeftButton);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    ASSERT_EQ(box()->Basic()->XPos(), 350);
    redrawn();

    // The document's layers: "road" renamed, "Notes" added.
    QTest::mouseClick(steps.Panel().HomeButton(), Qt::LeftButton);
    Driver.Settle();
    // The home button has brought the panel back to the document, whose pages include the layers;
    // while an element is shown its own pages are offered.
    ASSERT_NE(steps.PickPage(steps.Graphic().GraphicLayers()->GetUserClassName()), nullptr);
    auto* layersPage = ShownPage<TWFRM_Layers>(steps.Panel());
    ASSERT_NE(layersPage, nullptr);
    ClickLayerRow(*layersPage, u"road"_s);
    Driver.OnWindow<TWRF_LayerProperties>([this](TWRF_LayerProperties& dialog) {
        Driver.Type(dialog.EDName(), u"Road 2"_s);
        Driver.Click(dialog.ButtonOK());
    });
    QTest::mouseClick(layersPage->SBRename(), Qt::LeftButton);
    Driver.Settle();
    Driver.OnWindow<TWRF_LayerProperties>([this](TWRF_LayerProperties& dialog) {
        Driver.Type(dialog.EDName(), u"Notes"_s);
        Driver.Click(dialog.ButtonOK());
    });
    // Renaming may have rebuilt the page, so its button is taken from the page shown now.
    layersPage = ShownPage<TWFRM_Layers>(steps.Panel());
    ASSERT_NE(layersPage, nullptr);
    QTest::mouseClick(layersPage->SBAdd(), Qt::LeftButton);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    // The list is kept in the order of the names.
    EXPECT_EQ(LayerNames(steps.Graphic()), (QStringList{u"Layer 1"_s, u"Notes"_s, u"Road 2"_s}));
    steps.Undo();
    // Adding and renaming are separate steps: one undo removes "Notes" and leaves "Road 2".
    EXPECT_EQ(LayerNames(steps.Graphic()), (QStringList{u"Layer 1"_s, u"Road 2"_s})) << "the added layer goes";
    // The undo may have closed the panel. It is switched on only if needed, because the call
    // toggles it and would otherwise hide it.
    if (!steps.Window().Props_PageActive())
        steps.Window().Props_SwitchVisible();
    QTest::mouseClick(steps.Panel().HomeButton(), Qt::LeftButton);
    Driver.Settle();
    ASSERT_NE(steps.PickPage(steps.Graphic().GraphicLayers()->GetUserClassName()), nullptr);
    layersPage = ShownPage<TWFRM_Layers>(steps.Panel());
    ASSERT_NE(layersPage, nullptr);
    Driver.OnWindow<TWRF_LayerProperties>([this](TWRF_LayerProperties& dialog) {
        Driver.Type(dialog.EDName(), u"Notes"_s);
        Driver.Click(dialog.ButtonOK());
    });
    QTest::mouseClick(layersPage->SBAdd(), Qt::LeftButton);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    ASSERT_EQ(LayerNames(steps.Graphic()), (QStringList{u"Layer 1"_s, u"Notes"_s, u"Road 2"_s}));

    // The paper: A3 landscape.
    ASSERT_NE(steps.PickPage(steps.Graphic().Page()->GetPageParams()->GetUserClassName()), nullptr);
    auto* pagePage = ShownPage<TWFRM_PageParams>(steps.Panel());
    ASSERT_NE(pagePage, nullptr);
    QString a3;
    // Choosing needs the full caption of the entry, so it is searched by its beginning; the rest
    // of the text may depend on the language or format.
    for (int i = 0; i < pagePage->DdlPaperSizes()->count(); ++i)
        if (pagePage->DdlPaperSizes()->itemText(i).startsWith(u"A3"_s))
            a3 = pagePage->DdlPaperSizes()->itemText(i);
    ASSERT_FALSE(a3.isEmpty());
    Driver.Choose(pagePage->DdlPaperSizes(), a3);
    Driver.Settle();
    pagePage = ShownPage<TWFRM_PageParams>(steps.Panel());
    ASSERT_NE(pagePage, nullptr);
    Driver.Click(pagePage->RbtAlignLandscape());
    Driver.Settle();
    // 420 x 297 mm in tenths. Choosing A3 alone gives the upright 2970 x 4200, and the landscape
    // button then exchanges the sides.
    EXPECT_EQ(steps.Graphic().GetPageSizeX(), 4200);
    EXPECT_EQ(steps.Graphic().GetPageSizeY(), 2970);
    EXPECT_TRUE(redrawn());
    // Two steps: the orientation, then the format.
    steps.Undo();
    // The steps are taken back in reverse order: first 4200 x 2970 becomes 2970 x 4200, then the
    // upright A4 page of 2100 x 2970 returns.
    EXPECT_EQ(steps.Graphic().GetPageSizeX(), 2970) << "A3 upright";
    EXPECT_EQ(steps.Graphic().GetPageSizeY(), 4200);
    EXPECT_TRUE(redrawn());
    steps.Undo();
    EXPECT_EQ(steps.Graphic().GetPageSizeX(), 2100) << "the paper of before";
    EXPECT_EQ(steps.Graphic().GetPageSizeY(), 2970);
    EXPECT_TRUE(redrawn());
    if (!steps.Window().Props_PageActive())
        steps.Window().Props_SwitchVisible();
    QTest::mouseClick(steps.Panel().HomeButton(), Qt::LeftButton);
    Driver.Settle();
    ASSERT_NE(steps.PickPage(steps.Graphic().Page()->GetPageParams()->GetUserClassName()), nullptr);
    pagePage = ShownPage<TWFRM_PageParams>(steps.Panel());
    ASSERT_NE(pagePage, nullptr);
    Driver.Choose(pagePage->DdlPaperSizes(), a3);
    Driver.Settle();
    pagePage = ShownPage<TWFRM_PageParams>(steps.Panel());
    ASSERT_NE(pagePage, nullptr);
    Driver.Click(pagePage->RbtAlignLandscape());
    Driver.Settle();
    ASSERT_EQ(steps.Graphic().GetPageSizeX(), 4200);

    // Saved, the file holds every change.
    steps.Save();
    // A new graphic reads the file, so the values below come from disk and not from the open
    // window. Each of them is the result of an edit that was undone once and made again.
    auto reread = TW_Borlex::CreateRoot<TWClass_Graphic>();
    reread->LoadFromFileExt(file, nullptr);
    ASSERT_NE(ElementOf<TWClass_DrawText>(*reread), nullptr);
    EXPECT_EQ(ElementOf<TWClass_DrawText>(*reread)->Font()->FontSize(), 24);
    EXPECT_EQ(ElementOf<TWClass_DrawText>(*reread)->TextParams()->Text(), u"Well B"_s);
    EXPECT_EQ(ElementOf<TWClass_DrawRectangle>(*reread)->Basic()->XPos(), 350);
    EXPECT_EQ(LayerNames(*reread), (QStringList{u"Layer 1"_s, u"Notes"_s, u"Road 2"_s}));
    EXPECT_EQ(reread->GetPageSizeX(), 4200);
    EXPECT_EQ(reread->GetPageSizeY(), 2970);
    (void)graphic;
}

namespace LayoutPagesFromClickDetail {

// The fixture layout with a group of two rectangles, a macro text and a legend besides.
std::unique_ptr<TWClass_Graphic> TableLayout()
{
    auto graphic = FixtureLayout();
    TWClass_GraphicObjects* objects = graphic->GraphicObjects();
    // FixtureLayout has made "Layer 1" the current layer; the added elements go onto the same one.
    const uint8_t layer = graphic->ActLayer();
    auto* group = objects->AddClassToCollection<TWClass_GraphicGroup>();
    for (int i = 0; i < 2; ++i) {
        auto* member = group->Add(TW_Borlex::CreateRoot<TWClass_DrawRectangle>());
        // Gives {200, 3300, 500, 3600} and {600, 3300, 900, 3600}: two squares side by side below
        // the other elements, with a gap of 100 between them.
        member->SetElementPosition(TWRect{200 + 400 * i, 3300, 500 + 400 * i, 3600});
        member->Basic()->SetLayer(layer);
        member->SetExtention();
    }
    group->Basic()->SetLayer(layer);
    // The group comes after its members, whose extents are set by then.
    group->SetExtention();
    // Added after the title, which matters if this class is derived from the plain text: ElementOf
    // takes the first match, so a search for the plain text still finds the title.
    auto* macro = objects->AddClassToCollection<TWClass_DrawVarText>();
    macro->TextParams()->SetText(u"$NAME$"_s);
    macro->SetElementPosition(TWRect{1500, 200, 2500, 500});
    macro->Basic()->SetLayer(layer);
    macro->SetExtention();
    auto* legend = objects->AddClassToCollection<TWClass_DrawGraphicLegend>();
    legend->SetElementPosition(TWRect{1500, 3300, 2500, 3900});
    legend->Basic()->SetLayer(layer);
    legend->SetExtention();
    graphic->SetGRLPagesC();
    return graphic;
}

// How the user takes the element whose pages a row opens.
enum class TTake
{
    Middle,  // a double click in its middle
    Edge,    // a double click on its left edge (groups and frames)
    Document // the panel's home button: the document
};

// One page reached from the click: the element, the node of the page (by the class of its object),
// the page's frame and one of its controls.
struct TPageRow
{
    // Names the row in the output of a failed check.
    const char* Page;
    // Finds the element in the graphic shown at that moment. It is null in the rows for the
    // document, so it may be called only when Take is not Document.
    std::function<TWClass_GraphicElementar*(TWClass_Graphic&)> Element;
    TTake Take;
    // Chooses the node in the panel's tree; derived classes match too.
    const TW_MetaClass* NodeClass;
    std::function<bool(const TW3PropertyFrame*)> IsFrame;
    const char* Control;
};

// Wraps ElementOf so that searches for different classes fit into one table. The search runs when
// the row is reached, not when the table is built, because the graphic is opened only afterwards.
template <class T> std::function<TWClass_GraphicElementar*(TWClass_Graphic&)> The()
{
    return [](TWClass_Graphic& graphic) -> TWClass_GraphicElementar* { return ElementOf<T>(graphic); };
}

// The plain group (the object frames are groups too).
TWClass_GraphicElementar* PlainGroup(TWClass_Graphic& graphic)
{
    TWClass_GraphicObjects* objects = graphic.GraphicObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (TWClass_GraphicElementar* element = objects->ElementAt(i);
            element && &element->ClassType() == &TWClass_GraphicGroup::StaticClass())
            return element;
    return nullptr;
}

// Packs the type test into a function, so that the table can hold a C++ class as a value. A
// derived frame class passes as well.
template <class T> std::function<bool(const TW3PropertyFrame*)> FrameIs()
{
    return [](const TW3PropertyFrame* frame) { return dynamic_cast<const T*>(frame) != nullptr; };
}

} // namespace LayoutPagesFromClickDetail

TEST_F(LayoutPagesFromClick, EveryPageIsReachedFromTheClickAndADisabledControlShowsItsHint)
{
    using C = TWClass_GraphicBasic;
    const TPageRow rows[] = {
        {"name, layer, order", The<TWClass_DrawText>(), TTake::Middle, &TWClass_DrawText::StaticClass(),
         FrameIs<TWFRM_ElementarBasic>(), "EDName"},
        {"position", The<TWClass_DrawRectangle>(), TTake::Middle, &C::StaticClass(), FrameIs<TWFRM_BasicRectPos>(),
         "RGFix"},
        {"text", The<TWClass_DrawText>(), TTake::Middle, &TWClass_TextParams::StaticClass(),
         FrameIs<TWFRM_RTFSimpleText>(), "TextMemo"},
        {"font", The<TWClass_DrawText>(), TTake::Middle, &TWClass_Font::StaticClass(), FrameIs<TWFRM_Font>(),
         "EdSize"},
        {"text outline", The<TWClass_DrawText>(), TTake::Middle, &TWClass_TextFrame::StaticClass(),
         FrameIs<TWFRM_TextFrame>(), "LBTL"},
        {"macro text", The<TWClass_DrawVarText>(), TTake::Middle, &TWClass_TextParams::StaticClass(),
         FrameIs<TWFRM_RTFVarTextMacro>(), "RBRTF"},
        {"legend options", The<TWClass_DrawGraphicLegend>(), TTake::Middle, &TWClass_LegendOptions::StaticClass(),
         FrameIs<TWFRM_LegendOptions>(), "EDSource"},
        {"legend entries", The<TWClass_DrawGraphicLegend>(), TTake::Middle,
         &TWClass_LegendItemStructure::StaticClass(), FrameIs<TWFRM_LegendItemStructure>(), "GBPosition"},
        {"group position", PlainGroup, TTake::Edge, &C::StaticClass(),
         FrameIs<TWFRM_SimpleGroupPos>(), "RGFix"},
        {"group members", PlainGroup, TTake::Edge, &TWClass_GraphicObjects::StaticClass(),
         FrameIs<TWFRM_GroupElements>(), "LVElements"},
        {"frame position", The<TWClass_SObjectFrame>(), TTake::Edge, &C::StaticClass(),
         FrameIs<TWFRM_ComplexGroupPos>(), "RGFix"},
        {"single object", The<TWClass_SObjectFrame>(), TTake::Edge, &TWClass_SObjectFrameParams::StaticClass(),
         FrameIs<TWFRM_SObjectFrame>(), "RBLink"},
        {"frame objects", The<TWClass_MObjectFrame>(), TTake::Edge, &TWClass_MObjectFrameParams::StaticClass(),
         FrameIs<TWFRM_MObjectFrameParams>(), "SB_Delete"},
        {"frame elevations", The<TWClass_MObjectFrame>(), TTake::Edge,
         &TWClass_MObjectFrameElevation::StaticClass(), FrameIs<TWFRM_MObjectFrameElevation>(), "EDStart"},
        {"document", nullptr, TTake::Document, &TWClass_Graphic::StaticClass(), FrameIs<TWFRM_Graphic>(),
         "EDDescription"},
        {"page and paper", nullptr, TTake::Document, &TWClass_PageParams::StaticClass(),
         FrameIs<TWFRM_PageParams>(), "ddl_PaperSizes"},
        {"layers", nullptr, TTake::Document, &TWClass_GraphicLayers::StaticClass(), FrameIs<TWFRM_Layers>(),
         "LayerList"},
        {"extensions", nullptr, TTake::Document, &TWClass_GraphicExtConfig::StaticClass(),
         FrameIs<TWFRM_GraphicExtConfig>(), "MMParameters"},
        {"elements", nullptr, TTake::Document, &TWClass_GraphicObjects::StaticClass(),
         FrameIs<TWFRM_GroupElements>(), "LVElements"},
        {"unit systems", nullptr, TTake::Document, &TWClass_GraphicUnitSystems::StaticClass(),
         FrameIs<TWFRM_GraphicUnitSystems>(), "ddl_Default"},
    };
    TGraphicsWindowSteps steps(Driver);
    const QString file = Files + u"table.WLO"_s;
    TableLayout()->SaveToFile(file);
    steps.Open();
    steps.OpenFile(file);
    int disabledSeen = 0;
    for (const TPageRow& row : rows) {
        SCOPED_TRACE(row.Page);
        TGRF_MAIN& window = steps.Window();
        if (row.Take == TTake::Document) {
            if (!window.Props_PageActive())
                window.Props_SwitchVisible();
            QTest::mouseClick(steps.Panel().HomeButton(), Qt::LeftButton);
            Driver.Settle();
        } else {
            TWClass_GraphicElementar* element = row.Element(steps.Graphic());
            ASSERT_NE(element, nullptr);
            DoubleClick(window, *element, row.Take == TTake::Edge);
            ASSERT_EQ(steps.Panel().PropertyObject(), element);
        }
        // The node of the page: the first whose object is of the class and belongs to the element
        // itself (a group's members have pages of the same classes).
        const TW_Borlex* owner = steps.Panel().PropertyObject();
        const auto ownedByShown = [owner](const TW_Borlex* object) {
            for (const TW_Borlex* up = object; up; up = up->ParentBorlex()) {
                if (up == owner)
                    return true;
                if (up != object && dynamic_cast<const TWClass_GraphicElementar*>(up))
                    return false;
            }
            return false;
        };
        QString caption;
        for (QTreeWidgetItemIterator it(steps.Panel().PropsTV()); *it && caption.isEmpty(); ++it)
            if (TW_Borlex* object = TBorlexTreeView::NodeData(*it);
                object && object->ClassType().InheritsFrom(*row.NodeClass) &&
                (row.Take == TTake::Document || ownedByShown(object)))
                caption = (*it)->text(0);
        ASSERT_FALSE(caption.isEmpty()) << "no node of " << row.NodeClass->Name().toStdString() << " in "
                                        << steps.PageCaptions().join(u", "_s).toStdString();
        ASSERT_NE(steps.PickPage(caption), nullptr);
        bool shown = false;
        for (const TW3PropertyFrame* frame : steps.Frames())
            shown = shown || row.IsFrame(frame);
        QStringList frames;
        for (const TW3PropertyFrame* frame : steps.Frames())
            frames.append(QString::fromLatin1(typeid(*frame).name()));
        EXPECT_TRUE(shown) << caption.toStdString() << " shows " << frames.join(u", "_s).toStdString();
        QWidget* control = steps.Control(QString::fromLatin1(row.Control));
        ASSERT_NE(control, nullptr);
        if (!control->isEnabled()) {
            ++disabledSeen;
            EXPECT_FALSE(control->toolTip().isEmpty()) << row.Control << " is offered disabled without a hint";
        }
    }
    // The empty multi-object list offers its delete button disabled.
    EXPECT_GE(disabledSeen, 1);
}
