/*
 * Writes small option files into a temporary folder and checks what the reader makes of them,
 * section by section. Text goes through the fixture's writer, a TSurferIniFile is built on the
 * returned path, and its read calls fill a TSurferObj whose themes, kriging sets, variograms and
 * labels are then compared. Several expectations fix the argument text that these parts produce
 * for the gridding statements. Defaults matter as much as values here: absent keys, empty values,
 * gaps in numbered keys and unreadable numbers have their own expected results.
 */
#include "export/gridding/TW_SurferObj.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/TW_FormatSettings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GriddingOptionFileTest {

// Googletest builds a new fixture object for each test, so the folder starts empty and FSettings
// starts with its defaults. Tests that loop over cases use a local TSurferObj instead, because
// FSettings would carry values from one case to the next.
class GriddingOptionFile : public ::testing::Test
{
protected:
    // The option file with the text, as a user's editor writes it (CR LF).
    QString Write(const QString& text)
    {
        // The name is fixed, so a second call in the same test overwrites the first file. A reader
        // has to be built and used before the next call.
        const QString fileName = FDir.filePath(u"gwmonitoring.ini"_s);
        QFile file(fileName);
        // A fatal assertion cannot stand in a function that returns a value, so a failed open is
        // only recorded and the function goes on.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QString lines = text;
        // Every line feed gets a carriage return, so the texts passed in must hold bare line
        // feeds. A text that already had CR LF would end up with CR CR LF.
        lines.replace(u"\n"_s, u"\r\n"_s);
        file.write(lines.toUtf8());
        // The local QFile closes on return, which flushes the text before the caller opens the
        // path for reading.
        return fileName;
    }
    QTemporaryDir FDir;
    TSurferObj FSettings;
};

TEST_F(GriddingOptionFile, AMissingFileGivesNoSettingsAndNoCalculations)
{
    // Nothing has been written, so the path names a file that does not exist. The read calls must
    // return normally and leave the defaults checked below.
    TSurferIniFile ini(FDir.filePath(u"gwmonitoring.ini"_s));
    EXPECT_FALSE(ini.IniFileExists());
    EXPECT_TRUE(ini.ReadDataList().empty());
    ini.ReadOptionFile(FSettings);
    ini.ReadSurferPath(FSettings);
    EXPECT_TRUE(FSettings.DBName.isEmpty());
    EXPECT_TRUE(FSettings.SurfPath.isEmpty());
    EXPECT_FALSE(FSettings.ProgAvailable());
    // The defaults that mean "not set" differ: the dialect uses 0, the smoothing -1.
    EXPECT_EQ(FSettings.VersionNr, 0);
    EXPECT_EQ(FSettings.SmoothContour, -1);
    EXPECT_TRUE(FSettings.LineVisible);
    EXPECT_FALSE(FSettings.GridVisible);
    // The position in this list is the method number, so the order is part of the contract. Number
    // 6 is the last entry, and 7 gives an empty name instead of an error.
    EXPECT_EQ(FSettings.Methoden(),
              (QStringList{u"srfInverseDistance"_s, u"srfKriging"_s, u"srfMinCurvature"_s, u"srfRegression"_s,
                           u"srfRadialBasis"_s, u"srfShepards"_s, u"srfTriangulation"_s}));
    EXPECT_EQ(FSettings.MethodName(6), u"srfTriangulation"_s);
    EXPECT_TRUE(FSettings.MethodName(7).isEmpty());
}

TEST_F(GriddingOptionFile, TheCalculationsAreOfferedInOrderAndASectionWithoutTitleIsSkipped)
{
    // Adjacent literals are joined by the compiler, so the u prefix on the first piece and the _s
    // suffix on the last apply to the whole text. A new line in the middle needs neither.
    TSurferIniFile ini(Write(u"[MainData]\nActive=1\nDatName=gw_main\n"
                             "[Control]\nThmName=Control grid\n"
                             "[DetailData3]\nThmName=\nActive=1\n"
                             "[DetailData4]\nThmName=North field\nActive=1\nDatName=north\n"
                             "[DetailControl1]\nThmName=North control\nActive=0\n"_s));
    const std::vector<TSurferProcess> list = ini.ReadDataList();
    // Five sections are written and four remain. DetailData3 drops out because its title is empty,
    // although it is active. MainData has no title either, but it stays and has an empty name. The
    // check is fatal because the elements are indexed below.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].Section, u"MainData"_s);
    EXPECT_EQ(list[0].Typ, u"MainData"_s);
    EXPECT_TRUE(list[0].Name.isEmpty());
    EXPECT_TRUE(list[0].Active);
    EXPECT_EQ(list[0].DatName, u"gw_main"_s);
    EXPECT_EQ(list[1].Typ, u"Control"_s);
    // Control has no Active key, and a missing key counts as inactive.
    EXPECT_FALSE(list[1].Active);
    EXPECT_EQ(list[2].Section, u"DetailData4"_s);
    // Typ is the section name without its number, so DetailData4 gives DetailData, while Section
    // keeps the full name for later reading.
    EXPECT_EQ(list[2].Typ, u"DetailData"_s);
    EXPECT_EQ(list[2].Name, u"North field"_s);
    EXPECT_EQ(list[2].DatName, u"north"_s);
    EXPECT_EQ(list[3].Section, u"DetailControl1"_s);
    EXPECT_EQ(list[3].Typ, u"DetailControl"_s);
}

TEST_F(GriddingOptionFile, ProgramDataAndSeparatorAreRead)
{
    struct TCase
    {
        QString Text;
        QChar Separator;
    };
    // An empty separator and a missing one both fall back to the semicolon. Of a longer value only
    // the first character counts, so ",x" gives a comma.
    const TCase cases[] = {
        {u"[Program]\nSurfer=/opt/grid/host\nValueSeparator=\n"_s, u';'},
        {u"[Program]\nSurfer=/opt/grid/host\n"_s, u';'},
        {u"[Program]\nSurfer=/opt/grid/host\nValueSeparator=,x\n"_s, u','},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        TSurferObj settings;
        // The start value is neither of the expected separators, so the check fails if the reader
        // leaves the field alone when the key is empty or absent.
        settings.ValueSeparator = u'#';
        // The Data section is added to every case, which lets the same expectations on database,
        // field and path run for all of them.
        TSurferIniFile ini(Write(c.Text + u"[Data]\nDatabase=DBDEF\nField=GWS:WASSPNN\nDataPath=/srv/iso\n"_s));
        ini.ReadOptionFile(settings);
        ini.ReadSurferPath(settings);
        ini.ReadValueSeparator(settings);
        EXPECT_EQ(settings.ValueSeparator, c.Separator);
        EXPECT_EQ(settings.SurfPath, u"/opt/grid/host"_s);
        EXPECT_EQ(settings.DBName, u"DBDEF"_s);
        EXPECT_EQ(settings.Parameter, u"GWS:WASSPNN"_s);
        EXPECT_EQ(settings.DataPath, u"/srv/iso"_s);
    }
}

TEST_F(GriddingOptionFile, ADataGroupGivesItsFrameFilesAndThemes)
{
    // The comma is the decimal separator while the file is read, yet the file mixes both forms:
    // XMin is written with a point and the level of Theme0 with a comma. Both must be read as
    // numbers, giving 3500000.5 and 0.5.
    TWFormatSettings german;
    german.DecimalSeparator = u',';
    TWFormatSettingsScope scope(german);
    TSurferIniFile ini(Write(u"[MainData]\nThmName=Groundwater\nXMin=3500000.5\nXMax=3510000\nYMin=5600000\n"
                             "YMax=5610000\nXLines=80\nMNrFile=points.txt\nOfwFile=rivers.txt\nAddData0=\n"
                             "AddData2=extra2.txt\nAddData1=extra1.txt\nBlankFile=border.bln\n"
                             "Interpolation=Kriging1\nSmoothContours=2\n"
                             "Theme0=DXF|0,5|Isolines|iso.lvl|iso.avl|1\n"
                             "Theme3=SHA|1|Areas|a.lvl|a.avl|0|a2.avl|areas|Label1\n"
                             "MesPoints=DAT||Points|||1\n"_s));
    const TSurferDataGroup group = ini.ReadData(u"MainData"_s, FSettings);
    EXPECT_EQ(FSettings.ThmName, u"Groundwater"_s);
    EXPECT_DOUBLE_EQ(group.XMin, 3500000.5);
    EXPECT_DOUBLE_EQ(group.XMax, 3510000);
    EXPECT_DOUBLE_EQ(group.YMin, 5600000);
    EXPECT_DOUBLE_EQ(group.YMax, 5610000);
    EXPECT_EQ(group.XLines, 80);
    // The file has no YLines key, so this is the default, whereas XLines takes the 80 from the
    // file.
    EXPECT_EQ(group.YLines, 50);
    EXPECT_EQ(group.MNrFile, u"points.txt"_s);
    EXPECT_EQ(group.OfwFile, u"rivers.txt"_s);
    // The files follow the number in the key, not the order of the lines: AddData2 is written
    // before AddData1 but comes second. The empty AddData0 adds no entry.
    EXPECT_EQ(group.AddDataFiles, (QStringList{u"extra1.txt"_s, u"extra2.txt"_s}));
    EXPECT_EQ(FSettings.BlankFile, u"border.bln"_s);
    EXPECT_EQ(FSettings.Interpolation, u"Kriging1"_s);
    EXPECT_EQ(FSettings.SmoothContour, 2);
    // Theme0, Theme3 and MesPoints make three. The missing numbers 1 and 2 do not end the search,
    // and the measuring points come after the numbered themes.
    ASSERT_EQ(FSettings.Themes.Count(), 3);
    // The items of a theme line are, in order: type, level, name, LVL, AVL, visible, then
    // optionally AVL2, DatName and label type. Empty items between two bars still hold their
    // place.
    const TGrdTheme& six = FSettings.Themes.Item(0);
    EXPECT_EQ(six.Typ, u"DXF"_s);
    EXPECT_DOUBLE_EQ(six.Level, 0.5);
    EXPECT_EQ(six.Name, u"Isolines"_s);
    EXPECT_EQ(six.LVL, u"iso.lvl"_s);
    EXPECT_EQ(six.AVL, u"iso.avl"_s);
    EXPECT_TRUE(six.Visible);
    // Six items leave the optional three empty.
    EXPECT_TRUE(six.AVL2.isEmpty());
    EXPECT_TRUE(six.DatName.isEmpty());
    EXPECT_TRUE(six.LabelTyp.isEmpty());
    const TGrdTheme& nine = FSettings.Themes.Item(1);
    EXPECT_FALSE(nine.Visible);
    EXPECT_EQ(nine.AVL2, u"a2.avl"_s);
    EXPECT_EQ(nine.DatName, u"areas"_s);
    EXPECT_EQ(nine.LabelTyp, u"Label1"_s);
    EXPECT_EQ(FSettings.Themes.Item(2).Typ, u"DAT"_s);
    // The level item of MesPoints is empty, which reads as 0 and raises no conversion error.
    EXPECT_DOUBLE_EQ(FSettings.Themes.Item(2).Level, 0.0);
    EXPECT_TRUE(FSettings.Themes.HasDXF());
    // Each text is a blank, the prefix that was passed in and the theme's name, in theme order.
    EXPECT_EQ(FSettings.Themes.SelectTexts(u"GW"_s), (QStringList{u" GWIsolines"_s, u" GWAreas"_s, u" GWPoints"_s}));
}

TEST_F(GriddingOptionFile, ANumberThatDoesNotReadRaisesTheConversionError)
{
    struct TCase
    {
        QString Text;
        QString Bad;
    };
    // The first three cases have their bad number in the MainData section, the last two in
    // sections for the later calls. For those two, ReadData must get through a file that has no
    // MainData section.
    const TCase cases[] = {
        {u"[MainData]\nXMin=1,5x\n"_s, u"1,5x"_s},
        {u"[MainData]\nYMax=12a\n"_s, u"12a"_s},
        {u"[MainData]\nTheme0=DXF|zwei|Iso|||1\n"_s, u"zwei"_s},
        {u"[Kriging1]\nSearchAngle=4 5\n"_s, u"4 5"_s},
        {u"[Variogram1]\nType=Linear\nSlope=steep\n"_s, u"steep"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        TSurferObj settings;
        TSurferIniFile ini(Write(c.Text));
        try {
            ini.ReadData(u"MainData"_s, settings);
            ini.ReadKriging(settings);
            ini.ReadVariogram(settings);
            // Reached only when none of the three calls raised. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "must raise";
        } catch (const EBorlexError& e) {
            // The message quotes the whole value as it stands in the file, including the blank in
            // "4 5", and not just the part that could not be read.
            EXPECT_EQ(QString::fromUtf8(e.what()).trimmed(), u"'"_s + c.Bad + u"' is not a valid floating point value"_s);
        }
    }
}

TEST_F(GriddingOptionFile, KrigingVariogramsAndLabelsAreFoundByTheirSections)
{
    TSurferIniFile ini(Write(u"[Kriging1]\nSearchDataPerSect=4\nSearchMinData=2\nSearchMaxEmpty=1\nSearchRad1=500\n"
                             "SearchRad2=300\nSearchAngle=22.5\nAnisotropyRatio=2\nAnisotropyAngle=45\n"
                             "Variogram1=Variogram1\nVariogram2=Variogram7\n"
                             "[Kriging2]\nVariogram1=Variogram5\n"
                             "[Variogram1]\nType=Linear\nSlope=0.25\nAnisotropyRatio=1\nAnisotropyAngle=0\n"
                             "[Label2]\nLabelFreqFirst=1\nLabelFreqSet=1\nLabelFreqSkip=3\nLabelFontSize=8\n"
                             "LabelFontFace=Sans\nOrientLabelsUpHill=1\n"
                             "[Label3]\nLabelFreqFirst=1\n"_s));
    ini.ReadKriging(FSettings);
    ini.ReadVariogram(FSettings);
    ini.ReadLabel(FSettings);
    ASSERT_EQ(FSettings.Interpolations.size(), 2u);
    // The set is found by the second argument, the section name. The first argument here is no
    // method at all and does not prevent the match.
    const TSurferKriging* first = FSettings.FindKriging(u"anything"_s, u"Kriging1"_s);
    ASSERT_NE(first, nullptr);
    // Only the variogram whose section exists.
    EXPECT_EQ(first->VariogramNames, QStringList{u"Variogram1"_s});
    // The text starts with a comma because it continues an argument list that is already begun.
    // Numbers appear in their shortest form, so 22.5 and 500 get no extra zeros.
    EXPECT_EQ(first->GetOptions(), u",SearchEnable:=true,SearchDataPerSect:=4,SearchMinData:=2,SearchMaxEmpty:=1,"
                                   "SearchRad1:=500,SearchRad2:=300,SearchAngle:=22.5,AnisotropyRatio:=2,"
                                   "AnisotropyAngle:=45"_s);
    const TSurferKriging* second = FSettings.FindKriging(u"srfKriging"_s, u"Kriging2"_s);
    ASSERT_NE(second, nullptr);
    // A variogram section that does not exist gives no components.
    EXPECT_TRUE(second->VariogramNames.isEmpty());
    // Kriging2 has no search or anisotropy keys, so no options are produced, not even the search
    // switch.
    EXPECT_TRUE(second->GetOptions().isEmpty());
    // The lookup is case sensitive, so the small k finds nothing and gives a null pointer.
    EXPECT_EQ(FSettings.FindKriging(u"srfKriging"_s, u"kriging1"_s), nullptr);

    ASSERT_EQ(FSettings.Variograms.size(), 1u);
    // Slope of the file becomes Param1. Unlike the kriging options this text has no leading comma
    // and puts a blank after each comma.
    EXPECT_EQ(FSettings.FindVariogram(u"Variogram1"_s)->GetVariogram(),
              u"VarioType:=Linear, Param1:=0.25, AnisotropyRatio:=1, AnisotropyAngle:=0"_s);
    // Power is absent from the file and keeps -1, the mark for a value that is not set; it does
    // not appear in the text above.
    EXPECT_DOUBLE_EQ(FSettings.Variograms[0].Power, -1.0);

    // There is no Label1 section, so a gap in the numbering must not stop the search for later
    // sections.
    ASSERT_EQ(FSettings.Labels.size(), 2u);
    const TSurferLabel* label = FSettings.FindLabel(u"Label2"_s);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->HasFrequencies());
    EXPECT_EQ(label->GetFrequencies(), u"FirstIndex:=1,NumberToSet:=1,NumberToSkip:=3"_s);
    EXPECT_EQ(label->LabelFontSize, 8);
    EXPECT_EQ(label->LabelFontFace, u"Sans"_s);
    EXPECT_TRUE(label->OrientLabelsUphill);
    EXPECT_EQ(label->CurveTolerance, -1);
    // Label3 gives only the first of the three frequency values, which is not enough for a
    // frequency text.
    EXPECT_FALSE(FSettings.FindLabel(u"Label3"_s)->HasFrequencies());
    EXPECT_EQ(FSettings.FindLabel(u"Label1"_s), nullptr);
}

TEST_F(GriddingOptionFile, AControlGroupGivesItsGridAndReplacesTheThemes)
{
    // This older theme must be gone after the read. If ReadControl appended instead of replacing,
    // the count below would be 2.
    FSettings.AddTheme(u"GRD||Old|||1"_s);
    TSurferIniFile ini(Write(u"[Control]\nThmName=Control\nControlGrid=reference\nTheme1=SHL|2|Lines|||1\n"
                             "MesPoints=DAT||Points|||1\n"_s));
    EXPECT_EQ(ini.ReadControl(u"Control"_s, FSettings), u"reference"_s);
    EXPECT_EQ(FSettings.ThmName, u"Control"_s);
    // Only Theme1 is taken. The MesPoints line, which gives a data group an extra theme, adds none
    // to a control group.
    ASSERT_EQ(FSettings.Themes.Count(), 1);
    EXPECT_EQ(FSettings.Themes.Item(0).Typ, u"SHL"_s);
    EXPECT_FALSE(FSettings.Themes.HasDXF());
}

TEST_F(GriddingOptionFile, AGridEntryGivesItsAreaInTheOrderOfTheStatement)
{
    TSUO_GrdEntry entry;
    EXPECT_TRUE(entry.GetArea().isEmpty());
    // The stored order is xMin/yMin/xMax/yMax, while the statement wants both x values first. The
    // second and third parts therefore change places: 5600000 ends up as yMin and 3510000.5 as
    // xMax.
    entry.Area = u"3500000/5600000/3510000.5/5610000"_s;
    EXPECT_EQ(entry.GetArea(), u",xMin:=3500000,xMax:=3510000.5,yMin:=5600000,yMax:=5610000"_s);
}

} // namespace GriddingOptionFileTest
