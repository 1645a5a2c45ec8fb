#include "graphics/elements/groups/ui/TWFRM_SimpleGroupOptions.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpeedButton.h"

using namespace Qt::StringLiterals;

TWFRM_SimpleGroupOptions::TWFRM_SimpleGroupOptions(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(240, 92);
    QWidget* panel = FindFramePanel();
    const struct
    {
        const char16_t* Name;
        uint16_t Text;
        CPR_GlyphsImages1 Glyph;
        uint16_t Change;
    } rows[3] = {{u"SB_Ungroup", 1530, GlyphI_EntGruppieren, 261},
                 {u"SB_Lock", 1531, GlyphI_GrpSperre, 264},
                 {u"SB_Unlock", 1532, GlyphI_GrpEntSperre, 265}};
    for (int i = 0; i < 3; ++i) {
        const auto& row = rows[i];
        const int top = 4 + i * 28;
        FButtons[i] = new TBorlexSpeedButton(panel);
        FButtons[i]->setObjectName(QString::fromUtf16(row.Name));
        const uint16_t change = row.Change;
        FButtons[i]->BorlexSetup(8, top, 0, 0, row.Text, row.Glyph, [this, change] {
            if (!InSetup() && FPropBorlex)
                PropertyChange(change);
        });
        FLabels[i] = new TBorlexLabel(panel);
        FLabels[i]->setObjectName(u"LB"_s + QString::fromUtf16(row.Name).mid(3));
        FLabels[i]->move(40, top + 5);
        FLabels[i]->SetCaption(LocalizedString(row.Text));
    }
}

void TWFRM_SimpleGroupOptions::SetupEdits()
{
    const bool writable = FPropBorlex && !ShowDisabled();
    for (TBorlexSpeedButton* button : FButtons)
        button->setEnabled(writable);
}
