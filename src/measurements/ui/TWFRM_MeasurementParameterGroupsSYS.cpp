/*
 * Shows the parameter groups of a measurement data type as a tree of data type, groups and
 * parameters, and lets the user add, copy, edit, delete and reorder them. Each row carries a
 * pointer to its model object, and the kind of a row is found by casting that pointer. Buttons,
 * context menu and drops change the model first, then report it with PropertyChange; changes of
 * structure also rebuild the tree, which invalidates all earlier row pointers.
 * SetPropertyClassObject must run before the tree is built, since it finds the data type that
 * BuildTree needs. SetState then derives buttons, notice and dragging from the selection and the
 * rights.
 */
#include "measurements/ui/TWFRM_MeasurementParameterGroupsSYS.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/ui/MeasurementsUiHooks.h"
#include "measurements/ui/TAddParameterGroup.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QMenu>
#include <QSignalBlocker>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWFRM_MeasurementParameterGroupsSYSDetail {

constexpr int32_t GroupsDataTypeImage = 111;
constexpr int32_t GroupsGroupImage = 381;
constexpr int32_t GroupsParameterImage = 110;
constexpr int32_t GroupsWarningImage = 420;
constexpr int32_t GroupsMenuAddImage = 154;
constexpr int32_t GroupsMenuEditImage = 14;
constexpr int32_t GroupsMenuDeleteImage = 93;

// The index is kept on the item and the icon is set on the row; without an image list the row just
// stays without an icon.
void SetGroupsRowImage(QTreeWidgetItem* row, int32_t imageIndex)
{
    if (auto* item = dynamic_cast<TBorlexListViewItem*>(row))
        item->SetImageIndex(imageIndex);
    if (TBorlexImageList* images = PropImages())
        row->setIcon(0, images->Icon(imageIndex));
}

// Doubles as the test for a group row: the data type row, parameter rows and the sample rows of
// the help mode give null.
TWClass_MeasurementParameterGroup* GroupsGroupOfRow(QTreeWidgetItem* row)
{
    return dynamic_cast<TWClass_MeasurementParameterGroup*>(TBorlexCxTreeList::NodeObject(row));
}

// Counterpart for parameters. The data type row gives null here as well as in GroupsGroupOfRow, so
// code that handles it looks for a row without a parent.
TWClass_FieldDef* GroupsParameterOfRow(QTreeWidgetItem* row)
{
    return dynamic_cast<TWClass_FieldDef*>(TBorlexCxTreeList::NodeObject(row));
}

} // namespace TWFRM_MeasurementParameterGroupsSYSDetail

using namespace TWFRM_MeasurementParameterGroupsSYSDetail;

TWFRM_MeasurementParameterGroupsSYS::TWFRM_MeasurementParameterGroupsSYS(QWidget* owner)
    : TW3PropertyFrame(owner)
{
    SetDesignSize(760, 460);
    QWidget* panel = FindFramePanel();
    FPanNoSystemRights = new TBorlexPanel(panel);
    FPanNoSystemRights->setObjectName(u"pan_NoSystemRights"_s);
    FPanNoSystemRights->setGeometry(0, 0, 760, 36);
    auto* warning = new TBorlexImage(FPanNoSystemRights);
    warning->setGeometry(8, 8, 16, 16);
    if (TBorlexImageList* images = PropImages())
        warning->setPixmap(images->Icon(GroupsWarningImage).pixmap(16, 16));
    auto* notice = new TBorlexLabel(FPanNoSystemRights);
    notice->setGeometry(30, 2, 720, 32);
    notice->setWordWrap(true);
    notice->SetCaption(LocalizedString(5250) + LocalizedString(2909));
    // Hidden until SetState finds that the system data type may not be changed.
    FPanNoSystemRights->hide();

    FLBSearch = new TBorlexLabel(panel);
    FLBSearch->setObjectName(u"LBSearch"_s);
    FLBSearch->SetCaption(LocalizedStringColon(5002));
    FLBSearch->move(8, 44);
    // The label must have its final width before the search field is placed by RightEnd(), because
    // the caption's length depends on the language.
    FLBSearch->adjustSize();
    FSearch = new TBorlexEdit(panel);
    FSearch->setObjectName(u"EDSearch"_s);
    FSearch->setGeometry(FLBSearch->RightEnd() + 20, 41, 240, 21);

    FPanBottom = new TBorlexPanel(panel);
    FPanBottom->setObjectName(u"pan_Bottom"_s);
    FPanBottom->setGeometry(0, 66, 760, 394);
    FTree = new TBorlexCxTreeList(FPanBottom);
    FTree->setObjectName(u"TreeParameters"_s);
    FTree->PlaceInParent(FPanBottom, 6, 8, 37, 8);
    // The column order is shared with FillParameterRow, BuildTree and the help sample, which
    // address the columns by the numbers 0 to 4.
    FTree->AddColumnRes(6462, 300);
    FTree->AddColumnRes(3470, 100);
    FTree->AddColumnRes(6317, 80);
    FTree->AddColumnRes(2854, 150);
    FTree->AddColumnRes(5832, 80);
    FTree->SetReadOnlyView();
    FTree->setSelectionMode(QAbstractItemView::ExtendedSelection);

    const int left = 760 - 31;
    // Builds one button of the column at the right edge; left is 760 - 31 = 729, and the callers
    // choose the vertical position.
    const auto button = [this, left](const QString& name, int top, uint16_t hint, CPR_GlyphsImages1 glyph,
                                     std::function<void()> onClick) {
        auto* b = new TBorlexSpeedButton(FPanBottom);
        b->setObjectName(name);
        b->BorlexSetup(left, top, 0, 0, hint, glyph, std::move(onClick));
        return b;
    };
    FSBAdd = button(u"SB_Add"_s, 8, 6940, GlyphI_Plus, [this] { AddClick(); });
    FSBEdit = button(u"SB_Edit"_s, 36, 8610, GlyphI_Stift, [this] { EditClick(); });
    FSBDel = button(u"SB_Del"_s, 64, 6942, GlyphI_Delete, [this] { DeleteClick(); });
    FSBUp = button(u"SB_Up"_s, 100, 3227, GlyphI_PfeilHoch, [this] { MoveClick(-1); });
    FSBDown = button(u"SB_Down"_s, 128, 3228, GlyphI_PfeilRunter, [this] { MoveClick(1); });
    FSBCopy = button(u"SB_Copy"_s, 164, 8726, GlyphI_Duplicate, [this] { CopyClick(); });

    FPopUpTree = new QMenu(this);
    FPopUpTree->setObjectName(u"PopUpTree"_s);
    // Creates a menu entry that is shown or hidden later by PopUpTreePopup.
    const auto item = [this](const QString& name, uint16_t textId, int32_t image, std::function<void()> run) {
        QAction* action = FPopUpTree->addAction(LocalizedString(textId));
        action->setObjectName(name);
        if (TBorlexImageList* images = PropImages())
            action->setIcon(images->Icon(image));
        connect(action, &QAction::triggered, this, std::move(run));
        return action;
    };
    // The entries for groups and parameters come in pairs with the same handler. They differ in
    // text, while the handler finds out from the selected row what to work on.
    FGroupAdd = item(u"GroupAdd"_s, 8607, GroupsMenuAddImage, [this] { AddClick(); });
    FParamAdd = item(u"ParamAdd"_s, 6940, GroupsMenuAddImage, [this] { AddClick(); });
    FGroupEdit = item(u"GroupEdit"_s, 8609, GroupsMenuEditImage, [this] { EditClick(); });
    FParamEdit = item(u"ParamEdit"_s, 8610, GroupsMenuEditImage, [this] { EditClick(); });
    FGroupDel = item(u"GroupDel"_s, 2351, GroupsMenuDeleteImage, [this] { DeleteClick(); });
    FParamDel = item(u"ParamDel"_s, 6942, GroupsMenuDeleteImage, [this] { DeleteClick(); });
    FTree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FTree, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QTreeWidgetItem* row = FTree->itemAt(at);
        PopUpTreePopup(row);
        // With every entry hidden, for example on empty space or without the right to edit, no
        // menu opens.
        bool any = false;
        for (QAction* action : FPopUpTree->actions())
            any = any || action->isVisible();
        if (any)
            FPopUpTree->exec(FTree->viewport()->mapToGlobal(at));
    });

    // The tree moves no rows itself: a drop changes the groups, then the tree is built again.
    FTree->setDragDropMode(QAbstractItemView::DragDrop);
    FTree->setDefaultDropAction(Qt::CopyAction);
    FTree->viewport()->setAcceptDrops(true);
    // Drag and drop events of an item view arrive at its viewport, so the filter has to sit there
    // and not on the tree itself.
    FTree->viewport()->installEventFilter(this);

    // Every keystroke rebuilds the tree, and BuildTree applies the search text while it creates
    // the rows.
    connect(FSearch, &QLineEdit::textChanged, this, [this] { BuildTree(); });
    connect(FTree, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!InSetup())
            SetState();
    });
    connect(FTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* row) {
        if (GroupsParameterOfRow(row) &&
            (!FDataType || !FDataType->MeasurementParameterGroups()->FRAME_CanChangeSystemDT()))
            EditClick();
    });
}

// The controls' own destruction (a tree's selection, an edit losing the focus) reports nothing to a
// frame half gone, whose object may be gone already.
TWFRM_MeasurementParameterGroupsSYS::~TWFRM_MeasurementParameterGroupsSYS()
{
    // This body runs before QWidget deletes the children, so the connections are gone in time.
    // findChildren searches recursively and therefore reaches controls inside the panels, and the
    // lambdas are covered too because they were connected with this frame as context.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

TWClass_MeasurementParameterGroups* TWFRM_MeasurementParameterGroupsSYS::Groups() const
{
    return dynamic_cast<TWClass_MeasurementParameterGroups*>(GetPropertyClassObject());
}

void TWFRM_MeasurementParameterGroupsSYS::SetPropertyClassObject(TW_Borlex* object,
                                                                 TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    const TWClass_MeasurementParameterGroups* groups = Groups();
    // The static_cast relies on GetParentClass returning either null or an object of the class
    // asked for.
    FDataType = groups ? static_cast<TWClass_MeasurementDataType*>(
                             groups->GetParentClass(TWClass_MeasurementDataType::StaticClass()))
                       : nullptr;
    // Has to be known before rows are filled: it decides what column 4 shows and whether the
    // search looks there.
    FIsCAS = FDataType && FDataType->MESPARAM_DATTYPE_HasProperty(u"CAS"_s);
    if (FIsCAS)
        FTree->headerItem()->setText(4, u"CAS"_s);
}

// Silent test, used to set up the controls and again by handlers before they change something.
// CheckRight, in contrast, speaks to the user.
bool TWFRM_MeasurementParameterGroupsSYS::CanEdit() const
{
    const TWClass_MeasurementParameterGroups* groups = Groups();
    return groups && groups->FRAME_CanEdit() && !ShowDisabled();
}

// Opens a message when the system configuration may not be edited, so callers put it last in their
// conditions and it appears only if everything else would allow the action. Without a
// configuration the answer is yes.
bool TWFRM_MeasurementParameterGroupsSYS::CheckRight() const
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    if (!system || system->SystemEdit())
        return true;
    MessageDialogText(LocalizedString(5250) + u"\n"_s + LocalizedString(2909), LocalizedString(5249), {mbOK},
                      mbOK, mtInformation);
    return false;
}

void TWFRM_MeasurementParameterGroupsSYS::SetupEdits()
{
    // In help mode the sample tree must stay, so the real data is not loaded over it.
    if (!FHelpMode)
        BuildTree();
}

void TWFRM_MeasurementParameterGroupsSYS::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    // Set before BuildTree, because SetState at its end returns at once while the flag is on.
    FHelpMode = helpCtrlClassMode;
    if (!helpCtrlClassMode) {
        BuildTree();
        return;
    }
    const QSignalBlocker blocker(FTree);
    FTree->clear();
    // The sample rows carry no object, so they count as neither group nor parameter in the row
    // tests.
    TBorlexListViewItem* type = FTree->AddObjectNode(nullptr, nullptr, {});
    type->setText(0, LocalizedString(6420));
    SetGroupsRowImage(type, GroupsDataTypeImage);
    TBorlexListViewItem* group = FTree->AddObjectNode(type, nullptr, {});
    group->setText(0, LocalizedString(6690));
    group->setText(1, LocalizedString(3669));
    SetGroupsRowImage(group, GroupsGroupImage);
    TBorlexListViewItem* parameter = FTree->AddObjectNode(group, nullptr, {});
    // One text for each of the five columns; a further column needs an entry here and a higher
    // loop limit.
    const uint16_t texts[] = {3050, 7097, 7090, 2854, 7787};
    for (int column = 0; column < 5; ++column)
        parameter->setText(column, LocalizedString(texts[column]));
    SetGroupsRowImage(parameter, GroupsParameterImage);
    FTree->expandAll();
    // SetState does nothing in help mode, so dragging must be switched off here.
    FTree->setDragEnabled(false);
}

void TWFRM_MeasurementParameterGroupsSYS::FillParameterRow(QTreeWidgetItem* row,
                                                           const TWClass_FieldDef& field) const
{
    row->setText(0, field.Field_Long());
    row->setText(1, field.Field_Name());
    row->setText(2, field.Field_Unit());
    row->setText(3, field.FieldTypeName());
    row->setText(4, FIsCAS ? field.GetProperty(u"CAS"_s) : field.Field_Dic());
}

// Discards all rows and creates them anew from the model. No QTreeWidgetItem pointer taken before
// the call may be used after it; callers find their row again with RowOf. Without a data type or
// groups the tree stays empty.
void TWFRM_MeasurementParameterGroupsSYS::BuildTree()
{
    TSetupGuard guard(this);
    // Clearing and filling would otherwise report selection changes from a half-built tree. That
    // is also why SetState is called explicitly at the end.
    const QSignalBlocker blocker(FTree);
    FTree->setUpdatesEnabled(false);
    FTree->clear();
    TWClass_MeasurementParameterGroups* groups = Groups();
    const QString search = FSearch->text().trimmed();
    if (FDataType && groups) {
        TBorlexListViewItem* root = FTree->AddObjectNode(nullptr, FDataType, {});
        root->setText(0, FDataType->DisplayNameCLDefault());
        SetGroupsRowImage(root, GroupsDataTypeImage);
        for (qsizetype g = 0; g < groups->Count(); ++g) {
            TWClass_MeasurementParameterGroup* group = groups->Group(g);
            if (!group)
                continue;
            TBorlexListViewItem* groupRow = FTree->AddObjectNode(root, group, {});
            groupRow->setText(0, group->DisplayNameCLDefault());
            groupRow->setText(1, group->Descriptor());
            SetGroupsRowImage(groupRow, GroupsGroupImage);
            bool anyShown = false;
            const TWClass_FieldDefs* fields = group->ParamDefs();
            for (qsizetype p = 0; fields && p < fields->Count(); ++p) {
                TWClass_FieldDef* field = fields->FieldDef(p);
                if (!field)
                    continue;
                TBorlexListViewItem* row = FTree->AddObjectNode(groupRow, field, {});
                FillParameterRow(row, *field);
                SetGroupsRowImage(row, GroupsParameterImage);
                // The search ignores case and looks at the long name and the name, plus column 4
                // for CAS data types; unit and field type are not searched. A row that fails is
                // hidden, not left out, so its position among its siblings still counts it.
                const bool shown = search.isEmpty() || row->text(0).contains(search, Qt::CaseInsensitive) ||
                                   row->text(1).contains(search, Qt::CaseInsensitive) ||
                                   (FIsCAS && row->text(4).contains(search, Qt::CaseInsensitive));
                row->setHidden(!shown);
                anyShown = anyShown || shown;
            }
            // A group is shown during a search only for the sake of its parameters. Its own name
            // is not compared, so an empty group disappears with any search text.
            groupRow->setHidden(!search.isEmpty() && !anyShown);
        }
        // Without a search the groups start closed below the opened data type; with one everything
        // is opened so that the hits can be seen.
        if (search.isEmpty())
            root->setExpanded(true);
        else
            FTree->expandAll();
    }
    FTree->setUpdatesEnabled(true);
    SetState();
}

// Finds the row again after a rebuild. A hidden row counts as not found, so callers never make a
// row current that the search has filtered out.
QTreeWidgetItem* TWFRM_MeasurementParameterGroupsSYS::RowOf(const TW_Borlex* object) const
{
    for (QTreeWidgetItem* row : FTree->AllNodes()) {
        if (TBorlexCxTreeList::NodeObject(row) == object)
            return row->isHidden() ? nullptr : row;
    }
    return nullptr;
}

// The first-column texts of the expanded rows and of the current one come back after the tree is
// built again (with a search text the tree is only built again).
void TWFRM_MeasurementParameterGroupsSYS::RefreshKeepingState()
{
    if (!FSearch->text().trimmed().isEmpty()) {
        BuildTree();
        return;
    }
    // Rows do not survive the rebuild, so their texts are kept instead.
    QStringList expanded;
    for (QTreeWidgetItem* row : FTree->AllNodes()) {
        if (row->isExpanded())
            expanded.append(row->text(0));
    }
    // Only the address is remembered and later compared in RowOf. It is never read through, which
    // matters after DeleteClick, when the object may already be gone.
    const TW_Borlex* current =
        FTree->currentItem() ? TBorlexCxTreeList::NodeObject(FTree->currentItem()) : nullptr;
    BuildTree();
    for (QTreeWidgetItem* row : FTree->AllNodes()) {
        if (expanded.contains(row->text(0)))
            row->setExpanded(true);
    }
    if (QTreeWidgetItem* row = current ? RowOf(current) : nullptr)
        FTree->setCurrentItem(row);
    SetState();
}

QList<QTreeWidgetItem*> TWFRM_MeasurementParameterGroupsSYS::SelectedRows() const
{
    return FTree->selectedItems();
}

// Runs after each rebuild and each selection change. The early return for a frame that cannot be
// edited leaves the buttons hidden, so the enabling rules below matter only to a user who may
// change something.
void TWFRM_MeasurementParameterGroupsSYS::SetState()
{
    if (FHelpMode)
        return;
    FTree->setDragEnabled(CanStartDrag());
    const bool editable = CanEdit();
    for (TBorlexSpeedButton* b : {FSBAdd, FSBDel, FSBEdit, FSBUp, FSBDown, FSBCopy})
        b->setVisible(editable);
    if (!editable) {
        // The notice is tied to the missing right on system data types; when editing is off for
        // another reason, the buttons vanish without it.
        FPanNoSystemRights->setVisible(FDataType &&
                                       !FDataType->MeasurementParameterGroups()->FRAME_CanChangeSystemDT());
        FTree->expandAll();
        return;
    }
    FPanNoSystemRights->hide();
    const QList<QTreeWidgetItem*> selected = SelectedRows();
    const bool one = selected.size() == 1;
    FSBAdd->setEnabled(one);
    FSBDel->setEnabled(one);
    FSBEdit->setEnabled(false);
    FSBUp->setEnabled(false);
    FSBDown->setEnabled(false);
    FSBCopy->setEnabled(one && GroupsParameterOfRow(selected.front()));
    if (one) {
        QTreeWidgetItem* row = selected.front();
        QTreeWidgetItem* parent = row->parent();
        // The data type row has no parent and cannot move. Of three groups the first has index 0,
        // so up is off and down is on because 0 < 2.
        if (parent && (GroupsGroupOfRow(row) || GroupsParameterOfRow(row))) {
            const int index = parent->indexOfChild(row);
            FSBUp->setEnabled(index > 0);
            FSBDown->setEnabled(index < parent->childCount() - 1);
        }
        FSBAdd->setToolTip(LocalizedString(row->parent() ? 6940 : 8607));
    }
    // Starting from a non-empty selection matters: with nothing selected the loop does not run and
    // both flags would otherwise stay true.
    bool allGroups = !selected.isEmpty();
    bool allParameters = !selected.isEmpty();
    for (QTreeWidgetItem* row : selected) {
        allGroups = allGroups && GroupsGroupOfRow(row);
        allParameters = allParameters && GroupsParameterOfRow(row);
    }
    // Replaces the values set further up for these two buttons. Three selected parameters enable
    // both although add, copy and move need a single row; a group together with a parameter
    // enables neither.
    FSBDel->setEnabled(allGroups || allParameters);
    FSBEdit->setEnabled(allGroups || allParameters);
    FSBDel->setToolTip(LocalizedString(allGroups ? 8611 : 6942));
    FSBEdit->setToolTip(LocalizedString(allGroups ? 8609 : 8610));
}

// Takes the number after the highest one in use but lifts anything below 50000 to 50001. With
// highest 0 the next number is 1 and the result 50001; with 50007 it is 50008.
uint32_t TWFRM_MeasurementParameterGroupsSYS::NextParameterId(uint32_t highest)
{
    const uint32_t next = highest + 1;
    return next < 50000 ? 50001 : next;
}

uint32_t TWFRM_MeasurementParameterGroupsSYS::NewParameterId() const
{
    const TWClass_MeasurementDescription* description = FDataType ? FDataType->HoldingDescription() : nullptr;
    // Without a description the highest number counts as 0, which yields 50001.
    return NextParameterId(description ? description->COMPLEX_PARAMID_GetLast() : 0);
}

QPoint TWFRM_MeasurementParameterGroupsSYS::GroupDialogPoint() const
{
    // Below the header of the first column.
    return FTree->viewport()->mapToGlobal(QPoint(FTree->header()->sectionPosition(0), 0));
}

// Returns false when the dialog does not confirm, and callers then leave the model and the tree
// alone.
bool TWFRM_MeasurementParameterGroupsSYS::EditParameter(TWClass_FieldDef& field)
{
    return ExecuteMeasurementPropertiesDialog(&field, LocalizedString(3050), QSize(820, 680), GetCenterPos());
}

void TWFRM_MeasurementParameterGroupsSYS::AddClick()
{
    TWClass_MeasurementParameterGroups* groups = Groups();
    const QList<QTreeWidgetItem*> selected = SelectedRows();
    if (!groups || selected.isEmpty() || !CanEdit() || !CheckRight())
        return;
    QTreeWidgetItem* row = selected.front();
    // The row without a parent is the data type, so a group is added; on any other row a parameter
    // is added.
    if (!row->parent()) {
        // The dialog edits a temporary group that is not yet in the collection, so cancelling
        // leaves nothing to undo. It gets its parent first so that it can reach the surrounding
        // groups.
        auto group = TW_Borlex::CreateRoot<TWClass_MeasurementParameterGroup>();
        group->SetParentBorlex(groups);
        if (!TAddParameterGroup::ExecuteAdd(*group, GroupDialogPoint()))
            return;
        auto* added = groups->AddClassToCollection<TWClass_MeasurementParameterGroup>();
        added->AssignClass(group.get());
        PropertyChange(0);
        BuildTree();
        // The rebuild has replaced all rows, so the new group's row must be looked up by its
        // object.
        if (QTreeWidgetItem* addedRow = RowOf(added))
            FTree->setCurrentItem(addedRow);
        return;
    }
    // On a parameter row the new parameter goes into the same group, which is the row's parent.
    TWClass_MeasurementParameterGroup* group = GroupsGroupOfRow(row);
    if (!group)
        group = GroupsGroupOfRow(row->parent());
    if (!group)
        return;
    auto field = TW_Borlex::CreateRoot<TWClass_FieldDef>();
    // Numbered behind the existing ones: a group with three parameters gives the new one number 4.
    field->SetField_Cnt(static_cast<uint16_t>(group->ParamDefs()->Count() + 1));
    field->SetField_Opt(768);
    field->SetParam_ID(NewParameterId());
    // The parameter carries the short name of its group; DropOn sets it again when a parameter
    // changes groups.
    field->SetField_Grp(group->Descriptor());
    field->SetFieldTypeType(brlxft_Text);
    field->SetField_Len(50);
    field->SetField_Dec(0);
    // Beside the group's parameters, so that its page finds the data type.
    field->SetParentBorlex(group->ParamDefs());
    if (!EditParameter(*field))
        return;
    auto* added = group->ParamDefs()->AddClassToCollection<TWClass_FieldDef>();
    added->AssignClass(field.get());
    PropertyChange(0);
    RefreshKeepingState();
    // Opens the group so that the new parameter can be seen, even if the group was closed before.
    if (QTreeWidgetItem* groupRow = RowOf(group))
        groupRow->setExpanded(true);
}

// Works on exactly one selected parameter. The copy goes through the same dialog as a new
// parameter and joins the end of the source's group, not the place behind the source.
void TWFRM_MeasurementParameterGroupsSYS::CopyClick()
{
    const QList<QTreeWidgetItem*> selected = SelectedRows();
    TWClass_FieldDef* source = selected.size() == 1 ? GroupsParameterOfRow(selected.front()) : nullptr;
    TWClass_MeasurementParameterGroup* group =
        source ? GroupsGroupOfRow(selected.front()->parent()) : nullptr;
    if (!group || !CanEdit() || !CheckRight())
        return;
    auto field = TW_Borlex::CreateRoot<TWClass_FieldDef>();
    field->AssignClass(source);
    // Must follow AssignClass, which would otherwise bring back the source's values. Copying the
    // second of five parameters gives the copy number 6 and a parameter number of its own.
    field->SetField_Cnt(static_cast<uint16_t>(group->ParamDefs()->Count() + 1));
    field->SetParam_ID(NewParameterId());
    field->SetParentBorlex(group->ParamDefs());
    if (!EditParameter(*field))
        return;
    auto* added = group->ParamDefs()->AddClassToCollection<TWClass_FieldDef>();
    added->AssignClass(field.get());
    PropertyChange(0);
    RefreshKeepingState();
}

void TWFRM_MeasurementParameterGroupsSYS::EditClick()
{
    const QList<QTreeWidgetItem*> selected = SelectedRows();
    if (selected.isEmpty() || !CheckRight())
        return;
    // With several rows selected the dialog opens for the first one in the list.
    QTreeWidgetItem* row = selected.front();
    if (TWClass_MeasurementParameterGroup* group = GroupsGroupOfRow(row)) {
        if (!CanEdit() || !TAddParameterGroup::ExecuteEdit(*group, GroupDialogPoint()))
            return;
        // The texts are renewed in place without a rebuild, so the selection and the opened groups
        // stay. The search filter is not applied again until the tree is next built.
        row->setText(0, group->DisplayNameCLDefault());
        row->setText(1, group->Descriptor());
        PropertyChange(0);
    } else if (TWClass_FieldDef* field = GroupsParameterOfRow(row)) {
        if (!EditParameter(*field))
            return;
        FillParameterRow(row, *field);
        PropertyChange(0);
    }
}

void TWFRM_MeasurementParameterGroupsSYS::DeleteClick()
{
    TWClass_MeasurementParameterGroups* groups = Groups();
    const QList<QTreeWidgetItem*> selected = SelectedRows();
    if (!groups || selected.isEmpty() || !CanEdit() || !CheckRight())
        return;
    bool changed = false;
    for (QTreeWidgetItem* row : selected) {
        if (TWClass_MeasurementParameterGroup* group = GroupsGroupOfRow(row)) {
            // Only a group that still has parameters asks first. Answering no skips that group and
            // goes on with the remaining rows.
            if (group->ParamDefs()->Count() > 0 &&
                MessageDialogResFmt(8608, {TWVariant(group->Descriptor())}, 2351, {mbYes, mbNo}, mbNo,
                                    mtConfirmation) != ModalResultOf(mbYes))
                continue;
            groups->Delete(group);
            changed = true;
        } else if (TWClass_FieldDef* field = GroupsParameterOfRow(row)) {
            // The row's own parameter, also when another one has the same name.
            if (TW_Borlex* fields = field->ParentBorlex()) {
                fields->Delete(field);
                changed = true;
            }
        }
    }
    // When every question was answered with no, nothing is reported as changed.
    if (!changed)
        return;
    PropertyChange(0);
    RefreshKeepingState();
}

void TWFRM_MeasurementParameterGroupsSYS::MoveClick(int step)
{
    const QList<QTreeWidgetItem*> selected = SelectedRows();
    if (selected.size() != 1 || !selected.front()->parent() || !CanEdit())
        return;
    QTreeWidgetItem* row = selected.front();
    TW_Borlex* object = TBorlexCxTreeList::NodeObject(row);
    // Groups and parameters are handled alike here, because each is moved within the collection
    // that is its parent.
    TW_Borlex* collection = object ? object->ParentBorlex() : nullptr;
    if (!collection)
        return;
    const qsizetype index = collection->IndexOf(object);
    const qsizetype target = index + step;
    // Stops at both ends: step -1 from index 0 gives -1, and step 1 from index 2 of three gives 3,
    // which equals the count.
    if (index < 0 || target < 0 || target >= collection->Count())
        return;
    collection->MoveItem(index, target);
    PropertyChange(0);
    RefreshKeepingState();
    // The moved object is selected again, so the user can press the button repeatedly to move it
    // further.
    if (QTreeWidgetItem* moved = RowOf(object)) {
        FTree->clearSelection();
        FTree->setCurrentItem(moved);
        moved->setSelected(true);
    }
}

// Never refuses. Validation serves as the moment to call SetFieldCnt on each group, since moving,
// deleting and dropping in this frame do not assign the counters themselves.
bool TWFRM_MeasurementParameterGroupsSYS::FrameIsValid(bool /*showErrorMessage*/)
{
    if (TWClass_MeasurementParameterGroups* groups = Groups()) {
        for (qsizetype g = 0; g < groups->Count(); ++g) {
            if (TWClass_MeasurementParameterGroup* group = groups->Group(g))
                group->ParamDefs()->SetFieldCnt();
        }
    }
    return true;
}

void TWFRM_MeasurementParameterGroupsSYS::PopUpTreePopup(QTreeWidgetItem* row)
{
    // Everything is hidden first, so each branch below names just the entries it wants and nothing
    // remains from the previous opening.
    for (QAction* action : FPopUpTree->actions())
        action->setVisible(false);
    if (!row || FHelpMode || !CanEdit())
        return;
    if (!row->parent()) {
        FGroupAdd->setVisible(true);
    } else if (GroupsGroupOfRow(row)) {
        FGroupDel->setVisible(true);
        FParamAdd->setVisible(true);
        FGroupEdit->setVisible(true);
    } else if (GroupsParameterOfRow(row)) {
        FParamDel->setVisible(true);
        FParamAdd->setVisible(true);
        FParamEdit->setVisible(true);
    }
}

bool TWFRM_MeasurementParameterGroupsSYS::CanStartDrag() const
{
    const QList<QTreeWidgetItem*> selected = FTree->selectedItems();
    // A search text rules out dragging because rows may then be hidden. The test for an empty
    // selection is needed as well, since all_of is true for an empty list.
    if (FHelpMode || !FSearch->text().trimmed().isEmpty() || !CanEdit() || selected.isEmpty())
        return false;
    const bool groups = std::all_of(selected.begin(), selected.end(),
                                    [](QTreeWidgetItem* row) { return GroupsGroupOfRow(row) != nullptr; });
    const bool parameters = std::all_of(selected.begin(), selected.end(), [](QTreeWidgetItem* row) {
        return GroupsParameterOfRow(row) != nullptr;
    });
    return groups || parameters;
}

// Groups can be dropped on groups and parameters on parameters; a parameter dropped on a group row
// is refused. Looking at the first selected row is enough, because CanStartDrag has already
// required all of them to be of one kind.
bool TWFRM_MeasurementParameterGroupsSYS::AcceptsDrop(const QTreeWidgetItem* target) const
{
    const QList<QTreeWidgetItem*> selected = FTree->selectedItems();
    if (!target || !CanStartDrag())
        return false;
    auto* row = const_cast<QTreeWidgetItem*>(target);
    if (GroupsGroupOfRow(row))
        return GroupsGroupOfRow(selected.front()) != nullptr;
    if (GroupsParameterOfRow(row))
        return GroupsParameterOfRow(selected.front()) != nullptr;
    return false;
}

void TWFRM_MeasurementParameterGroupsSYS::DropOn(QTreeWidgetItem* target)
{
    TWClass_MeasurementParameterGroups* groups = Groups();
    if (!groups || !AcceptsDrop(target))
        return;
    // The dragged rows in the order the tree shows them.
    std::vector<TW_Borlex*> dragged;
    // Walks the whole tree because selectedItems() promises no order. The target is left out, as a
    // row cannot be placed behind itself.
    for (QTreeWidgetItem* row : FTree->AllNodes()) {
        if (row->isSelected() && row != target)
            dragged.push_back(TBorlexCxTreeList::NodeObject(row));
    }
    // Directly behind the anchor in the collection.
    const auto placeBehind = [](TW_Borlex* collection, TW_Borlex* item, const TW_Borlex* anchor) {
        const qsizetype from = collection->IndexOf(item);
        const qsizetype at = collection->IndexOf(anchor);
        if (from < 0 || at < 0)
            return;
        // Taking out an item in front of the anchor moves the anchor down by one. In A B C D,
        // putting A behind C goes from 0 to 2 and gives B C A D; putting D behind A goes from 3 to
        // 0 + 1 and gives A D B C.
        collection->MoveItem(from, from < at ? at : at + 1);
    };
    if (TWClass_MeasurementParameterGroup* targetGroup = GroupsGroupOfRow(target)) {
        // Each group lands directly behind the target, so going backwards keeps their order. With
        // A and B dropped on D in A B C D, B goes first and gives A C D B, then A gives C D A B.
        for (auto it = dragged.rbegin(); it != dragged.rend(); ++it)
            placeBehind(groups, *it, targetGroup);
    } else if (TWClass_FieldDef* targetField = GroupsParameterOfRow(target)) {
        TWClass_MeasurementParameterGroup* group = GroupsGroupOfRow(target->parent());
        TWClass_FieldDefs* fields = group ? group->ParamDefs() : nullptr;
        if (!fields)
            return;
        for (TW_Borlex* item : dragged) {
            auto* field = dynamic_cast<TWClass_FieldDef*>(item);
            if (!field)
                continue;
            // A parameter from another group must join this collection first, since placeBehind
            // does nothing for an item it cannot find there. Its group short name has to follow
            // the move.
            if (TW_Borlex* from = field->ParentBorlex(); from != fields) {
                fields->MoveCollectionItemFrom(from, field);
                field->SetField_Grp(group->Descriptor());
            }
            placeBehind(fields, field, targetField);
        }
    }
    PropertyChange(0);
    RefreshKeepingState();
}

bool TWFRM_MeasurementParameterGroupsSYS::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != FTree->viewport())
        return TW3PropertyFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Fits both cases, because QDragEnterEvent derives from QDragMoveEvent.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // Only rows of this tree are dragged here.
        const bool ours = drag->source() == FTree || drag->source() == nullptr;
        // Entering is accepted without looking at a row: a widget that refuses the enter event
        // gets no move events, and it is during those that the row under the cursor is checked.
        if (ours && (event->type() == QEvent::DragEnter ||
                     AcceptsDrop(FTree->itemAt(drag->position().toPoint())))) {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        // Reporting the event as handled keeps the tree's own drag handling from running as well.
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        QTreeWidgetItem* target = FTree->itemAt(drop->position().toPoint());
        const bool ours = drop->source() == FTree || drop->source() == nullptr;
        // The target is checked again at the drop, and DropOn runs only for a row that AcceptsDrop
        // admits.
        if (ours && AcceptsDrop(target)) {
            // Copy, not move: the dragging tree must not remove the rows the groups rebuild.
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            DropOn(target);
        } else {
            drop->ignore();
        }
        return true;
    }
    default:
        return TW3PropertyFrame::eventFilter(watched, event);
    }
}
