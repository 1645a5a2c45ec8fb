#pragma once

#include "geotechnics/ui/GrainFrameControls.h"
#include "gui/TW3PropertyFrame.h"

#include <cstdint>
#include <utility>
#include <vector>

class TBorlexEdit;
class TBorlexSpinEdit;

// The page of a hydrometer of the grain-size configuration: its name, reading interval,
// corrections and measures. The total correction is the sum of the two others; it is typed only
// while both are 0. A value is stored as it is typed; the values the user did not type keep all
// their decimals.
class TWFRM_GrainConfAreometer : public TW3PropertyFrame
{
public:
    explicit TWFRM_GrainConfAreometer(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexEdit* TbxName() const { return FTbxName; }
    TBorlexSpinEdit* Edit(uint8_t ident) const;

private:
    TBorlexSpinEdit* AddSpinEdit(const QString& name, const QString& caption, uint8_t ident, int left, int top,
                                 uint8_t decimals);
    void MeasureChanged(uint8_t ident);
    void CorrectionChanged();
    void HeightChanged(uint8_t ident);

    TBorlexEdit* FTbxName = nullptr;
    std::vector<std::pair<uint8_t, TBorlexSpinEdit*>> FEdits;
    TGrainShownNumbers FShown;
};
