#pragma once

#include <QString>
#include <QWidget>

class TW_GisViewer;

// The scale bar over the map window's viewer: 300 by 20 pixels, white, standing 330 pixels from
// the viewer's right edge (at its left edge in a narrower viewer) and 35 from its bottom. It shows a bar of four segments whose length is
// a round number of the coordinate system's units (the first digit kept, the others zero), and
// that length with its unit; metres from 1000 on are written in kilometres.
class TBorlexVEZOScaleBar : public QWidget
{
public:
    static constexpr int BarWidth = 300;
    static constexpr int BarHeight = 20;
    static constexpr int RightDistance = 330;
    static constexpr int BottomDistance = 35;
    // The pixels the bar may take at most: the rest of the width holds the label.
    static constexpr int MaxBarPixels = 220;

    // What the bar shows for a ground resolution: its length in units, its pixels and its label.
    struct TLayout
    {
        double Length = 0;
        int Pixels = 0;
        QString Label;
    };
    // The bar for map units per pixel and the unit's symbol; no pixels for a resolution that is
    // not positive.
    static TLayout Compute(double unitsPerPixel, const QString& unit);

    explicit TBorlexVEZOScaleBar(QWidget* viewerWidget);

    // The viewer measured (not owned); none hides nothing but draws no bar.
    void SetViewer(TW_GisViewer* viewer) { FViewer = viewer; update(); }
    // Puts the bar at its place in the viewer widget.
    void PlaceInViewer();
    TLayout CurrentLayout() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TW_GisViewer* FViewer = nullptr;
};
