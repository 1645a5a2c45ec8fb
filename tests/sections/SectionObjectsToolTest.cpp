#include "SectionTestSupport.h"

#include "BorlexTestSupport.h"
#include "DatabaseTestServers.h"

#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionObjects.h"
#include "sections/section/TW_SectionPoint.h"
#include "sections/section/TW_SectionPoints.h"
#include "sections/tools/TSectionObjectsToolController.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace SectionTestSupport;

namespace SectionObjectsToolDetail {

QStringList Names(const std::vector<TWClass_SectionObject*>& objects)
{
    QStringList names;
    for (const TWClass_SectionObject* object : objects)
        names.append(object->LongName());
    return names;
}

class SectionObjectsTool : public SectionProjectTest
{
protected:
    TWClass_SectionObject* Listed(const QString& name) const
    {
        for (TWClass_SectionObject* object : Tool.ListedObjects())
            if (object->LongName() == name)
                return object;
        return nullptr;
    }

    TSectionObjectsToolController Tool;
};

} // namespace SectionObjectsToolDetail

using namespace SectionObjectsToolDetail;

// The query's objects with coordinates are listed by name; the same query again adds nothing and
// leaves the map as it was; a cancelled progress keeps what was added before.
TEST_P(SectionObjectsTool, AQueryAddsItsObjectsOnceAndACancelKeepsWhatCame)
{
    BORLEX_OPEN_SECTION_PROJECT_OR_END();
    Tool.SetCurrentSection(&Section());
    EXPECT_TRUE(Tool.AddResult(*ResultOf({u"S3"_s, u"S1"_s, u"S5"_s, u"S2"_s, u"S4"_s})));
    EXPECT_EQ(Names(Tool.ListedObjects()), (QStringList{u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s}));
    EXPECT_EQ(Tool.MapCalculations(), 1);
    EXPECT_FALSE(Tool.AddResult(*ResultOf({u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s, u"S5"_s})));
    EXPECT_EQ(Section().SectionObjects()->Count(), 4);
    EXPECT_EQ(Tool.MapCalculations(), 1);

    TSectionObjectsToolController other;
    TSectionDocument document;
    other.SetCurrentSection(&document.Section());
    int asked = 0;
    EXPECT_TRUE(other.AddResult(*ResultOf({u"S1"_s, u"S2"_s, u"S3"_s}),
                                [&asked](const QString&) { return ++asked < 3; }));
    EXPECT_EQ(Names(other.ListedObjects()), (QStringList{u"S1"_s, u"S2"_s}));
}

// The info of an object: the coordinates with five decimals and the calculated ones in
// parentheses, the levels with three; nothing without an object.
TEST_P(SectionObjectsTool, TheInfoShowsTheCoordinatesOfTheObject)
{
    BORLEX_OPEN_SECTION_PROJECT_OR_END();
    Tool.SetCurrentSection(&Section());
    ASSERT_TRUE(Tool.AddResult(*ResultOf({u"S2"_s})));
    const TSectionObjectsToolController::TObjectInfo info = Tool.ObjectInfo(Listed(u"S2"_s));
    EXPECT_EQ(info.X, u"3500150.00000 (3500150.00000)"_s);
    EXPECT_EQ(info.Y, u"5800110.00000 (5800110.00000)"_s);
    EXPECT_EQ(info.GroundLevel, u"44.100"_s);
    EXPECT_TRUE(Tool.ObjectInfo(nullptr).X.isEmpty());
}

// Removing: an unused object goes without a question and reports no change; a used one is asked
// for with its name, No keeps it, Yes removes it and frees the vertex tied to it, which stays on
// the line.
TEST_P(SectionObjectsTool, AUsedObjectIsRemovedOnlyWhenConfirmedAndFreesItsVertex)
{
    BORLEX_OPEN_SECTION_PROJECT_OR_END();
    Tool.SetCurrentSection(&Section());
    ASSERT_TRUE(Tool.AddResult(*ResultOf({u"S1"_s, u"S2"_s, u"S3"_s})));
    TWClass_SectionObject* s1 = Listed(u"S1"_s);
    ASSERT_NE(s1, nullptr);
    s1->SetPositionType(TSectionPositionType::spt_direct);
    Section().SectionPoints()->AddPoint(3500100, 5800100, 0, 0, s1->ProjectID(), s1->LocationID());
    Section().SectionPoints()->AddPoint(3500300, 5800180, 0, 0, QString(), -1);

    QStringList asked;
    const auto answer = [&asked](bool yes) {
        return [&asked, yes](const QString& name) {
            asked.append(name);
            return yes;
        };
    };
    EXPECT_FALSE(Tool.RemoveObjects({Listed(u"S2"_s), s1}, answer(false)));
    EXPECT_EQ(asked, QStringList{u"S1"_s});
    EXPECT_EQ(Names(Tool.ListedObjects()), (QStringList{u"S1"_s, u"S3"_s}));
    EXPECT_EQ(Section().SectionPoints()->Point(0)->LocationID(), s1->LocationID());

    EXPECT_TRUE(Tool.RemoveObjects({s1}, answer(true)));
    EXPECT_EQ(Names(Tool.ListedObjects()), QStringList{u"S3"_s});
    ASSERT_EQ(Section().SectionPoints()->Count(), 2);
    EXPECT_EQ(Section().SectionPoints()->Point(0)->LocationID(), -1);
    EXPECT_TRUE(Section().SectionPoints()->Point(0)->ProjectID().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, SectionObjectsTool,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL, TTestBackend::MariaDB),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });
