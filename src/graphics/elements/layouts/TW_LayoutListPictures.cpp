/*
 * Holds the pictures of a layout list as a typed collection and finds them by name. FindPicture
 * goes through Item, so members of another class are skipped.
 */
#include "graphics/elements/layouts/TW_LayoutListPictures.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/layouts/TW_LayoutListPicture.h"

BORLEX_CLASS_IMPL(TWClass_LayoutListPictures, TW_Borlex)

void TWClass_LayoutListPictures::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_LayoutListPicture::StaticClass());
}

QString TWClass_LayoutListPictures::GetUserClassName() const
{
    return LocalizedString(2710);
}

void TWClass_LayoutListPictures::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                                  TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

TWClass_LayoutListPicture* TWClass_LayoutListPictures::Item(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_LayoutListPicture::StaticClass())
               ? static_cast<TWClass_LayoutListPicture*>(item)
               : nullptr;
}

TWClass_LayoutListPicture* TWClass_LayoutListPictures::FindPicture(const QString& name) const
{
    // The scan runs in stored order. With "Logo" at 0 and "LOGO" at 1, a search for "logo" gives
    // item 0, and item 1 is reached by index only. An empty name is no special case: it matches
    // the first picture without a name.
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_LayoutListPicture* picture = Item(i))
            if (picture->PictureName().compare(name, Qt::CaseInsensitive) == 0)
                return picture;
    return nullptr;
}
