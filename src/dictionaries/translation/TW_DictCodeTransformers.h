#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_DictCodeTransformer;

// The further table conversions of an object conversion: one code transformer per destination
// table.
class TWClass_DictCodeTransformers : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DictCodeTransformers)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "further table conversions".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 131; }

    TWClass_DictCodeTransformer* Transformer(qsizetype index) const;
    // The first transformer of the destination table (case ignored); none when absent.
    TWClass_DictCodeTransformer* GetDictTransformer(const QString& dstTabName) const;
};
