#pragma once

#include "gui/Ext_ColorDialog.h"
#include "gui/TBorlexSpinEdit.h"

#include <QToolButton>
#include <QWidget>

#include <cstdint>
#include <functional>

// The controls of fill signs and colours in their least form, until the sign libraries can be
// drawn: a sign is chosen by its number, a colour through the colour dialog, and the previews
// show what they can without the sign registry.

// The sign box: the number of a sign of the sign table, typed as a whole number (a text that is
// none is refused when the box is left).
class TDictionarySignBox : public TBorlexSpinEdit
{
public:
    explicit TDictionarySignBox(QWidget* parent = nullptr);
    QString SignTable;
    int32_t SignNumber() const { return CheckedIntValue(); }
    // Shows the number without a change event.
    void ShowSignNumber(int32_t number);
    // The user chose a number.
    std::function<void(int32_t number)> OnSignChosen;

private:
    bool FShowing = false;
};

// A colour box: shows its colour; a click opens the colour dialog.
class TDictionaryColorBox : public QToolButton
{
public:
    explicit TDictionaryColorBox(QWidget* parent = nullptr);
    uint32_t Color() const { return FColor; }
    // Shows the colour without a change event.
    void ShowColor(uint32_t color);
    // The user chose a colour (through the dialog or ChooseColor).
    void ChooseColor(uint32_t color);
    std::function<void(uint32_t color)> OnColorChosen;

private:
    void Repaint();
    uint32_t FColor = 0;
};

// The preview of a sign: empty until signs can be drawn.
class TDictionarySignPreview : public QWidget
{
public:
    explicit TDictionarySignPreview(QWidget* parent = nullptr);
};

// The preview of a fill pattern: a rectangle hatched with the pattern's colours.
class TDictionaryFillPreview : public QWidget
{
public:
    explicit TDictionaryFillPreview(QWidget* parent = nullptr);
    int32_t Pattern = 0;
    uint32_t PatternColor = 0;
    uint32_t BackColor = 0xFFFFFFu;

protected:
    void paintEvent(QPaintEvent* event) override;
};
