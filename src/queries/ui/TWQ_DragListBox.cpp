/*
 * A list box that can be dragged from but takes no drops, with the drag data made by the
 * MakeMimeData callback.
 */
#include "queries/ui/TWQ_DragListBox.h"

#include <QMimeData>

TWQ_DragListBox::TWQ_DragListBox(QWidget* parent) : TBorlexListBox(parent)
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
}

QMimeData* TWQ_DragListBox::mimeData(const QList<QListWidgetItem*>& items) const
{
    // With null data Qt starts no drag.
    return MakeMimeData ? MakeMimeData(items) : nullptr;
}

QStringList TWQ_DragListBox::mimeTypes() const
{
    return {QStringLiteral("application/x-borlex-query-drag")};
}
