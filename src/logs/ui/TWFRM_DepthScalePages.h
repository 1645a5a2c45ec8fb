#pragma once

#include "logs/ui/TLogTablePage.h"

// The drawing of a depth scale: plain axis or block band, the block width in millimetres and the
// axis pen on the line page.
class TWFRM_DepthScaleGraphic : public TLogTablePage
{
public:
    explicit TWFRM_DepthScaleGraphic(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

protected:
    void ShowHelpValues() override;
};

// The texts of a depth scale: their side, decimals, the first value above its tag line and the
// font on the font page.
class TWFRM_DepthScaleText : public TLogTablePage
{
public:
    explicit TWFRM_DepthScaleText(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

protected:
    void ShowHelpValues() override;
};
