/*
 * A tree view that can be dragged from but takes no drops, with the drag data made by the
 * MakeMimeData callback.
 */
#include "queries/ui/TWQ_DragTreeView.h"

#include <QMimeData>

TWQ_DragTreeView::TWQ_DragTreeView(QWidget* parent) : TBorlexTreeView(parent)
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
}

QMimeData* TWQ_DragTreeView::mimeData(const QList<QTreeWidgetItem*>& items) const
{
    // With null data Qt starts no drag.
    return MakeMimeData ? MakeMimeData(items) : nullptr;
}

QStringList TWQ_DragTreeView::mimeTypes() const
{
    return {QStringLiteral("application/x-borlex-query-drag")};
}
