#pragma once

#include <QWidget>

// A panel that paints nothing itself: only its child controls show, over whatever lies below.
class TBorlexTransparentPanel : public QWidget
{
public:
    explicit TBorlexTransparentPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
