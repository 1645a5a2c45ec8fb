/*
 * Runs one layer-query operation over borehole data from a source database and writes the results
 * to a destination table. ZUBAX_ExecuteWLQ takes the job as INI text, and ZUBAX_Initialize checks
 * it into members. ZUBAX_Proceed then builds the work tables, reads the source and hands the rows
 * of one object at a time to ProcessObject, which calculates them and inserts the results. The
 * steps share tables and column numbers through members, so they work only in this order. Errors
 * leave as exceptions; the answer text is returned only after success.
 */
#include "automationserver/zubax/TSV_WLQServer.h"

#include "foundation/config/TExtMemIniFile.h"
#include "foundation/errors/EBorlexError.h"
#include "objects/TW_BorlexObject.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/layerqueries/TW_LayerQuerySystemLoader.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TTableTypeSet.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"
#include "sql/TWDO_SQLStatement.h"
#include "sql/connection/TWDO_ConnectionString.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TSVWLQServerDetail {

// The answers of the service are German, for its German client.
constexpr uint16_t TextMethodID = 11502;      // "ZuBaX-MethodID: %d ungültig."
constexpr uint16_t TextOperationType = 11503; // "OperationType ungültig."
constexpr uint16_t TextOperationName = 11504; // "OperationName ungültig."
constexpr uint16_t TextLocTypeDesc = 11505;   // "LocTypeDesc "%s" ungültig."
constexpr uint16_t TextNotInstalled = 11506;  // "Objektart "%s" nicht installiert."
constexpr uint16_t TextNoIDField = 11507;     // "IDField nicht definiert."
constexpr uint16_t TextFieldMeaning = 11508;  // "Die Feldbedeutung muss mit I,K oder S beginnen"
constexpr uint16_t TextNoLocID = 11509;       // "LOCID - Feld nicht gefunden!"
constexpr uint16_t TextNoIntV = 11510;        // "INTV - Feld nicht gefunden!"
constexpr uint16_t TextResultField = 11511;   // "Ergebnisfeld "%s" nicht gefunden."
constexpr uint16_t TextMissingTable = 11512;  // "IErr:%s"
constexpr uint16_t TextEvaluation = 11513;    // "Schwerer Syntaxfehler in Schichtabfrage oder Daten"
constexpr uint16_t TextSQL = 11514;           // "SQL ungültig."
constexpr uint16_t TextCannotOpen = 1686;     // "Unable to open file %s."

const QString CRLF = u"\r\n"_s;
const QString ProjectID = u"ZUBAXQ"_s;
constexpr uint16_t QueryID = 1;
constexpr int32_t ObjectNumber = 1;
// The fixed columns of a destination record before the result fields.
constexpr qsizetype FixedDestinationColumns = 3;
// The result fields a destination record takes: DEPTHFROM (index 3 of the result table) to OP_TIME.
constexpr qsizetype FirstResultColumn = 3;

// Result-table columns: the layer-result fields without the project, the description fields 3 to
// 5, the execution fields 2 to 9.
enum TResultColumn : qsizetype
{
    // The numbers follow from ZUBAX_PrepareTables: nine fields of WLQLAYER take 0 to 8, three of
    // WLQDESC 9 to 11 and eight of WLQEXEC 12 to 19, which makes rc_Count 20. A change to those
    // copies must be made here too, since values are read and set by these numbers.
    rc_LocID = 0,
    rc_RecID = 1,
    rc_ResID = 6,
    rc_ResName = 9,
    rc_ResExpr = 10,
    rc_ResGUID = 11,
    rc_WLQName = 12,
    rc_OpType = 13,
    rc_OpID = 14,
    rc_OpName = 15,
    rc_OpComment = 16,
    rc_OpOpt = 17,
    rc_OpDate = 18,
    rc_OpTime = 19,
    rc_Count = 20,
};

[[noreturn]] void Raise(uint16_t text)
{
    throw EBorlexError::CreateRes(text);
}

[[noreturn]] void Raise(uint16_t text, const TWVariant& argument)
{
    throw EBorlexError::CreateResFmt(text, {argument});
}

// Copies the fields from "from" to "to", both included, and stops early where the structure has
// fewer: 2 and 4 give three columns. An unknown structure raises with its name.
void CopyFields(const QString& structure, qsizetype from, qsizetype to, TWClass_FieldDefs& destination)
{
    const TWClass_TableStructure* system = SystemStructures().GetSystemStructure(structure);
    if (!system)
        Raise(TextMissingTable, structure);
    const TWClass_FieldDefs& fields = *system->FieldDefs();
    for (qsizetype i = from; i <= to && i < fields.Count(); ++i)
        destination.AddClassCopyToCollection(fields.FieldDef(i));
}

// The collected records of an object are told apart by a growing number.
double NumberOf(const TWClass_Record& record, qsizetype index)
{
    bool ok = false;
    // An empty text or one that is no number counts as 0. ZUBAX_Proceed starts from -1, so even a
    // first row with 0 counts as a rise.
    const double value = record.GetValue(index).trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

// Copies the values of the source record into the fields of the same name, the keys of the
// object's table left as they are.
void CopyByName(const TWClass_FieldDefs& sourceFields, const TWClass_Record& source,
                const TWClass_Table& table, TWClass_Record& destination)
{
    for (qsizetype i = 0; i < sourceFields.Count(); ++i) {
        const QString name = sourceFields.GetFieldName(i);
        if (name.compare(u"LOCID"_s, Qt::CaseInsensitive) == 0 ||
            name.compare(u"RECID"_s, Qt::CaseInsensitive) == 0)
            continue;
        const qsizetype index = table.ReadTableStructure()->FieldDefs()->FindFieldIndex(name);
        const QString value = source.GetValue(i);
        // Source fields the table does not know are passed over, and an empty value leaves the
        // field as the new record has it. So the same row can be offered to several tables.
        if (index >= 0 && !value.isEmpty())
            destination.SetValue(index, value);
    }
}

// A database of the call, closed on every way out.
class TZubaxDatabase
{
public:
    // An exception in here means the destructor does not run, so no close is tried on a database
    // that was not opened.
    TZubaxDatabase(const QString& name, const QString& connection) : FDatabase(ADO_DataBase, name)
    {
        // An SQLite file that is not there would be made empty by the open: the caller named a
        // database that does not exist.
        const QString file = WDO_ConnectionStringItem(connection, u"Data Source"_s);
        if (WDO_ConnectionStringItem(connection, u"Provider"_s)
                .startsWith(u"OleSQLite"_s, Qt::CaseInsensitive) &&
            !QFileInfo(file).isFile())
            Raise(TextCannotOpen, file);
        FDatabase.WDO_OpenConnection(connection, QString(), true);
    }
    ~TZubaxDatabase() { FDatabase.WDO_CloseDataBase(); }
    TZubaxDatabase(const TZubaxDatabase&) = delete;
    TZubaxDatabase& operator=(const TZubaxDatabase&) = delete;
    TWDOBASDatabase& operator*() { return FDatabase; }
    TWDOBASDatabase* operator->() { return &FDatabase; }

private:
    TWDOBASDatabase FDatabase;
};

// One line of the field meanings: key and value split at the last "=".
TSV_WLQServer::TZubaxField ParseFieldMeaning(const QString& line)
{
    // The line "B.NR AS BNR=K:ZIEL;BORLEX:LOCID" gives the source name BNR, the letter K, the
    // destination name ZIEL and the program name LOCID. The last "=" is taken, so an expression
    // before it may hold one itself. The caller passes only lines with a "=", so split is never
    // negative.
    const qsizetype split = line.lastIndexOf(u'=');
    QString key = line.left(split).trimmed();
    const qsizetype as = key.lastIndexOf(u"AS "_s, -1, Qt::CaseInsensitive);
    if (as >= 0)
        key = key.mid(as + 3).trimmed();
    const QString value = line.mid(split + 1).trimmed().toUpper();
    TSV_WLQServer::TZubaxField field;
    field.SourceName = key;
    // A line that ends at the "=" gets a null letter, which is refused like a wrong one.
    field.Letter = value.isEmpty() ? QChar() : value.front();
    if (field.Letter != u'I' && field.Letter != u'K' && field.Letter != u'S')
        Raise(TextFieldMeaning);
    QString rest = value.mid(1);
    if (rest.startsWith(u':'))
        rest = rest.mid(1);
    // Both names may be missing: "BNR=K" leaves them empty, and ZUBAX_GetSourceData then uses the
    // source name for both.
    field.DestinationName = rest.section(u';', 0, 0).trimmed();
    QString program = rest.section(u';', 1).trimmed();
    const qsizetype borlex = program.indexOf(u"BORLEX:"_s);
    if (borlex >= 0)
        program = program.mid(borlex + 7).trimmed();
    field.ProgramName = program;
    return field;
}

} // namespace TSVWLQServerDetail

using namespace TSVWLQServerDetail;

TSV_WLQServer::TSV_WLQServer() = default;

TSV_WLQServer::~TSV_WLQServer() = default;

// Accepts ASCII letters, digits and underscores without a digit in front: "KF_2" passes, "2KF",
// "A.B" and an empty name do not. The \z matches at the very end only, where $ would let a final
// line break through.
bool TSV_WLQServer::IsPlainName(const QString& name)
{
    static const QRegularExpression plain(u"\\A[A-Za-z_][A-Za-z0-9_]*\\z"_s);
    return plain.match(name).hasMatch();
}

// The text must begin with SELECT or WITH, after blanks or opening brackets at most, and may hold
// no ";" outside quotes, not even a final one.
bool TSV_WLQServer::IsSingleQuery(const QString& sql)
{
    static const QRegularExpression start(u"\\A[\\s(]*(SELECT|WITH)\\b"_s,
                                          QRegularExpression::CaseInsensitiveOption);
    if (!start.match(sql).hasMatch())
        return false;
    // Holds the quote character that is open, null outside quotes. A doubled quote as in 'it''s'
    // closes and opens again at once, so it needs no case of its own. A quote still open at the
    // end makes the text refused.
    QChar quote;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"' || c == u'`') {
            quote = c;
        } else if (c == u';') {
            return false;
        }
    }
    return quote.isNull();
}

// ProcessObject only adds to FOutRecordCount, so without this a second call would go on from the
// count of the first.
void TSV_WLQServer::Reset()
{
    FWLQClass = nullptr;
    FInRecordCount = 0;
    FOutRecordCount = 0;
}

QString TSV_WLQServer::ZUBAX_ExecuteWLQ(const QString& executeParams)
{
    Reset();
    ZUBAX_Initialize(executeParams);
    ZUBAX_Proceed();
    return u"[ResultOK]"_s + CRLF + u"InRecordCount="_s + QString::number(FInRecordCount) + CRLF +
           u"OutRecordCount="_s + QString::number(FOutRecordCount) + CRLF;
}

// Raises at the first value that does not fit, before a source or destination database is opened.
// The order matters: the layer query must be loaded before the operation name can be looked up in
// it.
void TSV_WLQServer::ZUBAX_Initialize(const QString& executeParams)
{
    TExtMemIniFile ini;
    ini.SetStringsFromString(executeParams);
    FMethodID = ini.ReadInteger(u"ZUBAXMethod"_s, u"ID"_s, 0);
    if (FMethodID != 1)
        Raise(TextMethodID, FMethodID);

    const QString execute = u"ZUBAXExecute"_s;
    FWLQFileName = ini.ReadString(execute, u"WLQFileName"_s, QString()).trimmed();
    FWLQClass = SVQ_LoadedLayerQueries().LoadLayerQuery(FWLQFileName);
    FOperationNumber = ini.ReadInteger(execute, u"OperationType"_s, 0);
    switch (FOperationNumber) {
    case 1:
        FOperationKind = TSVQ_Operation::wlqo_class;
        break;
    case 2:
        FOperationKind = TSVQ_Operation::wlqo_general;
        break;
    case 3:
        FOperationKind = TSVQ_Operation::wlqo_abfolge;
        break;
    case 4:
        FOperationKind = TSVQ_Operation::wlqo_calculation;
        break;
    default:
        Raise(TextOperationType);
    }
    FOperationName = ini.ReadString(execute, u"OperationName"_s, QString()).trimmed();
    const int32_t operationID = FWLQClass->GetOperationID(FOperationKind, FOperationName);
    // The range is checked before the cast, as 65536 would otherwise become operation 0. An empty
    // name is refused whatever the lookup gives.
    if (FOperationName.isEmpty() || operationID < 0 || operationID > UINT16_MAX)
        Raise(TextOperationName);
    FOperationID = static_cast<uint16_t>(operationID);
    FLocTypeDesc = ini.ReadString(execute, u"LocTypeDesc"_s, QString()).trimmed();
    if (FLocTypeDesc != u"ABDBSEP3"_s && FLocTypeDesc != u"KABLOKAT"_s)
        Raise(TextLocTypeDesc, FLocTypeDesc);
    FIsSEP3 = FLocTypeDesc == u"ABDBSEP3"_s;
    TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    if (!definitions || !definitions->FindObjectType(FLocTypeDesc))
        Raise(TextNotInstalled, FLocTypeDesc);
    FOperationComment = ini.ReadString(execute, u"OperationComment"_s, QString());

    FSourceConnection = ini.ReadString(u"ZUBAXDataSource"_s, u"ADOConnection"_s, QString()).trimmed();
    FSourceSQL = ini.ReadString(u"ZUBAXDataSource"_s, u"SQL"_s, QString()).trimmed();
    if (!IsSingleQuery(FSourceSQL))
        Raise(TextSQL);

    FZubaxFields.clear();
    const QStringList lines = ini.GetSectionString(u"ZUBAXDataSourceFields"_s).split(CRLF);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // ParseFieldMeaning needs a "=" to split at, so other lines are dropped here.
        if (!lines[i].contains(u'='))
            continue;
        TZubaxField field = ParseFieldMeaning(lines[i]);
        if (!field.DestinationName.isEmpty() && !IsPlainName(field.DestinationName))
            Raise(TextResultField, field.DestinationName);
        FZubaxFields.push_back(std::move(field));
    }

    const QString destination = u"ZUBAXDataDestination"_s;
    FDestinationConnection = ini.ReadString(destination, u"ADOConnection"_s, QString()).trimmed();
    FDestinationTable = ini.ReadString(destination, u"Table"_s, QString()).trimmed();
    FIDField = ini.ReadString(destination, u"IDField"_s, QString()).trimmed();
    if (FIDField.isEmpty())
        Raise(TextNoIDField);
    for (const QString* name : {&FDestinationTable, &FIDField})
        if (!IsPlainName(*name))
            Raise(TextResultField, *name);
    FIDValue = ini.ReadString(destination, u"ID"_s, QString());
    FModulValue = ini.ReadString(destination, u"Modul"_s, QString());
    // Only "True", in upper or lower case, turns the transaction on; a missing key or "1" leaves
    // it off.
    FUseTransaction = ini.ReadString(destination, u"UseTransaction"_s, QString())
                          .trimmed()
                          .compare(u"True"_s, Qt::CaseInsensitive) == 0;

    // Comes last, so that a job refused by a check above loads no dictionaries.
    definitions->LoadObjectTypeDictionaries(nullptr, FLocTypeDesc, {}, {}, 0);
}

QStringList TSV_WLQServer::SingleRecordTables() const
{
    return FIsSEP3 ? QStringList{u"S3STAMM"_s, u"S3SCHTIT"_s, u"S3GRUNDW"_s} : QStringList{u"KABPROFI"_s};
}

QString TSV_WLQServer::LayerTable() const
{
    return FIsSEP3 ? u"S3SCHDAT"_s : u"KABHORIZ"_s;
}

// The order in which fields are added fixes the column numbers. The result table gets 20 columns,
// as TResultColumn says; the destination gets 3 fixed ones and then the result fields 3 to 19,
// which makes 20 as well. ZUBAX_GetSourceData adds its fields behind both.
void TSV_WLQServer::ZUBAX_PrepareTables()
{
    FSourceTable = TW_Borlex::CreateRoot<TWClass_Table>();
    FObjectTable = TW_Borlex::CreateRoot<TWClass_Table>();
    FResultTable = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs& result = *FResultTable->TableStructure()->FieldDefs();
    CopyFields(u"WLQLAYER"_s, 1, 9, result);
    CopyFields(u"WLQDESC"_s, 2, 4, result);
    CopyFields(u"WLQEXEC"_s, 1, 8, result);
    FDescriptionTable = TWClass_Table::CreateFromSystemStructure(u"WLQDESC"_s);
    FWLQClass->GetResultDescriptions(FOperationKind, FOperationID, QueryID, *FDescriptionTable);
    FDestinationRecords = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs& destination = *FDestinationRecords->TableStructure()->FieldDefs();
    for (const QString& name : {FIDField, u"QUELLE"_s, u"BEMERKUNG"_s})
        destination.AddTextFieldDef(name, 254, name);
    for (qsizetype i = FirstResultColumn; i < rc_Count; ++i) {
        TWClass_FieldDef* field =
            static_cast<TWClass_FieldDef*>(destination.AddClassCopyToCollection(result.FieldDef(i)));
        // The long name keeps the name of the result field. ZUBAX_Proceed swaps the field for a
        // copy of the database column later, and ZUBAX_PrepareInsertData finds the result column
        // again by the long name.
        field->SetField_Long(field->Field_Name());
    }
    FTransferFields.clear();
}

void TSV_WLQServer::ZUBAX_GetSourceData()
{
    {
        // The inner block closes the source as soon as it is read, before the destination is
        // opened.
        TZubaxDatabase source(u"BORLEX_TMPDB_ZUBAXSOURCE"_s, FSourceConnection);
        // Whatever the statement holds, it reads only.
        FInRecordCount = source->ReadTableContent(TWDO_SQLStatement(FSourceSQL), *FSourceTable,
                                                  TReadTableContentOption::rtcoo_ExpandStructure);
    }
    TWClass_FieldDefs& fields = *FSourceTable->TableStructure()->FieldDefs();
    FSourceFieldCount = fields.Count();
    // A letter that stays null marks a source field without a meaning. It can still serve the
    // calculation but is not written to the destination.
    std::vector<QChar> letters(static_cast<size_t>(FSourceFieldCount));
    std::vector<QString> destinations(static_cast<size_t>(FSourceFieldCount));
    for (qsizetype i = 0; i < FSourceFieldCount; ++i) {
        TWClass_FieldDef& field = *fields.FieldDef(i);
        const QString sourceName = field.Field_Name();
        destinations[size_t(i)] = sourceName;
        // There is no break, so a later meaning for the same column overwrites an earlier one. The
        // comparison uses sourceName, taken before SetField_Name changes the field.
        for (const TZubaxField& meaning : FZubaxFields) {
            if (meaning.SourceName.compare(sourceName, Qt::CaseInsensitive) != 0)
                continue;
            letters[size_t(i)] = meaning.Letter;
            if (!meaning.DestinationName.isEmpty())
                destinations[size_t(i)] = meaning.DestinationName;
            if (!meaning.ProgramName.isEmpty())
                field.SetField_Name(meaning.ProgramName);
        }
        field.SetField_Long(field.Field_Name());
    }
    // Looked up after the renaming, so a column of another name can serve: "BNR=K;BORLEX:LOCID"
    // makes BNR the LOCID.
    FLocIDIndex = fields.FindFieldIndex(u"LOCID"_s);
    if (FLocIDIndex < 0)
        Raise(TextNoLocID);
    FIntVIndex = FIsSEP3 ? fields.FindFieldIndex(u"INTV"_s) : -1;
    if (FIsSEP3 && FIntVIndex < 0)
        Raise(TextNoIntV);
    FObjectTable->TableStructure()->AssignClass(FSourceTable->TableStructure());

    TWClass_FieldDefs& result = *FResultTable->TableStructure()->FieldDefs();
    // Must be taken before the source fields are added. With 20 result columns, source field i
    // gets column 20 + i.
    FFirstSourceFieldInResult = result.Count();
    for (qsizetype i = 0; i < FSourceFieldCount; ++i)
        result.AddClassCopyToCollection(fields.FieldDef(i));
    result.SetFieldCnt();

    const TWClass_ObjectTypeDefinitions& definitions = *SystemObjectTypeDefinitions();
    const QStringList singles = SingleRecordTables();
    TWClass_FieldDefs& destination = *FDestinationRecords->TableStructure()->FieldDefs();
    for (qsizetype i = 0; i < FSourceFieldCount; ++i) {
        const QString name = fields.GetFieldName(i);
        if (letters[size_t(i)].isNull() || i == FLocIDIndex)
            continue;
        const bool inSingle = std::any_of(singles.begin(), singles.end(), [&](const QString& table) {
            return definitions.TableHasField(table, name);
        });
        // For operation types other than 1, a field that only the layer table has is left out; one
        // that a single-record table has too is kept. Type 1 takes layer fields along as well.
        if (FOperationKind != TSVQ_Operation::wlqo_class && definitions.TableHasField(LayerTable(), name) &&
            !inSingle)
            continue;
        if (!IsPlainName(destinations[size_t(i)]))
            Raise(TextResultField, destinations[size_t(i)]);
        destination.AddTextFieldDef(destinations[size_t(i)], 254, name);
        // One entry for each column added here, in the same order. ZUBAX_PrepareInsertData relies
        // on that when it counts back from the last column.
        FTransferFields.push_back({destinations[size_t(i)], name, i});
    }
}

void TSV_WLQServer::ZUBAX_Proceed()
{
    ZUBAX_PrepareTables();
    ZUBAX_GetSourceData();
    TZubaxDatabase destination(u"BORLEX_TMPDB_ZUBAXDEST"_s, FDestinationConnection);

    // Every column must be one of the destination table's, and takes its type.
    auto existing = TW_Borlex::CreateRoot<TWClass_Table>();
    destination->PrepareDataTableStructure(FDestinationTable, *existing);
    const TWClass_FieldDefs& columns = *existing->TableStructure()->FieldDefs();
    TWClass_FieldDefs& wanted = *FDestinationRecords->TableStructure()->FieldDefs();
    auto typed = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    // The typed copy keeps the number and order of the columns, and the long name carries over the
    // link to the result field. A missing column raises before any row is inserted.
    for (qsizetype i = 0; i < wanted.Count(); ++i) {
        const QString name = wanted.GetFieldName(i);
        const TWClass_FieldDef* column = columns.FindFieldDef(name);
        if (!column)
            Raise(TextResultField, name);
        auto* field = static_cast<TWClass_FieldDef*>(typed->AddClassCopyToCollection(column));
        field->SetField_Long(wanted.GetFieldLongName(i));
    }
    wanted.AssignClass(typed.get());
    wanted.SetFieldCnt();

    // An object ends where LOCID rises, for ABDBSEP3 also where INTV rises. With the LOCIDs 5, 5,
    // 7 the third row triggers the processing of the first two and is then collected itself. The
    // source must deliver rising numbers, as a fall alone starts no new object. The first row
    // triggers a call too, which returns at once because nothing is collected.
    const auto walk = [this, &destination] {
        double previousLocation = -1.0;
        double previousVersion = -1.0;
        for (int32_t r = 0; r < FSourceTable->RecordCount(); ++r) {
            const TWClass_Record& record = *FSourceTable->GetRecord(r);
            const double location = NumberOf(record, FLocIDIndex);
            const double version = FIntVIndex >= 0 ? NumberOf(record, FIntVIndex) : -1.0;
            if (location > previousLocation || (FIsSEP3 && version > previousVersion))
                ProcessObject(*destination);
            FObjectTable->AddRecord(&record);
            previousLocation = location;
            previousVersion = version;
        }
        // The last object has no row behind it that would trigger its processing.
        ProcessObject(*destination);
    };
    if (FUseTransaction)
        destination->WDO_RunInTransaction(walk);
    else
        walk();
    ZUBAX_ReleaseTables();
}

// Takes the collected rows through the object's tables, the calculation and the insert. The steps
// after the calculation must keep their order: the first two fill columns of the result rows which
// ZUBAX_PrepareInsertData then copies out.
void TSV_WLQServer::ProcessObject(TWDOBASDatabase& destination)
{
    if (FObjectTable->RecordCount() == 0)
        return;
    const TWClass_ObjectTypeDefinitions& definitions = *SystemObjectTypeDefinitions();
    // One run-time object serves every borehole: its tables are emptied for the next one.
    if (!FObject) {
        FObject = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        FObject->RUNTIME_Initialisation(ProjectID, ObjectNumber, definitions, FLocTypeDesc);
    }
    TWClass_BorlexObject* object = FObject.get();
    const TWClass_FieldDefs& fields = *FObjectTable->TableStructure()->FieldDefs();
    const auto tableNeeded = [&](const QString& descriptor) {
        TWClass_Table* table = definitions.TableStructureByDescriptor(descriptor, FLocTypeDesc)
                                   ? object->TABLES_TableNeeded(descriptor)
                                   : nullptr;
        if (!table)
            Raise(TextMissingTable, descriptor);
        return table;
    };
    // Only the first row counts for the single-record tables; differing values in later rows of
    // the object do not reach them.
    const TWClass_Record& first = *FObjectTable->GetRecord(0);
    for (const QString& descriptor : SingleRecordTables()) {
        TWClass_Table& table = *tableNeeded(descriptor);
        table.TableData()->ClearRecords();
        CopyByName(fields, first, table, *table.AppendObjectRecord(false));
    }
    TWClass_Table& layers = *tableNeeded(LayerTable());
    layers.TableData()->ClearRecords();
    for (int32_t r = 0; r < FObjectTable->RecordCount(); ++r) {
        TWClass_Record& collected = *FObjectTable->GetRecord(r);
        TWClass_Record& layer = *layers.AppendObjectRecord(false);
        CopyByName(fields, collected, layers, layer);
        // This links the collected row to its layer, so that ZUBAX_AppendObjectData can find it by
        // the record ID of a result row. The link goes by ID and not by position, so the sorting
        // below does not break it.
        collected.RecordID = static_cast<int32_t>(layer.RecordID);
    }
    layers.SortByField(layers.TableStructure()->GetDepthToFldNr(), -1, false);

    bool notUnique = false;
    if (!FWLQClass->SVQ_CalcOperationLayer(
            *object, FOperationKind, layers, FOperationID, ProjectID, QueryID, *FResultTable,
            static_cast<TSVQ_CalculationOptions>(TSVQ_CalculationOption::qlcop_Zubax), notUnique))
        Raise(TextEvaluation);
    ZUBAX_AppendResDescriptions();
    ZUBAX_AppendObjectData();
    ZUBAX_PrepareInsertData();
    if (FDestinationRecords->RecordCount() > 0) {
        destination.InsertTableData(FDestinationTable, *FDestinationRecords, true);
        FOutRecordCount += FDestinationRecords->RecordCount();
    }
    // Without this the next object would also hold the rows of this one, and their results would
    // be inserted again.
    FObjectTable->TableData()->ClearRecords();
    FResultTable->TableData()->ClearRecords();
    FDestinationRecords->TableData()->ClearRecords();
}

void TSV_WLQServer::ZUBAX_AppendResDescriptions()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString date = now.toString(u"dd.MM.yyyy"_s);
    const QString time = now.toString(u"HH:mm"_s);
    const QString operationName = FWLQClass->GetOperationName(FOperationKind, FOperationID);
    for (int32_t r = 0; r < FResultTable->RecordCount(); ++r) {
        TWClass_Record& row = *FResultTable->GetRecord(r);
        const QString resultID = row.GetValue(rc_ResID);
        for (int32_t d = 0; d < FDescriptionTable->RecordCount(); ++d) {
            const TWClass_Record& description = *FDescriptionTable->GetRecord(d);
            // Column 1 is the result ID, and columns 2 to 4 go to the three description columns.
            // The first match is used; without one the three keep what the calculation left in
            // them.
            if (description.GetValue(1) != resultID)
                continue;
            row.SetValue(rc_ResName, description.GetValue(2));
            row.SetValue(rc_ResExpr, description.GetValue(3));
            row.SetValue(rc_ResGUID, description.GetValue(4));
            break;
        }
        row.SetValue(rc_WLQName, FWLQFileName);
        row.SetValue(rc_OpType, QString::number(FOperationNumber));
        row.SetValue(rc_OpID, QString::number(FOperationID));
        row.SetValue(rc_OpName, operationName.isEmpty() ? FOperationName : operationName);
        row.SetValue(rc_OpComment, FOperationComment);
        row.SetValue(rc_OpOpt, u"0"_s);
        row.SetValue(rc_OpDate, date);
        row.SetValue(rc_OpTime, time);
    }
}

void TSV_WLQServer::ZUBAX_AppendObjectData()
{
    for (int32_t r = 0; r < FResultTable->RecordCount(); ++r) {
        TWClass_Record& row = *FResultTable->GetRecord(r);
        bool ok = false;
        const int32_t recordID = row.GetValue(rc_RecID).toInt(&ok);
        const TWClass_Record* source = ok ? FObjectTable->FindRecordByRecordID(recordID) : nullptr;
        // A result row whose ID is no number or matches no collected row takes the values of the
        // first row. That one exists, as ProcessObject returns early when nothing is collected.
        if (!source)
            source = FObjectTable->GetRecord(0);
        for (qsizetype i = 0; i < FSourceFieldCount; ++i) {
            const QString value = source->GetValue(i);
            if (!value.isEmpty())
                row.SetValue(FFirstSourceFieldInResult + i, value);
        }
    }
}

void TSV_WLQServer::ZUBAX_PrepareInsertData()
{
    const TWClass_FieldDefs& columns = *FDestinationRecords->TableStructure()->FieldDefs();
    // With 3 fixed, 17 result and 4 transfer columns there are 24, so the transfer block starts at
    // 24 - 4 = 20. Column 21 is then transfer field 1, read from the result column 20 + its
    // SourceIndex.
    const qsizetype firstTransfer = columns.Count() - static_cast<qsizetype>(FTransferFields.size());
    for (int32_t r = 0; r < FResultTable->RecordCount(); ++r) {
        const TWClass_Record& row = *FResultTable->GetRecord(r);
        TWClass_Record& record = *FDestinationRecords->AppendRecord();
        record.SetValue(0, FIDValue);
        record.SetValue(1, FModulValue);
        for (qsizetype c = FixedDestinationColumns; c < columns.Count(); ++c) {
            // A transfer field takes its own source value, whatever result field shares its name.
            const qsizetype index =
                c >= firstTransfer
                    ? FFirstSourceFieldInResult + FTransferFields[size_t(c - firstTransfer)].SourceIndex
                    : FResultTable->ReadTableStructure()->FieldDefs()->FindFieldIndex(
                          columns.GetFieldLongName(c));
            // A result field that is not found leaves the column unset instead of raising.
            if (index >= 0)
                record.SetValue(c, row.GetValue(index));
        }
    }
}

void TSV_WLQServer::ZUBAX_ReleaseTables()
{
    // Without the old object, ProcessObject creates a new one in a later call, for the object type
    // of that call.
    FObject.reset();
    FSourceTable.reset();
    FObjectTable.reset();
    FResultTable.reset();
    FDescriptionTable.reset();
    FDestinationRecords.reset();
    FTransferFields.clear();
}
