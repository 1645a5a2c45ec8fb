/*
 * Keeps an ordered chain of table relations and folds it into one nested SQL FROM text. Each
 * relation's join level selects the join type, the table on its left and the key columns. The
 * order of adding therefore shapes the result: the first entry is the base, and others refer to it
 * or to their predecessor. Prefix_LOC has to be set before the location register can be found.
 */
#include "querymodel/TW_TableRelations.h"

#include "foundation/model/TCollectionOptions.h"
#include "querymodel/TW_TableRelation.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_TableRelations, TW_Borlex)

void TWClass_TableRelations::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_TableRelation::StaticClass());
}

void TWClass_TableRelations::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_TableRelation::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
}

TWClass_TableRelation* TWClass_TableRelations::Item(qsizetype index) const
{
    return dynamic_cast<TWClass_TableRelation*>(At(index));
}

TWClass_TableRelation* TWClass_TableRelations::AddRelation(const QString& tableName, TJoinLevel level,
                                                           const QString& pk1, const QString& pk2,
                                                           const QString& fk1)
{
    auto* relation = AddClassToCollection<TWClass_TableRelation>();
    // Fills everything but FK2, which is not among the arguments.
    relation->SetTableName(tableName);
    relation->SetJoinLevel(level);
    relation->SetPK1(pk1);
    relation->SetPK2(pk2);
    relation->SetFK1(fk1);
    return relation;
}

TWClass_TableRelation* TWClass_TableRelations::Relation_LOCREG() const
{
    // Looks for the item whose property 1, the table name, equals the prefix plus LOCREG. The cast
    // relies on the collection's item class.
    return static_cast<TWClass_TableRelation*>(
        CollectionClassItemByValue(1, TWVariant(Prefix_LOC + u"LOCREG"_s)));
}

QString TWClass_TableRelations::GetFromText(bool level2ToLOCREG) const
{
    if (Count() == 0)
        return QString();
    // The first table opens the text with its bare name; its own join level is not looked at.
    const TWClass_TableRelation* first = Item(0);
    QString text = first->TableName();
    for (qsizetype i = 1; i < Count(); ++i) {
        const TWClass_TableRelation* relation = Item(i);
        const TWClass_TableRelation* previous = Item(i - 1);
        const QString table = relation->TableName();
        switch (relation->JoinLevel()) {
        case jl_Main:
        case jl_Level1: {
            // A main table hangs on its predecessor by LEFT JOIN, a first-level table on the first
            // table by INNER JOIN. Both compare the two primary key columns.
            const TWClass_TableRelation* left = relation->JoinLevel() == jl_Main ? previous : first;
            const QString join = relation->JoinLevel() == jl_Main ? u" LEFT JOIN "_s : u" INNER JOIN "_s;
            // Each step wraps the text so far in brackets, so the joins nest to the left. T1 and a
            // first-level T2 with keys A and B give "(T1 INNER JOIN T2 ON (T1.A = T2.A) AND (T1.B
            // = T2.B))".
            text = u'(' + text + join + table + u" ON ("_s + left->TableName() + u'.' + left->PK1() +
                   u" = "_s + table + u'.' + relation->PK1() + u") AND ("_s + left->TableName() + u'.' +
                   left->PK2() + u" = "_s + table + u'.' + relation->PK2() + u"))"_s;
            break;
        }
        case jl_Level2:
        case jl_Level3: {
            const TWClass_TableRelation* left = previous;
            // Just the second level is redirected; a third-level table stays with its predecessor.
            // If the chain has no location register, the predecessor remains the left side here
            // too.
            if (relation->JoinLevel() == jl_Level2 && level2ToLOCREG) {
                if (const TWClass_TableRelation* locreg = Relation_LOCREG())
                    left = locreg;
            }
            // One column pair is enough here: FK1 of the left table against PK1 of the joined one.
            text = u'(' + text + u" INNER JOIN "_s + table + u" ON "_s + left->TableName() + u'.' +
                   left->FK1() + u" = "_s + table + u'.' + relation->PK1() + u')';
            break;
        }
        }
    }
    return text;
}
