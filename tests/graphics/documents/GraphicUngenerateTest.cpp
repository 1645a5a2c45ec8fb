#include "FuzzCheckSupport.h"
#include "TW_OutsideTools.h"
#include "UngenerateFuzzCheck.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicAttributes.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/editing/TUngenerateSignTable.h"
#include "graphics/documents/hooks/IBorlexSectionExport.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSign.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GraphicUngenerateTestDetail {

QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

std::unique_ptr<TWClass_Graphic> NewUngenerateGraphic()
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    return graphic;
}

TWClass_DrawPolyLine* AddPolyLine(TWClass_Graphic& graphic, const std::vector<QPoint>& points)
{
    auto* polyline = graphic.GraphicObjects()->AddClassToCollection<TWClass_DrawPolyLine>();
    for (const QPoint& p : points)
        polyline->PolyPoints()->AddSimplePoint(p);
    polyline->SetExtention();
    return polyline;
}

TWL_DrawOptions PageOptions(const TWClass_Graphic& graphic)
{
    TWL_DrawOptions options;
    InitDrawOptions(graphic.ActLayer(), options);
    options.UsePrj = false;
    return options;
}

QByteArray Export2D(TWClass_Graphic& graphic, const QString& fileName)
{
    QStringList protocol;
    QString result;
    // As the window has it: calculated before any output.
    // Every element on the document's (visible) layer, calculated.
    graphic.Layers()->CreateVisTab();
    TWO_DeviceContext information(nullptr);
    for (qsizetype i = 0; i < graphic.GraphicObjects()->Count(); ++i) {
        graphic.GraphicObjects()->ElementAt(i)->Basic()->SetLayer(graphic.ActLayer());
        graphic.GraphicObjects()->ElementAt(i)->CalcDraw(information);
    }
    graphic.Ungenerate(PageOptions(graphic), protocol, result, fileName, false, false);
    return ReadAll(fileName);
}

// A master cross section that places one line without and one polyline with attributes.
class TFakeSection : public IBorlexSectionExport
{
public:
    void Make3DObjects(const TWClass_Graphic&, const std::vector<TWClass_GraphicElementar*>&,
                       TSection3DObjects& objects) const override
    {
        objects = TSection3DObjects();
        objects.Objects.push_back({WLOT_DrawLine, {{1, 2, 3}, {4, 5, 6}}, {}});
        objects.Objects.push_back(
            {WLOT_DrawPolyLine, {{0, 0, 0}, {1, 0, 0.5}, {1, 1, 1}}, {u"id"_s, u"x"_s, u"Clay"_s, u"2.5"_s}});
        objects.LineObjectCount = 1;
        objects.AttrLineObjectCount = 0;
        objects.PolyLineObjectCount = 1;
        objects.AttrPolyLineObjectCount = 1;
    }
    bool WriteSectionLine(const TWClass_Graphic&, const QString& fileName) const override
    {
        QFile file(fileName);
        return file.open(QIODevice::WriteOnly) && file.write("1 0 0\r\nEND\r\n") > 0;
    }
};

struct TSectionScope
{
    const IBorlexSectionExport* Previous;
    explicit TSectionScope(const IBorlexSectionExport* hook) : Previous(IBorlexSectionExport::Install(hook))
    {
    }
    ~TSectionScope() { IBorlexSectionExport::Install(Previous); }
};

struct TAbortScope
{
    TUserAbortRequestedHook Previous;
    TAbortScope() : Previous(SetUserAbortRequestedHook([] { return true; })) {}
    ~TAbortScope() { SetUserAbortRequestedHook(Previous); }
};

struct TLocaleScope
{
    QLocale Previous;
    explicit TLocaleScope(const QLocale& locale) : Previous(QLocale()) { QLocale::setDefault(locale); }
    ~TLocaleScope() { QLocale::setDefault(Previous); }
};

QString Fixture(const QString& name)
{
    return QStringLiteral(BORLEX_FIXTURES_DIR "/graphics/ungenerate/") + name;
}

} // namespace GraphicUngenerateTestDetail

using namespace GraphicUngenerateTestDetail;

// --- Export ----------------------------------------------------------------------------------------

TEST(GraphicUngenerate, ADocumentWithoutLinesWritesOneEnd)
{
    QTemporaryDir dir;
    auto graphic = NewUngenerateGraphic();
    EXPECT_EQ(Export2D(*graphic, dir.filePath(u"empty.lin"_s)), "END\r\n");
}

TEST(GraphicUngenerate, AClosedTriangleRepeatsItsFirstPoint)
{
    QTemporaryDir dir;
    auto graphic = NewUngenerateGraphic();
    TWClass_DrawPolyLine* triangle = AddPolyLine(*graphic, {{0, 0}, {100, 0}, {100, 100}});
    triangle->GetSignOutLine()->SetSolidSingleColor(0x00FF00);
    ASSERT_TRUE(triangle->IsClosed());
    EXPECT_EQ(Export2D(*graphic, dir.filePath(u"triangle.lin"_s)),
              "1\r\n0.00000 0.00000\r\n100.00000 0.00000\r\n100.00000 100.00000\r\n0.00000 "
              "0.00000\r\nEND\r\nEND\r\n");
}

// The numbers keep "." whatever the user's settings; the identifiers run on per element. A line
// keeps its upper end as its position, so that end comes first.
TEST(GraphicUngenerate, ALineWritesItsTwoEndsLocaleFree)
{
    for (const QLocale& locale : {QLocale(QLocale::English), QLocale(QLocale::German, QLocale::Germany)}) {
        const TLocaleScope scope(locale);
        QTemporaryDir dir;
        auto graphic = NewUngenerateGraphic();
        auto* line = graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawLine>();
        line->SetElementPosition(100, 200, 50, -20);
        AddPolyLine(*graphic, {{10, 20}, {30, 40}});
        EXPECT_EQ(Export2D(*graphic, dir.filePath(u"line.lin"_s)),
                  "1\r\n150.00000 180.00000\r\n100.00000 200.00000\r\nEND\r\n"
                  "2\r\n10.00000 20.00000\r\n30.00000 40.00000\r\nEND\r\nEND\r\n")
            << locale.name().toStdString();
    }
}

TEST(GraphicUngenerate, AttributeInfoOnlyCountsAndWritesNothing)
{
    QTemporaryDir dir;
    auto graphic = NewUngenerateGraphic();
    AddPolyLine(*graphic, {{0, 0}, {10, 10}});
    const QString name = dir.filePath(u"info.lin"_s);
    QStringList protocol;
    QString result;
    graphic->Ungenerate(PageOptions(*graphic), protocol, result, name, true, false);
    EXPECT_EQ(result, u"0 of 0 lines and 0 of 0 polylines have attributes."_s);
    const TFakeSection section;
    const TSectionScope scope(&section);
    graphic->Ungenerate(PageOptions(*graphic), protocol, result, name, true, false);
    EXPECT_EQ(result, u"0 of 1 lines and 1 of 1 polylines have attributes."_s);
    EXPECT_FALSE(QFile::exists(name));
    EXPECT_TRUE(protocol.isEmpty());
}

TEST(GraphicUngenerate, World3DWritesCoordinatesAttributesAndTheProtocol)
{
    QTemporaryDir dir;
    auto graphic = NewUngenerateGraphic();
    const TFakeSection section;
    const TSectionScope scope(&section);
    QStringList protocol;
    QString result;
    graphic->Ungenerate(PageOptions(*graphic), protocol, result, dir.filePath(u"cut.txt"_s), false, true);
    EXPECT_EQ(ReadAll(dir.filePath(u"cut.LIC"_s)),
              "1\r\n1.00000 2.00000 3.00000\r\n4.00000 5.00000 6.00000\r\nEND\r\nEND\r\n");
    EXPECT_EQ(ReadAll(dir.filePath(u"cut.PLC"_s)), "2\r\n0.00000 0.00000 0.00000\r\n1.00000 0.00000 "
                                                   "0.50000\r\n1.00000 1.00000 1.00000\r\nEND\r\nEND\r\n");
    EXPECT_TRUE(QFile::exists(dir.filePath(u"cut.PNT"_s)));
    const QString log = QString::fromUtf8(ReadAll(dir.filePath(u"cut.LOG"_s)));
    EXPECT_TRUE(log.startsWith(u"0 of 1 lines and 1 of 1 polylines have attributes.\r\n"_s))
        << log.toStdString();
    EXPECT_TRUE(log.contains(u"Coordinates...\r\n"_s + dir.filePath(u"cut.LIC"_s)));
    EXPECT_TRUE(log.contains(u"Line of section...\r\n"_s + dir.filePath(u"cut.PNT"_s)));
    // Without defined attributes no attribute files.
    EXPECT_FALSE(QFile::exists(dir.filePath(u"cut.LIA"_s)));
}

TEST(GraphicUngenerate, AFileThatCannotBeWrittenRaises1709AndKeepsTheOldOne)
{
    QTemporaryDir dir;
    auto graphic = NewUngenerateGraphic();
    const QString missingFolder = dir.filePath(u"no/such/out.lin"_s);
    try {
        Export2D(*graphic, missingFolder);
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 1709);
    }
    // In 3-D the failure lands in the protocol.
    QStringList protocol;
    QString result;
    graphic->Ungenerate(PageOptions(*graphic), protocol, result, missingFolder, false, true);
    EXPECT_TRUE(protocol.join(u'\n').contains(u"out.LIC"_s));
    EXPECT_GT(protocol.size(), 5);
}

// --- Import ----------------------------------------------------------------------------------------

TEST(GraphicUngenerate, ImportReadsDExponentsAndOnePolylinePerEnd)
{
    auto graphic = NewUngenerateGraphic();
    TWLU_UngResult result;
    graphic->OBJECTS_LoadUngenerateLin(graphic->GraphicObjects(), Fixture(u"d_exponents.lin"_s), result, 3);
    ASSERT_EQ(graphic->GraphicObjects()->Count(), 2);
    EXPECT_EQ(result.PolyC, 2);
    EXPECT_EQ(result.PntC, 4);
    EXPECT_FALSE(result.HasCoordErr);
    EXPECT_FALSE(result.HasSignDefs);
    auto* first = dynamic_cast<TWClass_DrawPolyLine*>(graphic->GraphicObjects()->ElementAt(0));
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->PolyPoints()->PointAt(0)->RX(), 150.0);
    EXPECT_DOUBLE_EQ(first->PolyPoints()->PointAt(0)->RY(), 25.0);
    EXPECT_DOUBLE_EQ(first->PolyPoints()->PointAt(1)->RX(), 3.0);
    EXPECT_EQ(first->Basic()->Layer(), 3);
    EXPECT_TRUE(first->Basic()->Style() & 0x20);
    EXPECT_EQ(first->GetOutLine()->Color(), 255);
    EXPECT_DOUBLE_EQ(result.MinX, 1.0);
    EXPECT_DOUBLE_EQ(result.MaxX, 150.0);
}

TEST(GraphicUngenerate, APolylineKeepsAtMost8193Points)
{
    QTemporaryDir dir;
    QByteArray text = "1\n";
    for (int i = 0; i < 8194; ++i)
        text += QByteArray::number(i) + " " + QByteArray::number(i % 7) + "\n";
    text += "END\nEND\n";
    WriteAll(dir.filePath(u"many.lin"_s), text);
    auto graphic = NewUngenerateGraphic();
    TWLU_UngResult result;
    graphic->OBJECTS_LoadUngenerateLin(graphic->GraphicObjects(), dir.filePath(u"many.lin"_s), result, 1);
    auto* polyline = dynamic_cast<TWClass_DrawPolyLine*>(graphic->GraphicObjects()->ElementAt(0));
    ASSERT_NE(polyline, nullptr);
    EXPECT_EQ(polyline->PolyPoints()->Count(), 8193);
    EXPECT_TRUE(result.OverMaxPP);
    EXPECT_EQ(result.PntC, 8193);
}

TEST(GraphicUngenerate, ACancelLeavesTheListAsItWas)
{
    auto graphic = NewUngenerateGraphic();
    AddPolyLine(*graphic, {{0, 0}, {5, 5}});
    const TAbortScope abort;
    TWLU_UngResult result;
    try {
        graphic->OBJECTS_LoadUngenerateLin(graphic->GraphicObjects(), Fixture(u"d_exponents.lin"_s), result,
                                           1);
        FAIL() << "no cancel";
    } catch (const EBorlexError& e) {
        EXPECT_TRUE(IsUserCancelledError(e));
    }
    EXPECT_EQ(graphic->GraphicObjects()->Count(), 1);
}

// The sign table is a dBase file as GIS programs write it: here by ogr2ogr.
TEST(GraphicUngenerate, TheSignTableGivesTwoSignsOfIntensityThree)
{
    QTemporaryDir dir;
    WriteAll(dir.filePath(u"table.csv"_s),
             "POLYID,SIGNTAB,SIGNID,SIGNCOL,BKCOL,TRANSP,SIGNPENW,OUTLPENID,OUTLPENCOL,OUTLPENW\n"
             "7,BRLXDEF,196613,4210752,255,1,3,2,65280,2\n"
             "8,BITMAP,4,-1,0,0,0,0,0,0\n");
    WriteAll(dir.filePath(u"table.csvt"_s), "\"Integer\",\"String(8)\",\"Integer\",\"Integer\",\"Integer\","
                                            "\"Integer\",\"Integer\",\"Integer\",\"Integer\",\"Integer\"\n");
    ASSERT_TRUE(OutsideToolSucceeded(
        RunOutsideTool(u"ogr2ogr"_s, {u"-f"_s, u"ESRI Shapefile"_s, dir.filePath(u"lines.dbf"_s),
                                      dir.filePath(u"table.csv"_s)})));
    QFile::copy(Fixture(u"d_exponents.lin"_s), dir.filePath(u"lines.lin"_s));
    auto graphic = NewUngenerateGraphic();
    TWLU_UngResult result;
    graphic->OBJECTS_LoadUngenerateLin(graphic->GraphicObjects(), dir.filePath(u"lines.lin"_s), result, 1);
    EXPECT_TRUE(result.HasSignDefs);
    ASSERT_EQ(graphic->GraphicObjects()->Count(), 2);
    auto* vector = dynamic_cast<TWClass_DrawPolyLine*>(graphic->GraphicObjects()->ElementAt(0));
    ASSERT_NE(vector, nullptr);
    const TWClass_GraphicSign* sign = vector->GetSignOutLine()->Sign();
    EXPECT_EQ(sign->SignDefs()->SignType(), FTWL_Vector);
    EXPECT_EQ(sign->SignDefs()->SignTab(), u"BRLXDEF"_s);
    EXPECT_EQ(sign->SignDefs()->MainSign(1)->Index(), 5);
    EXPECT_EQ(sign->SignDefs()->MainSign(1)->Intensity(), 3);
    EXPECT_EQ(sign->SignDefs()->MainSign(2)->Index(), 3);
    EXPECT_EQ(sign->SignDefs()->MainSign(2)->Intensity(), 3);
    EXPECT_EQ(sign->Colors()->BackColor(), 4210752u);
    EXPECT_EQ(sign->Colors()->SignColor(), 255u);
    EXPECT_TRUE(sign->Colors()->Transparent());
    EXPECT_EQ(sign->Colors()->PenWidth(), 2);
    EXPECT_EQ(vector->GetOutLine()->Color(), 65280);
    EXPECT_EQ(vector->GetOutLine()->Style(), 2);
    EXPECT_EQ(vector->GetOutLine()->Width(), 1);
    auto* brush = dynamic_cast<TWClass_DrawPolyLine*>(graphic->GraphicObjects()->ElementAt(1));
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(brush->GetSignOutLine()->Sign()->SignDefs()->SignType(), FTWL_Brush);
    EXPECT_EQ(brush->GetSignOutLine()->Sign()->SignDefs()->MainSign(1)->Index(), 4);
    EXPECT_EQ(brush->GetSignOutLine()->Sign()->Colors()->BackColor(), 0xFFFFFFu);
}

// --- Bad input -------------------------------------------------------------------------------------

TEST(GraphicUngenerate, BadLinesAreFlaggedAndPassedOver)
{
    struct TCase
    {
        const char* File;
        int32_t Polylines;
    };
    for (const TCase& c : {TCase{"not_numbers.lin", 1}, TCase{"long_line.lin", 1}, TCase{"random.bin", -1}}) {
        auto graphic = NewUngenerateGraphic();
        TWLU_UngResult result;
        graphic->OBJECTS_LoadUngenerateLin(graphic->GraphicObjects(), Fixture(QString::fromLatin1(c.File)),
                                           result, 1);
        EXPECT_TRUE(result.HasCoordErr) << c.File;
        if (c.Polylines >= 0)
            EXPECT_EQ(graphic->GraphicObjects()->Count(), c.Polylines) << c.File;
    }
}

TEST(GraphicUngenerate, ALineOfOneMegabyteIsFlagged)
{
    QTemporaryDir dir;
    WriteAll(dir.filePath(u"big.lin"_s), "1\n" + QByteArray(1 << 20, '7') + " 1\n1 2\n3 4\nEND\n");
    auto graphic = NewUngenerateGraphic();
    TWLU_UngResult result;
    graphic->OBJECTS_LoadUngenerateLin(graphic->GraphicObjects(), dir.filePath(u"big.lin"_s), result, 1);
    EXPECT_TRUE(result.HasCoordErr);
    EXPECT_EQ(result.PntC, 2);
}

TEST(GraphicUngenerate, AMissingFileOrABrokenTableRaisesAndAddsNothing)
{
    QTemporaryDir dir;
    auto graphic = NewUngenerateGraphic();
    AddPolyLine(*graphic, {{0, 0}, {5, 5}});
    TWLU_UngResult result;
    try {
        graphic->OBJECTS_LoadUngenerateLin(graphic->GraphicObjects(), dir.filePath(u"none.lin"_s), result, 1);
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 1686);
        EXPECT_TRUE(e.Message().contains(u"none.lin"_s));
    }
    QFile::copy(Fixture(u"d_exponents.lin"_s), dir.filePath(u"broken.lin"_s));
    QFile::copy(Fixture(u"truncated_header.dbf"_s), dir.filePath(u"broken.DBF"_s));
    try {
        graphic->OBJECTS_LoadUngenerateLin(graphic->GraphicObjects(), dir.filePath(u"broken.lin"_s), result,
                                           1);
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 1044);
        EXPECT_TRUE(e.Message().contains(u"broken.DBF"_s)) << e.Message().toStdString();
        EXPECT_GE(e.Errors().size(), 2);
    }
    EXPECT_EQ(graphic->GraphicObjects()->Count(), 1);
}

// The corpus of the ungenerate fuzz target: good and broken line files and dBase tables.
TEST(GraphicUngenerate, TheFuzzCorpusIsReadWithinItsLimits)
{
    EXPECT_GE(RunFuzzCorpus(u"graphics/ungenerate"_s, CheckUngenerateInput), 8);
}
