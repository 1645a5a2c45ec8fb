/*
 * Holds the transformers and finds one by its destination table. The order of the collection
 * matters, since the linear search returns the first match and a later transformer for the same
 * table is never reached through it.
 */
#include "dictionaries/translation/TW_DictCodeTransformers.h"

#include "dictionaries/translation/TW_DictCodeTransformer.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"

BORLEX_CLASS_IMPL(TWClass_DictCodeTransformers, TW_Borlex)

void TWClass_DictCodeTransformers::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_DictCodeTransformer::StaticClass());
}

void TWClass_DictCodeTransformers::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_DictCodeTransformer::StaticClass();
    options.PropsMsg = 0;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

QString TWClass_DictCodeTransformers::GetUserClassName() const
{
    return LocalizedString(6111);
}

TWClass_DictCodeTransformer* TWClass_DictCodeTransformers::Transformer(qsizetype index) const
{
    return static_cast<TWClass_DictCodeTransformer*>(CollectionItemClass(index));
}

TWClass_DictCodeTransformer* TWClass_DictCodeTransformers::GetDictTransformer(const QString& dstTabName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        // Only the destination name counts; the source table is not compared. A null result means
        // that no transformer fits, so callers must test it before use.
        if (Ext_SameTextAZ(Transformer(i)->DstTabName(), dstTabName))
            return Transformer(i);
    }
    return nullptr;
}
