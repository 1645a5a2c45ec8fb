#pragma once

#include <QWidget>

#include <functional>

// A box its owner paints: OnPaint draws the whole client rectangle.
class TBorlexPaintBox : public QWidget
{
public:
    explicit TBorlexPaintBox(QWidget* parent = nullptr);

    std::function<void(QPainter& painter, const QRect& rect)> OnPaint;
    // What the box shows now, as large as the box.
    QImage Picture();

protected:
    void paintEvent(QPaintEvent* event) override;
};
