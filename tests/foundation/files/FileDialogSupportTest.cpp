#include "foundation/config/TW_Registry.h"
#include "foundation/util/Ext_FileDialogSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(FileDialogSupport, RemembersPerPurpose)
{
    EXPECT_EQ(FileDialogRememberedValue(u"ExportCSV"_s), QString());
    RememberFileDialogValue(u"ExportCSV"_s, u"/data/out/list.csv"_s);
    RememberFileDialogValue(QString(), u"/nowhere/"_s);
    EXPECT_EQ(ExtReg_ReadString(u"Folders"_s, u"Recent"_s, u"ExportCSV"_s, QString()),
              u"/data/out/list.csv"_s);
    EXPECT_EQ(FileDialogRememberedValue(QString()), QString());

    EXPECT_EQ(FileDialogStartFolder(QString(), u"ExportCSV"_s), u"/data/out/"_s);
    EXPECT_EQ(FileDialogStartFolder(u"C:\\given\\a.csv"_s, u"ExportCSV"_s), u"C:\\given\\"_s);
    RememberFileDialogValue(u"ImportFolder"_s, u"/data/in/"_s);
    EXPECT_EQ(FileDialogStartFolder(QString(), u"ImportFolder"_s), u"/data/in/"_s);
    EXPECT_EQ(FileDialogStartFolder(QString(), u"Unknown"_s), QString());
    Ext_RegEraseSection(u"Folders"_s, u"Recent"_s);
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
