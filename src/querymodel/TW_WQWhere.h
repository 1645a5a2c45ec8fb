#pragma once

#include "foundation/model/TW_Borlex.h"
#include "querymodel/TW_WQTypes.h"

#include <QString>

class TBorlexStringList;
class TWDO_SQLStatement;
class TWClass_WQAnd;
class TWClass_WQOr;

// The where tree of a single query: groups of conditions. Normally the conditions of a group are
// joined by AND and the groups by OR; the single query's AND tree flag turns both round.
class TWClass_WQWhere : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQWhere)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 92; }
    int32_t ClassChangeMsg() const override { return 306; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_WQOr* Item(qsizetype index) const;
    // A new empty group, appended.
    TWClass_WQOr* AddOr();
    // Every condition of every group, in order.
    void ForEachAnd(const std::function<void(TWClass_WQAnd&)>& visit) const;

    // Non-parameter conditions take their condition text as final; true when a parameter
    // condition still has no final condition.
    bool CheckFinalConditions();
    bool HasParams() const;
    bool HasEmptyParams() const;
    void ClearParams();

    bool HasTable(const QString& tableName) const;
    // The fields of the defined conditions, sorted ignoring case, each once, joined by ", ".
    QString GetFieldList() const;
    void AddToSelectList(TBorlexStringList& list) const;
    bool UseExtendedSyntax() const;

    // The WHERE text of the tree as the build options ask (empty when the tree cannot be split
    // into SQL and a record filter). For display and preview: values stand in the text.
    QString GetWhereClausel(TWQ_QueryBuildSQLOptions options, bool dollarFields) const;
    // The same for a run: every parameter value is bound into the statement and the text holds its
    // placeholder.
    QString GetWhereClausel(TWQ_QueryBuildSQLOptions options, bool dollarFields,
                            TWDO_SQLStatement* statement) const;

    bool UnderAndTree() const;
};
