/*
 * Keeps one dictionary code with its texts per language, option words and type lists, and answers
 * queries on them. The values live in numbered properties that InitProperties sets up and the
 * accessors read through the same numbers. Text queries go through CodeDefs to the definition of
 * one language; some fall back to the default definition, others return an empty string. The older
 * option word is computed from the stored properties on each call, so there is no second copy to
 * keep in step.
 */
#include "dictionaries/model/TW_DictionaryCode.h"

#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeDefs.h"
#include "dictionaries/model/TW_DictionaryCodeTypes.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/TBorlexStringList.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DictionaryCode, TW_Borlex)

namespace TWDictionaryCodeDetail {

// Bits of the older option word.
constexpr int LegacyRemoveSeparator = 1;
constexpr int LegacyColon = 5;
constexpr int LegacyParenthesis = 6;
constexpr int LegacyRemoveSign = 7;

struct LegacyNumberBit
{
    int Bit;
    TDictCodeTranslateNumberType Type;
};
// In the order in which a legacy word is read.
constexpr LegacyNumberBit LegacyNumberBits[] = {
    {3, dctnu_Anteil1}, {4, dctnu_Anteil2},   {2, dctnu_Menge1},
    {8, dctnu_Menge2},  {9, dctnu_Qualitaet}, {10, dctnu_Menge3},
};

bool BitSet(uint32_t value, int bit)
{
    return (value >> bit) & 1u;
}

} // namespace TWDictionaryCodeDetail

void TWClass_DictionaryCode::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropCode);
    InitProperty<TW_PropertyString>(PropCodeDB);
    InitProperty<TW_PropertyWord32>(PropCodeBaseOptions);
    InitBorlexClass<TWClass_DictionaryCodeDefs>(PropCodeDefs);
    InitProperty<TW_PropertyByte>(PropTranslateNumberType);
    InitProperty<TW_PropertyWord32>(PropCodeGroupOptions);
    InitProperty<TW_PropertyByte>(PropSymbolLogGroup);
    InitBorlexClass<TWClass_DictionaryCodeTypes>(PropCodeTypes);
    InitProperty<TW_PropertyString>(PropCodeCategories);
}

void TWClass_DictionaryCode::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    CodeDefs()->CheckDefaultItem();
}

void TWClass_DictionaryCode::SetCode(const QString& value)
{
    SetPVString(PropCode, value);
    // The new code is stored before the owning collection's keys are invalidated, so a later
    // search finds the new value. A code whose parent is not a codes collection just keeps the
    // value.
    if (auto* codes = dynamic_cast<TWClass_DictionaryCodes*>(ParentBorlex()))
        codes->InvalidateCodeKeys();
}

TWClass_DictionaryCodeDefs* TWClass_DictionaryCode::CodeDefs() const
{
    return ChildAs<TWClass_DictionaryCodeDefs>(PropCodeDefs);
}

TWClass_DictionaryCodeTypes* TWClass_DictionaryCode::CodeTypes() const
{
    return ChildAs<TWClass_DictionaryCodeTypes>(PropCodeTypes);
}

// Bits are tested from the lowest up, so options 40 (bits 3 and 5) give 4; bits above 5 have no
// influence.
int32_t TWClass_DictionaryCode::CodeGroupOptionType() const
{
    const uint32_t options = CodeGroupOptions();
    for (int bit = 0; bit <= 5; ++bit) {
        if (TWDictionaryCodeDetail::BitSet(options, bit))
            return bit + 1;
    }
    return 0;
}

// Replaces the whole word, so other bits set before are lost: 4 stores 8, which reads back as 4,
// while 0 or 7 clears everything.
void TWClass_DictionaryCode::SetCodeGroupOptionType(int32_t value)
{
    SetCodeGroupOptions(value >= 1 && value <= 6 ? 1u << (value - 1) : 0u);
}

bool TWClass_DictionaryCode::IsKonsistenz() const
{
    return SymbolLogGroup() == 1 || SymbolLogGroup() == 3;
}

TWClass_DictionaryCodeDef* TWClass_DictionaryCode::DefaultCodeDef() const
{
    return CodeDefs()->DefaultCodeDef();
}

QString TWClass_DictionaryCode::DefaultLong() const
{
    const TWClass_DictionaryCodeDef* def = DefaultCodeDef();
    return def ? def->Long() : QString();
}

void TWClass_DictionaryCode::SetDefaultLong(const QString& value)
{
    if (TWClass_DictionaryCodeDef* def = DefaultCodeDef())
        def->SetLong(value);
}

QString TWClass_DictionaryCode::DefaultNormText() const
{
    const TWClass_DictionaryCodeDef* def = DefaultCodeDef();
    return def ? def->Norm() : QString();
}

void TWClass_DictionaryCode::SetDefaultNormText(const QString& value)
{
    if (TWClass_DictionaryCodeDef* def = DefaultCodeDef())
        def->SetNorm(value);
}

// A language other than 0 without a definition gives an empty text; there is no fallback to the
// default here, so callers that want one add it themselves.
QString TWClass_DictionaryCode::TranslationLong(int32_t translateLanguage, bool removeComment) const
{
    const TWClass_DictionaryCodeDef* def =
        translateLanguage == 0 ? DefaultCodeDef() : CodeDefs()->FindCodeDef(translateLanguage);
    if (!def)
        return QString();
    return removeComment ? def->LongWithoutComment() : def->Long();
}

// The order of the search ids decides which text wins. A definition whose long text is empty once
// its comment is cut is passed over, so a later id can still supply the text.
QString TWClass_DictionaryCode::LanguageLong(TResourceLanguage language) const
{
    for (const int32_t id : TranslationTypes().SearchIDs(language)) {
        if (const TWClass_DictionaryCodeDef* def = CodeDefs()->FindCodeDef(id)) {
            const QString text = def->LongWithoutComment();
            if (!text.isEmpty())
                return text;
        }
    }
    return QString();
}

QString TWClass_DictionaryCode::TranslationLong(int32_t translateLanguage, bool useInputLanguage,
                                                bool useUILanguage) const
{
    // The input language takes precedence when both flags are set, and its result is returned even
    // when empty. translateLanguage counts only when both flags are false.
    if (useInputLanguage)
        return LanguageLong(EffectiveLanguageID());
    if (useUILanguage) {
        const QString text = LanguageLong(UserLanguage());
        return text.isEmpty() ? TranslationLong(0, true) : text;
    }
    return TranslationLong(translateLanguage, true);
}

QString TWClass_DictionaryCode::TranslationNorm(int32_t translateLanguage) const
{
    const TWClass_DictionaryCodeDef* def =
        translateLanguage == 0 ? DefaultCodeDef() : CodeDefs()->FindCodeDef(translateLanguage);
    if (!def)
        return QString();
    const QString norm = def->Norm();
    return norm == u"' '"_s ? u" "_s : norm;
}

QString TWClass_DictionaryCode::TranslationInputLong() const
{
    const QString text = LanguageLong(EffectiveLanguageID());
    return text.isEmpty() ? TranslationLong(0, true) : text;
}

// Unlike LanguageLong this keeps the bracketed comment, so a text made of a comment alone counts
// as found.
QString TWClass_DictionaryCode::FindLong(bool useDefaultLong, const std::vector<int32_t>& longSearchIDs) const
{
    if (!useDefaultLong) {
        for (const int32_t id : longSearchIDs) {
            if (const TWClass_DictionaryCodeDef* def = CodeDefs()->FindCodeDef(id)) {
                const QString text = def->Long();
                if (!text.isEmpty())
                    return text;
            }
        }
    }
    return DefaultLong();
}

void TWClass_DictionaryCode::AddLongToList(bool useDefaultLong, const std::vector<int32_t>& longSearchIDs,
                                           TBorlexStringList& list)
{
    QString text = FindLong(useDefaultLong, longSearchIDs);
    // With "Sand" already listed, a code "S" with the same text is entered as "Sand [S]", which
    // keeps the two entries apart. The lengthened text is not looked up again.
    if (list.IndexOf(text) >= 0)
        text += u" ["_s + Code() + u']';
    list.AddObject(text, this);
}

bool TWClass_DictionaryCode::CodeHasInputCategory(const QString& inputCategory) const
{
    const QString categories = CodeCategories();
    // An empty category on either side means no restriction.
    if (inputCategory.isEmpty() || categories.isEmpty())
        return true;
    // Categories "A, b" match the input "B", since parts are trimmed and case is ignored. The
    // input itself is not trimmed, and a list of only commas and blanks matches nothing.
    for (const QString& part : categories.split(u',')) {
        const QString category = part.trimmed();
        if (!category.isEmpty() && category.compare(inputCategory, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool TWClass_DictionaryCode::HasTypeID(uint32_t id) const
{
    return CodeTypes()->Types()->HasID(id);
}

bool TWClass_DictionaryCode::HasAttributeID(uint32_t id) const
{
    return CodeTypes()->Attributes()->HasID(id);
}

// The relation runs one way, so swapping the two codes can change the answer. A code without types
// gives false.
bool TWClass_DictionaryCode::AllowedAttributeOf(const TWClass_DictionaryCode& other) const
{
    const TWClass_IDList* types = CodeTypes()->Types();
    for (qsizetype i = 0; i < types->Count(); ++i) {
        if (other.HasAttributeID(types->GetID(i)))
            return true;
    }
    return false;
}

// The colon option with dctnu_Menge1 sets bits 5 and 2, hence 36. Base options without a legacy
// bit, such as the measurement point, do not appear in the word.
uint32_t TWClass_DictionaryCode::GetObjectCodeOpt() const
{
    using namespace TWDictionaryCodeDetail;
    uint32_t word = 0;
    const auto set = [&word](int bit, bool value) {
        if (value)
            word |= 1u << bit;
    };
    set(LegacyRemoveSeparator, CodeBaseOption(dcbo_TranslateOptionRemoveSeparator));
    set(LegacyColon, CodeBaseOption(dcbo_SyntaxOptionColon));
    set(LegacyParenthesis, CodeBaseOption(dcbo_SyntaxOptionParenthesis));
    set(LegacyRemoveSign, CodeBaseOption(dcbo_GraphicOptionRemoveSign));
    for (const LegacyNumberBit& entry : LegacyNumberBits) {
        if (TranslateNumberType() == entry.Type)
            set(entry.Bit, true);
    }
    return word;
}

// Only the four base options with a legacy bit are written and the others keep their values, while
// the number type is always overwritten.
void TWClass_DictionaryCode::SetObjectCodeOpt(uint32_t value)
{
    using namespace TWDictionaryCodeDetail;
    SetCodeBaseOption(dcbo_TranslateOptionRemoveSeparator, BitSet(value, LegacyRemoveSeparator));
    SetCodeBaseOption(dcbo_SyntaxOptionColon, BitSet(value, LegacyColon));
    SetCodeBaseOption(dcbo_SyntaxOptionParenthesis, BitSet(value, LegacyParenthesis));
    SetCodeBaseOption(dcbo_GraphicOptionRemoveSign, BitSet(value, LegacyRemoveSign));
    TDictCodeTranslateNumberType type = dctnu_Empty;
    // The first set bit in table order wins: 12 (bits 2 and 3) gives dctnu_Anteil1, as bit 3 is
    // listed before bit 2. Without a number bit the type stays dctnu_Empty.
    for (const LegacyNumberBit& entry : LegacyNumberBits) {
        if (BitSet(value, entry.Bit)) {
            type = entry.Type;
            break;
        }
    }
    SetTranslateNumberType(type);
}
