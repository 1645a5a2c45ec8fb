/*
 * Builds the button and the two-column list that the web layer dialogs have in common. Both are
 * children of the given parent, which deletes them, and carry an object name to be found by.
 * Filling rows and connecting signals is left to the caller.
 */
#include "gis/ui/TW_WebLayerDialogParts.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"

#include <QHeaderView>
#include <QTreeWidget>

TBorlexButton* WebLayerDialogButton(QWidget* parent, const QString& name, uint16_t textNumber, TBorlexPictureList list,
                                    int image)
{
    auto* button = new TBorlexButton(parent);
    button->setObjectName(name);
    button->setText(LocalizedString(textNumber));
    button->setToolTip(LocalizedString(textNumber));
    button->setIcon(BorlexListIcon(list, image));
    button->setAutoDefault(false);
    return button;
}

QTreeWidget* WebLayerDialogList(QWidget* parent, const QString& name, QAbstractItemView::SelectionMode mode)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setSelectionMode(mode);
    list->setHeaderLabels({LocalizedString(2051), LocalizedString(8590)});
    // Follows setHeaderLabels, which makes the second column; a section that does not exist cannot
    // be resized.
    list->header()->resizeSection(0, 150);
    list->header()->resizeSection(1, 270);
    return list;
}
