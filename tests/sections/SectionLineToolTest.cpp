#include "SectionTestSupport.h"

#include "BorlexTestSupport.h"
#include "DatabaseTestServers.h"

#include "foundation/errors/EBorlexError.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionObjects.h"
#include "sections/section/TW_SectionPoint.h"
#include "sections/section/TW_SectionPoints.h"
#include "sections/tools/TSectionLineToolController.h"
#include "sections/tools/TSectionObjectsToolController.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace SectionTestSupport;

namespace SectionLineToolDetail {

const QSize MapSize(560, 400);

class SectionLineTool : public SectionProjectTest
{
protected:
    // S1 to S4 in the section, the tool on it and its map painted once.
    void Start()
    {
        TSectionObjectsToolController objects;
        objects.SetCurrentSection(&Section());
        ASSERT_TRUE(objects.AddResult(*ResultOf({u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s})));
        Tool.SetCurrentSection(&Section());
        Tool.SetBeeper([this] { ++Beeps; });
        Paint();
    }

    void Paint()
    {
        QImage image(MapSize, QImage::Format_RGB32);
        QPainter painter(&image);
        Tool.Paint(painter, MapSize);
    }

    TWClass_SectionObject* Object(const QString& name) const
    {
        const TWClass_SectionObjects* objects = Section().SectionObjects();
        for (qsizetype i = 0; i < objects->Count(); ++i)
            if (objects->Object(i)->LongName() == name)
                return objects->Object(i);
        return nullptr;
    }

    // The control position of the object's map point, moved by the offset.
    QPoint At(const QString& name, QPoint offset = {}) const
    {
        const TWClass_SectionObject* object = Object(name);
        return QPoint(object->MapPapX + 20, object->MapPapY + 20) + offset;
    }

    void Click(const QPoint& control)
    {
        Tool.Press(control);
        Tool.Release();
    }

    TSectionHooksScope Hooks;
    TSectionLineToolController Tool;
    int Beeps = 0;
};

} // namespace SectionLineToolDetail

using namespace SectionLineToolDetail;

// A press within 3 pixels of S1 adds a vertex with its ids and makes it direct; the release
// reports one change. A used object adds nothing; a free point adds a vertex and reports nothing.
TEST_P(SectionLineTool, APressOnAnObjectAddsItsVertexAndAFreePointReportsNothing)
{
    BORLEX_OPEN_SECTION_PROJECT_OR_END();
    Start();
    EXPECT_EQ(Tool.Tool(), TSectionMapToolType::DrawLine);
    EXPECT_FALSE(Tool.ControlStates().EditPoints);
    ASSERT_EQ(Tool.Rows().size(), 1u);
    EXPECT_TRUE(Tool.Rows()[0].X.isEmpty());

    Tool.Press(At(u"S1"_s, {2, -2}));
    EXPECT_EQ(Tool.ObjectReports(), 0) << "reported before the release";
    Tool.Release();
    EXPECT_EQ(Tool.ObjectReports(), 1);
    const TWClass_SectionObject* s1 = Object(u"S1"_s);
    EXPECT_EQ(s1->PositionType(), TSectionPositionType::spt_direct);
    ASSERT_EQ(Section().SectionPoints()->Count(), 1);
    const TWClass_SectionPoint* vertex = Section().SectionPoints()->Point(0);
    EXPECT_EQ(vertex->ProjectID(), s1->ProjectID());
    EXPECT_EQ(vertex->LocationID(), s1->LocationID());
    ASSERT_EQ(Tool.Rows().size(), 1u);
    EXPECT_EQ(Tool.Rows()[0].Borehole, u"S1"_s);
    EXPECT_EQ(Tool.Rows()[0].X, u"3500100.00000"_s);
    EXPECT_EQ(Tool.Rows()[0].Y, u"5800100.00000"_s);

    Paint();
    Click(At(u"S1"_s));
    EXPECT_EQ(Section().SectionPoints()->Count(), 1);
    Click(At(u"S1"_s, {40, 60}));
    EXPECT_EQ(Section().SectionPoints()->Count(), 2);
    EXPECT_EQ(Section().SectionPoints()->Point(1)->LocationID(), -1);
    EXPECT_EQ(Tool.ObjectReports(), 1);
    EXPECT_TRUE(Tool.ControlStates().Project);
}

// The X cell takes "12,5" as 12.5; the same value again does nothing at all; "x" beeps once and
// keeps the value.
TEST_P(SectionLineTool, TheCoordinateCellReadsTheDecimalCommaAndRefusesAText)
{
    BORLEX_OPEN_SECTION_PROJECT_OR_END();
    Start();
    Click(At(u"S1"_s, {60, 60}));
    ASSERT_EQ(Section().SectionPoints()->Count(), 1);
    const int dimension = Tool.DimensionReports();
    Tool.EditCoordinate(0, 1, u"12,5"_s);
    EXPECT_EQ(Section().SectionPoints()->Point(0)->XCoord(), 12.5);
    EXPECT_EQ(Tool.Rows()[0].X, u"12.50000"_s);
    EXPECT_EQ(Tool.DimensionReports(), dimension + 1);
    Tool.EditCoordinate(0, 1, u"12.5"_s);
    EXPECT_EQ(Tool.DimensionReports(), dimension + 1);
    EXPECT_EQ(Tool.ObjectReports(), 0);
    Tool.EditCoordinate(0, 1, u"x"_s);
    EXPECT_EQ(Beeps, 1);
    EXPECT_EQ(Section().SectionPoints()->Point(0)->XCoord(), 12.5);

    // Typed onto S2's coordinates the vertex ties to S2; moved away it lets it go.
    Tool.EditCoordinate(0, 1, u"3500150"_s);
    Tool.EditCoordinate(0, 2, u"5800110"_s);
    EXPECT_EQ(Object(u"S2"_s)->PositionType(), TSectionPositionType::spt_direct);
    EXPECT_EQ(Tool.Rows()[0].Borehole, u"S2"_s);
    Tool.EditCoordinate(0, 2, u"5800111"_s);
    EXPECT_EQ(Object(u"S2"_s)->PositionType(), TSectionPositionType::spt_none);
    EXPECT_EQ(Section().SectionPoints()->Point(0)->LocationID(), -1);
}

// "L1.lin" gives two vertices, the first on S1; "Project all boreholes" projects S2 to S4. A
// project press on the direct S1 reports nothing; removing vertices to one with the project tool
// active selects the pointer. A file that does not read keeps the line.
TEST_P(SectionLineTool, ALoadedLineProjectsTheOthersAndTheProjectToolFallsBackToThePointer)
{
    BORLEX_OPEN_SECTION_PROJECT_OR_END();
    Start();
    Tool.LoadLine(QStringLiteral(BORLEX_FIXTURES_DIR "/sections/L1.lin"));
    ASSERT_EQ(Section().SectionPoints()->Count(), 2);
    EXPECT_EQ(Object(u"S1"_s)->PositionType(), TSectionPositionType::spt_direct);
    EXPECT_TRUE(Tool.ProjectAll());
    for (const QString& name : {u"S2"_s, u"S3"_s, u"S4"_s})
        EXPECT_EQ(Object(name)->PositionType(), TSectionPositionType::spt_projection) << name.toStdString();
    EXPECT_FALSE(Tool.ProjectAll());

    Paint();
    Tool.SetTool(TSectionMapToolType::DrawPrj);
    const int reports = Tool.ObjectReports();
    Click(At(u"S1"_s));
    EXPECT_EQ(Tool.ObjectReports(), reports);
    Click(At(u"S3"_s));
    EXPECT_EQ(Object(u"S3"_s)->PositionType(), TSectionPositionType::spt_none);
    EXPECT_EQ(Tool.ObjectReports(), reports + 1);

    QTemporaryDir folder;
    const QString broken = folder.filePath(u"broken.lin"_s);
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1\nnot a number\n");
    file.close();
    EXPECT_THROW(Tool.LoadLine(broken), EBorlexError);
    EXPECT_EQ(Section().SectionPoints()->Count(), 2);

    Tool.RemovePoint(1);
    EXPECT_EQ(Section().SectionPoints()->Count(), 1);
    EXPECT_EQ(Tool.Tool(), TSectionMapToolType::Zeiger);
    EXPECT_FALSE(Tool.ControlStates().Project);
    // Saved again, the line reads back as the file it came from.
    const QString saved = folder.filePath(u"saved.lin"_s);
    Tool.LoadLine(QStringLiteral(BORLEX_FIXTURES_DIR "/sections/L1.lin"));
    Tool.SaveLine(saved);
    QFile original(QStringLiteral(BORLEX_FIXTURES_DIR "/sections/L1.lin"));
    QFile written(saved);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), original.readAll());
}

INSTANTIATE_TEST_SUITE_P(Backends, SectionLineTool,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL, TTestBackend::MariaDB),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });
