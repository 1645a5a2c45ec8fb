#pragma once

#include "gui/TBorlexListBox.h"

#include <QList>

#include <functional>

class QMimeData;

// A list box whose drags carry what its owner makes of the dragged entries (the query builder drags
// values of a field).
class TWQ_DragListBox : public TBorlexListBox
{
public:
    explicit TWQ_DragListBox(QWidget* parent = nullptr);

    std::function<QMimeData*(const QList<QListWidgetItem*>& items)> MakeMimeData;

protected:
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
    QStringList mimeTypes() const override;
};
