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

TWFRM_ComplexGroupPos::TWFRM_ComplexGroupPos(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(300, 480);
    QWidget* panel = FindFramePanel();
    FSubFramePos = static_cast<TWFRM_BasicRectPos*>(
        CreateChildPropertySubFrame(FrameClassOf<TWFRM_BasicRectPos>(), panel, this, u"SubFramePos"_s, 0, 0));
    FSubFramePos->RemovePNAxis();
    FBevel = new TBorlexBevel(panel);
    FBevel->setObjectName(u"Bevel1"_s);
    FSubFrameGrp = static_cast<TWFRM_ComplexGroupOptions*>(CreateChildPropertySubFrame(
        FrameClassOf<TWFRM_ComplexGroupOptions>(), panel, this, u"SubFrameGrp"_s, 0, 0));
    PlaceSubFrames();
}

void TWFRM_ComplexGroupPos::PlaceSubFrames()
{
    FSubFramePos->move(0, 0);
    FSubFramePos->resize(FSubFramePos->width(), FSubFramePos->DesignHeight());
    FBevel->setGeometry(4, FSubFramePos->DesignHeight(), DesignWidth() - 8, 2);
    FSubFrameGrp->move(0, FBevel->y() + FBevel->height() + 10);
    FSubFrameGrp->resize(FSubFrameGrp->width(), FSubFrameGrp->DesignHeight());
    SetDesignSize(DesignWidth(), FSubFrameGrp->y() + FSubFrameGrp->DesignHeight());
}

void TWFRM_ComplexGroupPos::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    FSubFramePos->SetPropertyClassObject(object, handler);
    FSubFrameGrp->SetPropertyClassObject(object, handler);
    PlaceSubFrames();
}

void TWFRM_ComplexGroupPos::SetupEdits()
{
    FSubFramePos->RunSetupEdits();
    FSubFrameGrp->RunSetupEdits();
}
