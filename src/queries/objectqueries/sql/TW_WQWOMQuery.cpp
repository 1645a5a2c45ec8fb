/*
 * Runs the single queries of an object query against the database and turns their rows into the
 * result's objects; it also writes the hint texts that describe a single query. ExecuteWOMQuery
 * walks the single queries, ExecuteWOMSingleQuery gets the statement from GetExecuteSQL, reads it,
 * and reduces the rows to TRowObject entries before it touches the result. Rows come either
 * straight from the read or from a filled table, and TRowValues hides that difference from the
 * code that names and identifies them. In a sequence the first query adds objects and the later
 * ones mark those to keep, so their order matters. InstallQueryExecution must have run before
 * callers can reach this through IBorlexQueryExecution.
 */
#include "queries/objectqueries/sql/TW_WQWOMQuery.h"

#include "database/model/IBorlexQueryExecution.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectParams.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_SystemUtils.h"
#include "queries/objectqueries/sql/TW_WQSQLParts.h"
#include "querymodel/TW_WQModelServices.h"
#include "querymodel/TW_WQQueries.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTables.h"
#include "querymodel/TW_WQTemplateDef.h"
#include "querymodel/TW_WQVisual.h"
#include "querymodel/TW_WQVisuals.h"
#include "querymodel/TW_WQWhere.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/objecttypes/TW_UserRights.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"
#include "sql/TWDO_DF_ReadCommandSet.h"

#include <QSet>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WQWOMQuery, TWClass_WQQueryHelper)

namespace TWWQWOMQueryDetail {

// Both texts wrap a caught error through WQRaiseWithText: 10280 takes the name of the single query
// as its argument, 10285 the name of the database.
constexpr uint16_t TextSingleQueryFailed = 10280;
constexpr uint16_t TextConnectionLost = 10285;

// The busy cursor while rows become objects, restored on every way out.
class TBusyCursorScope
{
public:
    TBusyCursorScope() { BeginBusyCursor(); }
    ~TBusyCursorScope() { EndBusyCursor(); }
    // A copy would call EndBusyCursor a second time for one BeginBusyCursor, so copying is ruled
    // out.
    TBusyCursorScope(const TBusyCursorScope&) = delete;
    TBusyCursorScope& operator=(const TBusyCursorScope&) = delete;
};

// Reads an object number from text and gives 0 for text that is no number, the empty text
// included. "42" is taken by the integer reading; "42.0" fails there and comes out as 42 through
// the rounded double.
int32_t LocationNumber(const QString& text)
{
    bool ok = false;
    const int32_t number = text.toInt(&ok);
    if (ok)
        return number;
    // A number column may come as "42.0".
    const double value = text.trimmed().toDouble(&ok);
    return ok ? static_cast<int32_t>(std::lround(value)) : 0;
}

// The values of one result row, from a table's record or straight from the read.
class TRowValues
{
public:
    virtual ~TRowValues() = default;
    virtual qsizetype Count() const = 0;
    // The text of column c; empty past the last column.
    virtual QString Text(qsizetype c) const = 0;
    // The default goes through a temporary string; TReadRowValues overrides it to append from the
    // read's buffer without one.
    virtual void AppendTo(QString& text, qsizetype c) const { text += Text(c); }
    // The UTF-16 units of column c appended.
    virtual void AppendUnits(std::u16string& units, qsizetype c) const
    {
        // The local string has to stay alive until the append is done, because utf16() points into
        // it. The explicit size keeps the append from depending on a terminator.
        const QString text = Text(c);
        units.append(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size()));
    }
    // The object number in column c.
    virtual int32_t Number(qsizetype c) const { return LocationNumber(Text(c)); }
};

// Row values backed by a table record. It holds a reference to the record, so it must not outlive
// the record or the table that owns it.
class TRecordRowValues final : public TRowValues
{
public:
    // The column count comes from the table's structure and is taken once, so the structure must
    // not change while this object is in use.
    TRecordRowValues(const TWClass_Table& table, const TWClass_Record& record)
        : FColumns(table.TableStructure()->FieldDefs()->Count()), FRecord(record)
    {
    }
    qsizetype Count() const override { return FColumns; }
    QString Text(qsizetype c) const override { return FRecord.GetValue(c); }

private:
    qsizetype FColumns;
    const TWClass_Record& FRecord;
};

// The values of a row as the read hands them out, valid during the read's call only.
class TReadRowValues final : public TRowValues
{
public:
    // Keeps the pointer without copying the values. Whatever is needed after the call has to be
    // taken out as text or number first, as RowObject and TVisualNamer do.
    TReadRowValues(const TWDO_ReadValue* values, int32_t count) : FValues(values), FCount(count) {}
    qsizetype Count() const override { return FCount; }
    QString Text(qsizetype c) const override
    {
        // The index is checked before the value is touched, so a column outside the row and an
        // empty value both give an empty string.
        return c >= 0 && c < FCount && !FValues[c].IsEmpty() ? FValues[c].ToString() : QString();
    }
    void AppendTo(QString& text, qsizetype c) const override
    {
        if (c < 0 || c >= FCount || FValues[c].IsEmpty())
            return;
        const TWDO_ReadValue& value = FValues[c];
        // A value carries its text in one of two forms: a set Latin1 pointer means one byte per
        // character, otherwise Utf16 holds the units. Size counts characters in both cases.
        if (value.Latin1)
            text.append(QLatin1StringView(value.Latin1, value.Size));
        else
            text.append(QStringView(value.Utf16, value.Size));
    }
    void AppendUnits(std::u16string& units, qsizetype c) const override
    {
        if (c < 0 || c >= FCount || FValues[c].IsEmpty())
            return;
        const TWDO_ReadValue& value = FValues[c];
        if (value.Latin1)
            units.append(value.Latin1, value.Latin1 + value.Size);
        else
            units.append(value.Utf16, size_t(value.Size));
    }
    int32_t Number(qsizetype c) const override
    {
        // Plain digits, as number columns come, are read in place.
        if (c >= 0 && c < FCount && FValues[c].Size > 0 && FValues[c].Size <= 9) {
            const TWDO_ReadValue& value = FValues[c];
            int32_t number = 0;
            bool digits = true;
            for (qsizetype i = 0; digits && i < value.Size; ++i) {
                // The cast through uchar keeps a byte above 127 from turning negative where char
                // is signed.
                const char16_t unit = value.Latin1 ? char16_t(uchar(value.Latin1[i])) : value.Utf16[i];
                digits = unit >= u'0' && unit <= u'9';
                // This also runs for the unit that just failed the digit test; the sum is then
                // dropped, since digits is false and the loop ends.
                number = number * 10 + (unit - u'0');
            }
            if (digits)
                return number;
        }
        return LocationNumber(Text(c));
    }

private:
    const TWDO_ReadValue* FValues;
    int32_t FCount;
};

// The display name of rows of a single query without a macro: the view columns behind the key
// columns, each followed by its view's extension; the last key column where that is empty.
class TVisualNamer
{
public:
    // The extensions are collected once per single query so that naming a row needs no access to
    // the visuals. keyColumns is the number of leading columns that identify the object, and it
    // must be at least 1 because Name falls back to the last of them.
    TVisualNamer(const TWClass_WQSingleQuery& single, int keyColumns)
        : FUserSQL(single.QueryType() == wqsqt_UserSQL), FKeyColumns(keyColumns)
    {
        const TWClass_WQVisuals* visuals = single.Visuals();
        for (qsizetype v = 0; visuals && v < visuals->Count(); ++v) {
            const TWClass_WQVisual* visual = visuals->Item(v);
            // A missing visual still adds an empty entry: the position in the list has to match
            // the position of the view column.
            FExtensions.push_back(visual ? visual->ExtendText() : QString());
        }
    }

    // Joins the view columns in order. With two key columns and two views, columns 3 and 4
    // (counted from 1) are joined, each followed by its own extension, and a fifth column is
    // ignored unless the query is a user's statement.
    QString Name(const TRowValues& values) const
    {
        const qsizetype columns = values.Count();
        const auto views = static_cast<qsizetype>(FExtensions.size());
        // A user's statement takes part with all its columns; the other types stop at the last
        // view, so further selected columns do not get into the name. The min guards against a row
        // with fewer columns than expected.
        const qsizetype last = FUserSQL ? columns : std::min(columns, FKeyColumns + views);
        QString name;
        // One view column, as most queries have: its text is the name, made once.
        const bool oneColumn = last == FKeyColumns + 1;
        if (oneColumn) {
            name = values.Text(FKeyColumns);
            if (views > 0)
                name += FExtensions.front();
        }
        // c counts columns from 1, hence c - 1 for the access and c - FKeyColumns - 1 for the view
        // that belongs to it.
        for (qsizetype c = FKeyColumns + 1; !oneColumn && c <= last; ++c) {
            values.AppendTo(name, c - 1);
            // A user's statement may select more columns than the query has view fields.
            const qsizetype view = c - FKeyColumns - 1;
            if (view < views)
                name += FExtensions[size_t(view)];
        }
        // With two key columns this is the object number, with one it is the number or the
        // measuring point id, so a row with empty views can still be told apart.
        if (name.isEmpty())
            name = values.Text(FKeyColumns - 1);
        return name;
    }

private:
    bool FUserSQL;
    qsizetype FKeyColumns;
    std::vector<QString> FExtensions;
};

// The distinct project ids of a read's rows, each made once (rows sorted by name come from every
// project in turn), with what the read found out about each.
class TReadProjects
{
public:
    struct TProject
    {
        QString ID;
        // -1 not asked yet, else whether the user may not see the project.
        int8_t Hidden = -1;
        // Set once the project has been handed to the project adder, so later rows of the same
        // project skip that call.
        bool EntryChecked = false;
    };

    // The number of the project whose id is the units.
    size_t Of(const std::u16string& units)
    {
        // The current size is the number a new project would get, and it is used only if the id
        // was not there yet. The ids A, B, A therefore give 0, 1, 0. Map and vector must grow
        // together for the numbers to stay right.
        const auto [found, added] = FNumbers.try_emplace(units, FProjects.size());
        // The units as they stand (an empty id as the rows give it: no text).
        if (added)
            FProjects.push_back({units.empty() ? QString()
                                               : QString(reinterpret_cast<const QChar*>(units.data()),
                                                         qsizetype(units.size()))});
        return found->second;
    }
    size_t Of(const QString& id)
    {
        return Of(std::u16string(reinterpret_cast<const char16_t*>(id.constData()), size_t(id.size())));
    }
    // The reference is valid until the next call of Of adds a project, because the vector may move
    // its entries. Rows store the number for that reason.
    TProject& operator[](size_t number) { return FProjects[number]; }

private:
    // Maps the id's units to the index in FProjects.
    std::unordered_map<std::u16string, size_t> FNumbers;
    std::vector<TProject> FProjects;
};

// One row of a result as it becomes an object.
struct TRowObject
{
    // The number in the read's projects.
    size_t Project = 0;
    // Measuring points only.
    QString Invid;
    // 0 when the row's text held no readable number.
    int32_t Location = 0;
    QString Name;
};

// Takes the identity of a row; the caller fills in Name. The column layout depends on the query:
// measuring points have their id in column 0, a query under a project has the object number there,
// and any other query has the project id in column 0 and the number in column 1. units is a
// scratch buffer the caller keeps across rows so that its memory is reused.
TRowObject RowObject(const TRowValues& values, TWQ_QueryResultType resultType, const QString& fixedProject,
                     bool hasProject, TReadProjects& projects, std::u16string& units)
{
    TRowObject row;
    if (resultType == wqqrt_mes) {
        // The id itself contains project and location: "ABCDEF0042X" gives project "ABCDEF" from
        // the first six characters and location 42 from the next four. Anything past 16 characters
        // is cut off, so later lookups use the shortened id.
        row.Invid = values.Text(0).left(16);
        row.Project = projects.Of(row.Invid.left(6));
        row.Location = LocationNumber(row.Invid.mid(6, 4));
    } else if (hasProject) {
        row.Project = projects.Of(fixedProject);
        row.Location = values.Number(0);
    } else {
        units.clear();
        values.AppendUnits(units, 0);
        row.Project = projects.Of(units);
        row.Location = values.Number(1);
    }
    return row;
}

// The rows of the statement handed to the reader as they are read, the table taking the columns'
// structure only; the number of rows.
int32_t ReadRowObjects(TPJO_Database& database, const TWDO_SQLStatement& statement, TWClass_Table& table,
                       const std::function<void(const TRowValues&)>& reader)
{
    TWDO_DF_ReadCommandSet set;
    // The set owns the command; the reference stays usable as long as set lives, which covers the
    // structure calls after the read.
    TWDO_DF_ReadCommand& command = *set.Add(std::make_unique<TWDO_DF_ReadCommand>());
    command.SQLCmd.SQLCmd = statement.Text;
    command.BoundValues = statement.Values();
    // The column definitions go to the command before the read and come back after it. Without the
    // way back the table would have no fields for PrepareResultFields to name.
    table.TableStructure()->FieldDefs()->AssignToDFTabDef(command.TabDef);
    command.CommandOptions = TReadTableContentOption::rtcoo_ExpandStructure;
    command.RecIDField = -1;
    command.ReadColumns = -1;
    int32_t count = 0;
    // The callback captures local variables by reference, so it may run only while this function
    // does. A reader that throws leaves the count unreturned, and the caller has to drop the rows
    // collected so far.
    command.ValueReader = [&](int32_t, const TWDO_ReadValue* values, int32_t columns) {
        ++count;
        reader(TReadRowValues(values, columns));
    };
    database.WDO_RunReadOnly([&] { database.WDO_ReadCommandSet(set); });
    table.TableStructure()->FieldDefs()->AppendFieldsFromDFTabDef(command.TabDef);
    table.TableStructure()->FieldDefs()->GetPhysDataTypesFromDFTabDef(command.TabDef);
    return count;
}

// The field names of a system structure, one per line.
QStringList SystemFieldNames(const QString& descriptor)
{
    // An unknown descriptor gives an empty list, which adds nothing to the hint.
    QStringList names;
    if (const TWClass_TableStructure* structure = SystemStructures().GetSystemStructure(descriptor)) {
        for (qsizetype f = 0; f < structure->FieldDefs()->Count(); ++f)
            names.append(structure->FieldDefs()->FieldDef(f)->Field_Name());
    }
    return names;
}

// LOCREG, FILREG and PRBREG are looked up among the system structures, ignoring case; other names
// go to the object type definitions. A table found in neither place gives an empty list.
QStringList TableFieldNames(const TWClass_ObjectTypeDefinitions& definitions, const QString& table)
{
    for (const QString& system : {u"LOCREG"_s, u"FILREG"_s, u"PRBREG"_s}) {
        if (table.compare(system, Qt::CaseInsensitive) == 0)
            return SystemFieldNames(system);
    }
    QStringList names;
    if (const TWClass_TableStructure* structure = definitions.TableStructureByDescriptor(table)) {
        for (qsizetype f = 0; f < structure->FieldDefs()->Count(); ++f)
            names.append(structure->FieldDefs()->FieldDef(f)->Field_Name());
    }
    return names;
}

// Turns names into list lines, "Pump" into " - Pump"; the input list stays as it is.
QStringList Listed(const QStringList& names)
{
    QStringList lines;
    for (const QString& name : names)
        lines.append(u" - "_s + name);
    return lines;
}

// Descriptors without a known object type are left out, so the result can be shorter than the
// input.
QStringList ObjectTypeNames(const TWClass_ObjectTypeDefinitions& definitions, const QStringList& descriptors)
{
    QStringList names;
    for (const QString& descriptor : descriptors) {
        if (const TWClass_ObjectType* type = definitions.FindObjectType(descriptor))
            names.append(type->DisplayNameUILocalized());
    }
    return names;
}

// Connects the query model's interface to the runner. Each call creates its own
// TWClass_WQWOMQuery, so nothing is carried over from one execution to the next.
class TQueryExecution final : public IBorlexQueryExecution
{
public:
    void ExecuteWOMQuery(TWClass_Database& database, TWClass_WQQuery& query,
                         const TWClass_ProjectParams* projectParams, TWQ_ParamsSourceOptions sources,
                         const QString& unitSystem, uint32_t convertValuesOptions) const override
    {
        TPJO_Database* physical = database.WDODatabase();
        // Without a physical database nothing runs, and the query keeps its result and its
        // Executed flag.
        if (!physical)
            return;
        auto runner = TW_Borlex::CreateRoot<TWClass_WQWOMQuery>();
        runner->ExecuteWOMQuery(*physical, query, projectParams, sources, unitSystem, convertValuesOptions);
    }
};

} // namespace TWWQWOMQueryDetail

using namespace TWWQWOMQueryDetail;

void InstallQueryExecution()
{
    // Static, because Install receives its address and the object has to exist for the rest of the
    // program. A second call installs the same object again.
    static TQueryExecution execution;
    IBorlexQueryExecution::Install(&execution);
}

// Builds the statement for one single query without running it. An empty projectID means the whole
// database, anything else limits the statement to that project.
TWDO_SQLStatement TWClass_WQWOMQuery::GetExecuteSQL(TPJO_Database& database, TWClass_WQSingleQuery& single,
                                                    const QString& projectID, TWQ_QueryResultType resultType,
                                                    TWQ_QueryBuildSQLOptions options)
{
    CheckQueryFragments(&database, single);
    const TWQ_QueryDestNodeLevel level = projectID.isEmpty() ? wqqnl_database : wqqnl_project;
    const TWClass_WQQuery* query = WQParentQuery(single);
    // A query run under a project without a tree object of its own is restricted to the project.
    const QString objectID = query && !query->TemplateObjID.isEmpty() ? query->TemplateObjID : projectID;
    switch (single.QueryType()) {
    case wqsqt_DefaultJoin:
    case wqsqt_UserJoin: {
        TWDO_SQLStatement statement;
        QStringList tables;
        // Fills tables, which the FROM list, the join condition and the order all work from, so it
        // has to come before them.
        CheckTablesUsed(&database, single, tables, resultType);
        QStringList items;
        QString text = u"SELECT "_s + BuildSelectList(&database, single, options, items, resultType, level) +
                       u" FROM "_s + BuildFromList(database, tables) + u' ';
        // The statement is handed to the WHERE builders so that they can bind values to it. Its
        // Text is set last, once all parts are joined.
        QString where = level == wqqnl_database
                            ? TWClass_WQSingleQuery::GetDatabaseJoinedWhere(tables)
                            : TWClass_WQSingleQuery::GetProjectJoinedWhere(projectID, tables, &statement);
        where = single.AppendWhere(where, options, &statement);
        if (!where.isEmpty())
            text += u" WHERE "_s + where;
        text += u' ' + single.GetOrderBy(resultType, tables);
        statement.Text = text;
        return statement;
    }
    case wqsqt_UserSQL:
        return TWDO_SQLStatement(GetUserSQLText(&database, single, objectID));
    case wqsqt_UserTemplate: {
        QString previous;
        TWClass_WQQuery* owner = WQParentQuery(single);
        // GetUserTemplateSQL takes no object id, so it is passed through the owner's TemplateObjID
        // for the length of the call. The old value is put back on success and on an exception;
        // otherwise the next run of the query would be tied to this project.
        if (owner) {
            previous = owner->TemplateObjID;
            owner->TemplateObjID = objectID;
        }
        TWDO_SQLStatement statement;
        try {
            statement = GetUserTemplateSQL(&database, single, level, options);
        } catch (...) {
            if (owner)
                owner->TemplateObjID = previous;
            throw;
        }
        if (owner)
            owner->TemplateObjID = previous;
        statement.Text = single.Tables()->AddDBOwnerNames(database.DBOwner(), statement.Text);
        return statement;
    }
    }
    // Reached for a query type not handled above; the statement is then empty.
    return {};
}

// Runs a query once: while Executed is set, further calls return at once and the existing result
// stays. An exception from a single query leaves Executed unset, so the next call starts again
// with a cleared result.
void TWClass_WQWOMQuery::ExecuteWOMQuery(TPJO_Database& database, TWClass_WQQuery& query,
                                         const TWClass_ProjectParams* projectParams,
                                         TWQ_ParamsSourceOptions sources, const QString& unitSystem,
                                         uint32_t convertValuesOptions)
{
    if (query.Executed)
        return;
    TWClass_WQQueries* queries = query.Queries();
    if (!queries)
        return;
    query.RecCnt = 0;
    if (queries->ExecuteSequence()) {
        // The parameters of the whole sequence are settled before the old result is cleared. If
        // this fails, the objects found earlier remain and the query does not count as executed.
        if (!CheckSequenceParams(&database, query, sources))
            return;
        query.ClearResult();
        const TWClass_WQSingleQueries* sequence = queries->SequenceQueries();
        for (qsizetype i = 0; sequence && i < sequence->Count(); ++i) {
            TWClass_WQSingleQuery* single = sequence->Item(i);
            // The dialog is switched off for the steps because CheckSequenceParams has already
            // dealt with the parameters of them all.
            ExecuteWOMSingleQuery(database, *single, projectParams, WQParamsSource(tsqps_DisableDialog),
                                  unitSystem, convertValuesOptions);
            // Only the first step can insert objects, so the sum is what that step added; objects
            // removed by later steps are not subtracted.
            query.RecCnt += single->Inserted;
        }
        query.Executed = true;
        return;
    }
    query.ClearResult();
    const TWClass_WQSingleQueries* singles = queries->SingleQueries();
    for (qsizetype i = 0; singles && i < singles->Count(); ++i) {
        TWClass_WQSingleQuery* single = singles->Item(i);
        ExecuteWOMSingleQuery(database, *single, projectParams, sources, unitSystem, convertValuesOptions);
        // A single query that returned early, for instance because its parameters were not given,
        // adds 0 here and the loop goes on with the next.
        query.RecCnt += single->Inserted;
    }
    query.Executed = true;
    query.ReSortResultObjects();
    query.GetNewParams = false;
}

// Works in stages: settle the parameters, build and read the statement, prepare the fields,
// filter, reduce the rows, and add or mark the objects. RecCnt is the number of rows read,
// Inserted the number of objects added, so Inserted can be smaller when rows are hidden or
// repeated.
void TWClass_WQWOMQuery::ExecuteWOMSingleQuery(TPJO_Database& database, TWClass_WQSingleQuery& single,
                                               const TWClass_ProjectParams* projectParams,
                                               TWQ_ParamsSourceOptions sources, const QString& unitSystem,
                                               uint32_t convertValuesOptions)
{
    single.Inserted = 0;
    TWClass_WQQuery* query = WQParentQuery(single);
    if (!query)
        return;
    if ((sources & WQParamsSource(tsqps_DisableDialog)) != 0) {
        // A user's own statement is left out of this check; the other types have their conditions
        // checked here.
        if (single.QueryType() != wqsqt_UserSQL)
            single.Where()->CheckFinalConditions();
    } else if (!ParamsNeeded(&database, single, WQParamsSource(tsqps_DefaultValue))) {
        return;
    }
    TWClass_WQResult& result = *query->QueryResult();
    TWClass_WQResultObjects& objects = *result.Objects();
    if (projectParams)
        result.CheckAddProject(*projectParams);
    const TWClass_WQSingleQueries* sequence = query->Queries()->SequenceQueries();
    // True from the second query of a sequence on. With three queries the first adds objects as
    // usual, and the second and third each narrow down what is there.
    const bool sequenceStep = query->Queries()->ExecuteSequence() && sequence && sequence->Count() > 0 &&
                              sequence->Item(0) != &single;
    const TWQ_QueryResultType resultType = query->QueryResultType();
    const QString projectID = projectParams ? projectParams->PrjID() : QString();
    const TWDO_SQLStatement statement =
        GetExecuteSQL(database, single, projectID, resultType, WQBuildOption(qbusqlo_Execute));
    // Stored before the read, so the text is available when the statement fails.
    single.LastExecuteSQL = statement.Render(database);
    const TWQ_SingleQueryType type = single.QueryType();
    const qsizetype singleCount = query->SingleQueries() ? query->SingleQueries()->Count() : 0;
    // Tells whether an object may turn up twice, in which case each row is looked up before it is
    // added. One default join on its own skips the lookup, as does a single template whose text
    // contains "DISTINCT ". A new kind of query that can repeat rows has to be included here.
    bool duplicates =
        singleCount > 1 || type == wqsqt_UserJoin || type == wqsqt_UserSQL ||
        (type == wqsqt_UserTemplate && !statement.Text.contains(u"DISTINCT "_s, Qt::CaseInsensitive));
    // Measuring points need their id alone, and a known project leaves just the object number;
    // otherwise project id and number both lead the row.
    const int keyColumns = resultType == wqqrt_mes || projectParams ? 1 : 2;
    // Without units to convert, rows to filter afterwards or a macro to name them, the rows become
    // objects as they are read, with no table of them in between.
    const bool direct =
        unitSystem.isEmpty() && !single.Where()->UseExtendedSyntax() && single.VisualMacro().isEmpty();
    const QString fixedProject = projectParams ? projectParams->PrjID() : QString();
    const TVisualNamer namer(single, keyColumns);
    std::vector<TRowObject> rows;
    TReadProjects projects;
    std::u16string units;
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    try {
        if (direct) {
            single.RecCnt = ReadRowObjects(database, statement, *table, [&](const TRowValues& values) {
                rows.push_back(
                    RowObject(values, resultType, fixedProject, projectParams != nullptr, projects, units));
                // The steps of a sequence keep or drop objects found before: their names are not needed.
                if (!sequenceStep)
                    rows.back().Name = namer.Name(values);
            });
        } else {
            single.RecCnt =
                database.ReadTableContent(statement, *table, TReadTableContentOption::rtcoo_ExpandStructure);
        }
    } catch (const std::exception& e) {
        // A server that ended the connection is named as such, the driver's message below; no
        // sub-query of the query can run any more.
        if (!database.WDO_ConnectionAlive())
            WQRaiseWithText(e, TextConnectionLost, {database.DatabaseName()});
        if (!single.TemplateDef()->IgnoreSQLError())
            WQRaiseWithText(e, TextSingleQueryFailed, {single.QueryName()});
        // The failure is tolerated: the query goes on with no rows. Rows handed over before the
        // error are dropped together with the half-filled table, so no partial result gets in.
        table = TW_Borlex::CreateRoot<TWClass_Table>();
        rows.clear();
        single.RecCnt = 0;
    }
    const TWQ_QueryDestNodeLevel level = projectParams ? wqqnl_project : wqqnl_database;
    // Has to follow the read, which gives the table its fields, and precede the filter and the
    // macro, which work on the prepared table.
    try {
        QStringList items;
        const QString selectList =
            BuildSelectList(&database, single, WQBuildOption(qbusqlo_Execute), items, resultType, level);
        PrepareResultFields(&database, single, u"."_s, selectList, prfo_RenameColumns | prfo_ParameterViews,
                            *table);
        if (!unitSystem.isEmpty())
            table->UNITSYSTEM_ConvertValues(
                unitSystem, TWClass_Table::TConvertValuesOptions::fromInt(convertValuesOptions));
    } catch (const std::exception&) {
        // Without names or converted units the rows still become objects.
    }
    const TBusyCursorScope busy;
    // Extended syntax also rules out the direct way, so the table holds the records here. The
    // filter has to come before the loop below, which turns whatever records are left into rows.
    if (single.Where()->UseExtendedSyntax()) {
        ApplyExtendedSyntaxFilter(database, single, *table);
        duplicates = true;
    }
    if (!unitSystem.isEmpty())
        table->TableStructure()->UNITSYSTEM_PrepareGraphicStructure(unitSystem);
    if (!direct) {
        rows.reserve(size_t(table->RecordCount()));
        for (int32_t r = 0; r < table->RecordCount(); ++r) {
            const TWClass_Record& record = *table->GetRecord(r);
            const TRecordRowValues values(*table, record);
            rows.push_back(
                RowObject(values, resultType, fixedProject, projectParams != nullptr, projects, units));
            // A macro needs the whole record and goes through BuildVisualName. Without one the
            // shared namer is used, which spares collecting the extensions again for each row.
            if (!sequenceStep)
                rows.back().Name = single.VisualMacro().isEmpty()
                                       ? namer.Name(values)
                                       : BuildVisualName(single, *table, record, keyColumns);
        }
    }
    const TWClass_UserRights* rights = database.UserRights();
    // The projects whose entry this read has looked for (rows sorted by name come from every
    // project in turn): each is looked for once.
    TWClass_WQResult::TProjectAdder projectAdder(result, database.DatabaseName());
    // An upper bound, since hidden and repeated rows add nothing. Later sequence steps add no
    // objects and need no room.
    if (!sequenceStep)
        objects.ReserveMore(qsizetype(rows.size()));
    for (TRowObject& row : rows) {
        TReadProjects::TProject& project = projects[row.Project];
        // The user's rights are asked once per project and the answer is kept for its other rows.
        // Without user rights no project counts as hidden.
        if (project.Hidden < 0)
            project.Hidden = rights && rights->IsHiddenProject(project.ID) ? 1 : 0;
        // Comes before the lookup and the counting: a hidden row is neither inserted nor able to
        // mark an object as kept.
        if (project.Hidden != 0)
            continue;
        TWClass_WQResultObject* existing = nullptr;
        if (duplicates || sequenceStep)
            existing = resultType == wqqrt_mes ? objects.FindObject(tmofot_mespoint, row.Invid)
                                               : objects.FindLocationObject(project.ID, row.Location);
        if (sequenceStep) {
            // An object the step finds again is marked to survive; a row without a matching object
            // is ignored, so a later step never widens the result.
            if (existing)
                existing->KeepSequence = true;
            continue;
        }
        // The first find wins: the object keeps its name and its FoundBy from the earlier row or
        // single query.
        if (existing)
            continue;
        ++single.Inserted;
        // For a query under a project, CheckAddProject has entered the project at the start.
        if (!projectParams && !project.EntryChecked) {
            projectAdder.Add(project.ID);
            project.EntryChecked = true;
        }
        TWClass_WQResultObject* object = resultType == wqqrt_mes
                                             ? objects.AddMesPointObject(row.Invid, row.Name)
                                             : objects.AddLocationObject(project.ID, row.Location, row.Name);
        object->FoundBy = &single;
    }
    // Must wait until all rows have set their marks, or objects found by a later row would be
    // removed.
    if (sequenceStep)
        objects.RemoveUnkeepedSequenceObjects();
}

// Names one record of a filled table, by the macro if there is one, else from the view columns. An
// empty outcome of either way is replaced by the last key column.
QString TWClass_WQWOMQuery::BuildVisualName(const TWClass_WQSingleQuery& single, const TWClass_Table& table,
                                            const TWClass_Record& record, int keyColumns)
{
    const TRecordRowValues values(table, record);
    QString name = single.VisualMacro().isEmpty()
                       ? TVisualNamer(single, keyColumns).Name(values)
                       : IWQModelServices::Current().TranslateRecordData(single.VisualMacro(),
                                                                         *table.TableStructure(), record);
    if (name.isEmpty())
        name = values.Text(keyColumns - 1);
    return name;
}

// Narrows the table down in memory by the conditions in extended syntax, after the server has
// delivered the rows.
void TWClass_WQWOMQuery::ApplyExtendedSyntaxFilter(TPJO_Database& database, TWClass_WQSingleQuery& single,
                                                   TWClass_Table& table)
{
    if (table.RecordCount() == 0)
        return;
    TBorlexStringList dictionaries;
    table.TableStructure()->FieldDefs()->GetDictionaryList(&dictionaries);
    // The dictionaries named by the fields are loaded before MakeSelection runs on them. Without a
    // registration or without such fields this step is skipped and the selection still takes
    // place.
    if (TWClass_DictionaryRegistration* registration = DictionaryRegistration();
        registration && dictionaries.Count() > 0)
        registration->LoadDictionaryList(dictionaries.ToQStringList(), database.OwnerDatabase());
    const QString where = single.Where()->GetWhereClausel(0, true);
    table.MakeSelection(where, database.MultiJoker(), database.SingleJoker());
}

// Composes the hint from localized texts, display names, table names and field names. User
// statements and templates are answered at once; the rest depends on the result type, the number
// of tables and the kind of join. Without a parent query the hint is empty.
QString TWClass_WQWOMQuery::GetHint(const TWClass_WQSingleQuery& single,
                                    const TWClass_ObjectTypeDefinitions& definitions) const
{
    const TWClass_WQQuery* query = WQParentQuery(single);
    if (!query)
        return QString();
    if (single.QueryType() == wqsqt_UserSQL)
        return LocalizedString(3490);
    if (single.QueryType() == wqsqt_UserTemplate)
        return single.QueryDescription();
    const QStringList tables = single.Tables()->TableNames();
    // Display names of the tables from the given position on; 1 leaves out the first table, 0
    // takes them all.
    const auto displayNames = [&](qsizetype from) {
        QStringList names;
        for (qsizetype i = from; i < tables.size(); ++i)
            names.append(definitions.GetTableDisplayName(tables.at(i)));
        return names;
    };
    QStringList lines;
    // Adds a paragraph and an empty line after it. The last part of a hint is appended directly,
    // so no empty line ends the text.
    const auto block = [&lines](const QStringList& part) {
        lines.append(part);
        lines.append(QString());
    };
    if (query->QueryResultType() == wqqrt_loc) {
        // With LOCREG alone or no table there is nothing to narrow the object types, so all of
        // them are listed.
        if (tables.size() <= 1) {
            QStringList types;
            for (qsizetype i = 0; definitions.ObjectTypes() && i < definitions.ObjectTypes()->Count(); ++i)
                types.append(definitions.ObjectTypes()->ObjectType(i)->DisplayNameUILocalized());
            block({LocalizedString(1961), LocalizedString(1962)});
            block(Listed(types));
            block({LocalizedString(1967)});
            block({u"LOCREG"_s});
            block({LocalizedString(1968)});
            lines.append(SystemFieldNames(u"LOCREG"_s));
        } else if (single.QueryType() == wqsqt_DefaultJoin) {
            QStringList descriptors;
            definitions.GetObjectTypesByTabList(tables, &descriptors, true, 1);
            // Two tables mean one besides the first and get text 1963; from three on it is 1965.
            block({LocalizedString(tables.size() < 3 ? 1963 : 1965)});
            block(Listed(displayNames(1)));
            block({LocalizedString(1964), LocalizedString(1966)});
            block(Listed(ObjectTypeNames(definitions, descriptors)));
            block({LocalizedString(1969)});
            block(tables);
            block({LocalizedString(1968)});
            lines.append(SystemFieldNames(u"LOCREG"_s));
            // Starts at 1 because the fields of LOCREG have just been listed in place of the first
            // table's.
            for (qsizetype i = 1; i < tables.size(); ++i)
                lines.append(TableFieldNames(definitions, tables.at(i)));
        } else {
            block({LocalizedString(2413)});
            lines.append(Listed(displayNames(0)));
        }
        return lines.join(u"\r\n"_s);
    }
    if (tables.size() == 1) {
        const QString table = tables.first().toUpper();
        // The name was put into upper case above so that these comparisons ignore case. 0 stands
        // for a table with no text of its own, which gives an empty hint.
        const uint16_t text = table == u"FILREG"_s   ? 1971
                              : table == u"PRBREG"_s ? 1972
                              : table == u"LOCREG"_s ? 1973
                                                     : 0;
        if (text == 0)
            return QString();
        block({LocalizedString(text), LocalizedString(1967)});
        block({tables.first()});
        block({LocalizedString(1968)});
        lines.append(SystemFieldNames(table));
        return lines.join(u"\r\n"_s);
    }
    if (single.QueryType() == wqsqt_UserJoin) {
        block({LocalizedString(2413)});
        lines.append(Listed(displayNames(1)));
        return lines.join(u"\r\n"_s);
    }
    QStringList descriptors;
    // The start position passed below depends on this: 1 when LOCREG leads the list, 0 when the
    // first table is another one.
    const bool fromLocreg =
        !tables.isEmpty() && tables.first().compare(u"LOCREG"_s, Qt::CaseInsensitive) == 0;
    definitions.GetObjectTypesByTabList(tables, &descriptors, true, fromLocreg ? 1 : 0);
    block({LocalizedString(1965)});
    block(Listed(displayNames(0)));
    block({LocalizedString(1974), LocalizedString(1975)});
    block(Listed(ObjectTypeNames(definitions, descriptors)));
    block({LocalizedString(1967)});
    block(tables);
    block({LocalizedString(1968)});
    // Lists the fields table after table without a separator, so fields of the same name in two
    // tables appear twice.
    for (const QString& table : tables)
        lines.append(TableFieldNames(definitions, table));
    return lines.join(u"\r\n"_s);
}
