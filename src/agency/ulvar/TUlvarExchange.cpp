/*
 * Exchanges borehole data with an outside system through semicolon-separated text files. Walk
 * loads the given objects one by one and lets ObjectLine build a line for each; Export writes
 * these lines, and ImportFieldMeasurements uses them as links between short names and filters.
 * ImportFieldMeasurements normalises the file and hands it to the general measurement import,
 * while ImportTransponders matches lines to objects itself and saves each one. The links are kept
 * in FLinks and reused by later imports of the same instance. Errors in files or data types are
 * thrown; a user abort is returned in the result.
 */
#include "agency/ulvar/TUlvarExchange.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodePages.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurementdata/import/TW_GMesImport.h"
#include "measurements/import/TW_GMesImportMesPointLink.h"
#include "measurements/import/TW_GMesImportOptions.h"
#include "measurements/import/TW_GMesImportOptionsRecords.h"
#include "measurements/import/TW_GMesImportParameterLink.h"
#include "measurements/import/TW_MesImport.h"
#include "measurements/import/TW_MesImportOptions.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace TUlvarExchangeDetail {

constexpr uint16_t TextCaption = 7753;
constexpr uint16_t TextMakeQuery = 2370;
constexpr uint16_t TextUpdated = 7843;
constexpr uint16_t TextNotUpdated = 7844;
constexpr uint16_t TextDataTypeMissing = 11831;
constexpr uint16_t TextCannotOpen = 1632;
// The transponder import looks its table up by this type, whereas ObjectLine goes by table name.
constexpr uint16_t FilterTableType = 8;

// The table of the name when the object holds records of it; none.
TWClass_Table* UlvarTable(TWClass_BorlexObject& object, const QString& name)
{
    TWClass_Table* table = object.TABLES_FindTable(name);
    return table && table->RecordCount() > 0 ? table : nullptr;
}

// TRMKRZT1 takes precedence; TRMSTDT1 is used only when the first is missing or has no records.
// Null when neither has any.
TWClass_Table* UlvarMainTable(TWClass_BorlexObject& object)
{
    TWClass_Table* main = UlvarTable(object, u"TRMKRZT1"_s);
    return main ? main : UlvarTable(object, u"TRMSTDT1"_s);
}

// The field of the table's record; empty without table, record or field.
QString UlvarValue(const TWClass_Table* table, int32_t record, const QString& field)
{
    // The range check also covers a record of -1, which ObjectLine passes when no pipe matches.
    if (!table || record < 0 || record >= table->RecordCount())
        return QString();
    const TWClass_Record* row = table->GetRecord(record);
    const qsizetype index = row ? row->FindFieldIndex(field) : -1;
    return index >= 0 ? row->GetValue(index) : QString();
}

// Value of the first record; a null table simply gives an empty text, so callers can chain it with
// UlvarTable.
QString UlvarFirst(const TWClass_Table* table, const QString& field)
{
    return UlvarValue(table, 0, field);
}

} // namespace TUlvarExchangeDetail

// The database is not owned, and its address is handed to the access object, so it has to outlive
// this one. WDODatabase() is dereferenced and must not be null.
TUlvarExchange::TUlvarExchange(TWClass_Database& database)
    : FDatabase(database),
      FAccess(std::make_unique<TObjectDatabaseAccess>(*database.WDODatabase(), &database))
{
}

TUlvarExchange::~TUlvarExchange() = default;

// Null when the database has no measurement description or the descriptor is unknown. For a type
// that is found, the structures are checked before it is returned, so callers can go on with it
// directly.
const TWClass_MeasurementDataType* TUlvarExchange::FindDataType(const QString& descriptor) const
{
    TPJO_Database& physical = *FDatabase.WDODatabase();
    const TWClass_MeasurementDescription* description = physical.MEASUREMENTS_Description();
    const TWClass_MeasurementDataType* dataType =
        description ? description->DATATYPE_COMPLEX_FindDataType(descriptor) : nullptr;
    if (dataType)
        physical.MEASUREMENTS_CheckDataTypeStructures(*dataType);
    return dataType;
}

// An empty result means that the object has no line in this mode; Walk leaves it out. A main table
// and a filter with records are needed in each mode.
QString TUlvarExchange::ObjectLine(TWClass_BorlexObject& object, TUlvarLineMode mode)
{
    using namespace TUlvarExchangeDetail;
    TWClass_Table* main = UlvarMainTable(object);
    TWClass_Table* filter = UlvarTable(object, u"ASBFILTR"_s);
    if (!main || !filter)
        return QString();
    switch (mode) {
    case TUlvarLineMode::Link:
        // A short name B1 with the filter F1 gives B1=F1, the form that the import splits again at
        // the equals sign.
        return UlvarFirst(main, u"SHORTNAME"_s) + u'=' + UlvarFirst(filter, u"INVID"_s);
    case TUlvarLineMode::WithoutTransponder:
        // Lists only objects whose filter has no MKZ yet.
        if (!UlvarFirst(filter, u"MKZ"_s).isEmpty())
            return QString();
        return QStringList{UlvarFirst(main, u"SHORTNAME"_s), UlvarFirst(main, u"LONGNAME"_s),
                           UlvarFirst(main, u"BRGORT"_s)}
            .join(u';');
    case TUlvarLineMode::MasterData:
        break;
    }
    TWClass_Table* casing = UlvarTable(object, u"ASBROHRE"_s);
    if (!casing)
        return QString();
    // The casing of the filter's pipe gives material and width; the last pipe its end.
    const QString filterINVID = UlvarFirst(filter, u"INVID"_s);
    int32_t pipe = -1;
    // Stops at the first match. With casing records F1, F2, F2 and the filter F2, pipe becomes 1,
    // while ELEND is later taken from record 2. Without a match pipe stays -1 and the fields read
    // through it are empty.
    for (int32_t r = 0; r < casing->RecordCount() && pipe < 0; ++r) {
        if (UlvarValue(casing, r, u"INVID"_s) == filterINVID)
            pipe = r;
    }
    const auto local = [](const QString& stored) { return Ext_DotToDecimalSeparator(stored); };
    // Thirteen fields in fixed order. Missing records or fields leave an empty field instead of
    // shortening the line, so the columns keep their places.
    return QStringList{UlvarFirst(main, u"SHORTNAME"_s),
                       UlvarFirst(filter, u"MKZ"_s),
                       UlvarFirst(main, u"LONGNAME"_s),
                       UlvarFirst(main, u"ORT"_s),
                       local(UlvarFirst(main, u"ZCOORDB"_s)),
                       local(UlvarFirst(filter, u"INVMBEG"_s)),
                       UlvarValue(casing, pipe, u"ELMAT"_s),
                       UlvarValue(casing, casing->RecordCount() - 1, u"ELEND"_s),
                       local(UlvarFirst(filter, u"INVZBEG"_s)),
                       local(UlvarFirst(filter, u"INVZEND"_s)),
                       UlvarFirst(UlvarTable(object, u"ASBBOHRL"_s), u"BLWIDE"_s),
                       UlvarValue(casing, pipe, u"ELWIDE"_s),
                       UlvarFirst(UlvarTable(object, u"ASBSEINB"_s), u"ELTYP"_s)}
        .join(u';');
}

// Returns the lines gathered so far when the user aborts. The flag is optional and only ever set
// to true, so the caller has to start it as false.
QStringList TUlvarExchange::Walk(const std::vector<TAgencyExchangeObject>& objects, TUlvarLineMode mode,
                                 bool* cancelled)
{
    using namespace TUlvarExchangeDetail;
    QStringList lines;
    // One step for the query text plus one per object: five objects make six steps.
    const TProgressActionScope progress(TextCaption, int32_t(objects.size()) + 1, true);
    ProgressAction_SetActionTxtInc(LocalizedString(TextMakeQuery));
    for (const TAgencyExchangeObject& item : objects) {
        // Asked before each load, so an abort takes effect between two objects.
        if (UserAbortRequested()) {
            if (cancelled)
                *cancelled = true;
            break;
        }
        ProgressAction_SetActionTxtInc(item.VisName);
        // A new object per turn, so tables of the previous one cannot show through.
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        FAccess->OBJECT_LoadData(*object, item.ProjectID, item.ObjectID);
        const QString line = ObjectLine(*object, mode);
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

// Returns the number of lines written, which is lower than the number of objects when some have no
// line. With no lines at all an empty file is still written.
int32_t TUlvarExchange::Export(const std::vector<TAgencyExchangeObject>& objects, TUlvarLineMode mode,
                               const QString& fileName)
{
    const QStringList lines = Walk(objects, mode);
    // The outside system reads its files in the Windows code page.
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += Ext_TextToAnsi(line, 0) + "\r\n";
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed
    // export leaves an existing file as it was. A short write counts as a failure too.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EBorlexError::CreateResFmt(TUlvarExchangeDetail::TextCannotOpen,
                                         {QString(u"'"_s + fileName + u"'"_s)});
    return int32_t(lines.size());
}

// Brings a line into the form the table reader gets: dot as decimal sign, comma as separator,
// starting at the first digit. MP 7;3,25;x becomes 7,3.25,x; a line without a digit becomes empty.
QString TUlvarExchange::NormaliseLine(const QString& line)
{
    QString normal = line;
    // Must come before the semicolons are replaced. The other way round, the new separators would
    // be turned into dots as well.
    normal.replace(u',', u'.');
    normal.replace(u';', u',');
    qsizetype first = 0;
    while (first < normal.size() && !(normal[first] >= u'0' && normal[first] <= u'9'))
        ++first;
    return normal.mid(first);
}

QString TUlvarExchange::DefinitionFileName(const QString& configFolder, const QString& descriptor)
{
    return QDir(configFolder).filePath(u"Ulvar_FeldMessung_Import%1.xml"_s.arg(descriptor));
}

QStringList TUlvarExchange::ReadLines(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EBorlexError::CreateResFmt(TUlvarExchangeDetail::TextCannotOpen,
                                         {QString(u"'"_s + fileName + u"'"_s)});
    // The pair of carriage return and line feed stands first in the pattern, so it counts as one
    // break and does not produce an empty line in between.
    QStringList lines = Ext_AnsiToWide(file.readAll(), 0).split(QRegularExpression(u"\r\n|\n|\r"_s));
    // A final line break leaves one empty entry at the end, which is removed; further blank lines
    // stay. An empty file thus gives an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Checks the data type and the definition file before reading anything, so a faulty setup throws
// with no data changed. An empty file returns an empty result that is not marked as cancelled.
TUlvarImportResult TUlvarExchange::ImportFieldMeasurements(const std::vector<TAgencyExchangeObject>& objects,
                                                           const QString& descriptor, const QString& fileName,
                                                           const QString& configFolder)
{
    using namespace TUlvarExchangeDetail;
    TUlvarImportResult result;
    const TWClass_MeasurementDataType* dataType = FindDataType(descriptor);
    if (!dataType)
        throw EBorlexError::CreateResFmt(TextDataTypeMissing, {descriptor});
    const QString definitionFile = DefinitionFileName(configFolder, descriptor);
    if (!QFileInfo(definitionFile).isFile())
        throw EBorlexError::CreateResFmt(TextCannotOpen, {QString(u"'"_s + definitionFile + u"'"_s)});
    QStringList lines = ReadLines(fileName);
    if (lines.isEmpty())
        return result;

    // The definition read from XML serves twice: it is assigned to the job, and it later supplies
    // the head line for the source table.
    auto definition = TW_Borlex::CreateRoot<TWClass_MesImport>();
    definition->LoadFromClassXMLFile(definitionFile);
    auto job = TW_Borlex::CreateRoot<TWClass_GMesImport>();
    job->AssignDefinitions(*definition);
    TWClass_GMesImportOptionsRecords& records = *job->Options()->Records();
    // Fixed treatment for this import: records are added as well as updated, looked up by
    // gmirsb_SmpDate and extended.
    records.SetAddRecords(true);
    records.SetUpdateRecords(true);
    records.SetSearchBy(gmirsb_SmpDate);
    records.SetUpdateType(gmirup_Extend);
    job->ParameterLink()->SetDataTypeDesc(descriptor);
    job->ParameterLink()->SetupDataTypeFields(dataType, false);

    // Loading the objects is the slow part, so a later import skips it when links are present.
    // Those links come from the objects of the earlier call.
    if (FLinks.isEmpty()) {
        bool cancelled = false;
        FLinks = Walk(objects, TUlvarLineMode::Link, &cancelled);
        if (cancelled) {
            // A partial list must not stay: the next import would take it as complete and miss the
            // remaining objects.
            FLinks.clear();
            result.Cancelled = true;
            return result;
        }
    }
    // The filters of the links are the measuring points the import may write to.
    QStringList mesPoints;
    // Turns B1=F1 into F1, a tab and B1. The first section runs to the end of the text, so a
    // filter name containing an equals sign stays whole.
    for (const QString& link : FLinks)
        mesPoints.append(link.section(u'=', 1) + u'\t' + link.section(u'=', 0, 0));
    job->MesPointLink()->SetupMesPoints(mesPoints);
    job->MesPointLink()->ImportLinks(FLinks, false);
    job->MesPointLink()->SetLinkField(u"SMPNAME"_s);

    // Normalised before the head line is added; the head line would otherwise lose what stands
    // before its first digit.
    for (QString& line : lines)
        line = NormaliseLine(line);
    lines.prepend(definition->MesImportOptions()->HeadLine());
    auto source = TW_Borlex::CreateRoot<TWClass_Table>();
    // The comma matches the separator that NormaliseLine has put in.
    source->ReadFromASCII(lines, u',', true);
    try {
        job->BuildImportData(FDatabase, source.get(), nullptr);
        // ExecuteImportData answers false for an aborted run; the protocol is still taken over
        // below.
        result.Cancelled = !job->ExecuteImportData(source.get(), nullptr);
    } catch (...) {
        // The dictionary belongs to the class, not to the job, and would outlive it. It is
        // therefore unloaded on the error path as well, before the exception goes on unchanged.
        TWClass_GMesImportMesPointLink::UnloadMesPointDictionary();
        throw;
    }
    result.Lines = job->ImportProtocol();
    TWClass_GMesImportMesPointLink::UnloadMesPointDictionary();
    return result;
}

// Treats the file lines as a work list: a line that matches an object is taken out, and what is
// left at the end is reported as not updated. Each object is saved as soon as it is matched, so an
// abort keeps the updates made until then.
TUlvarImportResult TUlvarExchange::ImportTransponders(const std::vector<TAgencyExchangeObject>& objects,
                                                      const QString& fileName)
{
    using namespace TUlvarExchangeDetail;
    TUlvarImportResult result;
    QStringList lines = ReadLines(fileName);
    TPTO_Protokoll protocol;
    {
        const TProgressActionScope progress(TextCaption, int32_t(objects.size()) + 1, true);
        ProgressAction_SetActionTxtInc(LocalizedString(TextMakeQuery));
        for (const TAgencyExchangeObject& item : objects) {
            if (UserAbortRequested()) {
                result.Cancelled = true;
                break;
            }
            ProgressAction_SetActionTxtInc(item.VisName);
            auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
            FAccess->OBJECT_LoadData(*object, item.ProjectID, item.ObjectID);
            TWClass_Table* filter = object->TABLES_FindTableByType(FilterTableType);
            // An existing MKZ is never overwritten. Such an object is passed over before the
            // search, so its line stays in the list and appears among those not updated.
            if (!filter || filter->RecordCount() == 0 || !UlvarFirst(filter, u"MKZ"_s).isEmpty())
                continue;
            TWClass_Table* main = UlvarMainTable(*object);
            const QString shortName = UlvarFirst(main, u"SHORTNAME"_s);
            qsizetype found = -1;
            for (qsizetype i = 0; i < lines.size() && found < 0; ++i) {
                // Only the name from the file is trimmed, and case matters: the line B1 ;T9
                // matches the short name B1 and gives T9.
                if (lines[i].section(u';', 0, 0).trimmed() == shortName)
                    found = i;
            }
            if (found < 0)
                continue;
            const QString transponder = lines[found].section(u';', 1, 1);
            // Removed before the transponder is tested, so a matching line without one is used up
            // too and is not reported. It also keeps a second object of the same name from getting
            // the same line.
            lines.removeAt(found);
            if (transponder.isEmpty())
                continue;
            TWClass_Record& record = *filter->GetRecord(0);
            record.SetValue(record.FindFieldIndex(u"MKZ"_s), transponder);
            // The change is marked on the record and on its table data before the object is saved.
            record.SetRecordState(trst_update);
            filter->TableData()->WasUpdateC = true;
            FAccess->OBJECT_SaveData(*object, {});
            protocol.Add(LocalizedStringFmt(TextUpdated, {object->GENDATA_GetLongName()}));
        }
    }
    if (!lines.isEmpty()) {
        // Separates the updated objects from the remaining lines; blank lines of the file are not
        // reported.
        protocol.AddEmptyLine();
        for (const QString& line : lines) {
            if (!line.isEmpty())
                protocol.Add(LocalizedStringFmt(TextNotUpdated, {line}));
        }
    }
    result.Lines = protocol.Lines();
    return result;
}
