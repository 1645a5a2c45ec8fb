#include "foundation/config/TW_Registry.h"
#include "foundation/util/Ext_FileDialogSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(FileDialogSupport, RemembersPerPurpose)
{
    QTemporaryDir folder;
    const QString out = folder.filePath(u"out"_s) + u'/';
    const QString in = folder.filePath(u"in"_s) + u'/';
    const QString given = folder.filePath(u"given"_s) + u'/';
    for (const QString& made : {out, in, given})
        ASSERT_TRUE(QDir().mkpath(made));
    EXPECT_EQ(FileDialogRememberedValue(u"ExportCSV"_s), QString());
    RememberFileDialogValue(u"ExportCSV"_s, out + u"list.csv"_s);
    RememberFileDialogValue(QString(), u"/nowhere/"_s);
    EXPECT_EQ(ExtReg_ReadString(u"Folders"_s, u"Recent"_s, u"ExportCSV"_s, QString()), out + u"list.csv"_s);
    EXPECT_EQ(FileDialogRememberedValue(QString()), QString());

    // The folder of the name given, else the one used last for the purpose, else the documents.
    const QString documents = FileDialogDocumentsFolder();
    struct TCase
    {
        QString FileName;
        QString Key;
        QString Expected;
    };
    const TCase cases[] = {
        {QString(), u"ExportCSV"_s, out},
        {given + u"a.csv"_s, u"ExportCSV"_s, given},
        // A bare name (a proposed "Plan.pdf") names no folder.
        {u"a.csv"_s, u"ExportCSV"_s, out},
        // A folder that is not there (a name stored on Windows) counts as none.
        {u"C:\\given\\a.csv"_s, u"ExportCSV"_s, out},
        {QString(), u"Unknown"_s, documents},
        {u"a.csv"_s, u"Unknown"_s, documents},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FileDialogStartFolder(c.FileName, c.Key), c.Expected) << c.FileName.toStdString();
    RememberFileDialogValue(u"ImportFolder"_s, in);
    EXPECT_EQ(FileDialogStartFolder(QString(), u"ImportFolder"_s), in);
    // A remembered folder that was removed since.
    ASSERT_TRUE(QDir(in).removeRecursively());
    EXPECT_EQ(FileDialogStartFolder(QString(), u"ImportFolder"_s), documents);
    Ext_RegEraseSection(u"Folders"_s, u"Recent"_s);

    // The documents folder is the desktop's, or the home folder where there is none; never the
    // program's working folder.
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(documents, (QFileInfo(desktop).isDir() ? desktop : QDir::homePath()) + u'/');
    EXPECT_NE(QDir(documents).absolutePath(), QDir::currentPath());
}

TEST(FileDialogSupport, Filters)
{
    const QStringList filters{u"Text files (*.txt)|*.txt;*.csv"_s, u"GeoJSON|*.geojson"_s,
                              u"All files (*.*)|*.*|Pictures|*.png; *.jp?"_s};
    EXPECT_EQ(FileDialogNameFilters(filters),
              (QStringList{u"Text files (*.txt *.csv)"_s, u"GeoJSON (*.geojson)"_s, u"All files (*)"_s,
                           u"Pictures (*.png *.jp?)"_s}));

    struct Case
    {
        int index;
        QString ext;
    };
    const Case cases[] = {{1, u"txt"_s}, {2, u"geojson"_s}, {3, QString()},
                          {4, u"png"_s}, {0, QString()},    {5, QString()}};
    for (const Case& tc : cases)
        EXPECT_EQ(FileDialogDefaultExtension(filters, tc.index), tc.ext) << tc.index;
}

TEST(FileDialogSupport, ChosenNames)
{
    EXPECT_TRUE(FileDialogExtensionAccepted(u"/d/report.TXT"_s, u"txt"_s, false));
    EXPECT_FALSE(FileDialogExtensionAccepted(u"/d/report.csv"_s, u"txt"_s, false));
    EXPECT_FALSE(FileDialogExtensionAccepted(u"/d/report.v2"_s, u"txt"_s, false));
    EXPECT_TRUE(FileDialogExtensionAccepted(u"/d/report.csv"_s, u"txt"_s, true));
    EXPECT_TRUE(FileDialogExtensionAccepted(u"/d/report"_s, QString(), false));

    EXPECT_TRUE(FileDialogSameExtensions({u"/d/a.JPG"_s, u"/d/b.jpg"_s}, u"/d/a.JPG"_s));
    EXPECT_FALSE(FileDialogSameExtensions({u"/d/a.jpg"_s, u"/d/b.pdf"_s}, u"/d/a.jpg"_s));
}
