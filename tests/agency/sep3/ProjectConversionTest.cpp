// The conversion of whole projects: an outside SQLite database of older boreholes converted into
// a destination on each backend; the rows are read back with the backends' own clients and the
// protocol files from the folder of the list file.
#include "DatabaseClientRows.h"
#include "ObjectTestSupport.h"
#include "ProjectConversionFixture.h"
#include "RegisteredDatabaseTestSupport.h"
#include "Sep3FixtureDictionaries.h"

#include "agency/sep3/TSep3ProjectConversion.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "dictionaries/model/TDictionaryObjectServices.h"
#include "dictionaries/model/TObjectDictionaryServices.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_TextFiles.h"
#include "import/conversion/TW_ObjectConversion.h"
#include "import/conversion/TW_ObjectConversions.h"
#include "import/conversion/TW_ObjectConvertConfig.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace ProjectConversionTest {

using namespace Qt::StringLiterals;
using namespace ProjectConversionFixture;

// Sets up a source with three projects and a destination that already has one of them. A test
// calls OpenBoth, which also writes the configuration, then Run with its settings, and compares
// the destination's rows and the protocol files. The source is SQLite on every backend; only the
// destination changes.
class ProjectConversion : public RegisteredDatabaseTest
{
protected:
    void SetUp() override
    {
        // Remembers whether the system definitions were missing and are loaded here, so that
        // TearDown frees them only in that case and leaves definitions set up elsewhere alone.
        FSystem = !SystemObjectTypeDefinitions();
        if (FSystem) {
            auto system = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
            system->LoadBorlexClassFromFile(u":/syslib/LTPDEF.SYS"_s, true);
            SetSystemObjectTypeDefinitions(std::move(system));
        }
    }
    void TearDown() override
    {
        // The base class is torn down first, while the system definitions are still in place;
        // freeing them comes last.
        RegisteredDatabaseTest::TearDown();
        if (FSystem)
            FreeSystemObjectTypeDefinitions();
    }

    // "Target" on the backend holding PRJ003 already, "Source" a SQLite file with PRJ001 (four
    // boreholes), PRJ002 (one) and PRJ003 (one).
    void OpenBoth(TPJO_Database& setup)
    {
        // No definitions are passed, so the types come from the system definitions that SetUp made
        // sure of.
        PrepareDatabase(setup);
        // PRJ003 exists on both sides. The conversion is expected to pass over it, which the first
        // test checks by its missing protocol.
        AddTestProject(setup, u"PRJ003"_s);
        FSourceFolder = FDir.filePath(u"source"_s);
        ASSERT_TRUE(QDir().mkpath(FSourceFolder));
        {
            // This setup connection ends with the block, before the same file is opened as the
            // registered database "Source".
            TPJO_Database source(FDC_DataBase, u"SourceSetup"_s);
            QString whyNot;
            ASSERT_TRUE(OpenTestConnection(source, TTestBackend::SQLite, FSourceFolder, whyNot));
            PrepareDatabase(source);
            for (const QString& id : {u"PRJ001"_s, u"PRJ002"_s, u"PRJ003"_s})
                AddTestProject(source, id);
        }
        const QString ini = u"[SystemDataBases]\n1=Target\n2=Source\n\n[Target]\nFireDACConnection="_s +
                            BackendConnection() + u"\n\n[Source]\nFireDACConnection="_s +
                            TestConnectionString(TTestBackend::SQLite, FSourceFolder) + u"\n"_s;
        TWClass_Databases& databases = Start(ini);
        FTarget = databases.OpenDB(u"Target"_s, QString(), QString(), true);
        FSource = databases.OpenDB(u"Source"_s, QString(), QString(), true);
        ASSERT_NE(FTarget, nullptr);
        ASSERT_NE(FSource, nullptr);
        // The names serve the tests as much as the numbers do: "12a-b7" is the one excluded by a
        // pattern, "13a-b7" the one a trigger refuses. 9998 leaves a gap in the numbering, so that
        // number and position in the list differ.
        const std::pair<int32_t, QString> boreholes[] = {
            {1, u"Bohrung 1"_s}, {2, u"12a-b7"_s}, {3, u"13a-b7"_s}, {9998, u"Bohrung 9998"_s}};
        for (const auto& [number, name] : boreholes)
            StoreSep1Borehole(*FSource, u"PRJ001"_s, number, name);
        StoreSep1Borehole(*FSource, u"PRJ002"_s, 1, u"Bohrung 21"_s);
        StoreSep1Borehole(*FSource, u"PRJ003"_s, 1, u"Bohrung 31"_s);
        // The converter wants this file when it is constructed, so it has to be written before
        // Run.
        WriteStandardConfiguration();
        // The closing slash matters, as FileLines and the tests append the file name directly.
        FProtocols = FDir.filePath(u"protocols"_s) + u'/';
        ASSERT_TRUE(QDir().mkpath(FProtocols));
    }

    void Run(const TSep3ProjectConversionSettings& settings)
    {
        // These objects must outlive the conversion. They are destroyed in reverse order: the
        // converter first, then the scope, then the services it refers to, and the lists last.
        TSep3FixtureDictionaries lists;
        TDictionaryObjectServices services;
        TObjectDictionaryServicesScope servicesScope(services);
        TSep3ProjectConversion conversion;
        conversion.SetProtocolFolder(FProtocols);
        // All three projects are offered to the run; which of them are converted depends on the
        // settings and on what the destination already has.
        conversion.Run(*FSource, {u"PRJ001"_s, u"PRJ002"_s, u"PRJ003"_s}, *FTarget, settings);
    }

    QStringList TargetRows(const QString& sql) const
    {
        return DatabaseClientRows(GetParam(), FDir.filePath(u"test.db"_s), sql);
    }
    // The lines of a protocol file, which end with CR LF.
    QStringList FileLines(const QString& name) const
    {
        // A missing file gives the single line "<missing>", so a comparison fails with a readable
        // text and a size check stops the test before a line is indexed.
        QFile file(FProtocols + name);
        if (!file.open(QIODevice::ReadOnly))
            return {u"<missing>"_s};
        QString text = QString::fromUtf8(file.readAll());
        // EXPECT instead of ASSERT, because ASSERT can only be used in functions that return void.
        EXPECT_TRUE(text.endsWith(u"\r\n"_s));
        // Without dropping the last line break, split would add an empty line at the end.
        text.chop(2);
        return text.split(u"\r\n"_s);
    }

    bool FSystem = false;
    QString FSourceFolder;
    QString FProtocols;
    TWClass_Database* FTarget = nullptr;
    TWClass_Database* FSource = nullptr;
};

// The first two lines name the table and the field; the project ids follow from the third line on.
const QStringList ListFile = {u"PROJEKTE"_s, u"PRJ_ID"_s, u"PRJ001"_s, u"PRJ002"_s, u"PRJ003"_s};

TEST_P(ProjectConversion, TheMissingProjectsAreConvertedWithTheirProtocolsAndTheExcludedBoreholesLeftOut)
{
    BORLEX_CLEAN_BACKEND(setup);
    OpenBoth(*setup);
    TSep3ProjectConversionSettings settings;
    settings.ProjectIDs = ListFile;
    // Neither an empty field nor a text that is no number sets a bound.
    settings.StartLocID = u"x"_s;
    settings.EndLocID = QString();
    // Upper-case B against the name "12a-b7": the pattern is matched without regard to case.
    settings.ExcludedNames = {u"12?-B*"_s};
    Run(settings);

    // "12a-b7" is left out; PRJ003 was there already.
    EXPECT_EQ(TargetRows(u"SELECT PRJ_ID, LOCID, LOCTYPE FROM BORLEX_LOC_LOCREG ORDER BY PRJ_ID, LOCID"_s),
              (QStringList{u"PRJ001|1|ABDBSEP3"_s, u"PRJ001|3|ABDBSEP3"_s, u"PRJ001|9998|ABDBSEP3"_s,
                           u"PRJ002|1|ABDBSEP3"_s}));
    // PRJ003 is listed because OpenBoth created it, though no borehole was added to it.
    EXPECT_EQ(TargetRows(u"SELECT PRJ_ID, PRJ_NAME FROM LOCPRMGR ORDER BY PRJ_ID"_s),
              (QStringList{u"PRJ001|Site PRJ001"_s, u"PRJ002|Site PRJ002"_s, u"PRJ003|Site PRJ003"_s}));
    EXPECT_FALSE(QFile::exists(FProtocols + u"PRJ003.txt"_s));
    const QStringList lines = FileLines(u"PRJ001.txt"_s);
    // The lines up to index 13 are needed below, so a shorter file ends the test here instead of
    // reading past the list.
    ASSERT_GE(lines.size(), 14);
    EXPECT_EQ(lines[0], u"S3ConvProtokoll: 1.1"_s);
    EXPECT_TRUE(
        QRegularExpression(u"^Start: \\d\\d.\\d\\d.\\d{4} \\d\\d:\\d\\d$"_s).match(lines[1]).hasMatch())
        << lines[1].toStdString();
    EXPECT_TRUE(
        QRegularExpression(u"^Ende:  \\d\\d.\\d\\d.\\d{4} \\d\\d:\\d\\d$"_s).match(lines[2]).hasMatch())
        << lines[2].toStdString();
    // Four boreholes less the excluded one make 3, and 3 times five layers make the 15 of the next
    // line.
    EXPECT_EQ(lines[3], u"Anzahl der Bohrungen:  3"_s);
    // Five layers per borehole, each OK or faulty once.
    EXPECT_EQ(lines[4], u"Schichtanzahl: \t15"_s);
    const QRegularExpression done(u"^davon \t(\\d+) OK$"_s);
    const QRegularExpression faulty(u"^und \t(\\d+) fehlerhaft\\.$"_s);
    // Returns the captured count, or -1 for a line that does not fit the pattern. A badly formed
    // line thus also spoils the sum below: 15 and -1 give 14.
    const auto number = [](const QRegularExpression& pattern, const QString& line) {
        const QRegularExpressionMatch match = pattern.match(line);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    };
    // How the 15 layers split into good and faulty ones is left open; only the total is fixed.
    EXPECT_EQ(number(done, lines[5]) + number(faulty, lines[6]), 15);
    EXPECT_EQ(lines[7], QString());
    EXPECT_TRUE(lines[8].startsWith(u"Subschichten: \t"_s));
    // For the sublayers just the form of the lines is checked, since any count other than -1
    // passes.
    EXPECT_NE(number(done, lines[9]), -1);
    EXPECT_NE(number(faulty, lines[10]), -1);
    EXPECT_EQ(lines[11], QString(30, u'='));
    EXPECT_EQ(lines[12], QString());
    // The converter's messages follow, its block per borehole.
    EXPECT_TRUE(lines.mid(13).contains(u"Bohrung 1/B1: "_s));
    // value(3) gives an empty string when the file is missing or too short, so the check fails
    // without an index out of range.
    EXPECT_EQ(FileLines(u"PRJ002.txt"_s).value(3), u"Anzahl der Bohrungen:  1"_s);
}

TEST_P(ProjectConversion, OneProjectTypedInLowerCaseIsTheOnlyOneAndTheBoundsHold)
{
    BORLEX_CLEAN_BACKEND(setup);
    OpenBoth(*setup);
    TSep3ProjectConversionSettings settings;
    settings.ProjectIDs = ListFile;
    settings.OnlyProject = u"prj001"_s;
    // Both bounds are inclusive: of 1, 2, 3 and 9998 the numbers 2 and 3 remain. With no excluded
    // names in this run, "12a-b7" (number 2) is converted too.
    settings.StartLocID = u"2"_s;
    settings.EndLocID = u"3"_s;
    Run(settings);
    EXPECT_EQ(TargetRows(u"SELECT PRJ_ID, LOCID FROM BORLEX_LOC_LOCREG ORDER BY PRJ_ID, LOCID"_s),
              (QStringList{u"PRJ001|2"_s, u"PRJ001|3"_s}));
    // PRJ002 is in the list file as well, but OnlyProject keeps it out, so it must not leave a
    // protocol.
    EXPECT_FALSE(QFile::exists(FProtocols + u"PRJ002.txt"_s));
}

TEST_P(ProjectConversion, ABoreholeThatFailsLeavesItsErrorFileAndCounts)
{
    BORLEX_CLEAN_BACKEND(setup);
    OpenBoth(*setup);
    // The trigger is created through the destination's setup connection once OpenBoth has filled
    // the source, so it affects the converted boreholes only. SQLite takes the condition and the
    // error in the trigger itself.
    if (GetParam() == TTestBackend::SQLite) {
        setup->ExecuteSQL(
            u"CREATE TRIGGER REFUSE13 BEFORE INSERT ON BORLEX_LOC_LOCREG WHEN NEW.LONGNAME = '13a-b7' "
            "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"_s);
    } else {
        // PostgreSQL runs a trigger through a function, which must exist before the trigger that
        // names it. RETURN NEW lets all other rows through unchanged.
        setup->ExecuteSQL(
            u"CREATE OR REPLACE FUNCTION REFUSE13() RETURNS trigger AS $$ BEGIN IF NEW.LONGNAME = "
            "'13a-b7' THEN RAISE EXCEPTION 'refused by the test'; END IF; RETURN NEW; END $$ "
            "LANGUAGE plpgsql"_s);
        setup->ExecuteSQL(u"CREATE TRIGGER REFUSE13 BEFORE INSERT ON BORLEX_LOC_LOCREG FOR EACH ROW EXECUTE "
                          "FUNCTION REFUSE13()"_s);
    }
    TSep3ProjectConversionSettings settings;
    settings.ProjectIDs = ListFile;
    settings.OnlyProject = u"PRJ001"_s;
    Run(settings);
    // Number 9998 comes after the refused borehole and still arrives, so one failure does not end
    // the run or undo what was converted before.
    EXPECT_EQ(TargetRows(u"SELECT LOCID FROM BORLEX_LOC_LOCREG ORDER BY LOCID"_s),
              (QStringList{u"1"_s, u"2"_s, u"9998"_s}));
    // The third listed borehole (from 0: position 2).
    const QStringList error = FileLines(u"PRJ001_2.txt"_s);
    ASSERT_GE(error.size(), 3);
    EXPECT_EQ(error[0], u"aktuelle Bohrung: 13a-b7"_s);
    EXPECT_EQ(error[1], QString());
    EXPECT_TRUE(error.join(u'\n').contains(u"refused by the test"_s)) << error.join(u'\n').toStdString();
    // The count includes the borehole that failed: 4 here, although three were stored.
    EXPECT_EQ(FileLines(u"PRJ001.txt"_s).value(3), u"Anzahl der Bohrungen:  4"_s);
}

TEST_P(ProjectConversion, AMissingConfigurationFileIsRefused)
{
    BORLEX_CLEAN_BACKEND(setup);
    OpenBoth(*setup);
    // OpenBoth has written the file, so it has to be removed again for this case.
    QFile::remove(TWClass_ObjectConvertConfig::StandardFileName());
    try {
        // The constructor alone must throw; no run is started. Reaching FAIL means that the
        // missing file went unnoticed.
        TSep3ProjectConversion conversion;
        FAIL() << "no configuration";
    } catch (const EBorlexError& e) {
        // The exception carries a list of messages, and the last one is compared.
        EXPECT_EQ(e.Errors().last(), LocalizedString(6100));
    }
}

TEST_P(ProjectConversion, AConfigurationWithoutTheSourceTypeIsRefused)
{
    BORLEX_CLEAN_BACKEND(setup);
    OpenBoth(*setup);
    // A configuration that reads but converts only the older type, not the site's source type.
    auto config = TW_Borlex::CreateRoot<TWClass_ObjectConvertConfig>();
    TWClass_ObjectConversion& older = *config->GetObjectConversions()->AddConversion();
    older.SetObjectTypes(u"TRMSTDV1"_s);
    older.AddDefaultFieldMaps();
    // Replaces the configuration that OpenBoth wrote, which does contain the source type.
    config->SaveBorlexClassToFile(TWClass_ObjectConvertConfig::StandardFileName());
    // The expected message names this type, so the test stops here if the source type were a
    // different one.
    ASSERT_EQ(TSep3ProjectConversion::SourceTypeOfSpecialFunctions(), u"TRMBENV1"_s);
    try {
        TSep3ProjectConversion conversion;
        FAIL() << "no conversion of the source type";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.Errors().last(), LocalizedStringFmt(6097, {u"TRMBENV1"_s}));
    }
}

BORLEX_INSTANTIATE_BACKEND_TESTS(ProjectConversion);

TEST(ProjectConversionRules, NamePatternsAndBounds)
{
    // Two stars at the end want at least one character more, as everywhere in the system.
    const struct
    {
        const char16_t* Name;
        const char16_t* Pattern;
        bool Matches;
    } patterns[] = {
        {u"12a-b7", u"12?-B*", true},   {u"12A-B", u"12?-b*", true}, {u"12ab-b7", u"12?-B*", false},
        {u"x12a-b7", u"12?-B*", false}, {u"B1", u"*", true},         {u"", u"*", true},
        {u"B1", u"b?", true},           {u"B12", u"b?", false},      {u"B1", u"*1*", true},
        {u"a", u"a**", false},          {u"ab", u"A**", true},
    };
    for (const auto& c : patterns)
        EXPECT_EQ(
            TSep3ProjectConversion::MatchesPattern(QString::fromUtf16(c.Name), QString::fromUtf16(c.Pattern)),
            c.Matches)
            << QString::fromUtf16(c.Name).toStdString() << " ~ "
            << QString::fromUtf16(c.Pattern).toStdString();
    // Spaces around a number are accepted, and neither 10000 nor -3 is cut to a range. "1,5" is no
    // whole number and therefore no bound.
    const struct
    {
        const char16_t* Text;
        bool Bound;
        int32_t Value;
    } bounds[] = {{u"0", true, 0},   {u"10000", true, 10000}, {u"", false, 0},  {u"1,5", false, 0},
                  {u"ab", false, 0}, {u" 7 ", true, 7},       {u"-3", true, -3}};
    for (const auto& c : bounds) {
        int32_t value = 0;
        EXPECT_EQ(TSep3ProjectConversion::ReadBound(QString::fromUtf16(c.Text), value), c.Bound);
        // Where no bound is read, the value must still be the 0 it was set to.
        EXPECT_EQ(value, c.Value);
    }
    // The two heading lines are not counted: three lines give one project. With the headings alone
    // the summary is empty.
    EXPECT_EQ(TSep3ProjectConversion::ListFileSummary({u"PROJEKTE"_s, u"PRJ_ID"_s, u"PRJ001"_s}),
              u"PROJEKTE.PRJ_ID: 1 "_s + LocalizedString(2991));
    EXPECT_EQ(TSep3ProjectConversion::ListFileSummary({u"PROJEKTE"_s, u"PRJ_ID"_s}), QString());
    // Ids of the source database never lead a file out of the protocol folder.
    EXPECT_EQ(TSep3ProjectConversion::FileNamePart(u"PRJ001"_s), u"PRJ001"_s);
    // Each dot and slash is replaced one for one: "../" becomes three underscores, and the second
    // slash a fourth, which gives "___x_a". Letters, digits, hyphen and underscore stay as they
    // are.
    EXPECT_EQ(TSep3ProjectConversion::FileNamePart(u"../x/a"_s), u"___x_a"_s);
    EXPECT_EQ(TSep3ProjectConversion::FileNamePart(u"a\\b-_c"_s), u"a_b-_c"_s);
}

TEST(ProjectConversionRules, ListFilesOfOtherProgramsAreRead)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The same kind of list with different line breaks and encodings. In the last row the single
    // byte FC is not valid UTF-8 and must be read as Windows-1252, while C3 BC is the same letter
    // in UTF-8. The three mark bytes must not end up in the first line. A hex escape swallows any
    // hex digits after it, so the letter following one here must not be A to F.
    const struct
    {
        const char* Name;
        QByteArray Bytes;
        QStringList Lines;
    } files[] = {
        {"crlf.txt", "PROJEKTE\r\nPRJ_ID\r\nPRJ001\r\n", {u"PROJEKTE"_s, u"PRJ_ID"_s, u"PRJ001"_s}},
        {"lf-no-last-break.txt", "PROJEKTE\nPRJ_ID\nPRJ001", {u"PROJEKTE"_s, u"PRJ_ID"_s, u"PRJ001"_s}},
        {"utf8-mark.txt",
         "\xEF\xBB\xBFPROJEKTE\r\nPRJ_ID\r\nM\xC3\xBCX\r\n",
         {u"PROJEKTE"_s, u"PRJ_ID"_s, u"M\u00FCX"_s}},
        {"windows-1252.txt", "PROJEKTE\r\nPRJ_ID\r\nM\xFCX\r\n", {u"PROJEKTE"_s, u"PRJ_ID"_s, u"M\u00FCX"_s}},
    };
    for (const auto& c : files) {
        const QString name = folder.filePath(QString::fromLatin1(c.Name));
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.Bytes);
        // Closing writes the buffered bytes out before ReadListFile opens the file by name.
        file.close();
        EXPECT_EQ(TSep3ProjectConversion::ReadListFile(name), c.Lines) << c.Name;
    }
    const QString missing = folder.filePath(u"missing.txt"_s);
    try {
        TSep3ProjectConversion::ReadListFile(missing);
        FAIL() << "a missing list file was read";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.Errors().last(), LocalizedStringFmt(1044, {missing}));
    }
    // A list larger than any exchange text is refused before it is read.
    QFile large(folder.filePath(u"large.txt"_s));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // resize gives the file its length without writing any content; one byte over the limit is the
    // smallest size that must be refused.
    ASSERT_TRUE(large.resize(Ext_ExchangeTextMaxBytes + 1));
    large.close();
    EXPECT_THROW(TSep3ProjectConversion::ReadListFile(large.fileName()), EBorlexError);
}

} // namespace ProjectConversionTest
