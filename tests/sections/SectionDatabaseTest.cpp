#include "SectionTestSupport.h"

#include "BorlexTestSupport.h"

#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_WQResultObjects.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionObjects.h"
#include "sections/section/TW_SectionParams.h"
#include "sections/section/TW_SectionScene.h"
#include "sections/section/TW_SectionScenes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace SectionTestSupport;

namespace SectionDatabaseTestDetail {

class SectionDatabase : public SectionProjectTest
{
protected:
    const TWClass_SectionObject* ObjectNamed(const QString& name) const
    {
        const TWClass_SectionObjects* objects = Section().SectionObjects();
        for (qsizetype i = 0; i < objects->Count(); ++i)
            if (objects->Object(i)->LongName() == name)
                return objects->Object(i);
        return nullptr;
    }

    QStringList ErrorLinesOf(const std::function<void()>& run) const
    {
        try {
            run();
        } catch (const EBorlexError& error) {
            QStringList lines;
            GetErrorMessages(error, lines);
            return lines;
        }
        return {};
    }
};

} // namespace SectionDatabaseTestDetail

using namespace SectionDatabaseTestDetail;

// Objects of a query result enter the section once each, with their registered coordinates and
// every scene, not yet on the line; an object without coordinates never enters.
TEST_P(SectionDatabase, ObjectsOfAQueryResultAreAddedOnceWithTheirScenes)
{
    BORLEX_OPEN_SECTION_PROJECT_OR_END();
    const auto result = ResultOf({u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s, u"S5"_s, u"S2"_s});
    TWClass_Section& section = Section();
    int added = 0;
    for (qsizetype i = 0; i < result->Objects()->Count(); ++i)
        if (section.AddQueryResult(*result, *result->Objects()->Item(i)))
            ++added;
    EXPECT_EQ(added, 4);
    const TWClass_SectionObjects* objects = section.SectionObjects();
    ASSERT_EQ(objects->Count(), 4);
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TWClass_SectionObject* object = objects->Object(i);
        SCOPED_TRACE(object->LongName().toStdString());
        EXPECT_EQ(object->PositionType(), TSectionPositionType::spt_none);
        EXPECT_EQ(object->SceneIDs()->GetSeparatedIDs(u','), u"1,2,3,4"_s);
        EXPECT_EQ(object->ProjectID(), u"SEC001"_s);
    }
    const TWClass_SectionObject* s3 = ObjectNamed(u"S3"_s);
    ASSERT_NE(s3, nullptr);
    EXPECT_EQ(s3->LocationID(), 3);
    EXPECT_DOUBLE_EQ(s3->XCoord(), 3500220);
    EXPECT_DOUBLE_EQ(s3->YCoord(), 5800100);
    EXPECT_DOUBLE_EQ(s3->ZCoordB(), 47.80);
    EXPECT_DOUBLE_EQ(s3->XCalcCoord(), 3500220);
    EXPECT_EQ(ObjectNamed(u"S5"_s), nullptr);
    ASSERT_EQ(section.ProjectList()->Count(), 1);
    EXPECT_EQ(section.ProjectList()->FindProjectParams(u"SEC001"_s)->PrjDatabaseName(), u"One"_s);
}

// With the coordinates handled by EPSG code, an object of another system is converted into the
// section's (the value of cs2cs EPSG:25832 EPSG:31467); objects without a code keep theirs.
TEST_P(SectionDatabase, ObjectsOfAnotherSystemAreConvertedIntoTheSections)
{
    BORLEX_OPEN_SECTION_PROJECT_OR_END();
    TWClass_Section& section = Section();
    section.SectionParams()->SetCoordinateHandlingMode(TCoordinateHandlingMode::chm_UseEPSG);
    section.SectionParams()->SetEPSG(31467);
    EXPECT_EQ(section.AddQueryResultObjects(*ResultOf({u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s, u"S6"_s})), 5);
    const TWClass_SectionObject* s6 = ObjectNamed(u"S6"_s);
    ASSERT_NE(s6, nullptr);
    EXPECT_EQ(s6->EPSG(), 25832u);
    EXPECT_DOUBLE_EQ(s6->XCoord(), 500000);
    EXPECT_NEAR(s6->XCalcCoord(), 3500072.471, 0.01);
    EXPECT_NEAR(s6->YCalcCoord(), 5801880.575, 0.01);
    const TWClass_SectionObject* s1 = ObjectNamed(u"S1"_s);
    ASSERT_NE(s1, nullptr);
    EXPECT_DOUBLE_EQ(s1->XCalcCoord(), 3500100);
    EXPECT_DOUBLE_EQ(s1->YCalcCoord(), 5800100);
}

// An object whose system is not known is left out and named in one error after the others were
// added.
TEST_P(SectionDatabase, AnUnknownSystemIsNamedOnceAndTheOthersAreAdded)
{
    BORLEX_OPEN_SECTION_PROJECT_OR_END();
    TWClass_Section& section = Section();
    section.SectionParams()->SetCoordinateHandlingMode(TCoordinateHandlingMode::chm_UseEPSG);
    section.SectionParams()->SetEPSG(31467);
    const auto result = ResultOf({u"S1"_s, u"S7"_s, u"S2"_s, u"S3"_s, u"S4"_s});
    const QStringList lines = ErrorLinesOf([&] { section.AddQueryResultObjects(*result); });
    EXPECT_EQ(lines.count(LocalizedStringFmt(10291, {99999})), 1) << lines.join(u'\n').toStdString();
    EXPECT_EQ(section.SectionObjects()->Count(), 4);
    EXPECT_EQ(ObjectNamed(u"S7"_s), nullptr);
}

// A database that cannot be reached adds nothing and says why.
TEST_P(SectionDatabase, ADeadDatabaseAddsNothing)
{
    BORLEX_OPEN_SECTION_PROJECT_OR_END();
    TWClass_Section& section = Section();
    const auto result = ResultOf({u"S1"_s});
    if (!StopServerSession()) {
        // SQLite: the project list names a database that is not registered.
        result->ProjectAt(0)->SetPVString(7, u"Gone"_s);
    }
    const QStringList lines =
        ErrorLinesOf([&] { section.AddQueryResult(*result, *result->Objects()->Item(0)); });
    EXPECT_FALSE(lines.isEmpty());
    EXPECT_EQ(section.SectionObjects()->Count(), 0);
    EXPECT_EQ(section.ProjectList()->Count(), 0);
}

// An unpositioned object moved in the database takes its new place; a stopped server keeps every
// object as it was and names each in the document's errors.
TEST_P(SectionDatabase, RefreshReadsTheMovedObjectAndAStoppedServerKeepsTheValues)
{
    BORLEX_OPEN_SECTION_PROJECT_OR_END();
    TWClass_Section& section = Section();
    ASSERT_EQ(section.AddQueryResultObjects(*ResultOf({u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s})), 4);
    TWClass_Database* database = Databases->DataBaseNeed(u"One"_s);
    database->WDODatabase()->ExecuteSQL(
        u"UPDATE %1 SET XCOORD = 3500225 WHERE PRJ_ID = 'SEC001' AND LOCID = 3"_s.arg(
            database->WDODatabase()->OneTableSetPrefix() + u"_LOC_LOCREG"_s));
    section.RefreshSectionObjects();
    EXPECT_DOUBLE_EQ(ObjectNamed(u"S3"_s)->XCoord(), 3500225);
    EXPECT_DOUBLE_EQ(ObjectNamed(u"S3"_s)->XCalcCoord(), 3500225);
    EXPECT_TRUE(Document->Graphic->ExceptionStack.isEmpty())
        << Document->Graphic->ExceptionStack.join(u'\n').toStdString();

    // SQLite has no server to stop: its case ends here.
    if (!StopServerSession())
        return;
    section.RefreshSectionObjects();
    EXPECT_DOUBLE_EQ(ObjectNamed(u"S3"_s)->XCoord(), 3500225);
    EXPECT_DOUBLE_EQ(ObjectNamed(u"S1"_s)->XCoord(), 3500100);
    const QStringList& lines = Document->Graphic->ExceptionStack;
    ASSERT_EQ(lines.size(), 4) << lines.join(u'\n').toStdString();
    for (const QString& name : {u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s})
        EXPECT_EQ(lines.filter(name + u": "_s).size(), 1) << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, SectionDatabase,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL,
                                           TTestBackend::MariaDB),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });
