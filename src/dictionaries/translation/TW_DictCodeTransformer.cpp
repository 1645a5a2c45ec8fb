/*
 * Translates codes by walking a two-level tree: the field pairs of the transformer, then the
 * mappings in each pair. The full TranformCode does the search and reports the alternative field
 * and tag; the short overload delegates to it and keeps just the code. GetDictionary looks for a
 * pair by its three names instead and does not look at codes. The two searches compare
 * differently: exactly in TranformCode, without regard to case in GetDictionary.
 */
#include "dictionaries/translation/TW_DictCodeTransformer.h"

#include "dictionaries/translation/TWFrame_DictCodeTransformerTabs.h"
#include "dictionaries/translation/TW_DictCodeTransformDictionaries.h"
#include "dictionaries/translation/TW_DictCodeTransformDictionary.h"
#include "dictionaries/translation/TW_DictCodeTransformItem.h"
#include "dictionaries/translation/TW_DictCodeTransformItems.h"
#include "dictionaries/translation/TW_DictCodeTransformers.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"

BORLEX_CLASS_IMPL(TWClass_DictCodeTransformer, TW_Borlex)

void TWClass_DictCodeTransformer::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_DictCodeTransformDictionaries>(PropDictCodeTransformDictionaries);
    InitProperty<TW_PropertyString>(PropDstTabName);
    InitProperty<TW_PropertyString>(PropSrcTabName);
    InitProperty<TW_PropertyString>(PropName);
}

QString TWClass_DictCodeTransformer::GetUserClassName() const
{
    return Name().isEmpty() ? LocalizedString(3997) : Name();
}

TWClass_DictCodeTransformDictionaries* TWClass_DictCodeTransformer::DictCodeTransformDictionaries() const
{
    return ChildAs<TWClass_DictCodeTransformDictionaries>(PropDictCodeTransformDictionaries);
}

void TWClass_DictCodeTransformer::TranformCode(const QString& inputDictionary, const QString& inputCode,
                                               bool& useTags, QString& alternativField,
                                               QString& outputCode) const
{
    // Preset so that an unmapped code passes through unchanged. An empty code returns next, before
    // useTags and alternativField are reset, so those two keep the caller's values.
    outputCode = inputCode;
    if (inputCode.isEmpty())
        return;
    alternativField.clear();
    useTags = false;
    const TWClass_DictCodeTransformDictionaries* pairs = DictCodeTransformDictionaries();
    for (qsizetype p = 0; p < pairs->Count(); ++p) {
        const TWClass_DictCodeTransformDictionary* pair = pairs->Pair(p);
        // Only the input field is compared, not the table names. Pairs may share an input field:
        // if the first one lacks the code, the search goes on in the next.
        if (pair->InputFieldName() != inputDictionary)
            continue;
        const TWClass_DictCodeTransformItems* items = pair->DictCodeTransformItems();
        for (qsizetype i = 0; i < items->Count(); ++i) {
            const TWClass_DictCodeTransformItem* item = items->Item(i);
            if (item->InputCode() != inputCode)
                continue;
            outputCode = item->OutputCode();
            if (!item->AlternativField().isEmpty()) {
                alternativField = item->AlternativField();
                useTags = item->UseDescriptionTag();
            }
            // Ends both loops, so the first hit wins: with "1" mapped to "2" in one pair and to
            // "3" in a later one, the result is "2".
            return;
        }
    }
}

QString TWClass_DictCodeTransformer::TranformCode(const QString& inputDictionary,
                                                  const QString& inputCode) const
{
    bool useTags = false;
    QString alternativField;
    QString outputCode;
    TranformCode(inputDictionary, inputCode, useTags, alternativField, outputCode);
    return outputCode;
}

TWClass_DictCodeTransformDictionary* TWClass_DictCodeTransformer::GetDictionary(const QString& typeIn,
                                                                                const QString& typeOut,
                                                                                const QString& tabName) const
{
    const TWClass_DictCodeTransformDictionaries* pairs = DictCodeTransformDictionaries();
    for (qsizetype p = 0; p < pairs->Count(); ++p) {
        TWClass_DictCodeTransformDictionary* pair = pairs->Pair(p);
        if (Ext_SameTextAZ(pair->InputTableName(), tabName) &&
            Ext_SameTextAZ(pair->InputFieldName(), typeIn) &&
            Ext_SameTextAZ(pair->OutputFieldName(), typeOut))
            return pair;
    }
    return nullptr;
}

const TW_MetaClass& TWClass_DictCodeTransformer::GetFrameClass(const TW_Borlex* referenceType) const
{
    // The choice depends on where the object sits, not on its data: the same transformer outside
    // such a list gets the base class's frame.
    if (GetParentClass(TWClass_DictCodeTransformers::StaticClass()))
        return TWFrame_DictCodeTransformerTabs::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}
