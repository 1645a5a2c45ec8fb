#pragma once

#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "gui/TBorlexPanel.h"

#include <functional>

class QPainter;
class TBorlexPaintBox;
class TWClass_Graphic;

// A preview of one graphic document: the page fitted into the panel (10 pixels inside, aspect
// kept, centred), its outline and the document drawn into it.
class TWL_GraphicPaintBox : public TBorlexPanel
{
public:
    explicit TWL_GraphicPaintBox(QWidget* parent = nullptr);

    bool ShowWorldPage() const { return FShowWorldPage; }
    void SetShowWorldPage(bool value);
    bool TransparentDrawing() const { return FTransparentDrawing; }
    void SetTransparentDrawing(bool value);
    // The document shown (not owned); none.
    TWClass_Graphic* BorlexGraphic() const { return FBorlexGraphic; }
    void SetBorlexGraphic(TWClass_Graphic* graphic);

    TWL_DrawOptions DrawOpt;
    TBorlexPaintBox* PaintBox() const { return FPaintBox; }
    // A double-click on the drawing area.
    std::function<void()> OnDblClick;

    // Draws the preview into the rectangle of the painter.
    void PaintPreview(QPainter& painter, const QRect& rect) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TBorlexPaintBox* FPaintBox = nullptr;
    TWClass_Graphic* FBorlexGraphic = nullptr;
    bool FShowWorldPage = true;
    bool FTransparentDrawing = false;
};
