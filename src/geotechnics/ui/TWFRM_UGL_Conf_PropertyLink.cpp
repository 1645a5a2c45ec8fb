/*
 * Builds the page of a property link: a GUID and four flags, visible and required for the main and
 * for the sub case. FBindings creates the controls in page order, ties them to the idents and
 * fills them from the object.
 */
#include "geotechnics/ui/TWFRM_UGL_Conf_PropertyLink.h"

#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_PropertyLink.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexSpinEdit.h"

using namespace Qt::StringLiterals;

TWFRM_UGL_Conf_PropertyLink::TWFRM_UGL_Conf_PropertyLink(QWidget* owner)
    : TW3PropertyFrame(owner), FBindings(this, 8, 344)
{
    using C = TWClass_UGL_Conf_PropertyLink;
    SetDesignSize(360, 10);
    FEDGUID = FBindings.AddGUID(C::PropGUID);
    // The four captions combine two texts with two qualifiers in brackets: 5938 or 5877 comes
    // first, then 2659 for the main flags or 2660 for the sub flags.
    FCBMainVis = FBindings.AddFlag(
        u"CBMainVis"_s, LocalizedString(5938) + u" ("_s + LocalizedString(2659) + u')', C::PropMainVisible);
    FCBMainReq = FBindings.AddFlag(
        u"CBMainReq"_s, LocalizedString(5877) + u" ("_s + LocalizedString(2659) + u')', C::PropMainRequired);
    FCBSubVis = FBindings.AddFlag(
        u"CBSubVis"_s, LocalizedString(5938) + u" ("_s + LocalizedString(2660) + u')', C::PropSubVisible);
    FCBSubReq = FBindings.AddFlag(
        u"CBSubReq"_s, LocalizedString(5877) + u" ("_s + LocalizedString(2660) + u')', C::PropSubRequired);
    // Replaces the provisional height of 10 with the bottom of the last row plus 4.
    SetDesignSize(360, FBindings.Top() + 4);
}

void TWFRM_UGL_Conf_PropertyLink::SetupEdits()
{
    FBindings.Fill();
}

void TWFRM_UGL_Conf_PropertyLink::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    TSetupGuard guard(this);
    FEDGUID->SetValue(1);
    // The sample ticks just the two main flags; the sub flags keep the state they had.
    FCBMainVis->setChecked(true);
    FCBMainReq->setChecked(true);
}
