#pragma once

#include "gui/TW3PropertyFrame.h"

#include <cstdint>

class TSignBox;
class TWClass_MergedSign;

// The bitmap pattern of a fill's first sign, picked among the raster patterns; the outline page
// of symbols shows it.
class TWFRM_SimpleRaster : public TW3PropertyFrame
{
public:
    static constexpr uint16_t RedrawChange = 201;

    explicit TWFRM_SimpleRaster(QWidget* owner = nullptr);

    void SetupEdits() override;
    TSignBox* TheSignBox() const { return FSignBox; }

private:
    TWClass_MergedSign* Merged() const;

    TSignBox* FSignBox = nullptr;
};
