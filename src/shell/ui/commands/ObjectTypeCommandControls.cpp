/*
 * Turns a tree of object types into check boxes in a QTreeWidget and reads the user's choice back
 * from them. ShowSystemObjectTypes builds tree and entries from the system library and hands the
 * tree to ShowObjectTypeCheckTree, which copies it node by node. Each item made for an entry
 * carries a raw pointer to it, through which the reading functions find it again. The caller holds
 * the tree and the entries and must keep them alive for as long as the widget shows them.
 */
#include "shell/ui/commands/ObjectTypeCommandControls.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "schema/objecttypes/TObjectTypeEntry.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <QLayout>

#include <QSignalBlocker>
#include <QTreeWidget>

namespace ObjectTypeCommandControlsDetail {

constexpr int EntryRole = Qt::UserRole + 1;

// Adds the node and, recursively, everything below it. Without a parent item the new item becomes
// a top-level item of the widget.
void AddCheckTreeItems(const TWClass_BorlexTreeNode* node, QTreeWidgetItem* parent, QTreeWidget* tree)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, node->Text());
    // Only an item that is given a check state shows a box, so a node whose data is no entry stays
    // a plain folder. Checked is read once here; later clicks change the item and not the entry.
    if (auto* entry = dynamic_cast<TObjectTypeEntry*>(node->Data())) {
        item->setData(0, EntryRole, QVariant::fromValue<void*>(entry));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, entry->Checked ? Qt::Checked : Qt::Unchecked);
    }
    const TWClass_BorlexTreeNodes* children = node->Items();
    for (qsizetype i = 0; children && i < children->Count(); ++i)
        if (const TWClass_BorlexTreeNode* child = children->Node(i))
            AddCheckTreeItems(child, item, tree);
}

// Goes parent first, then children, which gives the tree order. An entry that has children is
// collected too, along with the entries below it.
void CollectCheckLeaves(QTreeWidgetItem* item, std::vector<QTreeWidgetItem*>& leaves)
{
    if (item->data(0, EntryRole).isValid())
        leaves.push_back(item);
    for (int i = 0; i < item->childCount(); ++i)
        CollectCheckLeaves(item->child(i), leaves);
}

} // namespace ObjectTypeCommandControlsDetail

using namespace ObjectTypeCommandControlsDetail;

void ShowObjectTypeCheckTree(const TWClass_BorlexTree* tree, QTreeWidget* widget)
{
    // Filling would otherwise emit itemChanged for each box. A window that enables its buttons
    // from that signal has to update them itself after this call.
    const QSignalBlocker block(widget);
    widget->clear();
    const TWClass_BorlexTreeNodes* nodes = tree ? tree->Items() : nullptr;
    for (qsizetype i = 0; nodes && i < nodes->Count(); ++i)
        if (const TWClass_BorlexTreeNode* node = nodes->Node(i))
            AddCheckTreeItems(node, nullptr, widget);
}

TObjectTypeEntry* ObjectTypeCheckEntry(const QTreeWidgetItem* item)
{
    // The cast fits only because AddCheckTreeItems stored a TObjectTypeEntry pointer; a folder
    // item has no value under the role and gives null.
    return item ? static_cast<TObjectTypeEntry*>(item->data(0, EntryRole).value<void*>()) : nullptr;
}

std::vector<QTreeWidgetItem*> ObjectTypeCheckLeaves(const QTreeWidget* widget)
{
    std::vector<QTreeWidgetItem*> leaves;
    for (int i = 0; i < widget->topLevelItemCount(); ++i)
        CollectCheckLeaves(widget->topLevelItem(i), leaves);
    return leaves;
}

QStringList CheckedObjectTypeDescriptors(const QTreeWidget* widget)
{
    QStringList descriptors;
    for (QTreeWidgetItem* item : ObjectTypeCheckLeaves(widget)) {
        const TObjectTypeEntry* entry = ObjectTypeCheckEntry(item);
        if (entry && item->checkState(0) == Qt::Checked)
            descriptors.append(entry->LTPDesc);
    }
    return descriptors;
}

void ShowSystemObjectTypes(const QString& selection, std::unique_ptr<TWClass_BorlexTree>& tree,
                           std::unique_ptr<TObjectTypeEntries>& entries, QTreeWidget* widget)
{
    tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    entries = std::make_unique<TObjectTypeEntries>();
    // Without system definitions the tree stays empty, and so does the widget.
    if (const TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions())
        system->BuildObjectTypesTV(ObjectTypeCommandLibraryFolder(), *tree,
                                   LTPBuildTypes(LTPBuildType::bt_SelectLTP) | LTPBuildType::bt_ExportLTP,
                                   selection, *entries);
    // Until this call clears the widget, its items may still point to the entries replaced above,
    // so nothing may read them earlier.
    ShowObjectTypeCheckTree(tree.get(), widget);
    // An empty widget has no first index to expand.
    if (widget->topLevelItemCount() > 0)
        widget->expandRecursively(widget->model()->index(0, 0));
}

TBorlexLabel* AddObjectTypeCommandLabel(QWidget* parent, QLayout* layout, const QString& name)
{
    auto* label = new TBorlexLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

TBorlexButton* AddObjectTypeCommandButton(QWidget* parent, QLayout* layout, const QString& name,
                                          uint16_t text)
{
    auto* button = new TBorlexButton(parent);
    button->setObjectName(name);
    button->setText(LocalizedString(text));
    layout->addWidget(button);
    return button;
}

QString ObjectTypeCommandLibraryFolder()
{
    // Gives an empty string while there is no configuration or no system part in it.
    const TWClass_BorlexConfig* config = BorlexConfig();
    return config && config->ConfigSystem() ? config->ConfigSystem()->SyslibFolder() : QString();
}
