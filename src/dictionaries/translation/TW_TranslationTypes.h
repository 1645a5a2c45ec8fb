#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/TResourceLanguage.h"
#include "foundation/resources/TW_TranslationType.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class TBorlexStringList;

// The table of translation types: the description standards (DIN, NEN, the international English
// one, ...) in which layer descriptions are written and drawn. The table is built into the program
// and never stored; every number a dictionary, mask or table stores is answered here.
class TWClass_TranslationTypes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TranslationTypes)

    // The library used for signs and symbols where a translation type names none.
    static constexpr char16_t DefaultLibrary[] = u"BRLXDEF";

    void InitProperties() override;
    // Appends the built-in types once the table is declared.
    void CheckPropertyValues() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // The type with the number; none when there is none.
    TWClass_TranslationType* GetTranslationType(uint16_t id) const;

    // Empty for an unknown number.
    QString GetTypeName(uint16_t id) const;
    QString GetSignTable(uint16_t id) const;
    QString GetSymbTable(uint16_t id) const;
    // Both libraries, each DefaultLibrary when the type names none (or is unknown).
    void GetSignSymbTables(uint16_t id, QString& signDesc, QString& symbDesc) const;
    // German for an unknown number.
    TResourceLanguage GetTranslationTypeResourceLanguage(uint16_t id) const;
    // tdbopt_Din for an unknown number.
    TDrawBoreholeOption GetBoreholeOption(uint16_t id) const;
    int32_t GetSignMergeType(uint16_t id) const;
    int32_t GetBoreholeLogWide(uint16_t id) const;
    int32_t GetBoreholeTextAlign(uint16_t id) const;

    // The translation type of a user language (automatic: the current user language); 0 for a
    // language without one.
    static uint16_t GetResourceLanguageTranslationType(TResourceLanguage language);
    // The sign library of the current user language's type; DefaultLibrary when there is none.
    QString GetCurrentUILanguageSignTable() const;
    // Has the sign and symbol registries load the type's libraries (each only when named).
    void LoadSignSymbTables(uint16_t id) const;

    // Appends "name [number]" for every type in table order, with the type as object.
    void GetTypeNames(TBorlexStringList& list) const;
    // "(Automatic)" without object first, then GetTypeNames.
    void GetTypeNamesAuto(TBorlexStringList& list) const;
    // GetTypeNamesAuto for a list to choose from: the automatic entry first, then the types by
    // name (without regard to case).
    QStringList TypeNamesAutoByName() const;
    // The number of an entry "name [number]"; 0 for the automatic entry or another text.
    static int TypeNumberOfName(const QString& entry);
    // The number of the first type whose sign (symbol) library is the descriptor, ignoring case;
    // -1 when none.
    int32_t TryFindSignLibLanguage(const QString& descriptor) const;
    int32_t TryFindSymbolLibLanguage(const QString& descriptor) const;
    // Appends the numbers of every type of the language, in table order.
    void PrepareSearchIDs(TResourceLanguage language, std::vector<int32_t>& searchIDs) const;
    std::vector<int32_t> SearchIDs(TResourceLanguage language) const;
};

// The process-wide table, made on first use; it never changes.
const TWClass_TranslationTypes& TranslationTypes();
// Makes the object model ask this table for the language of a translation type (the resource
// language of dictionaries, masks and tables); InstallTranslationTypes(false) puts the default back.
void InstallTranslationTypes(bool install = true);
