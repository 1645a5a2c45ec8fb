/*
 * Runs the window in which the members of a stored group are collected and ordered. AcceptWOMClass
 * creates a controller for the node, and from then on the controller holds the members while the
 * list widget only mirrors them. Buttons, drops and AddWOMNode change the controller first and
 * then rebuild the list through FillList, so a list row is also a member index. Apply passes the
 * edited name to the controller; closing is requested by posted messages.
 */
#include "shell/ui/queries/TMethBuildObjectGroup.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MethodClasses.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "queries/commands/TWQ_ObjectGroupController.h"
#include "queries/ui/QueriesUiControls.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultObject.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "shell/objectmanager/TWOM_CommandNode.h"
#include "shell/objectmanager/TWOM_Elementar.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TMethBuildObjectGroupDetail {

constexpr int GroupWindowWidth = 460;
constexpr int GroupWindowHeight = 540;
constexpr int NameLength = 40;
// What an item view's drag carries.
const QString GroupItemsMime = u"application/x-qabstractitemmodeldatalist"_s;

// Passes the one text id twice and then clears the button text, which leaves a 32 wide button with
// its glyph alone.
TBorlexButton* GroupSpeedButton(QWidget* parent, const QString& name, uint16_t hint, CPR_GlyphsImages1 glyph,
                                int x, int y)
{
    TBorlexButton* button = PlaceQueryButton(parent, name, hint, glyph, hint, x, y, 32);
    button->setText(QString());
    return button;
}

} // namespace TMethBuildObjectGroupDetail

using namespace TMethBuildObjectGroupDetail;

TMethBuildObjectGroup::TMethBuildObjectGroup(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(GroupWindowWidth, GroupWindowHeight);
    setMinimumSize(GroupWindowWidth, GroupWindowHeight);
    auto* icon = new TBorlexImage(this);
    icon->setObjectName(u"ImgCaption"_s);
    icon->setGeometry(8, 6, 48, 48);
    if (const TBorlexImageList* images = MethodImagesMasked())
        icon->SetImageFromImageList(*images, MI_ModifyGroup);
    FLBCaption = PlaceQueryLabel(this, u"LBCaption"_s, QString(), 64, 6);
    QFont bold = FLBCaption->font();
    bold.setBold(true);
    FLBCaption->setFont(bold);
    FLBHelp = PlaceQueryText(this, u"LBHelp"_s, QString(), 64, 26, 388, 54);
    FLBGroupName = PlaceQueryLabel(this, u"LBGroupName"_s, QString(), 8, 90);
    FEDGroupName = PlaceQueryEdit(this, u"EDGroupName"_s, 8, 110, 400, NameLength);
    FLBObjectList = PlaceQueryLabel(this, u"LBObjectList"_s, QString(), 8, 142);
    FObjectListView = new QListWidget(this);
    FObjectListView->setObjectName(u"ObjectListView"_s);
    FObjectListView->setGeometry(8, 162, 400, 310);
    FObjectListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FObjectListView->setDragEnabled(true);
    FObjectListView->setAcceptDrops(true);
    FObjectListView->setDragDropMode(QAbstractItemView::DragDrop);
    // Drag and drop events of an item view arrive at its viewport, so the filter has to sit there
    // and not on the list itself.
    FObjectListView->viewport()->installEventFilter(this);
    FSBDelete = GroupSpeedButton(this, u"SB_Delete"_s, 1324, GlyphI_Delete, 416, 162);
    FSBUp = GroupSpeedButton(this, u"SB_Up"_s, 3227, GlyphI_PfeilHoch, 416, 194);
    FSBDown = GroupSpeedButton(this, u"SB_Down"_s, 3228, GlyphI_PfeilRunter, 416, 226);
    FBTRefresh = PlaceQueryButton(this, u"BTRefresh"_s, 4626, GlyphI_Refresh, 4626, 8, 478, 200);
    FBtnOK = PlaceQueryButton(this, u"BtnOK"_s, 1651, GlyphI_OK, 1651, 8, 508, 100);
    FBtnCancel = PlaceQueryButton(this, u"BtnCancel"_s, 1652, GlyphI_CancelWork, 1652, 116, 508, 100);
    FBtnApply = PlaceQueryButton(this, u"BtnApply"_s, 1725, GlyphI_Save, 1725, 224, 508, 100);
    FButtonHelp = PlaceQueryButton(this, u"ButtonHelp"_s, 2684, GlyphI_Help, 2684, 332, 508, 100);
    // A failing step shows its error; the window stays open.
    const auto guarded = [this](void (TMethBuildObjectGroup::*step)()) {
        // Each connection gets its own copy of the member pointer, and the step runs inside the
        // guard, so an exception does not leave the Qt slot.
        return [this, step] { ApplicationRunGuarded([this, step] { (this->*step)(); }); };
    };
    connect(FSBDelete, &QPushButton::clicked, this, guarded(&TMethBuildObjectGroup::RemoveClick));
    connect(FSBUp, &QPushButton::clicked, this, guarded(&TMethBuildObjectGroup::UpClick));
    connect(FSBDown, &QPushButton::clicked, this, guarded(&TMethBuildObjectGroup::DownClick));
    connect(FBTRefresh, &QPushButton::clicked, this, guarded(&TMethBuildObjectGroup::RefreshClick));
    connect(FBtnApply, &QPushButton::clicked, this, guarded(&TMethBuildObjectGroup::ApplyClick));
    connect(FBtnOK, &QPushButton::clicked, this, guarded(&TMethBuildObjectGroup::OKClick));
    connect(FBtnCancel, &QPushButton::clicked, this, guarded(&TMethBuildObjectGroup::CancelClick));
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

TMethBuildObjectGroup::~TMethBuildObjectGroup()
{
    // The list outlives this part of the window: its viewport's last events do not come here.
    if (FObjectListView)
        FObjectListView->viewport()->removeEventFilter(this);
    // eventFilter and RemoveObjFromMethod test this pointer, so null tells them that the list is
    // no longer to be used.
    FObjectListView = nullptr;
}

void TMethBuildObjectGroup::CreateHintsAndTags()
{
    ShowTexts();
}

void TMethBuildObjectGroup::LanguageChanged()
{
    TBorlexMethodForm::LanguageChanged();
    ShowTexts();
}

// Also runs before a node is accepted, so FController and FNode may be null: the list then gets
// caption 2353 and the title names no owner.
void TMethBuildObjectGroup::ShowTexts()
{
    FLBCaption->SetCaption(LocalizedString(2338));
    FLBHelp->SetCaption(LocalizedString(2339));
    FLBGroupName->SetCaption(LocalizedString(1957) + u':');
    const bool mesPoints = FController && FController->MesPointGroup();
    FLBObjectList->SetCaption(LocalizedString(mesPoints ? 2444 : 2353));
    QString owner;
    if (FNode) {
        const TWOMDB_Project* project = FNode->Node().GetProjektKnoten();
        owner = project && project->ProjectParams() ? project->ProjectParams()->PrjName()
                                                    : FNode->Node().GetDatabaseName();
    }
    // With an owner named "North" the title is text 2442 followed by " : North"; the owner is the
    // project's name or, without project parameters, the database's.
    setWindowTitle(owner.isEmpty() ? LocalizedString(2442) : LocalizedString(2442) + u" : "_s + owner);
}

// Adapter and controller are both built as locals and replace the members only when both exist, so
// a refused node leaves the present group in the window.
bool TMethBuildObjectGroup::AcceptWOMClass()
{
    TWOM_Elementar* node = WOMClass();
    if (!node)
        return false;
    auto adapter = std::make_unique<TWOM_CommandNode>(*node);
    std::unique_ptr<TWQ_ObjectGroupController> controller = TWQ_ObjectGroupController::Create(*adapter);
    if (!controller)
        return false;
    FNode = std::move(adapter);
    FController = std::move(controller);
    // Follows the two assignments because the captions depend on the new controller and node.
    ShowTexts();
    FEDGroupName->setText(FController->WorkQuery().QueryName());
    FillList({});
    return true;
}

void TMethBuildObjectGroup::RemoveObjFromMethod()
{
    // Every window hears this before the tree's selection moves; the group window stays with its
    // group, since nodes are dragged to it from elsewhere in the tree. Only when its node goes (the
    // window has let go of it) nothing of it is kept, and nothing is stored any more.
    if (!WOMClass()) {
        // The controller was created from the adapter, so it goes first.
        FController.reset();
        FNode.reset();
        if (FObjectListView)
            FObjectListView->clear();
    }
    TBorlexMethodForm::RemoveObjFromMethod();
}

// A yes here needs a node and a running controller; the candidate adapter lives just for the
// question.
bool TMethBuildObjectGroup::CanAddToGroup(TWOM_Elementar* node)
{
    if (!node || !FController)
        return false;
    const TWOM_CommandNode candidate(*node);
    return FController->CanAddToGroup(candidate);
}

void TMethBuildObjectGroup::AddWOMNode(TWOM_Elementar& node)
{
    if (!FController)
        return;
    FObjectListView->clearSelection();
    TWOM_CommandNode candidate(node);
    // The list is rebuilt and the message posted only when the controller reports that the group
    // changed; a node that adds nothing leaves the rows as they are.
    if (FController->AddWOMNode(candidate)) {
        FillList({});
        PostBorlexMessage({6, 0, QString()});
    }
    if (FObjectListView->isVisible())
        FObjectListView->setFocus();
}

// Fills the window with sample content, the entries "B 1" to "B 5", without asking or changing the
// controller.
void TMethBuildObjectGroup::SetHelpCtrlClassMode(int32_t /*helpCtrlClassMode*/)
{
    FLBCaption->SetCaption(LocalizedString(2338));
    FLBHelp->SetCaption(LocalizedString(2339));
    FLBObjectList->SetCaption(LocalizedString(2353));
    FEDGroupName->setText(LocalizedString(2350));
    FObjectListView->clear();
    for (int i = 1; i <= 5; ++i)
        FObjectListView->addItem(u"B "_s + QString::number(i));
}

// Rebuilds the rows in the controller's member order, then selects the given rows again. An empty
// vector leaves nothing selected, and a row outside the list is skipped because item() returns
// null for it.
void TMethBuildObjectGroup::FillList(const std::vector<qsizetype>& selected)
{
    FObjectListView->clear();
    if (!FController)
        return;
    const TBorlexImageList* images = PropImages();
    for (qsizetype row = 0; row < FController->MemberCount(); ++row) {
        const TWClass_WQResultObject* member = FController->Member(row);
        auto* item = new QListWidgetItem(member->VisName(), FObjectListView);
        if (images)
            item->setIcon(images->Icon(member->ClassImageIndex()));
    }
    for (qsizetype row : selected) {
        if (QListWidgetItem* item = FObjectListView->item(static_cast<int>(row)))
            item->setSelected(true);
    }
    // NoUpdate moves just the current row; the default would reduce a selection of several rows to
    // this one.
    if (!selected.empty())
        FObjectListView->setCurrentRow(static_cast<int>(selected.front()), QItemSelectionModel::NoUpdate);
}

std::vector<qsizetype> TMethBuildObjectGroup::SelectedRows() const
{
    std::vector<qsizetype> rows;
    for (const QListWidgetItem* item : FObjectListView->selectedItems())
        rows.push_back(FObjectListView->row(item));
    // selectedItems promises no row order, so the rows are sorted: entries 4 and 1 are handed to
    // the controller as 1, 4.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The drag data is not decoded. Its format shows only that an item view started the drag, and the
// node itself is taken from the tree's current selection; drags from this window's own list are
// excluded.
TWOM_Elementar* TMethBuildObjectGroup::DraggedTreeNode(const QDropEvent& event) const
{
    if (!FController || event.source() == FObjectListView || !event.mimeData() ||
        !event.mimeData()->hasFormat(GroupItemsMime) || !WOMDB_Databases)
        return nullptr;
    // What is dragged from the tree is its selected node; it may join when the tree offers to add
    // it to this group.
    auto* node = dynamic_cast<TWOM_Elementar*>(
        WOMDB_Databases->TreeViewUI_SelectedObjectClass(TWOM_Elementar::StaticClass()));
    // Both must agree: the tree has to offer the add command for its selected node, and the
    // controller has to accept that node.
    if (!node || !BorlexNodeMethodList().Contains(CWT_AddToLocGroup))
        return nullptr;
    return FController->CanAddToGroup(TWOM_CommandNode(*node)) ? node : nullptr;
}

// Returning true keeps the list from handling the drag itself. Otherwise the widget would move or
// insert items on its own, and its rows would no longer match the controller's members.
bool TMethBuildObjectGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (!FObjectListView || watched != FObjectListView->viewport())
        return TBorlexMethodForm::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so the one cast fits both event types.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        const bool inside = drag->source() == FObjectListView;
        if (inside || DraggedTreeNode(*drag)) {
            drag->setDropAction(inside ? Qt::MoveAction : Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        ApplicationRunGuarded([this, drop] { DropOnList(*drop); });
        return true;
    }
    default:
        return TBorlexMethodForm::eventFilter(watched, event);
    }
}

void TMethBuildObjectGroup::DropOnList(QDropEvent& event)
{
    if (!FController)
        return;
    if (event.source() == FObjectListView) {
        // Entries dragged within the list move to the drop position.
        const QListWidgetItem* target = FObjectListView->itemAt(event.position().toPoint());
        // Row -1 tells MoveTo that the drop hit no entry, as in the blank area below the last one.
        const qsizetype row = target ? FObjectListView->row(target) : -1;
        // MoveTo returns the rows to select, so the moved entries stay marked in the rebuilt list.
        FillList(FController->MoveTo(SelectedRows(), row));
        event.setDropAction(Qt::MoveAction);
        event.accept();
        return;
    }
    // Looked up again at the drop, because the answer given while dragging was not stored.
    TWOM_Elementar* node = DraggedTreeNode(event);
    if (!node) {
        event.ignore();
        return;
    }
    event.setDropAction(Qt::CopyAction);
    event.accept();
    AddWOMNode(*node);
}

void TMethBuildObjectGroup::RemoveClick()
{
    // SelectedRows is read before the list is rebuilt; afterwards nothing is selected, as the
    // removed rows are gone.
    if (FController && FController->Remove(SelectedRows())) {
        FillList({});
        PostBorlexMessage({6, 0, QString()});
    }
}

void TMethBuildObjectGroup::UpClick()
{
    if (FController)
        FillList(FController->MoveUp(SelectedRows()));
}

void TMethBuildObjectGroup::DownClick()
{
    if (FController)
        FillList(FController->MoveDown(SelectedRows()));
}

void TMethBuildObjectGroup::RefreshClick()
{
    if (!FController)
        return;
    // The selection is taken before the refresh, since FillList clears the list; the same rows are
    // marked again afterwards.
    const std::vector<qsizetype> selected = SelectedRows();
    FController->RefreshNames();
    FillList(selected);
}

void TMethBuildObjectGroup::ApplyClick()
{
    if (FController)
        FController->Apply(FEDGroupName->text());
}

void TMethBuildObjectGroup::OKClick()
{
    // If applying throws, the guard around this step shows the error and neither message is
    // posted, so the window stays open with its entries.
    ApplyClick();
    PostBorlexMessage({bmc_TryCloseMethod, MIdent, QString()});
    PostBorlexMessage({bmc_FocusTree, 1, QString()});
}

void TMethBuildObjectGroup::CancelClick()
{
    PostBorlexMessage({bmc_TryCloseMethod, MIdent, QString()});
}
