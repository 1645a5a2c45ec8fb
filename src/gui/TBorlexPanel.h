#pragma once

#include "gui/TBorlexAlignment.h"

#include <QFrame>
#include <QPixmap>

#include <cstdint>

// The fixed set of panel looks of the program's forms.
enum TBorlexPanelStyle : uint8_t
{
    wps_WithoutBorder,
    wps_Raised,
    wps_Lowered,
    wps_Frame,
    wps_Border,
    wps_StatusBar,
    wps_StatusPanel,
    wps_GroupBox,
    wps_PropertyBox,
    wps_HighlightBorder,
    wps_HighlightPanel,
    wps_Single,
    wps_Component,
    wps_SingleWithoutBottom,
    wps_SingleLight,
};

// The program's panel: one of the panel styles, and the placement helpers forms use.
class TBorlexPanel : public QFrame
{
public:
    explicit TBorlexPanel(QWidget* parent = nullptr);

    TBorlexPanelStyle PanelStyle() const { return FPanelStyle; }
    // Sets the frame of the style (and its colour where it has one); setting the style it already
    // has changes nothing.
    void SetPanelStyle(TBorlexPanelStyle style);

    // A picture of the panel with its child controls, as large as the panel.
    QPixmap GetImage();
    // The panel paints its own background in that colour.
    void ForceColor(const QColor& colour);
    void AlignMargins(TBorlexAlign align, int left, int top, int right, int bottom);
    void AlignMarginsHeight(TBorlexAlign align, int left, int top, int right, int bottom, int height);
    void AlignMarginsHeightColor(TBorlexAlign align, int left, int top, int right, int bottom, int height,
                                 const QColor& colour);
    // The width of the text in the panel's font.
    int TextWidth(const QString& text) const;
    int BottomEnd() const { return y() + height(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBorlexPanelStyle FPanelStyle = wps_WithoutBorder;
};
