// The borehole log with a measured curve as the first start installs it: the layer column narrowed
// to make room for the curve column beside it, whose one series takes the object's first data
// sequence as a curve closed to the axis, and the layout printed as a PDF the outside tools read.

#include "BoreholeLogGolden.h"
#include "TW_OutsideTools.h"

#include "foundation/model/TBorlexStream.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/output/TBorlexLayoutPrint.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "logs/elements/TW_DrawDataSequence.h"
#include "logs/elements/TW_DrawDepthScale.h"
#include "logs/elements/TW_DrawGraphicLegend.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/elements/TW_DrawVarText.h"
#include "logs/params/TW_DataSeqCurve.h"
#include "logs/params/TW_DataSeqGraphic.h"
#include "logs/params/TW_DataSeqParam.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "shell/TW_DefaultSystemLibrary.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <typeinfo>

using namespace Qt::StringLiterals;

namespace BoreholeLogCurveLayoutTestDetail {

class BoreholeLogCurveLayout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        Installed = InstallDefaultSystemLayouts(Folder.filePath(u"LAYOUTS"_s));
        Layout = Folder.filePath(u"LAYOUTS/BOREHOLE_LOG_CURVE.WLO"_s);
    }

    QTemporaryDir Folder;
    QStringList Installed;
    QString Layout;
};

} // namespace BoreholeLogCurveLayoutTestDetail

using namespace BoreholeLogCurveLayoutTestDetail;

TEST_F(BoreholeLogCurveLayout, TheCurveColumnStandsBesideTheNarrowedLayerColumn)
{
    EXPECT_TRUE(Installed.contains(u"BOREHOLE_LOG_CURVE.WLO"_s));
    ASSERT_TRUE(QFileInfo::exists(Layout));
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TBorlexStream stream;
    stream.LoadFromFile(Layout);
    layout->LoadBorlexClassFromStream(stream);
    EXPECT_TRUE(layout->IsLayout());
    EXPECT_EQ(layout->Description(), u"Borehole log with measured curve"_s);
    EXPECT_EQ(layout->GetPageSizeX(), 2100);
    EXPECT_EQ(layout->GetPageSizeY(), 2970);
    const TWClass_GraphicObjects* objects = layout->GraphicObjects();
    ASSERT_EQ(objects->Count(), 2);
    const auto* frame = dynamic_cast<const TWClass_MObjectFrame*>(objects->ElementAt(1));
    ASSERT_NE(frame, nullptr);

    struct TChild
    {
        const std::type_info& Class;
        int32_t X;
        int32_t Y;
        int32_t Wide;
    };
    const TChild children[] = {
        {typeid(TWClass_DrawVarText), 150, 130, 0},        {typeid(TWClass_DrawVarText), 150, 230, 0},
        {typeid(TWClass_DrawVarText), 150, 310, 0},        {typeid(TWClass_DrawVarText), 1100, 230, 0},
        {typeid(TWClass_DrawVarText), 1100, 310, 0},       {typeid(TWClass_DrawLine), 100, 420, 1900},
        {typeid(TWClass_DrawDepthScale), 150, 500, 100},   {typeid(TWClass_DrawLog), 260, 500, 700},
        {typeid(TWClass_DrawDataSequence), 980, 500, 900}, {typeid(TWClass_DrawGraphicLegend), 150, 2540, 1800},
    };
    ASSERT_EQ(frame->ChildCount(), qsizetype(std::size(children)));
    for (qsizetype i = 0; i < frame->ChildCount(); ++i) {
        SCOPED_TRACE(i);
        const TWClass_GraphicElementar* child = frame->ChildAt(i);
        EXPECT_EQ(typeid(*child), children[i].Class);
        EXPECT_EQ(child->Basic()->XPos(), children[i].X);
        EXPECT_EQ(child->Basic()->YPos(), children[i].Y);
        EXPECT_EQ(child->Basic()->XWide(), children[i].Wide);
    }
    const auto* curve = static_cast<const TWClass_DrawDataSequence*>(frame->ChildAt(8));
    EXPECT_EQ(curve->Basic()->YWide(), 2000);
    EXPECT_EQ(curve->Basic()->Layer(), 2);
    ASSERT_EQ(curve->Series()->Count(), 1);
    const TWClass_DataSeqSerie* serie = curve->Series()->Serie(0);
    // No name: the object's first data sequence.
    EXPECT_TRUE(serie->ParamDef()->ParamName().isEmpty());
    EXPECT_TRUE(serie->Graphic()->DrawsType(TDataSeqDrawType::dsqdt_Curve));
    EXPECT_TRUE(serie->Graphic()->Curve()->CloseToAxis());
}

TEST_F(BoreholeLogCurveLayout, TheLayoutPrintsAsAPdfTheToolsRead)
{
    const QString pdf = Folder.filePath(u"BOREHOLE_LOG_CURVE.pdf"_s);
    EXPECT_EQ(PrintLayoutForObjects({Layout, nullptr, pdf, TLayoutPrintFormat::Pdf, 0}), 1);
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    const TOutsideToolRun info = PdfInfo(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(info));
    for (const QString& line : {u"Pages: +1\n"_s, u"Title: +Borehole log with measured curve\n"_s})
        EXPECT_TRUE(info.Output.contains(QRegularExpression(line))) << line.toStdString() << "\n"
                                                                     << info.Output.toStdString();
    TOutsideToolRun fontRun;
    for (const auto& [name, embedded] : BoreholeLogGolden::PdfFonts(pdf, fontRun))
        EXPECT_TRUE(embedded) << name.toStdString();
    EXPECT_TRUE(OutsideToolSucceeded(fontRun));
}
