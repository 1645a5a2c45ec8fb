/*
 * Stores three optional limits for combining packets, each as a switch with a value of its own,
 * and refuses a limit that is switched on but 0.
 */
#include "queries/layerqueries/TW_SVQ_PaketGeneral.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_SVQ_PaketGeneral, TW_Borlex)

void TWClass_SVQ_PaketGeneral::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropUseMaechtEinzel);
    InitProperty<TW_PropertyReal>(PropMaechtEinzel);
    InitProperty<TW_PropertyByte>(PropUseMaechtSumme);
    InitProperty<TW_PropertyReal>(PropMaechtSumme);
    InitProperty<TW_PropertyByte>(PropUseAnzahlEinzel);
    InitProperty<TW_PropertyInt16>(PropAnzahlEinzel);
}

QString TWClass_SVQ_PaketGeneral::GetUserClassName() const
{
    return LocalizedString(4524);
}

// A value counts only while its switch is on. A total thickness of 0 is refused with its switch on
// and may stay stored with it off. The three limits share one message, so it does not tell which
// of them failed.
bool TWClass_SVQ_PaketGeneral::ClassIsValid(TTW_ValidInfo& validInfo)
{
    // "You cannot use a 0 as a condition for thickness or the number of enclosed layer packets, ..."
    if ((UseMaechtEinzel() && MaechtEinzel() == 0.0) || (UseMaechtSumme() && MaechtSumme() == 0.0) ||
        (UseAnzahlEinzel() && AnzahlEinzel() == 0))
        return validInfo.Refuse(this, 4498);
    return TW_Borlex::ClassIsValid(validInfo);
}
