#pragma once

#include <QMenu>

#include <functional>

class QAction;
class TBorlexImageList;

// The program's pop-up menu, built in code; its items show images of one image list.
class TBorlexPopupMenu : public QMenu
{
public:
    explicit TBorlexPopupMenu(QWidget* parent = nullptr);

    void SetImages(const TBorlexImageList* images) { FImages = images; }
    // A new item named "M" + toolbarId whose tag (data) is toolbarId, under parentItem (a sub-menu
    // item) or at the top level when there is none.
    QAction* AddPopupItem(const QString& caption, bool checked, bool enabled, std::function<void()> onClick,
                          int toolbarId, int imageIndex, QAction* parentItem = nullptr);
    void AddSeparatorLine();

private:
    const TBorlexImageList* FImages = nullptr;
};

// Appends an item with that object name and caption to the menu's top level.
QAction* AddPopupMenuItem(QMenu& menu, const QString& name, const QString& caption,
                          std::function<void()> onClick);
