/*
 * Reads binary workbooks through the freexl library and passes each filled cell to a
 * TImportSheetBuilder, which decides the column types and fills the table. Listing the sheets and
 * reading one are independent: each opens the workbook anew and holds its handle only for the
 * call. A sheet is found again by its name, not by its place in the list. Failures to open the
 * workbook or read a cell end in an EBorlexError, so a table is filled from a fully read sheet or
 * not at all.
 */
#include "import/sources/TImportXlsReader.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_NumberChars.h"
#include "import/sources/FreexlLibrary.h"
#include "import/sources/TImportSheetBuilder.h"
#include "import/sources/TImportSourceLimits.h"

#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <charconv>

using namespace Qt::StringLiterals;

namespace ImportXlsReaderDetail {

FreexlHandlePtr OpenWorkbook(const QString& fileName, bool infoOnly = false)
{
    if (!QFile::exists(fileName))
        throw EBorlexError::CreateResFmt(3692, {fileName});
    const void* handle = nullptr;
    const QByteArray path = QFile::encodeName(fileName);
    const int result =
        infoOnly ? Freexl().open_info(path.constData(), &handle) : Freexl().open(path.constData(), &handle);
    // Owned before the result is tested, so that a handle left by a failed open is not lost when
    // the error is thrown.
    FreexlHandlePtr workbook(handle);
    if (result != FREEXL_OK || !handle)
        throw EBorlexError::CreateResFmt(11654, {fileName, u"freexl error %1"_s.arg(result)});
    return workbook;
}

// freexl's "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" and "HH:MM:SS" as day numbers (day 0 = 30.12.1899).
double DayNumber(const QString& text, int type)
{
    // A time alone has no day part: "06:00:00" becomes 0.25.
    if (type == FREEXL_CELL_TIME)
        return QTime::fromString(text, u"HH:mm:ss"_s).msecsSinceStartOfDay() / 86400000.0;
    const QDateTime stamp = type == FREEXL_CELL_DATETIME
                                ? QDateTime::fromString(text, u"yyyy-MM-dd HH:mm:ss"_s)
                                : QDateTime(QDate::fromString(text, u"yyyy-MM-dd"_s), QTime(0, 0));
    // Whole days plus the fraction of the day: "1900-01-01 12:00:00" lies two days after
    // 30.12.1899 and gives 2.5.
    return double(QDate(1899, 12, 30).daysTo(stamp.date())) +
           stamp.time().msecsSinceStartOfDay() / 86400000.0;
}

} // namespace ImportXlsReaderDetail

TImportXlsReader::TImportXlsReader(const QString& fileName) : FFileName(fileName) {}

QStringList TImportXlsReader::TableNames()
{
    using namespace ImportXlsReaderDetail;
    // The sheets' names need no cells: the workbook is opened for its metadata alone.
    const FreexlHandlePtr workbook = OpenWorkbook(FFileName, true);
    unsigned int count = 0;
    if (Freexl().get_info(workbook.get(), FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
        throw EBorlexError::CreateResFmt(11654, {FFileName, u"no sheets"_s});
    QStringList names;
    // The bound on i keeps the cast to unsigned short, which freexl takes as the sheet index, from
    // wrapping round.
    for (unsigned int i = 0; i < count && i < 65535; ++i) {
        const char* name = nullptr;
        if (Freexl().get_worksheet_name(workbook.get(), static_cast<unsigned short>(i), &name) == FREEXL_OK &&
            name)
            names.append(QString::fromUtf8(name));
    }
    // Of several sheets with one name ReadTable takes the first, so the name is offered once.
    names.removeDuplicates();
    std::sort(names.begin(), names.end());
    return names;
}

void TImportXlsReader::ReadTable(const QString& tableName, bool firstLineHeader, TWClass_Table& table)
{
    using namespace ImportXlsReaderDetail;
    // The cells are needed here, so this is the full open, unlike the metadata one in TableNames.
    const FreexlHandlePtr workbook = OpenWorkbook(FFileName);
    const TFreexlLibrary& lib = Freexl();
    unsigned int count = 0;
    // The result needs no test of its own: if the call fails, count stays 0, no sheet is found,
    // and the error for a missing sheet follows.
    lib.get_info(workbook.get(), FREEXL_BIFF_SHEET_COUNT, &count);
    int sheet = -1;
    for (unsigned int i = 0; i < count && i < 65535 && sheet < 0; ++i) {
        const char* name = nullptr;
        if (lib.get_worksheet_name(workbook.get(), static_cast<unsigned short>(i), &name) == FREEXL_OK &&
            name && QString::fromUtf8(name) == tableName)
            sheet = int(i);
    }
    // The cell calls below work on the active sheet, so it has to be selected before its size or
    // any cell is asked for.
    if (sheet < 0 ||
        lib.select_active_worksheet(workbook.get(), static_cast<unsigned short>(sheet)) != FREEXL_OK)
        throw EBorlexError::CreateResFmt(11654, {FFileName, u"the sheet %1 is missing"_s.arg(tableName)});
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (lib.worksheet_dimensions(workbook.get(), &rows, &columns) != FREEXL_OK)
        throw EBorlexError::CreateResFmt(11654, {FFileName, u"the sheet %1 has no size"_s.arg(tableName)});
    // The dates come as texts in the workbook's date system already.
    TImportSheetBuilder builder(FFileName, false);
    // Has to come before the loop, which visits every place of the stated rectangle, filled or
    // not.
    builder.CheckDimension(rows, columns);
    // Numbers are written as Ext_FloatToStrPrecisionDot writes them, without a text of their own.
    char number[Ext_NumberCharsCapacity];
    for (unsigned int row = 0; row < rows; ++row) {
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue cell;
            // freexl counts rows and columns from 0; the error message adds 1 to both, as a user
            // counts them.
            if (lib.get_cell_value(workbook.get(), row, column, &cell) != FREEXL_OK)
                throw EBorlexError::CreateResFmt(11654,
                                                 {FFileName, u"cell %1/%2"_s.arg(row + 1).arg(column + 1)});
            switch (cell.type) {
            case FREEXL_CELL_INT: {
                // to_chars writes no terminating zero, so the length comes from the returned end:
                // -42 gives 3 characters. The buffer is reused for the next number, hence its
                // content matters only during the SetNumber call.
                const auto written = std::to_chars(number, number + sizeof number, cell.value.int_value);
                builder.SetNumber(row, column, QLatin1StringView(number, written.ptr - number));
                break;
            }
            case FREEXL_CELL_DOUBLE:
                builder.SetNumber(
                    row, column,
                    QLatin1StringView(number, Ext_FloatToGeneralChars(cell.value.double_value, 15, number)));
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
                builder.SetTextUtf8(row, column, cell.value.text_value);
                break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                // The three kinds share one path because DayNumber tells their text forms apart by
                // the cell type.
                builder.SetDate(row, column, DayNumber(QString::fromUtf8(cell.value.text_value), cell.type));
                break;
            // Cells of other kinds, empty ones among them, are not passed on and so have no say in
            // the type of their column.
            default:
                break;
            }
        }
    }
    // Only now are all values known, and the type of a column depends on all of them.
    builder.Build(firstLineHeader, table);
}
