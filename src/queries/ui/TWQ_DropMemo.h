#pragma once

#include "gui/TBorlexMemo.h"

#include <functional>

class QMimeData;

// A memo that takes drops as its owner decides (the query builder drops values and fields into a
// user's statement); plain text is typed or pasted as usual.
class TWQ_DropMemo : public TBorlexMemo
{
public:
    explicit TWQ_DropMemo(QWidget* parent = nullptr);

    std::function<bool(const QMimeData* data)> CanDrop;
    std::function<void(const QMimeData* data)> OnDrop;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
