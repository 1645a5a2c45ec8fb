#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_DictionaryTypeParam;

// The code types of a dictionary.
class TWClass_DictionaryTypeParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DictionaryTypeParams)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "List of codes".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }

    TWClass_DictionaryTypeParam* TypeParam(qsizetype index) const;
    // The first type parameter with the id / the name (case ignored) / the option; none.
    TWClass_DictionaryTypeParam* FindParamByID(uint32_t typeID) const;
    TWClass_DictionaryTypeParam* FindParamByTypeName(const QString& name) const;
    TWClass_DictionaryTypeParam* FindParamByTypeOption(uint32_t option) const;
};
