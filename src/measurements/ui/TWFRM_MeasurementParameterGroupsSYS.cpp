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

#include <QHeaderView>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace TWFRM_MeasurementParameterGroupsSYSDetail {

constexpr int32_t GroupsDataTypeImage = 111;
constexpr int32_t GroupsGroupImage = 381;
constexpr int32_t GroupsParameterImage = 110;
constexpr int32_t GroupsWarningImage = 420;

void SetGroupsRowImage(QTreeWidgetItem* row, int32_t imageIndex)
{
    if (auto* item = dynamic_cast<TBorlexListViewItem*>(row))
        item->SetImageIndex(imageIndex);
    if (TBorlexImageList* images = PropImages())
        row->setIcon(0, images->Icon(imageIndex));
}

TWClass_MeasurementParameterGroup* GroupsGroupOfRow(QTreeWidgetItem* row)
{
    return dynamic_cast<TWClass_MeasurementParameterGroup*>(TBorlexCxTreeList::NodeObject(row));
}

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
    FPanNoSystemRights->hide();

    FLBSearch = new TBorlexLabel(panel);
    FLBSearch->setObjectName(u"LBSearch"_s);
    FLBSearch->SetCaption(LocalizedStringColon(5002));
    FLBSearch->move(8, 44);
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
    FTree->AddColumnRes(6462, 300);
    FTree->AddColumnRes(3470, 100);
    FTree->AddColumnRes(6317, 80);
    FTree->AddColumnRes(2854, 150);
    FTree->AddColumnRes(5832, 80);
    FTree->SetReadOnlyView();
    FTree->setSelectionMode(QAbstractItemView::ExtendedSelection);

    const int left = 760 - 31;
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
    FDataType = groups ? static_cast<TWClass_MeasurementDataType*>(
                             groups->GetParentClass(TWClass_MeasurementDataType::StaticClass()))
                       : nullptr;
    FIsCAS = FDataType && FDataType->MESPARAM_DATTYPE_HasProperty(u"CAS"_s);
    if (FIsCAS)
        FTree->headerItem()->setText(4, u"CAS"_s);
}

bool TWFRM_MeasurementParameterGroupsSYS::CanEdit() const
{
    const TWClass_MeasurementParameterGroups* groups = Groups();
    return groups && groups->FRAME_CanEdit() && !ShowDisabled();
}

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
    BuildTree();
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

void TWFRM_MeasurementParameterGroupsSYS::BuildTree()
{
    TSetupGuard guard(this);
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
                const bool shown = search.isEmpty() || row->text(0).contains(search, Qt::CaseInsensitive) ||
                                   row->text(1).contains(search, Qt::CaseInsensitive) ||
                                   (FIsCAS && row->text(4).contains(search, Qt::CaseInsensitive));
                row->setHidden(!shown);
                anyShown = anyShown || shown;
            }
            groupRow->setHidden(!search.isEmpty() && !anyShown);
        }
        if (search.isEmpty())
            root->setExpanded(true);
        else
            FTree->expandAll();
    }
    FTree->setUpdatesEnabled(true);
    SetState();
}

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
    QStringList expanded;
    for (QTreeWidgetItem* row : FTree->AllNodes()) {
        if (row->isExpanded())
            expanded.append(row->text(0));
    }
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

void TWFRM_MeasurementParameterGroupsSYS::SetState()
{
    const bool editable = CanEdit();
    for (TBorlexSpeedButton* b : {FSBAdd, FSBDel, FSBEdit, FSBUp, FSBDown, FSBCopy})
        b->setVisible(editable);
    if (!editable) {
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
        if (parent && (GroupsGroupOfRow(row) || GroupsParameterOfRow(row))) {
            const int index = parent->indexOfChild(row);
            FSBUp->setEnabled(index > 0);
            FSBDown->setEnabled(index < parent->childCount() - 1);
        }
        FSBAdd->setToolTip(LocalizedString(row->parent() ? 6940 : 8607));
    }
    bool allGroups = !selected.isEmpty();
    bool allParameters = !selected.isEmpty();
    for (QTreeWidgetItem* row : selected) {
        allGroups = allGroups && GroupsGroupOfRow(row);
        allParameters = allParameters && GroupsParameterOfRow(row);
    }
    FSBDel->setEnabled(allGroups || allParameters);
    FSBEdit->setEnabled(allGroups || allParameters);
    FSBDel->setToolTip(LocalizedString(allGroups ? 8611 : 6942));
    FSBEdit->setToolTip(LocalizedString(allGroups ? 8609 : 8610));
}

uint32_t TWFRM_MeasurementParameterGroupsSYS::NextParameterId(uint32_t highest)
{
    const uint32_t next = highest + 1;
    return next < 50000 ? 50001 : next;
}

uint32_t TWFRM_MeasurementParameterGroupsSYS::NewParameterId() const
{
    const TWClass_MeasurementDescription* description = FDataType ? FDataType->HoldingDescription() : nullptr;
    return NextParameterId(description ? description->COMPLEX_PARAMID_GetLast() : 0);
}

QPoint TWFRM_MeasurementParameterGroupsSYS::GroupDialogPoint() const
{
    // Below the header of the first column.
    return FTree->viewport()->mapToGlobal(QPoint(FTree->header()->sectionPosition(0), 0));
}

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
    if (!row->parent()) {
        auto group = TW_Borlex::CreateRoot<TWClass_MeasurementParameterGroup>();
        group->SetParentBorlex(groups);
        if (!TAddParameterGroup::ExecuteAdd(*group, GroupDialogPoint()))
            return;
        auto* added = groups->AddClassToCollection<TWClass_MeasurementParameterGroup>();
        added->AssignClass(group.get());
        PropertyChange(0);
        BuildTree();
        if (QTreeWidgetItem* addedRow = RowOf(added))
            FTree->setCurrentItem(addedRow);
        return;
    }
    TWClass_MeasurementParameterGroup* group = GroupsGroupOfRow(row);
    if (!group)
        group = GroupsGroupOfRow(row->parent());
    if (!group)
        return;
    auto field = TW_Borlex::CreateRoot<TWClass_FieldDef>();
    field->SetField_Cnt(static_cast<uint16_t>(group->ParamDefs()->Count() + 1));
    field->SetField_Opt(768);
    field->SetParam_ID(NewParameterId());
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
    if (QTreeWidgetItem* groupRow = RowOf(group))
        groupRow->setExpanded(true);
}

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
    QTreeWidgetItem* row = selected.front();
    if (TWClass_MeasurementParameterGroup* group = GroupsGroupOfRow(row)) {
        if (!CanEdit() || !TAddParameterGroup::ExecuteEdit(*group, GroupDialogPoint()))
            return;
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
    TW_Borlex* collection = object ? object->ParentBorlex() : nullptr;
    if (!collection)
        return;
    const qsizetype index = collection->IndexOf(object);
    const qsizetype target = index + step;
    if (index < 0 || target < 0 || target >= collection->Count())
        return;
    collection->MoveItem(index, target);
    PropertyChange(0);
    RefreshKeepingState();
    if (QTreeWidgetItem* moved = RowOf(object)) {
        FTree->clearSelection();
        FTree->setCurrentItem(moved);
        moved->setSelected(true);
    }
}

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
