#include "gui/TBorlexButton.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"

TBorlexButton::TBorlexButton(QWidget* parent) : QPushButton(parent) {}

QPoint TBorlexButton::GetMessagePos() const
{
    return mapToGlobal(QPoint(width() / 2, height()));
}

void TBorlexButton::SetCaptionAndGlyph(uint16_t textId, int32_t glyph)
{
    setText(LocalizedString(textId));
    setToolTip(LocalizedString(textId).remove(u'&'));
    setIcon(GlyphButtonIcon(glyph));
}
