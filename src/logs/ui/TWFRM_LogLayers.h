#pragma once

#include "logs/ui/TWFRM_LayerColumnPage.h"

class TWClass_LogLayers;

// The layer column as a whole: drawn or not, the translation type whose signs fill it (its
// libraries are loaded when chosen), and its width, automatic from the translation type or the
// user's in millimetres.
class TWFRM_LogLayers : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_LogLayers(QWidget* owner = nullptr);

protected:
    void FillControl(const TLayerPageControl& row, QWidget* control) override;
    bool StoreControl(const TLayerPageControl& row, QWidget* control) override;
    void AfterStore(const TLayerPageControl& row) override;
    void SetupPage() override;
    void SetupHelpPage() override;

private:
    TWClass_LogLayers* Layers() const;
    void FillTypes();
    // Enables the width edit for a user width; else shows (and, outside set-up, stores and
    // reports) the width of the translation type.
    void RecalculateWidth();
    void RefreshSelectedType();
};
