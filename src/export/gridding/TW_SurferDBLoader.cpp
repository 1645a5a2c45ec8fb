/*
 * Collects a measured value for each listed point on a chosen day and builds text lines of X, Y
 * and value from them. GetDataFromDB drives the run: it matches the list file with the objects,
 * calls LoadEntries per project and once more for the surface-water points, then appends extra CSV
 * files. LoadEntries takes the record of the day itself or lets ChooseLevelValue decide between
 * the neighbours. FResultList receives only points with a value and is what SaveResult writes, so
 * loading comes first; the entry list also keeps the points without one. Notes travel through the
 * selector's Protokoll, which is expanded and emptied after each LoadEntries call.
 */
#include "export/gridding/TW_SurferDBLoader.h"

#include "database/model/TObjectLOCRegistry.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodePages.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TSafeFileWriter.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MesdataDataTypeInfo.h"
#include "objects/TObjectDatabaseAccess.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "sql/TWDO_SQLStatement.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr uint16_t TextSurfaceWater = 11408;
constexpr uint16_t TextNoMeasurement = 11409;
// Takes three arguments: the point's text, the side before the day and the side after it.
constexpr uint16_t TextNeighbours = 11410;
constexpr uint16_t TextOwner = 11411;
constexpr uint16_t TextAddress = 11412;

QString DayText(double day)
{
    return Ext_DateToStrDMY(day);
}

// The lines of a text file in the system code page; the file-open error when it cannot be read.
QStringList ReadLines(const QString& fileName)
{
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly))
        throw EBorlexError::CreateResFmt(1044, {fileName});
    QStringList lines = Ext_AnsiToWide(file.readAll(), 0).split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    // Text that ends with a line break splits into one extra empty piece, which is dropped:
    // "a\r\nb\r\n" gives "a" and "b". Only one is removed, so further blank lines at the end stay
    // in the list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A table or field name read from a file goes into a statement only as a plain name.
QString PlainName(const QString& name, const QString& fileName)
{
    // The first character must be a letter or underscore and the rest may also be digits. An empty
    // name does not match, so a list file that lacks one of its first two lines ends in the error
    // too.
    static const QRegularExpression plain(u"^[A-Za-z_][A-Za-z0-9_]*$"_s);
    const QString trimmed = name.trimmed();
    if (!plain.match(trimmed).hasMatch())
        throw EBorlexError::CreateResFmt(1044, {fileName});
    return trimmed;
}

QString Coordinate(double value)
{
    // QString::number ignores the regional settings, so the decimal separator is a point:
    // 3456789.5 gives "3456789.500".
    return QString::number(value, 'f', 3);
}

// The first row of the statement; none when there is none or the table is not there (a database
// without the tables of the owners and addresses).
const TWClass_Record* ReadFirst(TPJO_Database& database, const TWDO_SQLStatement& statement, TWClass_Table& table)
{
    // An error while reading is answered like an empty result, so the caller just leaves out its
    // line. The record comes from the caller's table, which has to live as long as the record is
    // used.
    try {
        database.ReadTableContent(statement, table, TReadTableContentOption::rtcoo_ExpandStructure);
    } catch (const EBorlexError&) {
        return nullptr;
    }
    return table.FindRecord(0);
}

// For example, 2.5 gives 2 and 3.5 gives 4.
double WholeDays(double value)
{
    return std::nearbyint(value); // the default rounding mode rounds halves to even
}

} // namespace

// ---- TIVO_TimeLevelSelector

double TIVO_TimeLevelSelector::DayOf(const QString& text)
{
    // Empty text stands for the present moment, time of day included. Days count from 30 December
    // 1899, so 1 January 1900 is day 2, and the time is a fraction of a day: noon adds 0.5.
    if (text.isEmpty()) {
        const QDateTime now = QDateTime::currentDateTime();
        return double(QDate(1899, 12, 30).daysTo(now.date())) + now.time().msecsSinceStartOfDay() / 86400000.0;
    }
    return Ext_StrToDateDMY(text);
}

void TIVO_TimeLevelSelector::SetDate(double day)
{
    FDate = DayText(day);
}

void TIVO_TimeLevelSelector::SetFromDate(double day)
{
    FFromDate = DayText(day);
}

void TIVO_TimeLevelSelector::SetToDate(double day)
{
    FToDate = DayText(day);
}

// Missing, Faktor, Methode, Days and ValueSeperator are not copied. GetDataFromDB sets the first
// four itself at the start of a run.
void TIVO_TimeLevelSelector::Assign(const TIVO_TimeLevelSelector& source)
{
    InvTyp = source.InvTyp;
    DatTyp = source.DatTyp;
    ExportFile = source.ExportFile;
    FDate = source.FDate;
    FFromDate = source.FFromDate;
    FToDate = source.FToDate;
    Protokoll = source.Protokoll;
}

// ---- TSVO_MesRegHeader

void TSVO_MesRegHeader::InitFromRecord(const TWClass_Record& record)
{
    Invid = record.GetValue(MesFld_INVID);
    FInvTyp = record.GetValue(MesFld_INVTYPE);
    Smpid = Ext_StrToIntOrZero(record.GetValue(MesFld_SMPID));
    // An empty, zero or negative number ends up as -2.
    if (Smpid <= 0)
        Smpid = -2;
    SmpName = record.GetValue(MesFld_SMPNAME);
    // Only the first ten characters are kept, so that the field holds the date alone; the time
    // comes from its own field.
    SmpDate = record.GetValue(MesFld_SMPDATE).left(10);
    SmpTime = record.GetValue(MesFld_SMPTIME);
}

// The result is a day number with the time as its fraction: 06:00 adds 0.25. Only hours and
// minutes count, and a time that does not parse adds nothing. An empty date counts as day 0, which
// is why LoadEntries asks HasDate first.
double TSVO_MesRegHeader::GetFullDate() const
{
    double day = SmpDate.isEmpty() ? 0.0 : Ext_StrToDateDMY(SmpDate);
    const QTime time = QTime::fromString(SmpTime.left(5), u"hh:mm"_s);
    if (time.isValid())
        day += time.msecsSinceStartOfDay() / 86400000.0;
    return day;
}

QString TSVO_MesRegHeader::DisplayDate() const
{
    if (SmpDate.isEmpty())
        return QString();
    QString text = Ext_DateToLocalText(Ext_StrToDateDMY(SmpDate));
    if (!SmpTime.isEmpty())
        text += u'/' + SmpTime;
    return text;
}

// ---- value choice

double ChooseLevelValue(TLevelTyp method, double target, double days, int32_t missing, const TLevelNeighbour& before,
                        const TLevelNeighbour& after)
{
    const auto valueOf = [missing](const TLevelNeighbour& record) {
        return record.Value.isEmpty() ? double(missing) : Ext_StrToFloatOrZero(record.Value);
    };
    if (method == iptLevelNearest) {
        double value = missing;
        // Both distances are in days and must be strictly below the limit: with a limit of 5, a
        // record exactly 5 days away is not used.
        const double afterDistance = std::abs(target - after.Time);
        const double beforeDistance = std::abs(target - before.Time);
        if (after.Present && after.HasValues && afterDistance < days && !after.Symbol)
            value = valueOf(after);
        // The earlier record wins only when it is strictly nearer or the later one gave no value.
        // With the target at 100 and records at 98 and 102, the later one is taken.
        if (before.Present && before.HasValues && beforeDistance < days && !before.Symbol)
            if (value == missing || beforeDistance < afterDistance)
                value = valueOf(before);
        return value;
    }
    if (before.Symbol || after.Symbol || !before.HasDate || !after.HasDate)
        return missing;
    // Both spans are rounded to whole days, so times of day only matter through the rounding. Two
    // records that round to the same day would make the divisor zero, and the check below answers
    // missing instead.
    const double d1 = WholeDays(after.Time - before.Time);
    const double d2 = WholeDays(target - before.Time);
    if (d1 == 0)
        return missing;
    const double a = valueOf(before);
    // For example, 2.0 on day 100 and 4.0 on day 110 give 2.0 + 2.0 * 4 / 10 = 2.8 on day 104.
    return a + (valueOf(after) - a) * d2 / d1;
}

// ---- TSurferDBLoader

void TSurferDBLoader::SaveResult() const
{
    QString text;
    // Each line is ended with CR LF, the last one included.
    for (const QString& line : FResultList)
        text += line + u"\r\n"_s;
    TSafeFileWriter::WriteFile(TimeLevelSelector.ExportFile, Ext_TextToAnsi(text, 0));
}

QString TSurferDBLoader::AddCSVFileName(const QString& pattern, double day)
{
    // The time of day is cut off before the date is formed. Day 45000 is 15 March 2023, so
    // %MMYYYY% becomes 032023 and %YYYYMM% becomes 202303. The marks are found in upper or lower
    // case.
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(day)));
    const QString month = QString::number(date.month()).rightJustified(2, u'0');
    const QString year = QString::number(date.year()).rightJustified(4, u'0');
    QString name = pattern;
    name.replace(u"%MMYYYY%"_s, month + year, Qt::CaseInsensitive);
    name.replace(u"%YYYYMM%"_s, year + month, Qt::CaseInsensitive);
    return name;
}

// Answers false when loading fails or the user stops; the lists then hold what was collected so
// far and DataLoaded is not set. On return, invidList holds the finished entry lines, and fields
// has been replaced by the surface-water field once that step is reached.
bool TSurferDBLoader::GetDataFromDB(TWClass_Database& database, QStringList& invidList, QStringList& protocol,
                                    QStringList& fields, double tolerance)
{
    invidList.clear();
    FResultList.clear();
    TIVO_TimeLevelSelector& selector = TimeLevelSelector;
    selector.Missing = -1;
    selector.Faktor = 1.0;
    selector.Methode = iptLevelNearest;
    selector.Days = tolerance;
    TPJO_Database& physical = *database.WDODatabase();

    // The measuring points of the list file among the objects of its table.
    const QStringList wanted = ReadLines(MNrFile);
    // The first line of the list file names the object table's suffix and the second the field
    // whose values are compared with the list.
    const QString code = PlainName(wanted.value(0), MNrFile);
    const QString field = PlainName(wanted.value(1), MNrFile);
    auto objects = TW_Borlex::CreateRoot<TWClass_Table>();
    // The object tables key their rows by project and object number; the INVID is the registry's.
    physical.ReadUnstructuredTableData(physical.WDO_GetPrefixTabName(u"LOC_"_s + code),
                                       u"PRJ_ID,LOCID,"_s + physical.WDO_SQLName(field), QString(), QString(),
                                       false, *objects, TReadTableContentOption::rtcoo_ExpandStructure);
    TObjectDatabaseAccess access(physical, &database);
    QStringList entries;
    QStringList projects;
    for (int32_t r = 0; r < objects->RecordCount(); ++r) {
        const TWClass_Record& record = *objects->GetRecord(r);
        const QString value = record.GetValue(2);
        // The comparison ignores case but not blanks.
        const bool listed = std::any_of(wanted.begin(), wanted.end(), [&value](const QString& line) {
            return line.compare(value, Qt::CaseInsensitive) == 0;
        });
        if (!listed)
            continue;
        TObjectLOCRegistry registry;
        access.OBJECT_ReadLOCREG(record.GetValue(0), Ext_StrToIntOrZero(record.GetValue(1)), registry);
        const QString invid = registry.INVID;
        // An entry starts out as "INVID,value". The first six characters of the INVID are the
        // project, by which the entries are grouped below.
        entries.append(invid + u',' + value);
        if (!projects.contains(invid.left(6)))
            projects.append(invid.left(6));
    }
    projects.sort();

    // One step per project and one for the surface-water points.
    ProgressAction_Start(6452, static_cast<int32_t>(projects.size()) + 1, true);
    // The destructor ends the progress display on every way out, whether by an early return or an
    // exception.
    struct TStop
    {
        ~TStop() { ProgressAction_Stop(); }
    } stop;
    TCounts counts;
    const QStringList measurementFields = fields;
    for (const QString& project : projects) {
        QStringList work;
        for (const QString& entry : entries)
            if (entry.startsWith(project))
                work.append(entry);
        ProgressAction_SetActionTxtInc(project);
        const bool finished = LoadEntries(physical, database, work, selector.DatTyp, measurementFields, counts);
        // LoadEntries has rewritten the entries in place, so they are collected only after the
        // call, and also when it was stopped part-way.
        invidList.append(work);
        for (const QString& line : selector.Protokoll)
            ExpandProtocolLine(physical, line, protocol);
        // The next LoadEntries call appends to the same list; without the clearing these notes
        // would appear in the protocol again.
        selector.Protokoll.clear();
        if (!finished || UserAbortRequested())
            return false;
    }

    // The surface-water points.
    ProgressAction_SetActionTxtInc(LocalizedString(TextSurfaceWater));
    QStringList surface;
    for (const QString& line : ReadLines(OfwFile)) {
        const qsizetype at = line.indexOf(u';');
        // What follows the first semicolon is the entry; a line without a semicolon gives an empty
        // one.
        surface.append(at < 0 ? QString() : line.mid(at + 1));
    }
    fields = QStringList{u"WASST"_s};
    const bool finished = LoadEntries(physical, database, surface, u"OFH"_s, fields, counts);
    invidList.append(surface);
    for (const QString& line : selector.Protokoll)
        ExpandProtocolLine(physical, line, protocol);
    selector.Protokoll.clear();
    if (!finished)
        return false;
    protocol.append(QString(60, u'-'));
    protocol.append(LocalizedStringFmt(7599, {TWVariant::FromInt32(counts.WithoutValue), TWVariant::FromInt32(counts.All)}));

    AppendAddCSV(invidList);
    DataLoaded = true;
    return true;
}

// Rewrites each entry in place as coordinates, value, the old entry and a mark: 1 with a value, 2
// without. The value column stays empty for a mark of 2. False means that loading failed or the
// user stopped, and the entries not reached keep their old form.
bool TSurferDBLoader::LoadEntries(TPJO_Database& database, TWClass_Database& registered, QStringList& entries,
                                  const QString& dataTypeDescriptor, const QStringList& fields, TCounts& counts)
{
    TIVO_TimeLevelSelector& selector = TimeLevelSelector;
    const QString separator(selector.ValueSeperator);
    const TWClass_MeasurementDescription* description = database.MEASUREMENTS_Description();
    const TWClass_MeasurementDataType* dataType =
        description ? description->DATATYPE_COMPLEX_FindDataType(dataTypeDescriptor) : nullptr;
    TObjectDatabaseAccess access(database, &registered);
    const double target = std::floor(selector.FromDate());
    for (QString& entry : entries) {
        ++counts.All;
        // The first 16 characters are the INVID: in "ABC1230042ABCDEF,P1" the project is ABC123,
        // the object number 42 and the name P1.
        const QString id = entry.left(16);
        const QString name = entry.section(u',', 1, 1);
        TObjectLOCRegistry registry;
        access.OBJECT_ReadLOCREG(id.left(6), Ext_StrToIntOrZero(id.mid(6, 4)), registry);
        const QString xy = Coordinate(registry.XCOORD) + separator + Coordinate(registry.YCOORD);

        auto table = TW_Borlex::CreateRoot<TWClass_Table>();
        // Without a data type the table stays empty, and the point is handled as one without a
        // measurement.
        if (dataType) {
            dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                             dtfltp_CompleteTable);
            auto info = TW_Borlex::CreateRoot<TWClass_MesdataDataTypeInfo>();
            info->FLoadMode = dtlm_timerange;
            // The window reaches Days to both sides of the target, which has been cut to the start
            // of its day.
            info->SetLoadMinDate(target - selector.Days);
            info->SetLoadMaxDate(target + selector.Days);
            if (!database.MEASUREMENTS_LoadDataType(id, *dataType, info.get(), 6573, {}, *table))
                return false;
        }
        // The last record before the day, the last one on it and the first one after it.
        const TWClass_Record* before = nullptr;
        const TWClass_Record* exact = nullptr;
        const TWClass_Record* after = nullptr;
        TSVO_MesRegHeader beforeHead, afterHead;
        double beforeTime = 0, afterTime = 0;
        for (int32_t r = 0; r < table->RecordCount(); ++r) {
            const TWClass_Record* record = table->GetRecord(r);
            if (record->GetValue(MesFld_INVID) != id)
                continue;
            TSVO_MesRegHeader head;
            head.InitFromRecord(*record);
            if (!head.HasDate())
                continue;
            const double time = head.GetFullDate();
            // A record at any time of the target day counts as exact, and the last such row in the
            // table stays. It must be tested first, since a time later that day is also greater
            // than target.
            if (std::floor(time) == target)
                exact = record;
            else if (time < target && (!before || time >= beforeTime)) {
                before = record;
                beforeTime = time;
                beforeHead = head;
            } else if (time > target && (!after || time < afterTime)) {
                after = record;
                afterTime = time;
                afterHead = head;
            }
        }
        if (!before && !exact && !after) {
            entry = xy + separator + separator + entry + separator + u'2';
            ++counts.WithoutValue;
            selector.Protokoll.append(LocalizedStringFmt(7901, {name}));
            continue;
        }
        QString line = xy;
        bool hasValue = false;
        QString lastField;
        for (const QString& fieldName : fields) {
            int32_t index = -1;
            const TWClass_FieldDef* def = dataType ? dataType->FIELDDEFS_DATTYPE_FindFieldDef(fieldName, index) : nullptr;
            if (!def || index < 0)
                continue;
            lastField = fieldName;
            double value = selector.Missing;
            bool interpolated = false;
            // A record on the day decides alone: when its field is empty or holds a no-data code,
            // the neighbours are not asked. Without such a record both neighbours are needed,
            // whichever method is set.
            if (exact) {
                const QString text = exact->GetValue(index);
                value = text.isEmpty() || Ext_IsNoDataValue(text) ? double(selector.Missing) : Ext_StrToFloatOrZero(text);
            } else if (before && after) {
                const auto neighbour = [&](const TWClass_Record* record, double time) {
                    TLevelNeighbour n;
                    n.Present = true;
                    n.HasDate = true;
                    n.Time = time;
                    n.HasValues = true;
                    // A no-data code of a neighbour is no value either, never its amount.
                    const QString text = record->GetValue(index);
                    n.Value = Ext_IsNoDataValue(text) ? QString() : text;
                    // A field that is not numeric cannot give an amount, so ChooseLevelValue
                    // passes over such a neighbour.
                    n.Symbol = !def->IsNumeric();
                    return n;
                };
                value = ChooseLevelValue(selector.Methode, target, selector.Days, selector.Missing,
                                         neighbour(before, beforeTime), neighbour(after, afterTime));
                interpolated = selector.Methode == iptLevelInterpolation;
            }
            if (value == selector.Missing)
                continue;
            // Negative readings are turned positive and scaled: -2.35 becomes 2.35 with a Faktor
            // of 1. Interpolated values are left as they were computed.
            if (!interpolated && value < 0)
                value = value * -1 * selector.Faktor;
            line += separator + def->GetRealFormatIString(value);
            hasValue = true;
        }
        if (hasValue) {
            FResultList.append(line);
            entry = line + separator + entry + separator + u'1';
        } else {
            entry = xy + separator + separator + entry + separator + u'2';
            ++counts.WithoutValue;
            // Gives "date/value" with the field's raw text, taken from the last field found in the
            // data type. A lastField that is set implies a data type, so the pointer can be used
            // here.
            const auto side = [&](const TWClass_Record* record, const TSVO_MesRegHeader& head) -> QString {
                if (!record || !head.HasDate())
                    return LocalizedString(TextNoMeasurement);
                int32_t index = -1;
                if (!lastField.isEmpty())
                    dataType->FIELDDEFS_DATTYPE_FindFieldDef(lastField, index);
                return Ext_DateToLocalText(Ext_StrToDateDMY(head.SmpDate)) + u'/' +
                       (index >= 0 ? record->GetValue(index) : QString());
            };
            // The INVID after the bar is for ExpandProtocolLine, which cuts it off again and uses
            // it to look up the owner and the address.
            selector.Protokoll.append(LocalizedStringFmt(TextNeighbours, {LocalizedStringFmt(7575, {name}),
                                                                          side(before, beforeHead),
                                                                          side(after, afterHead)}) +
                                      u'|' + id);
        }
        if (UserAbortRequested())
            return false;
    }
    return true;
}

void TSurferDBLoader::ExpandProtocolLine(TPJO_Database& database, const QString& line, QStringList& protocol) const
{
    // A note without a bar is passed on unchanged. With "text|id" the text is written first,
    // followed by an owner line and an address line where those records are found.
    const qsizetype bar = line.indexOf(u'|');
    if (bar < 0) {
        protocol.append(line);
        return;
    }
    protocol.append(line.left(bar));
    const QString id = line.mid(bar + 1);
    auto owner = TW_Borlex::CreateRoot<TWClass_Table>();
    TWDO_SQLStatement ownerRead;
    // The owner is found by the full INVID, the address by its project part and object number. The
    // values are handed to the statement through Add, and the condition uses what Add returns.
    ownerRead.Text = database.WDO_CreateSimpleSelect(database.WDO_GetPrefixTabName(u"LOC_S3ASBFI"_s), false,
                                                     u"INVBETR,INVROHR"_s,
                                                     u"INVID = "_s + ownerRead.Add(TWDO_SQLValue::FromText(id)),
                                                     QString());
    if (const TWClass_Record* record = ReadFirst(database, ownerRead, *owner))
        protocol.append(LocalizedStringFmt(TextOwner, {record->GetValue(0), record->GetValue(1)}));
    auto address = TW_Borlex::CreateRoot<TWClass_Table>();
    TWDO_SQLStatement addressRead;
    QString condition = u"PRJ_ID = "_s + addressRead.Add(TWDO_SQLValue::FromText(id.left(6)));
    condition += u" AND LOCID = "_s + addressRead.Add(TWDO_SQLValue::FromNumber(Ext_StrToIntOrZero(id.mid(6, 4))));
    addressRead.Text = database.WDO_CreateSimpleSelect(database.WDO_GetPrefixTabName(u"LOC_S3STAMM"_s), false,
                                                       u"BEZIRK,ORTSBEZ"_s, condition, QString());
    if (const TWClass_Record* record = ReadFirst(database, addressRead, *address))
        protocol.append(LocalizedStringFmt(TextAddress, {record->GetValue(0), record->GetValue(1)}));
}

void TSurferDBLoader::AppendAddCSV(QStringList& invidList)
{
    const QString separator(TimeLevelSelector.ValueSeperator);
    for (const QString& pattern : FAddCSVList) {
        const QString fileName = AddCSVFileName(pattern, TimeLevelSelector.FromDate());
        // An extra file that is not there for this month is passed over without a note.
        if (!QFileInfo(fileName).isFile())
            continue;
        for (QString line : ReadLines(fileName)) {
            if (line.count(u';') >= line.count(u',')) {
                // Decimal commas have to become points before the semicolons are replaced; with a
                // comma as separator, the other order would turn the new separators into points as
                // well.
                line.replace(u',', u'.');
                line.replace(u';', separator);
            }
            const QStringList items = line.split(separator);
            // Only the first three columns go into the result, and only when the third, the value,
            // is filled. The entry list receives the whole line either way.
            if (!items.value(2).isEmpty())
                FResultList.append(items.mid(0, 3).join(separator));
            invidList.append(line);
        }
    }
}
