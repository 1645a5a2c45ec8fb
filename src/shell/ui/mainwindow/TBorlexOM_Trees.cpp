// The object-manager trees, the command list and the bar of open commands of the main window.
#include "shell/ui/mainwindow/TBorlexOM.h"

#include "commands/TBorlexProgramFlags.h"
#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MethodClasses.h"
#include "commands/TW_MethodHandler.h"
#include "commands/TW_OpenMethods.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TW_BorlexUsers.h"
#include "database/schema/TW_BorlexUsersConfig.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_String.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexCommandArea.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexMethodForm.h"
#include "gui/TBorlexPageControl.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TBorlexTreeViewNode.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/objectmanager/TWOMSY_DataTypes.h"
#include "shell/objectmanager/TWOMSY_Dictionaries.h"
#include "shell/objectmanager/TWOMSY_ObjectTypes.h"
#include "shell/objectmanager/TWOMSY_System.h"
#include "shell/objectmanager/TWOM_Elementar.h"

#include <QApplication>
#include <QFrame>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace TBorlexOMTreesDetail {

// Width of one entry in the bar of open commands. The entry at place n starts at x = 91 * n, so
// the second one starts at 91, and two entries make the panel 91 * 2 + 5 = 187 pixels wide.
constexpr int ActiveMethodStep = 91;

// Null when there is no users configuration; FinishShowMethods takes that as no restriction at
// all.
const TWClass_BorlexUsers* Users()
{
    const TWClass_BorlexUsersConfig* config = BorlexUsersConfig();
    return config ? config->BorlexUsers() : nullptr;
}

// A command of this build: its window (or windowless function) is registered with the handler.
// The others are shown disabled, with a hint, so that no offered command does nothing.
bool MethodBuilt(TMethodIdent ident)
{
    return BorlexMethodHandler().FindMethodVCLForm(ident) != nullptr;
}

constexpr uint16_t TextMethodNotBuilt = 10250; // "This command is not part of this version ..."
constexpr uint16_t TextMethodNotGranted = 10981; // "You have no right to use this command ..."

// Why a command of the list cannot be started: not built, or not granted to the user; empty when
// it can.
QString MethodRefusal(const TW3_Method& method)
{
    // The order decides the text: a command that is neither built nor granted is reported as not
    // built. MethodBuilt asks about the whole program, MethodBuiltForNode about the node the entry
    // belongs to.
    if (!MethodBuilt(method.MethodIdent) || !method.MethodBuiltForNode)
        return LocalizedString(TextMethodNotBuilt);
    if (!method.MethodGranted)
        return LocalizedString(TextMethodNotGranted);
    return QString();
}

// The entry's start parameter (a web-portal command's address) as the string property the window
// takes; none for the other commands.
std::unique_ptr<TWClass_String> MethodStartParams(const TW3_Method& method)
{
    // The caller owns the result and passes on a bare pointer, so it has to keep the object until
    // WOM_StartMethod has returned.
    if (method.MethodParams.isEmpty())
        return nullptr;
    auto params = TW_Borlex::CreateRoot<TWClass_String>();
    params->SetStringValue(method.MethodParams);
    return params;
}

// An ident without a reference record counts as not non-modal, so WOM_RefreshActiveMethodList
// gives it no button.
bool IsNoModal(TMethodIdent ident)
{
    const TW3_MethodReferenz* reference = BorlexMethodReferenzes().FindMethodReferenz(ident);
    return reference &&
           (reference->MethodShowType == CWS_NoModal || reference->MethodShowType == CWS_NoModalObj);
}

} // namespace TBorlexOMTreesDetail

using namespace TBorlexOMTreesDetail;

void TBorlexOM::Guarded(const std::function<void()>& handler)
{
    ApplicationRunGuarded(handler);
}

// Runs the handler at once and puts off just the display of an error until control is back in the
// event loop. This suits callers in the middle of an event, such as the key handler, where a
// message box would start a nested loop.
void TBorlexOM::GuardedLater(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const EBorlexError& error) {
        // The caught object ends with the catch block, so the lambda holds its own copy. The
        // window as context drops the pending call if the window is destroyed first.
        QTimer::singleShot(0, this, [error] { ApplicationShowException(error); });
    } catch (const std::exception& error) {
        // A std::exception cannot be copied through its base class without losing its text, so the
        // text is moved into an EBorlexError.
        const EBorlexError copy = EBorlexError::CreateStr(QString::fromUtf8(error.what()));
        QTimer::singleShot(0, this, [copy] { ApplicationShowException(copy); });
    }
}

TBorlexTreeView* TBorlexOM::ActiveTreeView() const
{
    // Page 0 holds the databases tree; every other page index leads to the system tree.
    return DatabasesPageActive() ? FDB_TreeView : FSY_TreeView;
}

bool TBorlexOM::DatabasesPageActive() const
{
    return FMainPageControl->currentIndex() == 0;
}

QTreeWidgetItem* TBorlexOM::WOM_GetSelectedNode() const
{
    return ActiveTreeView()->currentItem();
}

TWOM_Elementar* TBorlexOM::SelectedWOMNode() const
{
    // The cast gives null for a tree node whose data object is not a TWOM_Elementar, so callers
    // have to check the result.
    return dynamic_cast<TWOM_Elementar*>(TBorlexTreeView::NodeData(WOM_GetSelectedNode()));
}

QPoint TBorlexOM::WOM_GetSelNodePos() const
{
    return ActiveTreeView()->SelectedNodeMethodPosition();
}

QPoint TBorlexOM::WOM_GetSelMethodPos() const
{
    // With no current entry the position falls back to the top left corner of the list. Otherwise
    // the item's rectangle is in viewport coordinates and has to be mapped through the viewport,
    // not through the list itself.
    QListWidgetItem* item = FMethodListView->currentItem();
    if (!item)
        return FMethodListView->mapToGlobal(QPoint());
    return FMethodListView->viewport()->mapToGlobal(FMethodListView->visualItemRect(item).bottomRight());
}

QMenu* TBorlexOM::TreePopupMenu(const TBorlexTreeView* tree) const
{
    return tree == FDB_TreeView ? FDBPopup : FSYPopup;
}

// ---- Command list

void TBorlexOM::WOM_ShowMethods()
{
    // Works out a text key of all that would be shown, compares it with the key of the last build,
    // and refills the list and the menu through ShowMethodItems when they differ.
    // FinishShowMethods runs in both cases, because the two graphics buttons depend on the node
    // and are not part of the key.
    const bool databasesPage = DatabasesPageActive();
    QMenu* popup = TreePopupMenu(ActiveTreeView());
    const QString prefix = databasesPage ? u"DB"_s : u"SY"_s;
    TWOM_Elementar* node = SelectedWOMNode();
    const TW3_Methods* nodeMethods = node ? &node->BuildMethodList() : nullptr;
    const TBorlexImageList* methodImages = MethodImagesMasked();
    const TBorlexImageList* nodeImages = PropImagesMasked();
    // What the list and the pop-up menu show: where it is what they show already (the next node
    // of the same kind, an object after the object created before it), they stay as they are
    // instead of being made anew and painted again.
    QString shown = prefix + u'|' + QString::number(quintptr(popup)) + u'|' +
                    QString::number(quintptr(methodImages)) + u'|' + QString::number(quintptr(nodeImages));
    for (qsizetype i = 0; nodeMethods && i < nodeMethods->Count(); ++i) {
        const TW3_Method& method = nodeMethods->At(i);
        // The same filter as in ShowMethodItems; a command that passes one but not the other would
        // make the key differ from what is on the screen.
        if ((method.MethodCallType != MCT_Icon && method.MethodCallType != MCT_Popup) || !method.MethodWOMVisible)
            continue;
        int32_t popupImage = method.PopupImage;
        // The image is resolved here exactly as for the menu entry, so that a changed image in the
        // reference record also changes the key.
        if (popupImage == -1) {
            const TW3_MethodReferenz* reference = BorlexMethodReferenzes().FindMethodReferenz(method.MethodIdent);
            popupImage = reference ? reference->PopupImage : -1;
        }
        // The index is part of the key because the entries store it for the click handlers: the
        // same names at other positions are a different list. An entry at index 3 with image 12,
        // no pop-up image, built and granted, adds "|3:", its call type and ":12:-1:11:" followed
        // by its name.
        shown += u'|' + QString::number(i) + u':' + QString::number(int(method.MethodCallType)) + u':' +
                 QString::number(method.MethodImage) + u':' + QString::number(popupImage) + u':' +
                 (MethodBuilt(method.MethodIdent) && method.MethodBuiltForNode ? u'1' : u'0') + (method.MethodGranted ? u'1' : u'0') +
                 u':' + method.MethodName;
    }
    // Keeps "no node" apart from a node that has no visible command; both would give the same key
    // otherwise.
    if (!node)
        shown += u"|none"_s;
    // An equal key is not enough, since it tells only what was filled in last; MethodItemsAsShown
    // checks that the widgets still hold it.
    if (FShownMethods.has_value() && *FShownMethods == shown && MethodItemsAsShown(popup)) {
        // As after a rebuild: no command of the list current, the list at its top.
        FMethodListView->setCurrentItem(nullptr);
        FMethodListView->scrollToTop();
    } else {
        FShownMethods = shown;
        ShowMethodItems(node ? nodeMethods : nullptr, popup, prefix);
    }
    FinishShowMethods(node);
}

// Fills the icon list and the pop-up menu from the same method list and then records what was
// filled in. A null list leaves both empty.
void TBorlexOM::ShowMethodItems(const TW3_Methods* nodeMethods, QMenu* popup, const QString& prefix)
{
    const TBorlexImageList* methodImages = MethodImagesMasked();
    const TBorlexImageList* nodeImages = PropImagesMasked();
    // Painting stays off until the list is complete, so the cleared and half-filled states are not
    // drawn.
    FMethodListView->setUpdatesEnabled(false);
    FMethodListView->clear();
    popup->clear();
    if (nodeMethods) {
        const TW3_Methods& methods = *nodeMethods;
        for (qsizetype i = 0; i < methods.Count(); ++i) {
            const TW3_Method& method = methods.At(i);
            // The list takes the icon commands alone; the pop-up menu below takes both kinds.
            if (method.MethodCallType != MCT_Icon || !method.MethodWOMVisible)
                continue;
            auto* item = new QListWidgetItem(method.MethodName, FMethodListView);
            if (methodImages)
                item->setIcon(methodImages->Icon(method.MethodImage));
            // The entry carries the method's index, not its row, as skipped methods shift the
            // rows. If method 0 is a pop-up command and method 1 an icon command, row 0 carries 1.
            item->setData(Qt::UserRole, static_cast<qlonglong>(i));
            item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
            if (const QString refusal = MethodRefusal(method); !refusal.isEmpty()) {
                // The entry stays in view with the reason as its tooltip; without the enabled flag
                // it cannot be activated by the user.
                item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
                item->setToolTip(refusal);
            }
        }
        // The helper may capture by reference because it is called only inside this function. The
        // handler connected inside it lives as long as the action and therefore copies the index.
        const auto addPopupItems = [&](TMethodCallType callType) {
            for (qsizetype i = 0; i < methods.Count(); ++i) {
                const TW3_Method& method = methods.At(i);
                if (method.MethodCallType != callType || !method.MethodWOMVisible)
                    continue;
                QString caption = method.MethodName;
                // A method name may hold line breaks for the text under its icon; a menu caption
                // needs a single line.
                caption.replace(u'\n', u' ');
                QAction* action = popup->addAction(caption);
                // The number in the name is the method index that WOM_MethodPopupClick receives,
                // not the position in the menu.
                action->setObjectName(prefix + u"Popup"_s + QString::number(i));
                int32_t image = method.PopupImage;
                if (image == -1) {
                    const TW3_MethodReferenz* reference =
                        BorlexMethodReferenzes().FindMethodReferenz(method.MethodIdent);
                    image = reference ? reference->PopupImage : -1;
                }
                if (nodeImages && image >= 0)
                    action->setIcon(nodeImages->Icon(image));
                if (const QString refusal = MethodRefusal(method); !refusal.isEmpty()) {
                    action->setEnabled(false);
                    action->setToolTip(refusal);
                }
                connect(action, &QAction::triggered, this,
                        [this, i] { Guarded([this, i] { WOM_MethodPopupClick(i); }); });
            }
        };
        // Pop-up commands come first, then the icon commands. The separator is added only when the
        // first group put something in, so the menu does not begin with a line.
        addPopupItems(MCT_Popup);
        if (!popup->isEmpty())
            popup->addSeparator()->setObjectName(prefix + u"Popup999"_s);
        addPopupItems(MCT_Icon);
    }
    FMethodListView->setUpdatesEnabled(true);
    // The snapshot for MethodItemsAsShown is taken last, when texts and flags are final. The
    // separator counts as an action: two pop-up and three icon commands give a count of 6.
    FShownMethodItems.clear();
    for (int i = 0; i < FMethodListView->count(); ++i) {
        const QListWidgetItem* item = FMethodListView->item(i);
        FShownMethodItems.emplace_back(item->text(), item->flags());
    }
    FShownPopupActions = popup->actions().size();
}

// Compares the text and flags of each list entry, but the menu just by its number of actions. An
// empty list is reported as not shown, so it is filled anew on each call.
bool TBorlexOM::MethodItemsAsShown(const QMenu* popup) const
{
    // Someone else may have changed the list or the menu since.
    if (FMethodListView->count() == 0 || FMethodListView->count() != qsizetype(FShownMethodItems.size()) ||
        popup->actions().size() != FShownPopupActions)
        return false;
    for (int i = 0; i < FMethodListView->count(); ++i) {
        const QListWidgetItem* item = FMethodListView->item(i);
        if (item->text() != FShownMethodItems[size_t(i)].first || item->flags() != FShownMethodItems[size_t(i)].second)
            return false;
    }
    return true;
}

void TBorlexOM::FinishShowMethods(TWOM_Elementar* node)
{
    // Without users there is nobody to restrict, and both buttons start out as allowed.
    const TWClass_BorlexUsers* users = Users();
    bool graphics = !users || users->CanUseLayoutMain();
    bool layouts = !users || users->CanUseLayoutWLL();
    // Both buttons lead to the same window, so a node that hides that command takes away both.
    if (graphics && node && node->IsHiddenMethod(CWT_GrfMain))
        graphics = layouts = false;
    FTB_Graph->setVisible(graphics);
    FTB_QV->setVisible(layouts);
    // Both buttons start the graphics window.
    const bool graphicsBuilt = MethodBuilt(CWT_GrfMain);
    for (QToolButton* button : {FTB_Graph, FTB_QV}) {
        button->setEnabled(graphicsBuilt);
        // The tooltip is put together from the stored hint each time; adding to the current
        // tooltip would make the text grow with each selected node.
        button->setToolTip(graphicsBuilt ? button->property("Hint").toString()
                                         : button->property("Hint").toString() + u"\n"_s +
                                               LocalizedString(TextMethodNotBuilt));
    }
}

// Starts a command on the current node of the tree it belongs to and refreshes the command list
// afterwards, also when no reference was found. That refresh builds the node's method list again,
// so callers must not hold references into the old one.
bool TBorlexOM::WOM_StartMethod(TMethodIdent type, int32_t globalIndex, const QPoint& position,
                                TEW_PosType posType, const std::function<void(TBorlexMethodForm*)>& onCreate,
                                TW_Borlex* methodParams)
{
    // This command is refused while the open commands do not allow a change; nothing is refreshed
    // in that case.
    if (type == CWT_PrnSVZ && !BorlexMethods().CheckAllowChange(false, true))
        return false;
    // For CWT_ExecutePIFunc the ident alone does not tell which function is meant, so the global
    // index picks the record. The other commands are found by their ident, and the callers in this
    // window that have no index pass -1.
    const TW3_MethodReferenz* reference = type == CWT_ExecutePIFunc
                                              ? BorlexMethodReferenzes().At(globalIndex)
                                              : BorlexMethodReferenzes().FindMethodReferenz(type);
    bool shown = false;
    if (reference) {
        // The tree comes from the record and may be the one on the hidden page; the active tree is
        // used just for commands tied to neither.
        TBorlexTreeView* tree = reference->MethodTree == MTT_DB    ? FDB_TreeView
                                : reference->MethodTree == MTT_SYS ? FSY_TreeView
                                                                   : ActiveTreeView();
        auto* node = dynamic_cast<TWOM_Elementar*>(TBorlexTreeView::NodeData(tree->currentItem()));
        TBorlexMethodForm* form =
            ShowBorlexMethod(type, globalIndex, position, posType, node, onCreate, methodParams);
        // A null form can still mean success, when a form of this command is already open.
        shown = form != nullptr || BorlexMethods().HasMethodForm(type);
    }
    WOM_ShowMethods();
    return shown;
}

// An empty file name means that nothing is to be loaded. An open graphics window is reused and
// switched over; otherwise the wishes are handed to the new window while it is created.
void TBorlexOM::WOM_StartGraphics(bool quickView, const QString& file)
{
    if (auto* open = dynamic_cast<TGRF_MAIN*>(BorlexMethods().FindMethodForm(CWT_GrfMain))) {
        WOM_StartMethod(CWT_GrfMain, -1, QPoint(), ewpt_Ignore, {}, nullptr);
        // Quick view is switched on here only when there is no file; with a file, the LoadFile
        // call below does the work.
        if (!quickView)
            open->ShowFullGraphic();
        else if (file.isEmpty())
            ApplicationRunGuarded([open] { open->QuickView_On(); });
        if (!file.isEmpty())
            ApplicationRunGuarded([open, &file] { open->LoadFile(file, false, true, false); });
        return;
    }
    // The callback copies both values, so it does not depend on the caller's string.
    WOM_StartMethod(CWT_GrfMain, -1, QPoint(), ewpt_Ignore,
                    [quickView, file](TBorlexMethodForm* form) {
                        if (auto* graphics = dynamic_cast<TGRF_MAIN*>(form)) {
                            graphics->StartWithQV = quickView;
                            graphics->LoadOnStartFile = file;
                        }
                    },
                    nullptr);
}

void TBorlexOM::WOM_MethodListDblClick(QListWidgetItem* item)
{
    if (!item)
        return;
    // The index was stored by ShowMethodItems. The list may have been built again since, so it is
    // checked against the current count before use.
    const qsizetype index = item->data(Qt::UserRole).toLongLong();
    const TW3_Methods& methods = BorlexNodeMethodList();
    if (index < 0 || index >= methods.Count())
        return;
    // This has to be a copy: WOM_StartMethod ends by building the method list again, which could
    // leave a reference pointing at changed or freed entries.
    const TW3_Method method = methods.At(index);
    const std::unique_ptr<TWClass_String> params = MethodStartParams(method);
    WOM_StartMethod(method.MethodIdent, method.GlobalMethodIndex, WOM_GetSelMethodPos(), ewpt_TopLeft, {},
                    params.get());
    // The command may have opened or closed a non-modal window, which changes the bar of open
    // commands.
    WOM_RefreshActiveMethodList();
}

void TBorlexOM::WOM_MethodPopupClick(qsizetype methodIndex)
{
    // A menu entry can be triggered after the state it was built for has gone, so a running action
    // or a missing selection ends the call without a message.
    if (BorlexProgramFlags().ActionInProgress || !WOM_GetSelectedNode())
        return;
    const TW3_Methods& methods = BorlexNodeMethodList();
    if (methodIndex < 0 || methodIndex >= methods.Count())
        return;
    const TW3_Method method = methods.At(methodIndex);
    const std::unique_ptr<TWClass_String> params = MethodStartParams(method);
    WOM_StartMethod(method.MethodIdent, method.GlobalMethodIndex, WOM_GetSelNodePos(), ewpt_TopLeft, {},
                    params.get());
    WOM_RefreshActiveMethodList();
}

// ---- Trees

void TBorlexOM::WOM_SetFocus()
{
    if (TreesShown())
        ActiveTreeView()->setFocus();
}

// Returns how many databases were closed, 0 also when there is no databases root. The commands are
// refreshed only if one was closed, as the selection may then have changed.
int TBorlexOM::WOM_CloseLostDatabases()
{
    auto* databases = dynamic_cast<TWOMDB_Databases*>(FDatabasesRoot.get());
    const int closed = databases ? databases->CloseLostDatabases() : 0;
    if (closed > 0)
        WOM_ShowMethods();
    return closed;
}

QStringList TBorlexOM::WOM_LostDatabaseNames() const
{
    const auto* databases = dynamic_cast<const TWOMDB_Databases*>(FDatabasesRoot.get());
    return databases ? databases->LostDatabaseNames() : QStringList();
}

void TBorlexOM::WOM_ExpandDataBases()
{
    if (FDB_TreeView->topLevelItemCount() > 0)
        FDB_TreeView->topLevelItem(0)->setExpanded(true);
    // Queued events are handled before the caller goes on, so other handlers can run inside this
    // call.
    QCoreApplication::processEvents();
}

void TBorlexOM::WOM_ExpandSystem()
{
    if (FSY_TreeView->topLevelItemCount() > 0)
        FSY_TreeView->topLevelItem(0)->setExpanded(true);
    QCoreApplication::processEvents();
}

void TBorlexOM::TB_StartClick()
{
    // Clicks during the start-up are ignored; FinishStartup sets the flag once the start-up
    // commands have been queued.
    if (!BorlexProgramFlags().StartupComplete)
        return;
    WOM_SetFocus();
    TBorlexTreeView* tree = ActiveTreeView();
    if (tree->topLevelItemCount() > 0)
        tree->topLevelItem(0)->setExpanded(true);
    // The databases root is asked whichever page is in front.
    if (auto* databases = dynamic_cast<TWOMDB_Databases*>(FDatabasesRoot.get()))
        databases->CheckAutoOpenDatabases();
}

bool TBorlexOM::WOM_TreeViewCanChange()
{
    return BorlexMethods().CheckAllowChange(true, true);
}

// Brings the command list, the open commands and, after a right click, the pop-up menu in line
// with the new node. The order matters: the menu is refilled by WOM_ShowMethods and opens only
// when the open commands have taken the change without an exception.
void TBorlexOM::WOM_TreeViewOnChange(TBorlexTreeView* tree, QTreeWidgetItem* node)
{
    if (tree != ActiveTreeView())
        return;
    TBorlexMethods& methods = BorlexMethods();
    bool openPopup = false;
    // The right-click mark is taken back before the nesting check, so that a later change by
    // keyboard or program does not open a menu.
    if (methods.WOMRightMouseClick) {
        methods.WOMRightMouseClick = false;
        openPopup = true;
    }
    if (methods.WOMInNodeChange)
        return;
    // Handlers called below may move the selection themselves; the flag makes such nested changes
    // return at once.
    methods.WOMInNodeChange = true;
    try {
        WOM_ShowMethods();
        try {
            methods.TreeViewChange(dynamic_cast<TWOM_Elementar*>(TBorlexTreeView::NodeData(node)));
        } catch (...) {
            // The open commands get the chance to react to their failed change before the error
            // goes on to the caller.
            methods.TreeViewChangeException();
            throw;
        }
        if (openPopup) {
            QMenu* popup = TreePopupMenu(tree);
            if (!popup->isEmpty())
                popup->popup(tree->viewport()->mapToGlobal(methods.WOMRightMousePos));
        }
    } catch (...) {
        // The flag has to be reset on the error path too, or every later change of the selection
        // would be ignored.
        methods.WOMInNodeChange = false;
        throw;
    }
    methods.WOMInNodeChange = false;
}

void TBorlexOM::WOM_MainPageChange()
{
    // The page control can report a change before both trees have been created.
    if (!FDB_TreeView || !FSY_TreeView)
        return;
    WOM_TreeViewOnChange(ActiveTreeView(), ActiveTreeView()->currentItem());
}

void TBorlexOM::WOM_TreeViewOnExpanding(QTreeWidgetItem* node)
{
    // Building children or closing the node again can raise the expanding event once more; the
    // nested call must not build a second time.
    if (FInTreeViewOnExpanding)
        return;
    auto* womNode = dynamic_cast<TWOM_Elementar*>(TBorlexTreeView::NodeData(node));
    if (!womNode)
        return;
    FInTreeViewOnExpanding = true;
    try {
        // The node builds its children itself and decides whether it opens.
        bool allowExpansion = false;
        // The flag starts as false, so a node that does not allow the expansion expressly stays
        // closed.
        womNode->TreeViewUI_HandleExpandingEvent(allowExpansion);
        if (!allowExpansion)
            node->setExpanded(false);
        // A database the user opened here may be new to the program.
        if (auto* database = dynamic_cast<TWOMDB_Database*>(womNode))
            database->OfferToPrepareNewDatabase();
        // The plug-ins that start on their own when such a node opens, each on this node.
        std::vector<int32_t> plugins;
        // The plug-ins are collected before WOM_ShowMethods, which builds the list of the selected
        // node, and that need not be the node being opened.
        if (allowExpansion) {
            womNode->BuildMethodList();
            BorlexMethods().GetAutoStartPlugins(plugins);
        }
        WOM_ShowMethods();
        for (const int32_t index : plugins) {
            if (TW3_MethodReferenz* record = BorlexMethodReferenzes().At(index)) {
                // The node has to be stored before the message is posted, because the message
                // carries nothing but the plug-in's index.
                record->MethodPlugin->ExpandingNode = womNode;
                PostBorlexMessage({57, index, {}});
            }
        }
    } catch (...) {
        FInTreeViewOnExpanding = false;
        node->setExpanded(false);
        throw;
    }
    FInTreeViewOnExpanding = false;
}

void TBorlexOM::WOM_TreeViewOnDblClick(QTreeWidgetItem* node)
{
    if (TW_Borlex* object = TBorlexTreeView::NodeData(node))
        object->TreeViewUI_HandleOnDblClick();
}

void TBorlexOM::WOM_TreeViewOnMouseDown(TBorlexTreeView* tree, const QPoint& position)
{
    QTreeWidgetItem* node = tree->itemAt(position);
    if (!node)
        return;
    // Selecting the current node again raises no change, so the menu, which already fits this
    // node, is opened here.
    if (node == tree->currentItem()) {
        QMenu* popup = TreePopupMenu(tree);
        if (!popup->isEmpty())
            popup->popup(tree->viewport()->mapToGlobal(position));
        return;
    }
    if (!WOM_TreeViewCanChange())
        return;
    // The change handler opens the pop-up menu of the newly selected node.
    TBorlexMethods& methods = BorlexMethods();
    // The mark and the position are set before the selection changes, because the change handler
    // runs inside setCurrentItem. The reset afterwards covers the case that no handler took the
    // mark.
    methods.WOMRightMouseClick = true;
    methods.WOMRightMousePos = position;
    tree->setCurrentItem(node);
    methods.WOMRightMouseClick = false;
}

bool TBorlexOM::WOM_TreeViewOnKey(TBorlexTreeView* tree, const QKeyEvent& key)
{
    QTreeWidgetItem* node = tree->currentItem();
    if (!node)
        return false;
    // The Enter key of the number pad arrives with the keypad modifier; without removing it, that
    // key would not count as pressed alone.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool menuKey = (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
                         (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
    if (menuKey) {
        QMenu* popup = TreePopupMenu(tree);
        if (!popup->isEmpty()) {
            // Scrolling comes first, since the rectangle of a node outside the visible part would
            // place the menu away from the tree.
            tree->scrollToItem(node);
            const QRect rect = tree->visualItemRect(node);
            popup->popup(tree->viewport()->mapToGlobal(QPoint(rect.left() + 16, rect.bottom())));
        }
        // The key counts as handled even when the menu is empty, so it is not passed on for other
        // use.
        return true;
    }
    if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        // Capturing by reference is fine here, as GuardedLater calls the handler before it
        // returns.
        GuardedLater([&] { WOM_TreeViewOnDblClick(node); });
        return true;
    }
    return false;
}

// Returns the tree node of a database that is already registered with the application, or null
// when the root, the application or the node is missing.
QTreeWidgetItem* TBorlexOM::AddDatabaseNode(const QString& databaseName)
{
    auto* databases = dynamic_cast<TWOMDB_Databases*>(FDatabasesRoot.get());
    TWClass_BorlexApplication* application = BorlexApplication();
    if (!databases || !application)
        return nullptr;
    // A root that never opened builds every database node, the new one included, when it opens.
    if (databases->Count() == 0) {
        if (FDB_TreeView->topLevelItemCount() > 0)
            FDB_TreeView->topLevelItem(0)->setExpanded(true);
    } else {
        TWClass_Databases* registered = application->Databases();
        for (qsizetype i = 0; i < registered->Count(); ++i) {
            if (registered->Item(i)->DatabaseName().compare(databaseName, Qt::CaseInsensitive) == 0) {
                // The position in the application's list is passed on, not the name. Names are
                // compared without regard to case and the first match ends the search.
                databases->AddNewDB(i);
                break;
            }
        }
    }
    TWOMDB_Database* node = databases->FindDatabaseByName(databaseName);
    return node ? dynamic_cast<QTreeWidgetItem*>(node->TreeViewUI_TreeNode()) : nullptr;
}

void TBorlexOM::RefreshSystemNodes(bool dictionariesOnly)
{
    auto* system = dynamic_cast<TWOMSY_System*>(FSystemRoot.get());
    if (!system)
        return;
    // The dictionaries are refreshed in each case; data types and object types join them unless
    // the caller wants the dictionaries alone.
    std::vector<const TW_MetaClass*> classes{&TWOMSY_Dictionaries::StaticClass()};
    if (!dictionariesOnly) {
        classes.push_back(&TWOMSY_DataTypes::StaticClass());
        classes.push_back(&TWOMSY_ObjectTypes::StaticClass());
    }
    for (const TW_MetaClass* cls : classes) {
        if (TWOM_Elementar* node = system->GetSystemClass(*cls))
            node->Refresh(false, false);
    }
}

// ---- Bar of open commands

void TBorlexOM::WOM_RefreshActiveMethodList()
{
    TBorlexMethods& methods = BorlexMethods();
    // The open commands are gathered first, because the loop below walks through
    // ActiveScreenMethods.
    methods.RefreshActiveScreenMethods();
    methods.ActiveNoModalMethods.clear();
    FMethodIconPanel->setVisible(false);
    // Only direct children are deleted: each takes its own children with it, and a nested widget
    // in the list would be deleted twice.
    qDeleteAll(FMethodIconPanel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    int placed = 0;
    for (const TMethodIdent ident : methods.ActiveScreenMethods) {
        if (!IsNoModal(ident))
            continue;
        TBorlexMethodForm* form = methods.FindMethodForm(ident);
        const TW3_MethodReferenz* reference = BorlexMethodReferenzes().FindMethodReferenz(ident);
        // The place counts the entries shown, not the loop steps, so a skipped command leaves no
        // gap.
        const int x = ActiveMethodStep * placed;
        methods.ActiveNoModalMethods.push_back(ident);
        auto* marker = new QFrame(FMethodIconPanel);
        marker->setObjectName(u"ActiveMethodMarker"_s);
        marker->setProperty("Tag", static_cast<int>(ident));
        marker->setGeometry(x + 5, 0, 76, 52);
        marker->setFrameShape(QFrame::Box);
        marker->setStyleSheet(u"QFrame { border: 1px solid #F7CEA5; }"_s);
        // The frame around the icon marks a command whose form is visible at present.
        marker->setVisible(form && form->isVisible());
        auto* button = new QToolButton(FMethodIconPanel);
        button->setObjectName(u"ActiveMethodButton"_s);
        button->setProperty("Tag", static_cast<int>(ident));
        button->setAutoRaise(true);
        button->setGeometry(x + 6, 1, 50, 50);
        button->setIconSize(QSize(48, 48));
        button->setToolTip(form ? form->windowTitle() : QString());
        if (reference && reference->MethodImage != MI_Empty && MethodImagesMasked())
            button->setIcon(MethodImagesMasked()->Icon(reference->MethodImage));
        connect(button, &QToolButton::clicked, this,
                [this, ident] { Guarded([this, ident] { WOM_ActiveMethodClick(ident); }); });
        auto* close = new QToolButton(FMethodIconPanel);
        close->setObjectName(u"ActiveMethodClose"_s);
        // The negative ident tells the close button from the icon button: WOM_FindMethodButton
        // does not mix them up, and WOM_ActiveMethodClick takes it as a wish to close.
        close->setProperty("Tag", -static_cast<int>(ident));
        close->setAutoRaise(true);
        close->setGeometry(x + 59, 1, 18, 18);
        close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
        close->setToolTip(LocalizedString(3195));
        connect(close, &QToolButton::clicked, this, [this, ident] {
            Guarded([this, ident] { WOM_ActiveMethodClick(-static_cast<int32_t>(ident)); });
        });
        ++placed;
    }
    if (placed == 0) {
        FBT_CloseAllMethods->setEnabled(false);
        FMethodIconPanel->resize(0, FMethodIconPanel->height());
    } else {
        FMethodIconPanel->resize(ActiveMethodStep * placed + 5, FMethodIconPanel->height());
        FMethodIconPanel->setVisible(true);
        for (QWidget* child :
             FMethodIconPanel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Markers are left out, because their visibility has a meaning of its own and was set
            // above.
            if (child->objectName() != u"ActiveMethodMarker"_s)
                child->setVisible(true);
        }
        FBT_CloseAllMethods->setEnabled(true);
    }
    // Comes last, as the scroll buttons depend on the panel's final width and visibility.
    WOM_CheckIconScoller();
}

// Exactly the markers with this ident stay visible; a value that no marker carries hides them all.
void TBorlexOM::WOM_HighlightActiveMethod(int32_t method)
{
    const QList<QWidget*> markers = FMethodIconPanel->findChildren<QWidget*>(u"ActiveMethodMarker"_s);
    for (QWidget* marker : markers)
        marker->setVisible(marker->property("Tag").toInt() == method);
}

// A positive value finds the icon button of a command, a negative one its close button; null means
// that the bar has no such button.
QToolButton* TBorlexOM::WOM_FindMethodButton(int32_t method) const
{
    const QList<QToolButton*> buttons =
        FMethodIconPanel->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (QToolButton* button : buttons) {
        if (button->property("Tag").toInt() == method)
            return button;
    }
    return nullptr;
}

void TBorlexOM::WOM_ShowF8ActiveMethod(bool previous)
{
    TBorlexMethods& methods = BorlexMethods();
    methods.RefreshActiveScreenMethods();
    const int index = methods.CurrentActiveNoModalMethodIndex();
    const int count = static_cast<int>(methods.ActiveScreenMethods.size());
    if (index < 0 || count == 0)
        return;
    // Steps round in a circle. Adding the count keeps the value from going below zero: with three
    // commands, going back from 0 gives (0 - 1 + 3) % 3 = 2, and going on from 2 gives 0.
    const int next = previous ? (index - 1 + count) % count : (index + 1) % count;
    const TMethodIdent ident = methods.ActiveScreenMethods.at(static_cast<size_t>(next));
    // A command without a button in the bar is not brought to the front.
    if (WOM_FindMethodButton(ident))
        WOM_ActiveMethodClick(ident);
}

void TBorlexOM::WOM_CheckIconScoller()
{
    // After commands were closed, a panel scrolled to the left could lie almost wholly out of
    // view. At x = -182 with one entry left, 96 pixels wide, the right edge is at -86, so the
    // panel goes back to the start.
    if (FMethodIconPanel->x() + FMethodIconPanel->width() < 10)
        FMethodIconPanel->move(0, 0);
    const int bound = FPNMethodScrollBound->width();
    // isHidden tells whether the panel itself was hidden; isVisible would also be false while the
    // main window is not on the screen.
    const bool shown = !FMethodIconPanel->isHidden();
    const bool scroll = shown && (FMethodIconPanel->width() > bound || FMethodIconPanel->x() < 0);
    FBTMethLeft->setVisible(scroll);
    FBTMethRight->setVisible(scroll);
    // Four entries are 369 pixels wide. With a bound of 300 and x = 0, only the left button is
    // enabled; at x = -91 the right edge is at 278, so only the right one is.
    FBTMethLeft->setEnabled(FMethodIconPanel->x() + FMethodIconPanel->width() > bound);
    FBTMethRight->setEnabled(FMethodIconPanel->x() < 0);
}

void TBorlexOM::WOM_ActiveMethodClick(int32_t tag)
{
    if (tag < 0) {
        // The close request is posted with the positive ident instead of being carried out here: a
        // refresh of the bar deletes the very button whose click is being handled.
        PostBorlexMessage({48, -tag, {}});
        return;
    }
    const auto ident = static_cast<TMethodIdent>(tag);
    TBorlexMethodForm* form = BorlexMethods().FindMethodForm(ident);
    if (!form || form->isVisible())
        return;
    const TW3_MethodReferenz* reference = BorlexMethodReferenzes().FindMethodReferenz(ident);
    // -1 stands for a command that is tied to no page, or has no record; its form comes to the
    // front on the current page.
    const int page = !reference || reference->MethodTree == MTT_Act ? -1
                     : reference->MethodTree == MTT_DB              ? 0
                                                                    : 1;
    if (page < 0 || page == FMainPageControl->currentIndex()) {
        form->BringMeToFront();
        return;
    }
    // Changing the page also changes the active node, so the open commands are asked before
    // anything is touched.
    if (!WOM_TreeViewCanChange())
        return;
    // The page control's own signal would run the change handler before the form is in front. It
    // is held back until the function ends, and WOM_MainPageChange is called by hand as the last
    // step.
    const QSignalBlocker blocker(FMainPageControl);
    FMainPageControl->setCurrentIndex(page);
    form->BringMeToFront();
    WOM_MainPageChange();
}

void TBorlexOM::BT_CloseAllMethodsClick()
{
    try {
        BorlexMethods().TryCloseAllBorlexMethods();
    } catch (...) {
        // Some commands may have closed before one of them failed, so the list and the bar are
        // refreshed on this path too before the error goes on.
        WOM_ShowMethods();
        WOM_RefreshActiveMethodList();
        throw;
    }
    WOM_ShowMethods();
    WOM_RefreshActiveMethodList();
}
