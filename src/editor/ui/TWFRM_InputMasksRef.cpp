/*
 * Shows the registered input forms as a check list for one owner object and writes each tick back
 * to the registration. SetPropertyClassObject looks up the installed registration and rebuilds the
 * list; later ticks go from the tree's itemChanged signal through OnNodeCheckChanged to the
 * owner's mask list, which is addressed by the descriptors of owner and form.
 */
#include "editor/ui/TWFRM_InputMasksRef.h"

#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskRegistrationItem.h"
#include "editor/masks/TW_InputMaskRegistrationItems.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexPanel.h"
#include "schema/objecttypes/TW_InputMasksRef.h"
#include "schema/ui/TWFRM_TableStructuresRef.h"

using namespace Qt::StringLiterals;

TWFRM_InputMasksRef::TWFRM_InputMasksRef(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(320, 260);
    auto* holder = new TBorlexPanel(FindFramePanel());
    holder->setObjectName(u"pan_Masks"_s);
    holder->AlignMargins(bal_Client, 0, 0, 0, 0);
    FMasksList = TBorlexCxTreeList::CreateCheckListIn(holder, u"MasksList"_s, 4130);
    // The signal reports a change in any column, while the check box is in column 0.
    connect(FMasksList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int column) {
        if (column == 0)
            OnNodeCheckChanged(node);
    });
    connect(FMasksList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) {
        if (TW_Borlex* item = TBorlexCxTreeList::NodeObject(node))
            SelectTVNode(item, false);
    });
}

void TWFRM_InputMasksRef::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    // Fetched anew for each object and before FillMasks, which reads it. It may be null; the list
    // then stays empty.
    FRegistration = TWClass_InputMaskRegistration::Installed();
    FillMasks();
}

void TWFRM_InputMasksRef::FillMasks()
{
    // Setting texts, flags and check states raises itemChanged. The guard makes OnNodeCheckChanged
    // return early, so filling the list neither edits the mask lists nor reports a change.
    TSetupGuard guard(this);
    FMasksList->clear();
    const auto* reference = dynamic_cast<const TWClass_InputMasksRef*>(GetPropertyClassObject());
    const TWClass_InputMaskRegistrationItems* items =
        FRegistration ? FRegistration->RegistrationItems() : nullptr;
    if (!reference || !items)
        return;
    for (qsizetype i = 0; i < items->Count(); ++i) {
        TWClass_InputMaskRegistrationItem* item = items->Item(i);
        if (!item)
            continue;
        TBorlexListViewItem* node = FMasksList->AddTextNode(item);
        node->setText(0, item->GetUserClassName() + u" ("_s + item->Descriptor() + u')');
        node->SetImageIndex(item->ClassImageIndex());
        const bool enabled = reference->CanUseMask(item->MaskType());
        if (!enabled)
            node->setFlags(node->flags() & ~Qt::ItemIsEnabled);
        // A form the owner may no longer use shows unchecked; its entry stays until it is edited.
        const bool listed = FRegistration->InputMaskListHasItem(reference->Descriptor(), item->Descriptor());
        node->setCheckState(0, listed && enabled ? Qt::Checked : Qt::Unchecked);
    }
    // Sorting comes last because it needs the final check states, and it still runs under the
    // guard.
    TWFRM_TableStructuresRef::SortCheckedFirst(FMasksList);
}

void TWFRM_InputMasksRef::OnNodeCheckChanged(QTreeWidgetItem* node)
{
    const auto* reference = dynamic_cast<const TWClass_InputMasksRef*>(GetPropertyClassObject());
    const auto* item =
        dynamic_cast<const TWClass_InputMaskRegistrationItem*>(TBorlexCxTreeList::NodeObject(node));
    if (InSetup() || !reference || !item || !FRegistration)
        return;
    // The node already has its new state here, so the list is made to follow the box and not the
    // reverse.
    if (node->checkState(0) == Qt::Checked)
        FRegistration->AddToMaskLists(reference->Descriptor(), item->Descriptor());
    else
        FRegistration->DeleteFromMaskLists(reference->Descriptor(), item->Descriptor());
    PropertyChange(0);
}
