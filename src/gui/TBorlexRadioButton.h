#pragma once

#include <QRadioButton>

// The program's radio button: its caption takes the font colour set for it.
class TBorlexRadioButton : public QRadioButton
{
public:
    explicit TBorlexRadioButton(QWidget* parent = nullptr);

    void SetFontColor(const QColor& colour);
    int RightEnd() const { return x() + width(); }
};
