/*
 * Builds the page of a coding-standard property: GUID, translated name, code list and delimiters,
 * plus a button for creating the dictionary. FBindings makes the controls, connects them to the
 * property idents and fills them, so SetupEdits has just to pass the call on.
 */
#include "geotechnics/ui/TWFRM_UGL_Conf_Property.h"

#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Property.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexSpinEdit.h"

using namespace Qt::StringLiterals;

TWFRM_UGL_Conf_Property::TWFRM_UGL_Conf_Property(QWidget* owner)
    : TW3PropertyFrame(owner), FBindings(this, 8, 344)
{
    using C = TWClass_UGL_Conf_Property;
    using B = TUGLConfPageBindings;
    SetDesignSize(360, 10);
    FEDGUID = FBindings.AddGUID(C::PropGUID);
    // The callback gives the name field access to the localized strings of the bound object, which
    // must be a TWClass_UGL_Conf_Property for the cast to hold.
    FEDName = FBindings.AddTranslatedName(LocalizedStringColon(2051), C::PropName, [](TW_Borlex& object) {
        return static_cast<C&>(object).Name_LocalizeStrings();
    });
    FEDDictionary = FBindings.AddText(u"Dictionary"_s, LocalizedStringColon(5832), C::PropDictionary,
                                      B::tr_Trim, true, 8);
    FEDDelis =
        FBindings.AddText(u"Delis"_s, LocalizedStringColon(1791), C::PropDelimiters, B::tr_Trim, false, 8);
    // Takes the dictionary field as an argument, so that field must be created first.
    FBTCreate = FBindings.AddCreateButton(u"BTCreate"_s, FEDDictionary, TUGLDictionaryCreation::udc_Property);
    SetDesignSize(360, FBindings.Top() + 4);
}

void TWFRM_UGL_Conf_Property::SetupEdits()
{
    FBindings.Fill();
}

void TWFRM_UGL_Conf_Property::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Setting the samples changes the controls as typing would, so the guard marks it as setup.
    TSetupGuard guard(this);
    FEDGUID->SetValue(1);
    FEDName->setText(u"Principal Soil Type"_s);
    FEDDictionary->setText(u"BRSTPSTY"_s);
    FEDDelis->setText(u",-()+"_s);
}
