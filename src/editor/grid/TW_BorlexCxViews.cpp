/*
 * Ties the collection to TWClass_BorlexCxView as its item class and hands its items out again as
 * views, by index or as a list of names that carries the view pointers as objects.
 */
#include "editor/grid/TW_BorlexCxViews.h"

#include "editor/grid/TW_BorlexCxView.h"
#include "foundation/text/TBorlexStringList.h"

BORLEX_CLASS_IMPL(TWClass_BorlexCxViews, TW_Borlex)

void TWClass_BorlexCxViews::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_BorlexCxView::StaticClass());
}

void TWClass_BorlexCxViews::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_BorlexCxView::StaticClass();
}

TWClass_BorlexCxView* TWClass_BorlexCxViews::View(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    // An item of another class gives nullptr just like a missing one, which is why GetViewNames
    // tests the view before using it.
    return item && item->InheritsFrom(TWClass_BorlexCxView::StaticClass())
               ? static_cast<TWClass_BorlexCxView*>(item)
               : nullptr;
}

void TWClass_BorlexCxViews::GetViewNames(TBorlexStringList& list, bool addAutoSaveUserView) const
{
    list.Clear();
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_BorlexCxView* view = View(i);
        if (view && (addAutoSaveUserView || !view->IsAutoSaveUserView()))
            list.AddObject(view->GUIViewName(), view);
    }
}
