#pragma once

#include "gui/TBorlexTreeView.h"

#include <QList>

#include <functional>

class QMimeData;

// A tree view whose drags carry what its owner makes of the dragged nodes (the query builder drags
// fields and tables of its tables tree and parts of its where tree).
class TWQ_DragTreeView : public TBorlexTreeView
{
public:
    explicit TWQ_DragTreeView(QWidget* parent = nullptr);

    // The data of a drag of the nodes; none refuses the drag.
    std::function<QMimeData*(const QList<QTreeWidgetItem*>& items)> MakeMimeData;

protected:
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    QStringList mimeTypes() const override;
};
