// Import files: what a user waits for when a large file is opened for an import. A workbook of
// 100,000 rows by 20 columns (written with libxlsxwriter), an ".xls" workbook of 65,000 rows by 10
// columns (written by python3-xlwt) and a 50 MB delimited text are read into tables. Each is
// printed as a ratio of the simplest program doing the same reading: unpacking the sheet and one
// bare QXmlStreamReader pass over it; a bare freexl loop over the cells; reading the text and
// splitting its lines. The goals are at most 2.5, 1.5 and 2 times.
#include "BorlexBenchMain.h"

#include "editor/grid/XlsxWriterLibrary.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/util/LibZipHandles.h"
#include "import/sources/FreexlLibrary.h"
#include "import/sources/TBorlexImportHelper.h"
#include "schema/tables/TW_Table.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <chrono>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace BenchImportSourcesDetail {

// Elapsed wall time, so waiting on the disk counts as well as computing. The steady clock never
// jumps back, which keeps the difference from going negative.
double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The three input files, written once into one temporary folder and then shared by all the
// benchmarks. The readers get only the paths and open the files again on their own.
struct Fixture
{
    Fixture()
    {
        // Each benchmark asks for the fixture before it creates its first import helper, so the
        // classes are registered by the time a table is built.
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        Xlsx = Folder.filePath(u"wide.xlsx"_s);
        const TXlsxWriterLibrary& writer = XlsxWriter();
        lxw_workbook* workbook = writer.workbook_new(QFile::encodeName(Xlsx).constData());
        lxw_worksheet* sheet = writer.workbook_add_worksheet(workbook, "Data");
        for (int c = 0; c < 20; ++c)
            writer.worksheet_write_string(sheet, 0, lxw_col_t(c),
                                          QByteArray("C" + QByteArray::number(c)).constData(), nullptr);
        // Row 0 holds the column names, so the data starts at row 1 and the sheet ends up with
        // 100,001 rows.
        for (int r = 1; r <= 100000; ++r)
            for (int c = 0; c < 20; ++c) {
                // Columns 3, 7, 11, 15 and 19 are texts, the other fifteen numbers. Row 98 has
                // "text 1" in column 3 and 51 in column 2 (98 * 0.5 + 2); the texts repeat after
                // 97 rows.
                if (c % 4 == 3)
                    writer.worksheet_write_string(
                        sheet, lxw_row_t(r), lxw_col_t(c),
                        QByteArray("text " + QByteArray::number(r % 97)).constData(), nullptr);
                else
                    writer.worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), r * 0.5 + c, nullptr);
            }
        // libxlsxwriter writes the file only here and frees the workbook with its sheet, so
        // neither pointer may be used afterwards.
        writer.workbook_close(workbook);

        Xls = Folder.filePath(u"wide.xls"_s);
        QProcess python;
        // With "-c" the next argument becomes sys.argv[1], which is how the script learns the
        // path. One row of names and rows 1 to 64,999 make 65,000, below the format's limit of
        // 65,536.
        python.start(
            u"/usr/bin/python3"_s,
            {u"-c"_s,
             u"import sys, xlwt\nwb = xlwt.Workbook()\nws = wb.add_sheet('Data')\n"
             "for c in range(10): ws.write(0, c, 'C%d' % c)\n"
             "for r in range(1, 65000):\n"
             "    for c in range(10): ws.write(r, c, r * 0.5 + c if c % 4 != 3 else 'text %d' % (r % 97))\n"
             "wb.save(sys.argv[1])\n"_s,
             Xls});
        // Ten minutes, since QProcess's usual wait of 30 seconds could run out while 650,000 cells
        // are being written.
        python.waitForFinished(600000);
        if (python.exitCode() != 0)
            std::fprintf(stderr, "python3-xlwt did not write the .xls workbook\n");

        Csv = Folder.filePath(u"large.csv"_s);
        QFile file(Csv);
        file.open(QIODevice::WriteOnly);
        QByteArray line;
        for (int c = 0; c < 10; ++c)
            line += "C" + QByteArray::number(c) + (c < 9 ? ";" : "\r\n");
        file.write(line);
        // The size counts data lines only, and the loop ends with the line that reaches 52,428,800
        // bytes, so the file is slightly larger than that. Line r = 1 reads 0.25;1.25 and so on up
        // to 9.25.
        for (qint64 written = 0, r = 0; written < 50LL * 1024 * 1024; ++r) {
            line.clear();
            for (int c = 0; c < 10; ++c)
                line += QByteArray::number(r * 0.25 + c, 'f', 2) + (c < 9 ? ";" : "\r\n");
            written += file.write(line);
        }
    }
    // Removes itself and the files in it when the fixture is destroyed at the program's end.
    QTemporaryDir Folder;
    QString Xlsx;
    QString Xls;
    QString Csv;
};

// Built on the first call, which the benchmarks make ahead of their loops, so writing the files is
// never part of a reading's time. Running a single benchmark still writes all three files.
Fixture& SharedFixture()
{
    static Fixture fixture;
    return fixture;
}

// For a workbook the table is the sheet's name, for a delimited text the separator. The time is
// taken while the helper still exists, so freeing it is not counted.
double ReadWithHelper(const QString& file, const QString& table)
{
    const auto start = std::chrono::steady_clock::now();
    TBorlexImportHelper helper;
    helper.SetSelectedFile(file);
    helper.SetSelectedTable(table);
    benchmark::DoNotOptimize(helper.ImportData()->RecordCount());
    return Seconds(start);
}

// The simplest reading of the sheet: unpack it and walk its XML once, keeping the values' texts.
double BareXlsx(const QString& fileName)
{
    const auto start = std::chrono::steady_clock::now();
    const TLibZipLibrary& zip = LibZip();
    int error = 0;
    zip_t* archive = zip.zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &error);
    // The workbook has a single sheet, which libxlsxwriter stores under this name.
    const zip_int64_t index = zip.zip_name_locate(archive, "xl/worksheets/sheet1.xml", 0);
    LibZipFilePtr entry(zip.zip_fopen_index(archive, zip_uint64_t(index), 0));
    QByteArray bytes;
    char block[65536];
    // The count is signed because zip_fread gives 0 at the end of the entry and -1 on an error;
    // both end the loop.
    for (zip_int64_t n; (n = zip.zip_fread(entry.get(), block, sizeof block)) > 0;)
        bytes.append(block, qsizetype(n));
    // Closed by hand so that it happens before the archive is discarded; the smart pointer alone
    // would close the entry only when the function returns.
    entry.reset();
    zip.zip_discard(archive);
    QXmlStreamReader xml(bytes);
    qsizetype values = 0;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"v"_s)
            values += xml.readElementText().size();
    benchmark::DoNotOptimize(values);
    return Seconds(start);
}

// The simplest reading of the ".xls" workbook: every cell's value through freexl.
double BareXls(const QString& fileName)
{
    const auto start = std::chrono::steady_clock::now();
    const TFreexlLibrary& lib = Freexl();
    const void* handle = nullptr;
    lib.open(QFile::encodeName(fileName).constData(), &handle);
    // freexl reports dimensions and cells of the active sheet, so the sheet has to be selected
    // before either is asked for.
    lib.select_active_worksheet(handle, 0);
    unsigned int rows = 0;
    unsigned short columns = 0;
    lib.worksheet_dimensions(handle, &rows, &columns);
    double sum = 0;
    for (unsigned int r = 0; r < rows; ++r)
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            lib.get_cell_value(handle, r, c, &cell);
            // Cells of every type are fetched, but only doubles are added. The sum serves to keep
            // the loop's result in use.
            if (cell.type == FREEXL_CELL_DOUBLE)
                sum += cell.value.double_value;
        }
    lib.close(handle);
    benchmark::DoNotOptimize(sum);
    return Seconds(start);
}

// The simplest reading of the text: the whole file, its lines split at the separator.
double BareCsv(const QString& fileName)
{
    const auto start = std::chrono::steady_clock::now();
    QFile file(fileName);
    file.open(QIODevice::ReadOnly);
    const QString text = QString::fromUtf8(file.readAll());
    qsizetype parts = 0;
    // The pieces are views into the text, so nothing is copied. The "\r" stays on the last field,
    // and the empty piece after the final "\n" counts as one part.
    for (const QStringView line : QStringView(text).split(u'\n'))
        parts += line.split(u';').size();
    benchmark::DoNotOptimize(parts);
    return Seconds(start);
}

// Both times are sums over the iterations, so 5 s against 2 s gives 2.50, which meets a goal of
// 2.5. The comparison uses the unrounded ratio: 2.503 is also printed as 2.50 but is not met.
void Report(benchmark::State& state, const char* what, double ours, double bare, double goal)
{
    const double ratio = ours / bare;
    state.counters["ours/bare time"] = ratio;
    std::printf("%s: %.2f times the bare reading (goal at most %.1f) %s\n", what, ratio, goal,
                ratio <= goal ? "met" : "NOT MET");
}

} // namespace BenchImportSourcesDetail

using namespace BenchImportSourcesDetail;

static void BM_ReadXlsx100000x20(benchmark::State& state)
{
    Fixture& fixture = SharedFixture();
    double ours = 0;
    double bare = 0;
    // Both readings run in every iteration, so the time the benchmark library shows is their sum;
    // the counter set by Report is the figure to look at.
    for (auto _ : state) {
        ours += ReadWithHelper(fixture.Xlsx, u"Data"_s);
        bare += BareXlsx(fixture.Xlsx);
    }
    Report(state, "xlsx 100,000 x 20", ours, bare, 2.5);
}
// The fixed count keeps the library from choosing its own number of repetitions for these long
// readings.
BENCHMARK(BM_ReadXlsx100000x20)->Iterations(2)->Unit(benchmark::kMillisecond);

static void BM_ReadXls65000x10(benchmark::State& state)
{
    Fixture& fixture = SharedFixture();
    double ours = 0;
    double bare = 0;
    for (auto _ : state) {
        ours += ReadWithHelper(fixture.Xls, u"Data"_s);
        bare += BareXls(fixture.Xls);
    }
    Report(state, "xls 65,000 x 10", ours, bare, 1.5);
}
BENCHMARK(BM_ReadXls65000x10)->Iterations(2)->Unit(benchmark::kMillisecond);

static void BM_ReadCsv50MB(benchmark::State& state)
{
    Fixture& fixture = SharedFixture();
    double ours = 0;
    double bare = 0;
    for (auto _ : state) {
        // The second argument is the separator here, the same one that BareCsv splits at.
        ours += ReadWithHelper(fixture.Csv, u";"_s);
        bare += BareCsv(fixture.Csv);
    }
    Report(state, "CSV 50 MB", ours, bare, 2.0);
}
BENCHMARK(BM_ReadCsv50MB)->Iterations(2)->Unit(benchmark::kMillisecond);

BORLEX_BENCHMARK_MAIN();
