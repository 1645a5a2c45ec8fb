#include "SectionTestSupport.h"

#include "BorlexTestSupport.h"
#include "TW_GuidePictures.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"
#include "TW_SignRegistriesScope.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/editing/TUngenerateLinReader.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextOut.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "logs/elements/TLogElementKindsHook.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionObjects.h"
#include "sections/section/TW_SectionParams.h"
#include "sections/section/TW_SectionScenes.h"
#include "sections/siteplan/TW_SitePlan.h"
#include "sections/siteplan/TW_SitePlanObject.h"
#include "sections/siteplan/TW_SitePlanObjects.h"
#include "sections/siteplan/TW_SitePlanScene.h"
#include "sections/siteplan/TW_SitePlanScenes.h"

#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;

namespace SectionsExitDTestDetail {

// The program's element kinds of the logs while the check runs.
struct TProgramLogKinds
{
    TProgramLogKinds() { TLogElementKindsHook::Install(); }
    ~TProgramLogKinds() { TLogElementKindsHook::Remove(); }
    TProgramLogKinds(const TProgramLogKinds&) = delete;
    TProgramLogKinds& operator=(const TProgramLogKinds&) = delete;
};

// A3 landscape (4200 page units) drawn 1680 pixels wide.
constexpr int PictureWidth = 1680;
constexpr double PixelsPerUnit = PictureWidth / 4200.0;

// The darkest pixel of a square of 7 pixels around a page point.
int DarkestAround(const QImage& picture, int32_t x, int32_t y)
{
    const int cx = int(x * PixelsPerUnit + 0.5);
    const int cy = int(y * PixelsPerUnit + 0.5);
    int darkest = 255;
    for (int py = cy - 3; py <= cy + 3; ++py)
        for (int px = cx - 3; px <= cx + 3; ++px)
            if (picture.valid(px, py))
                darkest = std::min(darkest, qGray(picture.pixel(px, py)));
    return darkest;
}

// The elements of a kind on a layer of the graphic; the texts of the text elements among them.
qsizetype ElementsOnLayer(const TWClass_Graphic& graphic, uint8_t layer, uint16_t kind, QStringList* texts = nullptr)
{
    const TWClass_GraphicObjects* elements = graphic.GraphicObjects();
    qsizetype count = 0;
    for (qsizetype i = 0; i < elements->Count(); ++i) {
        TWClass_GraphicElementar* element = elements->ElementAt(i);
        if (element->Basic()->Layer() != layer || element->Basic()->Ident() != kind)
            continue;
        ++count;
        if (const auto* text = dynamic_cast<const TWClass_DrawText*>(element); text && texts)
            texts->append(text->TextO()->TextParams()->Text());
    }
    return count;
}

// The layer of the plan's first scene of the kind.
uint8_t SceneLayer(const TWClass_SitePlan& plan, uint8_t kind)
{
    const TWClass_SitePlanScenes* scenes = plan.SitePlanScenes();
    for (qsizetype i = 0; i < scenes->Count(); ++i)
        if (scenes->Scene(i)->SceneType() == kind)
            return uint8_t(scenes->Scene(i)->GraphicLayerID());
    return 0;
}

} // namespace SectionsExitDTestDetail

using namespace SectionsExitDTestDetail;

// The cross section of the objects S1 to S4 made from the layout the program installs: the line
// L1 read from its file makes S1 direct and S2 to S4 projected at 50, 120 and 200 m; the section
// is written as PDF, PNG and DXF and each file is read back by the tools of the trade.
class SectionsExitD : public SectionProjectTest
{
protected:
    TProgramLogKinds LogKinds;
    SectionTestSupport::TSectionHooksScope Hooks;
    // The program's default signs and symbols, which the overview map's symbols are drawn with.
    TW_SignRegistriesScope Signs;
};

TEST_P(SectionsExitD, TheLayoutsSectionWritesPdfPngAndDxfTheToolsRead)
{
    BORLEX_OPEN_SECTION_PROJECT_OR_END();
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    layout->LoadFromFileExt(QStringLiteral(BORLEX_CROSS_SECTION_LAYOUT), nullptr);
    ASSERT_TRUE(layout->IsLayout());
    Document->Graphic = layout->GetCopyOfGraphic(false, false);
    TWClass_Section& section = Section();
    EXPECT_DOUBLE_EQ(section.SectionParams()->HorizontalScale(), 1000);
    EXPECT_EQ(section.SectionScenes()->Count(), 8);
    ASSERT_EQ(section.AddQueryResultObjects(*ResultOf({u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s})), 4);

    const QString lineFile = FDir.filePath(u"L1.lin"_s);
    WriteFileBytes(lineFile, "1\n3500100 5800100\n3500300 5800100\nEND\nEND\n");
    TUngenerateLinReader reader;
    reader.ReadFile(lineFile);
    ASSERT_EQ(reader.Polylines().size(), 1u);
    auto elements = TW_Borlex::CreateRoot<TWClass_GraphicObjects>();
    auto* polyline = elements->AddClassToCollection<TWClass_DrawPolyLine>();
    for (const QPointF& point : reader.Polylines().front().Points)
        polyline->PolyPoints()->AddPoint(0, 0, point.x(), point.y(), false);
    section.LoadSectionLine(*elements);
    TWClass_SectionObjects* objects = section.SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        if (objects->Object(i)->PositionType() == TSectionPositionType::spt_none) {
            EXPECT_TRUE(section.CheckVerticalIntersection(*objects->Object(i)));
        }
    }
    section.WorkStarted = true;
    section.SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_RecalcAllObjects);
    const std::array<double, 4> distances = {0, 50, 120, 200};
    for (qsizetype i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(objects->Object(i)->PositionType(),
                  i == 0 ? TSectionPositionType::spt_direct : TSectionPositionType::spt_projection);
        EXPECT_NEAR(objects->Object(i)->StartDistance, distances[size_t(i)], 1e-6);
    }

    TWClass_Graphic& graphic = *Document->Graphic;
    // The layout's overview map takes the same objects: a symbol and the name for each, the
    // frame with its grid labels around the map of 900 x 600 at 3000/150.
    auto* plan = dynamic_cast<TWClass_SitePlan*>(graphic.MasterSitePlan());
    ASSERT_NE(plan, nullptr);
    ASSERT_TRUE(plan->UseInLayoutOverview());
    plan->SitePlanStartStop();
    plan->ObjectsFromLayoutOverview(ResultOf({u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s}).get());
    ASSERT_EQ(plan->SitePlanObjects()->Count(), 4);
    EXPECT_EQ(plan->PlanSize.Width, 900);
    EXPECT_EQ(plan->PlanSize.Height, 600);
    EXPECT_EQ(ElementsOnLayer(graphic, SceneLayer(*plan, TWClass_SitePlanScene::KindSymbol), WLOT_DrawSymbol), 4);
    QStringList names;
    ElementsOnLayer(graphic, SceneLayer(*plan, TWClass_SitePlanScene::KindText), WLOT_DrawText, &names);
    names.sort();
    EXPECT_EQ(names, (QStringList{u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s}));
    // The objects span 3,500,100..3,500,300 x 5,800,100..5,800,180. Four cells down a map of
    // 900 x 600 are 150 page units each, six across; the least scale of the extent raised to the
    // constraints is 1:5,000, so a cell is 75 m. The fitted limits 3,500,100..3,500,550 x
    // 5,800,050..5,800,350 are centred one step down: 3,500,025..3,500,475 x 5,799,975..5,800,275.
    // S1 then stands 75 m right of the left edge and 175 m below the top: 150 and 350 page units.
    const TWClass_SitePlanObject* s1 = plan->SitePlanObjects()->Object(3);
    EXPECT_EQ(s1->FinalPapX, 3000 + 150);
    EXPECT_EQ(s1->FinalPapY, 150 + 350);
    // The grid step is the smaller extent over the four cells, 75 m: northings 5,799,975 to
    // 5,800,275 labelled left and right, then eastings 3,500,025 to 3,500,475 above and below.
    QStringList expectedLabels;
    for (int northing = 5799975; northing <= 5800275; northing += 75)
        expectedLabels << QString::number(northing) << QString::number(northing);
    for (int easting = 3500025; easting <= 3500475; easting += 75)
        expectedLabels << QString::number(easting) << QString::number(easting);
    QStringList gridLabels;
    ElementsOnLayer(graphic, SceneLayer(*plan, TWClass_SitePlanScene::KindFrame), WLOT_DrawText, &gridLabels);
    EXPECT_EQ(gridLabels, expectedLabels);
    const QString pdf = FDir.filePath(u"D1.pdf"_s);
    const QString png = FDir.filePath(u"D1.png"_s);
    const QString dxf = FDir.filePath(u"D1.dxf"_s);
    ASSERT_EQ(graphic.WriteToPDF(pdf), QStringList{pdf});
    const QImage picture = graphic.CreateBitmap(PictureWidth).convertToFormat(QImage::Format_RGB32);
    ASSERT_TRUE(picture.save(png));
    ASSERT_EQ(graphic.WriteToDXF(dxf), QStringList{dxf});

    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    // One A3 landscape page: 420 x 297 mm are 1190.55 x 841.89 points, which the PDF's page box
    // holds to the whole point (1191 x 842).
    const TOutsideToolRun info = RunOutsideTool(u"pdfinfo"_s, {u"-box"_s, pdf});
    ASSERT_TRUE(OutsideToolSucceeded(info));
    EXPECT_TRUE(info.Output.contains(QRegularExpression(u"Pages:\\s+1\\n"_s))) << info.Output.toStdString();
    const QRegularExpressionMatch box =
        QRegularExpression(u"MediaBox:\\s+0\\.00\\s+0\\.00\\s+([0-9.]+)\\s+([0-9.]+)"_s).match(info.Output);
    ASSERT_TRUE(box.hasMatch()) << info.Output.toStdString();
    EXPECT_NEAR(box.captured(1).toDouble(), 1190.55, 0.5);
    EXPECT_NEAR(box.captured(2).toDouble(), 841.89, 0.5);
    // The names in the order of the line (the raw text follows the order the page draws them).
    const TOutsideToolRun raw = RunOutsideTool(u"pdftotext"_s, {u"-raw"_s, pdf, u"-"_s});
    ASSERT_TRUE(OutsideToolSucceeded(raw));
    qsizetype from = 0;
    for (const QString& name : {u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s}) {
        const qsizetype at = raw.Output.indexOf(name, from);
        EXPECT_GE(at, from) << name.toStdString() << " in line order:\n" << raw.Output.toStdString();
        from = std::max(from, at);
    }
    const TOutsideToolRun text = PdfToText(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    for (const QString& expected : {u"Distance:"_s, u"50.00"_s, u"70.00"_s, u"80.00"_s, u"25"_s, u"50 m"_s})
        EXPECT_TRUE(text.Output.contains(expected)) << expected.toStdString() << "\n" << text.Output.toStdString();
    EXPECT_TRUE(text.Output.contains(QRegularExpression(u"(^|\\s)0(\\s|$)"_s))) << text.Output.toStdString();

    EXPECT_TRUE(ImageMatchesReference(picture, u"cross-section-d1"_s));
    if (GetParam() == TTestBackend::SQLite)
        SaveGuidePicture(u"cross-section.png"_s, picture);
    // The ground-level line passes the objects' ground points: 1:1000 along the line from 600,
    // 1:100 below the highest elevation (47.8 m) from 700.
    const std::array<std::pair<int32_t, int32_t>, 4> tops = {{{600, 950}, {1100, 1070}, {1800, 700}, {2600, 880}}};
    for (const auto& [x, y] : tops)
        EXPECT_LT(DarkestAround(picture, x, y), 128) << x << "/" << y;

    EXPECT_TRUE(OutsideToolSucceeded(EzdxfAudit(dxf)));
    const TOutsideToolRun layers = RunOutsideTool(u"ogrinfo"_s, {u"-al"_s, u"-ro"_s, dxf});
    ASSERT_TRUE(OutsideToolSucceeded(layers));
    for (const QString& name : {u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s})
        EXPECT_TRUE(layers.Output.contains(u"Layer (String) = Cross_section__"_s + name))
            << name.toStdString();
}

// The exit check runs on a file database and on a server.
INSTANTIATE_TEST_SUITE_P(Backends, SectionsExitD,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });
