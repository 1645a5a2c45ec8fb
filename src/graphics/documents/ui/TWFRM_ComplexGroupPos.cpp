#include "graphics/documents/ui/TWFRM_ComplexGroupPos.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/groups/ui/TWFRM_BasicRectPos.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexBevel.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpeedButton.h"

using namespace Qt::StringLiterals;

namespace TWFRMComplexGroupPosDetail {

constexpr uint16_t ChangeLock = 264;
constexpr uint16_t ChangeUnlock = 265;

} // namespace TWFRMComplexGroupPosDetail

TWFRM_ComplexGroupOptions::TWFRM_ComplexGroupOptions(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMComplexGroupPosDetail;
    SetDesignSize(240, 64);
    QWidget* panel = FindFramePanel();
    const struct
    {
        const char16_t* Name;
        uint16_t Text;
        CPR_GlyphsImages1 Glyph;
        uint16_t Change;
    } rows[2] = {{u"SB_Lock", 1531, GlyphI_GrpSperre, ChangeLock},
                 {u"SB_Unlock", 1532, GlyphI_GrpEntSperre, ChangeUnlock}};
    for (int i = 0; i < 2; ++i) {
        const auto& row = rows[i];
        const int top = 4 + i * 28;
        FButtons[i] = new TBorlexSpeedButton(panel);
        FButtons[i]->setObjectName(QString::fromUtf16(row.Name));
        const uint16_t change = row.Change;
        FButtons[i]->BorlexSetup(8, top, 0, 0, row.Text, row.Glyph, [this, change] {
            if (!InSetup() && FPropBorlex && !ShowDisabled())
                PropertyChange(change);
        });
        auto* label = new TBorlexLabel(panel);
        label->setObjectName(u"LB"_s + QString::fromUtf16(row.Name).mid(3));
        label->move(40, top + 5);
        label->SetCaption(LocalizedString(row.Text));
    }
}

void TWFRM_ComplexGroupOptions::SetupEdits()
{
    const bool writable = FPropBorlex && !ShowDisabled();
    for (TBorlexSpeedButton* button : FButtons)
        button->setEnabled(writable);
}

TWFRM_ComplexGroupPos::TWFRM_ComplexGroupPos(QWidget* owner)
    : TWFRM_GroupPosBase(owner, FrameClassOf<TWFRM_ComplexGroupOptions>())
{
}

TWFRM_ComplexGroupOptions* TWFRM_ComplexGroupPos::SubFrameGrp() const
{
    return static_cast<TWFRM_ComplexGroupOptions*>(CommandsFrame());
}
