#include "graphics/documents/editing/TExcelAdapter.h"

#include "editor/grid/XlsxWriterHandles.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/util/TSafeFileWriter.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace TExcelAdapterDetail {

[[noreturn]] void RaiseNotWritten(const QString& fileName)
{
    throw EBorlexError::CreateResFmt(1709, {TWVariant(QDir::toNativeSeparators(fileName))});
}

bool IsNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace TExcelAdapterDetail

TExcelAdapter::TSheet& TExcelAdapter::Active()
{
    ActivateSheet(FActive);
    return FSheets[size_t(FActive)];
}

void TExcelAdapter::ActivateSheet(int32_t index)
{
    FActive = std::max(index, 0);
    if (FSheets.size() <= size_t(FActive))
        FSheets.resize(size_t(FActive) + 1);
}

void TExcelAdapter::SetCell(int32_t row, int32_t column, const QVariant& value)
{
    if (row < 0 || column < 0)
        return;
    Active().Cells[{row, column}] = TCell{value, false};
}

void TExcelAdapter::SetHeaderCell(int32_t row, int32_t column, const QString& text)
{
    if (row < 0 || column < 0)
        return;
    Active().Cells[{row, column}] = TCell{text, true};
}

void TExcelAdapter::SetColumnWidth(int32_t column, double width)
{
    if (column >= 0)
        Active().Widths[column] = width;
}

QVariant TExcelAdapter::Cell(int32_t sheet, int32_t row, int32_t column) const
{
    if (sheet < 0 || size_t(sheet) >= FSheets.size())
        return {};
    const auto& cells = FSheets[size_t(sheet)].Cells;
    const auto it = cells.find({row, column});
    return it == cells.end() ? QVariant() : it->second.Value;
}

void TExcelAdapter::SaveToFile(const QString& fileName) const
{
    using namespace TExcelAdapterDetail;
    const TXlsxWriterLibrary& xlsx = XlsxWriter();
    // The workbook is written beside the target and takes its place only when complete.
    const std::unique_ptr<TSafeFileWriter> file = TSafeFileWriter::ForPath(fileName);
    const QByteArray path = QFile::encodeName(file->TemporaryName());
    TXlsxWorkbookPtr workbook(xlsx.workbook_new(path.constData()));
    if (!workbook)
        RaiseNotWritten(fileName);
    lxw_format* bold = xlsx.workbook_add_format(workbook.get());
    xlsx.format_set_bold(bold);
    const size_t sheetCount = std::max<size_t>(FSheets.size(), 1);
    for (size_t s = 0; s < sheetCount; ++s) {
        lxw_worksheet* sheet = xlsx.workbook_add_worksheet(workbook.get(), nullptr);
        if (!sheet)
            RaiseNotWritten(fileName);
        if (s >= FSheets.size())
            continue;
        for (const auto& [column, width] : FSheets[s].Widths)
            xlsx.worksheet_set_column(sheet, lxw_col_t(column), lxw_col_t(column), width, nullptr);
        for (const auto& [at, cell] : FSheets[s].Cells) {
            const auto row = lxw_row_t(at.first);
            const auto column = lxw_col_t(at.second);
            if (IsNumber(cell.Value)) {
                xlsx.worksheet_write_number(sheet, row, column, cell.Value.toDouble(),
                                            cell.Header ? bold : nullptr);
            } else {
                const QByteArray text = cell.Value.toString().toUtf8();
                if (!text.isEmpty())
                    xlsx.worksheet_write_string(sheet, row, column, text.constData(),
                                                cell.Header ? bold : nullptr);
            }
        }
    }
    if (xlsx.workbook_close(workbook.release()) != LXW_NO_ERROR)
        RaiseNotWritten(fileName);
    file->Commit();
}

void TExcelAdapter::OpenFile(const QString& fileName)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}
