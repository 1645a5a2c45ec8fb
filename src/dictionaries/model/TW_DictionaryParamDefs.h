#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_DictionaryParamDef;

// The definitions of a dictionary parameter, one per translation language.
class TWClass_DictionaryParamDefs : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DictionaryParamDefs)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Languages".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 190; }

    TWClass_DictionaryParamDef* DefaultParamDef() const;
    TWClass_DictionaryParamDef* FindParamDef(int32_t translateLanguage) const;
    void CheckDefaultItem();
    TWClass_DictionaryParamDef* LanguageParamDefNeeded(int32_t translateLanguage);
    void RemoveParamDef(int32_t translateLanguage);
    // Content / norm of the definition of the language (0: the default one); empty when missing.
    QString ParamContent(int32_t translateLanguage) const;
    QString ParamNorm(int32_t translateLanguage) const;
};
