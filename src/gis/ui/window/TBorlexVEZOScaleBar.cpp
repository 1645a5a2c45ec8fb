/*
 * Computes and paints a scale bar laid over a map viewer. Each paint asks CurrentLayout for the
 * viewer's present zoom and unit, Compute turns these into length, pixels and label, and
 * paintEvent draws the result. No layout is kept between paints, so after a zoom a repaint is
 * enough.
 */
#include "gis/ui/window/TBorlexVEZOScaleBar.h"

#include "gis/kernel/TW_GisViewer.h"
#include "gis/layout/TW_VEZO_MapScaleBar.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

TBorlexVEZOScaleBar::TLayout TBorlexVEZOScaleBar::Compute(double unitsPerPixel, const QString& unit)
{
    TLayout layout;
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // values.
    if (!(unitsPerPixel > 0) || !std::isfinite(unitsPerPixel))
        return layout;
    layout.Length = TWClass_VEZO_MapScaleBar::RoundScaleBarLength(unitsPerPixel * MaxBarPixels);
    if (!(layout.Length > 0))
        return layout;
    // At 2 m per pixel the limit is 440 m, rounded to 400 m, which gives 200 pixels and the label
    // "400 m".
    layout.Pixels = static_cast<int>(std::lround(layout.Length / unitsPerPixel));
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    double shown = layout.Length;
    QString shownUnit = unit;
    if (unit == u"m"_s && layout.Length >= 1000) {
        shown = layout.Length / 1000;
        shownUnit = u"km"_s;
    }
    layout.Label = locale.toString(shown, 'g', 12);
    if (!shownUnit.isEmpty())
        layout.Label += u' ' + shownUnit;
    return layout;
}

TBorlexVEZOScaleBar::TBorlexVEZOScaleBar(QWidget* viewerWidget) : QWidget(viewerWidget)
{
    setObjectName(u"ScaleBar"_s);
    setFixedSize(BarWidth, BarHeight);
    // Mouse events go through to the viewer beneath, so the map can still be dragged under the
    // bar.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    PlaceInViewer();
}

// Uses the parent's present size, so a resized viewer needs another call.
void TBorlexVEZOScaleBar::PlaceInViewer()
{
    // A viewer narrower than the bar's place shows it from its left edge, whole.
    if (QWidget* viewer = parentWidget())
        move(std::max(0, viewer->width() - RightDistance), viewer->height() - BottomDistance);
}

TBorlexVEZOScaleBar::TLayout TBorlexVEZOScaleBar::CurrentLayout() const
{
    if (!FViewer || FViewer->Zoom() <= 0)
        return {};
    return Compute(1.0 / FViewer->Zoom(), FViewer->CRS().Unit());
}

void TBorlexVEZOScaleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const TLayout layout = CurrentLayout();
    if (layout.Pixels <= 0)
        return;
    constexpr int left = 8;
    constexpr int top = 7;
    constexpr int barHeight = 6;
    constexpr int segments = 4;
    painter.setPen(QPen(Qt::black, 1));
    for (int i = 0; i < segments; ++i) {
        // Multiplying before dividing spreads the remainder: 150 pixels give edges at 0, 37, 75,
        // 112 and 150, so the last segment ends exactly at the bar's length.
        const int x1 = left + layout.Pixels * i / segments;
        const int x2 = left + layout.Pixels * (i + 1) / segments;
        painter.setBrush(i % 2 == 0 ? Qt::black : Qt::white);
        painter.drawRect(x1, top, x2 - x1, barHeight);
    }
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.drawText(QRect(left + layout.Pixels + 6, 0, width() - left - layout.Pixels - 6, height() - 1),
                     Qt::AlignLeft | Qt::AlignVCenter, layout.Label);
}
