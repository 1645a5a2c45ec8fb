#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_DictionaryParam;

// The free parameters of a dictionary.
class TWClass_DictionaryParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DictionaryParams)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "List of codes".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }

    TWClass_DictionaryParam* Param(qsizetype index) const;
    // The parameter whose name equals the text, case ignored; none.
    TWClass_DictionaryParam* FindParam(const QString& paramName) const;
    // Content / norm of the named parameter in the language (0: default); empty without it.
    QString GetParamContent(const QString& paramName, int32_t translateLanguage) const;
    QString GetParamNorm(const QString& paramName, int32_t translateLanguage) const;
};
