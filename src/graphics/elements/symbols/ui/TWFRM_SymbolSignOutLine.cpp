/*
 * Stacks three sub-frames, for the raster pattern, the colours and the outline's line, into one
 * page. It edits nothing itself: binding an outline hands its parts to the sub-frames, and
 * SetupEdits then lets each one fill its own controls.
 */
#include "graphics/elements/symbols/ui/TWFRM_SymbolSignOutLine.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/ui/TWFRM_BasicLineHorz.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/ui/TWFRM_SimpleRaster.h"
#include "graphics/elements/symbols/ui/TWFRM_SimpleSignColors.h"
#include "gui/TBorlexBevel.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"

using namespace Qt::StringLiterals;

namespace TWFRMSymbolSignOutLineDetail {

constexpr uint16_t TextOutline = 3103;

} // namespace TWFRMSymbolSignOutLineDetail

TWFRM_SymbolSignOutLine::TWFRM_SymbolSignOutLine(QWidget* owner) : TW3PropertyFrame(owner)
{
    QWidget* panel = FindFramePanel();
    FSignFrame = CreateChildPropertySubFrame(FrameClassOf<TWFRM_SimpleRaster>(), panel, this, u"SubFrameSign"_s, 0, 5);
    // Each position follows from the real height of the part above, so the creation order matters.
    // With design heights of 100 and 88, the colours start at 105 and the bevel at 197.
    const int colorsTop = FSignFrame->y() + FSignFrame->height();
    FColorsFrame = CreateChildPropertySubFrame(FrameClassOf<TWFRM_SimpleSignColors>(), panel, this,
                                               u"SubFrameColors"_s, 0, colorsTop);
    const int bevelTop = FColorsFrame->y() + FColorsFrame->height() + 4;
    FBV2 = new TBorlexBevel(panel);
    FBV2->setObjectName(u"BV2"_s);
    FBV2->setGeometry(8, bevelTop, 304, 2);
    FLBContur = new TBorlexLabel(panel);
    FLBContur->setObjectName(u"LBContur"_s);
    FLBContur->move(8, bevelTop + 2 + 9);
    FLBContur->SetCaption(LocalizedStringColon(TWFRMSymbolSignOutLineDetail::TextOutline));
    // The hint depends on the caption, so it is asked for after SetCaption.
    const int lineTop = FLBContur->y() + FLBContur->sizeHint().height() + 4;
    FLineFrame = CreateChildPropertySubFrame(FrameClassOf<TWFRM_BasicLineHorz>(), panel, this, u"SubFrameLine"_s,
                                             0, lineTop);
    // Comes last, because the page ends at the lower edge of the line frame.
    SetDesignSize(320, FLineFrame->y() + FLineFrame->height());
}

void TWFRM_SymbolSignOutLine::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    const auto* outline = dynamic_cast<const TWClass_SignOutLine*>(object);
    const TWClass_GraphicSign* sign = outline ? outline->Sign() : nullptr;
    // Null is passed on as well, so that a sub-frame does not stay bound to a part of the previous
    // outline.
    FSignFrame->SetPropertyClassObject(sign ? sign->SignDefs() : nullptr, handler);
    FColorsFrame->SetPropertyClassObject(sign ? sign->Colors() : nullptr, handler);
    FLineFrame->SetPropertyClassObject(outline ? outline->OutLine() : nullptr, handler);
}

void TWFRM_SymbolSignOutLine::SetupEdits()
{
    FSignFrame->RunSetupEdits();
    FColorsFrame->RunSetupEdits();
    FLineFrame->RunSetupEdits();
}
