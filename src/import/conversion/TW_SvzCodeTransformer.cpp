#include "import/conversion/TW_SvzCodeTransformer.h"

#include "dictionaries/translation/TW_DictCodeTransformDictionaries.h"
#include "dictionaries/translation/TW_DictCodeTransformDictionary.h"
#include "dictionaries/translation/TW_DictCodeTransformItem.h"
#include "dictionaries/translation/TW_DictCodeTransformItems.h"
#include "dictionaries/translation/TW_DictCodeTransformer.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "import/conversion/TW_SvzCodeTransformDictionaries.h"
#include "import/conversion/TW_SvzCodeTransformDictionary.h"
#include "import/conversion/TW_SvzCodeTransformItems.h"

BORLEX_CLASS_IMPL(TWClass_SvzCodeTransformer, TW_Borlex)

void TWClass_SvzCodeTransformer::InitProperties()
{
    TW_Borlex::InitProperties();
    // Shown in the class editor, where the rules are edited.
    InitBorlexClass<TWClass_SvzCodeTransformDictionaries>(PropSvzCodeTransformDictionaries, 1);
}

QString TWClass_SvzCodeTransformer::GetUserClassName() const
{
    return LocalizedString(6094);
}

TWClass_SvzCodeTransformDictionaries* TWClass_SvzCodeTransformer::SvzCodeTransformDictionaries() const
{
    return ChildAs<TWClass_SvzCodeTransformDictionaries>(PropSvzCodeTransformDictionaries);
}

TWClass_SvzCodeTransformDictionary* TWClass_SvzCodeTransformer::GetDictionary(const QString& typeIn,
                                                                              const QString& typeOut,
                                                                              const QString& tabName) const
{
    const TWClass_SvzCodeTransformDictionaries* dictionaries = SvzCodeTransformDictionaries();
    for (qsizetype i = 0; i < dictionaries->Count(); ++i) {
        TWClass_SvzCodeTransformDictionary* dictionary = dictionaries->Dictionary(i);
        if (Ext_SameTextAZ(dictionary->DictionaryName(), tabName) &&
            Ext_SameTextAZ(dictionary->InputFieldName(), typeIn) &&
            Ext_SameTextAZ(dictionary->OutputFieldName(), typeOut))
            return dictionary;
    }
    return nullptr;
}

void TWClass_SvzCodeTransformer::ImportDictCodeTransformer(const QString& fileName)
{
    const auto source = TW_Borlex::CreateRoot<TWClass_DictCodeTransformer>();
    source->LoadBorlexClassFromFile(fileName, true);
    const TWClass_DictCodeTransformDictionaries* pairs = source->DictCodeTransformDictionaries();
    TWClass_SvzCodeTransformDictionaries* dictionaries = SvzCodeTransformDictionaries();
    for (qsizetype p = 0; p < pairs->Count(); ++p) {
        const TWClass_DictCodeTransformDictionary* pair = pairs->Pair(p);
        TWClass_SvzCodeTransformDictionary* dictionary =
            dictionaries->AddDictionary(pair->InputFieldName(), pair->OutputFieldName(), pair->InputTableName());
        dictionary->SetRemarks(pair->Remarks());
        const TWClass_DictCodeTransformItems* items = pair->DictCodeTransformItems();
        for (qsizetype i = 0; i < items->Count(); ++i)
            dictionary->SvzCodeTransformItems()->AddItem(items->Item(i)->InputCode(), items->Item(i)->OutputCode());
    }
}
