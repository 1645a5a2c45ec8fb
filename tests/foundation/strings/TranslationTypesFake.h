#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/TW_TranslationType.h"

#include <memory>
#include <vector>

// A registry of translation types for the lifetime of the object: the types added to it answer
// the translation-type language hook, unknown identifiers German, as the dictionaries' registry does.
class TTranslationTypesFake
{
public:
    TTranslationTypesFake()
    {
        FPrevious = SetTranslationTypeLanguageHook([this](int32_t translationId) {
            for (const auto& type : Types) {
                if (type->GetTranslationID() == translationId)
                    return type->GetLanguage();
            }
            return gstr_german;
        });
    }
    ~TTranslationTypesFake() { SetTranslationTypeLanguageHook(FPrevious); }
    TTranslationTypesFake(const TTranslationTypesFake&) = delete;
    TTranslationTypesFake& operator=(const TTranslationTypesFake&) = delete;

    TWClass_TranslationType* Add(uint16_t id, const QString& name, TResourceLanguage language)
    {
        Types.push_back(TW_Borlex::CreateRoot<TWClass_TranslationType>());
        TWClass_TranslationType* type = Types.back().get();
        type->SetTranslationID(id);
        type->SetTranslationName(name);
        type->SetLanguage(language);
        return type;
    }

    std::vector<std::unique_ptr<TWClass_TranslationType>> Types;

private:
    TTranslationTypeLanguageHook FPrevious;
};
