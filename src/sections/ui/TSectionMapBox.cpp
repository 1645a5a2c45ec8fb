#include "sections/ui/TSectionMapBox.h"

#include <algorithm>
#include <cstdlib>

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

class TSectionMapBox::TArea : public QWidget
{
public:
    explicit TArea(TSectionMapBox& box) : QWidget(&box), FBox(box)
    {
        setObjectName(u"MapBox"_s);
        setMouseTracking(true);
        setMinimumSize(200, 150);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    QRect Band;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // A painting error leaves the white map.
        try {
            if (FBox.OnPaint)
                FBox.OnPaint(painter, size());
        } catch (...) {
        }
        if (!Band.isEmpty()) {
            painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(Band);
        }
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && FBox.OnPress)
            FBox.OnPress(event->position().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (FBox.OnMove)
            FBox.OnMove(event->position().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && FBox.OnRelease)
            FBox.OnRelease(event->position().toPoint());
    }
    void wheelEvent(QWheelEvent* event) override
    {
        // Wheel down zooms in, wheel up zooms out.
        if (FBox.OnWheel && event->angleDelta().y() != 0 &&
            FBox.OnWheel(event->angleDelta().y() < 0, event->position().toPoint())) {
            event->accept();
            return;
        }
        event->ignore();
    }

private:
    TSectionMapBox& FBox;
};

TSectionMapBox::TSectionMapBox(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FMap = new TArea(*this);
    FHorizontal = new QScrollBar(Qt::Horizontal, this);
    FVertical = new QScrollBar(Qt::Vertical, this);
    FHorizontal->setObjectName(u"MapScrollX"_s);
    FVertical->setObjectName(u"MapScrollY"_s);
    for (QScrollBar* bar : {FHorizontal, FVertical}) {
        bar->setRange(0, 32000);
        bar->setSingleStep(8);
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (FSetting)
                return;
            if (OnScroll)
                OnScroll(FHorizontal->value(), FVertical->value());
            Repaint();
        });
    }
    layout->addWidget(FMap, 0, 0);
    layout->addWidget(FVertical, 0, 1);
    layout->addWidget(FHorizontal, 1, 0);
}

QWidget* TSectionMapBox::Map() const
{
    return FMap;
}

QSize TSectionMapBox::MapSize() const
{
    return FMap->size();
}

void TSectionMapBox::SetScroll(int horizontal, int vertical)
{
    FSetting = true;
    FHorizontal->setValue(horizontal);
    FVertical->setValue(vertical);
    FSetting = false;
    Repaint();
}

int TSectionMapBox::HorizontalPosition() const
{
    return FHorizontal->value();
}

int TSectionMapBox::VerticalPosition() const
{
    return FVertical->value();
}

void TSectionMapBox::SetBand(const QRect& band)
{
    FMap->Band = band.normalized();
    FMap->update();
}

void TSectionMapBox::Repaint()
{
    FMap->update();
}

bool TSectionMapBox::IsBandClick(const QPoint& press, const QPoint& release)
{
    return std::abs(press.x() - release.x()) <= BandClickDistance &&
           std::abs(press.y() - release.y()) <= BandClickDistance;
}

bool TSectionMapBox::BandHolds(const QPoint& press, const QPoint& release, const QPoint& point)
{
    return point.x() >= std::min(press.x(), release.x()) && point.x() < std::max(press.x(), release.x()) &&
           point.y() >= std::min(press.y(), release.y()) && point.y() < std::max(press.y(), release.y());
}
