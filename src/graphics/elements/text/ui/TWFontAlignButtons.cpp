/*
 * Creates rows of radio buttons for font alignment and translates between a button's position and
 * the alignment of a font. The ids given in CreateFontAlignButtons equal the positions in Buttons,
 * which Check relies on.
 */
#include "graphics/elements/text/ui/TWFontAlignButtons.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexRadioButton.h"

#include <QButtonGroup>

void TFontAlignButtons::Check(int id) const
{
    if (id >= 0 && id < int(Buttons.size())) {
        Buttons[size_t(id)]->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked: clearing needs it loosened for a moment.
    Group->setExclusive(false);
    for (TBorlexRadioButton* button : Buttons)
        button->setChecked(false);
    // The row now has no checked button, and Checked() gives -1 until one is chosen.
    Group->setExclusive(true);
}

int TFontAlignButtons::Checked() const
{
    return Group->checkedId();
}

TFontAlignButtons CreateFontAlignButtons(QWidget* parent, std::initializer_list<TFontAlignButton> buttons,
                                         int left, int top, int step)
{
    TFontAlignButtons row;
    row.Group = new QButtonGroup(parent);
    int id = 0;
    for (const TFontAlignButton& b : buttons) {
        auto* button = new TBorlexRadioButton(parent);
        button->setObjectName(QString::fromUtf16(b.Name));
        button->setText(LocalizedString(b.Caption));
        // With left 8 and step 30 the buttons stand at 8, 38 and 68.
        button->move(left + step * id, top);
        button->adjustSize();
        row.Group->addButton(button, id);
        row.Buttons.push_back(button);
        ++id;
    }
    return row;
}

int FontHorAlignIndex(const TWClass_Font& font)
{
    if (font.GetTextAlignLeft())
        return 0;
    if (font.GetTextAlignRight())
        return 2;
    // Neither left nor right counts as centre.
    return 1;
}

uint16_t FontHorAlignFlags(int index)
{
    constexpr uint16_t flags[] = {0, 6, 2};
    // An index outside the row, such as -1 from Checked(), gives 0, the same as left.
    return index >= 0 && index < 3 ? flags[index] : 0;
}
