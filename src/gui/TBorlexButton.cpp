/*
 * Fills push buttons from text and glyph numbers, and adds finished ones to a layout row.
 */
#include "gui/TBorlexButton.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"

#include <QBoxLayout>

TBorlexButton::TBorlexButton(QWidget* parent) : QPushButton(parent) {}

QPoint TBorlexButton::GetMessagePos() const
{
    return mapToGlobal(QPoint(width() / 2, height()));
}

void TBorlexButton::SetCaptionAndGlyph(uint16_t textId, int32_t glyph)
{
    setText(LocalizedString(textId));
    // The "&" marks the access key in a caption but has no use in a tooltip: "&Save" becomes
    // "Save".
    setToolTip(LocalizedString(textId).remove(u'&'));
    setIcon(GlyphButtonIcon(glyph));
}

TBorlexButton* TBorlexButton::AddToRow(QWidget* parent, QBoxLayout& row, const QString& name, uint16_t textId,
                                       int32_t glyph)
{
    // The parent owns the button; the row only places it.
    auto* button = new TBorlexButton(parent);
    button->setObjectName(name);
    button->SetCaptionAndGlyph(textId, glyph);
    row.addWidget(button);
    return button;
}
