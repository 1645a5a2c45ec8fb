/*
 * Keeps the zoom history as a collection with the oldest view at index 0 and the newest at the
 * end.
 */
#include "graphics/elements/groups/TW_PageViews.h"

#include "graphics/elements/groups/TW_PageView.h"

BORLEX_CLASS_IMPL(TWClass_PageViews, TW_Borlex)

void TWClass_PageViews::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_PageView::StaticClass());
}

TWClass_PageView* TWClass_PageViews::View(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_PageView::StaticClass()) ? static_cast<TWClass_PageView*>(item)
                                                                       : nullptr;
}

bool TWClass_PageViews::AddView(int32_t centerX, int32_t centerY, double zoom)
{
    // In an empty history the index is -1 and View gives null, so the first view is added without
    // a comparison.
    if (const TWClass_PageView* last = View(Count() - 1);
        last && last->CenterX() == centerX && last->CenterY() == centerY && last->Zoom() == zoom)
        return false;
    // Makes room before appending. A loop also shortens a longer list: 20 views lose five, and the
    // new one makes 16.
    while (Count() >= MaxViews)
        AtFree(0);
    auto* view = AddClassToCollection<TWClass_PageView>();
    view->SetCenterX(centerX);
    view->SetCenterY(centerY);
    view->SetZoom(zoom);
    SetSortIDsByOrder();
    return true;
}
