// The Excel target of the measurement-data export: 50 measuring points of 2,000 records each
// (sample name, date, two measured values, a remark), one sheet per point, handed to the export's
// writer as the run hands it the points' tables and saved as one ".xlsx" file. The simplest
// program doing the same work is the limit: libxlsxwriter writing the same cells (texts, date
// cells, numbers) straight into 50 worksheets. Printed: the ratio ours / limit (median of
// interleaved rounds, processor time), aim at 1.5x or less.
//
// The AGS export is not built yet; its comparison with loading the same objects comes with it.
#include "BorlexBenchMain.h"
#include "BorlexBenchProgram.h"
#include "BorlexBenchTiming.h"

#include "editor/grid/XlsxWriterHandles.h"
#include "export/formats/TW_MesExportOptions.h"
#include "export/formats/TW_MesExportWriters.h"
#include "export/formats/TW_PublicationMethodExportMES.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchExportDetail {

constexpr int Points = 50;
constexpr int Records = 2000;
constexpr int Rounds = 5;
constexpr double XlsxAim = 1.5;

QDate DateOf(int record)
{
    return QDate(2000, 1, 1).addDays(record);
}

double ValueOf(int point, int record, int column)
{
    return point + record * 0.25 + column * 0.5;
}

QString RemarkOf(int record)
{
    return u"Remark "_s + QString::number(record);
}

// The table of one point as the export's run makes it.
std::unique_ptr<TWClass_Table> PointTable(int point)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs& fields = *table->TableStructure()->FieldDefs();
    fields.AddField(u"SMPNAME"_s, u"C"_s, 0, 40);
    fields.AddField(u"SMPDATE"_s, u"D"_s, 0, 10);
    fields.AddField(u"TEMP"_s, u"N"_s, 2, 20);
    fields.AddField(u"COND"_s, u"N"_s, 2, 20);
    fields.AddField(u"NOTE"_s, u"C"_s, 0, 80);
    for (int r = 0; r < Records; ++r) {
        TWClass_Record* record = table->AppendRecord();
        record->SetValue(0, u"S"_s + QString::number(r));
        record->SetValue(1, DateOf(r).toString(u"dd.MM.yyyy"_s));
        record->SetValue(2, QString::number(ValueOf(point, r, 0)));
        record->SetValue(3, QString::number(ValueOf(point, r, 1)));
        record->SetValue(4, RemarkOf(r));
    }
    return table;
}

void WriteDirectly(const QString& fileName)
{
    const TXlsxWriterLibrary& xlsx = XlsxWriter();
    const QByteArray path = QFile::encodeName(fileName);
    TXlsxWorkbookPtr workbook(xlsx.workbook_new(path.constData()));
    lxw_format* bold = xlsx.workbook_add_format(workbook.get());
    xlsx.format_set_bold(bold);
    lxw_format* date = xlsx.workbook_add_format(workbook.get());
    xlsx.format_set_num_format(date, "dd.mm.yyyy");
    const char* headers[] = {"SMPNAME", "SMPDATE", "TEMP", "COND", "NOTE"};
    for (int p = 0; p < Points; ++p) {
        const QByteArray name = (u"P"_s + QString::number(p + 1)).toUtf8();
        lxw_worksheet* sheet = xlsx.workbook_add_worksheet(workbook.get(), name.constData());
        for (int c = 0; c < 5; ++c)
            xlsx.worksheet_write_string(sheet, 0, lxw_col_t(c), headers[c], bold);
        for (int r = 0; r < Records; ++r) {
            const lxw_row_t row = lxw_row_t(r + 1);
            xlsx.worksheet_write_string(sheet, row, 0, (u"S"_s + QString::number(r)).toUtf8().constData(), nullptr);
            const QDate day = DateOf(r);
            lxw_datetime when = {day.year(), day.month(), day.day(), 0, 0, 0};
            xlsx.worksheet_write_datetime(sheet, row, 1, &when, date);
            xlsx.worksheet_write_number(sheet, row, 2, ValueOf(p, r, 0), nullptr);
            xlsx.worksheet_write_number(sheet, row, 3, ValueOf(p, r, 1), nullptr);
            xlsx.worksheet_write_string(sheet, row, 4, RemarkOf(r).toUtf8().constData(), nullptr);
        }
    }
    xlsx.workbook_close(workbook.release());
}

} // namespace BenchExportDetail

int main(int argc, char** argv)
{
    using namespace BenchExportDetail;
    QCoreApplication application(argc, argv);
    QTemporaryDir dir;
    BorlexBenchStartProgram(dir.filePath(u"registry.ini"_s));

    std::vector<std::unique_ptr<TWClass_Table>> tables;
    for (int p = 0; p < Points; ++p)
        tables.push_back(PointTable(p));
    auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodExportMES>();
    method->SetOutputFormat(meff_Excel);
    method->ExportOptions_Excel()->SetOutFileName(dir.filePath(u"ours.xlsx"_s));
    method->ExportOptions_Excel()->SetHeaderType(TWClass_Table::meh_Shortname);
    method->ExportOptions_Excel()->SetMesPointWorkSheets(true);
    method->ExportOptions_Excel()->SetStartExcel(false);
    auto dataType = TW_Borlex::CreateRoot<TWClass_MeasurementDataType>();

    TBenchSide ours;
    TBenchSide limit;
    BorlexBenchInterleave(
        Rounds,
        [&] {
            BorlexBenchSettleFreedMemory();
            ours.Add(BorlexBenchMeasure([&] {
                std::unique_ptr<TMesExportWriter> writer = TMesExportWriter::Create(*method, *dataType);
                writer->Begin(Points);
                for (int p = 0; p < Points; ++p)
                    writer->WritePoint(u"P"_s + QString::number(p + 1), *tables[size_t(p)]);
                writer->Finish(false);
            }));
        },
        [&] {
            BorlexBenchSettleFreedMemory();
            limit.Add(BorlexBenchMeasure([&] { WriteDirectly(dir.filePath(u"limit.xlsx"_s)); }));
        });
    std::printf("%d points x %d records, one sheet per point; ours %lld bytes, limit %lld bytes\n", Points, Records,
                static_cast<long long>(QFile(dir.filePath(u"ours.xlsx"_s)).size()),
                static_cast<long long>(QFile(dir.filePath(u"limit.xlsx"_s)).size()));
    BorlexBenchPrintCost("measurement export into .xlsx", ours, limit, "run", XlsxAim);
    return 0;
}
