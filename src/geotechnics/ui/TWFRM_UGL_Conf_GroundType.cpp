/*
 * Builds the page of a ground type from FBindings, which creates the controls, ties them to
 * property idents and later fills them. The page itself adds just the captions, the layout size
 * and the sample values for help mode.
 */
#include "geotechnics/ui/TWFRM_UGL_Conf_GroundType.h"

#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_GroundType.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexSpinEdit.h"

using namespace Qt::StringLiterals;

TWFRM_UGL_Conf_GroundType::TWFRM_UGL_Conf_GroundType(QWidget* owner)
    : TW3PropertyFrame(owner), FBindings(this, 8, 344)
{
    using C = TWClass_UGL_Conf_GroundType;
    using B = TUGLConfPageBindings;
    // A provisional height; the final one is set at the end, once FBindings.Top() tells how far
    // the rows reach.
    SetDesignSize(360, 10);
    FEDGUID = FBindings.AddGUID(C::PropGUID);
    // The static_cast requires the bound object to be a ground type.
    FEDName = FBindings.AddTranslatedName(LocalizedStringColon(2051), C::PropName, [](TW_Borlex& object) {
        return static_cast<C&>(object).Name_LocalizeStrings();
    });
    FEDCode = FBindings.AddText(u"Code"_s, LocalizedStringColon(1778), C::PropCode, B::tr_AsTyped);
    FEDMacro = FBindings.AddText(u"Macro"_s, LocalizedStringColon(1142), C::PropClassNameDescriptionMacro,
                                 B::tr_Trim, true);
    SetDesignSize(360, FBindings.Top() + 4);
}

void TWFRM_UGL_Conf_GroundType::SetupEdits()
{
    FBindings.Fill();
}

void TWFRM_UGL_Conf_GroundType::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Holds the page in setup so that the sample values are shown without being treated as user
    // input.
    TSetupGuard guard(this);
    FEDGUID->SetValue(1);
    FEDName->setText(u"Fine Grained Cohesive Soil"_s);
    FEDCode->setText(u"cm"_s);
    FEDMacro->setText(u"$1$"_s);
}
