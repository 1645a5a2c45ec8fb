#pragma once

#include "logs/ui/TLogTablePage.h"

class TWClass_DepthScaleAxis;
class TWClass_GraphicElementar;

// The range pop-up of the depth scale: "from", "to" and "User-defined". With the user range on,
// increasing depths need "from" below "to" (1222), decreasing values and elevations "from" above
// "to" (1223).
class TGRF_MeterRange : public TLogRangePopup
{
public:
    TGRF_MeterRange(const TWClass_DepthScaleAxis& axis, const QPoint& screenPoint, QWidget* parent = nullptr);
};

// The axis of a depth scale: relation, inclination, start at 0, cross-section heights, the user
// range (through its pop-up), main divisions by step or by number, help ticks and the factor.
class TWFRM_DepthScaleAxis : public TLogTablePage
{
public:
    explicit TWFRM_DepthScaleAxis(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void UpdateEnabled() override;
    void ShowHelpValues() override;

private:
    TWClass_DepthScaleAxis* Axis() const;
    const TWClass_GraphicElementar* Element() const;
    bool AngleFromGraphic() const;
    // The pop-up with the focus on "from" (or "to"); true when confirmed and written.
    bool EditRange(bool focusTo);
};
