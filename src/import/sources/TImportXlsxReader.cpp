/*
 * Reads zipped XML workbooks: parts are unpacked into memory under a size limit and parsed as a
 * stream. The first request for names or a table loads what the sheets share, namely the
 * relationships, the sheet list, the date system, the shared strings and the date styles, and
 * keeps it for later calls. ReadTable then walks one sheet part, works out the place and kind of
 * each cell, and hands the value to a TImportSheetBuilder, which fills the table at the end.
 * Limits are checked along the way, before the data concerned is kept, and broken XML raises an
 * error instead of giving a partial table.
 */
#include "import/sources/TImportXlsxReader.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/util/LibZipHandles.h"
#include "import/sources/TImportSheetBuilder.h"
#include "import/sources/TImportSourceLimits.h"
#include "schema/tables/TW_Table.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ImportXlsxReaderDetail {

// The built-in number formats that show a date or a time.
bool BuiltInDateFormat(int id)
{
    // These ids have a fixed meaning and need no format code in the styles part. ReadStyles asks
    // here only for ids the workbook does not define itself.
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
           (id >= 50 && id <= 58);
}

// A format code shows a date when, outside quoted text, escapes and bracketed parts (colours,
// conditions, elapsed times aside), it holds a day, month, year, hour or second letter.
bool FormatCodeShowsDate(const QString& code)
{
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (quoted) {
            if (c == u'"')
                quoted = false;
            continue;
        }
        if (c == u'"') {
            quoted = true;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // The character after one of these is a literal, a width or a fill, not a date letter,
            // so it is skipped: the d in 0\d does not make a date.
            ++i;
        } else if (c == u'[') {
            const qsizetype end = code.indexOf(u']', i);
            // A bracket that is never closed makes the code unreadable, so the cell stays a
            // number.
            if (end < 0)
                return false;
            const QString inner = code.mid(i + 1, end - i - 1).toLower();
            // An elapsed time counts as a date: [h]:mm is recognised by its bracket. In [Red]0.00
            // the inner text is "red", which matches nothing here, so its d is passed over with
            // the bracket.
            if (inner == u"h"_s || inner == u"hh"_s || inner == u"m"_s || inner == u"mm"_s ||
                inner == u"s"_s || inner == u"ss"_s)
                return true;
            // Stands on the closing bracket; the loop's own step moves past it.
            i = end;
        } else {
            // Any single date letter decides: "yyyy" returns at its first character, while "0.00"
            // runs through to false.
            const QChar l = c.toLower();
            if (l == u'd' || l == u'm' || l == u'y' || l == u'h' || l == u's')
                return true;
        }
    }
    return false;
}

// "B12" -> row 11, column 1; false for anything else.
bool ParseCellReference(QStringView ref, int64_t& row, int64_t& column)
{
    // The results are written while parsing, so after false the caller must not use row or column.
    qsizetype i = 0;
    column = 0;
    while (i < ref.size() && ref.at(i).isLetter()) {
        const char16_t c = ref.at(i).toUpper().unicode();
        // At most four letters are taken, which keeps the column number small whatever the length
        // of the text.
        if (c < u'A' || c > u'Z' || i >= 4)
            return false;
        // Letters count from 1, as there is no zero digit: "AA" gives 1, then 1 * 26 + 1 = 27, and
        // column 26 once counted from 0.
        column = column * 26 + (c - u'A' + 1);
        ++i;
    }
    // Letters without digits ("B") and digits without letters ("12") are both refused.
    if (i == 0 || i == ref.size())
        return false;
    row = 0;
    for (; i < ref.size(); ++i) {
        const char16_t c = ref.at(i).unicode();
        // Tested before the multiplication, so row never grows beyond about a billion and cannot
        // overflow.
        if (c < u'0' || c > u'9' || row > 100'000'000)
            return false;
        row = row * 10 + (c - u'0');
    }
    // References count rows from 1, so "B0" names no row; without this test it would become row
    // -1.
    if (row < 1)
        return false;
    row -= 1;
    column -= 1;
    return true;
}

// The text of an element holding runs of text ("<si>", "<is>"): every "<t>" below it, phonetic
// runs ("<rPh>") left out. The reader stands on the element's start and ends on its end.
QString ReadRunText(QXmlStreamReader& xml)
{
    QString text;
    const QStringView element = xml.name();
    // Copied, because the name the reader reports changes with the next token and is needed to
    // recognise the end tag.
    const QString name = element.toString();
    // Text inside a phonetic run repeats the reading of the characters beside it; while the
    // counter is above 0 such text is skipped.
    int phonetic = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::DTD)
            return text;
        // Formatted text comes in several runs that are joined without a separator: runs holding
        // "Ab" and "cd" give "Abcd". readElementText leaves the reader on the end of the "t"
        // element, so the loop goes on with the next run.
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == u"rPh"_s)
                ++phonetic;
            else if (xml.name() == u"t"_s && phonetic == 0)
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == u"rPh"_s)
                --phonetic;
            else if (xml.name() == name)
                break;
        }
    }
    return text;
}

// An ISO date or date-time ("t" = "d") as a day number of the 1900 system.
bool IsoToDayNumber(const QString& text, double& dayNumber)
{
    QDateTime stamp = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!stamp.isValid()) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        // On false dayNumber is left as it was, and ReadTable keeps the cell as text.
        if (!date.isValid())
            return false;
        stamp = QDateTime(date, QTime(0, 0));
    }
    const qint64 days = QDate(1899, 12, 30).daysTo(stamp.date());
    // The time becomes a fraction of the day: 1900-01-01T06:00:00 gives 2.25.
    dayNumber = double(days) + stamp.time().msecsSinceStartOfDay() / 86400000.0;
    return true;
}

} // namespace ImportXlsxReaderDetail

void TImportXlsxReader::TArchiveDeleter::operator()(zip* archive) const
{
    // Closes the archive without writing anything back, which suits one opened for reading only.
    LibZip().zip_discard(archive);
}

TImportXlsxReader::TImportXlsxReader(const QString& fileName) : FFileName(fileName) {}

TImportXlsxReader::~TImportXlsxReader() = default;

// Always throws, so the code after a call can rely on the condition just tested.
void TImportXlsxReader::Raise(const QString& reason) const
{
    throw EBorlexError::CreateResFmt(11654, {FFileName, reason});
}

void TImportXlsxReader::Open()
{
    // The archive is opened once and stays open, as several parts are read from it one after
    // another.
    if (FArchive)
        return;
    if (!QFile::exists(FFileName))
        throw EBorlexError::CreateResFmt(3692, {FFileName});
    int error = 0;
    zip* archive = LibZip().zip_open(QFile::encodeName(FFileName).constData(), ZIP_RDONLY, &error);
    if (!archive)
        Raise(u"no ZIP archive"_s);
    // Ownership passes to the member before the entries are counted, so the archive is still
    // released when the count is refused.
    FArchive.reset(archive);
    if (LibZip().zip_get_num_entries(archive, 0) > ImportSourceLimits().MaxEntries)
        RaiseTableFileTooLarge(FFileName, u"%1 entries"_s.arg(LibZip().zip_get_num_entries(archive, 0)));
}

// Opens the archive on demand and returns the whole unpacked part. A missing optional part gives
// an empty array, which callers treat like an empty part; a missing required one raises.
QByteArray TImportXlsxReader::ReadPart(const QString& part, bool required)
{
    Open();
    const TLibZipLibrary& lib = LibZip();
    // The case of part names is ignored, so a relationship may spell a part differently from the
    // archive.
    const zip_int64_t index = lib.zip_name_locate(FArchive.get(), part.toUtf8().constData(), ZIP_FL_NOCASE);
    if (index < 0) {
        if (required)
            Raise(u"the part %1 is missing"_s.arg(part));
        return {};
    }
    const int64_t maxBytes = ImportSourceLimits().MaxPartBytes;
    zip_stat_t stat;
    lib.zip_stat_init(&stat);
    // Refuses early when the archive states a size that is too large. The stated size may be
    // absent, so the loop below counts the bytes again.
    if (lib.zip_stat_index(FArchive.get(), zip_uint64_t(index), 0, &stat) == 0 &&
        (stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(maxBytes))
        RaiseTableFileTooLarge(FFileName, u"%1: %2 bytes"_s.arg(part).arg(stat.size));
    LibZipFilePtr file(lib.zip_fopen_index(FArchive.get(), zip_uint64_t(index), 0));
    if (!file)
        Raise(u"the part %1 cannot be unpacked"_s.arg(part));
    // Memory grows with what was unpacked, never with what the entry claims.
    QByteArray bytes;
    char block[65536];
    for (;;) {
        const zip_int64_t n = lib.zip_fread(file.get(), block, sizeof block);
        if (n < 0)
            Raise(u"the part %1 cannot be unpacked"_s.arg(part));
        if (n == 0)
            break;
        // Tested before appending, so the array never holds more than maxBytes.
        if (bytes.size() + n > maxBytes)
            RaiseTableFileTooLarge(FFileName, u"%1: more than %2 bytes"_s.arg(part).arg(maxBytes));
        bytes.append(block, qsizetype(n));
    }
    return bytes;
}

QXmlStreamReader::TokenType TImportXlsxReader::NextToken(QXmlStreamReader& xml) const
{
    // A document type could declare entities that expand without end: none is accepted.
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::DTD)
        Raise(u"a document type is not accepted"_s);
    return token;
}

// Turns a relationship target into a part name of the archive. Relative targets start from "xl":
// "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml". A leading slash starts from the
// root: "/xl/styles.xml" becomes "xl/styles.xml".
QString TImportXlsxReader::ResolveTarget(const QString& target) const
{
    QString path = target;
    path.replace(u'\\', u'/');
    QStringList parts;
    if (path.startsWith(u'/'))
        path = path.mid(1);
    else
        parts << u"xl"_s;
    for (const QString& piece : path.split(u'/', Qt::SkipEmptyParts)) {
        if (piece == u"."_s)
            continue;
        if (piece == u".."_s) {
            // A step up needs a folder to leave: "../a.xml" removes "xl" and gives "a.xml", while
            // "../../a.xml" finds nothing left at the second step and raises.
            if (parts.isEmpty())
                Raise(u"the relationship %1 leaves the workbook"_s.arg(target));
            parts.removeLast();
            continue;
        }
        parts << piece;
    }
    if (parts.isEmpty())
        Raise(u"the relationship %1 leaves the workbook"_s.arg(target));
    return parts.join(u'/');
}

// Loads once what all sheets share. The relationships come first, because the sheet list refers to
// its parts by their ids and because they name the parts for strings and styles that are read
// last.
void TImportXlsxReader::ReadWorkbook()
{
    if (FLoaded)
        return;
    // The relationships of the workbook: id -> target part.
    QHash<QString, QString> targets;
    {
        QXmlStreamReader xml(ReadPart(u"xl/_rels/workbook.xml.rels"_s, true));
        while (!xml.atEnd()) {
            const auto token = NextToken(xml);
            if (token != QXmlStreamReader::StartElement || xml.name() != u"Relationship"_s)
                continue;
            const auto attributes = xml.attributes();
            // Skipped before ResolveTarget, since an external target is an address outside the
            // archive and not a part name.
            if (attributes.value(u"TargetMode"_s) == u"External"_s)
                continue;
            const QString type = attributes.value(u"Type"_s).toString();
            const QString target = ResolveTarget(attributes.value(u"Target"_s).toString());
            targets.insert(attributes.value(u"Id"_s).toString(), target);
            // Only the end of the type is compared, so the namespace in front of it does not
            // matter.
            if (type.endsWith(u"/sharedStrings"_s))
                FSharedStringsPart = target;
            else if (type.endsWith(u"/styles"_s))
                FStylesPart = target;
        }
        if (xml.hasError())
            Raise(xml.errorString());
    }
    QXmlStreamReader xml(ReadPart(u"xl/workbook.xml"_s, true));
    while (!xml.atEnd()) {
        const auto token = NextToken(xml);
        if (token != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = xml.attributes();
        if (xml.name() == u"workbookPr"_s) {
            const QStringView value = attributes.value(u"date1904"_s);
            // Both spellings of true are accepted; an absent attribute leaves the 1900 system in
            // force.
            FDate1904 = value == u"1"_s || value.compare(u"true"_s, Qt::CaseInsensitive) == 0;
        } else if (xml.name() == u"sheet"_s) {
            if (FSheets.size() >= ImportSourceLimits().MaxEntries)
                RaiseTableFileTooLarge(FFileName, u"%1 sheets"_s.arg(FSheets.size()));
            QString id;
            // The attribute is written with a namespace prefix, usually r:id, so it is looked for
            // by its local name whatever the prefix. The separate sheetId attribute does not
            // match.
            for (const auto& attribute : attributes) {
                if (attribute.name() == u"id"_s)
                    id = attribute.value().toString();
            }
            const QString part = targets.value(id);
            // A sheet whose id leads to no part is left out of the list, so it can be neither
            // offered nor read.
            if (!part.isEmpty())
                FSheets.append({attributes.value(u"name"_s).toString(), part});
        }
    }
    if (xml.hasError())
        Raise(xml.errorString());
    ReadSharedStrings();
    ReadStyles();
    FLoaded = true;
}

void TImportXlsxReader::ReadSharedStrings()
{
    // Falls back to the usual name when no relationship named the part. The part is optional: a
    // workbook may hold numbers or inline texts only.
    const QByteArray bytes =
        ReadPart(FSharedStringsPart.isEmpty() ? u"xl/sharedStrings.xml"_s : FSharedStringsPart, false);
    if (bytes.isEmpty())
        return;
    QXmlStreamReader xml(bytes);
    const int64_t maxCells = ImportSourceLimits().MaxCells;
    while (!xml.atEnd()) {
        const auto token = NextToken(xml);
        if (token == QXmlStreamReader::StartElement && xml.name() == u"si"_s) {
            if (FSharedStrings.size() >= maxCells)
                RaiseTableFileTooLarge(FFileName, u"%1 shared strings"_s.arg(FSharedStrings.size()));
            // Empty entries are appended too, because cells refer to a string by its position in
            // this list.
            FSharedStrings.append(ImportXlsxReaderDetail::ReadRunText(xml));
        }
    }
    if (xml.hasError())
        Raise(xml.errorString());
}

void TImportXlsxReader::ReadStyles()
{
    using namespace ImportXlsxReaderDetail;
    const QByteArray bytes = ReadPart(FStylesPart.isEmpty() ? u"xl/styles.xml"_s : FStylesPart, false);
    if (bytes.isEmpty())
        return;
    // Filled from the number formats, which the file format places before the cell formats; each
    // "xf" looks up what has been collected by then.
    QHash<int, bool> customFormats;
    QXmlStreamReader xml(bytes);
    // Elements named "xf" also occur in cellStyleXfs. Counting those would shift the list, as a
    // cell's style number is a position within cellXfs alone.
    bool inCellXfs = false;
    while (!xml.atEnd()) {
        const auto token = NextToken(xml);
        if (token == QXmlStreamReader::EndElement && xml.name() == u"cellXfs"_s)
            inCellXfs = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = xml.attributes();
        if (xml.name() == u"numFmt"_s) {
            customFormats.insert(attributes.value(u"numFmtId"_s).toInt(),
                                 FormatCodeShowsDate(attributes.value(u"formatCode"_s).toString()));
        } else if (xml.name() == u"cellXfs"_s) {
            inCellXfs = true;
        } else if (inCellXfs && xml.name() == u"xf"_s) {
            // With the default of 10000 entries this allows 1,000,000 cell styles.
            if (FDateStyles.size() >= ImportSourceLimits().MaxEntries * 100)
                RaiseTableFileTooLarge(FFileName, u"%1 cell styles"_s.arg(FDateStyles.size()));
            const int id = attributes.value(u"numFmtId"_s).toInt();
            // The workbook's own definition wins over the built-in meaning: id 14 defined as
            // "0.00" is no date.
            FDateStyles.append(customFormats.contains(id) ? customFormats.value(id) : BuiltInDateFormat(id));
        }
    }
    if (xml.hasError())
        Raise(xml.errorString());
}

QStringList TImportXlsxReader::TableNames()
{
    ReadWorkbook();
    QStringList names;
    for (const TSheet& sheet : FSheets)
        names.append(sheet.Name);
    // ReadTable finds a sheet by name and takes the first match, so a repeated name would offer
    // nothing more.
    names.removeDuplicates();
    std::sort(names.begin(), names.end());
    return names;
}

void TImportXlsxReader::ReadTable(const QString& tableName, bool firstLineHeader, TWClass_Table& table)
{
    using namespace ImportXlsxReaderDetail;
    ReadWorkbook();
    const auto sheet =
        std::find_if(FSheets.cbegin(), FSheets.cend(), [&](const TSheet& s) { return s.Name == tableName; });
    if (sheet == FSheets.cend())
        Raise(u"the sheet %1 is missing"_s.arg(tableName));
    // Created after ReadWorkbook, which sets the date system the builder needs.
    TImportSheetBuilder builder(FFileName, FDate1904);
    QXmlStreamReader xml(ReadPart(sheet->Part, true));
    // Rows and cells may leave out their position; these counters then place them right after the
    // one before.
    int64_t nextRow = 0;
    int64_t currentRow = 0;
    int64_t nextColumn = 0;
    while (!xml.atEnd()) {
        const auto token = NextToken(xml);
        if (token != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = xml.attributes();
        if (xml.name() == u"dimension"_s) {
            // The stated size is checked before any row is read.
            const QStringList corners = attributes.value(u"ref"_s).toString().split(u':');
            // The far corner gives the size: "A1:D20" parses to row 19 and column 3, so 20 x 4 is
            // checked. A missing or unreadable reference is passed over, since each cell is
            // checked again below.
            int64_t row = 0;
            int64_t column = 0;
            if (ParseCellReference(corners.last(), row, column))
                builder.CheckDimension(row + 1, column + 1);
        } else if (xml.name() == u"row"_s) {
            const QStringView r = attributes.value(u"r"_s);
            bool ok = false;
            const qlonglong number = r.toLongLong(&ok);
            // After a row numbered 5 (index 4), a row without a usable number gets index 5.
            currentRow = ok && number >= 1 ? number - 1 : nextRow;
            nextRow = currentRow + 1;
            nextColumn = 0;
        } else if (xml.name() == u"c"_s) {
            int64_t row = currentRow;
            int64_t column = nextColumn;
            const QStringView ref = attributes.value(u"r"_s);
            // With a reference the place comes from it and overrides the counters; without one the
            // counters stand. A reference that cannot be parsed is refused, since the cell would
            // have no known place.
            if (!ref.isEmpty() && !ParseCellReference(ref, row, column))
                RaiseTableFileTooLarge(FFileName, u"cell %1"_s.arg(ref.toString()));
            // Repeated for each cell, because the sheet may state no dimension or one smaller than
            // its content.
            builder.CheckDimension(row + 1, column + 1);
            nextColumn = column + 1;
            const QString type = attributes.value(u"t"_s).toString();
            // A cell without a style attribute gets 0, the first cell format.
            const int style = attributes.value(u"s"_s).toInt();
            QString value;
            bool hasValue = false;
            // Runs to the end of this cell, so the outer loop goes on with the next one. Of a
            // formula cell the stored result is taken; the formula text is ignored.
            while (!xml.atEnd()) {
                const auto inner = NextToken(xml);
                if (inner == QXmlStreamReader::EndElement && xml.name() == u"c"_s)
                    break;
                if (inner != QXmlStreamReader::StartElement)
                    continue;
                if (xml.name() == u"v"_s) {
                    value = xml.readElementText();
                    hasValue = true;
                } else if (xml.name() == u"is"_s) {
                    value = ReadRunText(xml);
                    hasValue = true;
                }
            }
            // A cell that carries only formatting adds nothing to the table, but it has moved
            // nextColumn on.
            if (!hasValue)
                continue;
            if (type == u"s"_s) {
                bool ok = false;
                const qlonglong index = value.toLongLong(&ok);
                // The index comes from the sheet and is checked against the list before at() uses
                // it.
                if (!ok || index < 0 || index >= FSharedStrings.size())
                    Raise(u"the shared string %1 of cell %2 does not exist"_s.arg(value, ref.toString()));
                builder.SetText(row, column, FSharedStrings.at(qsizetype(index)));
            } else if (type == u"inlineStr"_s || type == u"str"_s || type == u"e"_s) {
                // Inline texts, text results of formulas and error values such as #N/A are kept as
                // the text they show.
                builder.SetText(row, column, value);
            } else if (type == u"b"_s) {
                // Truth values go in as text, which makes the whole column a text field.
                builder.SetText(row, column, value.trimmed() == u"1"_s ? u"TRUE"_s : u"FALSE"_s);
            } else if (type == u"d"_s) {
                double day = 0;
                // IsoToDayNumber counts in the 1900 system, while the builder adds 1462 days for a
                // 1904 workbook; taking them off first cancels that. 1904-01-01 is day 1462, goes
                // in as 0 and comes out as 1462.
                if (IsoToDayNumber(value.trimmed(), day))
                    builder.SetDate(row, column, FDate1904 ? day - 1462.0 : day);
                else
                    builder.SetText(row, column, value);
            } else {
                bool ok = false;
                const double number = value.trimmed().toDouble(&ok);
                if (!ok)
                    builder.SetText(row, column, value);
                else if (style >= 0 && style < FDateStyles.size() && FDateStyles.at(style) &&
                         builder.IsDayNumber(number))
                    // The 1900 system counts a 29.02.1900 that never was: its days before it
                    // are one day early against the calendar.
                    builder.SetDate(row, column, !FDate1904 && number >= 1 && number < 60 ? number + 1 : number);
                else if (style >= 0 && style < FDateStyles.size() && FDateStyles.at(style) &&
                         !std::isfinite(number))
                    builder.SetText(row, column, value);
                else
                    builder.SetNumber(row, column, value.trimmed());
            }
        }
    }
    // Broken or cut-off XML also ends the loops above, so this test has to come before Build, or
    // part of a sheet would pass for the whole.
    if (xml.hasError())
        Raise(xml.errorString());
    builder.Build(firstLineHeader, table);
}
