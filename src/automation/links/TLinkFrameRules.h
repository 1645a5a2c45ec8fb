#pragma once

#include "automation/links/TW_WLConditionLink.h"
#include "foundation/graphics/world/TWL_ValueTypes.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

// The decisions of the link property frames, apart from their widgets: which link kinds are
// offered, which condition controls are open, which buttons show a stored value and what a typed
// quick-view entry stores. The frames only bind controls to these answers.
namespace TLinkFrameRules {

// The kinds in the order of the link frame's buttons.
constexpr std::array<TWLinkType, 7> LinkKindOrder{
    glinkt_None,          glinkt_GetPortalPage, glinkt_GoToPage,    glinkt_GetPortalReport,
    glinkt_GetPortalData, glinkt_GoToURL,       glinkt_ShowDocument};

// Per button of LinkKindOrder: enabled when the link may use its kind.
std::array<bool, LinkKindOrder.size()> EnabledLinkKinds(const std::function<bool(TWLinkType)>& available);

// What the condition controls of a condition link allow.
struct TConditionControls
{
    bool ConditionMemo = false;
    bool CellTypeGroup = false;
    bool FormatButtons = false;
};
TConditionControls ConditionControls(Tcltype type, bool helpMode);

// The cell-type buttons of the condition frame, in their order.
enum TCellTypeButton : uint8_t
{
    ctb_Numeric,
    ctb_Alphanumeric,
    ctb_Date,
    ctb_Timestamp,
};
// The button a stored cell-text format shows (values the buttons do not write show as numeric).
TCellTypeButton CellTypeButtonOf(uint8_t cellTextFormat);
uint8_t CellTextFormatOf(TCellTypeButton button);

// The button (0 first, 1 previous, 2 next, 3 last) a stored go-to-page action shows.
int GoToPageButtonOf(uint8_t storedAction);

// The quick-view configuration number of a typed entry: the number in its last bracket pair, 0
// when there is none or it is no 16-bit number.
uint16_t QuickViewClassIDOf(const QString& entryText);

} // namespace TLinkFrameRules
