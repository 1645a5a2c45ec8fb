// The pages of a quick-view layout entry, offscreen and driven by clicks: paging through the
// objects, the object list and its buttons, the output type, the quick settings with their save
// page, the error page and the map-print page. Each page reports through the frame handler; what
// it sends and what the entry and the result objects hold afterwards is checked.
#include "QVTestLayouts.h"
#include "TW_FakeQVNode.h"

#include "commands/TW_MessageDialogs.h"
#include "editor/ui/TDlg_TWProp.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicUnitSystems.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/documents/quickview/TW_GraphicQVConfig.h"
#include "graphics/documents/quickview/TW_QVC_TextSelElement.h"
#include "graphics/documents/quickview/TW_QVConfigs.h"
#include "graphics/documents/ui/TWFRM_GraphicQVConfig.h"
#include "graphics/elements/TW_PaperSizes.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/ui/TWFRM_QVC_PaperSizes.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/ui/panel/TWFRM_QVLayout.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexListView.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A page for the text selector, for layouts that offer it as a quick setting.
class TQVLayoutPagesTestSelectorFrame : public TW3PropertyFrame
{
public:
    // An empty page with nothing but a size. The layout page needs some registered page for a
    // quick setting before it can show one, and its content does not matter to these tests.
    explicit TQVLayoutPagesTestSelectorFrame(QWidget* owner) : TW3PropertyFrame(owner)
    {
        SetDesignSize(250, 40);
    }
};

namespace QVLayoutPagesTestDetail {

// Holds what the tests share: a fake node that supplies objects, the tree that turns them into
// result objects, and the page under test. Codes collects what the page sends and Questions what
// it asks; Answer decides the reply, so no message box opens and blocks a test.
class QVLayoutPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The images are global. They are made here only if they are absent, and FImagesMade sees
        // to it that TearDown frees only what this fixture made.
        if (!GlyphImages()) {
            CreateBorlexImages();
            FImagesMade = true;
        }
        // A copy of the whole registry, taken before a test adds pages to it. TearDown puts it
        // back, so a page registered in one test does not show up in the next.
        FSavedFrames = FrameClassRegistry();
        // The layout page shows its quick settings on the configuration's page.
        if (!FrameClassRegistry().FindFrameOfClass(TWClass_GraphicQVConfig::StaticClass()))
            FrameClassRegistry().RegisterClass<TWClass_GraphicQVConfig, TWFRM_GraphicQVConfig>();
        // Records property changes only; other kinds of notification are dropped and do not
        // disturb the comparisons.
        Handler.OnNotify = [this](uint16_t notification, uint16_t code, TW_Borlex*) {
            if (notification == fnt_PropertyChange)
                Codes.push_back(code);
        };
        // The former hook is kept and restored in TearDown, as the new one captures this fixture
        // and must not be called after it is gone.
        FPreviousHook = SetMessageDialogHook([this](const TMessageDialogRequest& request) {
            Questions.append(request.Text);
            return Answer;
        });
    }
    void TearDown() override
    {
        // The page goes first, while the images, the hook and its registered frame classes are
        // still in place.
        Page.reset();
        if (FImagesMade)
            FreeBorlexImages();
        SetMessageDialogHook(FPreviousHook);
        FrameClassRegistry() = FSavedFrames;
    }
    // The entry of a saved layout in a folder of the tree, its graphic loaded, with the objects.
    TWClass_QVLayout& Entry(const QString& fileName, int objects)
    {
        // Numbers are padded to four digits: object 3 is "PRJ0010003" with the name "B 3". Objects
        // are appended to the node, so a second entry made with 0 objects still sees those of the
        // first.
        for (int i = 1; i <= objects; ++i)
            Node.Objects.append({u"PRJ001%1"_s.arg(i, 4, 10, QChar(u'0')), u"B %1"_s.arg(i)});
        // The layout file has to be saved before this line, since the folder's entries are made
        // from the files found there.
        TWClass_QVLayoutFolder* folder = Tree.AddFolder(FFolder.path());
        Tree.QVLayoutsHandleDataFromWOMObject(&Node, false);
        TWClass_QVLayout* entry = folder->FindLayoutFile(fileName);
        // Not an assertion that ends the test, because those of gtest work only in functions that
        // return void.
        EXPECT_NE(entry, nullptr);
        // Loads on this thread, so the page finds a finished graphic and no test here has to wait
        // for a loader.
        entry->GraphicNeeded();
        EXPECT_NE(entry->WGraphic(), nullptr);
        return *entry;
    }
    TWClass_QVLayout& ThreeFrames(int objects)
    {
        const QString file = FFolder.filePath(u"Three.WLO"_s);
        QVTestLayouts::SaveLayout(file, u"Three frames"_s, 3);
        return Entry(file, objects);
    }
    TWClass_QVLayout& OneFrame(int objects)
    {
        const QString file = FFolder.filePath(u"One.WLO"_s);
        QVTestLayouts::SaveLayout(file, u"One frame"_s, 1);
        return Entry(file, objects);
    }
    TWClass_QVLayout& MultiFrame(int objects)
    {
        const QString file = FFolder.filePath(u"Multi.WLO"_s);
        auto layout = QVTestLayouts::Layout(u"Multi frame"_s);
        // Tests read this frame back as element 0 of the graphic objects.
        layout->GraphicObjects()->AddClassToCollection<TWClass_MObjectFrame>();
        layout->SaveToFile(file);
        return Entry(file, objects);
    }
    TWFRM_QVLayout& Show(TWClass_QVLayout& entry)
    {
        // Replaces the page of an earlier call and destroys it. A reference returned before is not
        // valid any more, so a test that shows two entries must go on with the new one.
        Page.reset(static_cast<TWFRM_QVLayout*>(FrameClassOf<TWFRM_QVLayout>().Create(nullptr)));
        Page->resize(300, 700);
        // The entry is set before the page becomes visible, so the window opens with its lists and
        // sub-pages filled.
        Page->SetLayoutEntry(&entry, &Handler);
        Page->show();
        // The clicks need real positions, and those exist only when the window is exposed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Page.get()));
        return *Page;
    }
    // The codes sent since the last call.
    std::vector<uint16_t> Sent()
    {
        // Lets queued events run first, so that codes sent with a delay are in the list before it
        // is taken.
        QCoreApplication::processEvents();
        std::vector<uint16_t> codes;
        // The swap empties Codes, so each call starts a new record and a code is not seen twice.
        codes.swap(Codes);
        return codes;
    }
    void ClickItem(int index, Qt::KeyboardModifiers modifiers = {})
    {
        // The rectangle of an item is in viewport coordinates, so the click has to go to the
        // viewport and not to the list itself.
        TBorlexListView* list = Page->ObjectList();
        const QRect rect = list->visualItemRect(list->topLevelItem(index));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rect.center());
    }
    // Reads the names from the tree's result and not from the page's list, so a test sees whether
    // a button changed the data and not just the display.
    QStringList ResultNames() const
    {
        QStringList names;
        TWClass_WQResultObjects* objects = Tree.WOMObjects()->Objects();
        for (qsizetype i = 0; i < objects->Count(); ++i)
            names.append(objects->Item(i)->VisName());
        return names;
    }
    // Offers the text selector in the entry's graphic, with a page registered for it.
    void OfferTextSelector(TWClass_QVLayout& entry)
    {
        // The class is registered before the page is shown, because the page looks for a frame
        // class when it builds its sub-pages.
        if (!FrameClassRegistry().FindFrameOfClass(TWClass_QVC_TextSelElement::StaticClass()))
            FrameClassRegistry().RegisterClass<TWClass_QVC_TextSelElement, TQVLayoutPagesTestSelectorFrame>();
        TWClass_QVConfigs* live = entry.WGraphic()->QVLiveSelectors();
        ASSERT_NE(live, nullptr);
        live->AddClassToCollection<TWClass_QVC_TextSelElement>();
    }

    QTemporaryDir FFolder;
    TW_FakeQVNode Node;
    TWClass_QVLayouts Tree;
    TBorlexFrameHandler Handler;
    std::unique_ptr<TWFRM_QVLayout> Page;
    std::vector<uint16_t> Codes;
    QStringList Questions;
    int Answer = mrYes;
    TMessageDialogHook FPreviousHook;
    bool FImagesMade = false;
    TBorlexFrameClasses FSavedFrames;
};

} // namespace QVLayoutPagesTestDetail

using namespace QVLayoutPagesTestDetail;

// With seven objects and three frames the start goes 0, 3, 6. At 6 the next step would be 9, past
// the last object, so the button is disabled although only one frame is filled.
TEST_F(QVLayoutPages, NextPagesThroughThreeFramesOfSevenObjectsAndPreviousStopsAtTheStart)
{
    TWClass_QVLayout& entry = ThreeFrames(7);
    ASSERT_EQ(entry.SingleFrameCount, 3);
    TWFRM_QVLayout& page = Show(entry);
    EXPECT_EQ(page.ObjectList()->topLevelItemCount(), 7);
    EXPECT_FALSE(page.PreviousButton()->isEnabled());
    ASSERT_TRUE(page.NextButton()->isEnabled());

    QTest::mouseClick(page.NextButton(), Qt::LeftButton);
    EXPECT_EQ(entry.ObjectStartIndex, 3);
    EXPECT_EQ(Sent(), std::vector<uint16_t>{qvpc_StartIndexChanged});
    QTest::mouseClick(page.NextButton(), Qt::LeftButton);
    EXPECT_EQ(entry.ObjectStartIndex, 6);
    EXPECT_EQ(Sent(), std::vector<uint16_t>{qvpc_StartIndexChanged});
    EXPECT_FALSE(page.NextButton()->isEnabled());
    EXPECT_TRUE(page.PreviousButton()->isEnabled());

    // A jump left the start at 2: one step back goes to 0, not below.
    entry.ObjectStartIndex = 2;
    // The index was set behind the page's back; this request makes it bring its buttons up to
    // date.
    page.RefreshPropertyFrameData(qvpr_SelectDisplayed);
    ASSERT_TRUE(page.PreviousButton()->isEnabled());
    QTest::mouseClick(page.PreviousButton(), Qt::LeftButton);
    // 2 less 3 would be -1, so the start is held at 0, and the button is then disabled.
    EXPECT_EQ(entry.ObjectStartIndex, 0);
    EXPECT_EQ(Sent(), std::vector<uint16_t>{qvpc_StartIndexChanged});
    EXPECT_FALSE(page.PreviousButton()->isEnabled());
}

TEST_F(QVLayoutPages, TheDisplayedObjectsAreSelectedOnRequest)
{
    TWClass_QVLayout& entry = ThreeFrames(7);
    TWFRM_QVLayout& page = Show(entry);
    entry.ObjectStartIndex = 3;
    page.RefreshPropertyFrameData(qvpr_SelectDisplayed);
    std::vector<bool> selected;
    for (int i = 0; i < page.ObjectList()->topLevelItemCount(); ++i)
        selected.push_back(page.ObjectList()->topLevelItem(i)->isSelected());
    // From start 3 the three frames show the objects with index 3, 4 and 5.
    EXPECT_EQ(selected, (std::vector<bool>{false, false, false, true, true, true, false}));
    // The page selected them itself: nothing was sent.
    EXPECT_TRUE(Sent().empty());
}

// A multi-object frame holds all objects itself, so there is no start index to page through. A
// click sends its own code and hands the object's ID to the frame.
TEST_F(QVLayoutPages, AMultiFrameDisablesPagingAndASelectionGoesToItsFrames)
{
    TWClass_QVLayout& entry = MultiFrame(4);
    ASSERT_TRUE(entry.HasMFrame());
    TWFRM_QVLayout& page = Show(entry);
    EXPECT_FALSE(page.PreviousButton()->isEnabled());
    EXPECT_FALSE(page.NextButton()->isEnabled());
    // Index 2 is the third object, hence "PRJ0010003" in the checks below.
    ClickItem(2);
    EXPECT_EQ(Sent(), std::vector<uint16_t>{qvpc_MFrameSelection});
    EXPECT_EQ(page.SelectedMFrameObjectIDs, QStringList{u"PRJ0010003"_s});
    // The graphic's multi-object frame holds it as its selected object.
    const auto* frame =
        dynamic_cast<const TWClass_MObjectFrame*>(entry.WGraphic()->GraphicObjects()->ElementAt(0));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->DATA_GetSelectedObjectINVID(), u"PRJ0010003"_s);
    // The click moved the selection only; the start index and the paging buttons stay as they
    // were.
    EXPECT_EQ(entry.ObjectStartIndex, 0);
    EXPECT_FALSE(page.PreviousButton()->isEnabled());
    EXPECT_FALSE(page.NextButton()->isEnabled());
}

// A click moves the start index only if the layout has exactly one single frame. The first half
// shows that case, the second the layout with three frames.
TEST_F(QVLayoutPages, WithOneSingleFrameAClickShowsThatObject)
{
    TWClass_QVLayout& entry = OneFrame(5);
    TWFRM_QVLayout& page = Show(entry);
    ClickItem(3);
    EXPECT_EQ(entry.ObjectStartIndex, 3);
    // The page remembers the index it last acted on, and a second click on the same object sends
    // nothing.
    EXPECT_EQ(page.LastSingleSelectedIndex, 3);
    EXPECT_EQ(Sent(), std::vector<uint16_t>{qvpc_StartIndexChanged});
    // The same object again changes nothing.
    ClickItem(3);
    EXPECT_TRUE(Sent().empty());
    // With three frames a click only selects.
    TWClass_QVLayout& three = ThreeFrames(0);
    // From here on the earlier reference page is not valid, as Show has replaced the page.
    TWFRM_QVLayout& other = Show(three);
    // Five objects although the entry was made with none: they come from the first entry through
    // the shared node.
    ASSERT_EQ(other.ObjectList()->topLevelItemCount(), 5);
    ClickItem(4);
    EXPECT_EQ(three.ObjectStartIndex, 0);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(QVLayoutPages, DeleteAsksAndRemovesTheSelectedObjectsFromTheResult)
{
    TWClass_QVLayout& entry = OneFrame(4);
    TWFRM_QVLayout& page = Show(entry);
    EXPECT_FALSE(page.DeleteButton()->isEnabled());
    ClickItem(1);
    // Ctrl adds to the selection, so "B 2" and "B 3" are both selected.
    ClickItem(2, Qt::ControlModifier);
    // Throws away the codes the clicks themselves caused, so the checks below see only what the
    // delete button sends.
    Sent();
    ASSERT_TRUE(page.DeleteButton()->isEnabled());

    // Refusing must leave everything as it was: the question is asked, but the result keeps its
    // four objects and nothing is sent.
    Answer = mrNo;
    QTest::mouseClick(page.DeleteButton(), Qt::LeftButton);
    ASSERT_EQ(Questions.size(), 1);
    EXPECT_EQ(Questions.front(), u"Delete?"_s);
    EXPECT_EQ(ResultNames(), (QStringList{u"B 1"_s, u"B 2"_s, u"B 3"_s, u"B 4"_s}));
    EXPECT_TRUE(Sent().empty());

    Answer = mrYes;
    QTest::mouseClick(page.DeleteButton(), Qt::LeftButton);
    EXPECT_EQ(ResultNames(), (QStringList{u"B 1"_s, u"B 4"_s}));
    EXPECT_EQ(page.ObjectList()->topLevelItemCount(), 2);
    // Two objects go, but the window is told once.
    EXPECT_EQ(Sent(), std::vector<uint16_t>{qvpc_ObjectListChanged});
}

TEST_F(QVLayoutPages, MovingKeepsTheSelectionAndStopsAtTheEnds)
{
    TWClass_QVLayout& entry = OneFrame(4);
    TWFRM_QVLayout& page = Show(entry);
    ClickItem(1);
    Sent();
    // "B 2" moves from index 1 to 2 and changes places with "B 3". The selection has to move with
    // it, or the next click would move the wrong object.
    QTest::mouseClick(page.DownButton(), Qt::LeftButton);
    EXPECT_EQ(ResultNames(), (QStringList{u"B 1"_s, u"B 3"_s, u"B 2"_s, u"B 4"_s}));
    EXPECT_TRUE(page.ObjectList()->topLevelItem(2)->isSelected());
    EXPECT_EQ(Sent(), std::vector<uint16_t>{qvpc_ObjectListChanged});
    QTest::mouseClick(page.DownButton(), Qt::LeftButton);
    // The click before has already brought "B 2" to the last place, so this one does nothing. Both
    // clicks together therefore send a single code.
    QTest::mouseClick(page.DownButton(), Qt::LeftButton);
    EXPECT_EQ(ResultNames(), (QStringList{u"B 1"_s, u"B 3"_s, u"B 4"_s, u"B 2"_s}));
    EXPECT_EQ(Sent(), std::vector<uint16_t>{qvpc_ObjectListChanged});
    QTest::mouseClick(page.UpButton(), Qt::LeftButton);
    EXPECT_EQ(ResultNames(), (QStringList{u"B 1"_s, u"B 3"_s, u"B 2"_s, u"B 4"_s}));
}

TEST_F(QVLayoutPages, EditWithoutRefreshOpensTheObjectsAtThePage)
{
    TWClass_QVLayout& entry = OneFrame(3);
    TWFRM_QVLayout& page = Show(entry);
    ASSERT_TRUE(page.EditButton()->isEnabled());
    QRect dialogGeometry;
    bool seen = false;
    // The click on Edit does not return while the dialog is open. The timer is set up beforehand
    // and runs in the dialog's own event loop, where it looks every 10 milliseconds for the open
    // dialog and closes it.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<TDlg_TWProp*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        closer.stop();
        seen = true;
        // Position and size are taken while the dialog is open, before the click on OK ends it.
        dialogGeometry = QRect(dialog->pos(), dialog->size());
        QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
    });
    closer.start();
    QTest::mouseClick(page.EditButton(), Qt::LeftButton);
    // Without this check a dialog that never opened would leave the geometry empty and make the
    // comparisons below misleading.
    ASSERT_TRUE(seen);
    // 10 pixels smaller than the page (the dialog keeps its minimum width), 5 pixels inside it.
    EXPECT_EQ(dialogGeometry.height(), page.height() - 10);
    EXPECT_GE(dialogGeometry.width(), page.width() - 10);
    EXPECT_EQ(dialogGeometry.topLeft(), page.mapToGlobal(QPoint(5, 5)));
    // Closing with OK counts as a change of the list, even though nothing was edited and the three
    // objects stay.
    EXPECT_EQ(Sent(), std::vector<uint16_t>{qvpc_ObjectListChanged});
    EXPECT_EQ(page.ObjectList()->topLevelItemCount(), 3);
}

TEST_F(QVLayoutPages, ANodeDroppedWithCtrlAddsItsObjects)
{
    TWClass_QVLayout& entry = OneFrame(2);
    TWFRM_QVLayout& page = Show(entry);
    TW_FakeQVNode dragged;
    // One object that is not in the result yet, so its arrival is visible in the names.
    dragged.Objects = {{u"PRJ0010009"_s, u"B 9"_s}};
    QMimeData data;
    data.setData(u"application/x-borlex-test-node"_s, "1");
    // The page asks this static function which node a drag carries. Here the format alone decides,
    // and the content "1" is not looked at.
    TWFRM_QVLayout::DraggedNodeOf = [&](const QMimeData* mime) -> const IBorlexQVNode* {
        return mime && mime->hasFormat(u"application/x-borlex-test-node"_s) ? &dragged : nullptr;
    };
    QWidget* viewport = page.ObjectList()->viewport();
    const QPointF at(20, 10);
    // Without Ctrl the drop is refused.
    QDragEnterEvent plainEnter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // No real drag is running: the events are sent straight to the viewport, first the enter and
    // then the drop, in the order a drag would bring them.
    QCoreApplication::sendEvent(viewport, &plainEnter);
    QDropEvent plain(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &plain);
    EXPECT_FALSE(plain.isAccepted());
    EXPECT_EQ(ResultNames(), (QStringList{u"B 1"_s, u"B 2"_s}));
    // With Ctrl the node's objects follow the others.
    QDragEnterEvent withCtrlEnter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(viewport, &withCtrlEnter);
    QDropEvent withCtrl(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(viewport, &withCtrl);
    EXPECT_TRUE(withCtrl.isAccepted());
    // The new object goes to the end, behind the two that were there.
    EXPECT_EQ(ResultNames(), (QStringList{u"B 1"_s, u"B 2"_s, u"B 9"_s}));
    EXPECT_EQ(page.ObjectList()->topLevelItemCount(), 3);
    EXPECT_EQ(Sent(), std::vector<uint16_t>{qvpc_ObjectListChanged});
    // A graphic that forbids list work takes nothing.
    page.DisabledListWork = true;
    QDragEnterEvent refusedEnter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(viewport, &refusedEnter);
    QDropEvent refused(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(viewport, &refused);
    EXPECT_FALSE(refused.isAccepted());
    // The function captures the local dragged and is shared by all pages, so it has to be cleared
    // before this test ends.
    TWFRM_QVLayout::DraggedNodeOf = nullptr;
}

TEST_F(QVLayoutPages, AGraphicThatForbidsListWorkDisablesTheListButtons)
{
    TWClass_QVLayout& entry = OneFrame(3);
    TWFRM_QVLayout& page = Show(entry);
    // With an object selected Delete and Edit are enabled, so the checks after the flag is set
    // show its effect and not that of an empty selection.
    ClickItem(0);
    EXPECT_TRUE(page.DeleteButton()->isEnabled());
    EXPECT_TRUE(page.EditButton()->isEnabled());
    page.DisabledListWork = true;
    // Setting the flag does not touch the buttons; this call applies it to them.
    page.EnableButtons();
    for (TBorlexButton* button : {page.DeleteButton(), page.UpButton(), page.DownButton(), page.EditButton()})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
}

TEST_F(QVLayoutPages, TheOutputTypeIsKeptForTheNextPage)
{
    TWClass_QVLayout& entry = ThreeFrames(2);
    TWFRM_QVLayout& page = Show(entry);
    EXPECT_EQ(page.OutputType()->count(), 6);
    // The index in the box is the value of the destination, so the order of the box entries and
    // that of the enumeration have to agree.
    EXPECT_EQ(page.OutputType()->currentIndex(), int(qvlprd_printer));
    page.OutputType()->setFocus();
    // The combo box's keys: End chooses the last entry (PDF).
    QTest::keyClick(page.OutputType(), Qt::Key_End);
    // The choice is stored twice: in the entry for its own output, and in the tree as the start
    // value for the next page.
    EXPECT_EQ(entry.PrintDestination, qvlprd_pdf);
    EXPECT_EQ(Tree.LastPrintDest, qvlprd_pdf);

    TWClass_QVLayout& other = OneFrame(0);
    // The new entry still has its own default. It takes over PDF from the tree only when its page
    // is shown.
    EXPECT_EQ(other.PrintDestination, qvlprd_printer);
    TWFRM_QVLayout& next = Show(other);
    EXPECT_EQ(next.OutputType()->currentIndex(), int(qvlprd_pdf));
    EXPECT_EQ(other.PrintDestination, qvlprd_pdf);
}

TEST_F(QVLayoutPages, PrintAsksTheWindowAndNeedsObjects)
{
    // Without objects neither printing nor paging makes sense, and both buttons are disabled.
    TWClass_QVLayout& entry = ThreeFrames(0);
    TWFRM_QVLayout& page = Show(entry);
    EXPECT_FALSE(page.PrintButton()->isEnabled());
    EXPECT_FALSE(page.NextButton()->isEnabled());
    // Three steps are needed to get the object onto the page: the node gets it, the tree takes the
    // node's data again, and the page is refreshed.
    Node.Objects = {{u"PRJ0010001"_s, u"B 1"_s}};
    Tree.QVLayoutsHandleDataFromWOMObject(&Node, false);
    page.RefreshPropertyFrameData(0);
    ASSERT_TRUE(page.PrintButton()->isEnabled());
    QTest::mouseClick(page.PrintButton(), Qt::LeftButton);
    // The page prints nothing itself; it sends a code and leaves the work to the window.
    EXPECT_EQ(Sent(), std::vector<uint16_t>{qvpc_Print});
    EXPECT_EQ(page.PrintButton()->text(), u"Print / Export"_s);
}

TEST_F(QVLayoutPages, WithoutQuickSettingsTheHintShowsAndThereIsNoSavePage)
{
    TWFRM_QVLayout& page = Show(ThreeFrames(1));
    EXPECT_TRUE(page.SubFrames().empty());
    EXPECT_TRUE(page.NoSettingsHint()->isVisible());
    EXPECT_EQ(page.NoSettingsHint()->text(), u"There are no quick settings defined for this layout."_s);
    // The save page is not just hidden here but never made, so code that uses SaveFrame has to
    // expect null.
    EXPECT_EQ(page.SaveFrame, nullptr);
    EXPECT_EQ(page.findChild<QWidget*>(u"SubFrameSaveQVC"_s), nullptr);
    EXPECT_EQ(page.CaptionLabel()->text(), u"Layout interfaces:"_s);
}

TEST_F(QVLayoutPages, QuickSettingsGetTheirPageAndTheSavePage)
{
    TWClass_QVLayout& entry = ThreeFrames(1);
    OfferTextSelector(entry);
    // While this flag is false there is nothing to store, and Save stays disabled. Setting it
    // further down stands for a changed quick setting.
    entry.WGraphic()->IsBadQVCGraph = false;
    TWFRM_QVLayout& page = Show(entry);
    ASSERT_EQ(page.SubFrames().size(), 1u);
    // A sub-page is named "SubFrame" followed by the class name of the setting it shows.
    EXPECT_EQ(page.SubFrames().front()->objectName(), u"SubFrameTWClass_QVC_TextSelElement"_s);
    EXPECT_FALSE(page.NoSettingsHint()->isVisible());
    ASSERT_NE(page.SaveFrame, nullptr);
    EXPECT_EQ(page.SaveFrame->objectName(), u"SubFrameSaveQVC"_s);
    EXPECT_GT(page.SaveFrame->height(), 0);
    EXPECT_FALSE(page.SaveFrame->SaveButton()->isEnabled());

    // A changed quick setting: request 4 enables Save, which asks the window to store it.
    entry.WGraphic()->IsBadQVCGraph = true;
    page.RefreshPropertyFrameData(qvpr_RefillSavePage);
    ASSERT_TRUE(page.SaveFrame->SaveButton()->isEnabled());
    QTest::mouseClick(page.SaveFrame->SaveButton(), Qt::LeftButton);
    EXPECT_EQ(Sent(), std::vector<uint16_t>{qvpc_SaveQuickSettings});
}

TEST_F(QVLayoutPages, PaperSizeAndUnitSystemsComeFirstWhenTheyAreQuickSettings)
{
    // Both classes need a registered page of their own. The real paper page is used because its
    // type is checked below; for the unit systems the empty page will do.
    if (!FrameClassRegistry().FindFrameOfClass(TWFrame_QVC_PaperSizes::StaticClass()))
        FrameClassRegistry().RegisterClass<TWFrame_QVC_PaperSizes, TWFRM_QVC_PaperSizes>();
    if (!FrameClassRegistry().FindFrameOfClass(TWClass_GraphicUnitSystems::StaticClass()))
        FrameClassRegistry().RegisterClass<TWClass_GraphicUnitSystems, TQVLayoutPagesTestSelectorFrame>();
    TWClass_QVLayout& entry = ThreeFrames(1);
    OfferTextSelector(entry);
    TWClass_PageParams* params = entry.WGraphic()->Page()->GetPageParams();
    ASSERT_NE(params, nullptr);
    params->SetAllowQuickConfig(true);
    ASSERT_NE(entry.WGraphic()->GraphicUnitSystems(), nullptr);
    entry.WGraphic()->GraphicUnitSystems()->SetAllowQuickConfig(true);
    TWFRM_QVLayout& page = Show(entry);
    QStringList names;
    for (const TW3PropertyFrame* frame : page.SubFrames())
        names.append(frame->objectName());
    // The order does not follow the calls above: the selector was offered first, yet its page
    // comes last, after paper sizes and unit systems.
    EXPECT_EQ(names, (QStringList{u"SubFrameTWClass_PaperSizes"_s, u"SubFrameTWClass_GraphicUnitSystems"_s,
                                  u"SubFrameTWClass_QVC_TextSelElement"_s}));
    EXPECT_TRUE(params->PaperSizes()->IsQVC);
    // The paper is chosen among the formats, not on the layout editor's page-layout page.
    ASSERT_FALSE(page.SubFrames().empty());
    EXPECT_NE(dynamic_cast<const TWFRM_QVC_PaperSizes*>(page.SubFrames().front()), nullptr);
    // Three sub-pages are parted by two lines, none before the first or after the last.
    EXPECT_EQ(page.findChildren<QFrame*>(u"SubFrameLine"_s).size(), 2);
    // Neither marked: only the selector.
    params->SetAllowQuickConfig(false);
    entry.WGraphic()->GraphicUnitSystems()->SetAllowQuickConfig(false);
    // The sub-pages are built when an entry is set, so a new page is shown to see the changed
    // marks.
    TWFRM_QVLayout& again = Show(entry);
    ASSERT_EQ(again.SubFrames().size(), 1u);
    EXPECT_EQ(again.SubFrames().front()->objectName(), u"SubFrameTWClass_QVC_TextSelElement"_s);
}

// In contrast to a layout without quick settings, the save page exists here but has no height and
// its button is not visible.
TEST_F(QVLayoutPages, AWriteProtectedConfigurationLeavesTheSavePageNoRoom)
{
    TWClass_QVLayout& entry = ThreeFrames(1);
    OfferTextSelector(entry);
    ASSERT_NE(entry.WGraphic()->QVConfig(), nullptr);
    entry.WGraphic()->QVConfig()->SetSaveQVWriteProtect(true);
    TWFRM_QVLayout& page = Show(entry);
    ASSERT_NE(page.SaveFrame, nullptr);
    EXPECT_EQ(page.SaveFrame->height(), 0);
    EXPECT_FALSE(page.SaveFrame->SaveButton()->isVisible());
    // Resizing lays the sub-pages out again, and the save page must not get its height back by
    // that.
    page.resize(400, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(page.SaveFrame->height(), 0);
}

TEST_F(QVLayoutPages, TheErrorPageShowsWhyTheLayoutFailed)
{
    TWClass_QVLayout entry;
    // The entry has neither file nor tree; the error page needs only this text. Its line break has
    // to survive, as the whole text is compared.
    entry.LoadException = u"Line 1\nThe file is damaged."_s;
    std::unique_ptr<TWFRM_QVErrorLayout> page(
        static_cast<TWFRM_QVErrorLayout*>(FrameClassOf<TWFRM_QVErrorLayout>().Create(nullptr)));
    page->SetLayoutEntry(&entry, &Handler);
    EXPECT_EQ(page->Problem()->toPlainText(), entry.LoadException);
    EXPECT_TRUE(page->Problem()->isReadOnly());
    EXPECT_NE(page->findChild<QLabel*>(u"LBCannotBeUsed"_s), nullptr);
    EXPECT_EQ(page->findChild<QLabel*>(u"LBCannotBeUsed"_s)->text(), u"This layout cannot be used."_s);
}

TEST_F(QVLayoutPages, TheMapPrintPageKeepsResolutionAndDPITogether)
{
    TWClass_QVLayout entry;
    // Differs from the printer on purpose: the page opens with the printer option checked, and the
    // check below shows that this alone does not overwrite the entry's destination.
    entry.PrintDestination = qvlprd_emf;
    std::unique_ptr<TWFRM_VEZO_PrintLayout> page(
        static_cast<TWFRM_VEZO_PrintLayout*>(FrameClassOf<TWFRM_VEZO_PrintLayout>().Create(nullptr)));
    // The graphic is 2540 tenths of a millimetre at its largest: 300 DPI are 3000 pixels.
    page->SetLayoutEntry(&entry, 2540, &Handler);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    EXPECT_TRUE(page->PrinterOption()->isChecked());
    EXPECT_EQ(entry.PrintDestination, qvlprd_emf);
    EXPECT_EQ(page->DPI()->value(), 300);
    EXPECT_EQ(page->Resolution()->value(), 3000);
    // With the printer chosen the pixel size cannot be edited; the PNG option below enables it.
    EXPECT_FALSE(page->Resolution()->isEnabled());

    // On the option's circle.
    QTest::mouseClick(page->PngOption(), Qt::LeftButton, {}, QPoint(8, page->PngOption()->height() / 2));
    EXPECT_EQ(entry.PrintDestination, qvlprd_png);
    ASSERT_TRUE(page->Resolution()->isEnabled());
    // 2540 tenths of a millimetre are 254 mm, or 10 inches. 100 DPI therefore give 1000 pixels,
    // and in the other direction 5000 pixels give 500 DPI.
    page->DPI()->setValue(100);
    EXPECT_EQ(page->Resolution()->value(), 1000);
    page->Resolution()->setValue(5000);
    EXPECT_EQ(page->DPI()->value(), 500);
    EXPECT_EQ(TWFRM_VEZO_PrintLayout::MaxPictureSide(), 5000);

    QTest::mouseClick(page->PrintButton(), Qt::LeftButton);
    QTest::mouseClick(page->EditButton(), Qt::LeftButton);
    // Both codes are fetched at once, so the order of the two clicks is checked as well.
    EXPECT_EQ(Sent(), (std::vector<uint16_t>{qvpc_MapPrint, qvpc_MapEditGraphic}));

    // Shown again, it starts with the printer; the entry keeps its destination.
    page->hide();
    page->show();
    EXPECT_TRUE(page->PrinterOption()->isChecked());
    EXPECT_EQ(entry.PrintDestination, qvlprd_png);
}

// Goes through all buttons found on the pages, so a button added later without a hint or picture
// fails here without a change to the test.
TEST_F(QVLayoutPages, EveryButtonHasAHintAndAPicture)
{
    TWClass_QVLayout& entry = ThreeFrames(1);
    OfferTextSelector(entry);
    TWFRM_QVLayout& page = Show(entry);
    // This page gets no entry and is never shown: its buttons must have hint and picture from
    // their creation.
    std::unique_ptr<TWFRM_VEZO_PrintLayout> map(
        static_cast<TWFRM_VEZO_PrintLayout*>(FrameClassOf<TWFRM_VEZO_PrintLayout>().Create(nullptr)));
    QList<TBorlexButton*> buttons = page.findChildren<TBorlexButton*>();
    buttons += map->findChildren<TBorlexButton*>();
    // Guards the loop below, which would pass without checking anything if no buttons were found.
    EXPECT_GE(buttons.size(), 10);
    for (TBorlexButton* button : buttons) {
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    }
    EXPECT_EQ(page.ObjectList()->headerItem()->text(0), u"Objects"_s);
}
