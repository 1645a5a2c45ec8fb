// The choice of the agency's object-map images: plain names only, files found ignoring case, the
// first ten cells in view, and what a refresh removes and adds.

#include "gis/tools/agency/TVEZOPlenkSubMapImages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GisAgencyObjectMapsTestDetail {

// Creates or empties the file at the path. ASSERT_TRUE needs a void function and leaves only this
// helper, so after a failed open the calling test is marked failed but runs on.
void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    // The tests look at names, paths and existence and do not read the content back, so three
    // bytes are enough.
    file.write("\xFF\xD8\xFF");
}

// Keeps the order of the images, so a comparison with a list checks the order as well as the set.
QStringList Names(const std::vector<TVEZOPlenkSubMapImages::TImage>& images)
{
    QStringList names;
    for (const auto& image : images)
        names.append(image.Name);
    return names;
}

} // namespace GisAgencyObjectMapsTestDetail

using namespace GisAgencyObjectMapsTestDetail;

TEST(GisAgencyObjectMaps, ImageNameStripsJpgIgnoringCaseAndRefusesPaths)
{
    // One ".jpg" comes off in whatever case, and only one: "x.jpg.jpg" gives "x.jpg", while
    // "B12.png" stays whole. A separator of either kind, a colon or ".." refuses the value as a
    // whole instead of cutting it down to its last part. ".jpg" is refused too, because no name is
    // left.
    const std::pair<QString, QString> cases[] = {
        {u"B12.JPG"_s, u"B12"_s},   {u"B12.jpg"_s, u"B12"_s},   {u"B12.Jpg"_s, u"B12"_s},
        {u"B12"_s, u"B12"_s},       {u"B12.png"_s, u"B12.png"_s}, {u"x.jpg.jpg"_s, u"x.jpg"_s},
        {u"../x"_s, QString()},     {u"a/b"_s, QString()},      {u"a\\b"_s, QString()},
        {u"C:x"_s, QString()},      {u".."_s, QString()},       {u"/etc/passwd"_s, QString()},
        {u".jpg"_s, QString()},     {QString(), QString()},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(TVEZOPlenkSubMapImages::ImageName(value), expected) << value.toStdString();
}

TEST(GisAgencyObjectMaps, FileIsFoundIgnoringCase)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Touch(folder.filePath(u"B12.jpg"_s));
    Touch(folder.filePath(u"c7.JPG"_s));

    QStringList protocol;
    // Three ways to ask: with an extension in the wrong case, without an extension, and for a file
    // that is not there. The name keeps the spelling of the value, the path takes the spelling
    // found on disk, so "C7" leads to "c7.JPG".
    const auto images =
        TVEZOPlenkSubMapImages::Select({u"B12.JPG"_s, u"C7"_s, u"D1"_s}, folder.path(), protocol);
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0].Name, u"B12"_s);
    EXPECT_EQ(images[0].Path, QDir(folder.path()).filePath(u"B12.jpg"_s));
    EXPECT_TRUE(QFile::exists(images[0].Path));
    EXPECT_EQ(images[1].Path, QDir(folder.path()).filePath(u"c7.JPG"_s));
    // No such file: the path of a layer that cannot be opened, still inside the folder.
    EXPECT_EQ(images[2].Path, QDir(folder.path()).filePath(u"D1.jpg"_s));
    EXPECT_FALSE(QFile::exists(images[2].Path));
    // A missing file is no reason for a protocol line.
    EXPECT_TRUE(protocol.isEmpty());
}

TEST(GisAgencyObjectMaps, TwelveCellsGiveTheFirstTenImages)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QStringList values;
    for (int i = 1; i <= 12; ++i) {
        values.append(u"K%1.jpg"_s.arg(i));
        Touch(folder.filePath(u"K%1.jpg"_s.arg(i)));
    }
    QStringList protocol;
    const auto images = TVEZOPlenkSubMapImages::Select(values, folder.path(), protocol);
    // K11 and K12 fall away. The order is that of the values, not of the alphabet, which would put
    // K10 behind K1.
    EXPECT_EQ(Names(images), (QStringList{u"K1"_s, u"K2"_s, u"K3"_s, u"K4"_s, u"K5"_s, u"K6"_s,
                                          u"K7"_s, u"K8"_s, u"K9"_s, u"K10"_s}));
    for (const auto& image : images)
        EXPECT_TRUE(QFile::exists(image.Path)) << image.Path.toStdString();
}

TEST(GisAgencyObjectMaps, PathValueIsSkippedWithAProtocolLine)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QStringList protocol;
    // "a1.JPG" becomes "a1", which equals "A1" when case is ignored, so the first spelling stays
    // and the second cell adds nothing. Only the refused path is reported.
    const auto images = TVEZOPlenkSubMapImages::Select({u"../x"_s, u"A1"_s, u"a1.JPG"_s, u""_s},
                                                       folder.path(), protocol);
    // The same image from two cells is one layer.
    EXPECT_EQ(Names(images), QStringList{u"A1"_s});
    ASSERT_EQ(protocol.size(), 1);
    EXPECT_TRUE(protocol[0].contains(u"'../x'"_s)) << protocol[0].toStdString();
}

TEST(GisAgencyObjectMaps, RefreshRemovesWhatLeftTheViewAndAddsWhatCame)
{
    // The two functions compare names alone, so the paths need not exist.
    const std::vector<TVEZOPlenkSubMapImages::TImage> wanted = {{u"A2"_s, u"/m/A2.jpg"_s},
                                                                {u"A3"_s, u"/m/A3.jpg"_s}};
    const QStringList shown = {u"A1"_s, u"a2"_s};
    // "a2" and "A2" are one image: the layer is neither removed nor added again. A1 is no longer
    // wanted and goes, A3 is not shown yet and comes.
    EXPECT_EQ(TVEZOPlenkSubMapImages::LayersToRemove(shown, wanted), QStringList{u"A1"_s});
    EXPECT_EQ(Names(TVEZOPlenkSubMapImages::ImagesToAdd(shown, wanted)), QStringList{u"A3"_s});
    EXPECT_TRUE(TVEZOPlenkSubMapImages::LayersToRemove({}, wanted).isEmpty());
    // With nothing wanted, each shown layer goes, in the order and spelling in which it was
    // passed.
    EXPECT_EQ(TVEZOPlenkSubMapImages::LayersToRemove(shown, {}), shown);
}
