// The measured-curve element drawn on a page: a sounding's cone resistance as a curve, bars, a
// value table, symbols, a curve with symbols, a band to a second data sequence, mirrored and on a
// logarithmic axis, side by side, on a raster at 96 dpi and through a PDF.

#include "ObjectTestSupport.h"
#include "TW_FakeGraphic.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"
#include "TW_SignRegistriesScope.h"
#include "TW_TestObjectFrame.h"

#include "foundation/graphics/TBorlexPdfJob.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TW_DrawDataSequence.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_DataSeqCaption.h"
#include "logs/params/TW_DataSeqLayout.h"
#include "logs/params/TW_DataSeqCurve.h"
#include "logs/params/TW_DataSeqGraphic.h"
#include "logs/params/TW_DataSeqLink.h"
#include "logs/params/TW_DataSeqParam.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "logs/params/TW_DataSeqTable.h"
#include "logs/params/TW_ValueAxis.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Table.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace CurveDrawingImageTestDetail {

// Page measures are in tenths of a millimetre, 254 to the inch, so the page is 300 by 140 mm.
constexpr int32_t CurvePageWidth = 3000;
constexpr int32_t CurvePageHeight = 1400;
// Eight columns of this width starting at x = 100 end at 2820, inside the frame's right edge at
// 2980. A ninth would end at 3160 and no longer fit.
constexpr int32_t CurveColumnWidth = 340;

// The cone resistance of the log fixture B1 (MPa every 0.5 m from 0.5 to 10 m) and a sleeve
// friction beside it.
const std::vector<double> ConeResistance{5.2, 6.8, 7.4, 8.1, 16.5, 21.3, 24.8, 22.6, 18.9, 2.4,
                             2.1, 1.9, 2.2, 2.0, 1.6, 1.2, 1.3, 1.1, 1.4, 1.5};

// Adds both sequences to the test sounding with 20 records each at the same depths: index 0 gives
// 0.5 m and index 19 gives 10 m. The friction is 0.6 times the resistance plus 1, so the two are
// equal at 2.5. It lies below the resistance down to 4.5 m (18.9 gives 12.34) and above it from 5
// m on (2.4 gives 2.44), which makes the band cross over once.
std::unique_ptr<TWClass_BorlexObject> SoundingWithFriction()
{
    std::unique_ptr<TWClass_BorlexObject> sounding = TestSounding();
    TWClass_Table* qc = sounding->DATASEQ_CreateNew(u"qc"_s);
    TWClass_Table* fs = sounding->DATASEQ_CreateNew(u"fs"_s);
    for (size_t i = 0; i < ConeResistance.size(); ++i) {
        const QString depth = QString::number(0.5 * double(i + 1));
        // QString::number writes a decimal point whatever the locale, so the stored texts are the
        // same on every machine.
        AddTestRecord(*qc, {QString(), QString(), u"1"_s, depth, QString::number(ConeResistance[i])});
        AddTestRecord(*fs, {QString(), QString(), u"1"_s, depth, QString::number(ConeResistance[i] * 0.6 + 1)});
    }
    return sounding;
}

using TCurveSetup = std::function<void(TWClass_DrawDataSequence&, TWClass_DataSeqSerie&)>;

TWClass_DataSeqGraphic& SerieGraphic(TWClass_DataSeqSerie& serie)
{
    return *serie.Graphic();
}

// The order of this list is the order of the columns from left to right, and each name becomes the
// element's name and the trace text of a failure. Both reference images depend on it, so
// inserting, removing or reordering entries changes them. The list is built once, and the returned
// reference stays valid.
const std::vector<std::pair<QString, TCurveSetup>>& CurveColumns()
{
    static const std::vector<std::pair<QString, TCurveSetup>> columns{
        {u"curve"_s,
         [](TWClass_DrawDataSequence&, TWClass_DataSeqSerie& s) {
             SerieGraphic(s).SetDrawType(TDataSeqDrawType::dsqdt_Curve);
             SerieGraphic(s).Curve()->SetCloseToAxis(true);
         }},
        {u"bar"_s,
         [](TWClass_DrawDataSequence&, TWClass_DataSeqSerie& s) {
             SerieGraphic(s).SetDrawType(TDataSeqDrawType::dsqdt_bar);
         }},
        {u"table"_s,
         [](TWClass_DrawDataSequence&, TWClass_DataSeqSerie& s) {
             SerieGraphic(s).SetDrawType(TDataSeqDrawType::dsqdt_table);
             SerieGraphic(s).Tabelle()->SetDrawValues(true);
         }},
        {u"symbols"_s,
         [](TWClass_DrawDataSequence&, TWClass_DataSeqSerie& s) {
             SerieGraphic(s).SetDrawType(TDataSeqDrawType::dsqdt_symbols);
         }},
        {u"curve and symbols"_s,
         [](TWClass_DrawDataSequence&, TWClass_DataSeqSerie& s) {
             SerieGraphic(s).SetDrawType(TDataSeqDrawType::dsqdt_CurveSymbols);
         }},
        {u"band"_s,
         [](TWClass_DrawDataSequence&, TWClass_DataSeqSerie& s) {
             SerieGraphic(s).SetDrawType(TDataSeqDrawType::dsqdt_Curve);
             SerieGraphic(s).Link()->SetUseLink(true);
             // The name has to match the second sequence created in SoundingWithFriction, as the
             // band is drawn from qc to it.
             SerieGraphic(s).Link()->ParamDef()->SetParamName(u"fs"_s);
         }},
        {u"mirrored"_s,
         [](TWClass_DrawDataSequence& e, TWClass_DataSeqSerie& s) {
             SerieGraphic(s).SetDrawType(TDataSeqDrawType::dsqdt_Curve);
             SerieGraphic(s).Curve()->SetCloseToAxis(true);
             // The value axis belongs to the element, not to the serie, which is why a setup
             // receives both.
             e.SOParams()->ParameterAchse()->Skala()->SetSpiegel(true);
         }},
        {u"logarithmic"_s,
         [](TWClass_DrawDataSequence& e, TWClass_DataSeqSerie& s) {
             SerieGraphic(s).SetDrawType(TDataSeqDrawType::dsqdt_Curve);
             e.SOParams()->ParameterAchse()->Skala()->SetLogScale(true);
             // Step 1: the axis starts at the decade 1.
             e.SOParams()->ParameterAchse()->Skala()->SetStep(1);
             e.SOParams()->ParameterAchse()->Skala()->SetAnzahlTeil(8);
         }},
    };
    return columns;
}

// A frame of 0 to 10 m at 1:100 holding one element per column.
struct TCurvePage
{
    // Builds and calculates the whole page, so that a test only has to draw it. The frame gets its
    // scale and its sounding first, then the elements are added and set up, and the calculation
    // comes last because it works from all of these.
    TCurvePage()
    {
        Frame = Graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
        Frame->SetElementPosition(20, 20, CurvePageWidth - 40, CurvePageHeight - 40);
        TWClass_ScaleParams* scale = Frame->Scale();
        // Automatic scale and range are switched off so that the page does not depend on the data.
        // At 1:100 the 10 m take 1000 units, which fit into the element height of 1150.
        scale->SetAutoScale(false);
        scale->SetScale(100);
        scale->SetAutoRange(false);
        scale->SetRangeFrom(0);
        scale->SetRangeTo(10);
        auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
        // After release() the unique_ptr no longer deletes the sounding; the pointer is handed
        // over to the loaded object.
        loaded->Initialize(SoundingWithFriction().release(), false, QString());
        Frame->SetFirstObject(std::move(loaded));
        Frame->ObjectCount = 1;
        int32_t x = 100;
        for (const auto& [name, setup] : CurveColumns()) {
            auto* element = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawDataSequence>());
            element->SetElementPosition(x, 200, CurveColumnWidth, 1150);
            element->Basic()->SetElementName(name);
            TWClass_DataSeqSerie* serie = element->Series()->Serie(0);
            serie->ParamDef()->SetParamName(u"qc"_s);
            element->SOParams()->Layout()->SeqCaption()->SetDrawCaption(true);
            // The setup runs after the common settings, so a column can override them.
            setup(*element, *serie);
            Elements.push_back(element);
            x += CurveColumnWidth;
        }
        // This context has no painter: the layout is calculated before an image or a PDF exists,
        // and both tests draw the same layout.
        TWO_DeviceContext information(nullptr);
        for (TWClass_DrawDataSequence* element : Elements)
            element->CreateElementPictures();
        // The frame elects its master, which calculates first; then the others follow it.
        Elements.front()->CalcDrawByMaster(information);
        for (TWClass_DrawDataSequence* element : Elements)
            if (!element->IsMaster)
                element->CalcDraw(information);
    }

    // Draws the calculated elements to the given context. Only the context and the world system
    // differ between raster and PDF; the options are the same for both.
    void Draw(TWO_DeviceContext& dc, const TWO_System& world) const
    {
        TWL_DrawOptions options;
        InitDrawOptions(0, options);
        // Set after InitDrawOptions, which fills the whole structure and could overwrite an
        // earlier value.
        options.OutDest = WLDT_Printer;
        for (TWClass_DrawDataSequence* element : Elements)
            element->DrawToDevice(&dc, nullptr, world, options);
    }

    // Frame and Elements are plain pointers to objects added beneath this graphic, so they must
    // not be used after the page is gone.
    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();
    TW_TestObjectFrame* Frame = nullptr;
    std::vector<TWClass_DrawDataSequence*> Elements;
};

} // namespace CurveDrawingImageTestDetail

using namespace CurveDrawingImageTestDetail;

TEST(CurveDrawingImage, EveryDrawTypeMatchesItsReferenceOnARaster)
{
    // Declared before the page so that it exists while the elements are built and is destroyed
    // after them.
    const TW_SignRegistriesScope registries;
    const TCurvePage page;
    for (TWClass_DrawDataSequence* element : page.Elements) {
        SCOPED_TRACE(element->Basic()->ElementName().toStdString());
        // Checked for each element before drawing, so a failed calculation is reported with its
        // column name and error number and not just as a differing image.
        EXPECT_TRUE(element->CalcOK) << int(element->CalcError);
    }
    // Converts tenths of a millimetre to pixels at 96 dpi with integer division: 3000 gives 1133
    // and 1400 gives 529.
    QImage image(CurvePageWidth * 96 / 254, CurvePageHeight * 96 / 254, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so without the fill the comparison would depend on
    // leftover memory.
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_Raster, 96, CurvePageWidth, CurvePageHeight, image.rect());
        // The inner block ends the context's life before the painter it points to is ended.
        TWO_DeviceContext dc(&painter);
        page.Draw(dc, world);
    }
    // Painting has to be finished before the image is compared.
    painter.end();
    EXPECT_TRUE(ImageMatchesReference(image, u"curve-element"_s));
}

TEST(CurveDrawingImage, ThePdfPassesQpdfAndCarriesTheAxisLabels)
{
    const TW_SignRegistriesScope registries;
    const TCurvePage page;
    QTemporaryDir folder;
    const QString file = folder.filePath(u"curve-element.pdf"_s);
    TBorlexPdfJob job;
    // File name and page size are set before BeginDoc, and the canvas is drawn on between BeginDoc
    // and EndDoc.
    job.SetFileName(file);
    job.SetPageParams(CurvePageWidth, CurvePageHeight);
    job.BeginDoc();
    {
        const TWO_System world =
            PrepareWorldDrawDestination(*job.Canvas(), wdd_PDF, job.Resolution(), CurvePageWidth, CurvePageHeight, {});
        TWO_DeviceContext dc(job.Canvas());
        page.Draw(dc, world);
    }
    // The document must be finished before the outside tools below open the file, and they must
    // run while the temporary folder still exists.
    job.EndDoc();
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(file)));
    const TOutsideToolRun text = PdfToText(file);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    // Labels may carry a decimal comma, so commas become points and the expected texts hold either
    // way.
    const QString output = QString(text.Output).replace(u',', u'.');
    // Depth labels, value-axis labels of the linear and the logarithmic axis, the table's values.
    for (const QString& expected : {u"5.0"_s, u"10.0"_s, u"30.0"_s, u"24.8"_s, u"qc"_s})
        EXPECT_TRUE(output.contains(expected)) << expected.toStdString() << "\n" << output.toStdString();
    TOutsideToolRun raster;
    // An outside tool renders the first page, and its run is checked before the image is used. The
    // result has its own reference, since it is not drawn by QPainter onto a QImage as in the
    // raster test.
    const QImage drawn = PdfPageToImage(file, 1, &raster);
    ASSERT_TRUE(OutsideToolSucceeded(raster));
    EXPECT_TRUE(ImageMatchesReference(drawn, u"curve-element-pdf"_s));
}
