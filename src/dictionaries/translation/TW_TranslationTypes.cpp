/*
 * Answers questions about translation types from a fixed table of forty entries.
 * CheckPropertyValues turns the table's rows into collection items, and the getters look an item
 * up by number through GetTranslationType, replacing a missing one with a fallback. Layout values
 * such as width and alignment are derived from the drawing option, not stored. TranslationTypes()
 * hands out one shared instance, and InstallTranslationTypes connects it to the object model
 * through a hook. The items must be in place before a lookup, otherwise every number counts as
 * unknown.
 */
#include "dictionaries/translation/TW_TranslationTypes.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"

#include <QCollator>

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_TranslationTypes, TW_Borlex)

namespace TWTranslationTypesDetail {

// One row of the built-in table. The rows below are filled by position, so moving a field means
// rewriting them.
struct BuiltInType
{
    // The lookup key. It must be unique, since lookups stop at the first match, and stable, since
    // GetResourceLanguageTranslationType names several numbers literally.
    uint16_t Id;
    const char16_t* Name;
    TResourceLanguage Language;
    TDrawBoreholeOption Drawing;
    // An empty library name means that the type names none. Types may share a library, as 36, 37
    // and 38 do.
    const char16_t* SignTable;
    const char16_t* SymbTable;
};

// clang-format off
const BuiltInType BuiltInTypes[] = {
    {1, u"DIN (deutsch)", gstr_german, tdbopt_Din, u"DIN4023", u"SLAYSYMB"},
    {2, u"NEN (nederlands)", gstr_dutch, tdbopt_Nen, u"NENNORM", u""},
    {3, u"OBA (deutsch)", gstr_german, tdbopt_Din, u"OBANORM", u""},
    {4, u"\u00D6NORM (\u00F6sterreichisch)", gstr_german, tdbopt_Din, u"OENORM", u"OENORM"},
    {5, u"INT (english)", gstr_english, tdbopt_Din, u"INTENG", u""},
    {6, u"FRE (french)", gstr_france, tdbopt_Din, u"INTFRE", u""},
    {7, u"PL (polish)", gstr_polish, tdbopt_Din, u"POLISH", u""},
    {8, u"P (portugu\u00EAs)", gstr_portugese, tdbopt_Din, u"PORTSGN", u""},
    {9, u"Geotechnical (english)", gstr_english, tdbopt_Nen, u"GEOT1ENG", u""},
    {10, u"KORVA LIMITED (english)", gstr_english, tdbopt_Din, u"KORVALIM", u""},
    {11, u"Botswana (Dep. Geological Survey)", gstr_english, tdbopt_Din, u"BOTSWANA", u""},
    {12, u"KWEP (deutsch)", gstr_german, tdbopt_Din, u"KWEP_SGN", u"KWEP_SYM"},
    {13, u"KA Boden (deutsch)", gstr_german, tdbopt_Din, u"KAB", u""},
    {14, u"KUB Bayern (deutsch)", gstr_german, tdbopt_Din, u"KUBRAN", u""},
    {15, u"Zambia", gstr_english, tdbopt_Din, u"ZAMBIA", u""},
    {16, u"Korva Laboratory Solution (english)", gstr_english, tdbopt_Din, u"KORVALAB", u""},
    {17, u"USER 1", gstr_german, tdbopt_Din, u"USERSGN1", u""},
    {18, u"USER 2", gstr_german, tdbopt_Din, u"USERSGN2", u""},
    {19, u"USER 3", gstr_german, tdbopt_Din, u"USERSGN3", u""},
    {20, u"USER 4", gstr_german, tdbopt_Din, u"USERSGN4", u""},
    {21, u"DVO (deutsch / italiano)", gstr_german, tdbopt_Din, u"DVOSGN", u""},
    {22, u"RU (russisch)", gstr_russian, tdbopt_Din, u"RUSIGN", u"RUSYMB"},
    {23, u"Jordan", gstr_english, tdbopt_Din, u"JORDSIGN", u""},
    {24, u"Schweiz", gstr_german, tdbopt_Din, u"SCHWEIZ", u"SCHWEIZ"},
    {25, u"DIN EN ISO (deutsch)", gstr_german, tdbopt_Din, u"DINENISO", u"DINENISO"},
    {26, u"Danomsland (deutsch)", gstr_german, tdbopt_Din, u"DNM_SGN", u"DNM_SYM"},
    {27, u"Indian standards", gstr_english, tdbopt_Din, u"ISSIGN", u""},
    {28, u"Jemen", gstr_english, tdbopt_Din, u"JEMEN", u"JEMEN"},
    {29, u"Stadt W\u00F6ldau (deutsch)", gstr_german, tdbopt_Din, u"WDUSIGN", u""},
    {30, u"AGS (english)", gstr_english, tdbopt_Din, u"AGS", u"AGS"},
    {31, u"Espa\u00F1ol", gstr_spanish, tdbopt_Din, u"ESPSIGN", u""},
    {32, u"British Standard KORVA", gstr_english, tdbopt_Din, u"BSKORVA", u""},
    {33, u"US Standard KORVA", gstr_english, tdbopt_Din, u"USKORVA", u""},
    {34, u"Kelda-Import", gstr_english, tdbopt_Din, u"KELDAIMP", u""},
    {35, u"Water resources", gstr_english, tdbopt_Din, u"IWRM", u""},
    {36, u"Swedish Standards (swedish)", gstr_swedish, tdbopt_Din, u"SESIGNTB", u"SESYMBTB"},
    {37, u"Swedish Geotechnical Society (swedish)", gstr_swedish, tdbopt_Din, u"SESIGNTB", u"SESYMBTB"},
    {38, u"Geological Survey of Sweden (swedish)", gstr_swedish, tdbopt_Din, u"SESIGNTB", u"SESYMBTB"},
    {39, u"Nigerian Geological Survey Agency", gstr_english, tdbopt_Din, u"NGASIGN", u"NGASYMB"},
    {40, u"Universal Geotechnical Borehole", gstr_english, tdbopt_Din, u"GTSUSIGN", u"GTSUSYMB"},
};
// clang-format on

} // namespace TWTranslationTypesDetail

void TWClass_TranslationTypes::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_TranslationType::StaticClass());
}

void TWClass_TranslationTypes::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // Rows are appended without looking for existing items, so a second run on the same table
    // would double them. The row order becomes the collection order, which decides first-match
    // searches and the order of the name lists.
    for (const auto& type : TWTranslationTypesDetail::BuiltInTypes) {
        auto* item = AddClassToCollection<TWClass_TranslationType>();
        item->SetTranslationID(type.Id);
        item->SetTranslationName(QString::fromUtf16(type.Name));
        item->SetTranslationSignTable(QString::fromUtf16(type.SignTable));
        item->SetTranslationSymbTable(QString::fromUtf16(type.SymbTable));
        item->SetDrawBoreholeOption(type.Drawing);
        item->SetLanguage(type.Language);
    }
}

void TWClass_TranslationTypes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_TranslationTypes::StaticClass();
}

TWClass_TranslationType* TWClass_TranslationTypes::GetTranslationType(uint16_t id) const
{
    for (const auto& item : Items()) {
        auto* type = dynamic_cast<TWClass_TranslationType*>(item.get());
        if (type && type->GetTranslationID() == id)
            return type;
    }
    return nullptr;
}

QString TWClass_TranslationTypes::GetTypeName(uint16_t id) const
{
    const TWClass_TranslationType* type = GetTranslationType(id);
    return type ? type->GetTranslationName() : QString();
}

QString TWClass_TranslationTypes::GetSignTable(uint16_t id) const
{
    const TWClass_TranslationType* type = GetTranslationType(id);
    return type ? type->GetTranslationSignTable() : QString();
}

QString TWClass_TranslationTypes::GetSymbTable(uint16_t id) const
{
    const TWClass_TranslationType* type = GetTranslationType(id);
    return type ? type->GetTranslationSymbTable() : QString();
}

void TWClass_TranslationTypes::GetSignSymbTables(uint16_t id, QString& signDesc, QString& symbDesc) const
{
    // For id 2 the result is "NENNORM" and the default library, as that row has no symbol library;
    // an unknown id gives the default twice.
    signDesc = GetSignTable(id);
    symbDesc = GetSymbTable(id);
    if (signDesc.isEmpty())
        signDesc = QString::fromUtf16(DefaultLibrary);
    if (symbDesc.isEmpty())
        symbDesc = QString::fromUtf16(DefaultLibrary);
}

TResourceLanguage TWClass_TranslationTypes::GetTranslationTypeResourceLanguage(uint16_t id) const
{
    const TWClass_TranslationType* type = GetTranslationType(id);
    return type ? type->GetLanguage() : gstr_german;
}

TDrawBoreholeOption TWClass_TranslationTypes::GetBoreholeOption(uint16_t id) const
{
    const TWClass_TranslationType* type = GetTranslationType(id);
    return type ? type->GetDrawBoreholeOption() : tdbopt_Din;
}

int32_t TWClass_TranslationTypes::GetSignMergeType(uint16_t id) const
{
    // Only types 2 and 9 are drawn the NEN way and get 2; the rest, and unknown numbers through
    // the tdbopt_Din fallback, get 1. The next two methods split the types alike.
    return GetBoreholeOption(id) == tdbopt_Nen ? 2 : 1;
}

int32_t TWClass_TranslationTypes::GetBoreholeLogWide(uint16_t id) const
{
    return GetBoreholeOption(id) == tdbopt_Nen ? 200 : 100;
}

int32_t TWClass_TranslationTypes::GetBoreholeTextAlign(uint16_t id) const
{
    return GetBoreholeOption(id) == tdbopt_Nen ? 1 : 3;
}

uint16_t TWClass_TranslationTypes::GetResourceLanguageTranslationType(TResourceLanguage language)
{
    // Must come before the switch, which has no case for the automatic value and would return 0
    // for it.
    if (language == gstr_automatic)
        language = UserLanguage();
    switch (language) {
    case gstr_german:
        return 1;
    case gstr_english:
        // Several types are English; this is a fixed choice of the INT one, not the result of a
        // search.
        return 5;
    case gstr_dutch:
        return 2;
    case gstr_france:
        return 6;
    case gstr_russian:
        return 22;
    case gstr_portugese:
        return 8;
    case gstr_spanish:
        return 31;
    case gstr_polish:
        return 7;
    case gstr_swedish:
        return 36;
    default:
        // No built-in type has the number 0, so the lookups treat it as unknown and return their
        // fallbacks.
        return 0;
    }
}

QString TWClass_TranslationTypes::GetCurrentUILanguageSignTable() const
{
    // A Swedish user gets type 36 and thus "SESIGNTB"; a language without a type gives 0, an empty
    // name and then the default.
    const QString table = GetSignTable(GetResourceLanguageTranslationType(gstr_automatic));
    return table.isEmpty() ? QString::fromUtf16(DefaultLibrary) : table;
}

void TWClass_TranslationTypes::LoadSignSymbTables(uint16_t id) const
{
    IBorlexSignLibraries& libraries = IBorlexSignLibraries::Current();
    const QString sign = GetSignTable(id);
    const QString symbol = GetSymbTable(id);
    // Unlike GetSignSymbTables, no default is put in for an empty name: for type 2 only "NENNORM"
    // is requested.
    if (!sign.isEmpty())
        libraries.LoadSignLib(sign, false);
    if (!symbol.isEmpty())
        libraries.LoadSymbolLib(symbol, false);
}

void TWClass_TranslationTypes::GetTypeNames(TBorlexStringList& list) const
{
    TBorlexStringListUpdate update(list);
    for (const auto& item : Items()) {
        auto* type = dynamic_cast<TWClass_TranslationType*>(item.get());
        // The attached object is the table's own item, not a copy, so the pointer is valid only as
        // long as the table.
        if (type)
            list.AddObject(type->GetTranslationName() + u" ["_s + QString::number(type->GetTranslationID()) +
                               u']',
                           type);
    }
}

void TWClass_TranslationTypes::GetTypeNamesAuto(TBorlexStringList& list) const
{
    // Neither this method nor GetTypeNames clears the list, so the automatic entry is at index 0
    // only if the list came in empty.
    list.Add(u'(' + LocalizedString(1038) + u')');
    GetTypeNames(list);
}

QStringList TWClass_TranslationTypes::TypeNamesAutoByName() const
{
    TBorlexStringList types;
    GetTypeNamesAuto(types);
    QStringList names;
    // Starts at 1 to keep the automatic entry out of the sort; it is put back in front afterwards.
    for (int i = 1; i < types.Count(); ++i)
        names.append(types[i]);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The collator orders by language rules, not by code units. After the sort, positions no
    // longer match the table, so the number has to be read from the entry's text with
    // TypeNumberOfName.
    std::sort(names.begin(), names.end(),
              [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    names.prepend(types[0]);
    return names;
}

int TWClass_TranslationTypes::TypeNumberOfName(const QString& entry)
{
    // Searching from the end lets a name contain brackets itself: "A [b] [12]" gives 12.
    const qsizetype open = entry.lastIndexOf(u'[');
    const qsizetype close = entry.lastIndexOf(u']');
    if (open < 0 || close < open)
        return 0;
    bool ok = false;
    const int number = entry.mid(open + 1, close - open - 1).trimmed().toInt(&ok);
    // Bracketed text that is no number, as in "A [b]", gives 0, which no built-in type uses.
    return ok ? number : 0;
}

int32_t TWClass_TranslationTypes::TryFindSignLibLanguage(const QString& descriptor) const
{
    for (const auto& item : Items()) {
        auto* type = dynamic_cast<TWClass_TranslationType*>(item.get());
        // "sesigntb" gives 36, although 37 and 38 use the same library.
        if (type && Ext_SameTextAZ(type->GetTranslationSignTable(), descriptor))
            return type->GetTranslationID();
    }
    return -1;
}

int32_t TWClass_TranslationTypes::TryFindSymbolLibLanguage(const QString& descriptor) const
{
    for (const auto& item : Items()) {
        auto* type = dynamic_cast<TWClass_TranslationType*>(item.get());
        if (type && Ext_SameTextAZ(type->GetTranslationSymbTable(), descriptor))
            return type->GetTranslationID();
    }
    // The numbers are unsigned 16-bit values, so -1 cannot be mistaken for a type.
    return -1;
}

void TWClass_TranslationTypes::PrepareSearchIDs(TResourceLanguage language,
                                                std::vector<int32_t>& searchIDs) const
{
    for (const auto& item : Items()) {
        auto* type = dynamic_cast<TWClass_TranslationType*>(item.get());
        // More than one type can match: Swedish adds 36, 37 and 38 behind whatever the vector
        // already holds.
        if (type && type->GetLanguage() == language)
            searchIDs.push_back(type->GetTranslationID());
    }
}

std::vector<int32_t> TWClass_TranslationTypes::SearchIDs(TResourceLanguage language) const
{
    std::vector<int32_t> ids;
    PrepareSearchIDs(language, ids);
    return ids;
}

const TWClass_TranslationTypes& TranslationTypes()
{
    // A local static is built once, on the first call, even when several threads get here
    // together; later calls return the same object.
    static const std::unique_ptr<TWClass_TranslationTypes> table =
        TW_Borlex::CreateRoot<TWClass_TranslationTypes>();
    return *table;
}

void InstallTranslationTypes(bool install)
{
    if (!install) {
        SetTranslationTypeLanguageHook({});
        return;
    }
    SetTranslationTypeLanguageHook([](int32_t id) {
        // The range is tested before the cast because narrowing would wrap: 65541 would become 5
        // and answer English instead of the German fallback.
        return id < 0 || id > 0xFFFF
                   ? gstr_german
                   : TranslationTypes().GetTranslationTypeResourceLanguage(static_cast<uint16_t>(id));
    });
}
