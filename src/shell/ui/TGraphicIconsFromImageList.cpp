#include "shell/ui/TGraphicIconsFromImageList.h"

#include "gui/BorlexImages.h"
#include "gui/TBorlexImageList.h"

QImage TGraphicIconsFromImageList::Icon(int32_t imageIndex) const
{
    const TBorlexImageList* images = PropImagesMasked();
    return images ? images->Pixmap(imageIndex).toImage() : QImage();
}

void TGraphicIconsFromImageList::Install()
{
    static const TGraphicIconsFromImageList icons;
    IBorlexGraphicIcons::Install(&icons);
}

void TGraphicIconsFromImageList::Remove()
{
    IBorlexGraphicIcons::Install(nullptr);
}
