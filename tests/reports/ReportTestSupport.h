#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TW_Borlex;
class TWClass_GReport;
class TWClass_GraphicDrawReport;
class TWClass_Report;
class TWClass_ReportCols;
class TWClass_ReportParams;

namespace ReportTestSupport {

// A stand-alone report definition (parameters and report).
std::unique_ptr<TWClass_ReportParams> NewReport();
// Columns of the given widths (tenths of a millimetre) in place of the report's columns.
void SetColumns(TWClass_ReportCols& columns, const QList<uint16_t>& widths);
// A column-major content of the lines, each line's cells by column.
std::unique_ptr<TWClass_GReport> GReportOf(const QList<QStringList>& lines);
// A line-major content of the lines, its column defaults from the columns (drawing widths set).
std::unique_ptr<TWClass_GraphicDrawReport> DrawReportOf(const QList<QStringList>& lines,
                                                        TWClass_ReportCols& columns);
// The cell texts of the line-major content, one "a|b|c" text per line.
QStringList LineTexts(const TWClass_GraphicDrawReport& report);
// The classes of the child nodes the object shows in a property tree.
QStringList TreeChildClasses(TW_Borlex& object);
// The record of an object of the class, as the class writes it (ident set), for streams written
// by hand.
QByteArray RecordOf(const TW_Borlex& object, uint8_t ident);

} // namespace ReportTestSupport
