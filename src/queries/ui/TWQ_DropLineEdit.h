#pragma once

#include "gui/TBorlexEdit.h"

#include <functional>

class QMimeData;

// An edit that takes drops as its owner decides (the query builder drops values into conditions and
// default values); other drops are refused.
class TWQ_DropLineEdit : public TBorlexEdit
{
public:
    explicit TWQ_DropLineEdit(QWidget* parent = nullptr);

    std::function<bool(const QMimeData* data)> CanDrop;
    std::function<void(const QMimeData* data)> OnDrop;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
