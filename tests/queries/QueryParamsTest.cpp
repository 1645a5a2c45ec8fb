#include "QueryDatabaseSupport.h"
#include "TextTestPrinters.h"

#include "database/model/TW_BorlexApplication.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_AutomationState.h"
#include "queries/objectqueries/sql/TW_WQWOMQuery.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQQueries.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultFields.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTables.h"
#include "querymodel/TW_WQTemplateDef.h"
#include "querymodel/TW_WQTemplateDestFields.h"
#include "querymodel/TW_WQTemplateJoin.h"
#include "querymodel/TW_WQUserSQL.h"
#include "querymodel/TW_WQVisual.h"
#include "querymodel/TW_WQVisuals.h"
#include "querymodel/TW_WQWhere.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace QueryParamsTest {

// The application root with event handlers that count their calls.
struct TApplication
{
    int ParamCalls = 0;
    int SequenceCalls = 0;
    TApplication(bool assignEvents, bool answer)
    {
        TWClass_BorlexApplication& application = CreateBorlexApplication();
        if (!assignEvents)
            return;
        application.OnUIInputQueryParams = [this, answer](TW_Borlex*, TW_Borlex*) {
            ++ParamCalls;
            return answer;
        };
        application.OnUIQuerySequence = [this, answer](TW_Borlex*, TW_Borlex*) {
            ++SequenceCalls;
            return answer;
        };
    }
    ~TApplication() { FreeBorlexApplication(); }
};

TWClass_WQAnd& AddParam(TWClass_WQSingleQuery& single, const QString& condition, bool required = true)
{
    return *single.Where()->AddOr()->AddAnd(u"T.F"_s, condition, required);
}

TEST(QueryParams, TheSystemDateMacroCountsDays)
{
    TWClass_WQSingleQuery* single = nullptr;
    auto query = MakeRunQuery(wqqrt_loc, wqsqt_UserTemplate, single);
    TWClass_WQAnd& condition = AddParam(*single, u">=:?"_s);
    auto builder = TW_Borlex::CreateRoot<TWClass_WQQueryHelper>();
    builder->AssignDefaultParamValue(nullptr, condition, brlxft_Date, u"$%sysdate$-7"_s);
    EXPECT_EQ(condition.RuntimeParam, QDate::currentDate().addDays(-7).toString(u"dd.MM.yyyy"_s));
    ASSERT_EQ(condition.FinalValues.size(), 1);
    EXPECT_EQ(condition.FinalValues.first().Kind, TWDO_SQLValueKind::Date);
    // A formula that does not calculate gives today.
    TWClass_WQAnd& broken = AddParam(*single, u"<=:?"_s);
    builder->AssignDefaultParamValue(nullptr, broken, brlxft_Date, u"$%SYSDATE$-"_s);
    EXPECT_EQ(broken.RuntimeParam, QDate::currentDate().toString(u"dd.MM.yyyy"_s));
    // A value entered before is kept.
    builder->AssignDefaultParamValue(nullptr, condition, brlxft_Date, u"01.01.2000"_s);
    EXPECT_EQ(condition.RuntimeParam, QDate::currentDate().addDays(-7).toString(u"dd.MM.yyyy"_s));
}

TEST(QueryParams, TheInOperatorTakesAListInAnyCase)
{
    TWClass_WQSingleQuery* single = nullptr;
    auto query = MakeRunQuery(wqqrt_loc, wqsqt_UserTemplate, single);
    TWClass_WQAnd& condition = AddParam(*single, u"IN (:?)"_s);
    condition.SetLastOperator(u"in"_s);
    auto builder = TW_Borlex::CreateRoot<TWClass_WQQueryHelper>();
    builder->AssignDefaultParamValue(nullptr, condition, brlxft_Text, u"('A','B')"_s);
    EXPECT_TRUE(condition.FinalValueIsList);
    EXPECT_EQ(condition.FinalValues,
              QList<TWDO_SQLValue>({TWDO_SQLValue::FromText(u"A"_s), TWDO_SQLValue::FromText(u"B"_s)}));
    EXPECT_EQ(condition.FinalCondition, u"IN ('A','B')"_s);
    TWDO_SQLStatement statement;
    EXPECT_EQ(single->Where()->GetWhereClausel(WQBuildOption(qbusqlo_Execute), false, &statement),
              u"(T.F IN (:P1,:P2))"_s);
}

TEST(QueryParams, ParamsNeededAsksOnlyForWhatIsMissing)
{
    TWClass_WQSingleQuery* single = nullptr;
    auto query = MakeRunQuery(wqqrt_loc, wqsqt_UserTemplate, single);
    TWClass_WQAnd& condition = AddParam(*single, u"=:?"_s);
    auto builder = TW_Borlex::CreateRoot<TWClass_WQQueryHelper>();
    {
        TApplication application(true, true);
        condition.SetLastParamValue(u"x"_s);
        EXPECT_TRUE(builder->ParamsNeeded(nullptr, *single, WQParamsSource(tsqps_LastValue)));
        EXPECT_EQ(application.ParamCalls, 0);
        // Asking again is asked for.
        query->GetNewParams = true;
        EXPECT_TRUE(builder->ParamsNeeded(nullptr, *single, WQParamsSource(tsqps_DefaultValue)));
        EXPECT_EQ(application.ParamCalls, 1);
        query->GetNewParams = false;
    }
    single->Where()->ClearParams();
    {
        // Unassigned events answer false.
        TApplication application(false, true);
        EXPECT_FALSE(builder->ParamsNeeded(nullptr, *single, WQParamsSource(tsqps_DefaultValue)));
        // Without the dialog the missing value is no question.
        EXPECT_TRUE(builder->ParamsNeeded(
            nullptr, *single, WQParamsSource(tsqps_DefaultValue) | WQParamsSource(tsqps_DisableDialog)));
    }
    {
        // While an automation request runs nothing is shown: the answer is false.
        TApplication application(true, true);
        AutomationState().AutomationQuietMode = true;
        const bool answer = builder->ParamsNeeded(nullptr, *single, WQParamsSource(tsqps_DefaultValue));
        AutomationState().AutomationQuietMode = false;
        EXPECT_FALSE(answer);
        EXPECT_EQ(application.ParamCalls, 0);
        EXPECT_TRUE(builder->ParamsNeeded(nullptr, *single, WQParamsSource(tsqps_DefaultValue)));
        EXPECT_EQ(application.ParamCalls, 1);
    }
    // A user's SQL needs nothing.
    single->SetQueryType(wqsqt_UserSQL);
    EXPECT_TRUE(builder->ParamsNeeded(nullptr, *single, WQParamsSource(tsqps_DefaultValue)));
}

TEST(QueryParams, SequenceParametersAreCheckedWithoutADialog)
{
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->Queries()->SetExecuteSequence(true);
    auto builder = TW_Borlex::CreateRoot<TWClass_WQQueryHelper>();
    TApplication application(true, true);
    // No sequence query: the user is asked.
    EXPECT_TRUE(builder->CheckSequenceParams(nullptr, *query, WQParamsSource(tsqps_DefaultValue)));
    EXPECT_EQ(application.SequenceCalls, 1);
    TWClass_WQSingleQuery* step = query->Queries()->SequenceQueries()->AddSingleQuery();
    AddParam(*step, u"=:?"_s).SetLastParamValue(u"7"_s);
    EXPECT_TRUE(builder->CheckSequenceParams(nullptr, *query, WQParamsSource(tsqps_LastValue)));
    EXPECT_EQ(application.SequenceCalls, 1);
    AddParam(*step, u"<:?"_s);
    EXPECT_TRUE(builder->CheckSequenceParams(nullptr, *query, WQParamsSource(tsqps_DisableDialog)));
    EXPECT_EQ(application.SequenceCalls, 1);
    EXPECT_TRUE(builder->CheckSequenceParams(nullptr, *query, WQParamsSource(tsqps_LastValue)));
    EXPECT_EQ(application.SequenceCalls, 2);
}

TEST(QueryParams, TheConditionDescriptionReadsTheWhereTree)
{
    TWClass_WQSingleQuery* single = nullptr;
    auto query = MakeRunQuery(wqqrt_loc, wqsqt_UserTemplate, single);
    TWClass_WQOr* first = single->Where()->AddOr();
    first->AddAnd(u"T.PRJ_ID"_s, u"='P1'"_s, true);
    first->AddAnd(u"T.DEPTH"_s, u">=:?"_s, true)->SetDefaultValue(u"10"_s);
    single->Where()->AddOr()->AddAnd(u"T.NAME"_s, u"=:?"_s, true);
    auto builder = TW_Borlex::CreateRoot<TWClass_WQQueryHelper>();
    EXPECT_EQ(builder->GetConditionDescription(nullptr, *single),
              LocalizedString(2400) + u"\r\n\r\n"_s + u"    "_s + LocalizedString(2126) + u"  ='P1'\r\n"_s +
                  u"    "_s + LocalizedString(2402) + u"\r\n"_s + u"    T.DEPTH   >=   10\r\n"_s + u"\r\n"_s +
                  LocalizedString(2401) + u"\r\n\r\n"_s + u"    T.NAME   =   ---\r\n"_s);
    auto empty = MakeRunQuery(wqqrt_loc, wqsqt_UserTemplate, single);
    EXPECT_EQ(builder->GetConditionDescription(nullptr, *single), u"----"_s);
}

TEST(StandardSetups, QueriesTheProgramSetsUp)
{
    auto all = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    all->InitLocTypeQuery(QString(), u"P"_s);
    const TWClass_WQSingleQuery& allObjects = *all->FirstSingleQuery();
    EXPECT_EQ(all->QueryResultType(), wqqrt_loc);
    EXPECT_EQ(allObjects.QueryType(), wqsqt_UserTemplate);
    EXPECT_EQ(allObjects.Tables()->TableNames(), QStringList({u"P_LOC_LOCREG"_s}));
    EXPECT_EQ(allObjects.Where()->Count(), 0);
    EXPECT_EQ(allObjects.Visuals()->GetFieldList(), u"P_LOC_LOCREG.LONGNAME"_s);
    EXPECT_EQ(allObjects.ResultFields()->Count(), 1);
    EXPECT_EQ(allObjects.TemplateDef()->TemplateDestFields()->DestOIDField(), u"P_LOC_LOCREG.INVID"_s);

    auto typed = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    typed->InitLocTypeQuery(u"BOREHOLE"_s, u"P"_s);
    EXPECT_EQ(typed->FirstSingleQuery()->Where()->Item(0)->AndAt(0)->Condition(), u"='BOREHOLE'"_s);

    auto samples = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    samples->InitInvTypeQuery(u"WAS"_s, 3, true, u"P"_s);
    const TWClass_WQSingleQuery& sample = *samples->FirstSingleQuery();
    EXPECT_EQ(samples->QueryResultType(), wqqrt_mes);
    EXPECT_EQ(sample.Tables()->TableNames(), QStringList({u"P_LOC_PRBREG"_s, u"P_LOC_LOCREG"_s}));
    const TWClass_WQAnd& like = *sample.Where()->Item(0)->AndAt(0);
    EXPECT_EQ(like.FieldName(), u"P_LOC_PRBREG.INVID"_s);
    EXPECT_EQ(like.Condition(), u" LIKE '__________WAS___'"_s);
    EXPECT_TRUE(like.ParamRequired());
    EXPECT_EQ(sample.TemplateDef()->TemplateJoin()->From(),
              u"P_LOC_LOCREG INNER JOIN P_LOC_PRBREG ON (P_LOC_LOCREG.LOCID = P_LOC_PRBREG.LOCID) AND "
              "(P_LOC_LOCREG.PRJ_ID = P_LOC_PRBREG.PRJ_ID)"_s);
    EXPECT_EQ(sample.Visuals()->Item(3)->ExtendText(), u"m)"_s);
    EXPECT_EQ(sample.VisualMacro(),
              u"$P_LOC_LOCREG.SHORTNAME$ : $P_LOC_PRBREG.INVNAME$ ($P_LOC_PRBREG.INVZBEG$ - "
              "$P_LOC_PRBREG.INVZEND$$P_LOC_PRBREG.INVZEND~US$)"_s);
    EXPECT_EQ(sample.VisualUpdateMacro(),
              u"$SHORTNAME$ : $PRBREG(%INVID).INVNAME$ ($PRBREG(%INVID).INVZBEG$ - $PRBREG(%INVID).INVZEND$"
              "$PRBREG(%INVID).INVZEND~US$)"_s);
    EXPECT_EQ(sample.TemplateDef()->TemplateDestFields()->DestINVIDField(), u"P_LOC_PRBREG.INVID"_s);

    auto registry = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    registry->InitInvTypeQuery(QString(), 1, false, u"P"_s);
    EXPECT_EQ(registry->FirstSingleQuery()->Where()->Count(), 0);
    EXPECT_EQ(registry->FirstSingleQuery()->Tables()->TableNames(), QStringList({u"P_LOC_LOCREG"_s}));

    auto simple = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    simple->InitLocTypeQuery(QString(), u"P"_s);
    simple->InitLocTypeQuery(QString(), u"P"_s);
    simple->InitSimpleLocQuery(u"T"_s, u"T.LOCTYPE"_s, u"='X'"_s, true);
    ASSERT_EQ(simple->SingleQueries()->Count(), 1);
    EXPECT_EQ(simple->FirstSingleQuery()->Visuals()->GetFieldList(), u"T.LONGNAME"_s);

    auto layers = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    layers->InitWLQQuery(65535, true);
    const TWClass_WQOr& group = *layers->FirstSingleQuery()->Where()->Item(0);
    EXPECT_EQ(group.AndAt(0)->Condition(), u"=65535"_s);
    EXPECT_EQ(group.AndAt(1)->Condition(), u"<>0"_s);

    auto virtualProject = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    virtualProject->InitMIRDProjectQuery(17, u"P"_s, u".LONGNAME"_s);
    EXPECT_EQ(virtualProject->QueryType(), wqwqt_VirtualProjekt);
    EXPECT_EQ(
        virtualProject->FirstSingleQuery()->UserSQL()->SQL(),
        u"SELECT P_MIRD_PRJLOC.PRJ_ID,P_MIRD_PRJLOC.LOCID,P_MIRD_PRJLOC.LONGNAME FROM P_MIRD_PRJLOC WHERE "
        "P_MIRD_PRJLOC.PNR = 17"_s);
    auto refused = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    EXPECT_THROW(refused->InitMIRDProjectQuery(17, u"P"_s, u".X FROM Y; --"_s), EBorlexError);
}

using QueryParamsRun = QueryDatabaseTest;

TEST_P(QueryParamsRun, AnUnansweredQuestionStopsOnlyItsSingleQuery)
{
    BORLEX_OPEN_QUERY_DATABASE();
    AddStandardBoreholes();
    TApplication application(false, false);
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->InitLocTypeQuery(QString(), Database().OneTableSetPrefix());
    TWClass_WQSingleQuery* asking = query->SingleQueries()->AddSingleQuery();
    asking->InitLocRegQuery(Database().OneTableSetPrefix());
    asking->Where()->AddOr()->AddAnd(LocTable(u"LOCREG"_s) + u".LONGNAME"_s, u"=:?"_s, true);
    auto runner = TW_Borlex::CreateRoot<TWClass_WQWOMQuery>();
    runner->ExecuteWOMQuery(Database(), *query, nullptr, WQParamsSource(tsqps_DefaultValue));
    EXPECT_TRUE(query->Executed);
    EXPECT_EQ(query->ObjectCount(), 3);
    EXPECT_EQ(asking->Inserted, 0);
    EXPECT_TRUE(asking->LastExecuteSQL.isEmpty());
}

BORLEX_INSTANTIATE_QUERY_BACKEND_TESTS(QueryParamsRun);

} // namespace QueryParamsTest
