#include "import/legacy/convert/TLegacyMaskConverter.h"

#include "editor/masks/TW_InputMaskList.h"
#include "editor/masks/TW_InputMaskLists.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskRegistrationItems.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TW_StringList.h"
#include "import/legacy/TLegacyObjectTypes.h"

void ConvertLegacyInputMaskRegistration(TSObject& root, TW_Borlex& target)
{
    auto* registry = dynamic_cast<TLTO_MaskReg*>(&root);
    auto* registration = dynamic_cast<TWClass_InputMaskRegistration*>(&target);
    if (!registry || !registration)
        TSReader::BadBlock();
    registration->RegistrationItems()->FreeAll();
    registration->MaskLists()->FreeAll();
    for (int i = 0; registry->LTP_MaskTypes && i < registry->LTP_MaskTypes->Count(); ++i) {
        const auto* mask = registry->LTP_MaskTypes->AtAs<TLTO_GenericDes>(i);
        if (!mask || mask->Descriptor.isEmpty() ||
            registration->GetRegistrationItemByDescriptor(mask->Descriptor))
            continue;
        // The kind of the mask sits in the low byte of its options; an unknown kind is general data.
        const int kind = mask->LT_Options & 0xFF;
        registration->AddRegistrationItem(
            mask->Descriptor, mask->DisplayName,
            kind <= gmaskt_SearchAndReplace ? static_cast<TBorlexMaskType>(kind) : gmaskt_GeneralData, false);
    }
    for (int i = 0; registry->LTP_MaskList && i < registry->LTP_MaskList->Count(); ++i) {
        const auto* list = registry->LTP_MaskList->AtAs<TLTO_MaskList>(i);
        if (!list || list->Gen_Desc.isEmpty())
            continue;
        TWClass_InputMaskList* target = registration->FindMaskList(list->Gen_Desc);
        if (!target)
            target = registration->MaskLists()->AddList(list->Gen_Desc);
        for (const QString& descriptor : list->Masken)
            target->MaskDescriptors()->AddString(descriptor);
    }
}
