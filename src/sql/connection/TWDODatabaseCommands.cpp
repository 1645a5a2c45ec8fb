// The command sets of the connection: reads, DDL, execute sets and blobs, with their trace.

#include "sql/connection/TWDODatabase.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_NumberChars.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_SystemUtils.h"
#include "sql/TWDO_DF_DDLCommandSet.h"
#include "sql/TWDO_DF_ExecuteCommandSet.h"
#include "sql/TWDO_DF_ReadCommandSet.h"
#include "sql/TWDO_FieldDataType.h"
#include "sql/TWDO_SQLPlaceholders.h"
#include "sql/TW_DatabaseTrace.h"
#include "sql/connection/TWDOQtConnection.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <list>

using namespace Qt::StringLiterals;

// One ":P" + field index placeholder of a statement.
struct TWDODatabase::TParameter
{
    int32_t FieldIndex = 0;
    QString Name;
};

namespace TWDODatabaseCommandsDetail {

[[noreturn]] void RaiseTag(const char16_t* tag)
{
    throw EBorlexError::CreateStr(QString::fromUtf16(tag));
}

// The kind in which a value is bound: the column's physical type where the connection knows it,
// else the definition's field type.
enum class TBindKind : uint8_t
{
    Text,
    Integer,
    Float,
    Date,
    Other,
};

TBindKind BindKindOf(const TWDO_DF_FldEntry& entry)
{
    const int32_t physical = entry.FldBDETyp;
    if (WDO_IsStringKind(physical))
        return TBindKind::Text;
    if (WDO_IsIntegerKind(physical) || physical == wdft_Boolean)
        return TBindKind::Integer;
    if (WDO_IsFloatKind(physical))
        return TBindKind::Float;
    if (WDO_IsDateKind(physical))
        return TBindKind::Date;
    if (physical != wdft_Unknown)
        return TBindKind::Other;
    switch (entry.FldType) {
    case brlxft_Text:
    case brlxft_Memo:
        return TBindKind::Text;
    case brlxft_Small:
    case brlxft_Long:
        return TBindKind::Integer;
    case brlxft_Double:
        return TBindKind::Float;
    case brlxft_Date:
    case brlxft_TimeStamp:
        return TBindKind::Date;
    case brlxft_Blob:
    case brlxft_Unknown:
        break;
    }
    return TBindKind::Other;
}

// The date form of a value: the field type says whether the time belongs to it (SQLite keeps date
// fields in DATETIME columns, and their texts must compare with date literals).
int32_t DateKindOf(const TWDO_DF_FldEntry& entry)
{
    if (entry.FldType == brlxft_Date)
        return wdft_Date;
    if (entry.FldType == brlxft_TimeStamp)
        return wdft_DateTime;
    return WDO_IsDateKind(entry.FldBDETyp) ? entry.FldBDETyp : wdft_DateTime;
}

QMetaType NullTypeOf(TBindKind kind)
{
    switch (kind) {
    case TBindKind::Integer:
        return QMetaType(QMetaType::LongLong);
    case TBindKind::Float:
        return QMetaType(QMetaType::Double);
    case TBindKind::Other:
        return QMetaType(QMetaType::QByteArray);
    case TBindKind::Text:
    case TBindKind::Date:
        break;
    }
    return QMetaType(QMetaType::QString);
}

// A text cut to the field's length, unless the field is a memo without limit or has no length.
QString CutToLength(const TWDO_DF_FldEntry& entry, const QString& text)
{
    if (entry.IsFullMemo() || entry.FldLen == 0)
        return text;
    return text.left(entry.FldLen);
}

// A number text of the record layer from a driver value: plain digits, "." as separator, 15
// significant digits.
QString NumberText(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        char chars[Ext_NumberCharsCapacity];
        const int length = Ext_FloatToGeneralChars(value.toDouble(), 15, chars);
        const QString text = QString::fromLatin1(chars, length);
        const bool exponent = std::any_of(chars, chars + length, [](char c) { return c == 'E' || c == 'e'; });
        return exponent ? Ext_ExpandExponent(text) : text;
    }
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return QString::number(value.toLongLong());
    case QMetaType::Bool:
        return value.toBool() ? u"1"_s : u"0"_s;
    default:
        return Ext_ExpandExponent(Ext_DecimalSeparatorToDot(value.toString().trimmed()));
    }
}

// A value of a date column that names no date, not even the empty day 0.
bool StoredTextIsNoDate(const QVariant& value)
{
    // Dates of the driver are dates; a text or a number (SQLite keeps "2020" as one) may not be.
    const int type = value.metaType().id();
    if (type == QMetaType::QDate || type == QMetaType::QDateTime || type == QMetaType::QTime)
        return false;
    const QString text = value.toString().trimmed();
    if (text.isEmpty() || text.startsWith(u"1899-12-30"_s) || text.startsWith(u"30.12.1899"_s))
        return false;
    try {
        return TWDOQtConnection::DateTimeOfValue(value) == 0.0;
    } catch (const std::exception&) {
        return true;
    }
}

// The text a read record holds for a column value of that kind; empty for none.
QString ReadColumnText(const QVariant& value, TBorlexFieldType type)
{
    if (value.isNull())
        return QString();
    try {
        switch (type) {
        case brlxft_Small:
        case brlxft_Long:
        case brlxft_Double:
            return NumberText(value);
        case brlxft_Date:
        case brlxft_TimeStamp: {
            const QString text = TWDOQtConnection::RecordDateText(value, type == brlxft_TimeStamp);
            // A stored text that is no date stays as it stands: the editor shows it, and the save
            // of its row writes it back instead of emptying the column.
            if (text.isEmpty() && StoredTextIsNoDate(value))
                return value.toString();
            return text;
        }
        case brlxft_Blob:
            break;
        case brlxft_Text:
        case brlxft_Memo:
        case brlxft_Unknown:
            return value.toString();
        }
    } catch (const std::exception&) {
    }
    return QString();
}

QString FailedStatementLine(const QString& statement, const QString& parameterText)
{
    return LocalizedString(1405) + u":\r\n"_s + statement + u"\r\nPARAMETER\r\n"_s + parameterText;
}

// A new entry for a result column the definition lacks.
std::unique_ptr<TWDO_DF_FldEntry> NewEntryOf(const TWDOColumnInfo& column, int32_t position,
                                             bool detectDateTime)
{
    auto entry = std::make_unique<TWDO_DF_FldEntry>();
    entry->FldName = Ext_TrimRightBlanks(column.Name);
    entry->PhysIndex = position;
    entry->FldBDETyp = column.DataType;
    entry->FldOpt = 0;
    if (WDO_IsIntegerKind(column.DataType)) {
        entry->FldType = brlxft_Long;
        entry->FldLen = 10;
    } else if (WDO_IsFloatKind(column.DataType)) {
        entry->FldType = brlxft_Double;
        entry->FldLen = 20;
    } else if (WDO_IsDateKind(column.DataType)) {
        const bool dateTime = column.DataType == wdft_DateTime || column.DataType == wdft_TimeStamp;
        entry->FldType = dateTime && detectDateTime ? brlxft_TimeStamp : brlxft_Date;
        entry->FldLen = entry->FldType == brlxft_TimeStamp ? 20 : 10;
    } else if (WDO_IsMemoKind(column.DataType)) {
        entry->FldType = brlxft_Memo;
        entry->FldLen = 0;
    } else {
        entry->FldType = brlxft_Text;
        entry->FldLen = static_cast<uint8_t>(column.Size < 1 ? 254 : std::min(column.Size, 255));
    }
    return entry;
}

qsizetype IndexOfColumn(const QList<TWDOColumnInfo>& columns, const QString& name)
{
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (Ext_SameTextAZ(Ext_TrimRightBlanks(columns[i].Name), name))
            return i;
    }
    return -1;
}

// Whether the statement only reads or writes rows: its first word (after blanks and comments) is
// one of the data verbs. Anything else may change the tables that kept statements were prepared on.
bool ChangesRowsOnly(const QString& statement)
{
    qsizetype at = 0;
    const qsizetype length = statement.size();
    while (at < length) {
        if (statement.at(at).isSpace()) {
            ++at;
        } else if (QStringView(statement).mid(at, 2) == u"--") {
            const qsizetype end = statement.indexOf(u'\n', at);
            at = end < 0 ? length : end + 1;
        } else if (QStringView(statement).mid(at, 2) == u"/*") {
            const qsizetype end = statement.indexOf(u"*/", at + 2);
            at = end < 0 ? length : end + 2;
        } else {
            break;
        }
    }
    qsizetype end = at;
    while (end < length && statement.at(end).isLetter())
        ++end;
    const QStringView word = QStringView(statement).mid(at, end - at);
    for (const QStringView verb : {u"INSERT", u"UPDATE", u"DELETE", u"SELECT"}) {
        if (word.compare(verb, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace TWDODatabaseCommandsDetail

// ---- Frame of the command sets -----------------------------------------------------------------

TWDODatabase::TCommandSetFrame::TCommandSetFrame(const TWDODatabase& database, const QString& tag)
    : FTag(tag), FCursor(database.FShowWDOCursor && BusyCursorCount() == 0)
{
    if (FCursor)
        BeginBusyCursor();
    DatabaseTraceSetBegin(tag, database.TraceConnectionTag(), database.FDatabaseName);
}

TWDODatabase::TCommandSetFrame::~TCommandSetFrame()
{
    if (FCursor)
        EndBusyCursor();
}

void TWDODatabase::TCommandSetFrame::End() const
{
    DatabaseTraceSetEnd(FTag);
}

// ---- Structure check ---------------------------------------------------------------------------

void WDO_CompareStructure(TWDO_DF_TabDef& tabDef, const TWDO_DF_TabDef* extension,
                          const QList<TWDOColumnInfo>& columns, TCheckTableOptions options)
{
    using namespace TWDODatabaseCommandsDetail;
    using O = TCheckTableOption;
    const bool alternate = options.testFlag(O::ctopt_AllowAlternateOrder);
    const bool detectDateTime = options.testFlag(O::ctopt_DetectDateTimeFields);
    if (columns.size() < tabDef.Count())
        throw EBorlexError::CreateResFmt(1887, {int(columns.size()), int(tabDef.Count())});
    for (qsizetype i = 0; i < tabDef.Count(); ++i) {
        TWDO_DF_FldEntry& entry = *tabDef.At(i);
        qsizetype position = i;
        if (alternate) {
            position = IndexOfColumn(columns, entry.FldName);
            if (position < 0)
                throw EBorlexError::CreateResFmt(1888, {int(i + 1), entry.FldName, QString()});
        } else if (!Ext_SameTextAZ(Ext_TrimRightBlanks(columns[i].Name), entry.FldName)) {
            throw EBorlexError::CreateResFmt(1888, {int(i + 1), entry.FldName, columns[i].Name});
        }
        const TWDOColumnInfo& column = columns[position];
        const int32_t type = column.DataType;
        switch (entry.FldType) {
        case brlxft_Text:
            if (!WDO_IsStringKind(type))
                throw EBorlexError::CreateResFmt(1889, {entry.FldName});
            if (column.Size > 0)
                entry.FldLen = static_cast<uint8_t>(std::min(column.Size, 255));
            break;
        case brlxft_Small:
        case brlxft_Long:
        case brlxft_Double:
            if (!WDO_IsIntegerKind(type) && !WDO_IsFloatKind(type))
                throw EBorlexError::CreateResFmt(1890, {entry.FldName});
            break;
        case brlxft_Date:
            if (type != wdft_Date && type != wdft_DateTime && type != wdft_TimeStamp)
                throw EBorlexError::CreateResFmt(1891, {entry.FldName});
            break;
        case brlxft_TimeStamp:
            if (type != wdft_DateTime && type != wdft_TimeStamp)
                throw EBorlexError::CreateResFmt(5868, {entry.FldName});
            break;
        case brlxft_Memo:
            if (!WDO_IsStringKind(type))
                throw EBorlexError::CreateResFmt(1889, {entry.FldName});
            break;
        case brlxft_Blob:
        case brlxft_Unknown:
            break;
        }
        entry.PhysIndex = static_cast<int32_t>(position);
        entry.FldBDETyp = type;
    }
    if (options.testFlag(O::ctopt_AppendExtendedFields) && extension) {
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const QString name = Ext_TrimRightBlanks(columns[c].Name);
            if (!tabDef.FindField(name) && extension->FindField(name))
                tabDef.Insert(NewEntryOf(columns[c], static_cast<int32_t>(c), detectDateTime));
        }
    }
    if (options.testFlag(O::ctopt_ExpandStructure) && tabDef.Count() < columns.size()) {
        if (alternate) {
            for (qsizetype c = 0; c < columns.size(); ++c) {
                if (!tabDef.FindField(Ext_TrimRightBlanks(columns[c].Name)))
                    tabDef.Insert(NewEntryOf(columns[c], static_cast<int32_t>(c), detectDateTime));
            }
        } else {
            for (qsizetype c = tabDef.Count(); c < columns.size(); ++c)
                tabDef.Insert(NewEntryOf(columns[c], static_cast<int32_t>(c), detectDateTime));
        }
    }
}

// ---- Parameters --------------------------------------------------------------------------------

QList<TWDODatabase::TParameter> TWDODatabase::PrepareParameters(const QString& sql,
                                                                const TWDO_DF_TabDef& tabDef) const
{
    // The placeholders in the order of the statement, each spelling once (":p1" is ":P1" too).
    QList<TParameter> parameters;
    WDO_ForEachPlaceholder(sql, [&](qsizetype at, qsizetype length, int32_t index) {
        const QString name = sql.mid(at, length);
        tabDef.At(index); // a placeholder beyond the definition is an error of the caller
        if (std::none_of(parameters.cbegin(), parameters.cend(),
                         [&](const TParameter& parameter) { return parameter.Name == name; }))
            parameters.append({index, name});
    });
    return parameters;
}

void TWDODatabase::RecordValues(const QList<TParameter>& parameters, const TWDO_DF_TabDef& tabDef,
                                const TWDO_DF_DataRecord& record, QVariantList& values,
                                QString& parameterText) const
{
    using namespace TWDODatabaseCommandsDetail;
    values.resize(parameters.size());
    for (qsizetype p = 0; p < parameters.size(); ++p) {
        const TParameter& parameter = parameters[p];
        const TWDO_DF_FldEntry& entry = *tabDef.At(parameter.FieldIndex);
        const QString text = record.GetStringValue(parameter.FieldIndex);
        const TBindKind kind = BindKindOf(entry);
        QVariant& value = values[p];
        try {
            value = QVariant(NullTypeOf(kind));
            if (text.isEmpty())
                continue;
            switch (kind) {
            case TBindKind::Text:
                value = CutToLength(entry, text);
                break;
            case TBindKind::Integer: {
                qint64 number = 0;
                if (!Ext_TryStrToInt64(Ext_TrimBlanks(text), number))
                    throw EBorlexError::CreateStrFmt(0, u"'%s' is not a valid integer value"_s, {text});
                value = number;
                break;
            }
            case TBindKind::Float:
                value = Ext_StrToFloatStrict(Ext_TrimBlanks(text));
                break;
            case TBindKind::Date: {
                double dateTime = 0.0;
                if (!Ext_TryStrToDateTimeDMY(text, dateTime)) {
                    // A stored text that is no date goes back as it was read.
                    value = text;
                    break;
                }
                if (dateTime != 0.0)
                    value = FConnection->DateValue(dateTime, DateKindOf(entry));
                break;
            }
            case TBindKind::Other:
                if (FDatabaseType == FDC_DataBase)
                    RaiseTag(u"IWDO16");
                break;
            }
        } catch (const std::exception&) {
            parameterText = ParameterText(values.mid(0, p)) + (p > 0 ? u"\r\n"_s : QString()) + u">> "_s +
                            entry.FldName + u':';
            throw;
        }
    }
}

QString TWDODatabase::ParameterText(const QVariantList& values)
{
    QStringList texts;
    for (const QVariant& value : values)
        texts.append(value.isNull() ? u"NULL"_s : value.toString());
    return texts.join(u"\r\n"_s);
}

void TWDODatabase::BindRecord(QSqlQuery& query, const QList<TParameter>& parameters,
                              const TWDO_DF_TabDef& tabDef, const TWDO_DF_DataRecord& record,
                              QVariantList& values, QString& parameterText) const
{
    RecordValues(parameters, tabDef, record, values, parameterText);
    for (qsizetype p = 0; p < parameters.size(); ++p)
        query.bindValue(parameters[p].Name, values[p]);
}

QString TWDODatabase::LiteralStatement(const QString& sql, const QList<TParameter>& parameters,
                                       const TWDO_DF_TabDef& tabDef, const TWDO_DF_DataRecord& record) const
{
    using TWDODatabaseCommandsDetail::CutToLength;
    QHash<int32_t, QString> literals;
    for (const TParameter& parameter : parameters) {
        if (literals.contains(parameter.FieldIndex))
            continue;
        const TWDO_DF_FldEntry& entry = *tabDef.At(parameter.FieldIndex);
        const QString text = record.GetStringValue(parameter.FieldIndex);
        QString literal;
        if (text.isEmpty() || entry.FldType == brlxft_Blob)
            literal = u"NULL"_s;
        else if (entry.FldType == brlxft_Text)
            literal = WDO_FormatSQLParameter(CutToLength(entry, text), brlxft_Text);
        else
            literal = WDO_FormatSQLParameter(text, entry.FldType);
        literals.insert(parameter.FieldIndex, literal);
    }
    // One pass over the statement: a value put in is never searched again, so neither ":P1"
    // within ":P12" nor a placeholder text inside a value can be hit.
    QString statement;
    qsizetype copied = 0;
    WDO_ForEachPlaceholder(sql, [&](qsizetype at, qsizetype length, int32_t index) {
        statement += QStringView(sql).mid(copied, at - copied);
        statement += literals.value(index);
        copied = at + length;
    });
    statement += QStringView(sql).mid(copied);
    return statement;
}

// ---- Execute command sets ----------------------------------------------------------------------

void TWDODatabase::RaiseFailedStatement(const std::exception& error, const QString& statement,
                                        const QString& parameterText) const
{
    DatabaseTraceException(error);
    RaiseChainedError(error, 1, TWDODatabaseCommandsDetail::FailedStatementLine(statement, parameterText));
}

void TWDODatabase::WDO_ExecuteCommandSet(TWDO_DF_ExecuteCommandSet& executeCommandSet)
{
    const TCommandSetFrame frame(*this, u"EXECCMDSET:"_s);
    if (FDatabaseType != ADO_DataBase && FDatabaseType != FDC_DataBase)
        TWDODatabaseCommandsDetail::RaiseTag(u"IWDO10");
    TWDOQtConnection& connection = Connection();
    // Kept statements stay prepared across sets of row changes (the next object's save runs the
    // same texts); a set that may change a table's structure forgets them first.
    for (const TWDO_DF_ExecuteCommand* command : executeCommandSet.CommandSet) {
        if (!TWDODatabaseCommandsDetail::ChangesRowsOnly(command->SQLCmd.SQLCmdText())) {
            ForgetPreparedStatements();
            break;
        }
    }
    // The queries live until the transaction has ended: PostgreSQL frees a prepared statement only
    // outside an aborted transaction.
    std::list<QSqlQuery> queries;
    connection.RunInTransaction([&] {
        for (TWDO_DF_ExecuteCommand* command : executeCommandSet.CommandSet)
            ExecuteCommand(*command, queries.emplace_back(connection.NewQuery()));
    });
    frame.End();
}

void TWDODatabase::ExecuteCommand(TWDO_DF_ExecuteCommand& command, QSqlQuery& query)
{
    TWDOQtConnection& connection = Connection();
    QString statement = command.SQLCmd.SQLCmdText();
    if (FDatabaseType == ADO_DataBase)
        statement = Ext_TrimBlanks(statement);
    DatabaseTraceOperationStart(u"EXECUTE"_s, statement);
    QString parameterText = u"-"_s;
    QVariantList values;
    const auto bindFixed = [&](QSqlQuery& query) {
        for (const auto& [name, value] : command.FixedParams)
            query.bindValue(name, value);
    };
    // A run that must meet a row and met none: the row went or changed since it was read.
    const auto checkRowMet = [&](const QSqlQuery& query) {
        if (command.RowMustExist && query.numRowsAffected() < 1)
            throw EBorlexError::CreateRes(10226);
    };
    const auto run = [&](QSqlQuery& query, bool prepared) {
        if (!(prepared ? query.exec() : query.exec(statement)))
            connection.RaiseDriverError(query.lastError());
        checkRowMet(query);
    };
    // A bound statement is kept prepared for the next set with the same text (the next object's
    // save); one that failed is prepared anew the next time.
    const auto runKept = [&](const auto& work) {
        QSqlQuery& kept = connection.PreparedQuery(statement);
        try {
            work(kept);
        } catch (...) {
            connection.DropPreparedQuery(statement);
            throw;
        }
        kept.finish();
    };
    // The parameter texts go to the trace for the first 20 records only.
    const auto traceRecord = [&](qsizetype n) {
        if (n <= 20 && DatabaseTraceActive())
            DatabaseTraceRecordParams(n, ParameterText(values));
    };
    try {
        const qsizetype count = command.DataRecords.Count();
        if (count == 0) {
            if (command.FixedParams.isEmpty()) {
                run(query, false);
            } else {
                runKept([&](QSqlQuery& kept) {
                    bindFixed(kept);
                    run(kept, true);
                });
            }
        } else {
            const QList<TParameter> parameters = PrepareParameters(statement, command.TabDef);
            DatabaseTraceRecordCount(count);
            if (UseParamSQL()) {
                runKept([&](QSqlQuery& query) {
                    // Bound arrays report the rows of their last record only.
                    if (FDatabaseType == FDC_DataBase && !command.RowMustExist) {
                        // The records go in batches of bound arrays, the records of a batch freed once
                        // it is bound; a failing batch names its last record.
                        qsizetype n = 0;
                        for (const qsizetype batchSize : WDO_ExecuteBatchSizes(count)) {
                            QList<QVariantList> arrays(parameters.size());
                            for (QVariantList& array : arrays)
                                array.reserve(batchSize);
                            for (qsizetype i = 0; i < batchSize; ++i) {
                                RecordValues(parameters, command.TabDef, *command.DataRecords.At(i), values,
                                             parameterText);
                                traceRecord(++n);
                                for (qsizetype p = 0; p < parameters.size(); ++p)
                                    arrays[p].append(values[p]);
                            }
                            // The batch's records go at once: freeing them between the allocations of
                            // the binding costs more than the binding itself.
                            for (qsizetype i = 0; i < batchSize; ++i)
                                command.DataRecords.AtFree(0);
                            parameterText = ParameterText(values);
                            for (qsizetype p = 0; p < parameters.size(); ++p)
                                query.bindValue(parameters[p].Name, arrays[p]);
                            for (const auto& [name, value] : command.FixedParams)
                                query.bindValue(name, QVariantList(batchSize, value));
                            if (!query.execBatch())
                                connection.RaiseDriverError(query.lastError());
                        }
                    } else {
                        qsizetype n = 0;
                        for (const TWDO_DF_DataRecord* record : command.DataRecords) {
                            BindRecord(query, parameters, command.TabDef, *record, values, parameterText);
                            bindFixed(query);
                            traceRecord(++n);
                            if (!query.exec()) {
                                parameterText = ParameterText(values);
                                connection.RaiseDriverError(query.lastError());
                            }
                            if (command.RowMustExist && query.numRowsAffected() < 1) {
                                parameterText = ParameterText(values);
                                checkRowMet(query);
                            }
                        }
                    }
                });
            } else {
                qsizetype n = 0;
                for (const TWDO_DF_DataRecord* record : command.DataRecords) {
                    ++n;
                    parameterText.clear();
                    const QString literal = LiteralStatement(statement, parameters, command.TabDef, *record);
                    DatabaseTraceRecordParams(n, literal);
                    if (command.FixedParams.isEmpty()) {
                        if (!query.exec(literal))
                            connection.RaiseDriverError(query.lastError());
                        checkRowMet(query);
                    } else {
                        if (!query.prepare(literal))
                            connection.RaiseDriverError(query.lastError());
                        bindFixed(query);
                        run(query, true);
                    }
                }
            }
            DatabaseTraceFurtherRecords(count);
        }
        DatabaseTraceOperationEnd();
    } catch (const std::exception& e) {
        RaiseFailedStatement(e, statement, parameterText);
    }
}

// ---- Read command sets -------------------------------------------------------------------------

void TWDODatabase::WDO_ReadCommandSet(TWDO_DF_ReadCommandSet& readCommandSet)
{
    const TCommandSetFrame frame(*this, u"READCMDSET:"_s);
    if (FDatabaseType == REM_DataBase) {
        frame.End();
        return;
    }
    if (FDatabaseType != ADO_DataBase && FDatabaseType != FDC_DataBase)
        TWDODatabaseCommandsDetail::RaiseTag(u"IWDO4");
    for (TWDO_DF_ReadCommand* command : readCommandSet.CommandSet)
        ReadCommand(*command);
    frame.End();
}

QList<QStringList> TWDODatabase::WDO_ReadBoundRows(const QString& sql, const QVariantList& values)
{
    TWDOQtConnection& connection = Connection();
    QList<QStringList> rows;
    QString parameterText = u"-"_s;
    DatabaseTraceOperationStart(u"PARAMQUERY"_s, sql);
    try {
        QSqlQuery query = connection.NewReadQuery(sql);
        if (!query.prepare(sql))
            connection.RaiseDriverError(query.lastError());
        QStringList shown;
        for (const QVariant& value : values) {
            query.addBindValue(value);
            shown.append(value.toString());
        }
        parameterText = shown.join(u"; "_s);
        if (!query.exec())
            connection.RaiseDriverError(query.lastError());
        while (query.next()) {
            const QSqlRecord record = query.record();
            QStringList row;
            for (int c = 0; c < record.count(); ++c) {
                const QVariant value = record.value(c);
                row.append(value.isNull() ? QString() : value.toString());
            }
            rows.append(row);
        }
        DatabaseTraceOperationEnd();
    } catch (const std::exception& e) {
        RaiseFailedStatement(e, sql, parameterText);
    }
    return rows;
}

void TWDODatabase::ReadCommand(TWDO_DF_ReadCommand& command)
{
    TWDOQtConnection& connection = Connection();
    int32_t runningRecID = 0;
    if (!command.BoundValues.isEmpty()) {
        ReadBoundCommand(command);
        return;
    }
    if (command.DataRecords.Count() == 0) {
        const QString statement = command.SQLCmd.SQLCmd;
        DatabaseTraceOperationStart(u"QUERY"_s, statement);
        try {
            QSqlQuery query = connection.NewReadQuery(statement);
            if (!query.exec(statement))
                connection.RaiseDriverError(query.lastError());
            ReadRows(query, command, true, runningRecID);
            DatabaseTraceOperationEnd();
        } catch (const std::exception& e) {
            RaiseFailedStatement(e, statement, u"-"_s);
        }
        return;
    }
    // The records are parameter sets: the query runs once per record and its rows replace them.
    TWDO_DF_DataRecords parameterRecords;
    for (TWDO_DF_DataRecord* record : command.DataRecords)
        parameterRecords.Insert(record);
    command.DataRecords.DeleteAll();
    const QString statement = command.SQLCmd.SQLCmdText();
    DatabaseTraceOperationStart(u"PARAMQUERY"_s, statement);
    QString parameterText = u"-"_s;
    try {
        const QList<TParameter> parameters = PrepareParameters(statement, command.TabDef);
        const qsizetype count = parameterRecords.Count();
        DatabaseTraceRecordCount(count);
        QSqlQuery query = connection.NewQuery();
        if (UseParamSQL() && !query.prepare(statement))
            connection.RaiseDriverError(query.lastError());
        qsizetype n = 0;
        QVariantList values;
        for (const TWDO_DF_DataRecord* record : parameterRecords) {
            ++n;
            bool ok = false;
            if (UseParamSQL()) {
                BindRecord(query, parameters, command.TabDef, *record, values, parameterText);
                parameterText = ParameterText(values);
                DatabaseTraceRecordParams(n, parameterText);
                ok = query.exec();
            } else {
                parameterText.clear();
                const QString literal = LiteralStatement(statement, parameters, command.TabDef, *record);
                DatabaseTraceRecordParams(n, literal);
                ok = query.exec(literal);
            }
            if (!ok)
                connection.RaiseDriverError(query.lastError());
            ReadRows(query, command, n == 1, runningRecID);
        }
        DatabaseTraceOperationEnd();
        if (FDatabaseType == ADO_DataBase)
            DatabaseTraceFurtherRecords(count);
    } catch (const std::exception& e) {
        RaiseFailedStatement(e, statement, parameterText);
    }
}

QVariant TWDODatabase::BoundValue(const TWDO_SQLValue& value) const
{
    switch (value.Kind) {
    case TWDO_SQLValueKind::Null:
        break;
    case TWDO_SQLValueKind::Text:
        return value.Text;
    case TWDO_SQLValueKind::Number: {
        // Whole numbers go as integers, so that they meet integer columns exactly everywhere.
        const double number = value.Number;
        if (number == std::trunc(number) && std::fabs(number) < 9.0e15)
            return static_cast<qlonglong>(number);
        return number;
    }
    case TWDO_SQLValueKind::Date:
        return FConnection->DateValue(value.Number, wdft_Date);
    case TWDO_SQLValueKind::TimeStamp:
        return FConnection->DateValue(value.Number, wdft_DateTime);
    }
    return QVariant(QMetaType(QMetaType::QString));
}

void TWDODatabase::ReadBoundCommand(TWDO_DF_ReadCommand& command)
{
    TWDOQtConnection& connection = Connection();
    int32_t runningRecID = 0;
    command.DataRecords.FreeAll();
    const TWDO_SQLStatement statement(command.SQLCmd.SQLCmdText(), command.BoundValues);
    // Access files are read through mdbtools, which binds nothing: the literal text runs there,
    // as wherever the definition turns bound statements off.
    const bool literal = !UseParamSQL() || FProviderType == ProviderType_MSAccess;
    const QString text = literal ? statement.Render(*this) : statement.Text;
    DatabaseTraceOperationStart(literal ? u"QUERY"_s : u"PARAMQUERY"_s, text);
    // The text of the bound values is made only where it is shown: in the trace or an error.
    bool bound = false;
    try {
        if (literal) {
            QSqlQuery query = connection.NewReadQuery(text);
            if (!query.exec(text))
                connection.RaiseDriverError(query.lastError());
            ReadRows(query, command, true, runningRecID);
        } else {
            // The same text comes again for the next object: its prepared statement is kept. Not
            // so where it reads every column: another connection may add or drop columns of the
            // table meanwhile, and a statement prepared for the old columns would misread them.
            const bool keep = connection.MayKeepPrepared(text);
            QSqlQuery once;
            if (!keep) {
                once = connection.NewReadQuery(text);
                if (!once.prepare(text))
                    connection.RaiseDriverError(once.lastError());
            }
            QSqlQuery& query = keep ? connection.PreparedQuery(text) : once;
            bound = true;
            if (DatabaseTraceActive())
                DatabaseTraceRecordParams(1, statement.ValuesText());
            for (qsizetype i = 0; i < command.BoundValues.size(); ++i)
                query.bindValue(u":P"_s + QString::number(i + 1), BoundValue(command.BoundValues.at(i)));
            if (!query.exec()) {
                const QSqlError error = query.lastError();
                if (keep)
                    connection.DropPreparedQuery(text);
                connection.RaiseDriverError(error);
            }
            try {
                ReadRows(query, command, true, runningRecID);
            } catch (...) {
                query.finish();
                throw;
            }
            query.finish();
        }
        DatabaseTraceOperationEnd();
    } catch (const std::exception& e) {
        RaiseFailedStatement(e, text, bound ? statement.ValuesText() : u"-"_s);
    }
}

void TWDODatabase::ExpandReadStructure(TWDO_DF_ReadCommand& command,
                                       const QList<TWDOColumnInfo>& columns) const
{
    using R = TReadTableContentOption;
    using O = TCheckTableOption;
    const bool alternate = command.CommandOptions.testFlag(R::rtcoo_AllowAlternateOrder);
    if (command.TabDef.Count() < columns.size() || alternate) {
        TCheckTableOptions options = O::ctopt_ExpandStructure;
        if (alternate)
            options |= O::ctopt_AllowAlternateOrder;
        if (command.CommandOptions.testFlag(R::rtcoo_DetectDateTimeFields))
            options |= O::ctopt_DetectDateTimeFields;
        try {
            WDO_CompareStructure(command.TabDef, nullptr, columns, options);
        } catch (const std::exception& e) {
            RaiseChainedErrorRes(e, 2, 1892, -1, {QString()});
        }
    }
}

void TWDODatabase::ReadRows(QSqlQuery& query, TWDO_DF_ReadCommand& command, bool expand,
                            int32_t& runningRecID)
{
    using namespace TWDODatabaseCommandsDetail;
    const TWDOQtConnection& connection = *FConnection;
    if (expand && command.CommandOptions.testFlag(TReadTableContentOption::rtcoo_ExpandStructure))
        ExpandReadStructure(command, connection.Columns(query));
    if (command.ReadColumns == -1)
        command.ReadColumns = static_cast<int32_t>(command.TabDef.Count());
    const QSqlRecord result = query.record();
    const int fieldCount = result.count();
    const int32_t readColumns =
        std::min<int32_t>(command.ReadColumns, static_cast<int32_t>(command.TabDef.Count()));
    const bool alternate =
        command.CommandOptions.testFlag(TReadTableContentOption::rtcoo_AllowAlternateOrder);
    const int blobColumn = command.FBlobObjectColl ? result.indexOf(u"EGISCLSDAT"_s) : -1;
    // The columns and kinds, found once for all rows.
    struct TReadColumn
    {
        int Column;
        TBorlexFieldType Type;
    };
    QList<TReadColumn> reads;
    reads.reserve(readColumns);
    for (int32_t j = 0; j < readColumns; ++j) {
        const TWDO_DF_FldEntry& entry = *command.TabDef.At(j);
        reads.append({alternate ? entry.PhysIndex : j, entry.FldType});
    }
    // The record id of the row, as its data record carries it.
    const auto rowRecID = [&]() -> int32_t {
        if (command.RecIDField == -1)
            return ++runningRecID;
        if (command.RecIDField >= 0 && command.RecIDField < fieldCount)
            return query.value(command.RecIDField).toInt();
        return 0;
    };
    // With a row reader the texts of one row at a time, kept for the next row.
    const bool toReader = command.RowReader || command.RecordReader;
    QList<QString> rowValues;
    if (toReader)
        rowValues.resize(readColumns);
    while (query.next()) {
        if (toReader) {
            const int32_t recID = command.RecordReader ? rowRecID() : 0;
            for (int32_t j = 0; j < readColumns; ++j) {
                const TReadColumn& read = reads[j];
                rowValues[j] = read.Column < 0 || read.Column >= fieldCount
                                   ? QString()
                                   : ReadColumnText(query.value(read.Column), read.Type);
            }
            if (command.RecordReader)
                command.RecordReader(recID, rowValues);
            else
                command.RowReader(rowValues);
            continue;
        }
        auto record = std::make_unique<TWDO_DF_DataRecord>();
        record->Data.Reserve(readColumns);
        record->RecID = rowRecID();
        for (int32_t j = 0; j < readColumns; ++j) {
            const TReadColumn& read = reads[j];
            if (read.Column < 0 || read.Column >= fieldCount)
                continue;
            const QString text = ReadColumnText(query.value(read.Column), read.Type);
            // Each column once, in order: no value of j is there yet.
            if (!text.isEmpty())
                record->Data.Insert(new TWDO_DF_ColEntry(static_cast<int16_t>(j), text));
        }
        if (command.FBlobObjectColl) {
            const QByteArray bytes = blobColumn >= 0 ? query.value(blobColumn).toByteArray() : QByteArray();
            if (bytes.isEmpty())
                continue;
            // The object stream of a geometry object (class 1011); a class not built yet keeps its
            // content through the registry's stand-in.
            std::unique_ptr<TW_Borlex> object = TW_ClassRegistry::Current().CreateClassByNumber(1011);
            if (object) {
                TBorlexStream stream(bytes);
                object->LoadBorlexClassFromStream(stream);
                command.FBlobObjectColl->AddToCollector(std::move(object));
            }
        }
        command.DataRecords.Insert(std::move(record));
    }
}

// ---- Blobs -------------------------------------------------------------------------------------

bool TWDODatabase::WDO_GetBlobData(const TWDO_DF_SQLCmd& sqlCmd, TBorlexStream& theBlob)
{
    const TCommandSetFrame frame(*this, u"READBLOB:"_s);
    if (FDatabaseType != ADO_DataBase && FDatabaseType != FDC_DataBase)
        TWDODatabaseCommandsDetail::RaiseTag(u"IWDO11");
    TWDOQtConnection& connection = Connection();
    const QString statement = FDatabaseType == ADO_DataBase ? sqlCmd.SQLCmd : sqlCmd.SQLCmdText();
    DatabaseTraceStatement(statement);
    bool found = false;
    try {
        QSqlQuery query = connection.NewReadQuery(statement);
        if (!query.exec(statement))
            connection.RaiseDriverError(query.lastError());
        if (query.next()) {
            found = true;
            const QList<TWDOColumnInfo> columns = connection.Columns(query);
            if (!columns.isEmpty() &&
                (columns[0].DataType == wdft_Blob || columns[0].DataType == wdft_Bytes)) {
                theBlob.SetData(query.value(0).toByteArray());
                theBlob.SetPosition(0);
            }
        }
    } catch (const std::exception& e) {
        DatabaseTraceException(e);
        throw;
    }
    frame.End();
    return found;
}

void TWDODatabase::WDO_PutBlobData(const QString& sqlTabName, const QString& fldName, const QString& clausel,
                                   TBorlexFieldType fldTyp, const TBorlexStream& theBlob)
{
    const TCommandSetFrame frame(*this, u"WRITEBLOB:"_s);
    if (FDatabaseType != ADO_DataBase && FDatabaseType != FDC_DataBase)
        TWDODatabaseCommandsDetail::RaiseTag(u"IWDO12");
    TWDOQtConnection& connection = Connection();
    const QString statement = u"UPDATE "_s + WDO_SQLName(sqlTabName) + u" SET "_s + WDO_SQLName(fldName) +
                              u"=:P1  WHERE "_s + clausel;
    DatabaseTraceStatement(statement);
    try {
        QSqlQuery query = connection.NewQuery();
        if (!query.prepare(statement))
            connection.RaiseDriverError(query.lastError());
        // Memo fields take the bytes as text.
        if (fldTyp == brlxft_Memo)
            query.bindValue(u":P1"_s, QString::fromUtf8(theBlob.Data()));
        else
            query.bindValue(u":P1"_s, theBlob.Data());
        if (!query.exec())
            connection.RaiseDriverError(query.lastError());
    } catch (const std::exception& e) {
        DatabaseTraceException(e);
        throw;
    }
    frame.End();
}
