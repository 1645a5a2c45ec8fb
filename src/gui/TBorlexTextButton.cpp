#include "gui/TBorlexTextButton.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"

#include <QLayout>

TBorlexButton* AddTextButton(QWidget* parent, QLayout* layout, const QString& name, uint16_t text)
{
    auto* button = new TBorlexButton(parent);
    button->setObjectName(name);
    button->setText(LocalizedString(text));
    layout->addWidget(button);
    return button;
}
