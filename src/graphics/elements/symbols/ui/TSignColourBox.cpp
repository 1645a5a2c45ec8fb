/*
 * Builds a label and a colour box as one aligned pair and returns plain pointers to them. Both
 * widgets are children of the panel, which deletes them, so the returned struct can be copied or
 * dropped freely.
 */
#include "graphics/elements/symbols/ui/TSignColourBox.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexGDIComboBox.h"
#include "gui/TBorlexLabel.h"

TSignColourBox TSignColourBox::Create(QWidget* panel, const QString& labelName, const QString& boxName,
                                      uint16_t caption, int labelLeft, int y, TSignStyle style)
{
    TSignColourBox made;
    made.Label = new TBorlexLabel(panel);
    made.Label->setObjectName(labelName);
    made.Label->move(labelLeft, y + 4);
    made.Label->SetCaption(LocalizedStringColon(caption));
    made.Box = new TBorlexGDIComboBox(panel);
    made.Box->setObjectName(boxName);
    made.Box->setGeometry(170, y, 140, 22);
    made.Box->SetGDIStyle(style);
    made.Box->SetCustomColorStyle(true);
    made.Box->setAccessibleName(LocalizedString(caption));
    // Qt moves the focus to the box when the label's mnemonic is pressed.
    made.Label->setBuddy(made.Box);
    return made;
}
