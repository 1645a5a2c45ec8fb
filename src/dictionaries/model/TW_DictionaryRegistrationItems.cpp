/*
 * Manages the collection of registration items and decides whether the user may delete one of
 * them. Deletion is refused as long as the dictionary is still needed; otherwise the dictionary's
 * file is removed and the registration saved before the deletion is allowed. This works only while
 * the collection's parent is the dictionary registration, which supplies the folder and does the
 * saving.
 */
#include "dictionaries/model/TW_DictionaryRegistrationItems.h"

#include "dictionaries/TW_DictionaryNeighbourHooks.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/Ext_Files.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <QFileInfo>

BORLEX_CLASS_IMPL(TWClass_DictionaryRegistrationItems, TW_Borlex)

void TWClass_DictionaryRegistrationItems::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_DictionaryRegistrationItem::StaticClass());
}

void TWClass_DictionaryRegistrationItems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_DictionaryRegistrationItem::StaticClass();
    options.CollectionFrameOption =
        TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

QString TWClass_DictionaryRegistrationItems::GetUserClassName() const
{
    return LocalizedString(5531);
}

TWClass_DictionaryRegistrationItem* TWClass_DictionaryRegistrationItems::Item(qsizetype index) const
{
    // The cast is unchecked and relies on the collection holding registration items only, the
    // class named in InitProperties and GetCollectionClassInfo.
    return static_cast<TWClass_DictionaryRegistrationItem*>(CollectionItemClass(index));
}

bool TWClass_DictionaryRegistrationItems::BeforeUserDeleteCollectionItem(TW_Borlex* item)
{
    const auto* registrationItem = dynamic_cast<const TWClass_DictionaryRegistrationItem*>(item);
    auto* registration = dynamic_cast<TWClass_DictionaryRegistration*>(ParentBorlex());
    if (!registrationItem || !registration)
        return false;
    const QString descriptor = registrationItem->Descriptor();
    TBorlexStringList list;
    list.Add(descriptor);
    // The list serves as the answer: it starts with just this descriptor, and each check takes the
    // descriptor out if the dictionary is needed. Deletion goes on only if it is still there
    // afterwards.
    if (const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions())
        definitions->RemoveNeededDicsUGLFromList(&list, nullptr);
    if (IBorlexDictionaryDataTypeUsage::Current().DICT_COMPLEX_NeedDictionary(descriptor)) {
        const int index = list.IndexOf(descriptor);
        if (index >= 0)
            list.Delete(index);
    }
    if (list.IndexOf(descriptor) < 0)
        return false;
    const QString folder = registration->SyslibFolder();
    const QString fileName = TWClass_DictionaryRegistration::DictionaryFileName(folder, descriptor);
    // A dictionary without a file can be deleted too; the registration is saved in either case.
    if (!fileName.isEmpty() && QFileInfo::exists(fileName))
        TryDeleteFile(fileName);
    registration->SaveDictionaryRegistration(true, false, folder);
    return true;
}
