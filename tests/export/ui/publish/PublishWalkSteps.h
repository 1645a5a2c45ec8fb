#pragma once

// Steps of the walks through the publish window: the query node of a project, a method chosen in
// the window's list with a click, and the page the window shows for it.
#include "TBorlexWindowDriver.h"

#include "editor/ui/TBorlexClassEditPanel.h"
#include "export/ui/publish/TMeth_Publication.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexTreeView.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Objects.h"

#include <QListWidget>
#include <QTest>
#include <QTreeWidgetItem>

#include <functional>

#include <gtest/gtest.h>

namespace PublishWalkSteps {

// The path of the first child of the node's kind below the path.
inline QStringList ChildOfKind(TBorlexWindowDriver& driver, const QStringList& path,
                               const std::function<bool(const TW_Borlex*)>& test)
{
    QTreeWidgetItem* item = driver.ExpandNode(path);
    for (int i = 0; item && i < item->childCount(); ++i)
        if (test(TBorlexTreeView::NodeData(item->child(i))))
            return path + QStringList{item->child(i)->text(0)};
    ADD_FAILURE() << "no such child below " << path.join(u'/').toStdString();
    return path;
}

// The query node of the project's objects ("all objects").
inline QStringList QueryNode(TBorlexWindowDriver& driver, const QString& site, const QString& project)
{
    const QStringList objects = ChildOfKind(driver, {QStringLiteral("Databases"), site, project},
                                            [](const TW_Borlex* node) {
                                                return dynamic_cast<const TWOMDB_Objects*>(node) != nullptr;
                                            });
    return ChildOfKind(driver, objects, [](const TW_Borlex* node) {
        return dynamic_cast<const TWOMDB_ObjectQuery*>(node) != nullptr;
    });
}

inline QStringList ListCaptions(const QListWidget& list)
{
    QStringList captions;
    for (int i = 0; i < list.count(); ++i)
        captions.append(list.item(i)->text());
    return captions;
}

// The method of the caption clicked in the window's list.
inline void ClickMethod(TBorlexWindowDriver& driver, QListWidget& list, const QString& caption)
{
    const QList<QListWidgetItem*> found = list.findItems(caption, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << caption.toStdString();
    list.scrollToItem(found.first());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(found.first()).center());
    driver.Settle();
    ASSERT_EQ(list.currentItem(), found.first());
}

// The page of the class the window shows; none.
template <class F> F* ShownFrame(TMeth_Publication& window)
{
    for (TW3PropertyFrame* frame : window.EditPanel()->FrameHandler().ActiveFrames())
        if (auto* found = dynamic_cast<F*>(frame))
            return found;
    return nullptr;
}

} // namespace PublishWalkSteps
