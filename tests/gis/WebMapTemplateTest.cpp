/*
 * The single test builds a map template, fills its two texts, saves it to a temporary file and
 * loads that file into fresh template objects. One saved file serves all the loads: between them
 * only the two version bytes of its header are patched, so the steps depend on their order. The
 * loads at 1.1 and 1.0 must return both texts unchanged, and the load at 1.2 must raise an error.
 */
#include "GisTestSupport.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_StreamFormat.h"
#include "gis/map/TW_WebMap_MapScript.h"
#include "gis/map/TW_WebMap_MasterPage.h"
#include "gis/map/TW_WebMap_Template.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace WebMapTemplateTest {

// The file with the version of its header replaced.
void SetHeaderVersion(const QString& fileName, uint8_t hi, uint8_t lo)
{
    QFile file(fileName);
    // ReadWrite keeps the existing content. A failed ASSERT here leaves only this helper, and the
    // test goes on.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // The identifier starts at byte 4 and has 20 characters, so at is 24: byte 24 holds the high
    // version number and byte 25 the low one.
    const qsizetype at = 4 + QByteArray("BorlexWebMapTemplate").size();
    ASSERT_GT(bytes.size(), at + 2);
    ASSERT_EQ(bytes.mid(4, at - 4), QByteArray("BorlexWebMapTemplate"));
    bytes[at] = char(hi);
    bytes[at + 1] = char(lo);
    // readAll left the position at the end, so without the seek the patched bytes would be
    // appended. The length is unchanged, so the write covers the old content exactly.
    file.seek(0);
    file.write(bytes);
}

} // namespace WebMapTemplateTest

using namespace WebMapTemplateTest;

// The template is a built class of number 1353 holding the master page (1354, sort 1) and the map
// script (1355, sort 2); it saves as "BorlexWebMapTemplate" 1.1 and reads back its texts, and a
// file of 1.0 loads as well, while a newer one is refused.
TEST(WebMapTemplates, ATemplateSavesAsVersionOnePointOneAndOnePointZeroStillLoads)
{
    auto created = TW_Borlex::CreateRoot<TWClass_WebMap_Template>();
    EXPECT_EQ(created->BorlexClassRegGUID(), 1353);
    ASSERT_NE(created->WebMap_MasterPage(), nullptr);
    ASSERT_NE(created->WebMap_MapScript(), nullptr);
    EXPECT_EQ(created->WebMap_MasterPage()->BorlexClassRegGUID(), 1354);
    EXPECT_EQ(created->WebMap_MapScript()->BorlexClassRegGUID(), 1355);
    EXPECT_EQ(created->WebMap_MasterPage()->SortID, 1);
    EXPECT_EQ(created->WebMap_MapScript()->SortID, 2);
    EXPECT_EQ(created->GetUserClassName(), u"Map template"_s);
    EXPECT_EQ(created->WebMap_MasterPage()->GetUserClassName(), u"HTML for map"_s);
    EXPECT_EQ(created->WebMap_MapScript()->GetUserClassName(), u"Javascript for map"_s);
    EXPECT_EQ(created->ClassImageIndex(), 11);
    EXPECT_EQ(created->WebMap_MasterPage()->ClassImageIndex(), 263);
    EXPECT_EQ(created->WebMap_MapScript()->ClassImageIndex(), 502);

    // The texts carry quotes, an umlaut and a CR LF line break, so a change of encoding or line
    // ends would show in the comparison.
    const QString html = u"<html><body><div id=\"map\"></div>\u00e4</body></html>"_s;
    const QString script = u"var map = L.map('map');\r\nmap.setView([52, 9], 7);"_s;
    created->WebMap_MasterPage()->SetHTML(html);
    created->WebMap_MapScript()->SetJavaScript(script);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fileName = dir.filePath(u"portal.wmt"_s);
    created->SaveBorlexClassToFile(fileName);

    TBorlexStream stream;
    stream.LoadFromFile(fileName);
    const TSTMVersion version = stream.CheckStream(TWClass_WebMap_Template::StreamIdentifier());
    EXPECT_EQ(version.VHi, 1);
    EXPECT_EQ(version.VLo, 1);

    auto loaded = TW_Borlex::CreateRoot<TWClass_WebMap_Template>();
    loaded->LoadBorlexClassFromFile(fileName, true);
    EXPECT_EQ(loaded->WebMap_MasterPage()->HTML(), html);
    EXPECT_EQ(loaded->WebMap_MapScript()->JavaScript(), script);

    // Only the header changes; the body stays as the 1.1 save wrote it.
    SetHeaderVersion(fileName, 1, 0);
    auto older = TW_Borlex::CreateRoot<TWClass_WebMap_Template>();
    older->LoadBorlexClassFromFile(fileName, true);
    EXPECT_EQ(older->WebMap_MasterPage()->HTML(), html);
    EXPECT_EQ(older->WebMap_MapScript()->JavaScript(), script);

    SetHeaderVersion(fileName, 1, 2);
    auto newer = TW_Borlex::CreateRoot<TWClass_WebMap_Template>();
    EXPECT_EQ(RaisedBy([&] { newer->LoadBorlexClassFromFile(fileName, true); }).Number, 1627);
}
