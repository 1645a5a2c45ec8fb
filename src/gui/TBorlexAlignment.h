#pragma once

#include <QMargins>
#include <QObject>

class QWidget;

// How a control sits in its parent when the form places it in code rather than in a layout.
enum TBorlexAlign : uint8_t
{
    bal_None,
    bal_Top,            // along the top edge, full width less the margins; its own height
    bal_Bottom,         // along the bottom edge
    bal_Left,           // along the left edge, full height less the margins; its own width
    bal_Right,          // along the right edge
    bal_Client,         // the whole parent less the margins
    bal_AnchorTopRight, // keeps its distance to the parent's right edge
};

// Keeps one control placed in its parent as its alignment says, now and whenever the parent is
// resized. It lives as a child of the control, so it goes with it. Controls aligned to the same
// edge do not stack; forms with several use a layout.
class TBorlexAlignment : public QObject
{
public:
    // Replaces an earlier alignment of the control.
    static void Apply(QWidget* control, TBorlexAlign align, const QMargins& margins);
    static TBorlexAlign AlignOf(const QWidget* control);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TBorlexAlignment(QWidget* control, TBorlexAlign align, const QMargins& margins);
    void Place();

    QWidget* FControl;
    TBorlexAlign FAlign;
    QMargins FMargins;
};
