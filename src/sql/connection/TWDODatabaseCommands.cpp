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
#include "sql/connection/PostgreSQLLibrary.h"
#include "sql/connection/TWDODatabaseParameters.h"
#include "sql/connection/TWDOQtConnection.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVarLengthArray>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <list>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWDODatabaseCommandsDetail {

// Counts the reads begun on this thread: a read that sees it unchanged after its rows knows that
// no read ran inside its value reader.
thread_local uint64_t ReadsBegun = 0;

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

// The texts of a data record as held values.
void DataRecordViews(const TWDO_DF_DataRecord& record, const uint16_t* fields, qsizetype count,
                     TRecordValueView* views)
{
    for (qsizetype i = 0; i < count; ++i) {
        views[i] = TRecordValueView();
        const qsizetype at = record.GetIdxOfIdx(fields[i]);
        if (at >= 0) {
            views[i].Kind = TRecordValueKind::Text;
            views[i].Text = &record.Data.At(at)->HDat;
        }
    }
}

// The data records of a command as rows: their texts as they stand.
class TDataRecordRows final : public TWDO_RowSource
{
public:
    explicit TDataRecordRows(const TWDO_DF_DataRecords& records) : FRecords(records) {}

    qsizetype RowCount() const override { return FRecords.Count(); }
    void RowValues(qsizetype row, const uint16_t* fields, qsizetype count,
                   TRecordValueView* views) const override
    {
        DataRecordViews(*FRecords.At(row), fields, count, views);
    }

private:
    const TWDO_DF_DataRecords& FRecords;
};

// One data record as the one row.
class TDataRecordRow final : public TWDO_RowSource
{
public:
    explicit TDataRecordRow(const TWDO_DF_DataRecord& record) : FRecord(record) {}

    qsizetype RowCount() const override { return 1; }
    void RowValues(qsizetype, const uint16_t* fields, qsizetype count, TRecordValueView* views) const override
    {
        DataRecordViews(FRecord, fields, count, views);
    }

private:
    const TWDO_DF_DataRecord& FRecord;
};

// A value bound as a variant (the Qt queries, the trace and the failed-statement line).
struct TVariantSink
{
    QVariant Value;

    void Null(TBindKind kind) { Value = QVariant(NullTypeOf(kind)); }
    void Integer(qint64 number) { Value = number; }
    void Float(double number) { Value = number; }
    void Latin1(const char* chars, qsizetype size) { Value = QString::fromLatin1(chars, size); }
    void Utf16Bytes(const char* bytes, qsizetype units)
    {
        QString text(units, Qt::Uninitialized);
        std::memcpy(text.data(), bytes, static_cast<size_t>(units) * 2);
        Value = text;
    }
    void Text(const QString& text, qsizetype limit) { Value = limit < text.size() ? text.left(limit) : text; }
    void Variant(const QVariant& value) { Value = value; }
};

// A value bound on the SQLite connection itself, in the type the Qt driver binds it in.
struct TSQLiteSink
{
    sqlite3_stmt* Statement = nullptr;
    int Index = 0;
    int Result = SQLITE_OK;
    // The texts of the row's own values stay where they are until the statement has run with them
    // (the rows of a command): SQLite reads them there instead of copying them first. Whoever binds
    // so clears the bindings before the values may go.
    bool RowTextsHeld = false;

    void Null(TBindKind) { Result = sqlite3_bind_null(Statement, Index); }
    void Integer(qint64 number) { Result = sqlite3_bind_int64(Statement, Index, number); }
    void Float(double number) { Result = sqlite3_bind_double(Statement, Index, number); }
    void Latin1(const char* chars, qsizetype size) { BindLatin1(chars, size, SQLITE_TRANSIENT); }
    // The same for characters of the row's own value.
    void RowLatin1(const char* chars, qsizetype size)
    {
        BindLatin1(chars, size, RowTextsHeld ? SQLITE_STATIC : SQLITE_TRANSIENT);
    }
    void BindLatin1(const char* chars, qsizetype size, sqlite3_destructor_type held)
    {
        const auto wide = [](char c) { return static_cast<unsigned char>(c) >= 0x80; };
        if (std::none_of(chars, chars + size, wide)) {
            Result = sqlite3_bind_text(Statement, Index, chars, int(size), held);
            return;
        }
        QVarLengthArray<char, 256> utf8;
        utf8.reserve(size * 2);
        for (qsizetype i = 0; i < size; ++i) {
            const auto c = static_cast<unsigned char>(chars[i]);
            if (c < 0x80) {
                utf8.append(char(c));
            } else {
                utf8.append(char(0xC0 | (c >> 6)));
                utf8.append(char(0x80 | (c & 0x3F)));
            }
        }
        Result = sqlite3_bind_text(Statement, Index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    void Utf16Bytes(const char* bytes, qsizetype units)
    {
        Result = sqlite3_bind_text16(Statement, Index, bytes, int(units * 2),
                                     RowTextsHeld ? SQLITE_STATIC : SQLITE_TRANSIENT);
    }
    void Text(const QString& text, qsizetype limit) { BindText(text, limit, SQLITE_TRANSIENT); }
    // The same for the text of the row's own value.
    void RowText(const QString& text, qsizetype limit)
    {
        BindText(text, limit, RowTextsHeld ? SQLITE_STATIC : SQLITE_TRANSIENT);
    }
    void BindText(const QString& text, qsizetype limit, sqlite3_destructor_type held)
    {
        Result =
            sqlite3_bind_text16(Statement, Index, text.utf16(), int(std::min(limit, text.size()) * 2), held);
    }
    void Variant(const QVariant& value)
    {
        if (value.isNull()) {
            Result = sqlite3_bind_null(Statement, Index);
            return;
        }
        switch (value.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::Bool:
            Integer(value.toLongLong());
            return;
        case QMetaType::Double:
            Float(value.toDouble());
            return;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            Result =
                sqlite3_bind_blob(Statement, Index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            return;
        }
        default:
            Text(value.toString(), std::numeric_limits<qsizetype>::max());
            return;
        }
    }
};

// One placeholder of a statement as the rows bind it.
struct TRowParameter
{
    uint16_t Field = 0;
    const TWDO_DF_FldEntry* Entry = nullptr;
    TBindKind Kind = TBindKind::Text;
};

// Binds a held value as the kind of its parameter takes its text: texts cut to the field's length,
// numbers read with "." (raising for a text that is none), dates "dd.mm.yyyy" in the driver's form.
template <class Sink>
void BindView(const TRowParameter& parameter, const TRecordValueView& view, Sink& sink,
              const TWDOQtConnection& connection, bool fireDAC)
{
    if (view.IsEmpty()) {
        sink.Null(parameter.Kind);
        return;
    }
    const TWDO_DF_FldEntry& entry = *parameter.Entry;
    switch (parameter.Kind) {
    case TBindKind::Text: {
        const qsizetype limit = entry.IsFullMemo() || entry.FldLen == 0
                                    ? std::numeric_limits<qsizetype>::max()
                                    : qsizetype(entry.FldLen);
        // A sink that can leave the row's own characters where they are is told they are the row's.
        constexpr bool rowTexts = requires(Sink & s)
        {
            s.RowLatin1(view.Bytes, view.Size);
        };
        switch (view.Kind) {
        case TRecordValueKind::Latin1:
            if constexpr (rowTexts)
                sink.RowLatin1(view.Bytes, std::min(view.Size, limit));
            else
                sink.Latin1(view.Bytes, std::min(view.Size, limit));
            return;
        case TRecordValueKind::Utf16:
            sink.Utf16Bytes(view.Bytes, std::min(view.Size, limit));
            return;
        case TRecordValueKind::Text:
            if constexpr (rowTexts)
                sink.RowText(*view.Text, limit);
            else
                sink.Text(*view.Text, limit);
            return;
        default: {
            char chars[48];
            const qsizetype size = view.Latin1Chars(chars);
            sink.Latin1(chars, std::min(size, limit));
            return;
        }
        }
    }
    case TBindKind::Integer: {
        int64_t number = 0;
        if (!view.WholeNumber(number)) {
            const QString text = view.ToString();
            qint64 parsed = 0;
            if (!Ext_TryStrToInt64(Ext_TrimBlanks(text), parsed))
                throw EBorlexError::CreateStrFmt(0, u"'%s' is not a valid integer value"_s, {text});
            number = parsed;
        }
        sink.Integer(number);
        return;
    }
    case TBindKind::Float: {
        double number = 0.0;
        if (!view.ExactNumber(number))
            number = Ext_StrToFloatStrict(Ext_TrimBlanks(view.ToString()));
        sink.Float(number);
        return;
    }
    case TBindKind::Date: {
        const QString text = view.ToString();
        double dateTime = 0.0;
        if (!Ext_TryStrToDateTimeDMY(text, dateTime)) {
            // A stored text that is no date goes back as it was read.
            sink.Variant(QVariant(text));
            return;
        }
        if (dateTime != 0.0)
            sink.Variant(connection.DateValue(dateTime, DateKindOf(entry)));
        else
            sink.Null(parameter.Kind);
        return;
    }
    case TBindKind::Other:
        if (fireDAC)
            RaiseTag(u"IWDO16");
        sink.Null(parameter.Kind);
        return;
    }
}

// The values of one row at a time for the parameters of a statement (a field that two spellings
// of its placeholder name is read once).
class TRowValues
{
public:
    template <class Parameters> TRowValues(const Parameters& parameters, const TWDO_DF_TabDef& tabDef)
    {
        for (const auto& parameter : parameters) {
            const TWDO_DF_FldEntry* entry = tabDef.At(parameter.FieldIndex);
            const auto field = static_cast<uint16_t>(parameter.FieldIndex);
            FParameters.push_back({field, entry, BindKindOf(*entry)});
            const auto known = std::find(FFields.begin(), FFields.end(), field);
            FViewOf.push_back(size_t(known - FFields.begin()));
            if (known == FFields.end())
                FFields.push_back(field);
        }
        FViews.resize(FFields.size());
    }

    qsizetype Count() const { return qsizetype(FParameters.size()); }
    const TRowParameter& Parameter(qsizetype p) const { return FParameters[size_t(p)]; }
    const TRecordValueView& View(qsizetype p) const { return FViews[FViewOf[size_t(p)]]; }
    void Read(const TWDO_RowSource& rows, qsizetype row)
    {
        rows.RowValues(row, FFields.data(), qsizetype(FFields.size()), FViews.data());
    }

private:
    std::vector<TRowParameter> FParameters;
    std::vector<size_t> FViewOf;
    std::vector<uint16_t> FFields;
    std::vector<TRecordValueView> FViews;
};

// The values of one read row for a value reader: the characters of numbers and dates kept per
// column, texts held for the row.
class TReadRow
{
public:
    static constexpr qsizetype CharsPerValue = 40;

    explicit TReadRow(int32_t columns)
        : FValues(size_t(columns)), FChars(size_t(columns) * CharsPerValue), FTexts(size_t(columns))
    {
    }

    char* Chars(int32_t j) { return FChars.data() + j * CharsPerValue; }
    void Clear(int32_t j) { FValues[size_t(j)] = TWDO_ReadValue(); }
    void SetLatin1(int32_t j, qsizetype size) { FValues[size_t(j)] = {Chars(j), nullptr, size}; }
    // Characters the library holds for the row (valid while the row is read).
    void SetLatin1(int32_t j, const char* chars, qsizetype size)
    {
        FValues[size_t(j)] = {chars, nullptr, size};
    }
    void SetUtf16(int32_t j, const char16_t* units, qsizetype size)
    {
        FValues[size_t(j)] = {nullptr, units, size};
    }
    void SetText(int32_t j, QString text)
    {
        QString& held = FTexts[size_t(j)];
        held = std::move(text);
        FValues[size_t(j)] = {nullptr, reinterpret_cast<const char16_t*>(held.utf16()), held.size()};
    }
    const TWDO_ReadValue* Values() const { return FValues.data(); }

private:
    std::vector<TWDO_ReadValue> FValues;
    std::vector<char> FChars;
    std::vector<QString> FTexts;
};

// The characters NumberText gives a double, where they are plain digits and fit; false otherwise.
bool FloatChars(double value, char* out, qsizetype& size)
{
    char chars[Ext_NumberCharsCapacity];
    const int length = Ext_FloatToGeneralChars(value, 15, chars);
    if (length > TReadRow::CharsPerValue ||
        std::any_of(chars, chars + length, [](char c) { return c == 'E' || c == 'e'; }))
        return false;
    std::memcpy(out, chars, size_t(length));
    size = length;
    return true;
}

qsizetype IntegerChars(qint64 value, char* out)
{
    return std::to_chars(out, out + TReadRow::CharsPerValue, value).ptr - out;
}

// The characters of a number field's driver value as NumberText gives them; false where only
// NumberText itself gives them.
bool VariantNumberChars(const QVariant& value, char* out, qsizetype& size)
{
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return FloatChars(value.toDouble(), out, size);
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        size = IntegerChars(value.toLongLong(), out);
        return true;
    default:
        return false;
    }
}

// One driver value of read column j into the row, as ReadColumnText reads it.
void ReadVariant(TReadRow& row, int32_t j, const QVariant& value, TBorlexFieldType type)
{
    if (value.isNull()) {
        row.Clear(j);
        return;
    }
    const bool number = type == brlxft_Small || type == brlxft_Long || type == brlxft_Double;
    qsizetype size = 0;
    if (number && VariantNumberChars(value, row.Chars(j), size)) {
        row.SetLatin1(j, size);
        return;
    }
    const bool text = type == brlxft_Text || type == brlxft_Memo || type == brlxft_Unknown;
    if (text && value.metaType().id() == QMetaType::QString) {
        row.SetText(j, value.toString());
        return;
    }
    row.SetText(j, ReadColumnText(value, type));
}

// The value of column c of the SQLite statement's row as the Qt driver hands it out.
QVariant SQLiteColumnVariant(sqlite3_stmt* statement, int c)
{
    switch (sqlite3_column_type(statement, c)) {
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, c)),
                          sqlite3_column_bytes(statement, c));
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(statement, c));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, c);
    case SQLITE_NULL:
        return QVariant(QMetaType(QMetaType::QString));
    default:
        return QString(reinterpret_cast<const QChar*>(sqlite3_column_text16(statement, c)),
                       sqlite3_column_bytes16(statement, c) / qsizetype(sizeof(QChar)));
    }
}

// Column c of the SQLite statement's row into the row as ReadVariant reads the driver's value,
// without the variant where the value is a number or a text.
void ReadSQLiteColumn(TReadRow& row, int32_t j, sqlite3_stmt* statement, int c, TBorlexFieldType type)
{
    const int kind = sqlite3_column_type(statement, c);
    if (kind == SQLITE_NULL) {
        row.Clear(j);
        return;
    }
    const bool number = type == brlxft_Small || type == brlxft_Long || type == brlxft_Double;
    const bool text = type == brlxft_Text || type == brlxft_Memo || type == brlxft_Unknown;
    qsizetype size = 0;
    if (kind == SQLITE_INTEGER && (number || text)) {
        row.SetLatin1(j, IntegerChars(sqlite3_column_int64(statement, c), row.Chars(j)));
        return;
    }
    if (kind == SQLITE_FLOAT && number &&
        FloatChars(sqlite3_column_double(statement, c), row.Chars(j), size)) {
        row.SetLatin1(j, size);
        return;
    }
    if (kind == SQLITE_TEXT && text) {
        // The text as the file holds it, where that is ASCII: no conversion of the library's.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
        const qsizetype byteCount = sqlite3_column_bytes(statement, c);
        if (bytes && byteCount > 0 && Ext_IsAscii(bytes, byteCount)) {
            row.SetLatin1(j, bytes, byteCount);
            return;
        }
        const void* units = sqlite3_column_text16(statement, c);
        const qsizetype length = sqlite3_column_bytes16(statement, c) / 2;
        if (length == 0)
            row.Clear(j);
        else
            row.SetUtf16(j, static_cast<const char16_t*>(units), length);
        return;
    }
    ReadVariant(row, j, SQLiteColumnVariant(statement, c), type);
}

// The rows of a kept select run on the SQLite connection itself, each value read from the
// library's row into a value reader (see ReadRows); the statement's placeholders ":P1" ... bound to
// the values. Where expand is given, it learns the statement's columns (as the driver's Columns
// give them) before the first row is read.
void ReadSQLiteRows(TWDOQtConnection& connection, const QString& sql, TWDO_DF_ReadCommand& command,
                    const QVariantList& values, int32_t& runningRecID,
                    const std::function<void(const QList<TWDOColumnInfo>&)>& expand = {})
{
    sqlite3_stmt* statement = connection.SQLiteStatement(sql);
    // A failed statement is freed: nothing may touch it afterwards.
    bool dropped = false;
    const auto fail = [&](int result) {
        const QSqlError error = connection.SQLiteError(result, u"Unable to fetch row"_s);
        sqlite3_reset(statement);
        connection.DropSQLiteStatement(sql);
        dropped = true;
        connection.RaiseDriverError(error);
    };
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QByteArray name = QByteArray(":P") + QByteArray::number(i + 1);
        TSQLiteSink sink{statement, sqlite3_bind_parameter_index(statement, name.constData())};
        if (sink.Index > 0)
            sink.Variant(values[i]);
        if (sink.Result != SQLITE_OK)
            fail(sink.Result);
    }
    try {
        // The first row is stepped to before the rows are read: the driver types columns without
        // a declared type by its values.
        int result = sqlite3_step(statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            fail(result);
        if (expand)
            expand(TWDOQtConnection::SQLiteColumns(statement, result == SQLITE_ROW));
        if (command.ReadColumns == -1)
            command.ReadColumns = static_cast<int32_t>(command.TabDef.Count());
        const int fieldCount = sqlite3_column_count(statement);
        const int32_t readColumns =
            std::min<int32_t>(command.ReadColumns, static_cast<int32_t>(command.TabDef.Count()));
        const bool alternate =
            command.CommandOptions.testFlag(TReadTableContentOption::rtcoo_AllowAlternateOrder);
        std::vector<std::pair<int, TBorlexFieldType>> reads;
        reads.reserve(size_t(std::max(readColumns, 0)));
        for (int32_t j = 0; j < readColumns; ++j) {
            const TWDO_DF_FldEntry& entry = *command.TabDef.At(j);
            reads.emplace_back(alternate ? entry.PhysIndex : j, entry.FldType);
        }
        TReadRow row(std::max(readColumns, 0));
        for (; result != SQLITE_DONE; result = sqlite3_step(statement)) {
            if (result != SQLITE_ROW)
                fail(result);
            int32_t recID = 0;
            if (command.RecIDField == -1) {
                recID = ++runningRecID;
            } else if (command.RecIDField >= 0 && command.RecIDField < fieldCount) {
                recID = sqlite3_column_type(statement, command.RecIDField) == SQLITE_INTEGER
                            ? static_cast<int32_t>(sqlite3_column_int64(statement, command.RecIDField))
                            : SQLiteColumnVariant(statement, command.RecIDField).toInt();
            }
            for (int32_t j = 0; j < readColumns; ++j) {
                const auto [column, type] = reads[size_t(j)];
                if (column < 0 || column >= fieldCount)
                    row.Clear(j);
                else
                    ReadSQLiteColumn(row, j, statement, column, type);
            }
            command.ValueReader(recID, row.Values(), readColumns);
        }
    } catch (...) {
        if (!dropped)
            sqlite3_reset(statement);
        throw;
    }
    sqlite3_reset(statement);
}

// ---- Statements run on the PostgreSQL connection itself ------------------------------------------

// PostgreSQL's ids of the column types read past the Qt driver; a result with any other column is
// read through the driver.
constexpr uint32_t PGBool = 16;
constexpr uint32_t PGName = 19;
constexpr uint32_t PGInt8 = 20;
constexpr uint32_t PGInt2 = 21;
constexpr uint32_t PGInt4 = 23;
constexpr uint32_t PGText = 25;
constexpr uint32_t PGFloat4 = 700;
constexpr uint32_t PGFloat8 = 701;
constexpr uint32_t PGChar = 1042;
constexpr uint32_t PGVarChar = 1043;

bool PostgreSQLReadsType(uint32_t type)
{
    switch (type) {
    case PGBool:
    case PGName:
    case PGInt8:
    case PGInt2:
    case PGInt4:
    case PGText:
    case PGFloat4:
    case PGFloat8:
    case PGChar:
    case PGVarChar:
        return true;
    default:
        return false;
    }
}

// The UTF-8 of the UTF-16 units appended to the text; false for a lone surrogate (the caller takes
// Qt's conversion then).
bool AppendUtf8(std::string& out, const char16_t* units, qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i) {
        uint32_t c = units[i];
        if (c < 0x80) {
            out.push_back(char(c));
            continue;
        }
        if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
            continue;
        }
        if (c >= 0xD800 && c <= 0xDFFF) {
            if (c > 0xDBFF || i + 1 >= count || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF)
                return false;
            c = 0x10000 + ((c - 0xD800) << 10) + (uint32_t(units[++i]) - 0xDC00);
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
            continue;
        }
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
    return true;
}

// A value bound on the PostgreSQL connection itself: the text the Qt driver writes into its
// statement for it (numbers in the shortest form that reads back the same, texts in UTF-8), or
// none for NULL.
struct TPostgreSQLSink
{
    std::string* Out = nullptr;
    bool IsNull = false;

    void Null(TBindKind) { IsNull = true; }
    void Integer(qint64 number)
    {
        char chars[24];
        Out->assign(chars, std::to_chars(chars, chars + sizeof chars, number).ptr);
    }
    void Float(double number)
    {
        char chars[32];
        Out->assign(chars, std::to_chars(chars, chars + sizeof chars, number).ptr);
    }
    void Latin1(const char* chars, qsizetype size)
    {
        Out->clear();
        for (qsizetype i = 0; i < size; ++i) {
            const auto c = static_cast<unsigned char>(chars[i]);
            if (c < 0x80) {
                Out->push_back(char(c));
            } else {
                Out->push_back(char(0xC0 | (c >> 6)));
                Out->push_back(char(0x80 | (c & 0x3F)));
            }
        }
    }
    void Units(const char16_t* units, qsizetype count)
    {
        Out->clear();
        if (!AppendUtf8(*Out, units, count)) {
            const QByteArray utf8 = QStringView(units, count).toUtf8();
            Out->assign(utf8.constData(), size_t(utf8.size()));
        }
    }
    void Utf16Bytes(const char* bytes, qsizetype units)
    {
        QVarLengthArray<char16_t, 256> copy(units);
        std::memcpy(copy.data(), bytes, static_cast<size_t>(units) * 2);
        Units(copy.constData(), units);
    }
    void Text(const QString& text, qsizetype limit)
    {
        Units(reinterpret_cast<const char16_t*>(text.utf16()), std::min(limit, text.size()));
    }
    // Only texts and numbers come here (see PostgreSQLBindable).
    void Variant(const QVariant& value)
    {
        if (value.isNull()) {
            IsNull = true;
            return;
        }
        switch (value.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
            Integer(value.toLongLong());
            return;
        case QMetaType::Double:
            Float(value.toDouble());
            return;
        default:
            Text(value.toString(), std::numeric_limits<qsizetype>::max());
            return;
        }
    }
};

// Whether a bound value of a read goes to PostgreSQL as the Qt driver would write it: a text, a
// number or none.
bool PostgreSQLBindable(const QVariant& value)
{
    if (value.isNull())
        return true;
    switch (value.metaType().id()) {
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// The value of a column of a PostgreSQL result as the Qt driver hands it out.
QVariant PostgreSQLVariant(uint32_t type, const char* value, int length)
{
    switch (type) {
    case PGBool:
        return QVariant(value[0] == 't');
    case PGInt2:
    case PGInt4:
        return QVariant(std::atoi(value));
    case PGInt8:
        if (value[0] == '-')
            return QVariant(qlonglong(std::strtoll(value, nullptr, 10)));
        return QVariant(qulonglong(std::strtoull(value, nullptr, 10)));
    case PGFloat4:
    case PGFloat8: {
        double number = 0.0;
        const auto [end, error] = std::from_chars(value, value + length, number);
        if (error == std::errc() && end == value + length)
            return QVariant(number);
        if (qstricmp(value, "NaN") == 0)
            return QVariant(qQNaN());
        if (qstricmp(value, "Infinity") == 0)
            return QVariant(qInf());
        if (qstricmp(value, "-Infinity") == 0)
            return QVariant(-qInf());
        return QVariant();
    }
    default:
        return QVariant(QString::fromUtf8(value, length));
    }
}

// Column c of row r of the PostgreSQL result into the row as ReadVariant reads the driver's value,
// without the variant where the value is a number or a text.
void ReadPostgreSQLColumn(TReadRow& row, int32_t j, const PGresult* result, int r, int c, uint32_t columnType,
                          TBorlexFieldType type)
{
    const TLibPQLibrary& pq = LibPQ();
    if (pq.PQgetisnull(result, r, c)) {
        row.Clear(j);
        return;
    }
    const char* value = pq.PQgetvalue(result, r, c);
    const int length = pq.PQgetlength(result, r, c);
    const bool number = type == brlxft_Small || type == brlxft_Long || type == brlxft_Double;
    const bool text = type == brlxft_Text || type == brlxft_Memo || type == brlxft_Unknown;
    switch (columnType) {
    case PGInt2:
    case PGInt4:
    case PGInt8: {
        qint64 whole = 0;
        const auto [end, error] = std::from_chars(value, value + length, whole);
        if (number && error == std::errc() && end == value + length) {
            row.SetLatin1(j, IntegerChars(whole, row.Chars(j)));
            return;
        }
        break;
    }
    case PGFloat4:
    case PGFloat8: {
        double real = 0.0;
        qsizetype size = 0;
        const auto [end, error] = std::from_chars(value, value + length, real);
        if (number && error == std::errc() && end == value + length && FloatChars(real, row.Chars(j), size)) {
            row.SetLatin1(j, size);
            return;
        }
        break;
    }
    case PGText:
    case PGVarChar:
    case PGChar:
    case PGName:
        if (text) {
            // ASCII is taken from the library's row as it stands.
            if (length > 0 && Ext_IsAscii(value, length))
                row.SetLatin1(j, value, length);
            else
                row.SetText(j, QString::fromUtf8(value, length));
            return;
        }
        break;
    default:
        break;
    }
    ReadVariant(row, j, PostgreSQLVariant(columnType, value, length), type);
}

// The record id of row r from column c, as the Qt driver's value gives it (toInt).
int32_t PostgreSQLRecID(const PGresult* result, int r, int c, uint32_t columnType)
{
    const TLibPQLibrary& pq = LibPQ();
    if (pq.PQgetisnull(result, r, c))
        return 0;
    const char* value = pq.PQgetvalue(result, r, c);
    const int length = pq.PQgetlength(result, r, c);
    if (columnType == PGInt2 || columnType == PGInt4 || columnType == PGInt8) {
        qint64 whole = 0;
        const auto [end, error] = std::from_chars(value, value + length, whole);
        if (error == std::errc() && end == value + length)
            return static_cast<int32_t>(whole);
    }
    return PostgreSQLVariant(columnType, value, length).toInt();
}

// The number of a ":P" placeholder; 0 for any other name.
int PlaceholderNumber(const QString& spelling)
{
    if (spelling.size() < 3 || (spelling[1] != u'P' && spelling[1] != u'p'))
        return 0;
    bool ok = false;
    const int number = QStringView(spelling).mid(2).toInt(&ok);
    return ok && std::all_of(spelling.begin() + 2, spelling.end(), [](QChar c) { return c.isDigit(); })
               ? number
               : 0;
}

// The statement of a read that runs on the PostgreSQL connection itself: its placeholders all
// bound to values of the kinds the Qt driver would write as texts or numbers, its columns all of
// the types read past the driver; null where the Qt driver reads it.
const TWDOPostgreSQLStatement* PostgreSQLRead(TWDOQtConnection& connection, const QString& sql,
                                              const QVariantList& values)
{
    if (!std::all_of(values.cbegin(), values.cend(), PostgreSQLBindable))
        return nullptr;
    const TWDOPostgreSQLStatement* statement = connection.PostgreSQLStatement(sql);
    if (!statement ||
        !std::all_of(statement->ColumnTypes.cbegin(), statement->ColumnTypes.cend(), PostgreSQLReadsType) ||
        std::any_of(statement->Spellings.cbegin(), statement->Spellings.cend(),
                    [&values](const QString& name) {
                        const int number = PlaceholderNumber(name);
                        return number < 1 || number > values.size();
                    }))
        return nullptr;
    return statement;
}

// The rows of a kept select run on the PostgreSQL connection itself (see PostgreSQLRead), each
// value read from the library's result into a value reader as ReadRows reads the driver's values.
void ReadPostgreSQLRows(TWDOQtConnection& connection, pg_conn* postgres, const QString& sql,
                        const TWDOPostgreSQLStatement& statement, TWDO_DF_ReadCommand& command,
                        const QVariantList& values, int32_t& runningRecID,
                        const std::function<void(const QList<TWDOColumnInfo>&)>& expand = {})
{
    const TLibPQLibrary& pq = LibPQ();
    const size_t parameterCount = size_t(statement.Spellings.size());
    std::vector<std::string> texts(parameterCount);
    std::vector<const char*> pointers(parameterCount);
    for (size_t k = 0; k < parameterCount; ++k) {
        TPostgreSQLSink sink{&texts[k]};
        sink.Variant(values[PlaceholderNumber(statement.Spellings[qsizetype(k)]) - 1]);
        pointers[k] = sink.IsNull ? nullptr : texts[k].c_str();
    }
    const std::unique_ptr<PGresult, decltype(pq.PQclear)> result(
        pq.PQexecPrepared(postgres, statement.Name.constData(), int(parameterCount), pointers.data(), nullptr,
                          nullptr, 0),
        pq.PQclear);
    if (pq.PQresultStatus(result.get()) != PGRES_TUPLES_OK) {
        const QSqlError error = connection.PostgreSQLError(result.get(), u"Unable to create query"_s);
        connection.DropPostgreSQLStatement(sql);
        connection.RaiseDriverError(error);
    }
    if (expand)
        expand(TWDOQtConnection::PostgreSQLColumns(result.get()));
    if (command.ReadColumns == -1)
        command.ReadColumns = static_cast<int32_t>(command.TabDef.Count());
    const int fieldCount = pq.PQnfields(result.get());
    const int32_t readColumns =
        std::min<int32_t>(command.ReadColumns, static_cast<int32_t>(command.TabDef.Count()));
    const bool alternate =
        command.CommandOptions.testFlag(TReadTableContentOption::rtcoo_AllowAlternateOrder);
    const auto columnType = [&](int c) {
        return size_t(c) < statement.ColumnTypes.size() ? statement.ColumnTypes[size_t(c)] : 0u;
    };
    std::vector<std::pair<int, TBorlexFieldType>> reads;
    reads.reserve(size_t(std::max(readColumns, 0)));
    for (int32_t j = 0; j < readColumns; ++j) {
        const TWDO_DF_FldEntry& entry = *command.TabDef.At(j);
        reads.emplace_back(alternate ? entry.PhysIndex : j, entry.FldType);
    }
    TReadRow row(std::max(readColumns, 0));
    const int rowCount = pq.PQntuples(result.get());
    for (int r = 0; r < rowCount; ++r) {
        int32_t recID = 0;
        if (command.RecIDField == -1)
            recID = ++runningRecID;
        else if (command.RecIDField >= 0 && command.RecIDField < fieldCount)
            recID = PostgreSQLRecID(result.get(), r, command.RecIDField, columnType(command.RecIDField));
        for (int32_t j = 0; j < readColumns; ++j) {
            const auto [column, type] = reads[size_t(j)];
            if (column < 0 || column >= fieldCount)
                row.Clear(j);
            else
                ReadPostgreSQLColumn(row, j, result.get(), r, column, columnType(column), type);
        }
        command.ValueReader(recID, row.Values(), readColumns);
    }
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
    const QList<TParameter>& parameters = KnownParameters(sql).Parameters;
    for (const TParameter& parameter : parameters)
        tabDef.At(parameter.FieldIndex); // a placeholder beyond the definition is an error of the caller
    return parameters;
}

TWDODatabase::TKnownParameters& TWDODatabase::KnownParameters(const QString& sql) const
{
    constexpr size_t KeptTexts = 32;
    for (auto known = FKnownParameters.rbegin(); known != FKnownParameters.rend(); ++known)
        if ((*known)->SQL == sql)
            return **known;
    // The placeholders in the order of the statement, each spelling once (":p1" is ":P1" too).
    auto known = std::make_unique<TKnownParameters>();
    known->SQL = sql;
    QList<TParameter>& parameters = known->Parameters;
    WDO_ForEachPlaceholder(sql, [&](qsizetype at, qsizetype length, int32_t index) {
        const QString name = sql.mid(at, length);
        if (std::none_of(parameters.cbegin(), parameters.cend(),
                         [&](const TParameter& parameter) { return parameter.Name == name; }))
            parameters.append({index, name});
    });
    if (FKnownParameters.size() >= KeptTexts)
        FKnownParameters.erase(FKnownParameters.begin());
    FKnownParameters.push_back(std::move(known));
    return *FKnownParameters.back();
}

void TWDODatabase::RecordValues(const QList<TParameter>& parameters, const TWDO_DF_TabDef& tabDef,
                                const TWDO_DF_DataRecord& record, QVariantList& values,
                                QString& parameterText) const
{
    using namespace TWDODatabaseCommandsDetail;
    TRowValues row(parameters, tabDef);
    row.Read(TDataRecordRow(record), 0);
    values.resize(parameters.size());
    for (qsizetype p = 0; p < parameters.size(); ++p) {
        TVariantSink sink;
        try {
            BindView(row.Parameter(p), row.View(p), sink, *FConnection, FDatabaseType == FDC_DataBase);
        } catch (const std::exception&) {
            parameterText = ParameterText(values.mid(0, p)) + (p > 0 ? u"\r\n"_s : QString()) + u">> "_s +
                            row.Parameter(p).Entry->FldName + u':';
            throw;
        }
        values[p] = std::move(sink.Value);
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

bool TWDODatabase::WDO_LibraryConnectionFree() const
{
    if (!FIsOpen || !FConnection)
        return false;
    return FConnection->SQLiteHandle() != nullptr || FConnection->PostgreSQLHandle() != nullptr;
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
    using namespace TWDODatabaseCommandsDetail;
    TWDOQtConnection& connection = Connection();
    QString statement = command.SQLCmd.SQLCmdText();
    if (FDatabaseType == ADO_DataBase)
        statement = Ext_TrimBlanks(statement);
    DatabaseTraceOperationStart(u"EXECUTE"_s, statement);
    QString parameterText = u"-"_s;
    const auto bindFixed = [&](QSqlQuery& query) {
        for (const auto& [name, value] : command.FixedParams)
            query.bindValue(name, value);
    };
    // A run that must meet a row and met none: the row went or changed since it was read.
    const auto checkRowMet = [&](const QSqlQuery& query) {
        if (command.RowMustExist && query.numRowsAffected() < 1)
            throw EBorlexError::CreateRes(10226);
    };
    // The driver reads the end of a statement's result on PostgreSQL only when its next statement
    // runs: a statement kept (or kept alive to the end of the transaction) would leave the
    // connection busy, and every read and write after it would go through the driver instead of
    // the library's connection. Where nothing was pending before, the end is read at once.
    const bool postgresIdle = connection.PostgreSQLHandle() != nullptr;
    const auto endResult = [postgresIdle](QSqlQuery& query) {
        if (postgresIdle)
            query.nextResult();
    };
    const auto run = [&](QSqlQuery& query, bool prepared) {
        if (!(prepared ? query.exec() : query.exec(statement)))
            connection.RaiseDriverError(query.lastError());
        checkRowMet(query);
        endResult(query);
    };
    try {
        const qsizetype count = command.Rows ? command.Rows->RowCount() : command.DataRecords.Count();
        if (count == 0) {
            if (command.FixedParams.isEmpty()) {
                run(query, false);
            } else {
                // Kept prepared for the next set with the same text; one that failed is prepared
                // anew the next time.
                QSqlQuery& kept = connection.PreparedQuery(statement);
                try {
                    bindFixed(kept);
                    run(kept, true);
                } catch (...) {
                    connection.DropPreparedQuery(statement);
                    throw;
                }
                kept.finish();
            }
        } else {
            const QList<TParameter> parameters = PrepareParameters(statement, command.TabDef);
            DatabaseTraceRecordCount(count);
            const TDataRecordRows records(command.DataRecords);
            const TWDO_RowSource& rows = command.Rows ? *command.Rows : records;
            if (UseParamSQL()) {
                ExecuteRows(command, rows, parameters, statement, parameterText);
                // The records are done with once bound, as in the batches the rows once went in.
                if (!command.Rows && FDatabaseType == FDC_DataBase && !command.RowMustExist)
                    command.DataRecords.FreeAll();
            } else {
                TRowValues values(parameters, command.TabDef);
                for (qsizetype n = 0; n < count; ++n) {
                    parameterText.clear();
                    // The literal statement is made from the row's texts.
                    TWDO_DF_DataRecord row;
                    const TWDO_DF_DataRecord* record = command.Rows ? &row : command.DataRecords.At(n);
                    if (command.Rows) {
                        values.Read(rows, n);
                        for (qsizetype p = 0; p < values.Count(); ++p)
                            row.SetStringValue(values.Parameter(p).Field, values.View(p).ToString());
                    }
                    const QString literal = LiteralStatement(statement, parameters, command.TabDef, *record);
                    DatabaseTraceRecordParams(n + 1, literal);
                    if (command.FixedParams.isEmpty()) {
                        if (!query.exec(literal))
                            connection.RaiseDriverError(query.lastError());
                        checkRowMet(query);
                        endResult(query);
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

void TWDODatabase::ExecuteRows(TWDO_DF_ExecuteCommand& command, const TWDO_RowSource& rows,
                               const QList<TParameter>& parameters, const QString& statement,
                               QString& parameterText)
{
    using namespace TWDODatabaseCommandsDetail;
    TWDOQtConnection& connection = Connection();
    const bool fireDAC = FDatabaseType == FDC_DataBase;
    const qsizetype count = rows.RowCount();
    TRowValues values(parameters, command.TabDef);
    QVariantList variants(parameters.size());
    // The variants of the row's values; a value that cannot be bound raises with the values before
    // it and the field's name in parameterText.
    const auto readVariants = [&] {
        for (qsizetype p = 0; p < values.Count(); ++p) {
            TVariantSink sink;
            try {
                BindView(values.Parameter(p), values.View(p), sink, connection, fireDAC);
            } catch (const std::exception&) {
                parameterText = ParameterText(variants.mid(0, p)) + (p > 0 ? u"\r\n"_s : QString()) +
                                u">> "_s + values.Parameter(p).Entry->FldName + u':';
                throw;
            }
            variants[p] = std::move(sink.Value);
        }
    };
    // The parameter texts go to the trace for the first 20 rows only.
    const auto traceRow = [&](qsizetype n) {
        if (n <= 20 && DatabaseTraceActive()) {
            readVariants();
            DatabaseTraceRecordParams(n, ParameterText(variants));
        }
    };
    const auto rowMissing = [&] {
        readVariants();
        parameterText = ParameterText(variants);
        throw EBorlexError::CreateRes(10226);
    };

    if (sqlite3* sqlite = connection.SQLiteHandle()) {
        // The statement runs on the SQLite connection itself, its values bound in their types
        // (as the Qt driver binds them) straight from the rows.
        sqlite3_stmt* prepared = connection.SQLiteStatement(statement);
        // The parameters are those of the statement's text (see PrepareParameters); so are their
        // indexes in it.
        TKnownParameters& known = KnownParameters(statement);
        if (known.SQLiteIndexes.size() != size_t(parameters.size())) {
            known.SQLiteIndexes.clear();
            for (const TParameter& parameter : parameters)
                known.SQLiteIndexes.push_back(
                    sqlite3_bind_parameter_index(prepared, parameter.Name.toUtf8().constData()));
        }
        const std::vector<int>& indexes = known.SQLiteIndexes;
        const bool named = std::all_of(indexes.cbegin(), indexes.cend(), [](int index) { return index > 0; });
        if (named) {
            // A failed statement is freed: nothing may touch it afterwards.
            bool dropped = false;
            const auto fail = [&](int result) {
                const QSqlError error = connection.SQLiteError(result, u"Unable to execute statement"_s);
                sqlite3_reset(prepared);
                connection.DropSQLiteStatement(statement);
                dropped = true;
                connection.RaiseDriverError(error);
            };
            for (const auto& [name, value] : command.FixedParams) {
                TSQLiteSink sink{prepared, sqlite3_bind_parameter_index(prepared, name.toUtf8().constData())};
                if (sink.Index > 0)
                    sink.Variant(value);
                if (sink.Result != SQLITE_OK)
                    fail(sink.Result);
            }
            // The texts of a row are bound where the row holds them and read by SQLite when the
            // statement runs; no binding of them outlasts this run of the kept statement.
            const auto clearRowTexts = [&] {
                if (!dropped)
                    sqlite3_clear_bindings(prepared);
            };
            try {
                for (qsizetype n = 0; n < count; ++n) {
                    values.Read(rows, n);
                    for (qsizetype p = 0; p < values.Count(); ++p) {
                        TSQLiteSink sink{prepared, indexes[size_t(p)]};
                        sink.RowTextsHeld = true;
                        try {
                            BindView(values.Parameter(p), values.View(p), sink, connection, fireDAC);
                        } catch (const std::exception&) {
                            readVariants();
                            throw;
                        }
                        if (sink.Result != SQLITE_OK)
                            fail(sink.Result);
                    }
                    traceRow(n + 1);
                    const int result = sqlite3_step(prepared);
                    if (result != SQLITE_DONE && result != SQLITE_ROW) {
                        readVariants();
                        parameterText = ParameterText(variants);
                        fail(result);
                    }
                    sqlite3_reset(prepared);
                    if (command.RowMustExist && sqlite3_changes(sqlite) < 1)
                        rowMissing();
                }
            } catch (...) {
                if (!dropped)
                    sqlite3_reset(prepared);
                clearRowTexts();
                throw;
            }
            sqlite3_reset(prepared);
            clearRowTexts();
            return;
        }
    }

    // On PostgreSQL the statement runs on the connection itself, its values (the rows' and the fixed
    // ones) bound as the texts the Qt driver writes for them, straight from the rows; a statement
    // with dates or blobs goes through the driver.
    const bool plainKinds = std::all_of(parameters.cbegin(), parameters.cend(), [&](const TParameter& p) {
        const TBindKind kind = BindKindOf(*command.TabDef.At(p.FieldIndex));
        return kind == TBindKind::Text || kind == TBindKind::Integer || kind == TBindKind::Float;
    });
    pg_conn* postgres = plainKinds ? connection.PostgreSQLHandle() : nullptr;
    const TWDOPostgreSQLStatement* prepared = postgres ? connection.PostgreSQLStatement(statement) : nullptr;
    // The source of each "$n": a value of the row (its parameter) or a fixed value (-1 - its index).
    std::vector<qsizetype> sources;
    for (qsizetype k = 0; prepared && k < prepared->Spellings.size(); ++k) {
        const QString& spelling = prepared->Spellings[k];
        const auto parameter = std::find_if(parameters.cbegin(), parameters.cend(),
                                            [&](const TParameter& p) { return p.Name == spelling; });
        const auto fixed = std::find_if(command.FixedParams.cbegin(), command.FixedParams.cend(),
                                        [&](const auto& named) { return named.first == spelling; });
        if (parameter != parameters.cend())
            sources.push_back(parameter - parameters.cbegin());
        else if (fixed != command.FixedParams.cend())
            sources.push_back(-1 - (fixed - command.FixedParams.cbegin()));
        else
            prepared = nullptr;
    }
    if (prepared) {
        const TLibPQLibrary& pq = LibPQ();
        const size_t parameterCount = sources.size();
        std::vector<std::string> texts(parameterCount);
        std::vector<const char*> pointers(parameterCount);
        for (size_t k = 0; k < parameterCount; ++k) {
            if (sources[k] >= 0)
                continue;
            TPostgreSQLSink sink{&texts[k]};
            sink.Variant(command.FixedParams[-1 - sources[k]].second);
            pointers[k] = sink.IsNull ? nullptr : texts[k].c_str();
        }
        for (qsizetype n = 0; n < count; ++n) {
            values.Read(rows, n);
            for (size_t k = 0; k < parameterCount; ++k) {
                if (sources[k] < 0)
                    continue;
                TPostgreSQLSink sink{&texts[k]};
                try {
                    BindView(values.Parameter(sources[k]), values.View(sources[k]), sink, connection,
                             fireDAC);
                } catch (const std::exception&) {
                    readVariants();
                    throw;
                }
                pointers[k] = sink.IsNull ? nullptr : texts[k].c_str();
            }
            traceRow(n + 1);
            PGresult* result = pq.PQexecPrepared(postgres, prepared->Name.constData(), int(parameterCount),
                                                 pointers.data(), nullptr, nullptr, 0);
            const ExecStatusType status = pq.PQresultStatus(result);
            if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
                const QSqlError error = connection.PostgreSQLError(result, u"Unable to create query"_s);
                pq.PQclear(result);
                readVariants();
                parameterText = ParameterText(variants);
                connection.DropPostgreSQLStatement(statement);
                connection.RaiseDriverError(error);
            }
            const bool met = std::atoi(pq.PQcmdTuples(result)) > 0;
            pq.PQclear(result);
            if (command.RowMustExist && !met)
                rowMissing();
        }
        return;
    }

    // Kept prepared for the next set with the same text (the next object's save); one that failed
    // is prepared anew the next time. Nothing pending on the PostgreSQL connection before: the end
    // of each run's result is read after it (see ExecuteCommand), so that the connection is idle
    // again for the reads and writes that follow.
    const bool postgresIdle = connection.PostgreSQLHandle() != nullptr;
    QSqlQuery& query = connection.PreparedQuery(statement);
    try {
        for (qsizetype n = 0; n < count; ++n) {
            values.Read(rows, n);
            readVariants();
            for (qsizetype p = 0; p < parameters.size(); ++p)
                query.bindValue(parameters[p].Name, variants[p]);
            for (const auto& [name, value] : command.FixedParams)
                query.bindValue(name, value);
            if (n < 20 && DatabaseTraceActive())
                DatabaseTraceRecordParams(n + 1, ParameterText(variants));
            if (!query.exec()) {
                parameterText = ParameterText(variants);
                connection.RaiseDriverError(query.lastError());
            }
            const bool met = query.numRowsAffected() >= 1;
            if (postgresIdle)
                query.nextResult();
            if (command.RowMustExist && !met)
                rowMissing();
        }
    } catch (...) {
        connection.DropPreparedQuery(statement);
        throw;
    }
    query.finish();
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
    ++TWDODatabaseCommandsDetail::ReadsBegun;
    int32_t runningRecID = 0;
    if (!command.BoundValues.isEmpty()) {
        ReadBoundCommand(command);
        return;
    }
    // A statement without values whose rows go to a value reader is kept, and on SQLite and
    // PostgreSQL read from the library's rows, as one with values is; not one with line breaks,
    // which the bound read turns into blanks (a literal may hold them).
    const QString& text = command.SQLCmd.SQLCmd;
    if (command.DataRecords.Count() == 0 && command.ValueReader && !command.FBlobObjectColl &&
        UseParamSQL() && !text.contains(u'\n') && !text.contains(u'\r') &&
        FProviderType != ProviderType_MSAccess &&
        (connection.SQLiteHandle() || connection.PostgreSQLHandle()) && connection.MayKeepPrepared(text)) {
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
    // A statement without values is traced as the plain query it is.
    const bool traceValues = !literal && !command.BoundValues.isEmpty();
    DatabaseTraceOperationStart(traceValues ? u"PARAMQUERY"_s : u"QUERY"_s, text);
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
            // A value reader of a kept select on SQLite reads from the library's rows.
            // A command that learns its columns while reading learns them from the library's
            // statement or result.
            std::function<void(const QList<TWDOColumnInfo>&)> expand;
            if (command.CommandOptions.testFlag(TReadTableContentOption::rtcoo_ExpandStructure))
                expand = [&](const QList<TWDOColumnInfo>& columns) { ExpandReadStructure(command, columns); };
            if (keep && connection.SQLiteHandle() && command.ValueReader && !command.FBlobObjectColl) {
                bound = true;
                if (DatabaseTraceActive() && traceValues)
                    DatabaseTraceRecordParams(1, statement.ValuesText());
                QVariantList values;
                values.reserve(command.BoundValues.size());
                for (const TWDO_SQLValue& value : command.BoundValues)
                    values.append(BoundValue(value));
                TWDODatabaseCommandsDetail::ReadSQLiteRows(connection, text, command, values, runningRecID,
                                                           expand);
                DatabaseTraceOperationEnd();
                return;
            }
            // A value reader of a kept select on PostgreSQL reads from the library's result.
            pg_conn* postgres = keep && command.ValueReader && !command.FBlobObjectColl
                                    ? connection.PostgreSQLHandle()
                                    : nullptr;
            if (postgres) {
                QVariantList values;
                values.reserve(command.BoundValues.size());
                for (const TWDO_SQLValue& value : command.BoundValues)
                    values.append(BoundValue(value));
                if (const TWDOPostgreSQLStatement* prepared =
                        TWDODatabaseCommandsDetail::PostgreSQLRead(connection, text, values)) {
                    bound = true;
                    if (DatabaseTraceActive() && traceValues)
                        DatabaseTraceRecordParams(1, statement.ValuesText());
                    TWDODatabaseCommandsDetail::ReadPostgreSQLRows(connection, postgres, text, *prepared,
                                                                   command, values, runningRecID, expand);
                    DatabaseTraceOperationEnd();
                    return;
                }
            }
            QSqlQuery once;
            if (!keep) {
                once = connection.NewReadQuery(text);
                if (!once.prepare(text))
                    connection.RaiseDriverError(once.lastError());
            }
            QSqlQuery& query = keep ? connection.PreparedQuery(text) : once;
            // Nothing pending on the PostgreSQL connection before: what is pending after the rows
            // is this statement's own end.
            const bool postgresIdle = connection.PostgreSQLHandle() != nullptr;
            bound = true;
            if (DatabaseTraceActive() && traceValues)
                DatabaseTraceRecordParams(1, statement.ValuesText());
            for (qsizetype i = 0; i < command.BoundValues.size(); ++i)
                query.bindValue(u":P"_s + QString::number(i + 1), BoundValue(command.BoundValues.at(i)));
            if (!query.exec()) {
                const QSqlError error = query.lastError();
                if (keep)
                    connection.DropPreparedQuery(text);
                connection.RaiseDriverError(error);
            }
            const uint64_t readsBefore = TWDODatabaseCommandsDetail::ReadsBegun;
            try {
                ReadRows(query, command, true, runningRecID);
            } catch (...) {
                query.finish();
                throw;
            }
            // The driver reads the end of a forward-only result on PostgreSQL only when its next
            // statement runs: a kept statement would leave the connection busy, and every read
            // after it would go through the driver instead of the library's connection. Its end
            // is read here, after the last row, unless a read inside the value reader ran another
            // statement meanwhile.
            if (postgresIdle && TWDODatabaseCommandsDetail::ReadsBegun == readsBefore)
                query.nextResult();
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
    TReadRow valueRow(command.ValueReader ? readColumns : 0);
    // The geometry object of the row for the collection; a row without one is left out, so that
    // the rows and the objects stay in step. A statement without the column reads every row.
    const auto takeBlob = [&]() -> bool {
        if (blobColumn < 0)
            return true;
        const QByteArray bytes = query.value(blobColumn).toByteArray();
        if (bytes.isEmpty())
            return false;
        // The object stream of a geometry object (class 1011); a class not built yet keeps its
        // content through the registry's stand-in.
        std::unique_ptr<TW_Borlex> object = TW_ClassRegistry::Current().CreateClassByNumber(1011);
        if (object) {
            TBorlexStream stream(bytes);
            object->LoadBorlexClassFromStream(stream);
            command.FBlobObjectColl->AddToCollector(std::move(object));
        }
        return true;
    };
    while (query.next()) {
        if (command.FBlobObjectColl && (command.ValueReader || command.RowReader || command.RecordReader) &&
            !takeBlob())
            continue;
        if (command.ValueReader) {
            const int32_t recID = rowRecID();
            for (int32_t j = 0; j < readColumns; ++j) {
                const TReadColumn& read = reads[j];
                if (read.Column < 0 || read.Column >= fieldCount)
                    valueRow.Clear(j);
                else
                    ReadVariant(valueRow, j, query.value(read.Column), read.Type);
            }
            command.ValueReader(recID, valueRow.Values(), readColumns);
            continue;
        }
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
        if (command.FBlobObjectColl && !takeBlob())
            continue;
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

int TWDODatabase::WDO_PutBlobData(const QString& sqlTabName, const QString& fldName, const QString& clausel,
                                  TBorlexFieldType fldTyp, const TBorlexStream& theBlob)
{
    return PutBlob(sqlTabName, fldName, clausel, {}, fldTyp, theBlob);
}

int TWDODatabase::WDO_PutBlobData(const QString& sqlTabName, const QString& fldName, const QString& keyField,
                                  const QVariant& key, TBorlexFieldType fldTyp, const TBorlexStream& theBlob)
{
    return PutBlob(sqlTabName, fldName, WDO_SQLName(keyField) + u"=:P2"_s, key, fldTyp, theBlob);
}

int TWDODatabase::PutBlob(const QString& sqlTabName, const QString& fldName, const QString& clausel,
                          const QVariant& key, TBorlexFieldType fldTyp, const TBorlexStream& theBlob)
{
    const TCommandSetFrame frame(*this, u"WRITEBLOB:"_s);
    if (FDatabaseType != ADO_DataBase && FDatabaseType != FDC_DataBase)
        TWDODatabaseCommandsDetail::RaiseTag(u"IWDO12");
    TWDOQtConnection& connection = Connection();
    const QString statement = u"UPDATE "_s + WDO_SQLName(sqlTabName) + u" SET "_s + WDO_SQLName(fldName) +
                              u"=:P1  WHERE "_s + clausel;
    DatabaseTraceStatement(statement);
    int written = -1;
    try {
        QSqlQuery query = connection.NewQuery();
        if (!query.prepare(statement))
            connection.RaiseDriverError(query.lastError());
        // Memo fields take the bytes as text.
        if (fldTyp == brlxft_Memo)
            query.bindValue(u":P1"_s, QString::fromUtf8(theBlob.Data()));
        else
            query.bindValue(u":P1"_s, theBlob.Data());
        if (key.isValid())
            query.bindValue(u":P2"_s, key);
        if (!query.exec())
            connection.RaiseDriverError(query.lastError());
        written = query.numRowsAffected();
    } catch (const std::exception& e) {
        DatabaseTraceException(e);
        throw;
    }
    frame.End();
    return written;
}
