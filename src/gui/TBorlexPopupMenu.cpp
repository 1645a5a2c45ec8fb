/*
 * Builds menus item by item: each add function creates an action, names it and connects an
 * optional click handler. AddPopupItem can also nest an item below an earlier one by passing that
 * action back as parentItem. SetImages must come before the items that need icons, as the list is
 * read while an item is added.
 */
#include "gui/TBorlexPopupMenu.h"

#include "gui/TBorlexImageList.h"

#include <QAction>

using namespace Qt::StringLiterals;

TBorlexPopupMenu::TBorlexPopupMenu(QWidget* parent) : QMenu(parent) {}

QAction* TBorlexPopupMenu::AddPopupItem(const QString& caption, bool checked, bool enabled,
                                        std::function<void()> onClick, int toolbarId, int imageIndex,
                                        QAction* parentItem)
{
    QMenu* target = this;
    if (parentItem) {
        // The first child turns the parent item into a sub-menu, and later children reuse it.
        // setMenu does not take ownership, so this menu is the parent object.
        if (!parentItem->menu()) {
            auto* subMenu = new QMenu(this);
            parentItem->setMenu(subMenu);
        }
        target = parentItem->menu();
    }
    QAction* item = target->addAction(caption);
    item->setObjectName(QStringLiteral("M") + QString::number(toolbarId));
    item->setData(toolbarId);
    // setChecked has no effect on an action that is not checkable, so this comes first.
    item->setCheckable(checked);
    item->setChecked(checked);
    item->setEnabled(enabled);
    if (FImages && imageIndex >= 0)
        item->setIcon(FImages->Icon(imageIndex));
    if (onClick)
        QObject::connect(item, &QAction::triggered, item, [onClick = std::move(onClick)] { onClick(); });
    return item;
}

void TBorlexPopupMenu::AddSeparatorLine()
{
    addSeparator();
}

QAction* AddPopupMenuItem(QMenu& menu, const QString& name, const QString& caption,
                          std::function<void()> onClick)
{
    QAction* item = menu.addAction(caption);
    item->setObjectName(name);
    // The item is also the context object, so the handler goes away with it.
    if (onClick)
        QObject::connect(item, &QAction::triggered, item, [onClick = std::move(onClick)] { onClick(); });
    return item;
}
