/*
 * Stores one selector class number as its single property and derives the display from it: caption
 * and image are looked up afresh through TWClass_GraphicQVClasses::ClassDisplayInfo on each call,
 * so a changed number shows at once without any cached state.
 */
#include "graphics/documents/quickview/TW_GraphicQVClass.h"

#include "foundation/model/TW_Property.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"

BORLEX_CLASS_IMPL(TWClass_GraphicQVClass, TW_Borlex)

void TWClass_GraphicQVClass::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(PropQVClassID);
}

QString TWClass_GraphicQVClass::GetUserClassName() const
{
    QString caption;
    int32_t image = -1;
    TWClass_GraphicQVClasses::ClassDisplayInfo(QVClassID(), caption, image);
    return caption;
}

int32_t TWClass_GraphicQVClass::ClassImageIndex() const
{
    QString caption;
    int32_t image = -1;
    TWClass_GraphicQVClasses::ClassDisplayInfo(QVClassID(), caption, image);
    return image;
}
