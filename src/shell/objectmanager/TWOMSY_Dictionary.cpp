/*
 * Represents one dictionary through its own registration item, from which name, commands and usage
 * are derived. SetRegistrationItem has to come first: until then the name is empty, no commands
 * are listed and InUse answers true. Delete is offered only if edit mode is on and the system
 * description reports no use.
 */
#include "shell/objectmanager/TWOMSY_Dictionary.h"

#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "shell/objectmanager/TWOMSY_System.h"

BORLEX_CLASS_IMPL(TWOMSY_Dictionary, TWOM_Elementar)

TWOMSY_Dictionary::TWOMSY_Dictionary() = default;
// Defined here because unique_ptr needs the complete item type to delete it, and the header only
// declares that type.
TWOMSY_Dictionary::~TWOMSY_Dictionary() = default;

void TWOMSY_Dictionary::InitRuntimeFields()
{
    TWOM_Elementar::InitRuntimeFields();
    DefaultMethod = CWT_EditDic;
}

QString TWOMSY_Dictionary::GetUserClassName() const
{
    return FRegistrationItem ? FRegistrationItem->DisplayNameUILocalized() : QString();
}

void TWOMSY_Dictionary::SetRegistrationItem(const TWClass_DictionaryRegistrationItem& item)
{
    // Each call creates a new item and releases the one held before, so pointers obtained earlier
    // from RegistrationItem become invalid.
    FRegistrationItem = TW_Borlex::CreateRoot<TWClass_DictionaryRegistrationItem>();
    FRegistrationItem->AssignClass(&item);
}

void TWOMSY_Dictionary::GetMethodList()
{
    if (!FRegistrationItem)
        return;
    const TWClass_BorlexConfig* config = BorlexConfig();
    const bool editable = config && config->CanEditDictionary(FRegistrationItem->Descriptor());
    const bool databaseDictionary = FRegistrationItem->IsDatabaseDictionary();
    // Replaces the default from InitRuntimeFields each time the commands are listed, so a database
    // dictionary gets CWT_ExtDicProp only from then on.
    DefaultMethod = databaseDictionary ? CWT_ExtDicProp : CWT_EditDic;
    AddIconMethod(DefaultMethod, editable ? MI_DicEdit : MI_DicView, TWOMSY_System::EditOrViewText(editable));
    if (!databaseDictionary)
        AddIconMethod(CWT_ExportDic, MI_ExportDic, 2438);
    // InUse comes second, so the usage search is skipped outside edit mode.
    if (TWOMSY_System::EditMode() && !InUse())
        AddIconMethod(CWT_DeleteDictionary, MI_DeleteDictionary, 4175);
}

bool TWOMSY_Dictionary::InUse() const
{
    // Without the system's description nothing is known to be unused.
    const TWClass_MeasurementDescription* description = SystemMeasurementDescription();
    if (!description || !FRegistrationItem)
        return true;
    TDictionaryRegistrationInfo info;
    info.Descriptor = FRegistrationItem->Descriptor();
    info.DisplayNameUILocalized = FRegistrationItem->DisplayNameUILocalized();
    info.UGLDict = FRegistrationItem->Dic_UGLDict();
    info.UGLConfigDescriptor = FRegistrationItem->Dic_UGLConfigDescriptor;
    // An empty usage result is the only outcome that counts as unused.
    return !description->DICT_DictionaryUsage(info).isEmpty();
}
