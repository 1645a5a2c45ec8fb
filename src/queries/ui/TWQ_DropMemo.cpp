/*
 * Gives data that CanDrop accepts to OnDrop and leaves the rest to the base memo.
 */
#include "queries/ui/TWQ_DropMemo.h"

TWQ_DropMemo::TWQ_DropMemo(QWidget* parent) : TBorlexMemo(parent) {}

bool TWQ_DropMemo::canInsertFromMimeData(const QMimeData* source) const
{
    if (CanDrop && CanDrop(source))
        return true;
    return TBorlexMemo::canInsertFromMimeData(source);
}

// Qt calls this for pastes as well as drops.
void TWQ_DropMemo::insertFromMimeData(const QMimeData* source)
{
    if (CanDrop && CanDrop(source)) {
        if (OnDrop)
            OnDrop(source);
        return;
    }
    TBorlexMemo::insertFromMimeData(source);
}
