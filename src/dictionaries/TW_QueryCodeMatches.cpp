#include "dictionaries/TW_QueryCodeMatches.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "foundation/text/Ext_Conditions.h"
#include "foundation/text/Ext_Strings.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

std::vector<TWClass_DictionaryCode*> QueryCodeMatches(const TWClass_Dictionary& dictionary,
                                                      const QString& expression)
{
    std::vector<TWClass_DictionaryCode*> result;
    if (expression.trimmed().isEmpty())
        return result;
    QStringList terms;
    Ext_CollectIntreeArguments(expression, terms);
    const QString keyword = u"INTREE"_s;
    QStringList masks;
    QStringList subtrees;
    for (const QString& term : terms) {
        if (term.startsWith(keyword, Qt::CaseInsensitive))
            subtrees.append(term.mid(keyword.size()).trimmed());
        else
            masks.append(term);
    }
    const auto add = [&result](TWClass_DictionaryCode* code) {
        if (code && std::find(result.begin(), result.end(), code) == result.end())
            result.push_back(code);
    };
    if (const TWClass_DictionaryCodes* codes = dictionary.Codes()) {
        for (qsizetype i = 0; i < codes->Count(); ++i) {
            TWClass_DictionaryCode* code = codes->CodeAt(i);
            for (const QString& mask : masks)
                if (Ext_MatchesMask(code->Code(), mask, u'%', true, u'_')) {
                    add(code);
                    break;
                }
        }
    }
    if (!dictionary.TREE_HasTree())
        return result;
    for (const QString& subtree : subtrees) {
        std::vector<TWClass_DictionaryCode*> below;
        dictionary.TREE_GetTreeNodeCodes(dictionary.TREE_GetTreeNodeByCodeNode(subtree), below);
        for (TWClass_DictionaryCode* code : below)
            add(code);
    }
    return result;
}
