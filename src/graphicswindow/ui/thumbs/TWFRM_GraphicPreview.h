#pragma once

#include "gui/TW3PropertyFrame.h"

class QLabel;
class TWClass_Graphic;

// The preview picture of a graphic document as the document gives it: its stored thumbnail, or
// the one it draws when it has none. The page changes nothing.
class TWFRM_GraphicPreview : public TW3PropertyFrame
{
public:
    explicit TWFRM_GraphicPreview(QWidget* owner = nullptr);

    void SetupEdits() override;
    // Shows the document's picture (none: an empty image).
    void ShowGraphic(TWClass_Graphic* graphic);

    QLabel* ThumbImage() const { return FThumbImage; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ScaleImage();

    QLabel* FThumbImage = nullptr;
    QImage FPicture;
};
