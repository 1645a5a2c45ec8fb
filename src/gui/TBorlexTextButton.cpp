/*
 * Builds buttons with localized captions under a Qt parent and turns existing buttons into
 * glyph-only choosers; callers get a plain pointer for further setup.
 */
#include "gui/TBorlexTextButton.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"

#include <QLayout>

TBorlexButton* AddTextButton(QWidget* parent, QLayout* layout, const QString& name, uint16_t text)
{
    auto* button = new TBorlexButton(parent);
    button->setObjectName(name);
    button->setText(LocalizedString(text));
    // This overload does not test the layout, so it must be given one.
    layout->addWidget(button);
    return button;
}

TBorlexButton* AddTextButton(QWidget* parent, QLayout* layout, const QString& name, uint16_t text,
                             const QIcon& picture, const QString& hint)
{
    auto* button = new TBorlexButton(parent);
    button->setObjectName(name);
    button->setText(LocalizedString(text));
    button->setIcon(picture);
    button->setToolTip(hint);
    // Without a layout the button is only a child of parent, and the caller places it.
    if (layout)
        layout->addWidget(button);
    return button;
}

void SetChooseButton(QAbstractButton* button, const QString& hint)
{
    button->setText(QString());
    button->setIcon(TBorlexButtonEdit::GlyphIcon(btglyph_3Dots));
    button->setToolTip(hint);
}
