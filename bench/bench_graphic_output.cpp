// Writing a calculated layout of 13 pages (about 500 elements per page: filled boxes, lines and
// texts) as PDF with WriteToPDFStream, and as PNG pages of 1000 pixels with WriteToPNG, beside the
// simplest program that puts the same pages out (the limit): every page recorded once into a
// picture and replayed into a bare QPdfWriter, or into a bare QImage whose white is made
// transparent (as the product's PNG files have it) and written by QImageWriter. The
// ratios ours / limit are printed (medians of interleaved rounds, processor time): aim at drawing
// 2x or less and with the calculation 3x or less for PDF, 1.5x or less for PNG.
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicsStartup.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextParams.h"

#include "BorlexBenchGraphicsApp.h"
#include "BorlexBenchPdfReplay.h"
#include "BorlexBenchTiming.h"
#include "gis/formats/TW_GISClassRegistration.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchGraphicOutputDetail {

constexpr int Pages = 13;
constexpr int Rounds = 5;

// An element that gives the layout its 13 pages and draws nothing itself.
class TBenchPagesElement : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TBenchPagesElement)
    int32_t CALC_GetPageCount() const override { return Pages; }
    bool CheckDraw(TWO_DeviceContext*, TWClass_GrfExpGroup*, const TWO_System&,
                   const TWL_DrawOptions&) override
    {
        return true;
    }
};
BORLEX_CLASS_IMPL(TBenchPagesElement, TWClass_GraphicElementar)

// An A4 layout: 200 filled boxes, 200 lines and 100 texts on every page.
std::unique_ptr<TWClass_Graphic> Layout()
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    graphic->SetDescription(u"Bench output"_s);
    graphic->Page()->GetPageParams()->SetPageSizeX(2100);
    graphic->Page()->GetPageParams()->SetPageSizeY(2970);
    TWClass_GraphicObjects* objects = graphic->GraphicObjects();
    for (int i = 0; i < 200; ++i) {
        auto* box = objects->AddClassToCollection<TWClass_DrawRectangle>();
        box->SetElementPosition(50 + (i % 20) * 100, 50 + (i / 20) * 140, 90, 60);
        box->Basic()->SetLayer(1);
        box->GetSignOutLine()->SetSolidSingleColor(uint32_t(0x102030 * (i % 7 + 1)) & 0xFFFFFF);
    }
    for (int i = 0; i < 200; ++i) {
        auto* line = objects->AddClassToCollection<TWClass_DrawLine>();
        line->SetElementRectangle(TWRect{50 + (i % 20) * 100, 1500 + (i / 20) * 70, 90, 50});
        line->Basic()->SetLayer(1);
        line->GetOutLine()->SetWidth(uint8_t(1 + i % 3));
    }
    for (int i = 0; i < 100; ++i) {
        auto* text = objects->AddClassToCollection<TWClass_DrawText>();
        text->TextParams()->SetText(u"Layer %1: sand, gravel"_s.arg(i));
        text->Font()->SetFontSize(8);
        text->Basic()->SetXPos(60 + (i % 4) * 500);
        text->Basic()->SetYPos(2300 + (i / 4) * 25);
        text->Basic()->SetXWide(480);
        text->Basic()->SetLayer(1);
    }
    objects->AddClassToCollection<TBenchPagesElement>();
    graphic->CALC_Initialization();
    return graphic;
}

// Each page recorded once in page units.
std::vector<std::unique_ptr<QPicture>> RecordPages(TWClass_Graphic& graphic)
{
    std::vector<std::unique_ptr<QPicture>> pictures;
    const uint8_t options = TWClass_Graphic::CrMOBit(TWClass_Graphic::CrMO_DrawAll) |
                            TWClass_Graphic::CrMOBit(TWClass_Graphic::CrMO_CreateWMF) |
                            TWClass_Graphic::CrMOBit(TWClass_Graphic::CrMo_WithOutNewCalsDraw);
    for (int page = 1; page <= Pages; ++page) {
        graphic.SetActiveGraphPage(page);
        pictures.push_back(graphic.GetMetaFile(options, 0));
    }
    graphic.SetActiveGraphPage(1);
    return pictures;
}

void ReplayPng(const std::vector<std::unique_ptr<QPicture>>& pictures, const QString& folder)
{
    for (size_t i = 0; i < pictures.size(); ++i) {
        QImage image(707, 1000, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.scale(707 / 2100.0, 1000 / 2970.0);
            painter.drawPicture(0, 0, *pictures[i]);
        }
        // The same file as ours: white is transparent, the resolution is the page's.
        QImage transparent = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < transparent.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(transparent.scanLine(y));
            for (int x = 0; x < transparent.width(); ++x)
                if ((line[x] & 0x00FFFFFFu) == 0x00FFFFFFu)
                    line[x] = 0;
        }
        transparent.setDotsPerMeterX(3367);
        transparent.setDotsPerMeterY(3367);
        QImageWriter writer(folder + u"/limit%1.png"_s.arg(i + 1), "png");
        writer.write(transparent);
    }
}

void PrintRatio(const char* label, double ratio, double aim)
{
    std::printf("%-46s ours / limit %.2f   aim <= %.1f   %s\n", label, ratio, aim,
                ratio <= aim ? "met" : "NOT MET");
}

} // namespace BenchGraphicOutputDetail

using namespace BenchGraphicOutputDetail;

int main(int argc, char** argv)
{
    const TBorlexBenchGraphicsApp application(argc, argv);
    {
        const auto graphic = Layout();
        const auto pictures = RecordPages(*graphic);
        QTemporaryDir folder;
        GraphicEditorOptions().ImageLargestSide = 1000;

        TBenchSide pdfOurs, pdfLimit, calculation, pngOurs, pngLimit;
        size_t pdfBytes = 0;
        BorlexBenchInterleave(
            Rounds,
            [&] {
                QBuffer buffer;
                buffer.open(QIODevice::WriteOnly);
                pdfOurs.Add(BorlexBenchMeasure([&] { graphic->WriteToPDFStream(buffer); }));
                pdfBytes = size_t(buffer.size());
            },
            [&] { pdfLimit.Add(BorlexBenchMeasure([&] { BorlexBenchReplayPdf(pictures); })); });
        for (int round = 0; round < Rounds; ++round)
            calculation.Add(BorlexBenchMeasure([&] { graphic->CALC_Initialization(); }));
        BorlexBenchInterleave(
            Rounds,
            [&] {
                pngOurs.Add(BorlexBenchMeasure([&] { graphic->WriteToPNG(folder.filePath(u"ours.png"_s)); }));
            },
            [&] { pngLimit.Add(BorlexBenchMeasure([&] { ReplayPng(pictures, folder.path()); })); });

        std::printf("%d pages, %lld elements per page, PDF of %zu bytes\n", Pages,
                    static_cast<long long>(graphic->GraphicObjects()->Count() - 1), pdfBytes);
        std::printf("PDF: ours %.1f ms (calculation %.1f ms), limit %.1f ms\n", pdfOurs.CPU() * 1000,
                    calculation.CPU() * 1000, pdfLimit.CPU() * 1000);
        const double withCalculation = pdfOurs.CPU() / pdfLimit.CPU();
        const double drawing = (pdfOurs.CPU() - calculation.CPU()) / pdfLimit.CPU();
        PrintRatio("PDF, drawing", drawing, 2.0);
        PrintRatio("PDF, with the calculation", withCalculation, 3.0);
        std::printf("PNG: ours %.1f ms, limit %.1f ms\n", pngOurs.CPU() * 1000, pngLimit.CPU() * 1000);
        PrintRatio("PNG at 1000 px, with the calculation", pngOurs.MedianRatioTo(pngLimit), 1.5);
    }
    return 0;
}
