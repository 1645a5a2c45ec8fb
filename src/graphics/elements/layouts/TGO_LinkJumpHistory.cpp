/*
 * Keeps followed links in a list with ActJump as the index of the current one. GoPrev and GoNext
 * rely on CanGoPrev and CanGoNext for the bounds, then move the index without changing the list.
 */
#include "graphics/elements/layouts/TGO_LinkJumpHistory.h"

#include "graphics/elements/layouts/TGO_LinkJumpItem.h"

TGO_LinkJumpHistory::TGO_LinkJumpHistory() = default;
TGO_LinkJumpHistory::~TGO_LinkJumpHistory() = default;

TGO_LinkJumpItem* TGO_LinkJumpHistory::Item(qsizetype index) const
{
    return index >= 0 && index < Count() ? FItems[size_t(index)].get() : nullptr;
}

void TGO_LinkJumpHistory::Clear()
{
    FItems.clear();
    ActJump = -1;
}

void TGO_LinkJumpHistory::AddJump(const TGO_LinkJumpItem& jump)
{
    // With four jumps and ActJump 1, the last two go and the new one gets index 2. The argument
    // must not be one of the dropped items, as they are freed before it is read.
    while (Count() > ActJump + 1)
        FItems.pop_back();
    auto item = std::make_unique<TGO_LinkJumpItem>();
    item->LinkType = jump.LinkType;
    item->URL = jump.URL;
    item->RequestParams = jump.RequestParams;
    item->Hint = jump.Hint;
    FItems.push_back(std::move(item));
    ActJump = int32_t(Count() - 1);
}

bool TGO_LinkJumpHistory::CanGoPrev(QString& hint) const
{
    const bool can = ActJump > 0 && ActJump < Count();
    hint = can ? Item(ActJump - 1)->Hint : QString();
    return can;
}

bool TGO_LinkJumpHistory::CanGoNext(QString& hint) const
{
    const bool can = ActJump >= 0 && ActJump < Count() - 1;
    hint = can ? Item(ActJump + 1)->Hint : QString();
    return can;
}

TGO_LinkJumpItem* TGO_LinkJumpHistory::GoPrev()
{
    QString hint;
    if (!CanGoPrev(hint))
        return nullptr;
    --ActJump;
    return Item(ActJump);
}

TGO_LinkJumpItem* TGO_LinkJumpHistory::GoNext()
{
    QString hint;
    if (!CanGoNext(hint))
        return nullptr;
    ++ActJump;
    return Item(ActJump);
}
