// The parameters of the SQL builder: values of parameter conditions, the questions to the user and
// the readable where tree.

#include "queries/objectqueries/sql/TW_WQQueryHelper.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/util/TW_AutomationState.h"
#include "queries/objectqueries/sql/TW_WQSQLParts.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQQueries.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQWhere.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/formula/FormulaLanguage.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWWQQueryHelperParamsDetail {

const QString SysDateMacro = u"$%SYSDATE$"_s;

TW_Borlex* OwnerOf(TPJO_Database* database)
{
    return database ? database->OwnerDatabase() : nullptr;
}

// The application's question for the parameters of one single query; an unassigned event, and
// every event while an automation request runs, answers false without showing anything.
bool AskParams(TPJO_Database* database, TWClass_WQSingleQuery& single)
{
    TWClass_BorlexApplication* application = BorlexApplication();
    if (!application || !application->OnUIInputQueryParams || AutomationState().AutomationQuietMode)
        return false;
    return application->OnUIInputQueryParams(OwnerOf(database), &single);
}

bool AskSequence(TPJO_Database* database, TWClass_WQQuery& query)
{
    TWClass_BorlexApplication* application = BorlexApplication();
    if (!application || !application->OnUIQuerySequence || AutomationState().AutomationQuietMode)
        return false;
    return application->OnUIQuerySequence(OwnerOf(database), &query);
}

} // namespace TWWQQueryHelperParamsDetail

using namespace TWWQQueryHelperParamsDetail;

void TWClass_WQQueryHelper::AssignParamValues(TPJO_Database* database, TWClass_WQSingleQuery& single,
                                              TWQ_ParamsSourceOptions sources)
{
    const bool defaults = (sources & WQParamsSource(tsqps_DefaultValue)) != 0;
    single.Where()->ForEachAnd([&](TWClass_WQAnd& condition) {
        if (!condition.IsParam())
            return;
        QString value;
        if (defaults) {
            value = condition.DefaultValue();
        } else {
            value = condition.LastParamValue();
            condition.FinalOperator = condition.LastOperator();
        }
        if (value.isEmpty() ||
            (!condition.FinalCondition.isEmpty() && !condition.FinalCondition.contains(u":?"_s)))
            return;
        AssignDefaultParamValue(database, condition,
                                GetQueryFieldType(database, single, condition.FieldName()), value);
    });
}

void TWClass_WQQueryHelper::AssignDefaultParamValue(TPJO_Database* database, TWClass_WQAnd& condition,
                                                    TBorlexFieldType fieldType, const QString& usedDefault)
{
    QString value = usedDefault;
    if (value.contains(SysDateMacro, Qt::CaseInsensitive)) {
        const double now = Ext_NowDateTime();
        value.replace(SysDateMacro, QString::number(static_cast<qint64>(std::floor(now))),
                      Qt::CaseInsensitive);
        double day = 0;
        if (!CalculateFormulaValue(value, day))
            day = now;
        value = Ext_DateToStrDMY(day);
    }
    if (condition.RuntimeParam.isEmpty())
        condition.RuntimeParam = value;
    // An empty number, date or text is no value: an optional condition then drops out.
    if (condition.RuntimeParam.trimmed().isEmpty()) {
        condition.RuntimeParam.clear();
        return;
    }
    const TSQLDialect dialect = WQDialectOf(database);
    const QString head = condition.ParamHead();
    if (condition.LastOperator().trimmed().compare(u"IN"_s, Qt::CaseInsensitive) == 0) {
        condition.SetFinalConditionList(
            head, WQParamValueList(condition.RuntimeParam, fieldType, condition.FieldName()), dialect);
        return;
    }
    condition.SetFinalConditionValue(
        head, WQTypedParamValue(condition.RuntimeParam, fieldType, condition.FieldName()), dialect);
}

bool TWClass_WQQueryHelper::ParamsNeeded(TPJO_Database* database, TWClass_WQSingleQuery& single,
                                         TWQ_ParamsSourceOptions sources)
{
    const TWClass_WQQuery* query = WQParentQuery(single);
    if (single.QueryType() == wqsqt_UserSQL || !query)
        return true;
    if ((sources & WQParamsSource(tsqps_LastValue)) != 0)
        AssignParamValues(database, single, sources);
    const bool missing = single.Where()->CheckFinalConditions();
    if ((missing && (sources & WQParamsSource(tsqps_DisableDialog)) == 0) || query->GetNewParams)
        return AskParams(database, single);
    return true;
}

bool TWClass_WQQueryHelper::CheckSequenceParams(TPJO_Database* database, TWClass_WQQuery& query,
                                                TWQ_ParamsSourceOptions sources)
{
    if (query.GetNewParams) {
        query.GetNewParams = false;
        return AskSequence(database, query);
    }
    const TWClass_WQSingleQueries* sequence = query.Queries()->SequenceQueries();
    const qsizetype count = sequence ? sequence->Count() : 0;
    bool missing = false;
    for (qsizetype i = 0; i < count && !missing; ++i) {
        TWClass_WQSingleQuery* single = sequence->Item(i);
        if (!single || single->QueryType() == wqsqt_UserSQL)
            continue;
        if ((sources & WQParamsSource(tsqps_LastValue)) != 0)
            AssignParamValues(database, *single, sources);
        missing = single->Where()->CheckFinalConditions();
    }
    if ((sources & WQParamsSource(tsqps_DisableDialog)) != 0)
        return true;
    if (count == 0 || missing)
        return AskSequence(database, query);
    return true;
}

QString TWClass_WQQueryHelper::GetConditionDescription(TPJO_Database* database, TWClass_WQSingleQuery& single)
{
    const TWClass_WQWhere* where = single.Where();
    const bool andTree = single.AndTree();
    QString text;
    for (qsizetype g = 0; g < where->Count(); ++g) {
        const TWClass_WQOr* group = where->Item(g);
        if (!group)
            continue;
        if (g > 0)
            text += u"\r\n"_s;
        text += LocalizedString(g == 0 ? 2400 : (andTree ? 2402 : 2401)) + u"\r\n\r\n"_s;
        for (qsizetype c = 0; c < group->AndCount(); ++c) {
            TWClass_WQAnd* condition = group->AndAt(c);
            if (!condition)
                continue;
            if (c > 0)
                text += u"    "_s + LocalizedString(andTree ? 2401 : 2402) + u"\r\n"_s;
            auto field = TW_Borlex::CreateRoot<TWClass_FieldDef>();
            const bool found = FieldDefNeeded(database, single, condition->FieldName(), *field);
            QString name;
            if (found)
                name = field->Field_LongDisplay();
            else if (condition->FieldName().contains(u".PRJ_ID"_s, Qt::CaseInsensitive))
                name = LocalizedString(2126);
            else
                name = condition->FieldName();
            if (condition->IsParam()) {
                AssignDefaultParamValue(database, *condition, found ? field->FieldTypeType() : brlxft_Text,
                                        condition->DefaultValue());
                const QString value = condition->RuntimeParam.isEmpty() ? u"---"_s : condition->RuntimeParam;
                text += u"    "_s + name + u"   "_s + condition->ParamHead() + u"   "_s + value + u"\r\n"_s;
            } else {
                text += u"    "_s + name + u"  "_s + condition->Condition() + u"\r\n"_s;
            }
        }
    }
    return text.isEmpty() ? u"----"_s : text;
}
