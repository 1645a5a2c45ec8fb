/*
 * Creates labels and edits as children of the given parent, which then owns them.
 */
#include "schema/ui/SchemaUiControls.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"

TBorlexLabel* PlaceSchemaLabel(QWidget* parent, const QString& name, uint16_t textId, int x, int y)
{
    auto* label = new TBorlexLabel(parent);
    label->setObjectName(name);
    label->SetCaption(LocalizedStringColon(textId));
    label->move(x, y);
    return label;
}

TBorlexEdit* PlaceSchemaEdit(QWidget* parent, const QString& name, const QRect& place)
{
    auto* edit = new TBorlexEdit(parent);
    edit->setObjectName(name);
    // The geometry is all that is set: an edit added to an already visible parent still needs
    // show().
    edit->setGeometry(place);
    return edit;
}
