/*
 * Hands the work of a property page to a bindings object. The constructor registers one control
 * per property with it, from the top down, and SetupEdits asks it to fill them.
 */
#include "geotechnics/ui/TWFRM_UGL_Conf_Standard.h"

#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexSpinEdit.h"
#include <QComboBox>

using namespace Qt::StringLiterals;

TWFRM_UGL_Conf_Standard::TWFRM_UGL_Conf_Standard(QWidget* owner) : TW3PropertyFrame(owner), FBindings(this, 8, 344)
{
    using C = TWClass_UGL_Conf_Standard;
    using B = TUGLConfPageBindings;
    SetDesignSize(360, 10);
    FEDGUID = FBindings.AddGUID(C::PropGUID);
    FEDName = FBindings.AddText(u"Name"_s, LocalizedStringColon(2051), C::PropName, B::tr_TrimRight, false, 0, true);
    FEDDictIB = FBindings.AddText(u"DictIB"_s, LocalizedStringColon(5832) + u" ("_s + LocalizedString(5833) + u')', C::PropInterbeddedDictionary, B::tr_TrimRight, true, 8);
    FEDDictUS = FBindings.AddText(u"DictUS"_s, LocalizedStringColon(5832) + u" ("_s + LocalizedString(2073) + u')', C::PropUnitSymbolDictionary, B::tr_TrimRight, true, 8);
    FDdlLanguage = FBindings.AddTranslationType(u"Language"_s, LocalizedStringColon(10013), C::PropClassLanguage);
    // Both buttons take the edit they belong to, so the edits have to exist by now.
    FBTCreateIB = FBindings.AddCreateButton(u"BTCreateIB"_s, FEDDictIB, TUGLDictionaryCreation::udc_Interbedded);
    FBTCreateUS = FBindings.AddCreateButton(u"BTCreateUS"_s, FEDDictUS, TUGLDictionaryCreation::udc_UnitSymbol);
    // The height of 10 set at the start is provisional; the real one is known once the last row
    // has moved Top down.
    SetDesignSize(360, FBindings.Top() + 4);
}

void TWFRM_UGL_Conf_Standard::SetupEdits()
{
    FBindings.Fill();
}

void TWFRM_UGL_Conf_Standard::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The samples count as setup, so a handler that tests InSetup does not take them for input.
    TSetupGuard guard(this);
    FEDGUID->SetValue(1);
    FEDName->setText(u"BS 5930"_s);
    FEDDictIB->setText(u"BRSTINTB"_s);
}
