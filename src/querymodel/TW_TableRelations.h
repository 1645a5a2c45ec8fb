#pragma once

#include "foundation/model/TW_Borlex.h"
#include "querymodel/TW_WQTypes.h"

#include <QString>

class TWClass_TableRelation;

// The chain of tables of a data template, from which the SQL builder composes its FROM text.
class TWClass_TableRelations : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TableRelations)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_TableRelation* Item(qsizetype index) const;
    TWClass_TableRelation* AddRelation(const QString& tableName, TJoinLevel level, const QString& pk1,
                                       const QString& pk2, const QString& fk1);

    // The table-set prefix of the location tables.
    QString Prefix_LOC;
    // The relation of Prefix_LOC + "LOCREG"; none when absent.
    TWClass_TableRelation* Relation_LOCREG() const;
    // The FROM text of the chain; with level2ToLOCREG a second-level table joins the location
    // register instead of its predecessor.
    QString GetFromText(bool level2ToLOCREG) const;
};
