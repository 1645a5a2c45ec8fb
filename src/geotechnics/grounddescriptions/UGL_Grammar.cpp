/*
 * Replaces the end of an adjective according to a small table with one row for each supported
 * translation type.
 */
#include "geotechnics/grounddescriptions/UGL_Grammar.h"

#include <array>

namespace UGLGrammarDetail {

struct TGrammarEndings
{
    int32_t TranslationType;
    // How many letters at the end of the text give way to the new ending.
    qsizetype Replaced;
    std::array<const char16_t*, 4> Endings;
};

constexpr std::array<TGrammarEndings, 2> Table = {{
    {8, 1, {u"o", u"a", u"o", u"o"}},
    {22, 2, {u"ый", u"ая", u"ое", u"ые"}},
}};

const TGrammarEndings* Find(int32_t translationType)
{
    for (const TGrammarEndings& row : Table) {
        if (row.TranslationType == translationType)
            return &row;
    }
    return nullptr;
}

} // namespace UGLGrammarDetail

QString UGL_GrammarEnding(int32_t translationType, int32_t grammarType)
{
    const UGLGrammarDetail::TGrammarEndings* row = UGLGrammarDetail::Find(translationType);
    // Grammar types count from 1 and the array from 0, so the range check protects the index
    // below.
    if (!row || grammarType < 1 || grammarType > 4)
        return QString();
    return QString::fromUtf16(row->Endings[static_cast<size_t>(grammarType - 1)]);
}

QString UGL_ApplyGrammarEnding(int32_t translationType, int32_t grammarType, const QString& text)
{
    const UGLGrammarDetail::TGrammarEndings* row = UGLGrammarDetail::Find(translationType);
    const QString ending = UGL_GrammarEnding(translationType, grammarType);
    if (!row || ending.isEmpty() || text.size() < row->Replaced)
        return text;
    // Type 8 with grammar type 2 turns "fino" into "fina": one letter is cut and "a" added.
    return text.left(text.size() - row->Replaced) + ending;
}
