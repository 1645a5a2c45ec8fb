/*
 * Filters the code lists of one query: the lists are filled from outside, GetVisibleList copies
 * the matching lines of one of them into a list of the caller's, and Clear empties them for the
 * next query.
 */
#include "dictionaries/model/TDictionaryQueryHelper.h"

#include "foundation/resources/TW_UserLanguage.h"

TDictionaryQueryHelper::TDictionaryQueryHelper() : ListLanguage(EffectiveLanguageID())
{
    LongCodes.SetSorted(true);
    LongCodes.SetDuplicates(dupAccept);
}

void TDictionaryQueryHelper::Clear()
{
    LongCodes.Clear();
    ShortCodes.Clear();
    DINCodes.Clear();
    DuplDinCodes = false;
}

void TDictionaryQueryHelper::GetVisibleList(const QString& searchText, int32_t listKind, bool fullText,
                                            TBorlexStringList& destList) const
{
    TBorlexStringListUpdate update(destList);
    // destList must not be the list that listKind selects, whose lines would be gone before the
    // loop reads them.
    destList.Clear();
    const TBorlexStringList* source = nullptr;
    switch (listKind) {
    case dqlk_LongCodes:
        source = &LongCodes;
        break;
    case dqlk_ShortCodes:
        source = &ShortCodes;
        break;
    case dqlk_DINCodes:
        source = &DINCodes;
        break;
    default:
        return;
    }
    for (int i = 0; i < source->Count(); ++i) {
        const QString& line = source->Strings(i);
        // With "sand", "Feinsand" matches only when fullText is set, "Sandstein" either way.
        const bool match = fullText ? line.contains(searchText, Qt::CaseInsensitive)
                                    : line.startsWith(searchText, Qt::CaseInsensitive);
        if (match)
            destList.AddObject(line, source->Objects(i));
    }
}
