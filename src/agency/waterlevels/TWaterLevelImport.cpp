/*
 * Reads groundwater level readings from a text or dBase file into an in-memory table and writes
 * them, measuring point by measuring point, as values of the data type WST. ReadFile has to
 * succeed first, because Import returns an empty result while there is no table. Both readers
 * append records ordered by point number, and Import relies on that: it collects consecutive
 * records with the same number and hands them to ImportGroup as one group. ImportGroup finds the
 * filter of the point, compares the group with the values stored there, then inserts, updates or
 * keeps. Counts and protocol lines gather in the result across the groups.
 */
#include "agency/waterlevels/TWaterLevelImport.h"

#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_MeasurementOptions.h"
#include "database/schema/measurements/TPJO_MeasurementTableDefs.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodePages.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "import/sources/TImportDBaseReader.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementModelTypes.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace TWaterLevelImportDetail {

// Numbers of localized texts. Some are filled with arguments at their use, so a changed number
// must point to a text that takes the same arguments.
constexpr uint16_t TextDataTypeMissing = 5171;
constexpr uint16_t TextStructureInvalid = 7587;
constexpr uint16_t TextPointNotFound = 7588;
constexpr uint16_t TextMeasurementPoint = 6681;
constexpr uint16_t TextNew = 8926;
constexpr uint16_t TextNotImported = 8925;
constexpr uint16_t TextUpdated = 8927;
constexpr uint16_t TextProtocolFrom = 7937;
constexpr uint16_t TextImportFile = 7584;
constexpr uint16_t TextOptions = 2253;
constexpr uint16_t TextKeep = 8991;
constexpr uint16_t TextReplace = 8992;
constexpr uint16_t TextStarted = 7938;
constexpr uint16_t TextFinished = 7939;
constexpr uint16_t TextImporting = 7123;
constexpr uint16_t TextRecordOf = 3293;
constexpr uint16_t TextFormula = 11826;

const QString FilterTable = u"BORLEX_LOC_S3ASBFI"_s;

// An integer text as the old files write it; false for anything else.
bool ReadInteger(const QString& text, int64_t& value)
{
    bool ok = false;
    // On failure toLongLong returns 0, so the value is overwritten even when the result is false.
    // "12a" gives false and 0, and Import uses that 0 as the point number without looking at the
    // result.
    value = text.trimmed().toLongLong(&ok);
    return ok;
}

QString Line80()
{
    return QString(80, u'-');
}

} // namespace TWaterLevelImportDetail

// A value of the filter by its key: its sample number, its level and its date.
struct TWaterLevelImport::TExistingValue
{
    // Empty for a value that came in during this run until its insert has been made.
    QString SMPID;
    // The level as text; an update during the run replaces it, so that later records are checked
    // against the new level.
    QString WASSPNHN;
    // Taken from SMPDATE alone. Two values of the same day therefore lie 0 days apart, whatever
    // their times are.
    double Date = 0;
};

TWaterLevelImport::TWaterLevelImport(TPJO_Database& database) : FDatabase(database) {}

TWaterLevelImport::~TWaterLevelImport() = default;

// Raises an error when there is no measurement description or it has no WST type, so callers get a
// valid reference and need no null check.
const TWClass_MeasurementDataType& TWaterLevelImport::DataType() const
{
    const TWClass_MeasurementDescription* description = FDatabase.MEASUREMENTS_Description();
    const TWClass_MeasurementDataType* dataType =
        description ? description->DATATYPE_COMPLEX_FindDataType(u"WST"_s) : nullptr;
    if (!dataType)
        throw EBorlexError::CreateRes(TWaterLevelImportDetail::TextDataTypeMissing);
    return *dataType;
}

int32_t TWaterLevelImport::RecordCount() const
{
    return FImportTable ? FImportTable->RecordCount() : 0;
}

QString TWaterLevelImport::ValueKey(const QString& smpDate, const QString& smpTime)
{
    // Import values and stored values must go through this one function, since a match is found by
    // equal key text. The key also sets the order of the map in ImportGroup, where the neighbours
    // of a value are looked up.
    return Ext_DateToYMDText(smpDate, smpTime);
}

void TWaterLevelImport::NewImportTable()
{
    // The table takes the complete field list of the data type, not just the fields found in a
    // file. ImportGroup can then copy records field by field and add INVID, SMPID or GEPRUEFT to
    // them.
    const TWClass_MeasurementDataType& dataType = DataType();
    FDatabase.MEASUREMENTS_CheckDataTypeStructures(dataType);
    FImportTable = TW_Borlex::CreateRoot<TWClass_Table>();
    dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*FImportTable->TableStructure()->FieldDefs(),
                                                    dtfltp_CompleteTable);
}

int32_t TWaterLevelImport::ReadFile(const QString& fileName)
{
    // The previous table and file name go first, and the file name is set again only after a
    // successful read. A failed read therefore leaves no half-filled table that Import could
    // write.
    FImportTable.reset();
    FFileName.clear();
    try {
        NewImportTable();
        // The suffix alone decides the format: "dat" in any case is read as text, any other suffix
        // as a dBase table.
        if (QFileInfo(fileName).suffix().compare(u"dat"_s, Qt::CaseInsensitive) == 0) {
            QFile file(fileName);
            if (!file.open(QIODevice::ReadOnly))
                throw EBorlexError::CreateResFmt(1632, {QString(u"'"_s + fileName + u"'"_s)});
            ReadTextLines(Ext_AnsiToWide(file.readAll(), 0).split(QRegularExpression(u"\r\n|\n|\r"_s)));
        } else {
            ReadDBaseTable(fileName);
        }
    } catch (...) {
        FImportTable.reset();
        throw;
    }
    FFileName = fileName;
    return RecordCount();
}

// Turns lines of blank-separated columns into records: number, date, time, depth in hundredths,
// and optionally temperature in tenths. "1234 05032020 0815 1234 85" gives point 1234, 05.03.2020,
// 08:15, depth 12.34 and temperature 8.5. A line with fewer than four columns or without an
// integer in front is skipped.
void TWaterLevelImport::ReadTextLines(QStringList lines)
{
    using namespace TWaterLevelImportDetail;
    if (!FImportTable)
        NewImportTable();
    // Sorting brings the lines of a point together for the grouping in Import. It also puts
    // identical lines next to each other, so comparing with the previous line is enough to drop
    // repeats.
    lines.sort();
    QString previous;
    bool first = true;
    for (const QString& raw : lines) {
        const bool repeated = !first && raw == previous;
        previous = raw;
        first = false;
        if (raw.isEmpty() || raw.startsWith(u'#') || repeated)
            continue;
        QString line = raw;
        line.replace(u"  "_s, u" "_s);
        const QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
        int64_t number = 0;
        if (parts.size() < 4 || !ReadInteger(parts[0], number))
            continue;
        TWClass_Record& record = *FImportTable->AppendRecord();
        record.SetValue(u"SMPNAME"_s, QString::number(number));
        const QString date = parts[1];
        record.SetValue(u"SMPDATE"_s, date.mid(0, 2) + u'.' + date.mid(2, 2) + u'.' + date.mid(4));
        const QString time = parts[2];
        record.SetValue(u"SMPTIME"_s, time.mid(0, 2) + u':' + time.mid(2));
        int64_t depth = 0;
        // An unreadable depth leaves WASSPROK unset, but the record stays in the table.
        if (ReadInteger(parts[3], depth))
            record.SetValue(u"WASSPROK"_s, Ext_FloatToStrDot(double(depth) / 100.0));
        int64_t temperature = 0;
        // A temperature of 0 counts as not measured and leaves TW unset.
        if (parts.size() > 4 && ReadInteger(parts[4], temperature) && temperature != 0)
            record.SetValue(u"TW"_s, Ext_FloatToStrDot(double(temperature) / 10.0));
    }
}

void TWaterLevelImport::ReadDBaseTable(const QString& fileName)
{
    using namespace TWaterLevelImportDetail;
    TImportDBaseReader reader(fileName);
    auto source = TW_Borlex::CreateRoot<TWClass_Table>();
    reader.ReadTable(QFileInfo(fileName).completeBaseName(), true, *source);
    const TWClass_FieldDefs& fields = *source->TableStructure()->FieldDefs();
    // Finds a column regardless of case and gives -1 when it is missing.
    const auto column = [&](const QString& name) {
        for (qsizetype i = 0; i < fields.Count(); ++i) {
            if (fields.GetFieldName(i).compare(name, Qt::CaseInsensitive) == 0)
                return i;
        }
        return qsizetype(-1);
    };
    const qsizetype sen = column(u"SEN"_s);
    const qsizetype datum = column(u"DATUM"_s);
    const qsizetype zeit = column(u"ZEIT"_s);
    const qsizetype abstich = column(u"ABSTICH"_s);
    const qsizetype mnn = column(u"MNN"_s);
    // ZEIT is not among the required columns; without it the records have no SMPTIME.
    if (sen < 0 || datum < 0 || abstich < 0 || mnn < 0)
        throw EBorlexError::CreateResFmt(TextStructureInvalid, {u"SEN,ABSTICH,DATUM,MNN"_s});
    // Ordered by SEN and DATUM, as the table is read.
    std::vector<const TWClass_Record*> rows;
    // The pointers refer to records owned by the source table, which therefore has to live until
    // the copying below is done.
    for (int32_t r = 0; r < source->RecordCount(); ++r)
        rows.push_back(source->GetRecord(r));
    // SEN is compared as a number, so 9 comes before 10, and text that is no number counts as 0.
    // The time is not compared; rows of the same point and day keep their order in the file.
    std::stable_sort(rows.begin(), rows.end(), [&](const TWClass_Record* a, const TWClass_Record* b) {
        const double senA = Ext_StrToFloatOrZero(a->GetValue(sen));
        const double senB = Ext_StrToFloatOrZero(b->GetValue(sen));
        if (senA != senB)
            return senA < senB;
        return Ext_StrToDateDMY(a->GetValue(datum)) < Ext_StrToDateDMY(b->GetValue(datum));
    });
    // Rounds to whole centimetres and converts to metres: 1234.6 becomes 1235 and then 12.35.
    // Unreadable text gives an empty string, not 0, so that a missing level can still be
    // calculated in ImportGroup.
    const auto centimetres = [](const QString& text) {
        double value = 0;
        return Ext_TryStrToFloat(text, value) ? Ext_FloatToStrDot(std::round(value) / 100.0) : QString();
    };
    for (const TWClass_Record* row : rows) {
        TWClass_Record& record = *FImportTable->AppendRecord();
        double number = 0;
        const QString senText = row->GetValue(sen).trimmed();
        // Going through a number gives different spellings of the same SEN one common SMPNAME.
        record.SetValue(u"SMPNAME"_s,
                        Ext_TryStrToFloat(senText, number) ? Ext_FloatToStrDot(number) : senText);
        // A typed date comes with a time of day when the field holds one.
        record.SetValue(u"SMPDATE"_s, row->GetValue(datum).left(10));
        // Hours and minutes; a time field written with seconds keeps its first five characters.
        if (zeit >= 0)
            record.SetValue(u"SMPTIME"_s, row->GetValue(zeit).trimmed().left(5));
        record.SetValue(u"WASSPROK"_s, centimetres(row->GetValue(abstich)));
        record.SetValue(u"WASSPNHN"_s, centimetres(row->GetValue(mnn)));
    }
}

TWaterLevelImportResult TWaterLevelImport::Import(bool replace)
{
    using namespace TWaterLevelImportDetail;
    // Called just for its error: a missing data type is reported before anything else happens,
    // even when no file has been read.
    DataType();
    TWaterLevelImportResult result;
    if (!FImportTable)
        return result;
    const double started = Ext_NowDateTime();
    TPTO_Protokoll protocol;
    const int32_t count = FImportTable->RecordCount();
    {
        // The block ends the run and the progress display before the finishing time is taken.
        TPJO_Database::TMESRecordRunScope run(FDatabase);
        TProgressActionScope progress(TextImporting, count, true);
        std::vector<const TWClass_Record*> group;
        int64_t groupNumber = 0;
        for (int32_t r = 0; r < count; ++r) {
            // A cancel drops the group collected so far, since its remaining records have not been
            // seen. Counts and protocol lines of the groups already imported stay in the result.
            if (UserAbortRequested()) {
                result.Cancelled = true;
                break;
            }
            ProgressAction_SetActionTxtInc(LocalizedStringFmt(TextRecordOf, {r + 1, count}));
            const TWClass_Record* record = FImportTable->GetRecord(r);
            int64_t number = 0;
            ReadInteger(record->GetValue(u"SMPNAME"_s), number);
            // A change of number closes the group. With the numbers 5, 5, 8 the third record
            // triggers the import of point 5, and point 8 is left for the call after the loop.
            if (!group.empty() && number != groupNumber) {
                ImportGroup(int32_t(groupNumber), group, replace, protocol, result);
                group.clear();
            }
            groupNumber = number;
            group.push_back(record);
        }
        if (!result.Cancelled && !group.empty())
            ImportGroup(int32_t(groupNumber), group, replace, protocol, result);
    }
    const double finished = Ext_NowDateTime();
    // Built last because it contains the finishing time, yet placed in front of the lines of the
    // groups.
    const QStringList header{LocalizedStringFmt(TextProtocolFrom, {Ext_DateToLocalText(finished)}),
                             LocalizedStringColon(TextImportFile) + FFileName,
                             LocalizedString(TextOptions) + u": "_s +
                                 LocalizedString(replace ? TextReplace : TextKeep),
                             LocalizedString(TextFormula),
                             LocalizedStringColon(TextStarted) + Ext_DateTimeToStrLocal(started),
                             LocalizedStringColon(TextFinished) + Ext_DateTimeToStrLocal(finished),
                             QString(),
                             Line80()};
    result.Lines = header + protocol.Lines();
    return result;
}

// Imports the records of one point: finds its filter, loads the stored values, then decides record
// by record whether to keep, update or insert. Records added on the way join the map of existing
// values, so later records of the group see them as well.
void TWaterLevelImport::ImportGroup(int32_t number, const std::vector<const TWClass_Record*>& group,
                                    bool replace, TPTO_Protokoll& protocol, TWaterLevelImportResult& result)
{
    using namespace TWaterLevelImportDetail;
    // The loads and writes of a group show no progress of their own.
    TProgressSilenceScope silence;
    protocol.AddEmptyLine();
    protocol.Add(LocalizedStringColon(TextMeasurementPoint) + u' ' + QString::number(number));
    protocol.AddEmptyLine();
    const QList<QStringList> filters = FDatabase.WDO_ReadBoundRows(
        u"SELECT INVID, INVTOLER, INVMBEG FROM "_s + FDatabase.WDO_SQLTableName(FilterTable) +
            u" WHERE INVHYAS = ? ORDER BY INVID"_s,
        {number});
    // Without a filter the group is only noted in the protocol; its records enter none of the
    // three counts.
    if (filters.isEmpty()) {
        protocol.Add(LocalizedStringFmt(TextPointNotFound, {QString::number(number)}) + u": "_s);
        protocol.AddEmptyLine();
        protocol.Add(Line80());
        return;
    }
    // When several filters carry the number, the one with the lowest INVID is used.
    const QString invid = filters.first().value(0);
    // A tolerance that is empty or 0 switches the plausibility check off, and GEPRUEFT is then not
    // set here.
    const double tolerance = Ext_StrToFloatOrZero(filters.first().value(1));
    const double referenceHeight = Ext_StrToFloatOrZero(filters.first().value(2));
    const TWClass_MeasurementDataType& dataType = DataType();

    // The filter's values by key, with their levels.
    std::map<QString, TExistingValue> existing;
    {
        auto stored = TW_Borlex::CreateRoot<TWClass_Table>();
        FDatabase.MEASUREMENTS_LoadDataType(invid, dataType, nullptr, TextImporting, {}, *stored);
        for (int32_t r = 0; r < stored->RecordCount(); ++r) {
            const TWClass_Record& row = *stored->GetRecord(r);
            // If two stored values share a key, the one loaded later takes the place of the
            // earlier one.
            existing[ValueKey(row.GetValue(fldSMPDATE), row.GetValue(fldSMPTIME))] =
                TExistingValue{row.GetValue(fldSMPID), row.GetValue(u"WASSPNHN"_s),
                               Ext_StrToDateDMY(row.GetValue(fldSMPDATE))};
        }
    }
    auto writeTable = TW_Borlex::CreateRoot<TWClass_Table>();
    // The same field definitions as in the import table, so that a field index means the same
    // field in both when the values are copied.
    writeTable->TableStructure()->FieldDefs()->AssignClass(FImportTable->TableStructure()->FieldDefs());
    const qsizetype fieldCount = FImportTable->TableStructure()->FieldDefs()->Count();
    int32_t added = 0;
    int32_t kept = 0;
    int32_t updated = 0;
    for (const TWClass_Record* source : group) {
        const QString date = source->GetValue(fldSMPDATE);
        // A record without a date has no usable key; it is passed over and not counted.
        if (date.isEmpty())
            continue;
        const QString key = ValueKey(date, source->GetValue(fldSMPTIME));
        const auto found = existing.find(key);
        const QString prefix = date + key.mid(8) + u"  "_s;
        // This also catches a second record with the same date and time within the group, because
        // the first one is in the map by then.
        if (found != existing.end() && !replace) {
            ++kept;
            continue;
        }
        TWClass_Record& record = *writeTable->AppendRecord();
        for (qsizetype f = 0; f < fieldCount; ++f)
            record.SetValue(f, source->GetValue(f));
        record.SetValue(fldINVID, invid);
        record.SetValue(fldINVTYPE, u"FIL"_s);
        const bool replacing = found != existing.end();
        // The stored id makes the write an update of that value.
        if (replacing)
            record.SetValue(fldSMPID, found->second.SMPID);
        const double depth = record.GetValueReal(u"WASSPROK"_s);
        // A level from the file has priority. Otherwise it is the reference height minus the
        // depth: 52.30 - 12.34 gives 39.96. A depth or reference height of 0 counts as missing,
        // and the level stays empty.
        if (record.GetValueEmpty(u"WASSPNHN"_s) && depth != 0 && referenceHeight != 0)
            record.SetValue(u"WASSPNHN"_s, Ext_FloatToStrFixedDot(referenceHeight - depth, 2));
        if (tolerance > 0) {
            const double recordDate = Ext_StrToDateDMY(date);
            const QString level = record.GetValue(u"WASSPNHN"_s);
            // The record needs its own place in the map before its neighbours can be found.
            // Inserting into a std::map keeps existing iterators valid, so the iterator found
            // above can still be used afterwards.
            auto self = existing.find(key);
            if (self == existing.end())
                self = existing.emplace(key, TExistingValue{QString(), level, recordDate}).first;
            bool failed = false;
            const auto check = [&](const TExistingValue& neighbour) {
                const double days = std::round(std::fabs(recordDate - neighbour.Date));
                // The allowed difference grows with the distance in days, with at least one day
                // counted. With a tolerance of 0.05, a neighbour 3 days away may differ by 0.15,
                // one of the same day by 0.05. A difference equal to the limit passes, and the
                // rounding below keeps floating-point noise from deciding that case.
                const double allowed = tolerance * std::max(days, 1.0);
                const double difference =
                    std::fabs(Ext_StrToFloatOrZero(level) - Ext_StrToFloatOrZero(neighbour.WASSPNHN));
                // Compared in the hundredths the levels are written with.
                if (std::round(difference * 1e6) > std::round(allowed * 1e6)) {
                    failed = true;
                    protocol.Add(prefix + u"  Importwert: "_s +
                                 Ext_FloatToStrLocal(Ext_StrToFloatOrZero(level)) + u" / Differenz: "_s +
                                 Ext_FloatToStrFixed(difference, 2) + u" / zum "_s +
                                 Ext_DateToLocalText(neighbour.Date));
                }
            };
            // Neighbours are the entries directly before and after in key order, either stored
            // values or records written earlier in this run. The first and last entries have just
            // one.
            if (self != existing.begin())
                check(std::prev(self)->second);
            if (std::next(self) != existing.end())
                check(std::next(self)->second);
            // A failed check does not stop the import: the value is written all the same, but
            // without the mark in GEPRUEFT, and the protocol names the difference.
            if (failed)
                protocol.AddEmptyLine();
            else
                record.SetValue(u"GEPRUEFT"_s, u"G"_s);
        }
        if (replacing)
            found->second.WASSPNHN = record.GetValue(u"WASSPNHN"_s);
        // The record state and the command passed next have to agree, both for an update or both
        // for an insert.
        record.SetRecordState(replacing ? trst_update : trst_new);
        FDatabase.MEASUREMENTS_RecordAction(dataType, record, {}, replacing ? tecmd_update : tecmd_insert);
        // The id is taken from the record after the insert, so that a later record with the same
        // key can update this value when replacing. With the check switched off, this line also
        // creates the map entry.
        if (!replacing)
            existing[key].SMPID = record.GetValue(fldSMPID);
        (replacing ? updated : added)++;
    }
    // The totals grow only once the whole group is through; an error in between leaves them at the
    // state of the previous group.
    result.NewRecords += added;
    result.KeptRecords += kept;
    result.UpdatedRecords += updated;
    protocol.Add(LocalizedString(TextNew) + u": "_s + QString::number(added));
    protocol.Add(LocalizedString(TextNotImported) + u": "_s + QString::number(kept));
    protocol.Add(LocalizedString(TextUpdated) + u": "_s + QString::number(updated));
    protocol.AddEmptyLine();
    protocol.Add(Line80());
}
