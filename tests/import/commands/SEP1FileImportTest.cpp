// The SEP1 import of the objects node: files, a catalogue and damaged input into a registered
// database with the shipped borehole type of the older standard ("TRMSTDV1").
#include "../../objects/ObjectLifeCycleSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "import/TImportExportFilters.h"
#include "import/commands/TSEP1FileImport.h"
#include "objects/TSVO_SEPFltrs.h"
#include "shell/start/TW_SystemLibraryLoad.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SEP1FileImportTest {

using ObjectLifeCycle::Project;

// One borehole as plain text, the input of SepLines. Values go into the file as written, so
// "3512400.00" and "2.00" of B13 test that the zeros are gone when "3512400" and "2" are read
// back.
struct TBorehole
{
    QString Prefix; // map sheet, archive and archive number: ten characters
    QString Comment;
    QString Name;
    QString X;
    QString Y;
    QString Place;
    QString Drilled; // DDMMYYYY
    QString Author;
    QStringList Layers;
};

// The lines of the borehole as the filter "TRMSTDV1" of the default library reads them.
QStringList SepLines(const TBorehole& b)
{
    QStringList lines{b.Comment};
    // The columns count: ten for the prefix, three for the line number, 25 for the name, a blank,
    // eleven for X, a blank and eleven for Y, 62 in all. The justifying calls pad but do not cut,
    // so a name over 25 characters would push both coordinates to the right.
    lines.append(b.Prefix + u"001"_s + b.Name.leftJustified(25) + u' ' + b.X.rightJustified(11) + u' ' +
                 b.Y.rightJustified(11));
    lines.append(b.Prefix + u"002"_s + b.Place.leftJustified(25) + u' ' + b.Drilled.leftJustified(8) + u' ' +
                 b.Author);
    // Layers are numbered from 100, so B12 gets 100 and 101. The number keeps its three digits for
    // up to 900 layers.
    for (qsizetype i = 0; i < b.Layers.size(); ++i)
        lines.append(b.Prefix + QString::number(100 + i) + b.Layers[i]);
    return lines;
}

const TBorehole B12{u"3624HY0012"_s, u"Ortsumgehung Nord"_s, u"B 12"_s, u"3512345.67"_s, u"5712345.89"_s,
                    u"Musterstadt"_s, u"15031998"_s, u"Dr. Muster"_s,
                    {u"1.50/q/S,u/Sand/gb$"_s, u"4.20/t/T/Ton/gr$"_s}};
const TBorehole B13{u"3624HY0013"_s, u"Ortsumgehung Sued"_s, u"B 13"_s, u"3512400.00"_s, u"5712400.00"_s,
                    u"Musterdorf"_s, u"01041999"_s, u"Schmidt"_s, {u"2.00/q/G/Kies/br$"_s}};
const TBorehole B14{u"3625GE0014"_s, u"Bahnhof"_s, u"B 14"_s, u"3512500.50"_s, u"5712500.50"_s, u"Neustadt"_s,
                    u"02052000"_s, u"Meier"_s, {u"0.80/q/U/Schluff/gb$"_s, u"3.00/t/S/Sand/ws$"_s}};

class SEP1FileImport : public ObjectLifeCycle::TObjectLifeCycleTest
{
protected:
    void SetUp() override
    {
        // absolutePath ends without a slash, so one is added. The filter that the imports use
        // belongs to the library, which must be loaded before them.
        const QString folder = QFileInfo(QStringLiteral(BORLEX_UNITCONVERSION_FILE)).absolutePath() + u'/';
        LoadSystemLibrary(folder);
    }
    void TearDown() override
    {
        FreeSystemLibrary();
        ObjectLifeCycle::TObjectLifeCycleTest::TearDown();
    }

    // Returns the full path, which the error messages are compared with. ASSERT needs a void
    // function, so a failed open is reported by EXPECT. A second call with the same name replaces
    // the file.
    QString WriteFile(const QString& name, const QStringList& lines)
    {
        const QString path = FDir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Latin-1 writes one byte per character, which keeps the columns and the raw bytes of the
        // damaged input. The file is closed on return, before an import opens it.
        file.write((lines.join(u"\r\n"_s) + u"\r\n"_s).toLatin1());
        return path;
    }

    // "LONGNAME|PROJEKT|XCOORD|YCOORD|BRGORT|BOHRZ_VON|AUTOR|TK25|BRGTYP|ARNUMMER|layers" of each
    // stored object, read back from the database.
    QStringList Stored(TWClass_Database& database, const std::vector<int32_t>& ids, const QStringList& extra = {})
    {
        QStringList rows;
        TObjectDatabaseAccess access(*database.WDODatabase(), &database);
        for (const int32_t id : ids) {
            auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
            access.OBJECT_LoadData(*object, Project, id);
            QStringList values;
            for (const QString& field : QStringList{u"LONGNAME"_s, u"PROJEKT"_s, u"XCOORD"_s, u"YCOORD"_s,
                                                    u"BRGORT"_s, u"BOHRZ_VON"_s, u"AUTOR"_s, u"TK25"_s,
                                                    u"BRGTYP"_s, u"ARNUMMER"_s} +
                                            extra)
                values.append(object->GENDATA_GetFieldContent(field));
            const TWClass_Table* layers = object->TABLES_FindTable(u"TRMSVGEO"_s);
            QStringList depths;
            // An object without the layer table gives an empty last value, as the null check ends
            // the loop at once.
            for (int32_t r = 0; layers && r < layers->RecordCount(); ++r)
                depths.append(layers->GetRecord(r)->GetValue(u"DEPTH"_s));
            values.append(depths.join(u' '));
            rows.append(values.join(u'|'));
        }
        return rows;
    }

    // Meridian 0 leaves the coordinates alone; the test that passes 3 expects the 12° strip. SaveX
    // and SaveY name object fields that the tests read back as extras.
    static TSEP1FileImport::TSettings Settings(int32_t meridian = 0)
    {
        TSEP1FileImport::TSettings settings;
        settings.ObjectType = u"TRMSTDV1"_s;
        settings.Meridian = meridian;
        settings.SaveX = u"BEARBEITER"_s;
        settings.SaveY = u"AUFTRAG"_s;
        return settings;
    }
};

TEST_P(SEP1FileImport, TheShippedFilterReadsEachFileIntoANewObject)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    ASSERT_TRUE(SystemSEPFilters() && SystemSEPFilters()->GetFltr(u"trmstdv1"_s));
    const QStringList files{WriteFile(u"b12.hy"_s, SepLines(B12)), WriteFile(u"b13.hy"_s, SepLines(B13)),
                            WriteFile(u"b14.ge"_s, SepLines(B14))};
    TSEP1FileImport import(database, Project, Settings());
    import.ImportFiles(files);
    // The IDs follow the order of the file list, and the rows below rely on it. Values change
    // their form on the way: 15031998 comes back as 15.03.1998 and 1.50 as 1.5, but the archive
    // number 0012 keeps its zeros.
    ASSERT_EQ(import.StoredIDs().size(), 3u);
    // Without a transformation the fields for the original coordinates stay empty.
    EXPECT_EQ(Stored(database, import.StoredIDs(), {u"BEARBEITER"_s, u"AUFTRAG"_s}).join(u'\n').toStdString(),
              (QStringList{
                  u"B 12|Ortsumgehung Nord|3512345.67|5712345.89|Musterstadt|15.03.1998|Dr. Muster|3624|HY|0012|||1.5 4.2"_s,
                  u"B 13|Ortsumgehung Sued|3512400|5712400|Musterdorf|01.04.1999|Schmidt|3624|HY|0013|||2"_s,
                  u"B 14|Bahnhof|3512500.5|5712500.5|Neustadt|02.05.2000|Meier|3625|GE|0014|||0.8 3"_s}).join(u'\n').toStdString());
}

TEST_P(SEP1FileImport, ATransformationKeepsTheOriginalCoordinatesInTheChosenFields)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TSEP1FileImport import(database, Project, Settings(3));
    import.ImportFiles({WriteFile(u"b12.hy"_s, SepLines(B12))});
    ASSERT_EQ(import.StoredIDs().size(), 1u);
    const QStringList values = Stored(database, import.StoredIDs(), {u"BEARBEITER"_s, u"AUFTRAG"_s})[0].split(u'|');
    ASSERT_EQ(values.size(), 13) << values.join(u'|').toStdString();
    EXPECT_EQ(values[10].toStdString(), "3512345.67");
    EXPECT_EQ(values[11].toStdString(), "5712345.89");
    // The 12° strip, as cs2cs gives it ("5712345.89 3512345.67" from EPSG:31467 to EPSG:31468:
    // "5716106.783 4304280.811", northing first).
    EXPECT_NEAR(values[2].toDouble(), 4304280.811, 0.05) << values[2].toStdString();
    // YCOORD takes the northing, the first number of the cs2cs output. Both coordinates may be off
    // by 5 cm.
    EXPECT_NEAR(values[3].toDouble(), 5716106.783, 0.05) << values[3].toStdString();
}

TEST_P(SEP1FileImport, ACatalogueSplitsAfterTheLastMarkerLineOfEachObject)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    // A lead line before the first object belongs to it (its comment); a line with "HY" at the
    // second and the fifth character is no marker and begins the second object; the last object
    // ends the file with its marker lines.
    QStringList catalogue{u"Lead line of the catalogue"_s};
    catalogue += SepLines(B12).mid(1);
    QStringList second = SepLines(B13);
    // The first HY begins at index 1, so the line is no marker although the second HY does begin
    // at index 4. Were it taken for one, no plain line would part B 12 from B 13.
    second[0] = u"xHYxHY comment"_s;
    catalogue += second;
    catalogue += SepLines(B14);
    TSEP1FileImport import(database, Project, Settings());
    import.ImportCatalogue(WriteFile(u"catalogue.txt"_s, catalogue));
    const QStringList rows = Stored(database, import.StoredIDs());
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].startsWith(u"B 12|Lead line of the catalogue|"_s)) << rows[0].toStdString();
    EXPECT_TRUE(rows[1].startsWith(u"B 13|xHYxHY comment|"_s)) << rows[1].toStdString();
    EXPECT_TRUE(rows[2].startsWith(u"B 14|Bahnhof|"_s)) << rows[2].toStdString();
    // Both depths must be there: the end of the file closes the last object without a plain line
    // after it.
    EXPECT_TRUE(rows[2].endsWith(u"|0.8 3"_s)) << rows[2].toStdString();
}

TEST(SEP1Markers, TheFirstCodeOfTheLineMustBeginAtItsFifthCharacter)
{
    // Six characters are enough, as "1234SE" shows. In "36245HY001" the code begins one character
    // late, in "12GExHY" the first code begins at the third character, and lower case does not
    // count.
    const std::pair<QString, bool> cases[] = {
        {u"3624HY0012001"_s, true},  {u"0000GE0001100 x"_s, true}, {u"1234SE"_s, true},
        {u"1234IG0001"_s, true},     {u"1234BV0001"_s, true},      {u"xHYxHY0001"_s, false},
        {u"3624hy0012001"_s, false}, {u"36245HY001"_s, false},      {u"Comment"_s, false},
        {QString(), false},           {u"12GExHY"_s, false},
    };
    for (const auto& [line, marker] : cases)
        EXPECT_EQ(TSEP1FileImport::IsMarkerLine(line), marker) << line.toStdString();
}

TEST_P(SEP1FileImport, AnObjectTypeWithoutFilterImportsNothing)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TSEP1FileImport::TSettings settings = Settings();
    settings.ObjectType = u"ABDBSEP3"_s;
    TSEP1FileImport import(database, Project, settings);
    try {
        import.ImportFiles({WriteFile(u"b12.hy"_s, SepLines(B12))});
        FAIL() << "imported";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 2246);
        EXPECT_EQ(e.Message(), LocalizedStringFmt(2246, {u"ABDBSEP3"_s}));
    }
    // The error comes before anything is stored: no ID is kept and LOC_LOCREG stays without rows,
    // although the file itself is intact.
    EXPECT_TRUE(import.StoredIDs().empty());
    EXPECT_EQ(ObjectLifeCycle::RowCount(*database.WDODatabase(), u"LOC_LOCREG"_s), 0);
}

TEST_P(SEP1FileImport, ADamagedFileEndsTheImportAndTheFilesBeforeItStayStored)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    // Binary bytes, and a header line that ends inside the name's coordinates.
    QStringList cut = SepLines(B13);
    // The 45 characters are 13 for prefix and line number, 25 for the name, a blank and six of the
    // eleven for X. Of X only " 35124" is left, and Y is gone.
    cut[1] = cut[1].left(45);
    for (const QStringList& damaged : {QStringList{QString::fromLatin1("\x01\xff\xfe garbage")}, cut}) {
        const QString first = WriteFile(u"b12.hy"_s, SepLines(B12));
        const QString bad = WriteFile(u"bad.hy"_s, damaged);
        // Counted anew in each round, because B 12 of the first round stays in the database: the
        // count goes from 0 to 1, then from 1 to 2. Importing the same borehole again adds a row.
        const int32_t before = ObjectLifeCycle::RowCount(*database.WDODatabase(), u"LOC_LOCREG"_s);
        TSEP1FileImport import(database, Project, Settings());
        try {
            import.ImportFiles({first, bad, WriteFile(u"b14.hy"_s, SepLines(B14))});
            FAIL() << "imported";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.Message(), LocalizedStringFmt(2074, {bad}));
        }
        // Only B 12 is stored. The error in the second file ends the run, so the intact b14.hy
        // behind it is not imported.
        ASSERT_EQ(import.StoredIDs().size(), 1u);
        EXPECT_EQ(ObjectLifeCycle::RowCount(*database.WDODatabase(), u"LOC_LOCREG"_s), before + 1);
        EXPECT_TRUE(Stored(database, import.StoredIDs())[0].startsWith(u"B 12|"_s));
    }
}

TEST_P(SEP1FileImport, ACatalogueThatDoesNotReadIsNamed)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    const QString missing = FDir.filePath(u"missing.txt"_s);
    TSEP1FileImport import(database, Project, Settings());
    // The first path does not exist, the second exists but is a folder. One import object serves
    // both rounds, so it must still work after the first error.
    for (const QString& path : {missing, FDir.path()}) {
        try {
            import.ImportCatalogue(path);
            FAIL() << "read";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.Message(), LocalizedStringFmt(1686, {path}));
        }
    }
    EXPECT_EQ(ObjectLifeCycle::RowCount(*database.WDODatabase(), u"LOC_LOCREG"_s), 0);
}

// The TEST_P bodies run only through this instantiation, once for each backend parameter.
// SEP1Markers is a plain TEST and needs no database.
BORLEX_INSTANTIATE_BACKEND_TESTS(SEP1FileImport);

} // namespace SEP1FileImportTest
