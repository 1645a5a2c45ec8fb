// The steps of the query builder on a stored query of the databases tree, on each backend: the
// work copy, its flags, the pages' edits, and Apply with the definition row and the node's children.
#include "ObjectNodesTestSupport.h"

#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/resources/LocalizedString.h"
#include "queries/commands/TWQ_QueryBuilderController.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQConfig.h"
#include "querymodel/TW_WQConfigWOM.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQOrder.h"
#include "querymodel/TW_WQOrders.h"
#include "querymodel/TW_WQQueries.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultField.h"
#include "querymodel/TW_WQResultFields.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQUserSQL.h"
#include "querymodel/TW_WQVisual.h"
#include "querymodel/TW_WQVisuals.h"
#include "querymodel/TW_WQWhere.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "shell/ui/queries/TMethBuildObjectQuery.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace QueryBuilderTest {

uint16_t ErrorNumber(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EBorlexError& error) {
        return error.WDError();
    }
    return 0;
}

class QueryBuilder : public ObjectNodesTest
{
protected:
    // A stored query "Mine" of the project over all its objects; its node (not expanded).
    TWOMDB_ObjectQuery& StoredQueryNode()
    {
        TPJO_Database& physical = *FOne->PPJO_Database();
        auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        query->InitLocTypeQuery(QString(), physical.OneTableSetPrefix());
        query->SetQueryName(u"Mine"_s);
        query->SetQueryType(wqwqt_User);
        query->QueryConfig()->ConfigWOM()->SetDetailsForChildsNodes(false);
        TWClass_DatabaseProject* project = FOne->Database()->PROJECT_Needed(u"P00001"_s);
        FDefinition = physical.PRJDEF_AddQuery(*query, u"P00001"_s, project->ProjectQueries());
        TWOMDB_Objects& objects = ProjectObjects();
        EXPECT_TRUE(objects.Expand());
        TWOMDB_ObjectQuery* node = QueryNode(objects, u"Mine"_s);
        EXPECT_NE(node, nullptr);
        return *node;
    }
    std::unique_ptr<TWQ_QueryBuilderController> Builder(TWOMDB_ObjectQuery& node)
    {
        TWQ_QueryBuilderController::TSetup setup;
        EXPECT_TRUE(TMethBuildObjectQuery::PrepareSetup(node, setup));
        return std::make_unique<TWQ_QueryBuilderController>(setup);
    }
    // The definition row as the database holds it now, its query read from the stored stream.
    std::unique_ptr<TPJO_PrjDefs> StoredRow(QString& name)
    {
        TPJO_Database& physical = *FOne->PPJO_Database();
        auto definitions = std::make_unique<TPJO_PrjDefs>();
        physical.PRJDEF_LoadInfo(u"P00001"_s, QString(), true, *definitions);
        TPJO_PrjDefObj* row = definitions->GetDefObjByIdent(FDefinition->Obj_Ident, QString());
        EXPECT_NE(row, nullptr);
        if (!row)
            return definitions;
        name = row->Obj_Name;
        physical.PRJDEF_LoadData(u"P00001"_s, *row, u"Borlex30-LOCMESQUERY"_s);
        return definitions;
    }
    TWClass_WQQuery* StoredQuery(TPJO_PrjDefs& definitions) const
    {
        TPJO_PrjDefObj* row = definitions.GetDefObjByIdent(FDefinition->Obj_Ident, QString());
        return row ? row->Query() : nullptr;
    }
    static TWClass_WQSingleQuery& FirstSingle(TWQ_QueryBuilderController& builder)
    {
        builder.SingleQuery = builder.SubQueryAt(0);
        return *builder.SingleQuery;
    }

    TPJO_PrjDefObj* FDefinition = nullptr;
};

TEST_P(QueryBuilder, NamesLeftEmptyBecomeUnnamed)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    auto builder = Builder(StoredQueryNode());
    builder->TakeName(u"   "_s);
    EXPECT_EQ(builder->WorkQuery().QueryName(), LocalizedString(1955));
    EXPECT_TRUE(builder->MainNameChanged);
    builder->TakeName(u"Mine  "_s);
    EXPECT_EQ(builder->WorkQuery().QueryName(), u"Mine"_s);
    EXPECT_FALSE(builder->MainNameChanged);
    TWClass_WQSingleQuery& single = FirstSingle(*builder);
    builder->SetSubQueryName(QString());
    EXPECT_EQ(single.QueryName(), LocalizedString(1955));
    // The node's query is not touched before a save.
    EXPECT_EQ(builder->NodeQuery().QueryName(), u"Mine"_s);
}

// The order of the combined results applies to a union of more than one sub-query only.
TEST_P(QueryBuilder, TheOrderButtonsNeedAUnionOfSubQueries)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    auto builder = Builder(StoredQueryNode());
    EXPECT_FALSE(builder->OrderButtonsEnabled(true));
    builder->AddFromTemplate(*builder->SubQueryAt(0));
    EXPECT_TRUE(builder->OrderButtonsEnabled(true));
    EXPECT_FALSE(builder->OrderButtonsEnabled(false));
    builder->DeleteSubQuery(*builder->SubQueryAt(1));
    EXPECT_EQ(builder->SingleQuery, nullptr);
    EXPECT_TRUE(builder->QueryChanged);
    EXPECT_FALSE(builder->OrderButtonsEnabled(true));
}

// The tables tree names its fields with the code in brackets; the value list takes the first 256
// of the distinct values in sorted order and refuses a field the tables do not know, before any
// SQL runs.
TEST_P(QueryBuilder, TheValueListShowsAtMost256SortedValuesOfAKnownField)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 1, 300);
    AddObjects(u"P00002"_s, 1, 3);
    auto builder = Builder(StoredQueryNode());
    FirstSingle(*builder);
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    builder->BuildTableTree(*tree);
    ASSERT_EQ(tree->Items()->Count(), 1);
    const TWClass_BorlexTreeNode* table = tree->Items()->Node(0);
    QString reference;
    for (const TWClass_BorlexTreeNode* field = table->GetFirstChild(); field;
         field = table->GetNextChild(field)) {
        if (TWQ_QueryBuilderController::BracketCode(field->Text()) == u"LONGNAME"_s)
            reference = TWQ_QueryBuilderController::FieldReference(table->Text(), field->Text());
    }
    EXPECT_EQ(reference, LocationTable() + u".LONGNAME"_s);
    const QStringList values = builder->ReadValues(reference);
    ASSERT_EQ(values.size(), 256);
    EXPECT_EQ(values.first(), u"Obj0001"_s);
    EXPECT_EQ(values.last(), u"Obj0256"_s);
    EXPECT_EQ(builder->FieldTypeLetter(reference), u'C');
    EXPECT_EQ(builder->FieldTypeLetter(LocationTable() + u".LOCID"_s), u'N');
    EXPECT_EQ(ErrorNumber([&] { builder->ReadValues(LocationTable() + u".NOSUCHFIELD"_s); }), 10283);
    EXPECT_EQ(ErrorNumber([&] { builder->ReadValues(LocationTable() + u".LONGNAME; DROP TABLE X"_s); }),
              10283);
    EXPECT_EQ(ErrorNumber([&] { builder->ReadValues(u"OTHERTABLE.LONGNAME"_s); }), 10283);
    // A table node alone gives no reference, and nothing is read.
    EXPECT_TRUE(builder->ReadValues(QString()).isEmpty());
    EXPECT_EQ(TWQ_QueryBuilderController::FieldReference(table->Text(), u"No code"_s), QString());
    EXPECT_EQ(TWQ_QueryBuilderController::BracketCode(u"Name [A [B] C]"_s), u"A [B] C"_s);
}

// The drops of the where tree; deleting the last condition of a group removes the group.
TEST_P(QueryBuilder, DropsAddWhatIsMissingAndDeletionsTidyUp)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    auto builder = Builder(StoredQueryNode());
    TWClass_WQSingleQuery& single = FirstSingle(*builder);
    const QString name = LocationTable() + u".LONGNAME"_s;
    const QString number = LocationTable() + u".LOCID"_s;
    const QString type = LocationTable() + u".LOCTYPE"_s;
    EXPECT_EQ(builder->DropField(name, single), nullptr);
    auto* condition = dynamic_cast<TWClass_WQAnd*>(builder->DropField(name, *single.Where()));
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->FieldName(), name);
    EXPECT_EQ(single.Where()->Count(), 1);
    // On a condition: a further condition of its group.
    auto* second = dynamic_cast<TWClass_WQAnd*>(builder->DropField(number, *condition));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(single.Where()->Item(0)->AndCount(), 2);
    // Result fields: a field once, a whole table only with the fields not there yet.
    single.ResultFields()->FreeAll();
    single.ResultFields()->AddResultField(name);
    EXPECT_EQ(builder->DropField(name.toLower(), *single.ResultFields()), nullptr);
    ASSERT_TRUE(builder->DropTable({name, number, type}, *single.ResultFields()));
    QStringList fields;
    for (qsizetype i = 0; i < single.ResultFields()->Count(); ++i) {
        if (const auto* field = dynamic_cast<const TWClass_WQResultField*>(single.ResultFields()->At(i)))
            fields.append(field->FieldName());
    }
    EXPECT_EQ(fields, (QStringList{name, number, type}));
    EXPECT_FALSE(builder->DropTable({name}, *single.Where()));
    // Moves within a collection; the sort ids follow the new order.
    auto* firstOrder = dynamic_cast<TWClass_WQOrder*>(builder->DropField(name, *single.Orders()));
    auto* lastOrder = dynamic_cast<TWClass_WQOrder*>(builder->DropField(number, *single.Orders()));
    ASSERT_TRUE(firstOrder && lastOrder);
    EXPECT_TRUE(builder->MoveBefore(*lastOrder, *firstOrder));
    EXPECT_EQ(single.Orders()->IndexOf(lastOrder), 0);
    EXPECT_EQ(lastOrder->SortID, 1);
    EXPECT_FALSE(builder->MoveBefore(*lastOrder, *condition));
    EXPECT_TRUE(builder->ToggleSort(*lastOrder));
    EXPECT_EQ(lastOrder->SortType(), wqvo_DescSort);
    // Deleting both conditions of the group leaves no empty group behind.
    EXPECT_EQ(builder->DeleteNode(*second), single.Where());
    EXPECT_EQ(single.Where()->Count(), 1);
    EXPECT_EQ(builder->DeleteNode(*condition), single.Where());
    EXPECT_EQ(single.Where()->Count(), 0);
    // Dropped values as the field's type wants them.
    EXPECT_EQ(TWQ_QueryBuilderController::DroppedValueText(u"Obj"_s, u'C'), u"'Obj'"_s);
    EXPECT_EQ(TWQ_QueryBuilderController::DroppedValueText(u"4,5"_s, u'N'), u"4.5"_s);
    EXPECT_EQ(TWQ_QueryBuilderController::DroppedDefaultValue(u"4,5"_s, u'N'), u"4.5"_s);
    EXPECT_EQ(TWQ_QueryBuilderController::DroppedDefaultValue(u"no date"_s, u'D'), QString());
}

// The test runs the sub-query alone and names at most 50 of what it found.
TEST_P(QueryBuilder, TheTestNamesAtMostFiftyObjects)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 1, 60);
    auto builder = Builder(StoredQueryNode());
    FirstSingle(*builder);
    QStringList names;
    EXPECT_EQ(builder->TestQuery(QString(), false, names), 60);
    EXPECT_EQ(names.size(), 50);
    EXPECT_EQ(names.first(), u"Obj0001"_s);
    EXPECT_FALSE(builder->WorkQuery().IsExecuted());
}

// Apply runs the changed copy, hands it to the node, whose children show the new result, and writes
// the definition row with its name and stream.
TEST_P(QueryBuilder, ApplyWritesTheRowAndRebuildsTheNode)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 1, 5);
    TWOMDB_ObjectQuery& node = StoredQueryNode();
    ASSERT_TRUE(node.Expand());
    EXPECT_EQ(node.Count(), 5);
    auto builder = Builder(node);
    EXPECT_FALSE(builder->NewRefresh);
    TWClass_WQSingleQuery& single = FirstSingle(*builder);
    auto* condition =
        dynamic_cast<TWClass_WQAnd*>(builder->DropField(LocationTable() + u".LOCID"_s, *single.Where()));
    ASSERT_NE(condition, nullptr);
    builder->SetCondition(*condition, u"<= 3  "_s);
    builder->LeaveSubQuery(QString(), false);
    builder->Save(wqsqs_NoSort, false, u"Three only"_s);
    EXPECT_FALSE(builder->MustSave);
    EXPECT_FALSE(builder->QueryChanged);
    EXPECT_EQ(builder->RecordCountText(), LocalizedStringColon(2371) + u"  3"_s);
    EXPECT_EQ(node.Count(), 3);
    EXPECT_EQ(Captions(node), (QStringList{u"Obj0001"_s, u"Obj0002"_s, u"Obj0003"_s}));
    EXPECT_EQ(node.GetUserClassName(), u"Three only"_s);
    QString name;
    auto stored = StoredRow(name);
    EXPECT_EQ(name, u"Three only"_s);
    TWClass_WQQuery* query = StoredQuery(*stored);
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->QueryName(), u"Three only"_s);
    const TWClass_WQAnd* storedCondition = query->FirstSingleQuery()->Where()->Item(0)->AndAt(0);
    EXPECT_EQ(storedCondition->Condition(), u"<= 3"_s);
}

// An update the database refuses (2345) keeps the page and the flags; the next Apply writes.
TEST_P(QueryBuilder, AFailedSaveKeepsItsFlagsForTheNextApply)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 1, 2);
    TWOMDB_ObjectQuery& node = StoredQueryNode();
    TPJO_Database& physical = *FOne->PPJO_Database();
    RefuseTestRows(physical, GetParam(), physical.WDO_GetPrefixTabName(u"SYS_PRJDEFS"_s),
                   u"NEW.OBJ_NAME = 'Refused'"_s);
    auto builder = Builder(node);
    try {
        builder->Save(wqsqs_NoSort, false, u"Refused"_s);
        ADD_FAILURE() << "saved";
    } catch (const EBorlexError& error) {
        QStringList lines;
        GetErrorMessages(error, lines);
        EXPECT_TRUE(
            lines.contains(LocalizedStringFmt(2345, {u"Refused"_s, u"LOCQUERY"_s, FDefinition->Obj_Ident})))
            << lines.join(u" | "_s).toStdString();
    }
    EXPECT_TRUE(builder->MustSave);
    EXPECT_TRUE(builder->MainNameChanged);
    QString name;
    StoredRow(name);
    EXPECT_EQ(name, u"Mine"_s);
    builder->Save(wqsqs_NoSort, false, u"Accepted"_s);
    EXPECT_FALSE(builder->MustSave);
    StoredRow(name);
    EXPECT_EQ(name, u"Accepted"_s);
}

// A node that never showed its children takes the copy at the first save, even when nothing changed.
TEST_P(QueryBuilder, ANeverExpandedNodeTakesTheCopyAtTheFirstSave)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 1, 4);
    TWOMDB_ObjectQuery& node = StoredQueryNode();
    auto builder = Builder(node);
    EXPECT_TRUE(builder->NewRefresh);
    builder->Save(wqsqs_NoSort, false, u"Mine"_s);
    EXPECT_FALSE(builder->NewRefresh);
    EXPECT_TRUE(node.GetObjectQuery()->IsExecuted());
    EXPECT_EQ(node.GetObjectQuery()->ObjectCount(), 4);
    ASSERT_TRUE(node.Expand());
    EXPECT_EQ(node.Count(), 4);
}

// A user's statement with a second statement or a comment does not run, and nothing is stored.
TEST_P(QueryBuilder, AUserStatementWithMoreThanOneStatementIsRefused)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    TWOMDB_ObjectQuery& node = StoredQueryNode();
    const struct
    {
        QString Sql;
        uint16_t Error;
    } cases[] = {
        {u"SELECT PRJ_ID, LOCID FROM "_s + LocationTable() + u"; DELETE FROM "_s + LocationTable(), 10270},
        {u"SELECT PRJ_ID, LOCID FROM "_s + LocationTable() + u" -- all"_s, 10271},
        {u"SELECT PRJ_ID, LOCID FROM "_s + LocationTable() + u" /* all */"_s, 10271},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Sql.toStdString());
        auto builder = Builder(node);
        TWClass_WQSingleQuery& single = FirstSingle(*builder);
        single.SetQueryType(wqsqt_UserSQL);
        QStringList names;
        EXPECT_EQ(ErrorNumber([&] { builder->TestQuery(testCase.Sql, false, names); }), testCase.Error);
        builder->LeaveSubQuery(testCase.Sql, false);
        EXPECT_EQ(ErrorNumber([&] { builder->Save(wqsqs_NoSort, false, u"Mine"_s); }), testCase.Error);
        EXPECT_TRUE(builder->MustSave);
        QString name;
        auto stored = StoredRow(name);
        TWClass_WQQuery* query = StoredQuery(*stored);
        ASSERT_NE(query, nullptr);
        EXPECT_EQ(query->FirstSingleQuery()->QueryType(), wqsqt_UserTemplate);
    }
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(QueryBuilder);

} // namespace QueryBuilderTest
