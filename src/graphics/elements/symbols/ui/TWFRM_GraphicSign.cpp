/*
 * Puts the pattern page above the colours page and hands each the matching sub-object of one fill.
 * The frame edits nothing itself: object changes, setup and help mode are passed on to both pages,
 * and an object that is not a fill gives both of them null.
 */
#include "graphics/elements/symbols/ui/TWFRM_GraphicSign.h"

#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/ui/TWFRM_MergedSign.h"
#include "graphics/elements/symbols/ui/TWFRM_SignColors.h"
#include "gui/TBorlexPanel.h"

using namespace Qt::StringLiterals;

TWFRM_GraphicSign::TWFRM_GraphicSign(QWidget* owner) : TW3PropertyFrame(owner)
{
    TBorlexPanel* panel = FindFramePanel();
    FPattern = static_cast<TWFRM_MergedSign*>(
        CreateChildPropertySubFrame(FrameClassOf<TWFRM_MergedSign>(), panel, this, u"SubFramePattern"_s, 0, 0));
    // The colours page begins where the pattern page ends, so the pattern page must exist first. A
    // new design height there moves the colours and resizes the frame with it.
    FColors = static_cast<TWFRM_SignColors*>(CreateChildPropertySubFrame(
        FrameClassOf<TWFRM_SignColors>(), panel, this, u"SubFrameColors"_s, 0, FPattern->DesignHeight()));
    SetDesignSize(320, FPattern->DesignHeight() + FColors->DesignHeight());
}

void TWFRM_GraphicSign::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    auto* sign = dynamic_cast<TWClass_GraphicSign*>(object);
    FPattern->SetPropertyClassObject(sign ? sign->SignDefs() : nullptr, handler);
    FColors->SetPropertyClassObject(sign ? sign->Colors() : nullptr, handler);
}

void TWFRM_GraphicSign::SetupEdits()
{
    FPattern->RunSetupEdits();
    FColors->RunSetupEdits();
}

void TWFRM_GraphicSign::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    FPattern->SetHelpCtrlClassMode(helpCtrlClassMode);
    FColors->SetHelpCtrlClassMode(helpCtrlClassMode);
}
