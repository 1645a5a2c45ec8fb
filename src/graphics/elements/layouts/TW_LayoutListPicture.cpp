/*
 * Sets up a picture entry as a name string plus a picture child, and hands out that child by its
 * property number.
 */
#include "graphics/elements/layouts/TW_LayoutListPicture.h"

#include "foundation/model/TW_Property.h"
#include "graphics/elements/pictures/TW_Picture.h"

BORLEX_CLASS_IMPL(TWClass_LayoutListPicture, TW_Borlex)

void TWClass_LayoutListPicture::InitProperties()
{
    TW_Borlex::InitProperties();
    // The numbers come from the header's enum; the accessors read by the same ones.
    InitProperty<TW_PropertyString>(PropPictureName);
    InitBorlexClass<TWClass_Picture>(PropPicture);
}

void TWClass_LayoutListPicture::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                                 TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

TWClass_Picture* TWClass_LayoutListPicture::Picture() const
{
    return ChildAs<TWClass_Picture>(PropPicture);
}
