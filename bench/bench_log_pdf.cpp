// Borehole logs through the default log layout into PDF: 100 boreholes of B1's shape (five layers,
// four samples, a well of casing and screen) stored in a registered SQLite database, each given to
// the layout in turn, calculated and printed into one PDF job. What is timed on our side is all of
// that: the frame holds one borehole at a time, so every print reads each borehole from the
// database again before it is calculated and drawn. The limit is the same calculated pages
// recorded once as pictures and replayed into a bare QPdfWriter at the page's scale; after the
// rounds both PDFs are read back with pdftotext, which must find the same words in both. The ratio
// ours / limit is printed (medians of interleaved rounds, processor time), aim 2x or less, and
// beside it the calculation alone (each borehole given to the layout and its pages laid out,
// measured in the same rounds) and what is left for the drawing. Then one borehole of 250 m with
// 500 layers: its first calculation and its PDF, times printed.
//
//   bench_log_pdf [boreholes]
#include "BorlexBenchLogPdf.h"
#include "BorlexBenchMain.h"
#include "BorlexBenchTiming.h"

#include "foundation/graphics/TBorlexPdfJob.h"
#include "graphics/documents/output/TBorlexLayoutPrint.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace BenchLogPdfDetail {

constexpr int Rounds = 5;

using BorlexBenchLogPdf::B1Shape;
using BorlexBenchLogPdf::OneObject;
using BorlexBenchLogPdf::RecordPages;
using BorlexBenchLogPdf::ReplayPdf;
using LayerColumnFixture::TFixtureBorehole;

// 250 m in 500 layers of B1's soils.
TFixtureBorehole DeepBorehole()
{
    TFixtureBorehole b = B1Shape(1);
    b.Title = u"DEEP"_s;
    b.FinalDepth = u"250.00"_s;
    const TFixtureBorehole shape = B1Shape(1);
    b.Layers.clear();
    for (int i = 1; i <= 500; ++i) {
        auto layer = shape.Layers[size_t(i % 5)];
        layer.Bottom = i * 0.5;
        b.Layers.push_back(layer);
    }
    return b;
}

// The words pdftotext finds in the PDF, in their order; empty when it cannot read it.
QStringList PdfWords(const QByteArray& pdf)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(u"page.pdf"_s));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    QProcess process;
    process.start(u"pdftotext"_s, {file.fileName(), u"-"_s});
    if (!process.waitForFinished(60'000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
}

// Our side: the layout given each borehole in turn, calculated and printed into one PDF job (its
// bytes into pdf where one is given).
size_t PrintAll(TWClass_Graphic& layout, const std::vector<std::unique_ptr<TWClass_WQResult>>& results,
                QByteArray* pdf = nullptr)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TBorlexPdfJob job;
    job.SetTitle(layout.Description());
    job.SetCreator(u"Borlex-System"_s);
    job.SetOutputDevice(&buffer);
    job.SetPageParams(layout.GetPageSizeX(), layout.GetPageSizeY());
    job.BeginDoc();
    for (size_t i = 0; i < results.size(); ++i) {
        layout.SetQueryResultToLayout(results[i].get());
        layout.SetGRLPagesC();
        if (i > 0)
            job.NewPage();
        layout.PrintGraph(job);
    }
    job.EndDoc();
    if (pdf)
        *pdf = buffer.data();
    return size_t(buffer.size());
}

} // namespace BenchLogPdfDetail

using namespace BenchLogPdfDetail;

int main(int argc, char** argv)
{
    BorlexBenchKeepFreedMemory();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int boreholes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    std::unique_ptr<BorlexBenchLogPdf::TLogBenchProgram> program;
    try {
        program =
            std::make_unique<BorlexBenchLogPdf::TLogBenchProgram>([boreholes](TObjectDatabaseAccess& access) {
                for (int number = 1; number <= boreholes; ++number)
                    BorlexBenchLogPdf::StoreOrThrow(access, number, B1Shape(number));
                BorlexBenchLogPdf::StoreOrThrow(access, boreholes + 1, DeepBorehole());
            });
    } catch (const std::exception& e) {
        std::printf("%s\n", BorlexBenchObjects::ErrorText(e).c_str());
        return 1;
    }
    const QString layoutFile = program->LayoutFile();

    bool ok = true;
    {
        std::vector<std::unique_ptr<TWClass_WQResult>> results;
        for (int number = 1; number <= boreholes; ++number)
            results.push_back(OneObject(number));
        const std::unique_ptr<TWClass_Graphic> layout = LoadLayoutForObjects(layoutFile, nullptr);
        PrintAll(*layout, results);
        const auto pictures = RecordPages(*layout, results);

        // The calculation alone: each borehole given to the layout and its pages laid out.
        const auto calculateAll = [&] {
            for (const auto& result : results) {
                layout->SetQueryResultToLayout(result.get());
                layout->SetGRLPagesC();
            }
        };
        const BorlexBenchLogPdf::TPrintRounds rounds = BorlexBenchLogPdf::MeasurePrintRounds(
            Rounds, [&] { return PrintAll(*layout, results); }, pictures, calculateAll);
        const TBenchSide& ours = rounds.Ours;
        const TBenchSide& limit = rounds.Limit;
        const TBenchSide& calculation = rounds.Calculation;
        const size_t oursBytes = rounds.OursBytes;
        const size_t limitBytes = rounds.LimitBytes;
        std::printf("%d boreholes of B1's shape, %zu pages; PDF of %zu bytes (limit %zu bytes)\n", boreholes,
                    pictures.size(), oursBytes, limitBytes);
        ok = pictures.size() == size_t(boreholes) && oursBytes > 0;
        // Both PDFs hold the same words: the limit drew the same pages at the same scale.
        QByteArray oursPdf;
        QByteArray limitPdf;
        PrintAll(*layout, results, &oursPdf);
        ReplayPdf(pictures, &limitPdf);
        const QStringList oursWords = PdfWords(oursPdf);
        const QStringList limitWords = PdfWords(limitPdf);
        if (oursWords.isEmpty() || oursWords != limitWords) {
            std::printf("pdftotext finds %lld words in ours, %lld in the limit's PDF: not the same pages\n",
                        static_cast<long long>(oursWords.size()), static_cast<long long>(limitWords.size()));
            ok = false;
        } else {
            std::printf("pdftotext finds the same %lld words in both PDFs\n", static_cast<long long>(oursWords.size()));
        }
        BorlexBenchPrintCost("log PDF, calculation and drawing", ours, limit, "PDF", 2.0);
        const double drawing = (ours.CPU() - calculation.CPU()) / limit.CPU();
        std::printf(
            "%-44s calculation %.1f ms of ours %.1f ms; drawing alone ours/limit %.2f  aim <= 2.00  %s\n",
            "log PDF, drawing", calculation.CPU() * 1000, ours.CPU() * 1000, drawing,
            BorlexBenchVerdict(drawing <= 2.0));

        // One deep borehole: the first calculation loads the object and lays out its pages.
        auto deep = OneObject(boreholes + 1);
        const std::unique_ptr<TWClass_Graphic> deepLayout = LoadLayoutForObjects(layoutFile, nullptr);
        int32_t pages = 0;
        const TBenchTime first = BorlexBenchMeasure([&] {
            deepLayout->SetQueryResultToLayout(deep.get());
            deepLayout->SetGRLPagesC();
            pages = std::max(deepLayout->Page()->PageInformation.PageCount, 1);
        });
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const TBenchTime pdf = BorlexBenchMeasure([&] { deepLayout->WriteToPDFStream(buffer); });
        std::printf("250 m, 500 layers: %d pages; first calculation %.1f ms, PDF %.1f ms (%lld bytes); "
                    "processor time\n",
                    pages, first.CPU * 1000, pdf.CPU * 1000, static_cast<long long>(buffer.size()));
        ok = ok && pages > 1;
    }
    program.reset();
    if (!ok)
        std::printf("a print did not give the pages expected\n");
    return ok ? 0 : 1;
}
