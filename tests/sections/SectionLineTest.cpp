#include "SectionTestSupport.h"

#include "BorlexTestSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionObjects.h"
#include "sections/section/TW_SectionParams.h"
#include "sections/section/TW_SectionPoint.h"
#include "sections/section/TW_SectionPoints.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using namespace SectionTestSupport;

namespace SectionLineTestDetail {

// An element list with one polyline through the world points.
std::unique_ptr<TWClass_GraphicObjects> PolylineOf(const std::vector<std::pair<double, double>>& points)
{
    auto elements = TW_Borlex::CreateRoot<TWClass_GraphicObjects>();
    auto* polyline = elements->AddClassToCollection<TWClass_DrawPolyLine>();
    for (const auto& [x, y] : points)
        polyline->PolyPoints()->AddPoint(0, 0, x, y, false);
    return elements;
}

// The line (0,0)-(100,0)-(100,100) and the objects E at its first vertex, A, B and C beside it.
struct TLineDocument
{
    TLineDocument()
    {
        TWClass_Section& section = Document.Section();
        E = &AddObjectAt(section, 1, 0, 0, u"E"_s);
        A = &AddObjectAt(section, 2, 50, 10, u"A"_s);
        B = &AddObjectAt(section, 3, 110, 50, u"B"_s);
        C = &AddObjectAt(section, 4, 120, -20, u"C"_s);
        section.LoadSectionLine(*PolylineOf({{0, 0}, {100, 0}, {100, 100}}));
    }

    TSectionDocument Document;
    TWClass_SectionObject* E = nullptr;
    TWClass_SectionObject* A = nullptr;
    TWClass_SectionObject* B = nullptr;
    TWClass_SectionObject* C = nullptr;
};

QStringList NamesInOrder(const TWClass_Section& section)
{
    QStringList names;
    for (qsizetype i = 0; i < section.SectionObjects()->Count(); ++i)
        names.append(section.SectionObjects()->Object(i)->LongName());
    return names;
}

QStringList FileLines(const QString& fileName)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    QStringList lines = QString::fromUtf8(file.readAll()).split(u"\r\n"_s);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The user's number settings of the test, both Qt's and the C library's.
class TNumberLocaleScope
{
public:
    explicit TNumberLocaleScope(const QLocale& locale) : FPrevious(QLocale())
    {
        QLocale::setDefault(locale);
        const char* previous = std::setlocale(LC_NUMERIC, nullptr);
        FPreviousC = previous ? previous : "C";
        std::setlocale(LC_NUMERIC, locale.name().toUtf8().constData());
    }
    ~TNumberLocaleScope()
    {
        QLocale::setDefault(FPrevious);
        std::setlocale(LC_NUMERIC, FPreviousC.c_str());
    }
    TNumberLocaleScope(const TNumberLocaleScope&) = delete;
    TNumberLocaleScope& operator=(const TNumberLocaleScope&) = delete;

private:
    QLocale FPrevious;
    std::string FPreviousC;
};

} // namespace SectionLineTestDetail

using namespace SectionLineTestDetail;

// Objects meet the line directly at a vertex or by a perpendicular foot within a segment; the
// rebuild orders them by the distance along the line and gives each its place among them.
TEST(SectionLine, ObjectsAreProjectedOntoTheLineAndSortedAlongIt)
{
    TLineDocument line;
    TWClass_Section& section = line.Document.Section();
    EXPECT_EQ(line.E->PositionType(), TSectionPositionType::spt_direct);
    ASSERT_EQ(section.SectionPoints()->Count(), 3);
    EXPECT_EQ(section.SectionPoints()->Point(0)->LocationID(), 1);
    EXPECT_EQ(section.SectionPoints()->Point(1)->LocationID(), -1);

    struct TCase
    {
        TWClass_SectionObject* Object;
        bool Projected;
        double FootX, FootY;
        int16_t Segment;
    };
    const TCase cases[] = {
        {line.A, true, 50, 0, 0},
        {line.B, true, 100, 50, 1},
        // The foot lies beyond the first segment and the point beside the second's range.
        {line.C, false, 0, 0, -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Object->LongName().toStdString());
        EXPECT_EQ(section.CheckVerticalIntersection(*c.Object), c.Projected);
        if (!c.Projected) {
            EXPECT_EQ(c.Object->PositionType(), TSectionPositionType::spt_none);
            continue;
        }
        EXPECT_EQ(c.Object->PositionType(), TSectionPositionType::spt_projection);
        EXPECT_DOUBLE_EQ(c.Object->XIntersectCoord(), c.FootX);
        EXPECT_DOUBLE_EQ(c.Object->YIntersectCoord(), c.FootY);
        EXPECT_EQ(c.Object->LineSection(), c.Segment);
    }

    section.SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_NewObject);
    EXPECT_EQ(NamesInOrder(section), (QStringList{u"C"_s, u"E"_s, u"A"_s, u"B"_s}));
    EXPECT_DOUBLE_EQ(line.C->StartDistance, -1);
    EXPECT_DOUBLE_EQ(line.E->StartDistance, 0);
    EXPECT_DOUBLE_EQ(line.A->StartDistance, 50);
    EXPECT_DOUBLE_EQ(line.B->StartDistance, 150);
    EXPECT_EQ(line.C->ObjectHorPosition, TSectionObjectHorPosition::sohp_none);
    EXPECT_EQ(line.E->ObjectHorPosition, TSectionObjectHorPosition::sohp_left);
    EXPECT_EQ(line.A->ObjectHorPosition, TSectionObjectHorPosition::sohp_middle);
    EXPECT_EQ(line.B->ObjectHorPosition, TSectionObjectHorPosition::sohp_right);

    // The distance along the line takes CoordFactor.
    section.SectionParams()->SetCoordFactor(2);
    section.SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_DimensionChanged);
    EXPECT_DOUBLE_EQ(line.B->StartDistance, 300);
}

// Objects of equal distance come out of each sort in reverse: the unpositioned ones, all at -1,
// swap at every rebuild.
TEST(SectionLine, UnpositionedObjectsSwapAtEachRebuild)
{
    TSectionDocument document;
    TWClass_Section& section = document.Section();
    AddObjectAt(section, 1, 10, 10, u"U1"_s);
    AddObjectAt(section, 2, 20, 20, u"U2"_s);
    section.SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_NewObject);
    EXPECT_EQ(NamesInOrder(section), (QStringList{u"U2"_s, u"U1"_s}));
    section.SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_RecalcAllObjects);
    EXPECT_EQ(NamesInOrder(section), (QStringList{u"U1"_s, u"U2"_s}));
}

// The paper x of a world point: its distance along the line at the horizontal scale from the
// page's paper position; a point beside the line has none.
TEST(SectionLine, APointOnTheLineHasAPaperX)
{
    TLineDocument line;
    TWClass_Section& section = line.Document.Section();
    line.Document.Graphic->Page()->GetProjectionParams()->SetPaperPosX(500);
    ASSERT_DOUBLE_EQ(section.SectionParams()->HorizontalScale(), 1000);
    bool ok = false;
    EXPECT_EQ(section.CalculatePaperX(50, 10, ok), 1000);
    EXPECT_TRUE(ok);
    EXPECT_EQ(section.CalculatePaperX(120, -20, ok), 0);
    EXPECT_FALSE(ok);

    // Outside a document there is no page.
    auto alone = TW_Borlex::CreateRoot<TWClass_Section>();
    EXPECT_EQ(alone->CalculatePaperX(50, 10, ok), 0);
    EXPECT_FALSE(ok);
}

TEST(SectionLine, ALineOfOneVertexProjectsNothing)
{
    TSectionDocument document;
    TWClass_Section& section = document.Section();
    TWClass_SectionObject& object = AddObjectAt(section, 1, 5, 5, u"P"_s);
    section.LoadSectionLine(*PolylineOf({{0, 0}}));
    ASSERT_EQ(section.SectionPoints()->Count(), 1);
    EXPECT_FALSE(section.CheckVerticalIntersection(object));
    EXPECT_EQ(object.PositionType(), TSectionPositionType::spt_none);
}

// A vertex meets an object only strictly within 0.009 of it in both directions.
TEST(SectionLine, AVertexMeetsAnObjectOnlyWithinItsTolerance)
{
    TSectionDocument document;
    TWClass_Section& section = document.Section();
    TWClass_SectionObject& object = AddObjectAt(section, 1, 0, 0, u"P"_s);
    const TWClass_SectionObjects* objects = section.SectionObjects();
    EXPECT_EQ(objects->FirstOnPnt(0.009, 0), nullptr);
    EXPECT_EQ(objects->FirstOnPnt(0, -0.009), nullptr);
    EXPECT_EQ(objects->FirstOnPnt(0.0089, -0.0089), &object);
}

// The line file: "1", one line per vertex with five decimals and ".", "END", "END", whatever the
// user's number settings; read back, the object at the first vertex is direct again.
TEST(SectionLine, TheLineIsWrittenAsUngenerateTextAndReadBack)
{
    QTemporaryDir folder;
    for (const QLocale& locale :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        const TNumberLocaleScope scope(locale);
        SCOPED_TRACE(locale.name().toStdString());
        TLineDocument line;
        const QString fileName = folder.filePath(u"line.lin"_s);
        line.Document.Section().SectionPoints()->SaveAsUngenerateLin(fileName);
        EXPECT_EQ(FileLines(fileName), (QStringList{u"1"_s, u"0.00000 0.00000"_s, u"100.00000 0.00000"_s,
                                                    u"100.00000 100.00000"_s, u"END"_s, u"END"_s}));

        TSectionDocument again;
        TWClass_Section& section = again.Section();
        TWClass_SectionObject& e = AddObjectAt(section, 1, 0, 0, u"E"_s);
        section.LoadSectionLine(fileName);
        ASSERT_EQ(section.SectionPoints()->Count(), 3);
        EXPECT_EQ(e.PositionType(), TSectionPositionType::spt_direct);
        EXPECT_EQ(section.SectionPoints()->Point(0)->ProjectID(), u"PRJ001"_s);
        EXPECT_EQ(section.SectionPoints()->Point(0)->LocationID(), 1);
        EXPECT_EQ(section.SectionPoints()->Point(1)->LocationID(), -1);
        EXPECT_EQ(section.SectionPoints()->Point(2)->LocationID(), -1);
        EXPECT_DOUBLE_EQ(section.SectionPoints()->Point(2)->YCoord(), 100);
    }
    TSectionDocument empty;
    const QString fileName = folder.filePath(u"empty.lin"_s);
    empty.Section().SectionPoints()->SaveAsUngenerateLin(fileName);
    EXPECT_EQ(FileLines(fileName), (QStringList{u"1"_s, u"END"_s, u"END"_s}));
}

// A line file that cannot be read leaves the line that was there.
TEST(SectionLine, AFileThatDoesNotOpenKeepsTheOldLine)
{
    QTemporaryDir folder;
    TLineDocument line;
    TWClass_Section& section = line.Document.Section();
    const QString missing = folder.filePath(u"missing.lin"_s);
    try {
        section.LoadSectionLine(missing);
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& error) {
        QStringList lines;
        GetErrorMessages(error, lines);
        EXPECT_TRUE(lines.contains(LocalizedStringFmt(1686, {missing}))) << lines.join(u'\n').toStdString();
    }
    EXPECT_EQ(section.SectionPoints()->Count(), 3);
    EXPECT_EQ(line.E->PositionType(), TSectionPositionType::spt_direct);
}

// A changed coordinate handling moves the objects (a direct object takes its vertex along); an
// object whose system cannot be converted keeps its place and is named in one error at the end.
TEST(SectionLine, ChangedCoordinateHandlingMovesTheObjectsThatConvert)
{
    TSectionDocument document;
    TWClass_Section& section = document.Section();
    TWClass_SectionObject& gauss = AddObjectAt(section, 1, 500000, 5800000, u"UTM"_s);
    TWClass_SectionObject& unknown = AddObjectAt(section, 2, 3500300, 5800180, u"Unknown"_s);
    section.SetObjectCoordinates(gauss, 500000, 5800000, 41, 10, 25832);
    section.SetObjectCoordinates(unknown, 3500300, 5800180, 46, 10, 99999);
    section.LoadSectionLine(*PolylineOf({{500000, 5800000}, {500100, 5800000}}));
    ASSERT_EQ(gauss.PositionType(), TSectionPositionType::spt_direct);

    section.SectionParams()->SetCoordinateHandlingMode(TCoordinateHandlingMode::chm_UseEPSG);
    section.SectionParams()->SetEPSG(31467);
    QStringList lines;
    try {
        section.TransformCoordinates();
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& error) {
        GetErrorMessages(error, lines);
    }
    EXPECT_EQ(lines.count(LocalizedStringFmt(10291, {99999})), 1) << lines.join(u'\n').toStdString();
    // The value of cs2cs EPSG:25832 EPSG:31467.
    EXPECT_NEAR(gauss.XCalcCoord(), 3500072.471, 0.01);
    EXPECT_NEAR(gauss.YCalcCoord(), 5801880.575, 0.01);
    EXPECT_DOUBLE_EQ(section.SectionPoints()->Point(0)->XCoord(), gauss.XCalcCoord());
    EXPECT_DOUBLE_EQ(unknown.XCalcCoord(), 3500300);
    EXPECT_DOUBLE_EQ(unknown.YCalcCoord(), 5800180);

    // A Gauss-Krueger strip change: strip 3 into the meridian 12 is strip 4.
    section.SectionParams()->SetCoordinateHandlingMode(TCoordinateHandlingMode::chm_Meridian12);
    section.TransformObjectCoordinates(unknown);
    EXPECT_EQ(std::trunc(unknown.XCalcCoord() / 1e6), 4);
}
