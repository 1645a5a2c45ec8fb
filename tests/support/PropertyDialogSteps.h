#pragma once

// Steps in the class-property dialog of the running program, shared by the configuration window
// tests: a node selected by its object, the page shown for it, a file's bytes.
#include "editor/ui/TBorlexClassEditPanel.h"
#include "editor/ui/TDlg_TWProp.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexTreeView.h"

#include <QFile>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

namespace PropertyDialogSteps {

inline QByteArray Bytes(const QString& file)
{
    QFile in(file);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
    return in.readAll();
}

inline bool SelectInDialog(TDlg_TWProp& dialog, const TW_Borlex* object)
{
    TBorlexTreeView* tree = dialog.ClassEditPanel()->PropertyTV();
    tree->expandAll();
    return tree->SearchNodeByData(object, true) != nullptr;
}

// The node of the object clicked as a user clicks it: the page shown is left through its checks.
inline bool ClickInDialog(TDlg_TWProp& dialog, const TW_Borlex* object)
{
    TBorlexTreeView* tree = dialog.ClassEditPanel()->PropertyTV();
    // Children are made when their parent opens: deeper nodes need one opening per level.
    QTreeWidgetItem* item = nullptr;
    for (int level = 0; level < 10 && !item; ++level) {
        tree->expandAll();
        item = tree->SearchNodeByData(object, false);
    }
    if (!item)
        return false;
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    return tree->currentItem() == item;
}

template <class F> F* ShownFrame(TDlg_TWProp& dialog)
{
    for (TBorlexCaptionPanel* panel : dialog.ClassEditPanel()->FrameHandler().ActivePropertyFrames())
        if (auto* frame = dynamic_cast<F*>(TBorlexFrameHandler::FrameOf(panel)))
            return frame;
    return nullptr;
}

} // namespace PropertyDialogSteps
