// A symbol column with line marks, bars, hatches and a library symbol, and the legend of its frame
// drawn from the column's marks, as the user sees them on a raster at 96 dpi and prints them to a
// PDF.

#include "TW_FakeGraphic.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"
#include "TW_SignRegistriesScope.h"
#include "TW_TestObjectFrame.h"

#include "foundation/graphics/TBorlexPdfJob.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/legends/TW_GraphicLegend.h"
#include "graphics/elements/legends/TW_LegendItemStructure.h"
#include "graphics/elements/legends/TW_LegendOptions.h"
#include "graphics/elements/lines/TW_Line.h"
#include "logdata/TSVO_SpecialPics.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TW_DrawGraphicLegend.h"
#include "logs/elements/TW_DrawSymbolLog.h"
#include "logs/params/TW_SymbolLog.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The log the column follows: calculated, one page of 5 m.
class TSymbolLegendImageMaster : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TSymbolLegendImageMaster)

public:
    void InitProperties() override
    {
        TWClass_GraphicElementar::InitProperties();
        // Follows the base setup, so the ident given here is the one that stays.
        Basic()->SetIdent(WLOT_DrawLog);
    }
    // The page number is ignored: the range is 0 to 5 m for whatever page is asked, the same depth
    // that the marks in TSheet fill.
    double GetPageBeg(int32_t /*onPage*/) const override { return 0.0; }
    double GetPageEnd(int32_t /*onPage*/) const override { return 5.0; }
    double GetMaxTiefe() const override { return 5.0; }
    bool HasPict() const override { return true; }
};

BORLEX_CLASS_IMPL(TSymbolLegendImageMaster, TWClass_GraphicElementar)

namespace SymbolLegendImageTestDetail {

// Sizes are in tenths of a millimetre: 254 units make an inch, so the page is 100 by 70 mm.
constexpr int32_t PageWidth = 1000;
constexpr int32_t PageHeight = 700;

const QStringList& MarkTexts()
{
    // The order matters: TSheet hands the texts out by position, so "core loss", the sixth, lands
    // on the sixth mark, the one of type 42 whose text must stay out of the legend.
    static const QStringList texts = {u"soft"_s,    u"stiff"_s,     u"fissured"_s, u"banded"_s,
                                      u"hatched"_s, u"core loss"_s, u"weathered"_s};
    return texts;
}

// The constructor builds and calculates the whole sheet, so a test has nothing left to do but call
// Draw. Both tests use it, which makes the raster and the PDF show the same marks and the same
// legend.
struct TSheet
{
    TSheet()
    {
        Frame = Graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
        // Automatic scale and range are switched off before the fixed values go in. 5 m at 1:100
        // are 50 mm, which is the 500 units of height given to the master and the column.
        Frame->Scale()->SetAutoScale(false);
        Frame->Scale()->SetAutoRange(false);
        Frame->Scale()->SetScale(100);
        Frame->Scale()->SetRangeTo(5);
        auto* master = Frame->Add(TW_Borlex::CreateRoot<TSymbolLegendImageMaster>());
        master->SetElementPosition(20, 100, 40, 500);
        master->IsMaster = true;
        // Set by hand, because CalcDraw is called below for the column and the legend but not for
        // the master.
        master->CalcOK = true;
        Column = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawSymbolLog>());
        Column->SetElementPosition(100, 100, 80, 500);
        Column->SymbolLogParams()->LineType()->SetColor(0x804000);
        Column->GrfPics = std::make_unique<TSVO_SpecialPics>();
        // The intervals join without a gap from 0.0 to 5.0. The first and third rows alone have a
        // second type other than 0; they stand for the texts "dotted" and "ticked" that the PDF
        // test looks for.
        const struct
        {
            double HG;
            double LG;
            uint8_t First;
            uint8_t Second;
        } marks[] = {{0.0, 0.6, 1, 3},  {0.6, 1.4, 20, 0}, {1.4, 2.2, 5, 10}, {2.2, 3.0, 22, 0},
                     {3.0, 3.8, 21, 0}, {3.8, 4.4, 42, 0}, {4.4, 5.0, 28, 0}};
        int text = 0;
        for (const auto& mark : marks) {
            auto* picture = new TSVO_SpecialPic(mark.HG, mark.LG);
            // Must come before the entries are filled, or it could undo what is written to them.
            InitConsistencyRefs(picture->Konsistenz);
            picture->Konsistenz[0].DrType = mark.First;
            picture->Konsistenz[0].SymbolNr = 1;
            // Seven marks meet seven texts, so the modulo does not wrap; an eighth mark would get
            // "soft" again instead of reading past the end of the list.
            picture->Konsistenz[0].LegendText = MarkTexts()[text++ % MarkTexts().size()];
            picture->Konsistenz[1].DrType = mark.Second;
            picture->Konsistenz[1].LegendText = mark.Second == 3 ? u"dotted"_s : u"ticked"_s;
            Column->GrfPics->Insert(picture);
        }
        Legend = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawGraphicLegend>());
        Legend->SetElementPosition(260, 100, 700, 100);
        Legend->GraphicLegend()->LegendOptions()->SetSourceElementName(u"%ObjectFrameLegend"_s);
        Legend->GraphicLegend()->LegendOptions()->SetElementSpaceY(20);
        Legend->GraphicLegend()->LegendItemStructure()->Font()->SetFontSize(9);
        // A context without a painter is enough here, as nothing is drawn yet. The column is
        // calculated first, then the frame, then the legend, because the legend is built from the
        // column's marks.
        TWO_DeviceContext information(nullptr);
        Column->CalcDraw(information);
        Frame->LEGEND_FinalCalculation();
        Legend->CalcDraw(information);
    }
    void Draw(TWO_DeviceContext& dc, const TWO_System& world, TWL_DestType dest)
    {
        TWL_DrawOptions options;
        // The general defaults go in first; the destination and clip rectangle set afterwards
        // replace them.
        InitDrawOptions(0, options);
        options.OutDest = dest;
        // Reaches 10000 units to each side of the origin, far beyond the 1000 by 700 page, so
        // clipping cuts nothing off the sheet.
        options.ClipRect = TWRect{-10000, -10000, 10000, 10000};
        Column->DrawToDevice(&dc, nullptr, world, options);
        Legend->DrawToDevice(&dc, nullptr, world, options);
    }

    // Declared first and therefore destroyed last. The raw pointers below lead to elements added
    // under it and are not deleted here.
    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();
    TW_TestObjectFrame* Frame = nullptr;
    TWClass_DrawSymbolLog* Column = nullptr;
    TWClass_DrawGraphicLegend* Legend = nullptr;
};

TEST(SymbolLegendImage, TheColumnAndItsLegendMatchOnARaster)
{
    // Created before the sheet and so destroyed after it: the registries are there for as long as
    // the sheet lives.
    const TW_SignRegistriesScope registries;
    TSheet sheet;
    ASSERT_TRUE(sheet.Column->CalcOK);
    ASSERT_TRUE(sheet.Legend->CalcOK);
    // Integer division rounds down: 1000 * 96 / 254 gives 377 pixels and 700 * 96 / 254 gives 264.
    QImage image(PageWidth * 96 / 254, PageHeight * 96 / 254, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_Raster, 96, PageWidth, PageHeight, image.rect());
        // Lives in an inner block, so that the context is gone before the painter it works on is
        // ended.
        TWO_DeviceContext dc(&painter);
        sheet.Draw(dc, world, WLDT_Screen);
    }
    painter.end();
    EXPECT_TRUE(ImageMatchesReference(image, u"symbol-column-legend"_s));
}

TEST(SymbolLegendImage, TheColumnAndItsLegendMatchThroughPdfWithTheLegendTexts)
{
    const TW_SignRegistriesScope registries;
    TSheet sheet;
    // The folder is deleted when the test ends, so the outside tools have to read the file before
    // that.
    QTemporaryDir folder;
    const QString file = folder.filePath(u"symbol-column-legend.pdf"_s);
    TBorlexPdfJob job;
    job.SetFileName(file);
    // Name and page size are set before BeginDoc, and the canvas is fetched after it.
    job.SetPageParams(PageWidth, PageHeight);
    job.BeginDoc();
    const TWO_System world =
        PrepareWorldDrawDestination(*job.Canvas(), wdd_PDF, job.Resolution(), PageWidth, PageHeight, {});
    {
        TWO_DeviceContext dc(job.Canvas());
        sheet.Draw(dc, world, WLDT_Printer);
    }
    // Finishes the file; the checks that follow open it from disk and need it complete.
    job.EndDoc();
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(file)));
    TOutsideToolRun raster;
    const QImage page = PdfPageToImage(file, 1, &raster);
    ASSERT_TRUE(OutsideToolSucceeded(raster));
    EXPECT_TRUE(ImageMatchesReference(page, u"symbol-column-legend-pdf"_s));
    // The final "-" makes pdftotext write to standard output, from where the text is read.
    const TOutsideToolRun text = RunOutsideTool(u"pdftotext"_s, {u"-raw"_s, file, u"-"_s});
    ASSERT_TRUE(OutsideToolSucceeded(text));
    QString words = text.Output;
    // Without white space a word is found even if the tool splits it, and "core loss" has to be
    // searched for as "coreloss".
    words.remove(QRegularExpression(u"\\s"_s));
    // Every mark but the symbol's has its text; the symbol never reaches the legend.
    for (const QString& word : {u"soft"_s, u"stiff"_s, u"fissured"_s, u"banded"_s, u"hatched"_s,
                                u"weathered"_s, u"dotted"_s, u"ticked"_s})
        EXPECT_TRUE(words.contains(word)) << word.toStdString() << "\n" << text.Output.toStdString();
    EXPECT_FALSE(words.contains(u"coreloss"_s)) << text.Output.toStdString();
}

} // namespace SymbolLegendImageTestDetail
