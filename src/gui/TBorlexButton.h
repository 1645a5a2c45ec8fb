#pragma once

#include <cstdint>

#include <QPoint>
#include <QPushButton>

// The program's push button.
class TBorlexButton : public QPushButton
{
public:
    explicit TBorlexButton(QWidget* parent = nullptr);

    // The screen position of the button's bottom centre, where a message about it is placed.
    QPoint GetMessagePos() const;
    // The caption of the text number, the same without its access key as tooltip, and the glyph's
    // picture.
    void SetCaptionAndGlyph(uint16_t textId, int32_t glyph);
};
