#include "gui/TBorlexFrameHandler.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_BorlexClipboard.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexCaptionPanel.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPopupMenu.h"
#include "gui/TBorlexScrollBox.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TWE_ComCtrlTreeViewHandler.h"
#include "gui/TWFRM_Collection.h"

#include <QAction>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TBorlexFrameHandlerDetail {

constexpr int FrameLeft = 6;
constexpr int FrameTop = 26;
constexpr int FrameBottom = 9;
constexpr int ClientMargin = 6;
constexpr uint16_t TextEditAsDialogHint = 3059;
constexpr uint16_t TextError = 2787;
constexpr uint16_t TextInputControl = 1635;
constexpr uint16_t TextConfirmation = 1732;
constexpr uint16_t TextDelete = 1717;
constexpr uint16_t TextReplaceAll = 5892;

// The pop-up entries: name, text number (0: separator), and the command.
struct TPopupEntry
{
    const char16_t* Name;
    uint16_t Text;
    TClipInsertOption Command;
};
constexpr TPopupEntry PopupEntries[] = {
    {u"PopCmdExpand", 2878, TClipInsertOption::tclpo_ExpandElement},
    {u"PopCmdCollapse", 2946, TClipInsertOption::tclpo_CollapseElement},
    {u"PopCmdBreak1", 0, TClipInsertOption{}},
    {u"PopCmdCopy", 5871, TClipInsertOption::tclpo_CopyClass},
    {u"PopCmdPaste", 5872, TClipInsertOption::tclpo_PasteClass},
    {u"PopCmdReplace", 5869, TClipInsertOption::tclpo_ReplaceItems},
    {u"PopCmdAdd", 5870, TClipInsertOption::tclpo_AddItems},
    {u"PopCmdBreak2", 0, TClipInsertOption{}},
    {u"PopCmdInsertNew", 5902, TClipInsertOption::tclpo_InsertNewElement},
    {u"PopCmdAddNew", 5891, TClipInsertOption::tclpo_AddNewElement},
    {u"PopCmdDelete", 5903, TClipInsertOption::tclpo_DeleteElement},
};

bool IsClientAligned(const TBorlexCaptionPanel* panel)
{
    const TW3PropertyFrame* frame = TBorlexFrameHandler::FrameOf(panel);
    return frame && frame->AlignClient;
}

QPoint NodePosition(const TW_Borlex* object)
{
    return object ? object->TreeViewUI_ScreenPosition() : QPoint(-1, -1);
}

} // namespace TBorlexFrameHandlerDetail

// Receives the queued notifications and watches the tree and the box for the handler.
class TBorlexFrameHandler::TContext : public QObject
{
public:
    explicit TContext(TBorlexFrameHandler* handler) : FHandler(handler) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        TBorlexScrollBox* box = FHandler->FPropertyBox;
        TBorlexTreeView* tree = FHandler->FPropertyTreeView;
        if (box && watched == box->viewport() && event->type() == QEvent::Resize)
            FHandler->AdjustPropsBox();
        if (tree && watched == tree->viewport() && event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton) {
                // A right click selects a node; only on the selected node it opens the menu.
                QTreeWidgetItem* node = tree->itemAt(mouse->position().toPoint());
                if (node && node == tree->currentItem()) {
                    FHandler->UpdatePopupMenu();
                    if (FHandler->FPopupMenu)
                        FHandler->FPopupMenu->popup(
                            tree->viewport()->mapToGlobal(mouse->position().toPoint()));
                } else if (node && FHandler->CanLeaveNode()) {
                    tree->setCurrentItem(node);
                }
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TBorlexFrameHandler* FHandler;
};

TBorlexFrameHandler::TBorlexFrameHandler() : FContext(std::make_unique<TContext>(this)) {}

TBorlexFrameHandler::~TBorlexFrameHandler()
{
    ClearFrames();
    DoneTreeViewLink();
}

void TBorlexFrameHandler::Notify(uint16_t notification, uint16_t param, TW_Borlex* sender)
{
    FrameSenderClass = sender;
    QMetaObject::invokeMethod(
        FContext.get(),
        [this, notification, param, sender] {
            FrameSenderClass = sender;
            // A page's change runs in an event of its own: a failure is shown, never left to the
            // event loop.
            if (OnNotify)
                ApplicationRunGuarded([&] { OnNotify(notification, param, sender); });
        },
        Qt::QueuedConnection);
}

// ---- Link

void TBorlexFrameHandler::InitTreeViewLink(TBorlexTreeView* treeView, TBorlexPanel* panel,
                                           TBorlexScrollBox* box)
{
    FPropertyTreeView = treeView;
    FPropertyPanel = panel;
    FPropertyBox = box;
    if (box) {
        box->setWidgetResizable(false);
        box->viewport()->installEventFilter(FContext.get());
    }
    if (!treeView)
        return;
    treeView->CanChangeCurrent = [this](QTreeWidgetItem*, QTreeWidgetItem*) { return CanLeaveNode(); };
    QObject::connect(treeView, &QTreeWidget::currentItemChanged, FContext.get(),
                     [this](QTreeWidgetItem* current) { TreeSelectionChanged(current); });
    QObject::connect(treeView, &QTreeWidget::itemDoubleClicked, FContext.get(),
                     [this](QTreeWidgetItem* node) {
                         if (FPropertyTreeView)
                             Notify(fnt_DblClick, 0, GetNodeBorlexClass(node));
                     });
    treeView->viewport()->installEventFilter(FContext.get());
    if (treeView->contextMenuPolicy() != Qt::CustomContextMenu)
        BuildPopupMenu();
}

void TBorlexFrameHandler::DoneTreeViewLink()
{
    if (FPropertyTreeView) {
        FPropertyTreeView->CanChangeCurrent = nullptr;
        QObject::disconnect(FPropertyTreeView, nullptr, FContext.get(), nullptr);
        FPropertyTreeView->viewport()->removeEventFilter(FContext.get());
        delete FPopupMenu.data();
    }
    if (FPropertyBox)
        FPropertyBox->viewport()->removeEventFilter(FContext.get());
    FPropertyTreeView = nullptr;
    FPropertyPanel = nullptr;
    FPropertyBox = nullptr;
}

QMenu* TBorlexFrameHandler::PopupMenu() const
{
    return FPopupMenu.data();
}

void TBorlexFrameHandler::BuildPopupMenu()
{
    using namespace TBorlexFrameHandlerDetail;
    auto* menu = new TBorlexPopupMenu(FPropertyTreeView);
    for (const TPopupEntry& entry : PopupEntries) {
        const QString name = QString::fromUtf16(entry.Name);
        QAction* action = nullptr;
        if (entry.Text == 0) {
            action = menu->addSeparator();
            action->setObjectName(name);
            continue;
        }
        const TClipInsertOption command = entry.Command;
        action = AddPopupMenuItem(*menu, name, QString(), [this, command] {
            switch (command) {
            case TClipInsertOption::tclpo_CopyClass:
                CopyToClipboard();
                break;
            case TClipInsertOption::tclpo_PasteClass:
            case TClipInsertOption::tclpo_ReplaceItems:
            case TClipInsertOption::tclpo_AddItems:
                PasteFromClipboard(command);
                break;
            default:
                ElementCommand(command);
                break;
            }
        });
    }
    QObject::connect(menu, &QMenu::aboutToShow, FContext.get(), [this] { UpdatePopupMenu(); });
    FPopupMenu = menu;
}

void TBorlexFrameHandler::UpdatePopupMenu()
{
    using namespace TBorlexFrameHandlerDetail;
    if (!FPopupMenu)
        return;
    const QList<QAction*> actions = FPopupMenu->actions();
    TW_Borlex* selected = FrameSelectedClass();
    if (!FPropertyTreeView || !selected) {
        for (QAction* action : actions) {
            action->setVisible(false);
            if (!action->isSeparator())
                action->setText(QString());
        }
        return;
    }
    const bool hasChildren = selected->TreeViewUI_ChildCount() > 0;
    const bool expanded = hasChildren && selected->TreeViewUI_NodeIsExpanded();
    TTW_ClipboardInfo info;
    if (!ShowDisabled)
        selected->GetClipboardInfo(ClipboardClassType(), info);
    for (qsizetype i = 0; i < actions.size() && i < qsizetype(std::size(PopupEntries)); ++i) {
        QAction* action = actions.at(i);
        const TPopupEntry& entry = PopupEntries[i];
        bool visible = false;
        if (i == 0)
            visible = hasChildren;
        else if (i == 1)
            visible = expanded;
        else if (i == 2)
            visible = hasChildren || expanded;
        else if (entry.Text != 0)
            visible = !ShowDisabled && info.ClipboardInfo.testFlag(entry.Command);
        else
            visible = !ShowDisabled;
        action->setVisible(visible);
        if (entry.Text == 0)
            continue;
        if (!visible)
            action->setText(QString());
        else if (i <= 1)
            action->setText(LocalizedString(entry.Text));
        else if (i == 3)
            action->setText(LocalizedStringFmt(entry.Text, {TWVariant(selected->GetUserClassName())}));
        else
            action->setText(LocalizedStringFmt(entry.Text, {TWVariant(info.ItemClassName)}));
    }
}

// ---- The object

void TBorlexFrameHandler::SetAutoExpand(bool value)
{
    if (value == FAutoExpand)
        return;
    FAutoExpand = value;
    if (!FPropertyTreeView)
        return;
    QTreeWidgetItem* current = FPropertyTreeView->currentItem();
    TWE_ComCtrlTreeViewHandler* handler = FPropertyTreeView->TreeViewHandler();
    handler->BeginUpdate();
    if (value)
        FPropertyTreeView->expandAll();
    else
        FPropertyTreeView->collapseAll();
    handler->EndUpdate();
    if (current) {
        FPropertyTreeView->setCurrentItem(current);
        FPropertyTreeView->scrollToItem(current, QAbstractItemView::PositionAtTop);
    }
}

void TBorlexFrameHandler::SetPropertyObject(TW_Borlex* value)
{
    TW_Borlex* selected = FrameSelectedClass();
    LastDisconnectClassType = FPropertyObject && selected ? &selected->ClassType() : nullptr;
    if (value == FPropertyObject)
        return;
    ClearFrames();
    if (FPropertyObject)
        FPropertyObject->TreeViewUI_ClearConnection();
    if (FPropertyTreeView)
        FPropertyTreeView->TreeViewHandler()->Clear();
    FPropertyObject = value;
    if (!value || !FPropertyTreeView)
        return;
    InBuildingTree = true;
    TWE_ComCtrlTreeViewHandler* handler = FPropertyTreeView->TreeViewHandler();
    TW_Borlex* defaultClass = value->TreeViewUI_AddRootClassTree(handler);
    if (FAutoExpand) {
        handler->BeginUpdate();
        FPropertyTreeView->expandAll();
        handler->EndUpdate();
    }
    if (SelectDefaultClass && defaultClass && defaultClass->TreeViewUI_HasConnection())
        defaultClass->TreeViewUI_SelectNode();
    else if (FPropertyTreeView->topLevelItemCount() > 0)
        FPropertyTreeView->setCurrentItem(FPropertyTreeView->topLevelItem(0));
    InBuildingTree = false;
    Notify(fnt_SelectionChange, 0, FrameSelectedClass());
}

TW_Borlex* TBorlexFrameHandler::FrameSelectedClass() const
{
    return FPropertyTreeView ? GetNodeBorlexClass(FPropertyTreeView->currentItem()) : nullptr;
}

// ---- Frames

QWidget* TBorlexFrameHandler::BoxContent()
{
    if (!FPropertyBox)
        return nullptr;
    if (!FPropertyBox->widget()) {
        auto* content = new QWidget;
        FPropertyBox->setWidget(content);
    }
    return FPropertyBox->widget();
}

TBorlexCaptionPanel* TBorlexFrameHandler::MakeCaptionPanel(QWidget* parent, TW_Borlex* object,
                                                           const TW3PropertyFrameClass& frameClass, int top)
{
    using namespace TBorlexFrameHandlerDetail;
    auto* panel = new TBorlexCaptionPanel(parent);
    panel->SetPanelStyle(wps_PropertyBox);
    panel->SetHAlignment(bta_LeftJustify);
    panel->SetHTextOffset(11);
    panel->SetVAlignment(bta_LeftJustify);
    panel->SetVTextOffset(7);
    panel->SetTracing(1);
    panel->SetCaption(object->GetFrameMainCaption());
    if (const QString hint = object->FrameMainHint(); !hint.isEmpty())
        panel->CaptionLabel()->setToolTip(hint);
    const int width = parent->width();
    panel->setGeometry(0, top, width, FrameTop + FrameBottom);

    TW3PropertyFrame* frame = frameClass.Create(panel);
    frame->setParent(panel);
    frame->setObjectName(u"PropFrame"_s);
    MaxDesignWidth = std::max(MaxDesignWidth, frame->DesignWidth());
    frame->setGeometry(FrameLeft, FrameTop, width - 2 * FrameLeft, frame->DesignHeight());
    if (frame->ExecAsDialogMsg > 0) {
        auto* button = new TBorlexSpeedButton(panel);
        button->setObjectName(u"PropExecAsDialogBt"_s);
        button->BorlexSetup(width - 23 - 12, 2, 0, 0, TextEditAsDialogHint, GlyphI_Hammer, [this, frame] {
            SetExecuteAsDialogButton(false);
            ApplicationRunGuarded([frame] { frame->ExecuteAsDialog(static_cast<uint16_t>(frame->ExecAsDialogMsg)); });
            SetExecuteAsDialogButton(true);
        });
        button->resize(23, 23);
        button->setEnabled(!ShowDisabled);
    }
    frame->SetPropertyClassObject(object, this);
    frame->resize(frame->width(), frame->FindFramePanel()->height());
    panel->resize(width, FrameTop + frame->height() + FrameBottom);
    FActivePropertyFrames.emplace_back(panel);
    if (ShowDisabled)
        frame->SetFrameEditMode(false);
    frame->RunSetupEdits();
    if (frame->AlignClient) {
        panel->setGeometry(parent->rect());
        frame->setGeometry(ClientMargin, FrameTop, std::max(0, panel->width() - 2 * ClientMargin),
                           std::max(0, panel->height() - FrameTop - ClientMargin));
        frame->ClientAlignFramePanel();
    }
    frame->show();
    panel->show();
    return panel;
}

void TBorlexFrameHandler::MakePropertyFrame(QWidget* parent, TW_Borlex* forClass,
                                            const TW_Borlex* referenceType, int& sumHeight)
{
    sumHeight = 0;
    MaxDesignWidth = 0;
    if (!parent || !forClass)
        return;
    if (const TW3PropertyFrameClass* frameClass = FrameClassRegistry().FindClass(forClass, referenceType)) {
        // The height counted is the designed one, also for a frame that then fills the box.
        TBorlexCaptionPanel* panel = MakeCaptionPanel(parent, forClass, *frameClass, 0);
        const TW3PropertyFrame* frame = FrameOf(panel);
        sumHeight = frame && frame->AlignClient
                        ? TBorlexFrameHandlerDetail::FrameTop + frame->DesignHeight() +
                              TBorlexFrameHandlerDetail::FrameBottom
                        : panel->height();
        return;
    }
    for (const auto& item : forClass->Items()) {
        TW_Borlex* child = item ? item->AsBorlex() : nullptr;
        if (!child)
            continue;
        if (const TW3PropertyFrameClass* frameClass = FrameClassRegistry().FindClass(child, referenceType))
            sumHeight += MakeCaptionPanel(parent, child, *frameClass, sumHeight)->height();
    }
}

void TBorlexFrameHandler::ClearFrames()
{
    for (const QPointer<TBorlexCaptionPanel>& panel : FActivePropertyFrames) {
        if (!panel)
            continue;
        // The frame may be the sender of the event being handled: it goes after it returned.
        panel->hide();
        panel->setParent(nullptr);
        panel->deleteLater();
    }
    FActivePropertyFrames.clear();
    FSumHeight = 0;
}

std::vector<TBorlexCaptionPanel*> TBorlexFrameHandler::ActivePropertyFrames() const
{
    std::vector<TBorlexCaptionPanel*> panels;
    for (const QPointer<TBorlexCaptionPanel>& panel : FActivePropertyFrames) {
        if (panel)
            panels.push_back(panel.data());
    }
    return panels;
}

std::vector<TW3PropertyFrame*> TBorlexFrameHandler::ActiveFrames() const
{
    std::vector<TW3PropertyFrame*> frames;
    for (TBorlexCaptionPanel* panel : ActivePropertyFrames()) {
        if (TW3PropertyFrame* frame = FrameOf(panel))
            frames.push_back(frame);
    }
    return frames;
}

TW3PropertyFrame* TBorlexFrameHandler::FrameOf(const QWidget* captionPanel)
{
    return captionPanel
               ? captionPanel->findChild<TW3PropertyFrame*>(u"PropFrame"_s, Qt::FindDirectChildrenOnly)
               : nullptr;
}

int TBorlexFrameHandler::InputFramesHeight() const
{
    int height = 0;
    for (TBorlexCaptionPanel* panel : ActivePropertyFrames())
        height += panel->height();
    return height;
}

void TBorlexFrameHandler::AdjustScrollBoxHeight(QWidget* captionPanel, int newHeight)
{
    if (!captionPanel)
        return;
    captionPanel->resize(captionPanel->width(), newHeight + TBorlexFrameHandlerDetail::FrameBottom);
    FSumHeight = newHeight + TBorlexFrameHandlerDetail::FrameBottom;
    AdjustPropsBox();
}

void TBorlexFrameHandler::AdjustPropsBox()
{
    using namespace TBorlexFrameHandlerDetail;
    QWidget* content = FPropertyBox ? FPropertyBox->widget() : nullptr;
    if (!content)
        return;
    const QSize viewport = FPropertyBox->viewport()->size();
    const std::vector<TBorlexCaptionPanel*> panels = ActivePropertyFrames();
    const bool fills = std::any_of(panels.begin(), panels.end(), IsClientAligned);
    content->resize(viewport.width(), fills ? viewport.height() : FSumHeight);
    int top = 0;
    for (TBorlexCaptionPanel* panel : panels) {
        TW3PropertyFrame* frame = FrameOf(panel);
        if (IsClientAligned(panel)) {
            panel->setGeometry(content->rect());
            if (frame)
                frame->setGeometry(ClientMargin, FrameTop, std::max(0, panel->width() - 2 * ClientMargin),
                                   std::max(0, panel->height() - FrameTop - ClientMargin));
            continue;
        }
        panel->setGeometry(0, top, content->width(), panel->height());
        top += panel->height();
        if (frame)
            frame->SetNewWidth(panel->width() - 2 * FrameLeft);
        if (QWidget* button = panel->findChild<QWidget*>(u"PropExecAsDialogBt"_s))
            button->move(panel->width() - 23 - 12, 2);
    }
}

void TBorlexFrameHandler::TreeSelectionChanged(QTreeWidgetItem* current)
{
    TW_Borlex* object = GetNodeBorlexClass(current);
    if (FPropertyBox) {
        if (FPropertyPanel)
            FPropertyPanel->hide();
        ClearFrames();
        if (object && FPropertyTreeView && FPropertyTreeView->topLevelItemCount() > 0) {
            object->BeforeConnectFrame();
            QWidget* content = BoxContent();
            content->resize(FPropertyBox->viewport()->width(), FPropertyBox->viewport()->height());
            int sumHeight = 0;
            MakePropertyFrame(content, object, GetFirstNodeBorlexClass(), sumHeight);
            FSumHeight = sumHeight;
            AdjustPropsBox();
        }
        if (FPropertyPanel)
            FPropertyPanel->show();
    }
    if (!InBuildingTree)
        Notify(fnt_SelectionChange, 0, object);
}

void TBorlexFrameHandler::ReCreatePropertyFrame()
{
    if (FPropertyTreeView && FPropertyTreeView->currentItem())
        TreeSelectionChanged(FPropertyTreeView->currentItem());
}

// ---- Validation

bool TBorlexFrameHandler::CanLeaveNode()
{
    if (InBuildingTree)
        return true;
    if (ChangingValidate) {
        for (TBorlexCaptionPanel* panel : ActivePropertyFrames()) {
            TW3PropertyFrame* frame = FrameOf(panel);
            if (frame && !frame->CheckFrameValid(true))
                return false;
        }
    }
    if (TW_Borlex* leaving = FrameSelectedClass())
        leaving->BeforeLeaveNode();
    return true;
}

bool TBorlexFrameHandler::CheckValid()
{
    bool valid = true;
    for (TW3PropertyFrame* frame : ActiveFrames()) {
        if (!frame->CheckFrameValid(false))
            valid = false;
    }
    // A frame may take what is still typed in its field while it is checked; the owner hears of
    // those changes now, before it saves or leaves.
    QCoreApplication::sendPostedEvents(FContext.get(), QEvent::MetaCall);
    TTW_ValidInfo validInfo;
    validInfo.WithShowMessage = false;
    if (TW_Borlex* selected = FrameSelectedClass(); selected && !selected->CheckClassValid(validInfo, true))
        valid = false;
    if (FPropertyObject && !FPropertyObject->CheckClassValid(validInfo, true))
        valid = false;
    return valid;
}

void TBorlexFrameHandler::ShowValidMsg(bool jumpToNode)
{
    using namespace TBorlexFrameHandlerDetail;
    for (TW3PropertyFrame* frame : ActiveFrames()) {
        if (!frame->CheckFrameValid(true))
            return;
    }
    TTW_ValidInfo validInfo;
    TW_Borlex* selected = FrameSelectedClass();
    bool valid = !selected || selected->CheckClassValid(validInfo, true);
    if (valid && FPropertyObject)
        valid = FPropertyObject->CheckClassValid(validInfo, true);
    if (valid)
        return;
    if (jumpToNode) {
        if (TW_Borlex* visible = validInfo.FindVisibleInvalidClass())
            SelectObjectNode(visible);
    }
    MessageBoxTextAt(validInfo.ErrorMessage, LocalizedString(TextInputControl), mtError, -1, -1);
}

bool TBorlexFrameHandler::ValidateContent(TTW_ValidInfo& validInfo)
{
    const std::vector<TW3PropertyFrame*> frames = ActiveFrames();
    return std::all_of(frames.begin(), frames.end(),
                       [&validInfo](TW3PropertyFrame* frame) { return frame->ValidateContent(validInfo); });
}

void TBorlexFrameHandler::ShowInValidateContent(TTW_ValidInfo& validInfo)
{
    const std::vector<TBorlexCaptionPanel*> panels = ActivePropertyFrames();
    if (TW3PropertyFrame* frame = panels.empty() ? nullptr : FrameOf(panels.front()))
        frame->ShowInValidateContent(validInfo);
}

// ---- Frames of the selection

bool TBorlexFrameHandler::EditFieldActive() const
{
    const std::vector<TW3PropertyFrame*> frames = ActiveFrames();
    return std::any_of(frames.begin(), frames.end(),
                       [](const TW3PropertyFrame* frame) { return frame->EditFieldActive(); });
}

bool TBorlexFrameHandler::MouseWheelFieldActive() const
{
    const std::vector<TW3PropertyFrame*> frames = ActiveFrames();
    return std::any_of(frames.begin(), frames.end(),
                       [](const TW3PropertyFrame* frame) { return frame->MouseWheelFieldActive(); });
}

void TBorlexFrameHandler::RefreshPropertyFrameData(int param)
{
    for (TW3PropertyFrame* frame : ActiveFrames())
        frame->RefreshPropertyFrameData(param);
}

void TBorlexFrameHandler::RefreshPropertyClassObject(TW_Borlex* object)
{
    for (TW3PropertyFrame* frame : ActiveFrames())
        frame->SetPropertyClassObject(object, this);
}

void TBorlexFrameHandler::RefreshFrameData(TW_Borlex* object)
{
    for (TW3PropertyFrame* frame : ActiveFrames()) {
        if (frame->GetPropertyClassObject() == object)
            frame->RunSetupEdits();
    }
}

void TBorlexFrameHandler::RefreshCaptions()
{
    for (TBorlexCaptionPanel* panel : ActivePropertyFrames()) {
        if (const TW3PropertyFrame* frame = FrameOf(panel); frame && frame->GetPropertyClassObject())
            panel->SetCaption(frame->GetPropertyClassObject()->GetUserClassName());
    }
}

void TBorlexFrameHandler::SetFrameEditMode(bool editMode)
{
    ShowDisabled = !editMode;
    for (TBorlexCaptionPanel* panel : ActivePropertyFrames()) {
        if (QWidget* button = panel->findChild<QWidget*>(u"PropExecAsDialogBt"_s))
            button->setEnabled(editMode);
        if (TW3PropertyFrame* frame = FrameOf(panel))
            frame->SetFrameEditMode(editMode);
    }
}

void TBorlexFrameHandler::CancelFrameEditMode()
{
    for (TW3PropertyFrame* frame : ActiveFrames())
        frame->CancelFrameEditMode();
}

void TBorlexFrameHandler::SetExecuteAsDialogButton(bool setVisible)
{
    for (TBorlexCaptionPanel* panel : ActivePropertyFrames()) {
        if (QWidget* button = panel->findChild<QWidget*>(u"PropExecAsDialogBt"_s))
            button->setVisible(setVisible);
    }
}

void TBorlexFrameHandler::HighlightProperties(const QStringList& properties)
{
    const std::vector<TBorlexCaptionPanel*> panels = ActivePropertyFrames();
    if (TW3PropertyFrame* frame = panels.empty() ? nullptr : FrameOf(panels.front()))
        frame->HighlightProperties(properties);
}

int TBorlexFrameHandler::GetHelpID() const
{
    TW_Borlex* selected = FrameSelectedClass();
    if (!FPropertyTreeView || !selected)
        return -1;
    const TW_Borlex* first = GetFirstNodeBorlexClass();
    return selected->GetHelpClassID(first ? first->BorlexClassRegGUID() : 0);
}

void TBorlexFrameHandler::LanguageChanged()
{
    if (!FPropertyTreeView || !FPropertyObject)
        return;
    FPropertyObject->TreeViewUI_RefreshNodeNames();
    ReCreatePropertyFrame();
}

// ---- Tree

TW_Borlex* TBorlexFrameHandler::GetNodeBorlexClass(QTreeWidgetItem* node)
{
    return node ? TBorlexTreeView::NodeData(node) : nullptr;
}

TW_Borlex* TBorlexFrameHandler::GetFirstNodeBorlexClass() const
{
    return FPropertyTreeView && FPropertyTreeView->topLevelItemCount() > 0
               ? GetNodeBorlexClass(FPropertyTreeView->topLevelItem(0))
               : nullptr;
}

TW_Borlex* TBorlexFrameHandler::GetSelectedObjectClassByType(const TW_MetaClass& cls) const
{
    return FPropertyTreeView ? FPropertyTreeView->SelectedObjectClass(cls) : nullptr;
}

TW_Borlex* TBorlexFrameHandler::GetParentClassOfSelected(const TW_MetaClass& cls) const
{
    const TW_Borlex* selected = FrameSelectedClass();
    return selected ? selected->GetParentClass(cls) : nullptr;
}

bool TBorlexFrameHandler::SelectObjectNode(TW_Borlex* object)
{
    if (!object || !object->TreeViewUI_HasConnection())
        return false;
    if (object->TreeViewUI_NodeIsSelected())
        return true;
    if (!CanLeaveNode())
        return false;
    object->TreeViewUI_SelectNode();
    return object->TreeViewUI_NodeIsSelected();
}

void TBorlexFrameHandler::DoTVSelectNode()
{
    TW_Borlex* target = GoToThisNode;
    GoToThisNode = nullptr;
    if (!target || !FPropertyTreeView)
        return;
    FPropertyTreeView->setFocus();
    if (SelectObjectNode(target))
        target->TreeViewUI_AsTopItem();
}

void TBorlexFrameHandler::DoTVSelectNodeByObject(TW_Borlex* object)
{
    if (FPropertyTreeView && FPropertyObject && object)
        FPropertyTreeView->SearchNodeByData(object, true);
}

void TBorlexFrameHandler::DoTVDblClick()
{
    if (FPropertyTreeView)
        Notify(fnt_DblClick, 0, FrameSelectedClass());
}

// ---- Commands

void TBorlexFrameHandler::CopyToClipboard()
{
    if (TW_Borlex* selected = FrameSelectedClass())
        selected->CopyToClipboard();
}

void TBorlexFrameHandler::RefreshAfterChange(TW_Borlex* object)
{
    object->TreeViewUI_RefreshNodeName();
    object->TreeViewUI_RefreshChildNodes(false);
    RefreshPropertyClassObject(object);
    RefreshPropertyFrameData(0);
}

void TBorlexFrameHandler::PasteFromClipboard(TClipInsertOption insertOption)
{
    using namespace TBorlexFrameHandlerDetail;
    TW_Borlex* selected = FrameSelectedClass();
    if (!selected)
        return;
    if (insertOption == TClipInsertOption::tclpo_ReplaceItems) {
        const QPoint at = NodePosition(selected);
        if (MessageDialogResAt(TextReplaceAll, TextConfirmation, {mbYes, mbNo}, mbNo, mtConfirmation, at.x(),
                               at.y(), ewpt_TopLeft) != mrYes)
            return;
    }
    std::unique_ptr<TW_Borlex> pasted = CreateClassFromClipboard();
    if (!pasted)
        return;
    FrameSenderClass = selected;
    TTW_ClipboardInfo info;
    selected->GetClipboardInfo(&pasted->ClassType(), info);
    selected->ExecutePasteFromClipboard(pasted.get(), insertOption);
    RefreshAfterChange(selected);
    Notify(fnt_PropertyChange,
           insertOption == TClipInsertOption::tclpo_PasteClass ? info.ClassChangeMsg : info.ItemsChangeMsg,
           selected);
}

void TBorlexFrameHandler::ElementCommand(TClipInsertOption command)
{
    using namespace TBorlexFrameHandlerDetail;
    TW_Borlex* selected = FrameSelectedClass();
    if (!selected)
        return;
    if (command == TClipInsertOption::tclpo_ExpandElement) {
        selected->TreeViewUI_ExpandNode(true);
        return;
    }
    if (command == TClipInsertOption::tclpo_CollapseElement) {
        selected->TreeViewUI_CollapseNode(true);
        return;
    }
    const bool isDelete = command == TClipInsertOption::tclpo_DeleteElement;
    TW_Borlex* collection = nullptr;
    if (selected->CollectionClassType()) {
        if (isDelete)
            return;
        collection = selected;
    } else {
        collection = selected->ParentBorlex();
        if (!collection || !collection->CollectionClassType())
            return;
        const QPoint at = NodePosition(selected);
        if (isDelete) {
            if (!collection->BeforeUserDeleteCollectionItem(selected))
                return;
            if (MessageDialogTextAt(LocalizedString(TextDelete) + u'?', LocalizedString(TextConfirmation),
                                    {mbYes, mbNo}, mbNo, mtConfirmation, at.x(), at.y(),
                                    ewpt_TopLeft) != mrYes)
                return;
            // Leaving the item must not stop the command.
            for (TBorlexCaptionPanel* panel : ActivePropertyFrames()) {
                if (TW3PropertyFrame* frame = FrameOf(panel))
                    frame->AutoClassValid = false;
            }
        } else {
            TTW_ValidInfo validInfo;
            if (!selected->CheckClassValid(validInfo, true)) {
                MessageBoxTextAt(validInfo.ErrorMessage, LocalizedString(TextError), mtError, at.x(), at.y());
                return;
            }
        }
        if (!SelectObjectNode(collection))
            return;
    }
    TTW_ClipboardInfo info;
    collection->GetClipboardInfo(nullptr, info);
    TW_Borlex* newItem = nullptr;
    if (isDelete) {
        selected->TreeViewUI_RemoveClass();
        collection->FreeCollectionItem(selected);
        collection->AfterUserDeleteCollectionItem();
    } else {
        if (command == TClipInsertOption::tclpo_AddNewElement) {
            for (TBorlexCaptionPanel* panel : ActivePropertyFrames()) {
                if (auto* collectionFrame = dynamic_cast<TWFRM_Collection*>(FrameOf(panel))) {
                    if (TW_Borlex* item = collectionFrame->AddNewElement(NodePosition(selected))) {
                        item->TreeViewUI_SelectNode();
                        item->TreeViewUI_ExpandNode(false);
                    }
                    return;
                }
            }
        }
        if (!collection->BeforeUserAddCollectionItem())
            return;
        newItem = collection->AddClassToCollection(*collection->CollectionClassType());
        if (!newItem)
            return;
        newItem->AfterNewUserCollectionItem();
        if (command == TClipInsertOption::tclpo_InsertNewElement && selected != collection) {
            collection->MoveItem(collection->IndexOf(newItem), collection->IndexOf(selected));
            collection->SetSortIDsByOrder();
        }
    }
    RefreshAfterChange(collection);
    Notify(fnt_PropertyChange, info.ItemsChangeMsg, collection);
    if (newItem && newItem->TreeViewUI_HasConnection()) {
        newItem->TreeViewUI_SelectNode();
        newItem->TreeViewUI_ExpandNode(false);
    }
}
