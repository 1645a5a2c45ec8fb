#pragma once

#include <QStyle>

#include <cstdint>
#include <functional>

class QString;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TBorlexButton;
class TWClass_QVLayout;
class TWClass_QVLayoutFolder;

// A quick-view layout tree shown in a plain tree widget by the dialogs that choose a layout: each
// node carries its folder or its layout entry (not owned; the tree must outlive the nodes).

// The folder's node below parent (at the top without one) with its sub-folders and layouts, named
// and pictured as the tree names them; each layout entry added is handed to onLayout.
void AddQVLayoutFolderNode(QTreeWidget& tree, QTreeWidgetItem* parent, TWClass_QVLayoutFolder& folder,
                           const std::function<void(TWClass_QVLayout&)>& onLayout = {});
// The layout or folder of a node; none.
TWClass_QVLayout* QVLayoutOfNode(const QTreeWidgetItem* node);
TWClass_QVLayoutFolder* QVFolderOfNode(const QTreeWidgetItem* node);
// The node of a layout or a folder; none.
QTreeWidgetItem* QVNodeOfLayout(const QTreeWidget& tree, const TWClass_QVLayout* layout);
QTreeWidgetItem* QVNodeOfFolder(const QTreeWidget& tree, const TWClass_QVLayoutFolder* folder);
// A button of these dialogs: the text of the number, its hint without the access key, the picture.
TBorlexButton* NewQVDialogButton(QWidget* parent, const QString& name, uint16_t text, QStyle::StandardPixmap picture);
