/*
 * Checks how a list of 3D points is read from TIN files and plain text and written back as text,
 * and how a query builds its URL text. The file tests write bytes to a temporary directory and
 * load them; the load fills both the points and a result record with count, extent and overflow
 * flag. Each test creates its own root object, so no state passes between them.
 */
#include "automation/links/TW_WLQuery.h"
#include "automation/links/TW_WLQueryParam.h"
#include "automation/links/TW_WLQueryParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/portal/TW_WorldPoint3D.h"
#include "graphics/elements/portal/TW_WorldPoints3D.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace WorldPointsTestDetail {

// The QFile closes on return, so the bytes are on disk before the caller opens the name. The
// directory must outlive the load, because QTemporaryDir removes its content when destroyed.
QString WriteFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString name = dir.filePath(u"points.tin"_s);
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return name;
}

TEST(WorldPoints, ATinLineWithDExponentGivesItsPoint)
{
    QTemporaryDir dir;
    auto points = TW_Borlex::CreateRoot<TWClass_WorldPoints3D>();
    TWLU_UngResult result;
    // The first number of a line is not a coordinate: 12 is left out and 1.5D2 gives X = 1.5 * 100
    // = 150.
    points->LoadFromUngenerateTin(WriteFile(dir, "12 1.5D2 20 3\r\n7 -1 -2.5 4\nEND\n"), result);
    ASSERT_EQ(points->Count(), 2);
    EXPECT_DOUBLE_EQ(points->Point(0)->X(), 150);
    EXPECT_DOUBLE_EQ(points->Point(0)->Y(), 20);
    EXPECT_DOUBLE_EQ(points->Point(0)->Z(), 3);
    EXPECT_EQ(result.PntC, 2);
    EXPECT_DOUBLE_EQ(result.MinX, -1);
    EXPECT_DOUBLE_EQ(result.MaxX, 150);
    EXPECT_DOUBLE_EQ(result.MinY, -2.5);
    EXPECT_DOUBLE_EQ(result.MaxY, 20);
    EXPECT_FALSE(result.OverMaxPP);
}

TEST(WorldPoints, ThreeNumbersAreSkippedByTheTinReaderButTakenFromText)
{
    QTemporaryDir dir;
    auto points = TW_Borlex::CreateRoot<TWClass_WorldPoints3D>();
    TWLU_UngResult result;
    points->LoadFromUngenerateTin(WriteFile(dir, "1.5 2 3\n"), result);
    EXPECT_EQ(points->Count(), 0);
    // Text lines have no leading point number, so 1.5 is X here. Lines with a word or only two
    // numbers are dropped, and the 7 after three good numbers is ignored.
    points->AddFromASCII({u"1.5 2 3"_s, u"x 1 2"_s, u"1 2"_s, u"4 5 6 7"_s});
    ASSERT_EQ(points->Count(), 2);
    EXPECT_DOUBLE_EQ(points->Point(0)->X(), 1.5);
    EXPECT_DOUBLE_EQ(points->Point(1)->Z(), 6);
}

TEST(WorldPoints, AFileOfManyLinesGivesAtMost8193Points)
{
    QTemporaryDir dir;
    QByteArray bytes;
    for (int i = 1; i <= 9000; ++i)
        bytes += QByteArray::number(i) + " " + QByteArray::number(i) + ".5 2 3\n";
    auto points = TW_Borlex::CreateRoot<TWClass_WorldPoints3D>();
    TWLU_UngResult result;
    points->LoadFromUngenerateTin(WriteFile(dir, bytes), result);
    EXPECT_EQ(points->Count(), 8193);
    EXPECT_TRUE(result.OverMaxPP);
}

TEST(WorldPoints, BadLinesAreSkippedAndAMissingFileIsRefused)
{
    QTemporaryDir dir;
    auto points = TW_Borlex::CreateRoot<TWClass_WorldPoints3D>();
    TWLU_UngResult result;
    QByteArray bytes = "1 nan 2 3\n2 inf 2 3\n3 1 2\n";
    static const char binary[] = "5 \x00\x01\xff\xfe 5 6\n";
    // The length is passed because the text holds a zero byte, at which the plain char pointer
    // constructor would stop; minus 1 leaves out the terminator.
    bytes += QByteArray(binary, sizeof(binary) - 1);
    bytes += "4 1 2 3\n";
    points->LoadFromUngenerateTin(WriteFile(dir, bytes), result);
    ASSERT_EQ(points->Count(), 1);
    EXPECT_DOUBLE_EQ(points->Point(0)->X(), 1);
    try {
        points->LoadFromUngenerateTin(dir.filePath(u"missing.tin"_s), result);
        FAIL() << "a missing file";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 1686);
    }
    // The point from the earlier load is gone too: a failed load leaves an empty list, not the old
    // content.
    EXPECT_EQ(points->Count(), 0);
}

TEST(WorldPoints, TheTinTextEndsWithEND)
{
    auto points = TW_Borlex::CreateRoot<TWClass_WorldPoints3D>();
    QStringList lines;
    points->SaveToUngenerateTin(lines, true);
    EXPECT_EQ(lines, QStringList{u"END"_s});
    points->AddPoint(1.5, -2, 1e6 / 3);
    lines.clear();
    points->SaveToUngenerateTin(lines, true);
    EXPECT_EQ(lines, (QStringList{u"1 1.50000 -2.00000 333333.33333"_s, u"END"_s}));
    lines.clear();
    points->SaveToUngenerateTin(lines, false);
    EXPECT_EQ(lines.first(), u"1.50000 -2.00000 333333.33333"_s);
}

TEST(QueryReferences, OnlyDefinedParametersAreWrittenWithTheirPosition)
{
    auto query = TW_Borlex::CreateRoot<TWClass_WLQuery>();
    EXPECT_EQ(query->GetUserClassName(), LocalizedString(2384));
    query->SetQueryName(u"Q"_s);
    TWClass_WLQueryParam* empty = query->QueryParams()->AddItem();
    query->QueryParams()->AddItem()->SetParam(u"A"_s);
    EXPECT_EQ(empty->GetUserClassName(), LocalizedString(3469));
    // An empty parameter still takes up a position: A is the second item, so it is written as
    // Param2 although there is no Param1.
    EXPECT_EQ(query->URLText(1), u"&Query1=Q~Param2=A"_s);
    query->SetExtendedParams(u"x=1"_s);
    EXPECT_EQ(query->URLText(2), u"&Query2=Q~Param2=A~x=1"_s);
}

} // namespace WorldPointsTestDetail
