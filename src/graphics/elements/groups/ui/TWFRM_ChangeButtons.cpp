/*
 * Builds a column of buttons from a table of rows and links each to its change code. A click
 * passes the code to PropertyChange, and SetupEdits enables or disables all buttons together.
 */
#include "graphics/elements/groups/ui/TWFRM_ChangeButtons.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpeedButton.h"

using namespace Qt::StringLiterals;

void TWFRM_ChangeButtonsFrame::AddChangeButtons(std::span<const TRow> rows, int firstTop)
{
    QWidget* panel = FindFramePanel();
    for (size_t i = 0; i < rows.size(); ++i) {
        const TRow& row = rows[i];
        const int top = firstTop + int(i) * 28;
        auto* button = new TBorlexSpeedButton(panel);
        button->setObjectName(QString::fromUtf16(row.Name));
        // Copied for the click handler, which outlives the row reference.
        const uint16_t change = row.Change;
        button->BorlexSetup(8, top, 0, 0, row.Text, row.Glyph, [this, change] {
            // Tested again at the click, besides the enabling in SetupEdits.
            if (!InSetup() && FPropBorlex && !ShowDisabled())
                PropertyChange(change);
        });
        auto* label = new TBorlexLabel(panel);
        // Drops the three characters "SB_": "SB_Lock" gives "LBLock".
        label->setObjectName(u"LB"_s + QString::fromUtf16(row.Name).mid(3));
        label->move(40, top + 5);
        label->SetCaption(LocalizedString(row.Text));
        FButtons.push_back(button);
        FLabels.push_back(label);
    }
}

void TWFRM_ChangeButtonsFrame::SetupEdits()
{
    const bool writable = FPropBorlex && !ShowDisabled();
    for (TBorlexSpeedButton* button : FButtons)
        button->setEnabled(writable);
}
