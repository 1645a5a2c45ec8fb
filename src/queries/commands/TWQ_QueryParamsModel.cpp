/*
 * Turns the where tree of one sub-query into a flat list of rows and, on OK, writes the user's
 * entries back into the conditions those rows came from. BuildRows walks the groups and their
 * conditions once; a parameter condition goes through AddParamRow, which picks the control from
 * the field type and the dictionary. Accept pairs the entries with the parameter rows by position
 * and lets AcceptParam check and store each of them. CheckAfterOK reads the same where tree, so it
 * belongs after Accept has succeeded.
 */
#include "queries/commands/TWQ_QueryParamsModel.h"

#include "commands/TW_MessageDialogs.h"
#include "database/schema/TPJO_Database.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/TBorlexStringList.h"
#include "queries/objectqueries/sql/TW_WQQueryHelper.h"
#include "queries/objectqueries/sql/TW_WQSQLParts.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQWhere.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/hooks/TW_DictionaryHooks.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TWQQueryParamsModelDetail {

constexpr uint16_t TextIf = 2400;
constexpr uint16_t TextOr = 2401;
constexpr uint16_t TextAnd = 2402;
constexpr uint16_t TextProjectID = 2126;
constexpr uint16_t TextCaption = 2513;
constexpr uint16_t TextOperatorsAvailable = 1923;
constexpr uint16_t TextEmptyOperator = 7992;
constexpr uint16_t TextEmptyEntry = 7993;
constexpr uint16_t TextOperatorNotInList = 10282;
constexpr uint16_t TextNotADate = 10279;
constexpr uint16_t TextParamsMissing = 2511;
constexpr uint16_t TextNoRestriction = 1913;
constexpr uint16_t TextMakeQuery = 2370;
// Upper limit for an entered distance; AcceptParam clamps to it instead of refusing the entry.
constexpr double MaxDistance = 10000000;

// Inner blanks are collapsed and case is ignored, so "not   in" counts as a list operator just
// like "NOT IN".
bool IsListOperator(const QString& op)
{
    const QString normal = op.simplified().toUpper();
    return normal == u"IN"_s || normal == u"NOT IN"_s;
}

bool IsLikeOperator(const QString& op)
{
    const QString normal = op.simplified().toUpper();
    return normal == u"LIKE"_s || normal == u"NOT LIKE"_s;
}

// The dictionary entry kinds that translate a typed long text into its code.
bool TranslatesLongText(TVAL_InpFldType type)
{
    return type == TVQK_Single || type == TVQK_SingleNorm || type == TVKK_NoEditC;
}

} // namespace TWQQueryParamsModelDetail

using namespace TWQQueryParamsModelDetail;

TWQ_QueryParamsModel::TWQ_QueryParamsModel(TPJO_Database* database, TWClass_WQSingleQuery& single)
    : FDatabase(database), FSingle(single)
{
}

// Can be null for a sub-query without an owning query; Caption then puts an empty name in its
// place.
TWClass_WQQuery* TWQ_QueryParamsModel::OwnerQuery(const TWClass_WQSingleQuery& single)
{
    return WQParentQuery(single);
}

QString TWQ_QueryParamsModel::Caption() const
{
    const TWClass_WQQuery* query = OwnerQuery(FSingle);
    return LocalizedStringFmt(TextCaption, {FSingle.QueryName(), query ? query->QueryName() : QString()});
}

QString TWQ_QueryParamsModel::OperatorHint()
{
    QString text = LocalizedString(TextOperatorsAvailable);
    // The colon is added only when the localized text does not bring its own, so a translation may
    // end either way.
    if (!text.endsWith(u':'))
        text += u':';
    return text + u"    <     <=      =      >=     >     <>    like    in    not like    not in"_s;
}

// The position in this result, not the row index, is what Accept uses to match entries and what
// FailedParam reports. With a heading, a parameter, a joiner and a parameter the result is {1, 3},
// and FailedParam 1 means row 3.
std::vector<size_t> TWQ_QueryParamsModel::ParamRows() const
{
    std::vector<size_t> rows;
    for (size_t i = 0; i < FRows.size(); ++i) {
        if (FRows[i].Kind == TRowKind::Param)
            rows.push_back(i);
    }
    return rows;
}

void TWQ_QueryParamsModel::BuildRows()
{
    // Rows are only ever appended, so a second run would double them. Accept calls this too, and
    // the guard keeps the rows the caller may already have read through Rows().
    if (FBuilt)
        return;
    FBuilt = true;
    const TWClass_WQWhere* where = FSingle.Where();
    const bool andTree = FSingle.AndTree();
    auto helper = TW_Borlex::CreateRoot<TWClass_WQQueryHelper>();
    // A sub-query without a where tree ends the loop at once and has no rows.
    for (qsizetype g = 0; where && g < where->Count(); ++g) {
        const TWClass_WQOr* group = where->Item(g);
        if (!group)
            continue;
        TRow heading;
        // AndTree decides which word joins what. When it is set, groups are joined by "And" and
        // the conditions inside a group by "Or", as in (a or b) and (c or d); otherwise the two
        // are swapped, as in (a and b) or (c and d). The joiner below must therefore use the
        // opposite word of the heading.
        heading.Caption = LocalizedString(g == 0 ? TextIf : (andTree ? TextAnd : TextOr));
        FRows.push_back(heading);
        for (qsizetype c = 0; c < group->AndCount(); ++c) {
            TWClass_WQAnd* condition = group->AndAt(c);
            if (!condition)
                continue;
            if (c > 0) {
                TRow joiner;
                joiner.Kind = TRowKind::Joiner;
                joiner.Caption = LocalizedString(andTree ? TextOr : TextAnd);
                FRows.push_back(joiner);
            }
            if (condition->IsParam()) {
                AddParamRow(*condition);
                continue;
            }
            auto field = TW_Borlex::CreateRoot<TWClass_FieldDef>();
            QString name = condition->FieldName();
            // The display name replaces the column name only when the field definition is found.
            // The project ID column has its own text for the case that it is not, and any other
            // name stays as stored.
            if (helper->FieldDefNeeded(FDatabase, FSingle, condition->FieldName(), *field))
                name = field->Field_LongDisplay();
            else if (name.contains(u".PRJ_ID"_s, Qt::CaseInsensitive))
                name = LocalizedString(TextProjectID);
            TRow row;
            row.Kind = TRowKind::Condition;
            row.Caption = name + u"  "_s + condition->Condition();
            FRows.push_back(row);
        }
    }
}

void TWQ_QueryParamsModel::AddParamRow(TWClass_WQAnd& condition)
{
    auto helper = TW_Borlex::CreateRoot<TWClass_WQQueryHelper>();
    auto field = TW_Borlex::CreateRoot<TWClass_FieldDef>();
    TRow row;
    row.Kind = TRowKind::Param;
    // The row only points to the condition and does not own it. AcceptParam writes through this
    // pointer, so the where tree must not drop the condition while the rows are in use.
    row.Condition = &condition;
    row.Required = condition.ParamRequired();
    QString name = condition.FieldName();
    // Without a field definition the row keeps its defaults, type text and letter C, and is
    // entered in a plain edit without a dictionary.
    if (helper->FieldDefNeeded(FDatabase, FSingle, condition.FieldName(), *field)) {
        row.FieldType = field->FieldTypeType();
        row.TypeLetter = field->Field_TypeC();
        name = field->Field_LongDisplay();
        const QString descriptor = field->Field_Dic();
        const TWClass_DictionaryRegistration* registration =
            dynamic_cast<TWClass_DictionaryRegistration*>(&IBorlexDictionaryRegistration::Current());
        // The descriptor is stored only for a dictionary that may be used and has an input type.
        // An empty descriptor is the sign, here and in DictionaryOf, that the row works without
        // one.
        if (!descriptor.isEmpty() && registration && registration->CanUseDictionary(descriptor)) {
            row.InputType = field->DictionaryInputType();
            if (row.InputType != TV_NoDict)
                row.DictionaryDescriptor = descriptor;
        }
    } else if (name.contains(u".PRJ_ID"_s, Qt::CaseInsensitive)) {
        name = LocalizedString(TextProjectID);
    }
    row.Caption = name + u"  "_s;
    try {
        // Must run before the operator, distance and value are read from the condition below, so
        // that the row shows what the default has set there.
        helper->AssignDefaultParamValue(FDatabase, condition, row.FieldType, condition.DefaultValue());
    } catch (const std::exception&) {
        // A stored default that does not read is shown as it stands; OK checks what the user keeps.
    }
    QString head;
    QString tail;
    TWClass_WQAnd::SplitParamMark(condition.Condition(), head, tail);
    // An operator accepted earlier wins over the one in the condition text. Trimming also removes
    // the blank that AcceptParam appends to a like operator.
    row.Operator = condition.FinalOperator.isEmpty() ? head.trimmed() : condition.FinalOperator.trimmed();
    row.HasDistance = condition.AddDistanceValue();
    row.Distance = condition.DistanceValue();
    if (row.HasDistance) {
        row.Operator = u"="_s;
        row.OperatorEnabled = false;
    }
    row.Value = condition.RuntimeParam;
    // Text that reads as a date is taken over; for a date field the time part is cut, so 45000.75
    // becomes 45000. If it is blank or does not read, a required row starts with the current date
    // or time, while an optional one stays at 0, which means no date.
    if (row.TypeLetter == u'D' || row.TypeLetter == u'S') {
        row.Control = row.TypeLetter == u'D' ? TValueControl::Date : TValueControl::DateTime;
        double value = 0;
        if (!row.Value.trimmed().isEmpty() && Ext_TryStrToDateTimeDMY(row.Value.trimmed(), value))
            row.DateTime = row.TypeLetter == u'D' ? std::floor(value) : value;
        else if (row.Required)
            row.DateTime = row.TypeLetter == u'D' ? std::floor(Ext_NowDateTime()) : Ext_NowDateTime();
    } else if (!row.DictionaryDescriptor.isEmpty()) {
        // These input types choose from texts loaded up front. Every other dictionary type gets a
        // button edit, and multiple choice cannot be typed into at all.
        if (row.InputType == TVKK_NoEditC || row.InputType == TVKK_NoEditK || row.InputType == TVKK_EditK) {
            row.Control = TValueControl::Combo;
            TBorlexStringList longs;
            if (TWClass_DictionaryRegistration* registration = dynamic_cast<TWClass_DictionaryRegistration*>(
                    &IBorlexDictionaryRegistration::Current())) {
                try {
                    registration->GetDefaultLongs(row.DictionaryDescriptor, longs, false);
                } catch (const std::exception&) {
                    // A dictionary that does not load offers no texts; typing still works.
                }
            }
            row.ComboItems = longs.ToQStringList();
        } else {
            row.Control = TValueControl::ButtonEdit;
            row.ReadOnlyValue = row.InputType == TVQK_Multi;
        }
    }
    FRows.push_back(row);
}

// Null when the row has no dictionary or the current registration is of another class; callers
// must test the result. The model may also have no database, in which case null is passed on as
// the owner.
TWClass_Dictionary* TWQ_QueryParamsModel::DictionaryOf(const TRow& row) const
{
    TWClass_DictionaryRegistration* registration =
        dynamic_cast<TWClass_DictionaryRegistration*>(&IBorlexDictionaryRegistration::Current());
    if (row.DictionaryDescriptor.isEmpty() || !registration)
        return nullptr;
    return registration->TryLoadDictionary(row.DictionaryDescriptor,
                                           FDatabase ? FDatabase->OwnerDatabase() : nullptr);
}

// Entry i belongs to the i-th parameter row. Missing entries count as empty: with three parameters
// and two entries the third gets a default TEntry, which is refused if the parameter is required
// and simply clears it if it is optional.
void TWQ_QueryParamsModel::Accept(const std::vector<TEntry>& entries)
{
    BuildRows();
    const std::vector<size_t> params = ParamRows();
    for (size_t i = 0; i < params.size(); ++i) {
        // Both marks are set before the check, so an exception leaves them pointing at the refused
        // parameter. Only a run through all parameters resets FailedParam to -1.
        FailedParam = static_cast<int>(i);
        FailedOnOperator = false;
        AcceptParam(FRows[params[i]], i < entries.size() ? entries[i] : TEntry());
    }
    FailedParam = -1;
}

// All refusals raised here come before the first write to the condition, so a refused parameter
// keeps its former operator and value. Keep new checks above the assignment of RuntimeParam.
void TWQ_QueryParamsModel::AcceptParam(const TRow& row, const TEntry& entry)
{
    TWClass_WQAnd& condition = *row.Condition;
    // A refusal names the field as the row shows it, not by its column in the database.
    const QString fieldCaption = row.Caption.trimmed();
    // A distance row ignores the entered operator, which its disabled control could not change
    // anyway.
    const QString op = row.HasDistance ? u"="_s : entry.Operator.trimmed();
    const bool dates = row.TypeLetter == u'D' || row.TypeLetter == u'S';
    if (row.Required) {
        if (op.isEmpty()) {
            FailedOnOperator = true;
            throw EBorlexError::CreateRes(TextEmptyOperator);
        }
        // An invalid date passes this test on purpose: it is refused further down as not being a
        // date, which tells the user more than an empty entry would.
        if ((dates && entry.DateValid && entry.DateTime <= 0) || (!dates && entry.Value.trimmed().isEmpty()))
            throw EBorlexError::CreateRes(TextEmptyEntry);
    }
    // An empty operator gets here only for an optional parameter and is accepted. Anything else
    // must be in the fixed list, because the operator becomes part of the condition and is not
    // bound like the value.
    if (!op.isEmpty() && !TWClass_WQAnd::IsAllowedOperator(op)) {
        FailedOnOperator = true;
        throw EBorlexError::CreateResFmt(TextOperatorNotInList, {op});
    }
    const bool list = IsListOperator(op);
    const bool like = IsLikeOperator(op);
    QString runtime;
    bool hasValue = false;
    bool isList = false;
    TWDO_SQLValue value;
    QList<TWDO_SQLValue> values;
    if (dates) {
        if (!entry.DateValid)
            throw EBorlexError::CreateResFmt(TextNotADate, {entry.Value, fieldCaption});
        // A date-time of 0 is no entry, so an optional date left blank ends with hasValue false.
        if (entry.DateTime > 0) {
            const bool date = row.TypeLetter == u'D';
            // The text kept for display and the bound value are both made from the same rounded
            // number, so the two cannot differ.
            const double when = date ? std::floor(entry.DateTime) : entry.DateTime;
            runtime = date ? Ext_DateToStrDMY(when) : Ext_DateTimeToStrMs(when);
            value = date ? TWDO_SQLValue::FromDate(when) : TWDO_SQLValue::FromTimeStamp(when);
            hasValue = true;
        }
    } else {
        // The typed text is kept for showing it again, while the text that is bound may be trimmed
        // or replaced by a dictionary code. If a long text "Oak" has the code "12", the row still
        // shows "Oak" and the query gets "12".
        runtime = entry.Value;
        QString text = entry.Value;
        if (row.TypeLetter == u'N')
            text = text.trimmed();
        if (!text.trimmed().isEmpty()) {
            hasValue = true;
            // The order of the branches matters: a list is split even for a number field, and its
            // items are not translated through the dictionary.
            if (list) {
                // Each item bound on its own, typed for the field.
                values = WQParamValueList(text, row.TypeLetter == u'N' ? row.FieldType : brlxft_Text,
                                          fieldCaption);
                // A number field compared with like is not parsed as a number, since a pattern
                // would not read as one; it is bound as text below.
                isList = true;
            } else if (row.TypeLetter == u'N' && !like) {
                value = WQTypedParamValue(text, row.FieldType, fieldCaption);
            } else {
                // A text that the dictionary does not know, or whose code is empty, is bound as
                // typed.
                if (TranslatesLongText(row.InputType)) {
                    QString code;
                    if (const TWClass_Dictionary* dictionary = DictionaryOf(row);
                        dictionary && dictionary->SEARCH_CodeStringByDefaultLong(text, code) &&
                        !code.isEmpty())
                        text = code;
                }
                value = TWDO_SQLValue::FromText(text);
            }
        }
    }
    // An entry of blanks only has no value, so it clears what an earlier OK left here.
    condition.RuntimeParam = hasValue ? runtime : QString();
    condition.SetLastParamValue(condition.RuntimeParam);
    // The blank after a like operator is stored with it, "like" becoming "like ". Code that reads
    // the operator back has to trim it, as AddParamRow does.
    condition.SetFinalOperatorParam(like ? op + u' ' : op);
    // Values of an earlier OK are dropped first, so that a change from a list to a single value,
    // or to none, leaves no old items behind.
    condition.FinalValues.clear();
    condition.FinalValueIsList = false;
    const TSQLDialect dialect = WQDialectOf(FDatabase);
    // Read only after the new operator is stored, so that the head is not taken from the
    // condition's former state.
    const QString head = condition.ParamHead();
    // Without a value the final condition is emptied, whatever operator was entered.
    if (!hasValue)
        condition.SetFinalConditionParam(QString());
    else if (isList)
        condition.SetFinalConditionList(head, values, dialect);
    else
        condition.SetFinalConditionValue(head, value, dialect);
    // Out-of-range distances are pulled to the nearest limit: -5 is stored as 0 and 25000000 as
    // 10000000.
    if (row.HasDistance)
        condition.SetDistanceValue(std::clamp(entry.Distance, 0.0, MaxDistance));
}

// Missing required values are reported before the question about an unrestricted query, so the
// user is not asked about a query that cannot run yet.
bool TWQ_QueryParamsModel::CheckAfterOK() const
{
    const TWClass_WQWhere* where = FSingle.Where();
    if (!where)
        return true;
    if (where->HasEmptyParams())
        throw EBorlexError::CreateRes(TextParamsMissing);
    // The question comes up only for a sub-query that has parameters and whose clause is empty
    // with the values just set. No is the default button, and any answer other than Yes counts as
    // a refusal.
    if (where->HasParams() && where->GetWhereClausel(WQBuildOption(qbusqlo_Execute), false).isEmpty())
        return MessageDialogRes(TextNoRestriction, TextMakeQuery, {mbYes, mbNo}, mbNo, mtConfirmation) ==
               mrYes;
    return true;
}
