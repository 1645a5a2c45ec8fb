// The measured-curve column of the curve log over three boreholes of a registered SQLite database,
// its series showing every object of the multi-object frame: the object chosen as the frame's
// selected one is drawn last, with its curve in red, over the curves of the others.

#include "BoreholeLogGolden.h"
#include "BoreholeLogProject.h"
#include "CurveLogSupport.h"
#include "LayerColumnFixture.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/output/TBorlexLayoutPrint.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "logs/elements/TW_DrawDataSequence.h"
#include "logs/params/TDataSequenceSeriesData.h"
#include "logs/params/TW_DataSeqCurve.h"
#include "logs/params/TW_DataSeqGraphic.h"
#include "logs/params/TW_DataSeqParam.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace CurveMultiObjectFrameTestDetail {

using LayerColumnFixture::ReadFixture;
using LayerColumnFixture::TFixtureBorehole;

// The curve column 980 to 1880 from 500 (0 m) at 1:100, in pixels of the 1000-pixel picture.
int Px(double pageUnits)
{
    return int(std::lround(pageUnits * 1000.0 / 2100.0));
}

int DepthPx(double metres)
{
    return Px(500 + metres * 100);
}

bool IsRed(QRgb pixel)
{
    return qRed(pixel) > 170 && qGreen(pixel) < 120 && qBlue(pixel) < 120;
}

// Grey or black ink: the curves of the other objects, the grid and the axes.
bool IsDark(QRgb pixel)
{
    return qGray(pixel) < 200 && std::abs(qRed(pixel) - qGreen(pixel)) < 40;
}

struct TInk
{
    int Red = 0;
    int Dark = 0;
};

// The red and the dark pixels inside the column between two depths.
TInk InkBetween(const QImage& image, double fromMetres, double toMetres)
{
    TInk ink;
    for (int y = DepthPx(fromMetres); y <= DepthPx(toMetres); ++y)
        for (int x = Px(985); x <= Px(1875); ++x) {
            const QRgb pixel = image.pixel(x, y);
            ink.Red += IsRed(pixel) ? 1 : 0;
            ink.Dark += IsDark(pixel) ? 1 : 0;
        }
    return ink;
}

class CurveMultiObjectFrame : public BoreholeLogProjectTest
{
protected:
    // The curve log for the three boreholes, its series over all objects of the frame drawn as
    // plain curves, with the frame's selected object (none for an empty one), as a picture.
    QImage Draw(int selectedObject)
    {
        const QString layoutFile = QFileInfo(Layout).absoluteDir().filePath(u"BOREHOLE_LOG_CURVE.WLO"_s);
        // The layout changed before the frame takes its objects, as a saved layout would be.
        auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
        layout->LoadFromFileExt(layoutFile, nullptr);
        TWClass_DrawDataSequence* curve = CurveLogSupport::FirstCurveColumn(*layout);
        if (!curve) {
            ADD_FAILURE() << "the curve log holds no curve column";
            return QImage();
        }
        CurveLogSupport::DrawEveryFrameObjectAsLine(*curve);
        const TWClass_DataSeqSerie* serie = curve->Series()->Serie(0);
        EXPECT_TRUE(serie->ShowAllMFrameObjects());
        EXPECT_TRUE(serie->Graphic()->Curve()->SignOutLine()->Sign()->IsEmptySign());
        layout->SetQueryResultToLayout(Result.get());
        const TWClass_WQResultObject* chosen =
            selectedObject > 0 ? Result->Objects()->Item(selectedObject - 1) : nullptr;
        layout->QView_SetSelectedObjectIDsToMFrames(chosen ? chosen->ObjectIdent() : QString());
        layout->SetGRLPagesC();
        const QString png = FDir.filePath(u"three-curves-%1.png"_s.arg(selectedObject));
        EXPECT_EQ(WriteLayoutPages(*layout, png, TLayoutPrintFormat::Png, 1000), 1);
        EXPECT_EQ(int(serie->SeriesData().ObjectData().size()), 3) << "one record per frame object";
        const QImage written(png);
        QImage picture(written.size(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter paper(&picture);
        paper.drawImage(0, 0, written);
        return picture;
    }
};

} // namespace CurveMultiObjectFrameTestDetail

using namespace CurveMultiObjectFrameTestDetail;

// B1, B1 at half its values, and B1 with the same values down to 5 m and 8 MPa more below: the
// third is chosen. Down to 5 m its curve lies on the first one's and is drawn over it, red; below
// it runs on its own, red as well; the others stay black. Nothing is red without a choice.
TEST_P(CurveMultiObjectFrame, TheSelectedObjectIsDrawnLastInRed)
{
    const std::vector<TFixtureBorehole> boreholes{
        ReadFixture(u"B1.tsv"_s),
        CurveLogSupport::B1Variant(u"B2"_s, [](double, double value) { return value / 2; }),
        CurveLogSupport::B1Variant(u"B3"_s, [](double depth, double value) { return depth > 5.0 ? value + 8 : value; }),
    };
    BORLEX_OPEN_BOREHOLES_OR_END(boreholes);
    ASSERT_EQ(Result->Objects()->Count(), 3);

    const QImage plain = Draw(0);
    const QImage chosen = Draw(3);
    ASSERT_EQ(chosen.size(), QSize(1000, 1414));
    EXPECT_TRUE(BoreholeLogGolden::MatchesGolden(chosen, u"B1-CURVES-THREE-SELECTED"_s));

    const TInk plainUpper = InkBetween(plain, 0.6, 4.9);
    const TInk chosenUpper = InkBetween(chosen, 0.6, 4.9);
    const TInk chosenLower = InkBetween(chosen, 5.6, 9.9);
    EXPECT_EQ(plainUpper.Red + InkBetween(plain, 5.6, 9.9).Red, 0) << "no object chosen, nothing red";
    // Where the first and the third curve lie on each other the red one was drawn last.
    EXPECT_GT(chosenUpper.Red, 100);
    EXPECT_LT(chosenUpper.Dark, plainUpper.Dark - 100) << "the first curve shows through the third";
    EXPECT_GT(chosenLower.Red, 100);
    // Red only where a curve was drawn before: the choice moves nothing.
    int redOnPaper = 0;
    for (int y = DepthPx(0.6); y <= DepthPx(9.9); ++y)
        for (int x = Px(985); x <= Px(1875); ++x)
            if (IsRed(chosen.pixel(x, y)) && qGray(plain.pixel(x, y)) > 240)
                ++redOnPaper;
    EXPECT_LE(redOnPaper, (chosenUpper.Red + chosenLower.Red) / 20);
}

INSTANTIATE_TEST_SUITE_P(Backends, CurveMultiObjectFrame, ::testing::Values(TTestBackend::SQLite),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });
