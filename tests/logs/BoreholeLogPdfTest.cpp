// The default borehole-log layout as the first start installs it and as it prints without a
// window: the layout file and its elements, the PDF and PNG written through the layout printer as
// the outside tools read them, the layer-preview template of the system library, and bad input
// (a broken layout, a folder that cannot be written) that writes nothing.

#include "BoreholeLogGolden.h"
#include "LayerColumnFixture.h"
#include "TBorlexWindowDriver.h"
#include "TW_TestObjectFrame.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/documents/output/TBorlexLayoutPrint.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "foundation/model/TW_IDList.h"
#include "graphics/elements/TW_PaperSize.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "automation/links/TW_WLLinkParams.h"
#include "graphics/elements/base/TADCGraphicADCs.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "logdata/TSVO_BackFillPics.h"
#include "logdata/TSVO_ComponentPics.h"
#include "logdata/TSVO_GWaterPics.h"
#include "logdata/TSVO_LayerPics.h"
#include "logdata/TSVO_LayerTexts.h"
#include "logdata/TSVO_SamplePics.h"
#include "logdata/TSVO_WellPics.h"
#include "logdata/TSVO_WellTextPics.h"
#include "logs/elements/TLogDepthTicks.h"
#include "logs/elements/TW_DrawDepthScale.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "logs/elements/TW_DrawGWater.h"
#include "logs/elements/TW_DrawGraphicLegend.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/elements/TW_DrawSamples.h"
#include "logs/elements/TW_DrawVarText.h"
#include "logs/elements/TW_DrawWell.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogDataSource.h"
#include "shell/TW_DefaultSystemLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <typeinfo>

using namespace Qt::StringLiterals;

namespace BoreholeLogPdfTestDetail {

using BoreholeLogGolden::MatchesGolden;
using BoreholeLogGolden::PdfFonts;

const QString LayoutName = u"BOREHOLE_LOG.WLO"_s;

class BoreholeLogPdf : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        Installed = InstallDefaultSystemLayouts(Folder.filePath(u"LAYOUTS"_s));
        Layout = Folder.filePath(u"LAYOUTS/"_s + LayoutName);
    }

    QTemporaryDir Folder;
    QStringList Installed;
    QString Layout;
};

} // namespace BoreholeLogPdfTestDetail

using namespace BoreholeLogPdfTestDetail;

TEST_F(BoreholeLogPdf, TheFirstStartInstallsTheBoreholeLogAndKeepsTheUsersOwn)
{
    EXPECT_EQ(Installed, (QStringList{LayoutName, u"BOREHOLE_LOG_CURVE.WLO"_s, u"BRLXDEF.WLL"_s,
                                      u"CROSS_SECTION.WLO"_s, u"MAP_A4.WLO"_s, u"WAN_STATS.WLO"_s,
                                      u"WATER_ANALYSIS.WLO"_s}));
    ASSERT_TRUE(QFileInfo::exists(Layout));

    // A second installation writes nothing: the layout there is the user's.
    QFile own(Layout);
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("own");
    own.close();
    EXPECT_TRUE(InstallDefaultSystemLayouts(Folder.filePath(u"LAYOUTS"_s)).isEmpty());
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), "own");
}

// The file as stored, before any calculation places its columns.
TEST_F(BoreholeLogPdf, TheLayoutListHoldsTheBoreholeLogAndItsReport)
{
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    list->LoadFromFileExt(Folder.filePath(u"LAYOUTS/BRLXDEF.WLL"_s));
    ASSERT_EQ(list->LayoutCount(), 1);
    EXPECT_EQ(list->Layout(0)->Description(), u"Borehole log"_s);
    EXPECT_EQ(list->GetLListIDByName(u"Borehole log"_s), 1);
    const TWClass_LayoutReport* report = list->GetReportByName(u"Borehole report"_s);
    ASSERT_NE(report, nullptr);
    ASSERT_EQ(report->LayoutIDs()->Count(), 1);
    EXPECT_EQ(list->GetFirstLayoutOfReport(*report), list->Layout(0));
}

TEST_F(BoreholeLogPdf, TheInstalledLayoutHoldsTheSheetAndTheBoreholeFrameWithItsColumns)
{
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TBorlexStream stream;
    stream.LoadFromFile(Layout);
    layout->LoadBorlexClassFromStream(stream);
    EXPECT_TRUE(layout->IsLayout());
    EXPECT_EQ(layout->Description(), u"Borehole log"_s);
    EXPECT_EQ(layout->GetPageSizeX(), 2100);
    EXPECT_EQ(layout->GetPageSizeY(), 2970);
    EXPECT_EQ(layout->Page()->GetPageParams()->PaperSize()->Name(), u"A4"_s);
    ASSERT_EQ(layout->Layers()->Count(), 2);
    EXPECT_EQ(layout->Layers()->ByNumber(1)->Name(), u"Layout"_s);
    EXPECT_EQ(layout->Layers()->ByNumber(2)->Name(), u"Log"_s);

    const TWClass_GraphicObjects* objects = layout->GraphicObjects();
    ASSERT_EQ(objects->Count(), 2);
    const auto* sheet = dynamic_cast<const TWClass_DrawRectangle*>(objects->ElementAt(0));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->Basic()->ElementName(), u"Sheet"_s);
    EXPECT_EQ(sheet->Basic()->Layer(), 1);
    EXPECT_EQ((TWRect{sheet->Basic()->XPos(), sheet->Basic()->YPos(), sheet->Basic()->XWide(),
                      sheet->Basic()->YWide()}),
              (TWRect{100, 100, 1900, 2770}));
    const auto* frame = dynamic_cast<const TWClass_MObjectFrame*>(objects->ElementAt(1));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Basic()->ElementName(), u"Borehole"_s);

    // The frame's children in drawing order, each at its place (x, y) of the page.
    struct TChild
    {
        const std::type_info& Class;
        int32_t X;
        int32_t Y;
    };
    const TChild children[] = {
        {typeid(TWClass_DrawVarText), 150, 130},    {typeid(TWClass_DrawVarText), 150, 230},
        {typeid(TWClass_DrawVarText), 150, 310},    {typeid(TWClass_DrawVarText), 1100, 230},
        {typeid(TWClass_DrawVarText), 1100, 310},   {typeid(TWClass_DrawLine), 100, 420},
        {typeid(TWClass_DrawDepthScale), 150, 500}, {typeid(TWClass_DrawLog), 260, 500},
        {typeid(TWClass_DrawGWater), 1280, 500},    {typeid(TWClass_DrawSamples), 1470, 500},
        {typeid(TWClass_DrawWell), 1690, 500},      {typeid(TWClass_DrawGraphicLegend), 150, 2140},
    };
    ASSERT_EQ(frame->ChildCount(), qsizetype(std::size(children)));
    for (qsizetype i = 0; i < frame->ChildCount(); ++i) {
        SCOPED_TRACE(i);
        const TWClass_GraphicElementar* child = frame->ChildAt(i);
        EXPECT_EQ(typeid(*child), children[i].Class);
        EXPECT_EQ(child->Basic()->XPos(), children[i].X);
        EXPECT_EQ(child->Basic()->YPos(), children[i].Y);
    }
    const auto* title = static_cast<const TWClass_DrawVarText*>(frame->ChildAt(1));
    EXPECT_EQ(title->TextParams()->Text(), u"$LONGNAME$"_s);
    const auto* log = static_cast<const TWClass_DrawLog*>(frame->ChildAt(7));
    EXPECT_EQ(log->Basic()->ElementName(), u"BHLAYER"_s);
    // No table named: the layer column draws the object's layer table, whether its layers are
    // coded after DIN 4022 or after SEP 3.
    EXPECT_EQ(log->LogParams()->LogDataSource()->DataSource(), QString());
    // The layer column and the well keep their depth texts inside: their columns begin 150 to the
    // right of their left edges, as a new element of theirs is made, so that calculating them for
    // an object does not push them over their left neighbours.
    EXPECT_EQ(log->Basic()->BasePX(), 150);
    EXPECT_EQ(frame->ChildAt(10)->Basic()->BasePX(), 150);
}

TEST_F(BoreholeLogPdf, TheLayoutPrintsAsAPdfAndAPictureTheToolsRead)
{
    const QString pdf = Folder.filePath(u"BOREHOLE_LOG.pdf"_s);
    const QString png = Folder.filePath(u"BOREHOLE_LOG.png"_s);
    EXPECT_EQ(PrintLayoutForObjects({Layout, nullptr, pdf, TLayoutPrintFormat::Pdf, 0}), 1);
    EXPECT_EQ(PrintLayoutForObjects({Layout, nullptr, png, TLayoutPrintFormat::Png, 1000}), 1);

    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    const TOutsideToolRun info = PdfInfo(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(info));
    for (const QString& line : {u"Pages: +1\n"_s, u"Page size: +595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"_s,
                                u"Title: +Borehole log\n"_s, u"Creator: +Borlex-System\n"_s})
        EXPECT_TRUE(info.Output.contains(QRegularExpression(line))) << line.toStdString() << "\n"
                                                                     << info.Output.toStdString();
    TOutsideToolRun fontRun;
    for (const auto& [name, embedded] : PdfFonts(pdf, fontRun))
        EXPECT_TRUE(embedded) << name.toStdString();
    EXPECT_TRUE(OutsideToolSucceeded(fontRun));

    QTemporaryDir pages;
    const TOutsideToolRun raster = RunOutsideTool(
        u"pdftoppm"_s, {u"-r"_s, u"72"_s, u"-png"_s, u"-singlefile"_s, pdf, pages.filePath(u"page"_s)});
    ASSERT_TRUE(OutsideToolSucceeded(raster));
    const QImage page(pages.filePath(u"page.png"_s));
    EXPECT_EQ(page.size(), QSize(595, 842));
    EXPECT_TRUE(MatchesGolden(page, u"BOREHOLE_LOG-72"_s));

    const QImage picture(png);
    EXPECT_EQ(picture.size(), QSize(1000, 1414));
    EXPECT_TRUE(MatchesGolden(picture, u"BOREHOLE_LOG-1000"_s));
}

TEST_F(BoreholeLogPdf, TheLayerPreviewTemplateComesWithTheSystemLibrary)
{
    const QString syslib = Folder.filePath(u"SYSLIB"_s);
    EXPECT_TRUE(InstallDefaultSystemLibrary(syslib).contains(u"LAYERPREVIEW.WLO"_s));
    QString message;
    const std::unique_ptr<TWClass_Graphic> preview = TWClass_Graphic::LayerPreview_LoadTemplate(syslib, message);
    ASSERT_NE(preview, nullptr) << message.toStdString();
    EXPECT_EQ(preview->GetPageSizeX(), 200);
    EXPECT_EQ(preview->GetPageSizeY(), 202);
}

// A layout that does not load and a target that cannot be written raise their texts and leave
// no file behind.
TEST_F(BoreholeLogPdf, BadInputWritesNothing)
{
    QFile whole(Layout);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const QString truncated = Folder.filePath(u"TRUNCATED.WLO"_s);
    QFile cut(truncated);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(bytes.left(bytes.size() / 2));
    cut.close();

    const QString out = Folder.filePath(u"out"_s);
    ASSERT_TRUE(QDir().mkpath(out));
    struct TCase
    {
        const char* Name;
        QString LayoutFile;
        QString Target;
        uint16_t Text;
    };
    // A folder that cannot be made: its parent is a file (the same for every user).
    const QString notAFolder = Folder.filePath(u"file"_s);
    QFile blocker(notAFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const TCase cases[] = {
        {"truncated layout", truncated, out + u"/B1.pdf"_s, 1631},
        {"missing layout", Folder.filePath(u"NONE.WLO"_s), out + u"/B1.pdf"_s, 3692},
        {"folder not writable", Layout, notAFolder + u"/B1.pdf"_s, 1709},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const TLayoutPrintFormat format : {TLayoutPrintFormat::Pdf, TLayoutPrintFormat::Png}) {
            try {
                PrintLayoutForObjects({c.LayoutFile, nullptr, c.Target, format, 1000});
                ADD_FAILURE() << "printed";
            } catch (const EBorlexError& e) {
                EXPECT_EQ(e.WDError(), c.Text) << e.Message().toStdString();
                // The message names the file at fault.
                QStringList lines;
                GetErrorMessages(e, lines);
                const QString file = c.Text == 1709 ? c.Target : c.LayoutFile;
                EXPECT_TRUE(lines.join(u'\n').contains(file)) << lines.join(u'\n').toStdString();
            }
        }
        EXPECT_TRUE(QDir(out).isEmpty());
        EXPECT_EQ(QFileInfo(notAFolder).size(), 0);
    }
}

// Calculated without objects, the columns of the log keep the places the layout gives them: the
// depth scale and the groundwater stretch over the frame's height (the frame does so for every
// frame-height column), the layer column, samples, well and legend stay where they were stored.
// The columns are 16 m at 1:100, which leaves the legend below them room for nine rows of cells
// inside the sheet (its bottom at 2870).
TEST_F(BoreholeLogPdf, TheCalculatedLayoutKeepsItsColumnsBelowTheTitles)
{
    const std::unique_ptr<TWClass_Graphic> layout = LoadLayoutForObjects(Layout, nullptr);
    const auto* frame = dynamic_cast<const TWClass_MObjectFrame*>(layout->GraphicObjects()->ElementAt(1));
    ASSERT_NE(frame, nullptr);
    const TWRect expected[] = {
        {100, 420, 1900, 0},    {150, 100, 100, 2770},  {260, 500, 1000, 1600}, {1280, 100, 170, 2770},
        {1470, 500, 200, 1600}, {1690, 500, 300, 1600}, {150, 2140, 1800, 300},
    };
    ASSERT_EQ(frame->ChildCount(), qsizetype(5 + std::size(expected)));
    for (qsizetype i = 0; i < qsizetype(std::size(expected)); ++i) {
        SCOPED_TRACE(i);
        const TWClass_GraphicBasic* b = frame->ChildAt(5 + i)->Basic();
        EXPECT_EQ((TWRect{b->XPos(), b->YPos(), b->XWide(), b->YWide()}), expected[i]);
        EXPECT_EQ(b->BasePY(), 0);
    }
}

// A depth scale stretched over a frame that also holds the titles draws its ticks from the
// master's depth zero line, not from the frame's top: B1's layer column at y 500 (1:100, 0 to
// 10 m) puts the 0 m tick at 500 and the 10 m tick at 1500.
TEST(BoreholeLogFrame, AStretchedDepthScaleStartsAtTheMastersZeroLine)
{
    LayerColumnFixture::TStoredBorehole stored(u"BHLOG"_s);
    QString whyNot;
    ASSERT_TRUE(stored.Store(LayerColumnFixture::ReadFixture(u"B1.tsv"_s),
                             whyNot))
        << whyNot.toStdString();
    TWClass_DrawLog* log = stored.BuildLog(260, 500, 1000, 2000);
    stored.Frame()->SetElementPosition(100, 100, 1900, 2770);
    auto* scale = stored.Frame()->Add(TW_Borlex::CreateRoot<TWClass_DrawDepthScale>());
    // As the frame stretches its frame-height columns.
    scale->SetElementPosition(150, 100, 100, 2770);
    log->CreateElementPictures();
    stored.Frame()->CALC_SetMasterElement();
    TWO_DeviceContext information(nullptr);
    log->CalcDraw(information);
    scale->CalcDraw(information);
    ASSERT_TRUE(log->CalcOK);
    EXPECT_EQ(log->Basic()->YPos(), 500);
    EXPECT_EQ(log->Basic()->BeginPY(), 500);
    TLogDepthTicks ticks;
    ASSERT_TRUE(scale->LayoutPage(1, ticks));
    ASSERT_FALSE(ticks.Ticks.empty());
    EXPECT_EQ(ticks.Ticks.front().Value, 0.0);
    EXPECT_EQ(ticks.Ticks.back().Value, 10.0);
    EXPECT_EQ(ticks.Ticks.front().Y, 500);
    EXPECT_EQ(ticks.Ticks.back().Y, 1500);
    // The axis runs from the zero line to the final depth, below the titles of the frame.
    EXPECT_EQ(ticks.Yt, 500);
    EXPECT_EQ(ticks.Yb, 1500);
}

// The fixture loader reads every line of B1: head, layers with colour and consistency, samples
// and well parts, the values as the file writes them.
TEST(BoreholeLogFixture, TheLoaderReadsEveryLineOfB1)
{
    const LayerColumnFixture::TFixtureBorehole b1 = LayerColumnFixture::ReadFixture(u"B1.tsv"_s);
    EXPECT_EQ(b1.Name, u"B1"_s);
    EXPECT_EQ(b1.Title, u"B 1"_s);
    EXPECT_EQ(b1.Elevation, 45.30);
    EXPECT_EQ((QStringList{b1.East, b1.North, b1.FinalDepth, b1.GwFirst}),
              (QStringList{u"500000.000"_s, u"5800000.000"_s, u"10.00"_s, u"3.20"_s}));
    struct TLayer
    {
        double Bottom;
        const char16_t* Petro;
        const char16_t* Colour;
        const char16_t* Consistency;
    };
    const TLayer layers[] = {{0.30, u"Mu", u"br", u""},    {2.10, u"fS,u", u"hbr", u""}, {4.80, u"G,s", u"gr", u""},
                             {7.50, u"U,t", u"gb", u"stf"}, {10.00, u"T", u"gr", u"hfst"}};
    ASSERT_EQ(b1.Layers.size(), std::size(layers));
    for (size_t i = 0; i < std::size(layers); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(b1.Layers[i].Bottom, layers[i].Bottom);
        EXPECT_EQ(b1.Layers[i].Petro, QString::fromUtf16(layers[i].Petro));
        EXPECT_EQ(b1.Layers[i].Colour, QString::fromUtf16(layers[i].Colour));
        EXPECT_EQ(b1.Layers[i].Consistency, QString::fromUtf16(layers[i].Consistency));
    }
    const auto joined = [](const std::vector<LayerColumnFixture::TFixtureInterval>& list) {
        QStringList out;
        for (const auto& item : list)
            out << item.Name + u' ' + item.Top + u' ' + item.Bottom;
        return out;
    };
    EXPECT_EQ(joined(b1.Samples), (QStringList{u"BP1 0.80 1.00"_s, u"BP2 2.80 3.00"_s, u"BP3 5.00 5.20"_s,
                                               u"BP4 8.50 8.70"_s}));
    EXPECT_EQ(joined(b1.WellParts), (QStringList{u"casing 0.00 6.00"_s, u"screen 6.00 9.00"_s}));

    // B2 reads as well: its 28 m of layers, the same samples and well.
    const LayerColumnFixture::TFixtureBorehole b2 = LayerColumnFixture::ReadFixture(u"B2.tsv"_s);
    EXPECT_EQ(b2.Title, u"B 2"_s);
    EXPECT_EQ(b2.Layers.size(), 12u);
    EXPECT_EQ(b2.Layers.back().Bottom, 28.0);
    EXPECT_EQ(b2.Samples.size(), 4u);
    EXPECT_EQ(b2.WellParts.size(), 2u);
}
