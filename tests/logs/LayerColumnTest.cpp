// The layer column of a borehole log calculated from a borehole stored in a SQLite project
// database: its pictures and texts, equal layers merged, the elevation shift, layer-query sources,
// the pages, the text cursor and the error frames.
#include "LayerColumnFixture.h"
#include "TW_FakeGraphic.h"
#include "TW_TestObjectFrame.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/layouts/TFlexPages.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "logdata/TSVO_LayerPics.h"
#include "logdata/TSVO_LayerTexts.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogBorhole.h"
#include "logs/params/TW_LogDataSource.h"
#include "logs/params/TW_LogGraphic.h"
#include "logs/params/TW_LogLayerQuery.h"
#include "logs/params/TW_LogLayerQueryOperation.h"
#include "logs/params/TW_LogLayerSingleQuery.h"
#include "logs/hooks/IBorlexLayerQueries.h"
#include "DatabaseTestServers.h"
#include "GroundDescriptionTestSupport.h"
#include "ObjectTestSupport.h"
#include "database/schema/TPJO_Database.h"
#include "geotechnics/grounddescriptions/TUGLConfigs.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Description.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/TW_UGL_LayerData.h"
#include "geotechnics/grounddescriptions/TW_UGL_ObjectGroundDescription.h"
#include "objects/TObjectDatabaseAccess.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "TW_LayerQueryStepScope.h"
#include "queries/layerqueries/TW_SVQ_Classifications.h"
#include "queries/layerqueries/TW_SVQ_Clausel.h"
#include "queries/layerqueries/TW_SVQ_Clausels.h"
#include "queries/layerqueries/TW_SVQ_Definitions.h"
#include "queries/layerqueries/TW_SVQ_Execute.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_Layers.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"
#include "queries/layerqueries/TW_SVQ_SearchDef.h"
#include "foundation/model/TW_IDList.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "shell/start/TW_SystemLibraryLoad.h"
#include "BoreholeLogGolden.h"
#include "logs/params/TW_LogLayers.h"
#include "logs/params/TW_LogText.h"
#include "logs/params/TW_LogTextMacro.h"
#include "logs/params/TW_LogTextOptions.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QImage>
#include <QPainter>

#include <cmath>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayerColumnTestDetail {

using namespace LayerColumnFixture;

QStringList Ranges(const TWClass_DrawLog& log)
{
    QStringList ranges;
    for (int32_t i = 0; i < log.PictCount(); ++i)
        ranges.append(QString::number(log.PictHG(i)) + u".."_s + QString::number(log.PictLG(i)));
    return ranges;
}

QStringList Texts(const TWClass_DrawLog& log)
{
    QStringList texts;
    for (qsizetype i = 0; log.LayerTexts && i < log.LayerTexts->Count(); ++i)
        texts.append(log.LayerTexts->At(i)->TheText);
    return texts;
}

TFixtureBorehole Borehole(std::initializer_list<TFixtureLayer> layers, double elevation = 100)
{
    TFixtureBorehole borehole;
    borehole.Name = u"T1"_s;
    borehole.Elevation = elevation;
    borehole.Layers = layers;
    return borehole;
}

class LayerColumn : public ::testing::Test
{
protected:
    // The layer column of the borehole in its frame, pictures built, master of the frame.
    TWClass_DrawLog* Log(const TFixtureBorehole& borehole, const QString& objectType = u"BHLOG"_s,
                         int32_t yWide = 1100)
    {
        Stored.reset();
        Stored = std::make_unique<TStoredBorehole>(objectType);
        QString whyNot;
        if (!Stored->Store(borehole, whyNot)) {
            ADD_FAILURE() << whyNot.toStdString();
            return nullptr;
        }
        TWClass_DrawLog* log = Stored->BuildLog(50, 100, 900, yWide);
        log->CreateElementPictures();
        Stored->Frame()->CALC_SetMasterElement();
        return log;
    }

    static void Calculate(TWClass_DrawLog& log)
    {
        TWO_DeviceContext information(nullptr);
        log.CalcDraw(information);
    }

    std::unique_ptr<TStoredBorehole> Stored;
};

TEST_F(LayerColumn, TheStoredBoreholeGivesFivePicturesDownToTenMetres)
{
    TWClass_DrawLog* log = Log(ReadFixture(u"B1.tsv"_s));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(Ranges(*log), (QStringList{u"0..0.3"_s, u"0.3..2.1"_s, u"2.1..4.8"_s, u"4.8..7.5"_s, u"7.5..10"_s}));
    EXPECT_TRUE(log->IsMaster);
    EXPECT_EQ(log->GetMaxTiefe(), 10.0);
    EXPECT_EQ(log->GetMaxTiefeParams(), 10.0);
    EXPECT_FALSE(log->TableDepthDiffers());
    double sum = 0;
    double thickest = 0;
    log->GetSumAndMae(sum, thickest);
    EXPECT_DOUBLE_EQ(sum, 10.0);
    EXPECT_DOUBLE_EQ(thickest, 2.7);
    // The sign of the first code of each layer, as the test dictionary gives it.
    QList<int32_t> signs;
    for (const TSVO_LayerPic* picture : *log->FLayerPics)
        signs.append(picture->FillSign.MainSigns[0].Index);
    EXPECT_EQ(signs, (QList<int32_t>{12, 6, 1, 9, 10}));
    EXPECT_EQ(log->LayerTexts->Count(), 5);
    EXPECT_EQ(Texts(*log).first(), u"Mudde"_s);
    // Translation type 0: the width of the layer table's type.
    EXPECT_EQ(log->LogParams()->LogGraphic()->LogBorhole()->LogLayers()->LogTRC(), 0);
    EXPECT_EQ(log->TRCBSWide, 100);
    // The DIN type writes its texts at the layer bottoms; depths with the decimals of the depth field.
    EXPECT_EQ(log->FTextAlignTC, 3);
    EXPECT_EQ(log->FDepthDecimals, 4);
    int32_t wide = 0;
    int32_t top = 0;
    int32_t bottom = 0;
    ASSERT_TRUE(log->GetMinElWide(-1, wide, top, bottom));
    EXPECT_EQ(wide, 800);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(bottom, 10);
    ASSERT_TRUE(log->GetMinElWide(350, wide, top, bottom));
    EXPECT_EQ(wide, 350);
    EXPECT_EQ(log->GetObjName(), u"Borehole log (Master) [BHLAYER]"_s);
}

TEST(LayerColumnModel, TheElementIsClass178AndKeepsItsParametersThroughItsStream)
{
    const std::unique_ptr<TW_Borlex> created = TW_ClassRegistry::Current().CreateClassByNumber(178);
    auto* log = dynamic_cast<TWClass_DrawLog*>(created.get());
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->Basic()->Ident(), WLOT_DrawLog);
    EXPECT_EQ(log->HelpClassID(), 2454);
    EXPECT_EQ(log->Basic()->HelpClassID(), 2456);
    EXPECT_EQ(log->GetUserClassName(), u"Borehole log"_s);
    EXPECT_EQ(log->ClassImageIndex(), 23);
    EXPECT_EQ(log->TRCBSWide, 100);
    EXPECT_EQ(log->FLayerPics, nullptr);
    EXPECT_FALSE(log->HasPict());
    // Without frame: no scale, no pictures, no width.
    int32_t wide = 0;
    int32_t top = 0;
    int32_t bottom = 0;
    EXPECT_FALSE(log->GetMinElWide(-1, wide, top, bottom));
    log->LogParams()->LogDataSource()->SetDataSource(u"BHLAYER:2"_s);
    log->LogParams()->LogText()->LogTextMacro()->SetTextMacro(u"$PETRO$"_s);
    log->LogParams()->LogGraphic()->SetDrawType(TLogDrawType::dlogdt_table);
    log->Basic()->SetElementName(u"Layers"_s);
    const std::unique_ptr<TW_Borlex> loaded = TW_ClassRegistry::Current().CreateClassByNumber(178);
    loaded->LoadFromBytes(log->SaveToBytes());
    auto* read = static_cast<TWClass_DrawLog*>(loaded.get());
    EXPECT_EQ(read->LogParams()->LogDataSource()->DataSource(), u"BHLAYER:2"_s);
    EXPECT_EQ(read->LogParams()->LogText()->LogTextMacro()->TextMacro(), u"$PETRO$"_s);
    EXPECT_TRUE(read->IsTableType());
    EXPECT_EQ(read->Basic()->Ident(), WLOT_DrawLog);
    EXPECT_EQ(read->GetUserClassName(), u"Layers"_s);
    EXPECT_EQ(read->GetObjName(), u"Borehole table"_s);
    EXPECT_EQ(read->SaveToBytes(), log->SaveToBytes());
}

TEST_F(LayerColumn, ReduceMergesEqualLayersIntoOne)
{
    const TFixtureBorehole borehole =
        Borehole({{1.0, u"fS,u"_s}, {2.0, u"fS,u"_s}, {3.5, u"fS,u"_s}, {5.0, u"T"_s}, {6.0, u"fS,u"_s}});
    TWClass_DrawLog* log = Log(borehole);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->PictCount(), 5);
    log->LogParams()->LogText()->LogTextMacro()->SetReduce(true);
    log->CreateElementPictures();
    EXPECT_EQ(Ranges(*log), (QStringList{u"0..3.5"_s, u"3.5..5"_s, u"5..6"_s}));
    EXPECT_EQ(log->LayerTexts->Count(), 3);
    // Different texts keep equal signs apart when texts are drawn.
    log->LogParams()->LogText()->LogTextMacro()->SetTextMacro(u"$DEPTH$"_s);
    log->CreateElementPictures();
    EXPECT_EQ(log->PictCount(), 5);
}

TEST_F(LayerColumn, AnObjectBelowTheHighestIsShiftedWithAnEmptyFirstText)
{
    TWClass_DrawLog* log = Log(ReadFixture(u"B1.tsv"_s));
    ASSERT_NE(log, nullptr);
    log->CalcElevations(45.30 + 2.0);
    ASSERT_EQ(log->PictCount(), 6);
    EXPECT_EQ(log->FLayerPics->At(0)->DrawType, svoldt_nodraw);
    EXPECT_DOUBLE_EQ(log->PictHG(1), 2.0);
    EXPECT_DOUBLE_EQ(log->PictLG(1), 2.3);
    EXPECT_DOUBLE_EQ(log->GetMaxTiefe(), 12.0);
    const QStringList texts = Texts(*log);
    ASSERT_EQ(texts.size(), 6);
    EXPECT_EQ(texts.first(), QString());
    EXPECT_EQ(texts[1], u"Mudde"_s);
}

TEST_F(LayerColumn, LayerQuerySourcesReportTheirClassError)
{
    const struct
    {
        QString ObjectType;
        TLayerQueryType QueryType;
        TSVQ_ClassError Expected;
        uint16_t Problem;
        uint16_t Remedy;
    } cases[] = {
        // Not a layer-description standard: nothing is classified.
        {u"BHLOG"_s, TLayerQueryType::dloglqt_operation, wlqce_loctype, 4450, 0},
        {u"BHLOG"_s, TLayerQueryType::dloglqt_singlequery, wlqce_loctype, 4450, 0},
        // A standard type: without the layer-query engine neither a file nor a condition is
        // evaluated.
        {u"KRUVSTV2"_s, TLayerQueryType::dloglqt_operation, wlqce_classfile, 4402, 4403},
        {u"KRUVSTV2"_s, TLayerQueryType::dloglqt_singlequery, wlqce_classfile, 4402, 4403},
    };
    for (const auto& c : cases) {
        TWClass_DrawLog* log = Log(ReadFixture(u"B1.tsv"_s), c.ObjectType);
        ASSERT_NE(log, nullptr);
        TWClass_LogDataSource* source = log->LogParams()->LogDataSource();
        source->SetSignSourceType(TSignSourceType::dlogsst_query);
        source->LayerQuery()->SetLayerQueryType(c.QueryType);
        log->CreateElementPictures();
        EXPECT_EQ(log->FClassError, c.Expected) << c.ObjectType.toStdString();
        EXPECT_EQ(log->FLayerPics, nullptr);
        EXPECT_FALSE(log->HasPict());
        // A failed query marks the element red, not as empty, and says what failed.
        EXPECT_EQ(log->ErrorFrameColor(), 0x0000FFu);
        TWL_ProblemInfo problem;
        log->GetProblemInfo(problem);
        EXPECT_EQ(problem.TheProblem, c.Problem) << c.ObjectType.toStdString();
        EXPECT_EQ(problem.TheLoesung, c.Remedy) << c.ObjectType.toStdString();
    }
}

TEST_F(LayerColumn, PagesFollowTheBreaksAndTheirLimits)
{
    const struct
    {
        bool UserBreak;
        double BreakBy;
        double RangeTo;
        int32_t YWide;
        uint8_t Error;
        int32_t Pages;
    } cases[] = {
        // Breaks every 10 m over 25 m.
        {true, 10, 25, 1100, 0, 3},
        {true, 10, 30, 1100, 0, 3},
        {true, 0.5, 500, 1100, 0, 1000},
        // One page too many.
        {true, 0.5, 500.5, 1100, 4, 0},
        // Without breaks: the thickest layer (2.7 m) needs 270 units at 1:100.
        {false, 0, 10, 269, 2, 0},
        {false, 0, 10, 1100, 0, 1},
    };
    for (const auto& c : cases) {
        TWClass_DrawLog* log = Log(ReadFixture(u"B1.tsv"_s), u"BHLOG"_s, c.YWide);
        ASSERT_NE(log, nullptr);
        TWClass_ScaleParams* scale = Stored->Frame()->Scale();
        scale->SetUserBreak(c.UserBreak);
        scale->SetUserBreakBy(c.BreakBy);
        scale->SetRangeTo(c.RangeTo);
        Calculate(*log);
        EXPECT_EQ(log->CalcError, c.Error) << c.BreakBy << " " << c.RangeTo;
        EXPECT_EQ(log->CalcOK, c.Error == 0);
        if (c.Error == 0) {
            EXPECT_EQ(log->CALC_GetPageCount(), c.Pages) << c.BreakBy << " " << c.RangeTo;
        }
        if (c.Error == 2) {
            TWL_ProblemInfo problem;
            log->GetProblemInfo(problem);
            EXPECT_EQ(problem.TheProblem, 1187);
            EXPECT_EQ(problem.TheLoesung, 1188);
        }
    }
}

TEST_F(LayerColumn, ASlaveWithoutMasterIsNotCalculated)
{
    TWClass_DrawLog* log = Log(ReadFixture(u"B1.tsv"_s));
    ASSERT_NE(log, nullptr);
    log->IsMaster = false;
    Calculate(*log);
    EXPECT_FALSE(log->CalcOK);
    EXPECT_EQ(log->CalcError, 7);
}

TEST_F(LayerColumn, TheTextCursorFollowsTheAlignment)
{
    TWClass_DrawLog* log = Log(ReadFixture(u"B1.tsv"_s));
    ASSERT_NE(log, nullptr);
    Calculate(*log);
    ASSERT_TRUE(log->CalcOK);
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    TWO_DeviceContext information(nullptr);
    // An empty text: the block is as high as a depth text.
    log->ScreenActTextBegin = 0;
    log->ScreenRealPictureBegin = 0;
    log->ScreenActTextEnd = 0;
    ASSERT_TRUE(log->MeasureAndAlign(information, page, QString()));
    const int32_t h = log->ScreenTextBlockHigh;
    ASSERT_GT(h, 10);
    const struct
    {
        uint8_t Align;
        int32_t T;
        int32_t B;
        int32_t U;
        int32_t Top;
        int32_t Used;
    } cases[] = {
        // Top: the block starts at the cursor, which moves to the layer bottom or the block end.
        {1, 100, 400, 50, 100, 400},
        {1, 100, 110, 50, 100, 100 + h},
        {1, 100, 400, 150, 150, 400},
        // Centre: centred in a tall layer, at the cursor in a short one.
        {2, 100, 400, 50, 100 + (300 - h) / 2, 400},
        {2, 100, 110, 50, 100, 100 + h},
        // Bottom: the block ends on the layer bottom, or below the cursor.
        {3, 100, 400, 50, 400 - h, 400},
        {3, 100, 110, 50, 100, 100 + h},
    };
    for (const auto& c : cases) {
        log->FTextAlignTC = c.Align;
        log->ScreenRealPictureBegin = c.T;
        log->ScreenActTextEnd = c.B;
        log->ScreenActTextBegin = c.U;
        log->MeasureAndAlign(information, page, QString());
        EXPECT_EQ(log->AlignedTextBlockTop, c.Top) << int(c.Align) << " " << c.B;
        EXPECT_EQ(log->ScreenActTextBegin, c.Used) << int(c.Align) << " " << c.B;
    }
}

TEST_F(LayerColumn, ALineWiderThanTheTextRoomFailsTheCalculation)
{
    TWClass_DrawLog* log = Log(ReadFixture(u"B1.tsv"_s));
    ASSERT_NE(log, nullptr);
    log->LogParams()->LogText()->LogTextMacro()->SetTextMacro(u"$PETRO$Unbreakablewordfarwiderthantheroom"_s);
    log->Basic()->SetXWide(420);
    log->CreateElementPictures();
    Calculate(*log);
    EXPECT_FALSE(log->CalcOK);
    EXPECT_EQ(log->CalcError, 3);
    EXPECT_EQ(log->ErrorFrameColor(), 0x0000FFu);
    // Wide enough, the same texts fit.
    log->Basic()->SetXWide(2000);
    Calculate(*log);
    EXPECT_TRUE(log->CalcOK);
}

// A raster of the element's page, with or without the no-data marks.
QImage DrawnImage(TWClass_DrawLog& log, bool noData)
{
    QImage image(400, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const TWO_System world = PrepareWorldDrawDestination(painter, wdd_Raster, 96, 1000, 1250, image.rect());
    {
        TWO_DeviceContext dc(&painter);
        TWL_DrawOptions options;
        InitDrawOptions(0, options);
        options.NoDataScreen = noData;
        options.NoDataOther = noData;
        log.SetExtention();
        log.DrawToDevice(&dc, nullptr, world, options);
    }
    painter.end();
    return image;
}

// How many pixels of the colour a raster of the element's page drawn with no-data marks shows.
int FramePixels(TWClass_DrawLog& log, QRgb colour)
{
    const QImage image = DrawnImage(log, true);
    if (qEnvironmentVariableIsSet("LAYCOL_DEBUG"))
        image.save(u"/tmp/frame-"_s + QString::number(colour, 16) + u".png"_s);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

const QRgb Blue = qRgb(0, 0, 255);
const QRgb Magenta = qRgb(255, 0, 255);
const QRgb Red = qRgb(255, 0, 0);

TEST_F(LayerColumn, ErrorFramesTellWhyTheColumnIsMissing)
{
    // No object: blue.
    {
        Stored.reset();
        Stored = std::make_unique<TStoredBorehole>();
        TWClass_DrawLog* log = Stored->BuildLog(50, 100, 900, 1100);
        log->CreateElementPictures();
        Calculate(*log);
        EXPECT_EQ(log->ErrorFrameColor(), 0xFF0000u);
        EXPECT_GT(FramePixels(*log, Blue), 20);
        EXPECT_EQ(FramePixels(*log, Magenta) + FramePixels(*log, Red), 0);
    }
    // An object without layers: magenta.
    {
        TWClass_DrawLog* log = Log(Borehole({}));
        ASSERT_NE(log, nullptr);
        Calculate(*log);
        EXPECT_FALSE(log->HasPict());
        EXPECT_EQ(log->ErrorFrameColor(), 0xFF00FFu);
        EXPECT_GT(FramePixels(*log, Magenta), 20);
        EXPECT_EQ(FramePixels(*log, Blue) + FramePixels(*log, Red), 0);
        TWL_ProblemInfo problem;
        log->GetProblemInfo(problem);
        EXPECT_EQ(problem.TheProblem, 1186);
    }
    // Layers that do not fit: red.
    {
        TWClass_DrawLog* log = Log(ReadFixture(u"B1.tsv"_s), u"BHLOG"_s, 200);
        ASSERT_NE(log, nullptr);
        Calculate(*log);
        EXPECT_EQ(log->CalcError, 2);
        EXPECT_GT(FramePixels(*log, Red), 5);
        EXPECT_EQ(FramePixels(*log, Blue) + FramePixels(*log, Magenta), 0);
    }
}

// The program's layer queries while a test runs; the hook before afterwards.
class TProgramLayerQueriesScope
{
public:
    TProgramLayerQueriesScope() : FPrevious(IBorlexLayerQueries::Install(&ProgramLayerQueries())) {}
    ~TProgramLayerQueriesScope() { IBorlexLayerQueries::Install(FPrevious); }
    TProgramLayerQueriesScope(const TProgramLayerQueriesScope&) = delete;
    TProgramLayerQueriesScope& operator=(const TProgramLayerQueriesScope&) = delete;

private:
    IBorlexLayerQueries* FPrevious;
};

// A layer column of a SEP 3 borehole whose signs come from a single condition on the soil ("G%":
// the gravel from 2.10 to 4.80 m) draws the condition's sign in that layer only.
TEST_F(LayerColumn, ASingleConditionDrawsItsSignInTheLayersThatFulfilIt)
{
    const TProgramLayerQueriesScope queries;
    Stored.reset();
    Stored = std::make_unique<TStoredBorehole>(u"ABDBSEP3"_s);
    QString whyNot;
    ASSERT_TRUE(Stored->Store(ReadFixture(u"B1.tsv"_s), whyNot)) << whyNot.toStdString();
    TWClass_DrawLog* log = Stored->BuildLog(50, 100, 900, 1100);
    TWClass_LogDataSource* source = log->LogParams()->LogDataSource();
    source->SetSignSourceType(TSignSourceType::dlogsst_query);
    source->LayerQuery()->SetLayerQueryType(TLayerQueryType::dloglqt_singlequery);
    TWClass_LogLayerSingleQuery* single = source->LayerQuery()->LayerSingleQuery();
    single->SetQueryField(u"PETRO"_s);
    single->SetQueryDefinition(u"G%"_s);
    single->QuerySign()->SetVectorSign(u"BRLXDEF"_s, 1, 0x000000u, 0x0000FFu, 0);
    log->CreateElementPictures();
    Stored->Frame()->CALC_SetMasterElement();
    EXPECT_EQ(log->FClassError, wlqce_OK);
    // Every layer has its picture; only the gravel has a sign, and the condition's name.
    EXPECT_EQ(Ranges(*log), (QStringList{u"0..0.3"_s, u"0.3..2.1"_s, u"2.1..4.8"_s, u"4.8..7.5"_s, u"7.5..10"_s}));
    ASSERT_NE(log->FLayerPics, nullptr);
    for (qsizetype i = 0; i < log->FLayerPics->Count(); ++i) {
        const TSVO_LayerPic& picture = *log->FLayerPics->At(i);
        EXPECT_EQ(picture.FillSign.MainSignsC, i == 2 ? 1 : 0) << i;
        ASSERT_NE(picture.WLQParams, nullptr);
        EXPECT_EQ(picture.WLQParams->GetValue(1), i == 2 ? u"G%"_s : QString()) << i;
    }
    Calculate(*log);

    const QImage image = DrawnImage(*log, false);
    EXPECT_TRUE(BoreholeLogGolden::MatchesGolden(image, u"LAYER-CONDITION"_s));
}

// A layer query of its own file for the fixture's SEP 3 type: clauses on the soil, definitions
// each with a sign of the default library, and the classification of all of them; its id.
struct TQueryClause
{
    const char16_t* Name;
    const char16_t* Pattern;
};
struct TQueryDefinition
{
    const char16_t* Name;
    const char16_t* Condition;
    uint16_t Sign;
    uint32_t SignColor;
    uint32_t BackColor;
};
uint16_t SaveClassificationFile(const QString& file, const QString& objectType, const QString& field,
                                std::initializer_list<TQueryClause> clauses,
                                std::initializer_list<TQueryDefinition> definitions)
{
    auto query = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
    query->SetObjectTypeDesc(objectType);
    uint16_t id = 0;
    for (const TQueryClause& c : clauses) {
        auto* clausel = query->Definitions()->Clausels()->AddClassToCollection<TWClass_SVQ_Clausel>();
        clausel->SetClauselID(++id);
        clausel->SetClauselName(QString::fromUtf16(c.Name));
        clausel->SetClauselField(field);
        clausel->ClauselDef()->SetSingleDef(QString::fromUtf16(c.Pattern));
    }
    id = 0;
    for (const TQueryDefinition& d : definitions) {
        auto* layer = query->Definitions()->Layers()->AddClassToCollection<TWClass_SVQ_Layer>();
        layer->SetLayerID(++id);
        layer->SetLayerName(QString::fromUtf16(d.Name));
        layer->SetLayerDef(QString::fromUtf16(d.Condition));
        IBorlexSignLibraries::Current().SetVectorSign(*layer->LayerSign(), u"BRLXDEF"_s, d.Sign, d.SignColor,
                                                      d.BackColor);
    }
    auto* classification = query->Execute()->Classifications()->AddClassToCollection<TWClass_SVQ_Operation>();
    classification->SetOperationName(u"Soils"_s);
    classification->IDs()->AddID(0);
    const uint16_t classificationID = classification->OperationID();
    query->SaveToWLQFile(file);
    return classificationID;
}

// The column's signs come from the classification of a layer-query file.
void UseClassification(TWClass_DrawLog& log, const QString& file, uint16_t classificationID)
{
    TWClass_LogDataSource* source = log.LogParams()->LogDataSource();
    source->SetSignSourceType(TSignSourceType::dlogsst_query);
    source->LayerQuery()->SetLayerQueryType(TLayerQueryType::dloglqt_operation);
    TWClass_LogLayerQueryOperation* operation = source->LayerQuery()->LayerQueryOperation();
    operation->SetOperationType(TLayerQueryOperationType::dloglct_classification);
    operation->SetOperationFile(file);
    operation->SetOperationID(static_cast<int16_t>(classificationID));
}

// The signs of a layer's picture: "index/share" each.
QString SignsOf(const TSVO_LayerPic& picture)
{
    QStringList signs;
    for (int i = 0; i < picture.FillSign.MainSignsC; ++i)
        signs.append(QString::number(picture.FillSign.MainSigns[static_cast<size_t>(i)].Index) + u'/' +
                     QString::number(picture.FillSign.MainSigns[static_cast<size_t>(i)].Quantity));
    return signs.join(u' ');
}

// A classification of B1 whose layers fulfil up to four definitions each: every layer shows the
// signs of its definitions side by side, in the definitions' order and shares, and lists their ids
// and names.
TEST_F(LayerColumn, AClassificationDrawsTheSignsOfEveryDefinitionALayerFulfils)
{
    const TProgramLayerQueriesScope queries;
    Stored.reset();
    Stored = std::make_unique<TStoredBorehole>(u"ABDBSEP3"_s);
    QString whyNot;
    ASSERT_TRUE(Stored->Store(ReadFixture(u"B1.tsv"_s), whyNot)) << whyNot.toStdString();
    QTemporaryDir folder;
    const TW_LayerQueryStepScope registry;
    const QString file = folder.filePath(u"Soils.WLQ"_s);
    const uint16_t classification = SaveClassificationFile(
        file, u"ABDBSEP3"_s, u"PETRO"_s,
        {{u"Gravel", u"G%"}, {u"Silt", u"U%"}, {u"Clay", u"T%"}, {u"Fine sand", u"fS%"}},
        {{u"Ground", u"$0:", 1, 0x404040u, 0xC0FFFFu},
         {u"Gravel", u"$1:", 5, 0x0000C0u, 0x80FFFFu},
         {u"Cohesive", u"$2: or $3:", 9, 0x006000u, 0xC0FFC0u},
         {u"Clay", u"$3:", 10, 0x800000u, 0xFFC0C0u},
         {u"Not sand", u"not $4:", 16, 0x000000u, 0xFFC0FFu},
         {u"Sand", u"$4:", 6, 0x004080u, 0xC0E0FFu}});
    TWClass_DrawLog* log = Stored->BuildLog(50, 100, 900, 1100);
    UseClassification(*log, file, classification);
    log->CreateElementPictures();
    Stored->Frame()->CALC_SetMasterElement();
    ASSERT_EQ(int(log->FClassError), int(wlqce_OK));
    EXPECT_EQ(Ranges(*log), (QStringList{u"0..0.3"_s, u"0.3..2.1"_s, u"2.1..4.8"_s, u"4.8..7.5"_s, u"7.5..10"_s}));
    ASSERT_NE(log->FLayerPics, nullptr);
    ASSERT_EQ(log->FLayerPics->Count(), 5);
    QStringList signs;
    QStringList ids;
    QStringList names;
    for (qsizetype i = 0; i < log->FLayerPics->Count(); ++i) {
        const TSVO_LayerPic& picture = *log->FLayerPics->At(i);
        signs.append(SignsOf(picture));
        ASSERT_NE(picture.WLQParams, nullptr);
        ids.append(picture.WLQParams->GetValue(0));
        names.append(picture.WLQParams->GetValue(1));
    }
    EXPECT_EQ(signs, (QStringList{u"1/3 16/3"_s, u"1/3 6/3"_s, u"1/3 5/4 16/4"_s, u"1/3 9/4 16/4"_s,
                                  u"1/4 9/4 10/4 16/4"_s}));
    EXPECT_EQ(ids, (QStringList{u"1; 5"_s, u"1; 6"_s, u"1; 2; 5"_s, u"1; 3; 5"_s, u"1; 3; 4; 5"_s}));
    EXPECT_EQ(names.last(), u"Ground; Cohesive; Clay; Not sand"_s);
    Calculate(*log);

    const QImage image = DrawnImage(*log, false);
    EXPECT_TRUE(BoreholeLogGolden::MatchesGolden(image, u"LAYER-CLASSES"_s));
}

// A layer column whose table is a ground description: the classification takes the described
// borehole's layers (each from the bottom of the one above), draws their definitions' signs, and
// each description keeps the ids and names of its classes.
TEST_F(LayerColumn, AGroundDescriptionIsClassifiedByItsDescribedLayers)
{
    const TProgramLayerQueriesScope queries;
    InstallGroundDescriptions();
    const QString type = u"W1BORLOG"_s;
    const QString groundTable = u"W1GDESC"_s;
    TUGLConfigs::Current()->ClearUGLConfigs();
    TUGLConfigs::Current()->AddUGL(groundTable, MinimalGroundConfiguration());
    struct TConfigsCleared
    {
        ~TConfigsCleared() { TUGLConfigs::Current()->ClearUGLConfigs(); }
    } configsCleared;
    const TW_SignRegistriesScope signs;
    QTemporaryDir folder;
    TPJO_Database database(FDC_DataBase, QString::fromUtf8(TestBackendName(TTestBackend::SQLite)));
    QString whyNot;
    ASSERT_TRUE(OpenTestConnection(database, TTestBackend::SQLite, folder.path(), whyNot)) << whyNot.toStdString();
    DropTestTables(database, database.OneTableSetPrefix());
    database.TABLES_UniquePrepareDatabase();
    auto source = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    source->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(type);
    AddObjectTestTable(*source, type, u"W1HEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"SHORTNAME"_s, u"LONGNAME"_s});
    TWClass_TableStructure* ground = AddObjectTestTable(*source, type, groundTable, 2, u"LOCDEPTN"_s, QString());
    ground->Description()->SetIsClassData(true);
    ground->Description()->SetLayerHasComponents(true);
    TObjectDatabaseAccess access(database);
    access.OBJECT_PrepareObjectType(type, source.get(), u"PRJ001"_s,
                                    TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
    {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->RUNTIME_InitialisationNewInProject(u"Test"_s, u"PRJ001"_s, 4, *database.DatabaseOTD(), type);
        object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"G1"_s, true);
        auto* description = dynamic_cast<TWClass_UGL_ObjectGroundDescription*>(
            object->TABLES_TableNeeded(groundTable)->TableClassData());
        ASSERT_NE(description, nullptr);
        auto* borehole = description->UGL_Boreholes()->AddClassToCollection<TWClass_UGL_Borehole>();
        borehole->SetStandardGUID(1);
        AddDescribedLayer(*borehole, 1.5, 1, u"sand"_s);
        AddDescribedLayer(*borehole, 4.25, 2, u"clay"_s);
        AddDescribedLayer(*borehole, 6.0, 1, u"sand"_s);
        AddDescribedLayer(*borehole, 7.5, 2, u"silt"_s);
        object->TABLES_SetAllUpdStatus();
        access.OBJECT_LOCREGCmd(tecmd_insert, *object);
        access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    }
    auto loaded = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*loaded, u"PRJ001"_s, 4);
    TWClass_BorlexObject* object = loaded.get();

    const TW_LayerQueryStepScope registry;
    const QString file = folder.filePath(u"Ground.WLQ"_s);
    const uint16_t classification =
        SaveClassificationFile(file, type, QString(), {},
                               {{u"Ground", u"$0:", 1, 0x808080u, 0xFFFFFFu},
                                {u"Sand", u"$UGL_0001_0001$ = 'sand'", 6, 0x004080u, 0xC0E0FFu},
                                {u"Clay", u"$UGL_0001_0001$ = 'clay'", 10, 0x800000u, 0xFFC0C0u}});
    std::unique_ptr<TW_FakeGraphic> graphic = TW_FakeGraphic::Create();
    TW_TestObjectFrame* frame = graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
    frame->SetElementPosition(50, 100, 900, 1100);
    frame->Scale()->SetAutoScale(false);
    frame->Scale()->SetScale(100);
    frame->Scale()->SetAutoRange(false);
    frame->Scale()->SetRangeFrom(0);
    frame->Scale()->SetRangeTo(10);
    auto first = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
    first->Initialize(loaded.release(), false, QString());
    frame->SetFirstObject(std::move(first));
    frame->ObjectCount = 1;
    TWClass_DrawLog* log = frame->Add(TW_Borlex::CreateRoot<TWClass_DrawLog>());
    log->SetElementPosition(50, 100, 900, 1100);
    log->LogParams()->LogDataSource()->SetDataSource(groundTable);
    UseClassification(*log, file, classification);
    log->CreateElementPictures();
    frame->CALC_SetMasterElement();

    ASSERT_EQ(int(log->FClassError), int(wlqce_OK));
    EXPECT_EQ(Ranges(*log), (QStringList{u"0..1.5"_s, u"1.5..4.25"_s, u"4.25..6"_s, u"6..7.5"_s}));
    ASSERT_NE(log->FLayerPics, nullptr);
    QStringList drawn;
    for (qsizetype i = 0; i < log->FLayerPics->Count(); ++i)
        drawn.append(SignsOf(*log->FLayerPics->At(i)));
    EXPECT_EQ(drawn, (QStringList{u"1/3 6/3"_s, u"1/3 10/3"_s, u"1/3 6/3"_s, u"1/1"_s}));
    // The descriptions of the drawn object keep their classes.
    const auto* description =
        dynamic_cast<const TWClass_UGL_ObjectGroundDescription*>(object->TABLES_FindTable(groundTable)->TableClassData());
    ASSERT_NE(description, nullptr);
    const TWClass_UGL_LayerData& layers = *description->UGL_Boreholes()->Item(0)->LayerData();
    ASSERT_EQ(layers.LayerCount(), 4);
    QStringList kept;
    for (qsizetype i = 0; i < layers.LayerCount(); ++i) {
        const TWClass_UGL_Description& d = *layers.Layer(i)->UGL_Description();
        kept.append(d.WLQ_ID + u'|' + d.WLQ_NAME);
    }
    EXPECT_EQ(kept, (QStringList{u"1; 2|Ground; Sand"_s, u"1; 3|Ground; Clay"_s, u"1; 2|Ground; Sand"_s,
                                 u"1|Ground"_s}));
    EXPECT_TRUE(layers.Layer(0)->UGL_Description()->WLQ_RESULT.isEmpty()) << "no value for two classes";
    Calculate(*log);
    EXPECT_TRUE(log->CalcOK);
}

} // namespace LayerColumnTestDetail

namespace LayerColumnBadInputTestDetail {

using namespace LayerColumnFixture;
using LayerColumnTestDetail::Borehole;

// Layer tables as users leave them: depths out of order, depths that are no numbers, one layer of
// no thickness, an enormous depth. The column is calculated and drawn, or reports why not, and the
// stored rows stay as they were read.
TEST(LayerColumnBadInput, DisorderedAndBrokenDepthsNeverBreakTheColumn)
{
    const struct
    {
        TFixtureBorehole Layers;
        // A depth typed into the loaded object that is no number (the database takes none).
        QString FirstDepth;
    } cases[] = {
        {Borehole({{5.0, u"T"_s}, {2.0, u"G,s"_s}, {8.0, u"U,t"_s}}), {}},
        {Borehole({{2.0, u"T"_s}, {2.0, u"G,s"_s}, {3.0, u"U,t"_s}}), {}},
        {Borehole({{1.0, u"T"_s}, {3.0, u"G,s"_s}}), u"x"_s},
        {Borehole({{1.0, u"T"_s}, {3.0, u"G,s"_s}}), u"NaN"_s},
        {Borehole({{1e300, u"T"_s}}), {}},
    };
    for (const auto& c : cases) {
        TStoredBorehole stored;
        QString whyNot;
        ASSERT_TRUE(stored.Store(c.Layers, whyNot)) << whyNot.toStdString();
        TWClass_DrawLog* log = stored.BuildLog(200, 100, 750, 1100);
        TWClass_BorlexObject* object = log->DATA_GetObject()->LoadedObject();
        TWClass_Table* table = object->TABLES_FindTable(TStoredBorehole::LayerTable);
        ASSERT_NE(table, nullptr);
        if (!c.FirstDepth.isEmpty())
            table->GetRecord(0)->SetValue(2, c.FirstDepth);
        QStringList before;
        for (int32_t r = 0; r < table->RecordCount(); ++r)
            before.append(table->GetRecord(r)->GetValue(2) + u'|' + table->GetRecord(r)->GetValue(3));
        log->CreateElementPictures();
        stored.Frame()->CALC_SetMasterElement();
        TWO_DeviceContext information(nullptr);
        log->CalcDraw(information);
        QStringList recording;
        TWO_DeviceContext dc(nullptr, &recording);
        TWL_DrawOptions options;
        InitDrawOptions(0, options);
        options.NoDataOther = true;
        options.OutDest = WLDT_Printer;
        log->DrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970), options);
        EXPECT_FALSE(recording.isEmpty());
        for (int32_t i = 0; i < log->PictCount(); ++i)
            EXPECT_LE(log->PictHG(i), log->PictLG(i));
        QStringList after;
        for (int32_t r = 0; r < table->RecordCount(); ++r)
            after.append(table->GetRecord(r)->GetValue(2) + u'|' + table->GetRecord(r)->GetValue(3));
        EXPECT_EQ(after, before);
    }
}

} // namespace LayerColumnBadInputTestDetail
