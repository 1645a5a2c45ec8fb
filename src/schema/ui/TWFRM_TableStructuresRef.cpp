/*
 * Lets the user choose table structures by check box and keeps the choice as descriptors in a
 * string list. Binding a list fills the tree: the structures come from the object-type definitions
 * above the list, and the list decides which are checked. Each later check change goes directly
 * into the list. The tree nodes carry their structure object, from which the handlers read the
 * descriptor.
 */
#include "schema/ui/TWFRM_TableStructuresRef.h"

#include "foundation/model/TW_StringList.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexPanel.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <QVBoxLayout>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

TWFRM_TableStructuresRef::TWFRM_TableStructuresRef(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(320, 260);
    auto* panTables = new TBorlexPanel(FindFramePanel());
    panTables->setObjectName(u"pan_Tables"_s);
    panTables->AlignMargins(bal_Client, 0, 0, 0, 0);
    FTablesList = TBorlexCxTreeList::CreateCheckListIn(panTables, u"TablesList"_s, 1137);
    // itemChanged also reports changes other than the check state, but the check boxes are in
    // column 0, so other columns are ignored.
    connect(FTablesList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int column) {
        if (column == 0)
            OnNodeCheckChangedTables(node);
    });
    connect(FTablesList, &QTreeWidget::itemDoubleClicked, this, [this] { OnDblClick(); });
}

// Null when nothing is bound or the bound object is not a string list; the callers then leave the
// tree empty or ignore the change.
TWClass_StringList* TWFRM_TableStructuresRef::EditedList() const
{
    return dynamic_cast<TWClass_StringList*>(GetPropertyClassObject());
}

void TWFRM_TableStructuresRef::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    FillTables();
}

void TWFRM_TableStructuresRef::SortCheckedFirst(TBorlexCxTreeList* list)
{
    std::vector<QTreeWidgetItem*> nodes;
    // Taking the nodes out hands their ownership to this function until they are added again
    // below, so nothing may leave it in between.
    while (list->topLevelItemCount() > 0)
        nodes.push_back(list->takeTopLevelItem(0));
    std::stable_sort(nodes.begin(), nodes.end(), [](QTreeWidgetItem* node1, QTreeWidgetItem* node2) {
        const int state1 = node1->checkState(0);
        const int state2 = node2->checkState(0);
        // Qt::Checked is 2 and Qt::Unchecked 0, so the larger state goes first. Checked "Zeta",
        // unchecked "Alpha" and checked "beta" end up as beta, Zeta, Alpha.
        if (state1 != state2)
            return state1 > state2;
        return node1->text(0).compare(node2->text(0), Qt::CaseInsensitive) < 0;
    });
    for (QTreeWidgetItem* node : nodes)
        list->addTopLevelItem(node);
}

void TWFRM_TableStructuresRef::FillTables()
{
    // Setting texts and check states fires itemChanged. Without the guard, filling the tree would
    // add descriptors to the list that it already holds.
    TSetupGuard guard(this);
    FTablesList->setUpdatesEnabled(false);
    FTablesList->clear();
    TWClass_StringList* list = EditedList();
    auto* definitions = list ? dynamic_cast<TWClass_ObjectTypeDefinitions*>(
                                   list->GetParentClass(TWClass_ObjectTypeDefinitions::StaticClass()))
                             : nullptr;
    // A list outside any object-type definitions has no structures to offer, and the tree stays
    // empty.
    TWClass_TableStructures* structures = definitions ? definitions->TableStructures() : nullptr;
    for (qsizetype i = 0; structures && i < structures->Count(); ++i) {
        TWClass_TableStructure* structure = structures->Structure(i);
        const TWClass_TableDescription* description = structure ? structure->Description() : nullptr;
        // Without a description there is neither a name to show nor a descriptor to store.
        if (!description)
            continue;
        TBorlexListViewItem* node = FTablesList->AddTextNode(structure);
        node->setText(0, description->DisplayNameCLDefault() + u" ("_s + description->Tab_Desc() + u')');
        node->SetImageIndex(structure->ClassImageIndex());
        node->setCheckState(0, list->HasString(description->Tab_Desc(), true) ? Qt::Checked : Qt::Unchecked);
    }
    // Sorting has to wait until the check states are set, since they are the first sort key.
    SortCheckedFirst(FTablesList);
    FTablesList->setUpdatesEnabled(true);
}

void TWFRM_TableStructuresRef::OnNodeCheckChangedTables(QTreeWidgetItem* node)
{
    TWClass_StringList* list = EditedList();
    auto* structure = dynamic_cast<TWClass_TableStructure*>(TBorlexCxTreeList::NodeObject(node));
    // Besides changes made during setup, nodes whose structure or description is missing are
    // ignored.
    if (InSetup() || !list || !structure || !structure->Description())
        return;
    // The descriptor alone is stored, not the display name shown beside it in the node.
    const QString descriptor = structure->Description()->Tab_Desc();
    if (node->checkState(0) == Qt::Checked) {
        list->AddString(descriptor);
    } else {
        list->DeleteString(descriptor, true);
    }
    PropertyChange(0);
}

// A double click passes the current node's structure to SelectTVNode and leaves the string list as
// it is.
void TWFRM_TableStructuresRef::OnDblClick()
{
    QTreeWidgetItem* node = FTablesList->currentItem();
    if (auto* structure = dynamic_cast<TWClass_TableStructure*>(TBorlexCxTreeList::NodeObject(node)))
        SelectTVNode(structure, false);
}
