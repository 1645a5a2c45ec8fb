#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_DictionaryCodeDef;

// The definitions of a code, one per translation language.
class TWClass_DictionaryCodeDefs : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DictionaryCodeDefs)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Languages".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 190; }

    // The definition of the owning dictionary's class language; none without one.
    TWClass_DictionaryCodeDef* DefaultCodeDef() const;
    TWClass_DictionaryCodeDef* FindCodeDef(int32_t translateLanguage) const;
    // Adds the definition of the dictionary's language when there is no default definition.
    void CheckDefaultItem();
    TWClass_DictionaryCodeDef* LanguageCodeDefNeeded(int32_t translateLanguage);
    void RemoveCodeDef(int32_t translateLanguage);
};
