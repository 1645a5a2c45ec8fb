#pragma once

#include "queries/objectqueries/sql/TW_WQQueryHelper.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TPJO_Database;
class TPJO_PrjDefObj;
class TPJO_PrjDefs;
class TWClass_BorlexTree;
class TWClass_Database;
class TWClass_ProjectParams;
class TWClass_WQQuery;
class TWClass_WQSingleQuery;

// What the query builder window does, without its widgets: it edits a deep copy of a stored query
// (the work query) and hands it back to the node and the database on Apply. The window shows three
// pages (the query with its sub-queries, the choice of a template, one sub-query) and binds its
// controls to these steps; the node is reached only through the links the window gives.
class TWQ_QueryBuilderController
{
public:
    // How the controller reaches the node it edits the query of.
    struct TNodeLink
    {
        // Before the node's query is replaced: the nodes that point into its result go.
        std::function<void()> ReleaseResult;
        // After: the node shows the new result (its children built again when it shows them).
        std::function<void()> ShowResult;
        // The node's caption shows the new name.
        std::function<void()> RefreshCaption;
    };
    struct TSetup
    {
        TWClass_Database* Database = nullptr;
        TPJO_PrjDefObj* PrjDef = nullptr;
        TPJO_PrjDefs* PrjDefs = nullptr;
        // The project id, or "DBDEF" for a query of the database.
        QString PrjDefsPool;
        // The node's query (held by PrjDef).
        TWClass_WQQuery* NodeQuery = nullptr;
        // None for a query of the database.
        const TWClass_ProjectParams* ProjectParams = nullptr;
        // An object query (not a measuring-point query).
        bool ObjectQueryNode = true;
        // The node shows children (it was expanded).
        bool NodeHasChildren = false;
        TNodeLink Link;
    };
    enum class TPage : uint8_t
    {
        Query = 1,
        Template = 2,
        SubQuery = 3,
    };
    // At most this many values are listed, and this many names shown after a test.
    static constexpr int MaxListedValues = 256;
    static constexpr int MaxTestNames = 50;

    explicit TWQ_QueryBuilderController(const TSetup& setup);
    ~TWQ_QueryBuilderController();
    TWQ_QueryBuilderController(const TWQ_QueryBuilderController&) = delete;
    TWQ_QueryBuilderController& operator=(const TWQ_QueryBuilderController&) = delete;

    TWClass_WQQuery& WorkQuery() const { return *FWorkQuery; }
    TWClass_WQQuery& NodeQuery() const { return *FSetup.NodeQuery; }
    TPJO_Database* Physical() const;
    TWClass_Database* Database() const { return FSetup.Database; }
    QString ProjectID() const;
    TBuildQueryTemplateOptions TemplateOptions() const { return FTemplateOptions; }
    TPage Page = TPage::Query;
    // The sub-query selected or edited; none after a deletion.
    TWClass_WQSingleQuery* SingleQuery = nullptr;

    bool QueryChanged = false;
    bool MainNameChanged = false;
    bool NewRefresh = false;
    bool MustSave = false;

    // ---- Page 1
    // "Number of records:" with the count once the work query ran, else " ?".
    QString RecordCountText() const;
    // The name edit's text becomes the query name (trimmed at the right; "Unnamed" when empty).
    void TakeName(const QString& text);
    QStringList SubQueryNames() const;
    TWClass_WQSingleQuery* SubQueryAt(int index) const;
    int IndexOfSubQuery(const TWClass_WQSingleQuery* single) const;
    // The explanation of the selected sub-query.
    QString SubQueryHint(const TWClass_WQSingleQuery& single) const;
    // The order buttons work only for a union of more than one sub-query.
    bool OrderButtonsEnabled(bool unionChecked) const;
    void DeleteSubQuery(TWClass_WQSingleQuery& single);

    // ---- Page 2
    // The template tree (the templates belong to the work query).
    void PrepareTemplates(TWClass_BorlexTree& tree, const QString& nameText);
    // A new sub-query of the work query from the template; it is the current one.
    TWClass_WQSingleQuery& AddFromTemplate(const TWClass_WQSingleQuery& templateQuery);

    // ---- Page 3
    // The sub-query's name (trimmed at the right; "Unnamed" when empty).
    void SetSubQueryName(const QString& text);
    void BuildTableTree(TWClass_BorlexTree& tree) const;
    // The code inside the last pair of square brackets (nested pairs matched); empty without "]".
    static QString BracketCode(const QString& caption);
    // The reference of a field node: table code + "." + field code (the field code alone under a
    // table node without code); empty without a field code.
    static QString FieldReference(const QString& tableCaption, const QString& fieldCaption);
    // The type letter of the field (C when the field is unknown) and its dictionary (empty for none).
    QChar FieldTypeLetter(const QString& reference) const;
    QString FieldDictionary(const QString& reference) const;
    // The distinct values of the field, sorted, the first MaxListedValues of them. Only a field of
    // the sub-query's tables is read, its names quoted and the project bound; an empty reference or
    // a column of a user's statement lists nothing, any other unknown field is refused (10283)
    // before any SQL runs.
    QStringList ReadValues(const QString& reference) const;

    // Edits of the selected node.
    void SetCondition(TWClass_WQAnd& condition, const QString& text);
    void SetDefaultValue(TWClass_WQAnd& condition, const QString& text);
    void SetAndTree(bool andTree);
    // Marks the work query changed after an edit written straight into it.
    void Changed() { QueryChanged = true; }

    // Drops of a field reference (or of every field of a table) on a node of the where tree: the
    // object added, none when the node takes nothing.
    static bool CanDropField(const TW_Borlex* target, const TWClass_WQSingleQuery& single);
    TW_Borlex* DropField(const QString& reference, TW_Borlex& target);
    // Every field of the table not yet a result field; true when the target takes tables.
    bool DropTable(const QStringList& references, TW_Borlex& target);
    // A display, sort or result field moved before another of its collection; false when they do
    // not belong together.
    bool MoveBefore(TW_Borlex& moved, TW_Borlex& target);
    // A double click cycles the sort of a display field and toggles that of a sort field.
    bool ToggleSort(TW_Borlex& node);
    // Removes the node from the where tree (an OR group left empty goes too); the object whose
    // children are to be shown again, none when nothing was removed.
    TW_Borlex* DeleteNode(TW_Borlex& node);
    // A value dropped into a text: in apostrophes for C, M and D, decimal commas as points for N.
    static QString DroppedValueText(const QString& value, QChar typeLetter);
    // A value dropped on the default value: N with points, D as day.month.year (empty when it is no
    // date in the user's date order), anything else unchanged.
    static QString DroppedDefaultValue(const QString& value, QChar typeLetter);

    // "Test query": the current sub-query runs alone (asking its parameters); the number of objects
    // it found, with the names of the first MaxTestNames.
    int TestQuery(const QString& alternativeSQL, bool automatic, QStringList& names);
    // Leaving page 3: what the page holds goes into the sub-query, whose parameters are asked
    // again at the next run.
    void LeaveSubQuery(const QString& alternativeSQL, bool automatic);

    // ---- Saving (Apply and OK)
    // Runs the work query when it changed, hands it to the node when needed and writes the
    // definition; an error passes on with the flags kept, so that the next save tries again.
    void Save(TWQ_SingleQueriesSort sort, bool sequence, const QString& nameText);

private:
    void StoreSubQueryPage(const QString& alternativeSQL, bool automatic);
    const TWClass_ProjectParams* RunProjectParams() const;

    TSetup FSetup;
    std::unique_ptr<TWClass_WQQuery> FWorkQuery;
    TBuildQueryTemplateOptions FTemplateOptions = 0;
};
