/*
 * Checks the gridding scripts that TSurferObj writes for dialects 6, 7 and 8, mostly by comparing
 * them byte by byte with golden files. A test sets the dialect and options, has an isoline or
 * difference script written into the current folder, and compares the result under the fixed name
 * GW_202003.bas. Further tests cover how the dialect follows from the program path, how the
 * command is built, and which names are refused. The current folder is state of the whole process,
 * so the fixture switches it before each test and puts it back afterwards.
 */
#include "BorlexTestSupport.h"
#include "export/gridding/TW_SurferObj.h"
#include "foundation/errors/EBorlexError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GriddingScriptTest {

// The folder macro must expand to a string literal, because it is joined with the rest of the path
// at compile time.
QString Golden(const char* name)
{
    return QStringLiteral(BORLEX_FIXTURES_DIR "/gridding/golden/") + QString::fromLatin1(name);
}

// The scripts are written into a folder of their own that is the current one, so that the grid
// names of the golden files stand as they are.
class GriddingScript : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Remembered before the switch is tried. Googletest calls TearDown even after a fatal
        // failure in SetUp, so FPrevious must already hold a usable path by then.
        FPrevious = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(FDir.path()));
    }
    // Runs before the members are destroyed, so the temporary folder is no longer the current one
    // when FDir removes it. Windows refuses to delete a current folder.
    void TearDown() override { QDir::setCurrent(FPrevious); }

    static TSUO_GrdEntry Entry(const QString& method, bool withArea)
    {
        TSUO_GrdEntry entry;
        entry.Method_nr = method;
        entry.Rows = 40;
        entry.Cols = 50;
        // Without an area the entry has no frame, and the script must do without the limits. The
        // text has the order xMin/yMin/xMax/yMax.
        if (withArea)
            entry.Area = u"3500000/5600000/3510000/5610000"_s;
        return entry;
    }

    // A kriging set with a search, an anisotropy ratio and two variograms.
    static void AddKriging(TSurferObj& settings)
    {
        TSurferKriging kriging;
        kriging.Name = u"Kriging1"_s;
        kriging.SearchDataPerSect = 4;
        kriging.SearchMinData = 2;
        kriging.SearchMaxEmpty = 1;
        kriging.SearchRad1 = 500;
        kriging.SearchRad2 = 300;
        kriging.SearchAngle = 22.5;
        kriging.AnisotropyRatio = 2;
        // The parts are linked by name alone: Interpolation names the kriging set, and these
        // entries name the variograms below. A changed spelling in one place would break the link
        // without a compile error.
        kriging.VariogramNames = {u"Variogram1"_s, u"Variogram2"_s};
        settings.Interpolations.push_back(kriging);
        settings.Interpolation = u"Kriging1"_s;
        TSurferVariogram linear;
        linear.Name = u"Variogram1"_s;
        linear.VarioType = u"srfVarLinear"_s;
        linear.Param1 = 0.25;
        linear.AnisotropyRatio = 1;
        linear.AnisotropyAngle = 0;
        TSurferVariogram nugget;
        nugget.Name = u"Variogram2"_s;
        nugget.VarioType = u"srfVarNugget"_s;
        nugget.Param1 = 0.5;
        // The nugget is stretched and turned while the linear variogram has the neutral ratio 1
        // and angle 0, so a mix-up of the two components shows in the golden file.
        nugget.AnisotropyRatio = 2;
        nugget.AnisotropyAngle = 45.5;
        settings.Variograms = {linear, nugget};
    }

    TSurferObj Settings(int dialect)
    {
        TSurferObj settings;
        // The dialect is set directly, so no program path is needed and SetVersion must not be
        // called afterwards: with an empty path it would set the dialect to 0.
        settings.VersionNr = dialect;
        return settings;
    }

    void ExpectGolden(const char* golden)
    {
        const QByteArray expected = ReadFileBytes(Golden(golden));
        // Guards against a comparison of nothing with nothing, which would pass. A fatal failure
        // leaves only this helper; the calling test carries on.
        ASSERT_FALSE(expected.isEmpty()) << golden;
        // The name is relative and fixed, so callers must write the script for the grid GW_202003.
        // Raw bytes are compared, which makes line ends part of the expectation.
        const QByteArray written = ReadFileBytes(u"GW_202003.bas"_s);
        EXPECT_EQ(written, expected) << golden << "\n--- written:\n" << written.constData();
    }

    QTemporaryDir FDir;
    QString FPrevious;
};

TEST_F(GriddingScript, TheDialectFollowsTheProgramFile)
{
    struct TCase
    {
        QString Path;
        int Dialect;
    };
    // Only the file name at the end of the path counts, in any letter case and with either kind of
    // slash. For scripter.exe, a 7 in the folder part gives dialect 7, otherwise it is 8;
    // gsmac32.exe gives 6. Other names, the .bak copy and an empty path give 0.
    const TCase cases[] = {
        {u"C:\\Programs\\Grids7\\Scripter\\Scripter.exe"_s, 7},
        {u"/opt/grids/v7/SCRIPTER.EXE"_s, 7},
        {u"/opt/grids/scripter/scripter.exe"_s, 8},
        {u"C:\\Programs\\Grids\\Scripter\\SCRIPTER.EXE"_s, 8},
        {u"C:\\Grids\\gsmac32.exe"_s, 6},
        {u"/opt/grids/GsMac32.Exe"_s, 6},
        {u"/usr/bin/borlex-gridhost"_s, 0},
        {u"/opt/grids/scripter.exe.bak"_s, 0},
        {QString(), 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Path.toStdString());
        TSurferObj settings;
        // A leftover value that no case expects. It proves that SetVersion also writes the 0 for
        // an unknown program and does not just keep the old dialect.
        settings.VersionNr = 5;
        settings.SurfPath = c.Path;
        settings.SetVersion();
        EXPECT_EQ(settings.VersionNr, c.Dialect);
    }
}

TEST_F(GriddingScript, TheCommandIsAnArgumentListOfTheDialect)
{
    struct TCase
    {
        int Dialect;
        QString Switch;
    };
    for (const TCase& c : {TCase{6, u"/x"_s}, TCase{7, u"-x"_s}, TCase{8, u"-x"_s}}) {
        SCOPED_TRACE(c.Dialect);
        TSurferObj settings = Settings(c.Dialect);
        // Both paths contain a blank. Program and arguments are passed on separately, so the
        // blanks need no quotes, and the script path must stay a single argument.
        settings.SurfPath = u"/opt/grid host/scripter.exe"_s;
        QString program;
        QStringList arguments;
        ASSERT_TRUE(settings.GetCommand(u"/data/iso lines/GW_202003"_s, program, arguments));
        EXPECT_EQ(program, u"/opt/grid host/scripter.exe"_s);
        EXPECT_EQ(arguments, (QStringList{c.Switch, u"/data/iso lines/GW_202003.bas"_s}));
    }
    // Without a known dialect there is no command: the call returns false and both outputs stay
    // empty.
    TSurferObj none = Settings(0);
    QString program;
    QStringList arguments;
    EXPECT_FALSE(none.GetCommand(u"GW_202003"_s, program, arguments));
    EXPECT_TRUE(program.isEmpty());
    EXPECT_TRUE(arguments.isEmpty());
}

TEST_F(GriddingScript, IsolineScriptsOfDialectsSixAndSevenEqualTheirGoldenFiles)
{
    struct TCase
    {
        int Dialect;
        const char* Method;
        bool Area;
        const char* Golden;
    };
    const TCase cases[] = {
        {6, "0", true, "iso6_area.bas"},
        {6, "6", false, "iso6_noarea.bas"},
        {7, "0", true, "iso7_area.bas"},
        {7, "6", false, "iso7_noarea.bas"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Golden);
        TSurferObj settings = Settings(c.Dialect);
        // Each case overwrites the script of the previous one, so the comparison has to follow
        // directly.
        settings.WriteSurfBasIso(u"GW_202003"_s, Entry(QString::fromLatin1(c.Method), c.Area), {});
        ExpectGolden(c.Golden);
    }
}

TEST_F(GriddingScript, DialectEightWithEveryThemeLabelsSmoothingBlankingAndKrigingEqualsItsGoldenFile)
{
    // The path is relative and therefore lies in the temporary folder. GVHome below is "gv/", so
    // the level file named by the Lines theme is found under LEGENDEN there.
    ASSERT_TRUE(QDir().mkpath(u"gv/LEGENDEN"_s));
    QFile level(u"gv/LEGENDEN/iso.lvl"_s);
    ASSERT_TRUE(level.open(QIODevice::WriteOnly));
    level.close();
    TSurferObj settings = Settings(8);
    AddKriging(settings);
    settings.GVHome = u"gv/"_s;
    settings.BlankFile = u"border.bln"_s;
    settings.SmoothContour = 2;
    TSurferLabel label;
    label.Name = u"Label1"_s;
    label.LabelFreqFirst = 1;
    label.LabelFreqSet = 1;
    label.LabelFreqSkip = 3;
    label.CurveTolerance = 2;
    label.LabelLabelDist = 5;
    label.LabelEdgeDist = 0;
    label.LabelFontFace = u"Sans"_s;
    label.LabelFontSize = 8;
    label.OrientLabelsUphill = true;
    settings.Labels.push_back(label);
    // The ninth item names the label set, so the empty items before it must be kept. The name has
    // to equal that of the label pushed above.
    settings.AddTheme(u"DXF|0.5|Iso|||1|||Label1"_s);
    settings.AddTheme(u"SHL|0|Lines|iso.lvl||1"_s);
    settings.AddTheme(u"SHA|-1|Areas|||1"_s);
    settings.AddTheme(u"SHP|1|Points|||1"_s);
    // A grid theme in small letters, naming a label set that does not exist.
    settings.AddTheme(u"grd|2|Grid|||1|||Label9"_s);
    settings.WriteSurfBasIso(u"GW_202003"_s, Entry(u"1"_s, true), TSU_ProcessOption::tsu_ArcInfoGrid);
    ExpectGolden("iso8_themes.bas");
}

TEST_F(GriddingScript, DialectEightWithKrigingAndNoFrameDeclaresTheComponentsButDoesNotUseThem)
{
    TSurferObj settings = Settings(8);
    AddKriging(settings);
    settings.WriteSurfBasIso(u"GW_202003"_s, Entry(u"1"_s, false), {});
    ExpectGolden("iso8_kriging_noarea.bas");
    // The golden file already covers this, but the separate check keeps the rule in force when the
    // golden file is renewed.
    EXPECT_FALSE(ReadFileBytes(u"GW_202003.bas"_s).contains(",KrigVariogram := components"));
}

TEST_F(GriddingScript, DifferenceScriptsEqualTheirGoldenFiles)
{
    struct TCase
    {
        int Dialect;
        bool Themes;
        const char* Golden;
    };
    const TCase cases[] = {
        {6, false, "dif6.bas"},
        {7, false, "dif7.bas"},
        {8, false, "dif8_nothemes.bas"},
        {8, true, "dif8_themes.bas"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Golden);
        TSurferObj settings = Settings(c.Dialect);
        TSU_ProcessOptions options;
        if (c.Themes) {
            settings.BlankFile = u"border.bln"_s;
            settings.AddTheme(u"SHL|1.25|Lines|||1"_s);
            options = TSU_ProcessOption::tsu_ArcInfoGrid;
        }
        // The first name is the grid to be made and gives the script its name; the second and the
        // last are the two input grids.
        settings.WriteSurfBasDif(u"GW_202003"_s, u"GW_202002"_s, options, u"GW_202001"_s);
        ExpectGolden(c.Golden);
    }
}

TEST_F(GriddingScript, DialectZeroWritesNoScript)
{
    // Both calls must return without an error, and the missing file shows that neither wrote
    // anything.
    TSurferObj settings = Settings(0);
    settings.WriteSurfBasIso(u"GW_202003"_s, Entry(u"0"_s, true), {});
    settings.WriteSurfBasDif(u"GW_202003"_s, u"GW_202002"_s, {}, u"GW_202001"_s);
    EXPECT_FALSE(QFile::exists(u"GW_202003.bas"_s));
}

TEST_F(GriddingScript, APathOrNameThatWouldChangeTheScriptIsRefusedBeforeAnythingIsWritten)
{
    struct TCase
    {
        const char* Name;
        QString Grid;
        QString MinGrid;
        QString Blank;
        QString Face;
    };
    // In the script these values stand between quotes. A quote would end the string early and a
    // line break would end the statement, so the rest of the name would be read as script code.
    // The last case does both at once.
    const TCase cases[] = {
        {"quote in the grid", u"GW\"x"_s, u"A"_s, QString(), QString()},
        {"line feed in the grid", u"GW\nx"_s, u"A"_s, QString(), QString()},
        {"carriage return in the input grid", u"GW_202003"_s, u"A\rB"_s, QString(), QString()},
        {"quote in the blank file", u"GW_202003"_s, u"A"_s, u"b\".bln"_s, QString()},
        {"quote in the label face", u"GW_202003"_s, u"A"_s, QString(), u"Sans\")\r\nShell"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case runs for three dialects and both kinds of script, six runs in all, since every
        // writer has to make the check itself.
        for (int dialect : {6, 7, 8}) {
            for (bool difference : {false, true}) {
                TSurferObj settings = Settings(dialect);
                settings.BlankFile = c.Blank;
                TSurferLabel label;
                label.Name = u"Label1"_s;
                label.LabelFontFace = c.Face;
                settings.Labels.push_back(label);
                try {
                    if (difference)
                        settings.WriteSurfBasDif(c.Grid, c.MinGrid, {}, u"B"_s);
                    else
                        settings.WriteSurfBasIso(c.Grid, Entry(u"0"_s, true), {});
                    // The input grids belong to the difference only.
                    if (!difference && c.Grid == u"GW_202003"_s && c.Blank.isEmpty() && c.Face.isEmpty()) {
                        // The one allowed combination: the bad name is an input grid, which an
                        // isoline script does not use. The script is really written, so it has to
                        // be removed, or the later check that no file exists would fail for the
                        // next run.
                        EXPECT_TRUE(QFile::remove(c.Grid + u".bas"_s));
                        continue;
                    }
                    ADD_FAILURE() << "dialect " << dialect << " must refuse";
                } catch (const EBorlexError& e) {
                    EXPECT_EQ(e.WDError(), 1709);
                    // The message names the script file with the offending characters unchanged.
                    EXPECT_TRUE(QString::fromUtf8(e.what()).contains(c.Grid + u".bas"_s)) << e.what();
                }
                EXPECT_FALSE(QFile::exists(c.Grid + u".bas"_s)) << dialect;
            }
        }
    }
}

} // namespace GriddingScriptTest
