#pragma once

#include "gui/CPR_GlyphsImages1.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class TWL_BorlexPortalDisplay;

// One button of the portal display's tool bar: its tag, name, hint and picture, its group (0 for
// none), whether it sits at the bar's right edge, the rule that enables it and what its click does.
// The bar, its enabling and its hints are built from this table, so a button is one row.
struct TWL_PortalDisplayCommand
{
    int32_t Tag = 0;
    QString ButtonName;
    uint16_t HintNumber = 0;
    CPR_GlyphsImages1 Glyph = GlyphI_Gear;
    int GroupIndex = 0;
    // A toggle that stays down until clicked again (the settings panel).
    bool Toggle = false;
    bool RightAligned = false;
    // Empty: always enabled.
    std::function<bool(const TWL_BorlexPortalDisplay&)> Enabled;
    // The hint while enabled when it is not the plain text (a jump's or the page count's); empty
    // answer or no function: the text of HintNumber.
    std::function<QString(const TWL_BorlexPortalDisplay&)> Hint;
    std::function<void(TWL_BorlexPortalDisplay&)> Action;
};

class TWL_PortalDisplayCommands
{
public:
    // The buttons from left to right, the right-aligned one last.
    static const std::vector<TWL_PortalDisplayCommand>& Table();
    // The button of the tag; none.
    static const TWL_PortalDisplayCommand* Find(int32_t tag);

    static constexpr int32_t CmdSelLayout = 220;
    static constexpr int32_t CmdZoomIn = 224;
    static constexpr int32_t CmdZoomOut = 225;
    static constexpr int32_t CmdZoomPage = 226;
    static constexpr int32_t CmdZoomPan = 227;
    static constexpr int32_t CmdNextPage = 228;
    static constexpr int32_t CmdPrevPage = 229;
    static constexpr int32_t CmdHome = 237;
    static constexpr int32_t CmdHisPrev = 238;
    static constexpr int32_t CmdHisNext = 239;
    static constexpr int32_t CmdHideAll = 240;
    static constexpr int32_t CmdSettings = 913;
    static constexpr int32_t CmdPrint = 1008;
    static constexpr int32_t CmdExcel = 1014;
    static constexpr int32_t CmdPointer = 1051;
};
