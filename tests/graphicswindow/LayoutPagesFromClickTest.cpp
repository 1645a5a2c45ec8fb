// The layout-editor pages from the click, through the real main window: the graphics window started
// from the main window's tool button, a fixture layout opened in it, its elements clicked on the
// surface, their pages edited in the property panel; and the object frames' pages fed from the
// object manager's tree.
#include "BorlexTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/document/TW_MObjectFrameParams.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrameParams.h"
#include "graphics/documents/ui/TWFRM_MObjectFrameParams.h"
#include "graphics/documents/ui/TWFRM_SObjectFrame.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexMethodForm.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexTreeView.h"
#include "objects/TObjectDatabaseAccess.h"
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
    if (!layers->FindLayer(u"Layer 1"_s))
        layers->AddNewLayer(u"Layer 1"_s);
    const uint8_t first = layers->FindLayer(u"Layer 1"_s)->Number();
    layers->AddNewLayer(u"road"_s);
    graphic->GraphicLayers()->SetActLayer(first);
    TWClass_GraphicObjects* objects = graphic->GraphicObjects();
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

template <class T> T* ElementOf(TWClass_Graphic& graphic)
{
    TWClass_GraphicObjects* objects = graphic.GraphicObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (auto* element = dynamic_cast<T*>(objects->ElementAt(i)))
            return element;
    return nullptr;
}

TGRF_MAIN* GraphicsWindow()
{
    for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms())
        if (auto* window = dynamic_cast<TGRF_MAIN*>(form))
            return window;
    return nullptr;
}

// The shown frame of the class in the panel; none.
template <class T> T* ShownPage(const TWGPropertyPanel& panel)
{
    // The frames declare no meta-object of their own: they are told by their C++ class.
    for (QWidget* widget : panel.findChildren<QWidget*>())
        if (auto* page = dynamic_cast<T*>(widget); page && page->isVisible())
            return page;
    return nullptr;
}

QStringList Entries(const QListWidget& list)
{
    QStringList entries;
    for (int row = 0; row < list.count(); ++row)
        entries.append(list.item(row)->text());
    return entries;
}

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
        Files = Driver.Folder() + u"files/"_s;
        QDir().mkpath(Files);
    }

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
        if (!database || !database->WDODatabase())
            throw std::runtime_error("the database did not open");
        TObjectDatabaseAccess access(*database->WDODatabase(), database);
        const int32_t id = access.OBJECT_AddNewToProject(u"BOREHOLE"_s, projectID);
        access.OBJECT_ReplaceObjectGeneralData(projectID, id, {u"LONGNAME="_s + name});
        return id;
    }

    // The path of the project's "All objects" query node, the nodes on the way expanded; with an
    // object name, the path of that object's node below it.
    QStringList ObjectsPath(const QString& databaseName, const QString& project, const QString& object = QString())
    {
        QStringList path{u"Databases"_s, databaseName};
        const auto step = [&](const std::function<bool(const QString&)>& test) {
            Driver.ExpandNode(path);
            for (const QString& caption : Driver.ChildCaptions(path))
                if (test(caption)) {
                    path.append(caption);
                    return;
                }
        };
        step([&](const QString& caption) { return caption.contains(project); });
        step([](const QString& caption) { return caption.contains(u"bject"_s); });
        step([](const QString& caption) { return caption.startsWith(u"All"_s); });
        if (!object.isEmpty())
            step([&](const QString& caption) { return caption.contains(object); });
        return path;
    }

    TGRF_MAIN& OpenLayout(TWClass_Graphic& layout)
    {
        const QString file = Files + u"fixture.WLO"_s;
        layout.SaveToFile(file);
        Driver.Click(Driver.Window(), u"TB_Graph"_s);
        Driver.Settle();
        TGRF_MAIN* window = GraphicsWindow();
        if (!window)
            throw std::runtime_error("the graphics window did not open");
        Driver.Window().WOM_StartGraphics(false, file);
        Driver.Settle();
        window->ActSurface()->Model().ZoomToPage();
        window->ActSurface()->Model().FullScreenRedraw();
        Driver.Settle();
        return *window;
    }

    static TWClass_Graphic& Shown(TGRF_MAIN& window) { return *window.ActSurface()->Model().Graphic(); }

    // A double click on the element where the user takes it (a frame by its edge, anything else in
    // its middle): the element selected and the panel showing it.
    void DoubleClick(TGRF_MAIN& window, const TWClass_GraphicElementar& element, bool byEdge = false)
    {
        TWGPaintForm* surface = window.ActSurface();
        const TWRect& r = element.ExtR;
        const int32_t middle = (r.Top + r.Bottom) / 2;
        const QPoint at = byEdge ? surface->Model().PageRectToPixels(TWRect{r.Left, middle, r.Left, middle}).center()
                                 : surface->Model().PageRectToPixels(r).center();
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
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if (TW_Borlex* object = TBorlexTreeView::NodeData(*it); object && object->ClassType().InheritsFrom(cls)) {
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
        ADD_FAILURE() << "the panel has no node of " << cls.Name().toStdString() << ": "
                      << nodes.join(u", "_s).toStdString();
    }

    // The selected node of the databases tree dragged onto the view, as the tree's drag carries it;
    // whether the view took the drag.
    bool DragSelectedNodeOnto(QAbstractItemView* view, Qt::KeyboardModifiers modifiers)
    {
        TBorlexTreeView* tree = Driver.Window().DB_TreeView();
        std::unique_ptr<QMimeData> data(tree->model()->mimeData(tree->selectionModel()->selectedIndexes()));
        if (!data)
            return false;
        const QPoint at = view->viewport()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, modifiers);
        QApplication::sendEvent(view->viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, modifiers);
        QApplication::sendEvent(view->viewport(), &move);
        if (!move.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, modifiers);
        QApplication::sendEvent(view->viewport(), &drop);
        Driver.Settle();
        return drop.isAccepted();
    }

    TBorlexWindowDriver Driver;
    QString Files;
    std::vector<int32_t> SiteAIDs;
};

} // namespace LayoutPagesFromClickDetail

using namespace LayoutPagesFromClickDetail;

TEST_F(LayoutPagesFromClick, TheSingleObjectFrameOffersTheObjectsOfItsProjectFromTheObjectManager)
{
    CreateSites();
    auto layout = FixtureLayout(false);
    TWClass_SObjectFrameParams* params = ElementOf<TWClass_SObjectFrame>(*layout)->FrameParams();
    params->SetConnectionType(WLSCon_Link);
    params->ProjectParams()->SetPrjID(u"PIT007"_s);
    params->ProjectParams()->SetPrjName(u"Pit 7"_s);
    params->ProjectParams()->SetPrjDatabaseName(u"Site A"_s);
    params->SetLocationID(static_cast<int16_t>(SiteAIDs[1]));
    TGRF_MAIN& window = OpenLayout(*layout);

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
    EXPECT_TRUE(page->SB_Refresh()->isEnabled());

    // The project's query with Ctrl: its objects join, the one listed already only once.
    Driver.SelectNode(ObjectsPath(u"Site A"_s, u"Pit 7"_s));
    page = ShownPage<TWFRM_MObjectFrameParams>(*window.PropsPanel());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(DragSelectedNodeOnto(page->ObjectsView(), Qt::ControlModifier));
    EXPECT_EQ(listed(), (QStringList{u"BH 2"_s, u"BH 1"_s, u"BH 3"_s}));
    EXPECT_EQ(rows(), listed());

    // An object of another database cannot join, but replaces the list without Ctrl.
    Driver.SelectNode(ObjectsPath(u"Site B"_s, u"Pit 8"_s, u"Far 1"_s));
    page = ShownPage<TWFRM_MObjectFrameParams>(*window.PropsPanel());
    ASSERT_NE(page, nullptr);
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
