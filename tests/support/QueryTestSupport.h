/*
 * Builds object query trees in memory through the setters and add methods of the query classes.
 * MakeTestQueryTree creates the root, fills its settings, configuration and selections, and calls
 * FillTestSingleQuery three times: twice for the single queries and once for the sequence queries.
 * The group flag changes the name and the execute type and adds a result with projects and
 * objects. Names and numbers are constants, so two calls with the same flag set the same values.
 */
#pragma once

// Object query trees for the tests and the query-file benchmark: every part of a query filled.

#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_StringList.h"
#include "querymodel/TW_PreSelection.h"
#include "querymodel/TW_PreSelections.h"
#include "querymodel/TW_Selector.h"
#include "querymodel/TW_Selectors.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQConfig.h"
#include "querymodel/TW_WQConfigSysExecute.h"
#include "querymodel/TW_WQConfigWOM.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQOrder.h"
#include "querymodel/TW_WQOrders.h"
#include "querymodel/TW_WQQueries.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultFields.h"
#include "querymodel/TW_WQResultObjects.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTables.h"
#include "querymodel/TW_WQTemplateDef.h"
#include "querymodel/TW_WQTemplateJoin.h"
#include "querymodel/TW_WQUserSQL.h"
#include "querymodel/TW_WQVisuals.h"
#include "querymodel/TW_WQWhere.h"

#include <memory>

// A single query over LOCREG and FILREG with two condition groups (one a parameter condition
// with a distance), view, sorting and result fields.
inline void FillTestSingleQuery(TWClass_WQSingleQuery& single, const QString& name)
{
    using namespace Qt::StringLiterals;
    single.SetQueryName(name);
    single.SetQueryDescription(u"Boreholes deeper than asked"_s);
    // The field names used further down in the conditions, view, sorting and result belong to
    // these two tables; a new field from another table needs that table here and in the join.
    single.Tables()->AddTables({u"LOCREG"_s, u"FILREG"_s});
    single.TemplateDef()->TemplateJoin()->SetFrom(
        u"LOCREG INNER JOIN FILREG ON (LOCREG.LOCID = FILREG.LOCID)"_s);
    single.SetDefaultTemplateFieldsToTable(u"LOCREG"_s, templateFields_Dest);
    single.SetDefaultTemplateFieldsToTable(u"LOCREG"_s, templateFields_Where);
    // AddOr runs twice, so there are two groups: the first holds the LOCTYPE and DEPTH conditions,
    // the second only INVNAME.
    TWClass_WQOr* first = single.Where()->AddOr();
    first->AddAnd(u"LOCREG.LOCTYPE"_s, u"='BH'"_s, true);
    // The comparison carries "?" in place of a value, and the last argument is false where the two
    // fixed conditions pass true. The default 10 is given as text, the distance 0.5 as a number.
    TWClass_WQAnd* depth = first->AddAnd(u"LOCREG.DEPTH"_s, u">:?"_s, false);
    depth->SetDefaultValue(u"10"_s);
    depth->SetAddDistanceValue(true);
    depth->SetDistanceValue(0.5);
    single.Where()->AddOr()->AddAnd(u"FILREG.INVNAME"_s, u" LIKE 'W%'"_s, true);
    single.Visuals()->AddVisual(u"LOCREG.SHORTNAME"_s, u" : "_s);
    // The second entry passes an empty text and names its sort type, while the first leaves the
    // sort type to the default, so the tree holds both kinds.
    single.Visuals()->AddVisual(u"LOCREG.LONGNAME"_s, QString(), wqvs_DescSort);
    single.Orders()->AddOrder(u"LOCREG.DEPTH"_s)->SetSortType(wqvo_DescSort);
    single.ResultFields()->AddResultField(u"LOCREG.LONGNAME"_s);
    // This text is not derived from the parts above: it filters on PRJ_ID, which no condition here
    // names.
    single.UserSQL()->SetSQL(u"SELECT * FROM LOCREG WHERE PRJ_ID = 'PRJ001'"_s);
    single.SetVisualMacro(u"$LOCREG.SHORTNAME$"_s);
}

// A query with every part filled; a group also holds two projects and three objects.
inline std::unique_ptr<TWClass_WQQuery> MakeTestQueryTree(bool group)
{
    using namespace Qt::StringLiterals;
    // The unique_ptr is the owner handed to the caller. The plain pointers taken from the tree
    // below are only used to fill it and are not deleted here.
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->SetQueryName(group ? u"Wells of the site"_s : u"Deep boreholes"_s);
    query->SetQueryType(wqwqt_SysExecute);
    query->SetQueryExecuteType(group ? wqqet_group : wqqet_sqlselect);
    query->SetQueryResultType(wqqrt_loc);
    query->SetAllowForeignObjects(true);
    query->SetReplaceDefaultBorlexQuery(true);
    query->SetDefaultBorlexQueryName(u"2316"_s);
    TWClass_WQConfig* config = query->QueryConfig();
    config->QueryConditions()->AddString(u"LOCTYPE=BH"_s);
    config->ConfigSysExecute()->SetParentNodeType(wqqn_ProjectQueries);
    config->ConfigSysExecute()->NodeConditions()->AddString(u"LOCTYPE=BH"_s);
    config->ConfigSysExecute()->SetOrderID(3);
    config->ConfigWOM()->SetDetailsForChildsNodes(false);
    config->ConfigWOM()->MethodListQuery()->AddID(4711);
    query->Queries()->SetSortType(wqsqs_AscSort);
    query->Queries()->SetExecuteSequence(true);
    FillTestSingleQuery(*query->SingleQueries()->AddSingleQuery(), u"Boreholes"_s);
    FillTestSingleQuery(*query->SingleQueries()->AddSingleQuery(), u"Wells"_s);
    // This one goes into the sequence list under Queries(), apart from the two in SingleQueries(),
    // so that both lists have content.
    FillTestSingleQuery(*query->Queries()->SequenceQueries()->AddSingleQuery(), u"Only deep"_s);
    TWClass_PreSelection* selection = query->QuerySelections()->AddPreSelection();
    selection->SetSelectionName(u"High water"_s);
    TWClass_Selector* selector = selection->Selectors()->AddSelector();
    selector->SetSelectorName(u"Level"_s);
    selector->SetSelectionObject(u"WAS"_s);
    selector->SetExpressionMacro(u"WAS.LEVEL > %NUMERICPARAM"_s);
    // 2.5, like the distance 0.5 of the single queries, has an exact binary form, so storing it as
    // a floating-point number does not round it.
    selector->SetParamAsNumber(2.5);
    selector->SetAllowQuickConfig(true);
    selector->SetOptions(5);
    if (group) {
        TWClass_WQResult* result = query->QueryResult();
        // Both projects get the same second text, so only the first tells them apart. The objects
        // below refer to it: B7 and B12 to PRJ001, W1 to PRJ002.
        result->CheckAddProject(u"PRJ001"_s, u"Main"_s);
        result->CheckAddProject(u"PRJ002"_s, u"Main"_s);
        result->Objects()->AddLocationObject(u"PRJ001"_s, 7, u"B7"_s);
        result->Objects()->AddLocationObject(u"PRJ001"_s, 12, u"B12"_s);
        result->Objects()->AddLocationObject(u"PRJ002"_s, 1, u"W1"_s);
    }
    return query;
}
