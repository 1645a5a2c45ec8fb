/*
 * Translates between stored link values and the states of buttons and controls, in functions that
 * keep no state of their own.
 */
#include "automation/links/TLinkFrameRules.h"

#include "foundation/text/Ext_Strings.h"

namespace TLinkFrameRules {

std::array<bool, LinkKindOrder.size()> EnabledLinkKinds(const std::function<bool(TWLinkType)>& available)
{
    std::array<bool, LinkKindOrder.size()> enabled{};
    // Without a callback each kind stays disabled.
    for (size_t i = 0; i < LinkKindOrder.size(); ++i)
        enabled[i] = available && available(LinkKindOrder[i]);
    return enabled;
}

TConditionControls ConditionControls(Tcltype type, bool helpMode)
{
    TConditionControls controls;
    controls.ConditionMemo = type != Tcltype::tcl_withoutcondition;
    controls.CellTypeGroup = type == Tcltype::tcl_resultcondition;
    controls.FormatButtons = controls.CellTypeGroup && !helpMode;
    return controls;
}

TCellTypeButton CellTypeButtonOf(uint8_t cellTextFormat)
{
    switch (cellTextFormat) {
    case 0:
        return ctb_Alphanumeric;
    case 4:
        return ctb_Date;
    case 8:
        return ctb_Timestamp;
    // Not reversible for other values: a stored 6 shows as numeric, and writing that button back
    // stores 2.
    default:
        return ctb_Numeric;
    }
}

uint8_t CellTextFormatOf(TCellTypeButton button)
{
    switch (button) {
    case ctb_Alphanumeric:
        return 0;
    case ctb_Date:
        return 4;
    case ctb_Timestamp:
        return 8;
    case ctb_Numeric:
        break;
    }
    return 2;
}

int GoToPageButtonOf(uint8_t storedAction)
{
    // Everything above 2 shows the last button, so 3 and 7 both give 3.
    return storedAction <= 2 ? storedAction : 3;
}

uint16_t QuickViewClassIDOf(const QString& entryText)
{
    if (!entryText.contains(u'[') || !entryText.contains(u']'))
        return 0;
    bool ok = false;
    // "Map [ 884 ]" gives 884, while "[abc]" and "[70000]" give 0, the latter because it exceeds
    // 0xFFFF.
    const uint value = Ext_LastBracketContent(entryText, u'[', u']').trimmed().toUInt(&ok);
    return ok && value <= 0xFFFF ? static_cast<uint16_t>(value) : 0;
}

} // namespace TLinkFrameRules
