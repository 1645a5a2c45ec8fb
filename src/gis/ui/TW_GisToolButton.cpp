#include "gis/ui/TW_GisToolButton.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexPictures.h"

#include <QToolButton>

QToolButton* GisToolButton(QWidget* parent, const QString& name, uint16_t hint, int glyph)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(LocalizedString(hint));
    button->setIcon(BorlexListIcon(TBorlexPictureList::Glyphs, glyph));
    return button;
}
