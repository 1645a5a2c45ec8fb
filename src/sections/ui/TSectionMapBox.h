#pragma once

#include <QWidget>

#include <functional>

class QScrollBar;

// The overview map of a section or site-plan tool: a drawing area with its two scroll bars
// (0..32000, step 8). The tool paints it and answers its mouse; the positions handed on are those
// of the drawing area. A rubber band is drawn over the last painted map while the tool asks for
// one.
class TSectionMapBox : public QWidget
{
public:
    explicit TSectionMapBox(QWidget* parent = nullptr);

    std::function<void(QPainter& painter, const QSize& map)> OnPaint;
    std::function<void(const QPoint& position)> OnPress;
    std::function<void(const QPoint& position)> OnMove;
    std::function<void(const QPoint& position)> OnRelease;
    // True when the wheel zoomed (the event is the map's then).
    std::function<bool(bool zoomIn, const QPoint& position)> OnWheel;
    // The scroll positions changed by the user.
    std::function<void(int horizontal, int vertical)> OnScroll;

    QWidget* Map() const;
    QSize MapSize() const;
    void SetScroll(int horizontal, int vertical);
    int HorizontalPosition() const;
    int VerticalPosition() const;
    // The band from the press to the current position (normalised), none when empty.
    void SetBand(const QRect& band);
    void Repaint();

    // A band whose corners lie no more than this many pixels apart in both directions is a click.
    static constexpr int BandClickDistance = 10;
    // The band from the press to the release was a click, which the press has answered.
    static bool IsBandClick(const QPoint& press, const QPoint& release);
    // The point lies in the band from the press to the release, in the corners' coordinates: a
    // band dragged up or to the left holds what the same band dragged down-right does; its left
    // and top edges belong to it, the right and bottom ones do not.
    static bool BandHolds(const QPoint& press, const QPoint& release, const QPoint& point);

private:
    class TArea;
    TArea* FMap = nullptr;
    QScrollBar* FHorizontal = nullptr;
    QScrollBar* FVertical = nullptr;
    bool FSetting = false;
};
