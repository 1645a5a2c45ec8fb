// The code searches and code lists of a dictionary.
#include "dictionaries/model/TDictionaryQueryHelper.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDefs.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryTree.h"
#include "dictionaries/model/TW_DictionaryTreeNode.h"
#include "dictionaries/model/TW_DictionaryTreeNodes.h"
#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/model/TDictionaryQueryRestriction.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TBorlexStringList.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWDictionarySearchDetail {

// Compares pointers, not code texts: a code counts as contained only if the very same object is in
// the list.
bool Contains(const std::vector<TWClass_DictionaryCode*>& codes, const TWClass_DictionaryCode* code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace TWDictionarySearchDetail

bool TWClass_Dictionary::SEARCH_CODEExists(const QString& code) const
{
    // The second argument is the ignore-case flag, so "ab" does not prove that "AB" exists.
    return Codes()->SEARCH_SearchCode(code, false) != nullptr;
}

// Finds the code object for a text, optionally limited by a prefix and by class nodes, and returns
// null if there is none. Both fz and the restriction's EmptyClass are also outputs, so callers
// must expect them to change.
TWClass_DictionaryCode* TWClass_Dictionary::SEARCH_CODEExt(const QString& code, QString& fz,
                                                           TDictionaryQueryRestriction* restriction) const
{
    if (restriction) {
        // Reset before the first return, so that a reused restriction does not carry the result of
        // an earlier search.
        restriction->EmptyClass = false;
        if (!restriction->CodeStartsWith.isEmpty() && !code.startsWith(restriction->CodeStartsWith))
            return nullptr;
    }
    std::vector<TWClass_DictionaryCode*> classCodes;
    const bool withClass = restriction && !restriction->ClassNodes.isEmpty();
    if (withClass) {
        TREE_GetCodesForClassData(restriction->ClassNodes, classCodes);
        // A class without codes is reported through EmptyClass, which lets the caller tell it from
        // a code that is merely not in the class.
        if (classCodes.empty()) {
            restriction->EmptyClass = true;
            return nullptr;
        }
    }
    // Without class nodes the whole dictionary is searched; with them only the codes collected
    // above are compared, also with exact case.
    const auto searchOne = [&](const QString& text) -> TWClass_DictionaryCode* {
        if (!withClass)
            return Codes()->SEARCH_SearchCode(text, false);
        const auto found =
            std::find_if(classCodes.begin(), classCodes.end(),
                         [&text](const TWClass_DictionaryCode* item) { return item->Code() == text; });
        return found == classCodes.end() ? nullptr : *found;
    };
    // The mark may belong to the code itself, so the longer text is tried first. For code "AB" and
    // fz "?", a dictionary with "AB?" returns that code and sets fz to a blank, because the mark
    // is used up. If only "AB" exists, it is returned and fz stays "?". Any other fz leads
    // straight to the plain search.
    if (fz == u"?"_s || fz == u"!"_s) {
        if (TWClass_DictionaryCode* marked = searchOne(code + fz)) {
            fz = u" "_s;
            return marked;
        }
    }
    return searchOne(code);
}

bool TWClass_Dictionary::SEARCH_CODEExistExt(const QString& code, QString& fz,
                                             TDictionaryQueryRestriction* restriction) const
{
    return SEARCH_CODEExt(code, fz, restriction) != nullptr;
}

bool TWClass_Dictionary::SEARCH_CodeStringByInputLong(const QString& inputLong, const QString& classData,
                                                      bool& emptyClass, QString& resultCode) const
{
    // Both outputs are set before the first return, so they are defined on failure as well.
    resultCode.clear();
    emptyClass = false;
    if (inputLong.isEmpty())
        return false;
    std::vector<TWClass_DictionaryCode*> classCodes;
    if (!classData.isEmpty()) {
        TREE_GetCodesForClassData(classData, classCodes);
        // Tells a class without codes apart from a text that was not found; both return false.
        emptyClass = classCodes.empty();
        if (emptyClass)
            return false;
    }
    // The default long text has priority; the input long text is tried only when no code has the
    // former.
    TWClass_DictionaryCode* code = Codes()->SEARCH_CodeByDefaultLong(inputLong);
    if (!code)
        code = Codes()->SEARCH_CodeByInputLong(inputLong);
    // The class does not steer the search, it only accepts or rejects the one code found.
    if (!code || (!classData.isEmpty() && !TWDictionarySearchDetail::Contains(classCodes, code)))
        return false;
    resultCode = code->Code();
    return true;
}

QString TWClass_Dictionary::SEARCH_CodeStringByInputLong(const QString& inputLong) const
{
    bool emptyClass = false;
    QString code;
    // Empty class data means no class limit, so emptyClass stays false here and can be dropped.
    // The code stays empty if nothing matches.
    SEARCH_CodeStringByInputLong(inputLong, QString(), emptyClass, code);
    return code;
}

QString TWClass_Dictionary::SEARCH_CodeStringByDefaultLong(const QString& defaultLong, bool ignoreCase) const
{
    const TWClass_DictionaryCodes* codes = Codes();
    if (!ignoreCase) {
        const TWClass_DictionaryCode* code = codes->SEARCH_CodeByDefaultLong(defaultLong);
        return code ? code->Code() : QString();
    }
    // Ignoring case needs a walk through the codes; if several texts differ only in case, the
    // first in collection order wins.
    for (qsizetype i = 0; i < codes->Count(); ++i) {
        if (codes->CodeAt(i)->DefaultLong().compare(defaultLong, Qt::CaseInsensitive) == 0)
            return codes->CodeAt(i)->Code();
    }
    return QString();
}

bool TWClass_Dictionary::SEARCH_CodeStringByDefaultLong(const QString& defaultLong, QString& resultCode) const
{
    resultCode = SEARCH_CodeStringByDefaultLong(defaultLong, false);
    return !resultCode.isEmpty();
}

QString TWClass_Dictionary::SEARCH_DefaultLong(const QString& code, bool ignoreCase) const
{
    const TWClass_DictionaryCode* found = Codes()->SEARCH_SearchCode(code, ignoreCase);
    return found ? found->DefaultLong() : QString();
}

bool TWClass_Dictionary::SEARCH_DefaultLong(const QString& code, QString& resultLong, bool ignoreCase) const
{
    resultLong = SEARCH_DefaultLong(code, ignoreCase);
    // False does not prove that the code is unknown: a code with an empty long text gives false
    // too. SEARCH_CODEExists answers whether it exists.
    return !resultLong.isEmpty();
}

bool TWClass_Dictionary::SEARCH_InputLong(const QString& code, QString& resultLong) const
{
    const TWClass_DictionaryCode* found = Codes()->SEARCH_SearchCode(code, false);
    resultLong = found ? found->TranslationInputLong() : QString();
    // As with the default long text, an unknown code and an empty text both give false.
    return !resultLong.isEmpty();
}

QString TWClass_Dictionary::SEARCH_CODEGetDefaultNormText(const QString& code) const
{
    const TWClass_DictionaryCode* found = Codes()->SEARCH_SearchCode(code, false);
    return found ? found->DefaultNormText() : QString();
}

bool TWClass_Dictionary::SEARCH_CODEIsMeasurementPointCode(const QString& code) const
{
    const TWClass_DictionaryCode* found = Codes()->SEARCH_SearchCode(code, false);
    // An unknown code counts as no measurement point rather than as an error.
    return found && found->SyntaxOptionMeasurementPoint();
}

bool TWClass_Dictionary::SEARCH_CODEIsWellDesignPoint(const QString& code) const
{
    const TWClass_DictionaryCode* found = Codes()->SEARCH_SearchCode(code, false);
    return found && found->SyntaxOptionWellDesignPoint();
}

TWClass_DictionaryCodeDef* TWClass_Dictionary::SEARCH_CodeDef(const QString& code, int32_t translateLanguage,
                                                              QString& fz) const
{
    if (code.isEmpty())
        return nullptr;
    // No restriction is passed, so the whole dictionary is searched, but the handling of the "?"
    // and "!" marks in fz still applies.
    const TWClass_DictionaryCode* found = SEARCH_CODEExt(code, fz, nullptr);
    if (!found)
        return nullptr;
    // A language of 0 stands for the dictionary's own language.
    return found->CodeDefs()->FindCodeDef(translateLanguage == 0 ? GetLanguageID() : translateLanguage);
}

TWClass_DictionaryCodeDef* TWClass_Dictionary::SEARCH_CodeDef(const QString& code,
                                                              int32_t translateLanguage) const
{
    // This fz is neither of the two marks, so only the code exactly as given is searched.
    QString fz;
    return SEARCH_CodeDef(code, translateLanguage, fz);
}

bool TWClass_Dictionary::SEARCH_CodeInExtIntCodes(const QString& code) const
{
    // A dictionary that does not use these codes accepts every code, even one it does not contain.
    return !Description()->UseExtIntCodes() || Codes()->ExtIntCodesContain(code);
}

// Decides where list texts come from. True means translations, with the languages to look for in
// searchIDs; false means the default long texts, and searchIDs is then left as it was.
bool TWClass_Dictionary::ListLanguageSearchIDs(TResourceLanguage language, bool defineListLanguage,
                                               std::vector<int32_t>& searchIDs) const
{
    // Must be resolved before the comparison below, which needs an actual language: if the user's
    // language is that of the class, the default texts are enough.
    if (language == gstr_automatic)
        language = UserLanguage();
    const TWClass_TranslationTypes& types = TranslationTypes();
    if (!defineListLanguage ||
        language == types.GetTranslationTypeResourceLanguage(Description()->ClassLanguage()))
        return false;
    types.PrepareSearchIDs(language, searchIDs);
    return true;
}

void TWClass_Dictionary::SEARCH_FillQueryHelper(TDictionaryQueryHelper& queryHelper) const
{
    std::vector<int32_t> searchIDs;
    const bool useDefaultLong =
        !ListLanguageSearchIDs(queryHelper.ListLanguage, queryHelper.DefineListLanguage, searchIDs);
    // The restriction is read after this call, so the code counts on Clear() leaving it as the
    // caller set it.
    queryHelper.Clear();
    const TDictionaryQueryRestriction& restriction = queryHelper.Restriction;
    std::vector<TWClass_DictionaryCode*> candidates;
    if (restriction.ClassNodes.isEmpty()) {
        const TWClass_DictionaryCodes* codes = Codes();
        for (qsizetype i = 0; i < codes->Count(); ++i) {
            TWClass_DictionaryCode* code = codes->CodeAt(i);
            if (restriction.CodeStartsWith.isEmpty() || code->Code().startsWith(restriction.CodeStartsWith))
                candidates.push_back(code);
        }
    } else {
        TREE_GetCodesForClassData(restriction.ClassNodes, candidates);
    }
    for (TWClass_DictionaryCode* code : candidates) {
        // A code outside the input category appears in none of the three lists.
        if (!code->CodeHasInputCategory(restriction.InputCategory))
            continue;
        queryHelper.ShortCodes.AddObject(code->Code(), code);
        code->AddLongToList(useDefaultLong, searchIDs, queryHelper.LongCodes);
        const QString norm = code->DefaultNormText();
        // Codes without a norm text are left out, so several of them do not count as duplicates.
        if (norm.isEmpty())
            continue;
        // Each norm text is listed once, with the first code that has it; a repeat only raises the
        // flag. The norm texts "1.1", "1.2", "1.1" give two entries and DuplDinCodes true.
        bool present = false;
        for (int i = 0; i < queryHelper.DINCodes.Count() && !present; ++i)
            present = queryHelper.DINCodes.Strings(i) == norm;
        if (present)
            queryHelper.DuplDinCodes = true;
        else
            queryHelper.DINCodes.AddObject(norm, code);
    }
}

bool TWClass_Dictionary::SEARCH_UniqueDinCodes(bool& dinCodesEmpty) const
{
    TDictionaryQueryHelper helper;
    SEARCH_FillQueryHelper(helper);
    dinCodesEmpty = helper.DINCodes.Count() == 0;
    // Also true when there are no norm texts at all, which is why dinCodesEmpty is reported
    // separately.
    return !helper.DuplDinCodes;
}

void TWClass_Dictionary::GetCodesForTreeOrder(const TWClass_DictionaryTreeNode* node, bool useDefaultLong,
                                              const std::vector<int32_t>& searchIDs,
                                              TBorlexStringList& list) const
{
    // Class nodes add no text of their own, but their children are still visited. For other nodes
    // the name is the code to look up, and a name without a code is skipped. A node comes before
    // its children, which gives the list the order of the tree.
    if (!node->IsClassNode()) {
        if (TWClass_DictionaryCode* code = Codes()->SEARCH_SearchCode(node->NodeName(), false))
            code->AddLongToList(useDefaultLong, searchIDs, list);
    }
    const TWClass_DictionaryTreeNodes* children = node->ChildNodes();
    for (qsizetype i = 0; i < children->Count(); ++i)
        GetCodesForTreeOrder(children->Node(i), useDefaultLong, searchIDs, list);
}

void TWClass_Dictionary::GetDefaultLongs(TBorlexStringList& list, TDictionaryBuildListOptions options,
                                         TResourceLanguage language,
                                         const TDictionaryQueryRestriction* restriction) const
{
    list.Clear();
    std::vector<int32_t> searchIDs;
    const bool useDefaultLong = !ListLanguageSearchIDs(
        language, options.testFlag(TDictionaryBuildListOption::dicblo_DefineListLanguage), searchIDs);
    TBorlexStringList built;
    // Tree order needs a list that is not sorted. If the dictionary has no tree, the option has no
    // effect and the sorted list below is built.
    if (options.testFlag(TDictionaryBuildListOption::dicblo_OrderByTreeStructure) && TREE_HasTree()) {
        // Added before the tree is walked, so the empty entry stays at the top.
        if (options.testFlag(TDictionaryBuildListOption::dicblo_AddEmptyEntry))
            built.Add(QString());
        GetCodesForTreeOrder(DictionaryTree()->RootNode(), useDefaultLong, searchIDs, built);
    } else {
        built.SetSorted(true);
        // Two codes may share a long text; accepting duplicates keeps an entry for each, with its
        // own object.
        built.SetDuplicates(dupAccept);
        if (options.testFlag(TDictionaryBuildListOption::dicblo_AddEmptyEntry))
            built.Add(QString());
        std::vector<TWClass_DictionaryCode*> candidates;
        if (restriction && !restriction->ClassNodes.isEmpty()) {
            TREE_GetCodesForClassData(restriction->ClassNodes, candidates);
        } else {
            for (qsizetype i = 0; i < Codes()->Count(); ++i)
                candidates.push_back(Codes()->CodeAt(i));
        }
        for (TWClass_DictionaryCode* code : candidates) {
            // In this branch a missing restriction lets every code through; otherwise the prefix
            // and the input category must both fit.
            if (restriction && !restriction->CodeStartsWith.isEmpty() &&
                !code->Code().startsWith(restriction->CodeStartsWith))
                continue;
            if (restriction && !code->CodeHasInputCategory(restriction->InputCategory))
                continue;
            code->AddLongToList(useDefaultLong, searchIDs, built);
        }
    }
    // The list is built apart and then copied with its objects, so the sorting set above does not
    // alter the settings of the caller's list.
    for (int i = 0; i < built.Count(); ++i)
        list.AddObject(built.Strings(i), built.Objects(i));
}

QString TWClass_Dictionary::YIRM_GetDGK5(double hw, double rw) const
{
    const TWClass_DictionaryCodes* codes = Codes();
    for (qsizetype i = 0; i < codes->Count(); ++i) {
        const QString code = codes->CodeAt(i)->Code();
        double easting = 0.0;
        double northing = 0.0;
        try {
            // Characters 0 to 3 are the easting and 5 to 8 the northing, both in thousands; the
            // character between them is not looked at.
            easting = Ext_StrToFloatStrict(code.mid(0, 4));
            northing = Ext_StrToFloatStrict(code.mid(5, 4));
        } catch (const std::exception&) {
            // A code that is no map sheet ends the search without a result.
            return QString();
        }
        // A sheet covers 2000 by 2000, with the lower edges included and the upper ones not, so
        // neighbouring sheets do not overlap. The code "2550/5662" covers rw from 2550000 to below
        // 2552000 and hw from 5662000 to below 5664000; rw 2552000 already belongs to the next
        // sheet.
        if (easting * 1000 <= rw && rw < easting * 1000 + 2000 && northing * 1000 <= hw &&
            hw < northing * 1000 + 2000)
            return code;
    }
    return QString();
}
