#pragma once

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <vector>

class QButtonGroup;
class QWidget;
class TBorlexRadioButton;
class TWClass_Font;

// One radio button of a row: its object name and caption text number.
struct TFontAlignButton
{
    const char16_t* Name;
    uint16_t Caption;
};

// A row of radio buttons of the font editors, one exclusive group whose ids count from 0 in the
// order given. The group's idClicked hears only the user.
struct TFontAlignButtons
{
    QButtonGroup* Group = nullptr;
    std::vector<TBorlexRadioButton*> Buttons;

    // Checks the button of the id; none for an id outside the row.
    void Check(int id) const;
    int Checked() const;
};

TFontAlignButtons CreateFontAlignButtons(QWidget* parent, std::initializer_list<TFontAlignButton> buttons,
                                         int left, int top, int step);

// The horizontal alignment of the device flags as the row left, centre, right: 0, 1, 2.
int FontHorAlignIndex(const TWClass_Font& font);
// The device flags of that row: left 0, centre 6, right 2.
uint16_t FontHorAlignFlags(int index);
