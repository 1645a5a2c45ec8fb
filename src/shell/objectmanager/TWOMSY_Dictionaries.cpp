/*
 * Builds the list of registered dictionaries and the commands that apply to them as a whole.
 * Opening the node sorts the name list, finds the registration item behind each entry and hands it
 * to a new child. Which commands appear depends on both edit mode and the special functions of the
 * configuration.
 */
#include "shell/objectmanager/TWOMSY_Dictionaries.h"

#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "shell/objectmanager/TWOMSY_Dictionary.h"
#include "shell/objectmanager/TWOMSY_System.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWOMSY_Dictionaries, TWOM_Elementar)

QString TWOMSY_Dictionaries::GetUserClassName() const
{
    return LocalizedString(2426);
}

void TWOMSY_Dictionaries::TreeViewUI_AddChildsOnExpand()
{
    const TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    if (!registration)
        return;
    TBorlexStringList names;
    registration->GetDictionaryNameDescList(names);
    names.Sort();
    // The destructor runs on every way out of the loop, the throw included, so the nodes made
    // before a bad entry are still shown. TreeViewUI_AddChildNodes must not throw here, since an
    // exception leaving this destructor ends the program.
    struct ShowAddedNodes
    {
        TW_Borlex& Node;
        ~ShowAddedNodes() { Node.TreeViewUI_AddChildNodes(); }
    } showAdded{*this};
    for (int i = 0; i < names.Count(); ++i) {
        const QString descriptor = Ext_LastBracketContent(names[i], u'[', u']');
        const TWClass_DictionaryRegistrationItem* item =
            registration->GetRegistrationItemByDescriptor(descriptor);
        // Tested before the node is created, so a failing entry leaves no child without an item
        // behind.
        if (!item)
            throw EBorlexError::CreateStr(u"Internal Error: 5158/091109"_s);
        auto* node = AddClassToCollection<TWOMSY_Dictionary>();
        node->SetRegistrationItem(*item);
    }
}

void TWOMSY_Dictionaries::GetMethodList()
{
    const bool edit = TWOMSY_System::EditMode();
    const TWClass_BorlexConfigSpecialFunctions* special = SpecialFunctions();
    // True only when special is not null, so the later test of kwep alone is enough.
    const bool kwep = special && special->NetworkKWEP();
    AddIconMethod(CWT_ExportAllDictionaries, MI_ExportDic, 1883);
    // With NetworkDANOMS alone, edit mode adds this command but not the two below, which depend on
    // kwep and not on edit mode.
    if (edit && special && (kwep || special->NetworkDANOMS()))
        AddIconMethod(CWT_KWEPDict, MI_KWEPDict, 2627);
    if (kwep) {
        AddIconMethod(CWT_KWEPMitarb, MI_KWEPMitarbeiter, 7577);
        AddIconMethod(CWT_KWEPAdressen, MI_KWEPAdressen, 7576);
    }
    if (special && special->NetworkKTF() && edit)
        AddIconMethod(CWT_SEP3Dict, MI_KWEPDict, 7727);
}
