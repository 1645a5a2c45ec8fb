#pragma once

#include <QCheckBox>

// The program's check box: its caption takes the font colour set for it.
class TBorlexCheckBox : public QCheckBox
{
public:
    explicit TBorlexCheckBox(QWidget* parent = nullptr);

    // Places it with room for the check mark and a caption of textWidth pixels.
    void AutoDimension(int left, int top, int textWidth, const QString& text);
    void SetFontColor(const QColor& colour);
    int RightEnd() const { return x() + width(); }
};
