/*
 * Keeps the codes of a dictionary in case-sensitive order and searches them by code or by text.
 * SortCodes reorders the collection and fills FCodeKeys, the copy of the code texts that FindCode
 * searches first. The long-text index stores positions in that order, so it has to be built after
 * the sort. The digit-ending codes are not part of PrepareRuntimes and need their own call to
 * PrepareExtIntCodes. Searches by input long text and norm text have no index and scan the codes.
 */
#include "dictionaries/model/TW_DictionaryCodes.h"

#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeDefs.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"

#include <algorithm>

BORLEX_CLASS_IMPL(TWClass_DictionaryCodes, TW_Borlex)

namespace TWDictionaryCodesDetail {

bool LongLess(const TDictionaryCodesLongItem& item, const QString& key)
{
    return QString::compare(item.DefaultLong, key, Qt::CaseSensitive) < 0;
}

} // namespace TWDictionaryCodesDetail

void TWClass_DictionaryCodes::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_DictionaryCode::StaticClass());
}

void TWClass_DictionaryCodes::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    PrepareRuntimes();
}

void TWClass_DictionaryCodes::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // PrepareRuntimes does not build this list, so it is taken over from the source. A source of
    // another class leaves it unchanged.
    if (const auto* codes = dynamic_cast<const TWClass_DictionaryCodes*>(source))
        FExtIntCodes = codes->FExtIntCodes;
}

void TWClass_DictionaryCodes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_DictionaryCode::StaticClass();
    options.CollectionFrameOption =
        TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
    options.HintRes = 3256;
    options.MinItemCount = 1;
}

QString TWClass_DictionaryCodes::GetUserClassName() const
{
    return LocalizedString(4071);
}

TWClass_DictionaryCode* TWClass_DictionaryCodes::CodeAt(qsizetype index) const
{
    // The collection holds codes only: LoadClassCollection re-creates no other class.
    return static_cast<TWClass_DictionaryCode*>(Items()[static_cast<size_t>(index)].get());
}

TWClass_DictionaryCode* TWClass_DictionaryCodes::AddCode(const QString& code)
{
    auto* item = AddClassToCollection<TWClass_DictionaryCode>();
    item->SetCode(code);
    // The new code stands at the end, whatever its text, so the sorted keys no longer describe the
    // collection. Several codes can be added before one PrepareRuntimes, but binary searches
    // depend on that sort.
    FCodeKeysValid = false;
    return item;
}

void TWClass_DictionaryCodes::PrepareRuntimes()
{
    SortCodes();
    PrepareLongReferences();
    PrepareLanguageList();
}

void TWClass_DictionaryCodes::SortCodes()
{
    // DeleteAll hands over the items with their ownership and Insert gives them back in sorted
    // order. The code objects themselves are kept; only their positions change.
    ItemList items = DeleteAll();
    std::vector<std::pair<QString, std::unique_ptr<TW_Object>>> keyed;
    keyed.reserve(items.size());
    for (auto& item : items) {
        const TW_Borlex* object = item->AsBorlex();
        // The text is read once per item here instead of in every comparison. An item that is no
        // TW_Borlex gets an empty key and so sorts to the front.
        keyed.emplace_back(object ? object->GetPVString(TWClass_DictionaryCode::PropCode) : QString(),
                           std::move(item));
    }
    // The stable sort keeps codes with equal text in their previous order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseSensitive) < 0;
    });
    FCodeKeys.clear();
    FCodeKeys.reserve(keyed.size());
    FLongestCode = 0;
    for (auto& entry : keyed) {
        FLongestCode = std::max(FLongestCode, entry.first.size());
        // The pointer must be taken before the next statement moves the item out of the entry and
        // leaves it null.
        FCodeKeys.push_back({entry.first, static_cast<const TWClass_DictionaryCode*>(entry.second.get())});
        Insert(std::move(entry.second));
    }
    FCodeKeysValid = true;
    SetSortIDsByOrder();
}

void TWClass_DictionaryCodes::PrepareLongReferences()
{
    using namespace TWDictionaryCodesDetail;
    FLongReferences.clear();
    FLongReferences.reserve(static_cast<size_t>(Count()));
    // The position is stored, not the code, so any later insertion, removal or reordering makes
    // this index outdated.
    for (qsizetype i = 0; i < Count(); ++i)
        FLongReferences.push_back({CodeAt(i)->DefaultLong(), i});
    // Of equal texts the first code in code order stays.
    std::stable_sort(FLongReferences.begin(), FLongReferences.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.DefaultLong, b.DefaultLong, Qt::CaseSensitive) < 0;
    });
    // std::unique removes only neighbours, which the sort has made of equal texts. If the codes at
    // 2 and 5 share a long text, the entry with 2 stays and the one with 5 goes.
    FLongReferences.erase(
        std::unique(FLongReferences.begin(), FLongReferences.end(),
                    [](const auto& a, const auto& b) { return a.DefaultLong == b.DefaultLong; }),
        FLongReferences.end());
}

void TWClass_DictionaryCodes::PrepareExtIntCodes()
{
    FExtIntCodes.clear();
    for (qsizetype i = 0; i < Count(); ++i) {
        const QString code = CodeAt(i)->Code();
        // The test for empty must come first, since back() needs at least one character. Only the
        // last character counts: "S1" is taken, "1S" is not.
        if (!code.isEmpty() && code.back() >= u'0' && code.back() <= u'9')
            FExtIntCodes.append(code);
    }
    std::sort(FExtIntCodes.begin(), FExtIntCodes.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
    FExtIntCodes.erase(std::unique(FExtIntCodes.begin(), FExtIntCodes.end()), FExtIntCodes.end());
}

bool TWClass_DictionaryCodes::ExtIntCodesContain(const QString& code) const
{
    // The comparison must be the one PrepareExtIntCodes sorts with, or the binary search could
    // miss codes that are in the list.
    return std::binary_search(
        FExtIntCodes.begin(), FExtIntCodes.end(), code,
        [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
}

void TWClass_DictionaryCodes::PrepareLanguageList()
{
    FLanguages.clear();
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_DictionaryCodeDefs* defs = CodeAt(i)->CodeDefs();
        for (qsizetype d = 0; d < defs->Count(); ++d) {
            const auto* def = static_cast<const TWClass_DictionaryCodeDef*>(defs->CollectionItemClass(d));
            const uint16_t language = def->ClassLanguage();
            // Each language enters once, in order of first appearance: definitions with 1, 2 and
            // then 2, 0 give the list 1, 2, 0.
            if (std::find(FLanguages.begin(), FLanguages.end(), language) == FLanguages.end())
                FLanguages.push_back(language);
        }
    }
}

bool TWClass_DictionaryCodes::CODE_DeleteCode(const QString& code)
{
    qsizetype index = -1;
    if (!FindCode(code, index))
        return false;
    AtFree(index);
    // Erasing the same position keeps keys and collection in step, so no new sort is needed;
    // removing an item does not disturb the order of the rest.
    if (FCodeKeysValid)
        FCodeKeys.erase(FCodeKeys.begin() + index);
    SetSortIDsByOrder();
    PrepareExtIntCodes();
    // After index 3 is freed, the code from 4 stands at 3, so the stored positions must be
    // rebuilt. A code whose equal long text had been dropped as a duplicate can now enter the
    // index.
    PrepareLongReferences();
    PrepareLanguageList();
    return true;
}

void TWClass_DictionaryCodes::RemoveCodeCategories()
{
    for (qsizetype i = 0; i < Count(); ++i)
        CodeAt(i)->SetCodeCategories(QString());
}

bool TWClass_DictionaryCodes::FindCode(const QString& code, qsizetype& index) const
{
    // The size test notices items added or removed without InvalidateCodeKeys, and the pointer
    // test below notices a different item at the found position. Neither notices a changed code
    // text, so whoever changes one must invalidate the keys.
    if (FCodeKeysValid && static_cast<qsizetype>(FCodeKeys.size()) == Count()) {
        const auto found = std::lower_bound(
            FCodeKeys.begin(), FCodeKeys.end(), code, [](const CodeKey& key, const QString& text) {
                return QString::compare(key.Code, text, Qt::CaseSensitive) < 0;
            });
        // The index is set even when the code is absent, because GetNearestIndex uses it as the
        // insertion position.
        index = found - FCodeKeys.begin();
        if (found == FCodeKeys.end() || found->Code != code)
            return false;
        if (found->Item == CodeAt(index))
            return true;
        // The collection changed behind the keys: read the codes themselves.
    }
    // Finds the first code not below the key. With A, C, E and the key D, middle 1 (C) moves low
    // to 2, then middle 2 (E) moves high to 2; the index is 2 and the result false, as E is not D.
    qsizetype low = 0;
    qsizetype high = Count();
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        if (QString::compare(CodeAt(middle)->Code(), code, Qt::CaseSensitive) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    index = low;
    return low < Count() && CodeAt(low)->Code() == code;
}

TWClass_DictionaryCode* TWClass_DictionaryCodes::SEARCH_SearchCode(const QString& code, bool ignoreCase) const
{
    if (ignoreCase) {
        // A binary search over the case-sensitive order would miss codes ("A" among B and a), so
        // the first code equal ignoring case is taken by a scan in code order.
        for (qsizetype i = 0; i < Count(); ++i) {
            if (Ext_SameTextAZ(CodeAt(i)->Code(), code))
                return CodeAt(i);
        }
        return nullptr;
    }
    qsizetype index = -1;
    return FindCode(code, index) ? CodeAt(index) : nullptr;
}

qsizetype TWClass_DictionaryCodes::SEARCH_CodeIndex(const QString& code) const
{
    qsizetype index = -1;
    return FindCode(code, index) ? index : -1;
}

qsizetype TWClass_DictionaryCodes::SEARCH_CodeIndexByDefaultLong(const QString& defaultLong) const
{
    using namespace TWDictionaryCodesDetail;
    if (defaultLong.isEmpty())
        return -1;
    const auto found =
        std::lower_bound(FLongReferences.begin(), FLongReferences.end(), defaultLong, LongLess);
    // lower_bound also stops at the next greater text, so equality must be tested. A position past
    // the end, left from a larger collection, counts as not found.
    if (found == FLongReferences.end() || found->DefaultLong != defaultLong ||
        found->CodeItemIndex >= Count())
        return -1;
    return found->CodeItemIndex;
}

TWClass_DictionaryCode* TWClass_DictionaryCodes::SEARCH_CodeByDefaultLong(const QString& defaultLong) const
{
    const qsizetype index = SEARCH_CodeIndexByDefaultLong(defaultLong);
    return index < 0 ? nullptr : CodeAt(index);
}

TWClass_DictionaryCode* TWClass_DictionaryCodes::SEARCH_CodeByInputLong(const QString& inputLong) const
{
    if (inputLong.isEmpty())
        return nullptr;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (CodeAt(i)->TranslationInputLong() == inputLong)
            return CodeAt(i);
    }
    return nullptr;
}

TWClass_DictionaryCode*
TWClass_DictionaryCodes::SEARCH_SearchCodeByDefaultNormText(const QString& normText) const
{
    if (normText.isEmpty())
        return nullptr;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (CodeAt(i)->DefaultNormText() == normText)
            return CodeAt(i);
    }
    return nullptr;
}

qsizetype TWClass_DictionaryCodes::GetNearestIndex(const QString& key, bool searchLong) const
{
    using namespace TWDictionaryCodesDetail;
    if (key.isEmpty())
        return 0;
    if (Count() == 0)
        return -1;
    qsizetype result = 0;
    if (searchLong) {
        const auto found = std::lower_bound(FLongReferences.begin(), FLongReferences.end(), key, LongLess);
        if (found != FLongReferences.end())
            result = found->CodeItemIndex;
    } else {
        // The return value is ignored because the insertion position is enough. With codes A, C, E
        // the key D gives 2, and Z gives 3, which the clamp below lowers to 2.
        FindCode(key, result);
    }
    return std::clamp<qsizetype>(result, 0, Count() - 1);
}

qsizetype TWClass_DictionaryCodes::LongestCodeLength() const
{
    // The length stored by the sort is used only while the keys match the collection; otherwise
    // every code is read.
    if (FCodeKeysValid && static_cast<qsizetype>(FCodeKeys.size()) == Count())
        return FLongestCode;
    qsizetype longest = 0;
    for (qsizetype i = 0; i < Count(); ++i)
        longest = std::max(longest, CodeAt(i)->Code().size());
    return longest;
}
