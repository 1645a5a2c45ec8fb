/*
 * Makes an icon button for the map's tool windows as a child of the given parent, which then
 * deletes it; the caller connects its signals.
 */
#include "gis/ui/TW_GisToolButton.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexPictures.h"

#include <QToolButton>

QToolButton* GisToolButton(QWidget* parent, const QString& name, uint16_t hint, int glyph,
                           TGisToolButtonLook look)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(LocalizedString(hint));
    button->setIcon(BorlexListIcon(TBorlexPictureList::Glyphs, glyph));
    // Setting a size of 0 would leave no room for the picture.
    if (look.IconSize > 0)
        button->setIconSize(QSize(look.IconSize, look.IconSize));
    button->setAutoRaise(look.AutoRaise);
    return button;
}
