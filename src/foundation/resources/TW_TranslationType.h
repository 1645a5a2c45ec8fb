#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/TResourceLanguage.h"

#include <QString>

#include <cstdint>
#include <functional>

// Drawing convention for boreholes.
enum TDrawBoreholeOption : uint8_t
{
    tdbopt_Din,
    tdbopt_Nen,
};

// One translation type: a description standard with its name, the sign and symbol tables that
// draw its coded layers, its borehole convention and the language of its texts.
class TWClass_TranslationType : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TranslationType)

    enum : uint8_t
    {
        TranslationID = 1,
        TranslationName = 2,
        TranslationSignTable = 3,
        TranslationSymbTable = 4,
        DrawBoreholeOption = 5,
        Language = 6,
    };

    void InitProperties() override;
    QString GetUserClassName() const override { return GetTranslationName(); }

    uint16_t GetTranslationID() const { return GetPVWord16(TranslationID); }
    void SetTranslationID(uint16_t id) { SetPVWord16(TranslationID, id); }
    QString GetTranslationName() const { return GetPVString(TranslationName); }
    void SetTranslationName(const QString& name) { SetPVString(TranslationName, name); }
    QString GetTranslationSignTable() const { return GetPVString(TranslationSignTable); }
    void SetTranslationSignTable(const QString& name) { SetPVString(TranslationSignTable, name); }
    QString GetTranslationSymbTable() const { return GetPVString(TranslationSymbTable); }
    void SetTranslationSymbTable(const QString& name) { SetPVString(TranslationSymbTable, name); }
    TDrawBoreholeOption GetDrawBoreholeOption() const
    {
        return static_cast<TDrawBoreholeOption>(GetPVByte(DrawBoreholeOption));
    }
    void SetDrawBoreholeOption(TDrawBoreholeOption option) { SetPVByte(DrawBoreholeOption, option); }
    TResourceLanguage GetLanguage() const { return static_cast<TResourceLanguage>(GetPVByte(Language)); }
    void SetLanguage(TResourceLanguage language) { SetPVByte(Language, language); }
};

// The door to the registry of translation types, which the dictionaries keep: the resource
// language of the translation type with the identifier. A registry answers the type's Language,
// German for an identifier it does not know. While no registry is installed every object shows its
// texts in the user language, which is what the default answers.
using TTranslationTypeLanguageHook = std::function<TResourceLanguage(int32_t translationId)>;

// Installs a hook (an empty one restores the default) and returns the previous one.
TTranslationTypeLanguageHook SetTranslationTypeLanguageHook(TTranslationTypeLanguageHook hook);
// The answer of the installed hook.
TResourceLanguage TranslationTypeResourceLanguage(int32_t translationId);
