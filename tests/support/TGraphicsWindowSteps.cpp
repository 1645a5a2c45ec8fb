/*
 * Works the graphics window in tests, chiefly by mouse clicks and keys on its widgets, and hands
 * back widgets and document objects to check. The window is looked up anew among the live forms
 * instead of being stored, so steps notice when it has closed. Steps that open dialogs queue their
 * handlers on the driver first, then go through ChooseMenuCommand or a button. Surface steps turn
 * page coordinates into viewport pixels with the current screen mapping; panel steps click a node
 * of the page tree and then search the frames the panel shows. A missing window, page or document
 * throws, while a missing menu item, node or control is reported as a test failure.
 */
#include "TGraphicsWindowSteps.h"

#include "TBorlexWindowDriver.h"

#include "editor/ui/TBorlexClassEditPanel.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "editor/ui/TDlg_TWProp.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/portal/TW_LinkMapItem.h"
#include "graphics/elements/portal/TW_LinkMapItems.h"
#include "graphicswindow/quickview/TQVConfig.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_Commands.h"
#include "graphicswindow/ui/TGRF_CommandsEdit.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_Export.h"
#include "graphicswindow/ui/panel/TWFRM_QVLayout.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "graphicswindow/ui/thumbs/TQV_ThumbView.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexMethodForm.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TW3PropertyFrame.h"
#include "shell/objectmanager/TWOM_Elementar.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Takes out the ampersands that mark shortcut keys, so "&Save " becomes "Save". FindControl sends
// both the wanted and the shown caption through here, so the two are compared in the same form.
QString Plain(QString caption)
{
    return caption.remove(u'&').trimmed();
}

// The caption a control shows: a button's or group's title, a label's text.
QString CaptionOf(const QWidget& widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return Plain(button->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return Plain(group->title());
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return Plain(label->text());
    return {};
}

} // namespace

// ---- The window

TGRF_MAIN* TGraphicsWindowSteps::FindWindow()
{
    // Returns the first graphics window in the list of live forms, or null. CloseWindow relies on
    // this null to see that the window has gone.
    for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms())
        if (auto* window = dynamic_cast<TGRF_MAIN*>(form))
            return window;
    return nullptr;
}

TGRF_MAIN& TGraphicsWindowSteps::Open(const QString& button)
{
    FDriver.Click(FDriver.Window(), button);
    FDriver.Settle();
    // Looked up only after the click's events are handled. A graphics window that was open before
    // the click is found as well.
    TGRF_MAIN* window = FindWindow();
    if (!window)
        throw std::runtime_error("the graphics window did not open");
    return *window;
}

TGRF_MAIN& TGraphicsWindowSteps::OpenQuickViewLayout(const QString& layoutName)
{
    FDriver.SelectNode({QStringLiteral("Databases")});
    FDriver.Settle();
    TGRF_MAIN& window = Open(QStringLiteral("TB_QV"));
    if (!QVLayoutsRoot())
        throw std::runtime_error("the quick view did not open");
    // The layout's node clicked in the panel's tree.
    PickPage(layoutName);
    // PickPage only reports a missing node and lets the test run on, so this check stops the step
    // when another layout, or none, is shown.
    if (!window.CurrentQVLayout() || window.CurrentQVLayout()->GetUserClassName() != layoutName)
        throw std::runtime_error("the layout picked in the tree is not shown");
    return window;
}

TGRF_MAIN& TGraphicsWindowSteps::Window() const
{
    // Throws instead of returning null, so the other steps can chain on the reference. The
    // reference is good only until the window closes.
    TGRF_MAIN* window = FindWindow();
    if (!window)
        throw std::runtime_error("the graphics window is not open");
    return *window;
}

bool TGraphicsWindowSteps::CloseWindow()
{
    // A window that closing brings up needs its handler queued by the caller beforehand. The
    // result is false when the form is still live after 5 seconds.
    ChooseMenuCommand(TGRF_Commands::CmdFileWinClose);
    return FDriver.WaitFor([] { return FindWindow() == nullptr; }, 5000);
}

// ---- Menus

void TGraphicsWindowSteps::ChooseMenuCommand(int32_t command)
{
    TGRF_MAIN& window = Window();
    // Both lookups are needed: the action is the entry that gets clicked, the row names the menu
    // that holds it.
    QAction* action = window.MenuAction(command);
    const TGRF_Command* row = TGRF_Commands::Find(command);
    if (!action || !row) {
        ADD_FAILURE() << "the graphics window has no menu item for command " << command;
        return;
    }
    // The way a user goes: the menu's button on the window's menu bar, then every sub-menu down to
    // the command's own menu (File > Export > Picture).
    QList<QMenu*> buttonMenus;
    // Only visible buttons sitting directly on the menu bar count as starting points; other tool
    // buttons of the window may carry menus too.
    QToolButton* button = nullptr;
    for (QToolButton* candidate : window.findChildren<QToolButton*>())
        if (candidate->menu() && candidate->isVisible() && candidate->parentWidget() &&
            candidate->parentWidget()->objectName() == u"GRFTBMenu"_s)
            buttonMenus.append(candidate->menu());
    QList<QMenu*> path;
    // Searches depth first and leaves in path the menus from the button's own menu down to the one
    // named in the row. A menu that leads nowhere takes itself off again. For File > Export >
    // Picture, path ends as File, Export, and Picture is the action.
    std::function<bool(QMenu*)> find = [&](QMenu* menu) {
        path.append(menu);
        if (menu->objectName() == row->Menu)
            return true;
        for (QAction* entry : menu->actions())
            if (entry->menu() && find(entry->menu()))
                return true;
        path.removeLast();
        return false;
    };
    for (QToolButton* candidate : window.findChildren<QToolButton*>()) {
        if (!candidate->menu() || !candidate->isVisible() || !buttonMenus.contains(candidate->menu()))
            continue;
        path.clear();
        // Stops at the first button that leads to the menu, so path and button belong together.
        if (find(candidate->menu())) {
            button = candidate;
            break;
        }
    }
    if (!button) {
        ADD_FAILURE() << "no visible button of the menu bar leads to the menu " << row->Menu.toStdString();
        return;
    }
    // Each menu opens in its own event loop: the next entry is clicked from there.
    qsizetype level = 0;
    // Either flag ends the wait below: clicked when the command's entry was reached, closed when
    // an entry could not be used. The second saves waiting out the full 5 seconds.
    bool clicked = false;
    bool closed = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Each tick does nothing until the menu of the current level is on screen, so a slow
        // sub-menu just takes more ticks.
        QMenu* menu = path[level];
        if (!menu->isVisible())
            return;
        // On the way down the next entry is the one that opens the following menu; on the last
        // level it is the command itself. With path File, Export, level 0 clicks Export and level
        // 1 clicks Picture.
        QAction* next = level + 1 < path.size() ? path[level + 1]->menuAction() : action;
        if (!menu->actions().contains(next) || !next->isVisible() || !next->isEnabled()) {
            poll.stop();
            ADD_FAILURE() << "the item " << next->objectName().toStdString() << " of "
                          << menu->objectName().toStdString()
                          << " cannot be clicked: " << (next->isVisible() ? "disabled" : "hidden");
            closed = true;
            // Closing the first menu ends its event loop, so the click that opened it can return.
            path.first()->close();
            return;
        }
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(next).center());
        if (next == action) {
            poll.stop();
            clicked = true;
        } else {
            ++level;
        }
    });
    // The timer has to run before the click, since the click may stay inside the menu's event loop
    // until the menu closes; only the timer can act meanwhile.
    poll.start();
    QTest::mouseClick(button, Qt::LeftButton);
    if (!FDriver.WaitFor([&] { return clicked || closed; }, 5000)) {
        // The menus are closed after the failure so that an open pop-up does not swallow the input
        // of later steps.
        ADD_FAILURE() << "the menu " << row->Menu.toStdString() << " did not open";
        for (QMenu* menu : path)
            menu->close();
    }
    FDriver.Settle();
    // The window the user goes on in after the menu closed (unless the command closed it or left
    // a dialog open).
    if (FindWindow() == &window && window.isVisible() && !QApplication::activeModalWidget() &&
        !QApplication::activePopupWidget())
        FDriver.Activate(&window);
}

void TGraphicsWindowSteps::OpenFile(const QString& fileName)
{
    // Queued first, because the dialog opens while the menu command is still running.
    FDriver.OnFileDialog(fileName);
    ChooseMenuCommand(TGRF_Commands::CmdFileOpen);
    FDriver.ExpectAllWindowsSeen();
}

void TGraphicsWindowSteps::Save()
{
    // No handler is queued here, so a modal dialog or question raised by saving fails the test
    // unless the caller has queued one.
    ChooseMenuCommand(TGRF_Commands::CmdFileSave);
}

void TGraphicsWindowSteps::SaveAs(const QString& fileName, bool overwrite)
{
    FDriver.OnFileDialog(fileName);
    // The question must come when overwrite is true, or ExpectAllWindowsSeen fails the test; when
    // it is false, a question fails the test as an unexpected window.
    if (overwrite)
        FDriver.OnMessageBox({}, u"Yes"_s);
    ChooseMenuCommand(TGRF_Commands::CmdFileSaveAs);
    FDriver.ExpectAllWindowsSeen();
}

void TGraphicsWindowSteps::Undo()
{
    ChooseMenuCommand(TGRF_EditCommands::CmdEditBack);
}

// ---- The drawing surface

TWGPaintForm& TGraphicsWindowSteps::Surface() const
{
    // This is the page active at the moment of the call, so ask again after a step that changes
    // pages.
    TWGPaintForm* surface = Window().ActSurface();
    if (!surface)
        throw std::runtime_error("the graphics window has no active page");
    return *surface;
}

TWClass_Graphic& TGraphicsWindowSteps::Graphic() const
{
    TWClass_Graphic* graphic = Surface().Model().Graphic();
    if (!graphic)
        throw std::runtime_error("the active page shows no document");
    return *graphic;
}

QPoint TGraphicsWindowSteps::PixelOf(int32_t pageX, int32_t pageY) const
{
    // Uses the mapping the view has now; a pixel kept from before a zoom or scroll may no longer
    // meet its page position.
    const TWO_System world = Surface().Model().ScreenWorld();
    return {world.ConWX(pageX), world.ConWY(pageY)};
}

QPoint TGraphicsWindowSteps::PixelOf(const TWRect& pageRect) const
{
    // The centre in whole page units: Left 100 and Right 301 give 200. A rectangle without width
    // and height gives exactly its own point.
    return PixelOf((pageRect.Left + pageRect.Right) / 2, (pageRect.Top + pageRect.Bottom) / 2);
}

void TGraphicsWindowSteps::ClickAt(const TWRect& pageRect, Qt::KeyboardModifiers modifiers)
{
    QWidget* view = Surface().viewport();
    const QPoint at = PixelOf(pageRect);
    // A point outside fails the test but does not stop the click.
    EXPECT_TRUE(view->rect().contains(at)) << "the point lies outside the view";
    QTest::mousePress(view, Qt::LeftButton, modifiers, at);
    QTest::mouseRelease(view, Qt::LeftButton, modifiers, at);
    FDriver.Settle();
}

void TGraphicsWindowSteps::DoubleClickAt(const TWRect& pageRect)
{
    QWidget* view = Surface().viewport();
    const QPoint at = PixelOf(pageRect);
    EXPECT_TRUE(view->rect().contains(at)) << "the point lies outside the view";
    // A click, then the second press the window system reports as a double click.
    QTest::mouseClick(view, Qt::LeftButton, {}, at);
    QTest::mouseDClick(view, Qt::LeftButton, {}, at);
    QTest::mouseRelease(view, Qt::LeftButton, {}, at);
    FDriver.Settle();
}

void TGraphicsWindowSteps::OpenInstalledLayout(const QString& name)
{
    const QString file = QDir(BorlexConfig()->ConfigSystem()->LayoutFolder()).filePath(name);
    // The assertion leaves only this step; the caller's test goes on unless it checks for the
    // failure itself.
    ASSERT_TRUE(QFileInfo::exists(file)) << "the first start installs " << name.toStdString();
    OpenFile(file);
    // The command is chosen only while some layer is off, and the check after it demands that all
    // layers are on.
    if (!Graphic().LAYER_AllEnabled())
        ChooseMenuCommand(TGRF_EditCommands::CmdOptLay);
    EXPECT_TRUE(Graphic().LAYER_AllEnabled());
}

TWClass_MObjectFrame* TGraphicsWindowSteps::SelectObjectFrame()
{
    TWClass_MObjectFrame* frame = nullptr;
    // Nested elements are visited too, and the first object frame met is kept.
    TWClass_GraphicObjects::ForEachDeep(Graphic().GraphicObjects(), [&frame](TWClass_GraphicElementar& element) {
        if (!frame)
            frame = dynamic_cast<TWClass_MObjectFrame*>(&element);
    });
    if (!frame) {
        ADD_FAILURE() << "the page holds no object frame";
        return nullptr;
    }
    // Its inside belongs to its columns, its border to the frame.
    const TWRect at = frame->ExtR;
    // An empty rectangle makes ClickAt hit the left border itself: Left 100, Top 200 and Bottom
    // 600 give the point 100, 400.
    const int32_t middle = (at.Top + at.Bottom) / 2;
    ClickAt(TWRect{at.Left, middle, at.Left, middle});
    EXPECT_TRUE(frame->IsSelected()) << "the click on the frame's border selects it";
    Window().SetControlStatus();
    return frame;
}

void TGraphicsWindowSteps::DragWithTool(int32_t command, const QString& button, int32_t left, int32_t top,
                                        int32_t right, int32_t bottom)
{
    TGRF_MAIN& window = Window();
    // The command serves only to check that the tool is enabled; the click goes to the button of
    // the given object name. The caller has to pass a command and a button of the same tool.
    QAction* tool = window.ButtonAction(command);
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(tool->isEnabled()) << "the tool is offered";
    QTest::mouseClick(TBorlexWindowDriver::Child(window, button), Qt::LeftButton);
    QWidget* view = window.ActSurface()->viewport();
    // Both ends are converted before the press, so they share one mapping even if the view moves
    // during the drag.
    const QPoint from = PixelOf(left, top);
    const QPoint to = PixelOf(right, bottom);
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    // The surface's timer step is run by hand while the button is down, so the drag does not
    // depend on real time passing.
    window.ActSurface()->MouseTimerTick();
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    FDriver.Settle();
    // Leaves the drawing tool, so that clicks of later steps are not taken as the start of another
    // drag.
    window.SelectPointerTool();
}

void TGraphicsWindowSteps::ShowProperties(const TWClass_GraphicElementar& element)
{
    DoubleClickAt(element.ExtR);
    EXPECT_TRUE(Window().Props_PageActive()) << "the double click did not open the property panel";
    // Compares addresses: if another element lies over the centre and takes the double click, the
    // panel shows that one and the test fails.
    EXPECT_EQ(Panel().PropertyObject(), &element) << "the panel shows another object";
}

QImage TGraphicsWindowSteps::GrabSurface()
{
    // Lets pending updates reach the surface before the picture is taken.
    FDriver.Settle();
    return Surface().GrabView();
}

// ---- The property panel

TWGPropertyPanel& TGraphicsWindowSteps::Panel() const
{
    TWGPropertyPanel* panel = Window().PropsPanel();
    if (!panel)
        throw std::runtime_error("the graphics window has no property panel");
    return *panel;
}

QStringList TGraphicsWindowSteps::PageCaptions() const
{
    QStringList captions;
    // Walks the whole tree from top to bottom, so pages under collapsed nodes are listed too.
    for (QTreeWidgetItemIterator it(Panel().PropsTV()); *it; ++it)
        captions.append((*it)->text(0));
    return captions;
}

QTreeWidgetItem* TGraphicsWindowSteps::PickPage(const QString& caption)
{
    TBorlexTreeView* tree = Panel().PropsTV();
    QTreeWidgetItem* node = nullptr;
    // The caption must match exactly, and the first match in tree order wins. PickPageOf is the
    // way to a particular node when several share a caption.
    for (QTreeWidgetItemIterator it(tree); *it && !node; ++it)
        if ((*it)->text(0) == caption)
            node = *it;
    if (!node) {
        ADD_FAILURE() << "the page tree has no \"" << caption.toStdString() << "\"; it has: "
                      << PageCaptions().join(u", "_s).toStdString();
        return nullptr;
    }
    return ClickPageNode(node);
}

QTreeWidgetItem* TGraphicsWindowSteps::PickPageOf(const TW_Borlex* object)
{
    TBorlexTreeView* tree = Panel().PropsTV();
    QTreeWidgetItem* node = nullptr;
    // Compares the object's address, so pages with equal captions cannot be mixed up.
    for (QTreeWidgetItemIterator it(tree); *it && !node; ++it)
        if (TBorlexFrameHandler::GetNodeBorlexClass(*it) == object)
            node = *it;
    if (!node) {
        ADD_FAILURE() << "the page tree shows no node of the object; it has: "
                      << PageCaptions().join(u", "_s).toStdString();
        return nullptr;
    }
    return ClickPageNode(node);
}

QTreeWidgetItem* TGraphicsWindowSteps::ClickPageNode(QTreeWidgetItem* node)
{
    TBorlexTreeView* tree = Panel().PropsTV();
    const QString caption = node->text(0);
    // The parents open as the Right key opens them, from the top down.
    QList<QTreeWidgetItem*> parents;
    // Collects the ancestors with the topmost first: for a node under A > B the list is A, B. B
    // can be clicked only once A is open, since an item inside a collapsed parent has no rectangle
    // in the view.
    for (QTreeWidgetItem* parent = node->parent(); parent; parent = parent->parent())
        parents.prepend(parent);
    for (QTreeWidgetItem* parent : parents) {
        if (parent->isExpanded())
            continue;
        tree->scrollToItem(parent);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(parent).center());
        FDriver.Settle();
        // The Right key acts on the current item, which is why the parent is clicked first.
        QTest::keyClick(tree, Qt::Key_Right);
        FDriver.Settle();
    }
    // The item's rectangle is in viewport coordinates, so a row scrolled out of sight would be
    // missed by the click.
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
    FDriver.Settle();
    EXPECT_EQ(tree->currentItem(), node) << "the click did not select \"" << caption.toStdString() << '"';
    return node;
}

std::vector<TW3PropertyFrame*> TGraphicsWindowSteps::Frames() const
{
    return Panel().FrameHandler().ActiveFrames();
}

QWidget* TGraphicsWindowSteps::FindControl(const QString& nameOrCaption) const
{
    // Object names are tried in all frames before captions, so a caption on an earlier page does
    // not win over a name on a later one.
    const std::vector<TW3PropertyFrame*> frames = Frames();
    for (TW3PropertyFrame* frame : frames)
        if (auto* control = frame->findChild<QWidget*>(nameOrCaption))
            return control;
    for (TW3PropertyFrame* frame : frames)
        for (QWidget* control : frame->findChildren<QWidget*>())
            if (CaptionOf(*control) == Plain(nameOrCaption))
                return control;
    return nullptr;
}

QWidget* TGraphicsWindowSteps::Control(const QString& nameOrCaption) const
{
    QWidget* control = FindControl(nameOrCaption);
    // The failure lists the shown pages, as a wrong page is a likely cause. Callers still get null
    // and have to cope with it; CheckButton and ComboBox do so through qobject_cast, which passes
    // null on.
    if (!control) {
        QStringList names;
        for (TW3PropertyFrame* frame : Frames())
            names.append(frame->objectName());
        ADD_FAILURE() << "the shown pages (" << names.join(u", "_s).toStdString() << ") have no control \""
                      << nameOrCaption.toStdString() << '"';
    }
    return control;
}

bool TGraphicsWindowSteps::HasControl(const QString& nameOrCaption) const
{
    // Reports no failure, so tests can also check that a control is absent.
    return FindControl(nameOrCaption) != nullptr;
}

void TGraphicsWindowSteps::TypeAndLeave(QWidget* field, const QString& text)
{
    FDriver.Type(field, text);
    // Tab takes the focus out of the field, which matters for fields that take over their text
    // only when left. Null comes from a failed Control lookup.
    if (field)
        QTest::keyClick(field, Qt::Key_Tab);
    FDriver.Settle();
}

void TGraphicsWindowSteps::CheckButton(const QString& name)
{
    auto* button = qobject_cast<QAbstractButton*>(Control(name));
    EXPECT_NE(button, nullptr) << name.toStdString();
    // Clicks only an unchecked button, because a second click could switch a check box off again.
    if (button && !button->isChecked())
        FDriver.Click(button);
    FDriver.Settle();
}

QComboBox* TGraphicsWindowSteps::ComboBox(const QString& name) const
{
    auto* comboBox = qobject_cast<QComboBox*>(Control(name));
    EXPECT_NE(comboBox, nullptr) << name.toStdString();
    return comboBox;
}

// --- Printing and export steps

void TGraphicsWindowSteps::PrintToPdfFile(const QString& pdfFile)
{
    // Only the file dialog is expected; another modal window raised by printing fails the test
    // unless the caller has queued a handler.
    FDriver.OnFileDialog(pdfFile);
    ChooseMenuCommand(TGRF_Commands::CmdFilePrint);
    FDriver.ExpectAllWindowsSeen();
}

void TGraphicsWindowSteps::ExportPage(const QString& format, const QString& fileName)
{
    // Two windows follow each other: the export dialog, where the format is chosen by its entry
    // text, and then the file dialog queued below.
    FDriver.OnWindow<TDLG_GRF_ExportBild>([this, format](TDLG_GRF_ExportBild& dialog) {
        FDriver.Choose(dialog.CbxFileTypes(), format);
        FDriver.Click(dialog.ButtonOK());
    });
    FDriver.OnFileDialog(fileName);
    ChooseMenuCommand(TGRF_EditCommands::CmdFileExportImage);
    FDriver.ExpectAllWindowsSeen();
}

// --- Quick-settings steps (mframestart)

void TGraphicsWindowSteps::EditQuickSettings(const std::function<void(TDlg_TWProp& dialog)>& handler)
{
    // The handler also has to close the dialog, since the driver fails the test for a window still
    // open after its handler returned.
    FDriver.OnWindow<TDlg_TWProp>(handler);
    FDriver.Click(Window(), u"SBQV_Config"_s);
    FDriver.Settle();
    FDriver.ExpectAllWindowsSeen();
}

QTreeWidgetItem* TGraphicsWindowSteps::PickDialogPage(TDlg_TWProp& dialog, const QString& caption)
{
    TBorlexTreeView* tree = dialog.ClassEditPanel()->PropertyTV();
    QTreeWidgetItem* node = nullptr;
    QStringList captions;
    // Runs through the whole tree even after a match, so that the failure message can list all
    // captions; the first match is the one kept.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        captions.append((*it)->text(0));
        if (!node && (*it)->text(0) == caption)
            node = *it;
    }
    if (!node) {
        ADD_FAILURE() << "the dialog's page tree has no \"" << caption.toStdString()
                      << "\"; it has: " << captions.join(u", "_s).toStdString();
        return nullptr;
    }
    QList<QTreeWidgetItem*> parents;
    for (QTreeWidgetItem* parent = node->parent(); parent; parent = parent->parent())
        parents.prepend(parent);
    // Opens the parents from the top down, as ClickPageNode does in the panel's tree.
    for (QTreeWidgetItem* parent : parents) {
        if (parent->isExpanded())
            continue;
        tree->scrollToItem(parent);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(parent).center());
        FDriver.Settle();
        QTest::keyClick(tree, Qt::Key_Right);
        FDriver.Settle();
    }
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
    FDriver.Settle();
    EXPECT_EQ(tree->currentItem(), node) << "the click did not select \"" << caption.toStdString() << '"';
    return node;
}

QWidget* TGraphicsWindowSteps::DialogControl(TDlg_TWProp& dialog, const QString& name)
{
    QStringList shown;
    // Searches by object name only and just in the frames active now, so the page that holds the
    // control has to be picked first.
    for (TW3PropertyFrame* frame : dialog.ClassEditPanel()->FrameHandler().ActiveFrames()) {
        if (auto* control = frame->findChild<QWidget*>(name))
            return control;
        shown.append(frame->objectName());
    }
    ADD_FAILURE() << "the dialog's pages (" << shown.join(u", "_s).toStdString() << ") have no control \""
                  << name.toStdString() << '"';
    return nullptr;
}

// --- Link and archive steps (gwinlinks)

QPoint TGraphicsWindowLinkSteps::AddLinkArea(TGRF_MAIN& window, const QString& action, const QString& params,
                                             int32_t left, int32_t top, uint16_t pageNumber)
{
    TWClass_Graphic* shown = window.ActSurface()->Model().Graphic();
    TWClass_LinkMapItem* item = shown->LinkMapItems()->AddItem();
    // The item is put straight into the document, 400 by 300 page units large. With left 100 and
    // top 50 it reaches to 500 and 350, and the returned pixel is that of its centre, 300 and 200.
    item->SetRectangle(left, top, left + 400, top + 300);
    item->SetBorlexServiceAction(action);
    item->SetURLParams(params);
    item->SetClientJumpPageNumber(pageNumber);
    const TWO_System world = window.ActSurface()->Model().ScreenWorld();
    return QPoint(world.ConWX(left + 200), world.ConWY(top + 150));
}

void TGraphicsWindowLinkSteps::ClickLink(TGRF_MAIN& window, const QPoint& pixel)
{
    QWidget* view = window.ActSurface()->viewport();
    EXPECT_TRUE(view->rect().contains(pixel)) << "the link lies outside the view";
    // In quick view a plain click is used for a link; otherwise Ctrl and Alt are held down with
    // it.
    const Qt::KeyboardModifiers modifiers =
        window.IsQuickViewMode() ? Qt::KeyboardModifiers() : Qt::ControlModifier | Qt::AltModifier;
    QTest::mouseClick(view, Qt::LeftButton, modifiers, pixel);
    FDriver.Settle();
}

QStringList TGraphicsWindowLinkSteps::FindDocumentNode(const QStringList& ownerPath, const QString& documentName)
{
    FDriver.ExpandNode(ownerPath);
    // Only owners of this class have their documents node refreshed, and this happens before the
    // captions are read below.
    if (auto* owner = dynamic_cast<TWOM_Elementar*>(TBorlexTreeView::NodeData(FDriver.Node(ownerPath))))
        owner->RefreshDocumentsNode();
    FDriver.Settle();
    // Looks exactly one level below each child, expanding the children on the way. A part of the
    // caption is enough, so "Plan" also finds "Plan 2"; the first hit is returned, and an empty
    // path means there was none.
    for (const QString& caption : FDriver.ChildCaptions(ownerPath)) {
        const QStringList folder = ownerPath + QStringList{caption};
        FDriver.ExpandNode(folder);
        for (const QString& inner : FDriver.ChildCaptions(folder))
            if (inner.contains(documentName))
                return folder + QStringList{inner};
    }
    return {};
}

void TGraphicsWindowLinkSteps::DoubleClickNode(const QStringList& path)
{
    // Selecting already clicks the node once; the double click then goes to the same place.
    QTreeWidgetItem* node = FDriver.SelectNode(path);
    ASSERT_NE(node, nullptr) << path.join(u" / "_s).toStdString();
    QTreeWidget* tree = node->treeWidget();
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
    FDriver.Settle();
}

void TGraphicsWindowLinkSteps::OnFileDialogWithType(const QString& fileName, int typeIndex)
{
    FDriver.OnWindow(
        u"a file dialog for "_s + fileName + u" of type "_s + QString::number(typeIndex),
        [](QWidget& window) { return qobject_cast<QFileDialog*>(&window) != nullptr; },
        [this, fileName, typeIndex](QWidget& window) {
            auto& dialog = static_cast<QFileDialog&>(window);
            auto* types = dialog.findChild<QComboBox*>(u"fileTypeCombo"_s);
            auto* edit = dialog.findChild<QLineEdit*>(u"fileNameEdit"_s);
            // Types count from 1, so typeIndex 2 takes the combo box's entry 1. The widgets are
            // found by the object names of Qt's own file dialog.
            if (!types || !edit || typeIndex < 1 || typeIndex > types->count()) {
                ADD_FAILURE() << "the file dialog has no such file type or no name edit";
                // Closes the dialog after the failure, so the modal loop that shows it can end.
                dialog.reject();
                return;
            }
            // The type is chosen before the name is set, because changing the filter of a save
            // dialog can rewrite the extension of a name already there.
            FDriver.Choose(types, types->itemText(typeIndex - 1));
            edit->setText(fileName);
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            // The button is found by its role, which does not depend on its caption, such as Open
            // or Save.
            for (QAbstractButton* button : buttons ? buttons->buttons() : QList<QAbstractButton*>())
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                    FDriver.Click(button);
        });
}

// --- Quick-view panel steps (qvpanel)

TWFRM_QVLayout& TGraphicsWindowSteps::QuickViewLayoutPage() const
{
    // The page exists only among the frames now shown, so a layout has to be picked in the tree
    // first.
    for (TW3PropertyFrame* frame : Frames())
        if (auto* page = dynamic_cast<TWFRM_QVLayout*>(frame))
            return *page;
    throw std::runtime_error("the property panel shows no layout page");
}

void TGraphicsWindowSteps::ClickLayoutPageObject(int row, Qt::KeyboardModifiers modifiers)
{
    TBorlexListView* list = QuickViewLayoutPage().ObjectList();
    // Rows count from 0 among the top-level items; a row out of range gives null and is reported
    // below.
    QTreeWidgetItem* item = list->topLevelItem(row);
    if (!item) {
        ADD_FAILURE() << "the layout page's list has no row " << row;
        return;
    }
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(item).center());
    FDriver.Settle();
}

void TGraphicsWindowSteps::ClickLayoutPageButton(const QString& name)
{
    auto* button = QuickViewLayoutPage().findChild<QAbstractButton*>(name);
    // A click on a disabled button would have no effect, so it is reported here instead of showing
    // up later as a puzzling result.
    if (!button || !button->isEnabled()) {
        ADD_FAILURE() << "the layout page's button " << name.toStdString() << " is missing or disabled";
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    FDriver.Settle();
}

void TGraphicsWindowSteps::DoubleClickThumbnail(const QString& name)
{
    TQV_ThumbView* view = Window().QVThumbView();
    QListWidgetItem* item = nullptr;
    for (int i = 0; i < view->count() && !item; ++i) {
        // An item stands for a layout or a folder; one with neither gets an empty caption.
        const TQVThumbObject object = view->ObjectOf(view->item(i));
        const QString caption = object.Layout   ? object.Layout->GetUserClassName()
                                : object.Folder ? object.Folder->GetUserClassName()
                                                : QString();
        // A layout is also found by its file's name, which its thumbnail shows until it is read.
        if (caption == name || (object.Layout && QFileInfo(object.Layout->LayoutFileName()).fileName() == name))
            item = view->item(i);
    }
    // The item alone is not enough: a hidden thumbnail view also counts as a failure, since a user
    // could not click there.
    if (!item || !view->isVisible()) {
        ADD_FAILURE() << "the thumbnail view shows no \"" << name.toStdString() << "\"";
        return;
    }
    view->scrollToItem(item);
    // Taken after scrolling, because scrolling changes the item's rectangle in the viewport.
    const QPoint centre = view->visualItemRect(item).center();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, centre);
    FDriver.Settle();
}
