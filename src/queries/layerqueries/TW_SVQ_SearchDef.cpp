/*
 * Keeps a search definition as three comma-separated texts and splits them into the run-time
 * lists. The texts are the stored state; Prepare rebuilds the lists from them, so a changed text
 * shows in the lists after the next Prepare.
 */
#include "queries/layerqueries/TW_SVQ_SearchDef.h"

#include "foundation/model/TW_Property.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SVQ_SearchDef, TW_Borlex)

namespace TWSVQSearchDefDetail {

// The parts of text at ",", trimmed, empty ones dropped, appended to list.
void AppendParts(const QString& text, QStringList& list)
{
    for (const QString& part : text.split(u',')) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            list.append(trimmed);
    }
}

} // namespace TWSVQSearchDefDetail

void TWClass_SVQ_SearchDef::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropSingleDef);
    InitProperty<TW_PropertyString>(PropSingleQuant);
    InitProperty<TW_PropertyString>(PropSingleFZ);
}

// "A, intree(b, c), D" gives INTREEb, INTREEc, A, D: the operator is found in either case but
// written in capitals.
void TWClass_SVQ_SearchDef::Prepare()
{
    using TWSVQSearchDefDetail::AppendParts;
    static const QString Operator = u"INTREE"_s;
    ListDef.clear();
    QString text = SingleDef();
    for (;;) {
        const qsizetype start = text.indexOf(Operator, 0, Qt::CaseInsensitive);
        if (start < 0)
            break;
        const qsizetype open = text.indexOf(u'(', start);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u')', open);
        // Without a closing bracket the loop ends and the rest is split at its commas like plain
        // codes.
        if (close < 0)
            break;
        QStringList codes;
        AppendParts(text.mid(open + 1, close - open - 1), codes);
        for (const QString& code : codes)
            ListDef.append(Operator + code);
        // Cutting the handled group out lets the loop end; the empty part left between two commas
        // is dropped by AppendParts.
        text.remove(start, close - start + 1);
    }
    AppendParts(text, ListDef);
    ListQuant.clear();
    AppendParts(SingleQuant(), ListQuant);
    ListFZ.clear();
    AppendParts(SingleFZ(), ListFZ);
}
