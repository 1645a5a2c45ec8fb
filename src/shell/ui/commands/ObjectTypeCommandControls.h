#pragma once

#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class QLayout;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TBorlexButton;
class TBorlexLabel;
class TObjectTypeEntries;
class TObjectTypeEntry;
class TWClass_BorlexTree;

// The controls the object-type command windows share. The object types are offered in a tree of
// check boxes (installation, export, uninstalling): the nodes of an installation tree, whose
// entries become checkable items.

// Fills the widget with the tree's nodes (emptied first; none leaves it empty); the entries
// become checkable items, other nodes plain ones.
void ShowObjectTypeCheckTree(const TWClass_BorlexTree* tree, QTreeWidget* widget);
// The entry an item stands for; none for a folder item.
TObjectTypeEntry* ObjectTypeCheckEntry(const QTreeWidgetItem* item);
// The items of entries, in tree order.
std::vector<QTreeWidgetItem*> ObjectTypeCheckLeaves(const QTreeWidget* widget);
// The descriptors of the checked entries, in tree order.
QStringList CheckedObjectTypeDescriptors(const QTreeWidget* widget);
// The tree of the object types of the system library, those of the selection (descriptors
// separated by ",") checked, shown in the widget with its first node expanded completely. The
// tree and the entries are made anew.
void ShowSystemObjectTypes(const QString& selection, std::unique_ptr<TWClass_BorlexTree>& tree,
                           std::unique_ptr<TObjectTypeEntries>& entries, QTreeWidget* widget);

// A word-wrapped label and a button with the text of a number, added to the layout.
TBorlexLabel* AddObjectTypeCommandLabel(QWidget* parent, QLayout* layout, const QString& name);
TBorlexButton* AddObjectTypeCommandButton(QWidget* parent, QLayout* layout, const QString& name,
                                          uint16_t text);
// The folder of the running system library.
QString ObjectTypeCommandLibraryFolder();
