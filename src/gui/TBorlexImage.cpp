/*
 * Shows one picture of an image list in a QLabel, replacing what the label held.
 */
#include "gui/TBorlexImage.h"

#include "gui/TBorlexImageList.h"

TBorlexImage::TBorlexImage(QWidget* parent) : QLabel(parent) {}

void TBorlexImage::SetImageFromImageList(const TBorlexImageList& list, int index)
{
    clear();
    setPixmap(list.Pixmap(index));
    update();
}
