#pragma once

#include "gui/TW3PropertyFrame.h"

#include <functional>

class TBorlexEdit;
class TBorlexLabel;
class TBorlexPanel;
class TWClass_Graphic;

// The preview of a document is drawn by the graphics window, which lies above these pages; it
// installs the maker of the preview widget and the call that shows a document in it. Without one
// the page shows an empty area below the name.
struct TGraphicPreviewHook
{
    std::function<QWidget*(QWidget* parent)> Create;
    std::function<void(QWidget* preview, TWClass_Graphic* graphic)> Show;
};
void SetGraphicPreviewHook(TGraphicPreviewHook hook);
const TGraphicPreviewHook& GraphicPreviewHook();

// A layout inside a layout list: its name above a preview of it. The page fills the property box.
class TWFRM_GraphicLayout : public TW3PropertyFrame
{
public:
    explicit TWFRM_GraphicLayout(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    static constexpr int MaxDescriptionLength = 255;

    TBorlexEdit* tbx_Description() const { return Ftbx_Description; }
    TBorlexPanel* pan_Bottom() const { return Fpan_Bottom; }
    // "CollectionFrame"; none without an installed preview.
    QWidget* GraphicPreview() const { return FGraphicPreview; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TWClass_Graphic* Graphic() const;
    void DescriptionChanged();

    TBorlexPanel* Fpan_Top = nullptr;
    TBorlexLabel* Flbl_Description = nullptr;
    TBorlexEdit* Ftbx_Description = nullptr;
    TBorlexPanel* Fpan_Bottom = nullptr;
    QWidget* FGraphicPreview = nullptr;
};
