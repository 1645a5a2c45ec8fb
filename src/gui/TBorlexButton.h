#pragma once

#include <cstdint>

#include <QPoint>
#include <QPushButton>

class QBoxLayout;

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
    // Such a button of the parent, named, added to the end of the row.
    static TBorlexButton* AddToRow(QWidget* parent, QBoxLayout& row, const QString& name, uint16_t textId,
                                   int32_t glyph);
};
