#pragma once

#include <QLabel>
#include <QStyle>

#include <cstdint>
#include <functional>

class QWidget;
class TBorlexButton;

// The buttons of the quick-view dialogs: a caption from the text table, a tooltip that says what
// the button does and the style's picture of the kind.
TBorlexButton* QVDialogButton(QWidget* parent, const QString& objectName, uint16_t captionId, uint16_t hintId,
                              QStyle::StandardPixmap picture);
// OK (text 1651) and Cancel (text 1652) with their tooltips and pictures.
TBorlexButton* QVDialogOKButton(QWidget* parent);
TBorlexButton* QVDialogCancelButton(QWidget* parent);

// A label that reports its left clicks: the labels of options choose their option.
class TQVClickLabel : public QLabel
{
public:
    using QLabel::QLabel;
    std::function<void()> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
