/*
 * Holds the code types of a dictionary as a typed collection and searches it by id, name or
 * option. The three searches run from the front through TypeParam and stop at the first hit, so
 * among duplicates the position in the list decides. A search without a hit gives null, and so
 * does an empty list.
 */
#include "dictionaries/model/TW_DictionaryTypeParams.h"

#include "dictionaries/model/TW_DictionaryTypeParam.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"

BORLEX_CLASS_IMPL(TWClass_DictionaryTypeParams, TW_Borlex)

void TWClass_DictionaryTypeParams::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_DictionaryTypeParam::StaticClass());
}

void TWClass_DictionaryTypeParams::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_DictionaryTypeParam::StaticClass();
    options.CollectionFrameOption =
        TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
    options.HintRes = 3256;
    // The list is declared with a minimum of one code type.
    options.MinItemCount = 1;
}

QString TWClass_DictionaryTypeParams::GetUserClassName() const
{
    return LocalizedString(4071);
}

TWClass_DictionaryTypeParam* TWClass_DictionaryTypeParams::TypeParam(qsizetype index) const
{
    // The cast gives null for an item of another class, which is why the searches test the result
    // before they read it.
    return dynamic_cast<TWClass_DictionaryTypeParam*>(CollectionItemClass(index));
}

TWClass_DictionaryTypeParam* TWClass_DictionaryTypeParams::FindParamByID(uint32_t typeID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_DictionaryTypeParam* param = TypeParam(i);
        if (param && param->TypeID() == typeID)
            return param;
    }
    return nullptr;
}

TWClass_DictionaryTypeParam* TWClass_DictionaryTypeParams::FindParamByTypeName(const QString& name) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_DictionaryTypeParam* param = TypeParam(i);
        if (param && Ext_SameTextAZ(param->TypeName(), name))
            return param;
    }
    return nullptr;
}

TWClass_DictionaryTypeParam* TWClass_DictionaryTypeParams::FindParamByTypeOption(uint32_t option) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_DictionaryTypeParam* param = TypeParam(i);
        if (param && param->TypeOption() == option)
            return param;
    }
    return nullptr;
}
