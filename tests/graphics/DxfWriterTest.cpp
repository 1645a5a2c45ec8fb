/*
 * Checks the text that TGrfDxfWriter produces and the colour table that turns colours into DXF
 * indexes. A written file is cut into code and value pairs by PairsOf, Section takes one section
 * out of them, and Count, Values and BlockNames reduce that to what a test compares. TWriterCase
 * holds the group tree, the writer and the page, so a writer test fills the tree, may change the
 * writer's settings, and writes as often as it needs. The writer tests open a
 * TW_GraphicPalettesScope before they build that case. The locale test also switches the whole
 * process to German for a while, and the last colour test loads and unloads the table shared by
 * the process.
 */
#include "TW_GraphicPalettesScope.h"

#include "foundation/graphics/world/TWO_System.h"
#include "graphics/documents/output/TGrfDxfWriter.h"
#include "graphics/elements/groups/TGrfDxfColorTable.h"
#include "graphics/elements/groups/TW_GrfExpBaseInfo.h"
#include "graphics/elements/groups/TW_GrfExpElements.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/lines/TW_Line.h"

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace DxfWriterTestDetail {

using TPairs = QList<std::pair<int, QString>>;

// The format alternates a line with a numeric code and a line with its value, so the loop steps by
// two. Latin-1 turns each byte into one character, which lets a test compare a written 0xE4
// directly. The text after the last line end is an empty string without a partner, and the bound i
// + 1 < size drops it.
TPairs PairsOf(const QByteArray& text)
{
    const QStringList lines = QString::fromLatin1(text).split(u"\r\n"_s);
    TPairs pairs;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        pairs.append({lines.at(i).toInt(), lines.at(i + 1)});
    return pairs;
}

// The pairs of a section ("BLOCKS", "ENTITIES" ...), without its frame.
TPairs Section(const TPairs& pairs, const QString& name)
{
    // A section opens with the pair 0/SECTION followed by 2/name. Code 2 also carries names
    // elsewhere, such as those of blocks, so the pair before it has to match too. A section that
    // is not found gives an empty list.
    TPairs section;
    bool inside = false;
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        if (!inside && pairs[i] == std::pair<int, QString>{2, name} && i > 0 &&
            pairs[i - 1] == std::pair<int, QString>{0, u"SECTION"_s}) {
            inside = true;
            continue;
        }
        // Stopping at the first ENDSEC keeps the pairs of later sections out of the counts.
        if (inside && pairs[i] == std::pair<int, QString>{0, u"ENDSEC"_s})
            break;
        if (inside)
            section.append(pairs[i]);
    }
    return section;
}

qsizetype Count(const TPairs& pairs, int code, const QString& value)
{
    return std::count(pairs.begin(), pairs.end(), std::pair<int, QString>{code, value});
}

QStringList Values(const TPairs& pairs, int code)
{
    // The values keep their file order, and several tests rely on it when they compare whole
    // lists.
    QStringList values;
    for (const auto& pair : pairs)
        if (pair.first == code)
            values.append(pair.second);
    return values;
}

// The block names of the file, the two spaces left out.
QStringList BlockNames(const TPairs& pairs)
{
    // A name is taken only when its code 2 pair directly follows the AcDbBlockBegin marker, so the
    // names that INSERT entities inside a block refer to are not counted as blocks.
    const TPairs blocks = Section(pairs, u"BLOCKS"_s);
    QStringList names;
    for (qsizetype i = 0; i + 1 < blocks.size(); ++i)
        if (blocks[i] == std::pair<int, QString>{100, u"AcDbBlockBegin"_s} && blocks[i + 1].first == 2 &&
            !blocks[i + 1].second.startsWith(u'*'))
            names.append(blocks[i + 1].second);
    return names;
}

// The member order matters: members are destroyed in reverse, so Line outlives Root, whose items
// were given its raw pointer.
struct TWriterCase
{
    std::unique_ptr<TWClass_Line> Line = TW_Borlex::CreateRoot<TWClass_Line>();
    std::unique_ptr<TWClass_GrfExpGroup> Root = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    TGrfDxfWriter Writer;
    TWO_System World = TWO_System::CreatePage(2100, 2970);

    TWriterCase()
    {
        // The starting settings write groups as blocks and coordinates undivided; a test that
        // needs something else changes the public Writer before it calls Write.
        Writer.BlockStructure = true;
        Writer.Scale = 1;
        Writer.RemoveSolids = false;
    }
    TWClass_GrfExpGroup* Group(TWClass_GrfExpGroup& parent, const QString& name, uint8_t layer = 1)
    {
        TWClass_GrfExpGroup* group = parent.AddGroup();
        group->SetBaseInfo(0, 0, 10, 10, layer, name);
        return group;
    }
    // Root is written as it stands at the call, so one case can be written repeatedly with
    // different writer settings.
    TPairs Write() { return PairsOf(Writer.Write(*Root, World)); }
};

TEST(DxfWriter, NestedGroupsAreBlocksAndEmptyOnesAreLeftOut)
{
    const TW_GraphicPalettesScope palettes;
    TWriterCase c;
    TWClass_GrfExpGroup* outer = c.Group(*c.Root, u"Outer"_s);
    outer->AddLine(c.Line.get(), 1, 0, 0, 100, 100);
    TWClass_GrfExpGroup* inner = c.Group(*outer, u"Inner"_s);
    inner->AddLine(c.Line.get(), 1, 0, 100, 100, 0);
    c.Group(*c.Root, u"Empty"_s);
    const TPairs pairs = c.Write();
    // The number in a name counts the blocks written, starting at 1, with the outer group before
    // the one nested in it.
    EXPECT_EQ(BlockNames(pairs), (QStringList{u"Outer_1"_s, u"Inner_2"_s}));
    const TPairs entities = Section(pairs, u"ENTITIES"_s);
    // The entities hold just the insert of the outer group. Both lines and the inner insert have
    // moved into the blocks.
    EXPECT_EQ(Count(entities, 0, u"INSERT"_s), 1);
    EXPECT_EQ(Count(entities, 2, u"Outer_1"_s), 1);
    // The outer block holds the inner one's insert.
    const TPairs blocks = Section(pairs, u"BLOCKS"_s);
    EXPECT_EQ(Count(blocks, 0, u"INSERT"_s), 1);
    EXPECT_EQ(Count(blocks, 0, u"LINE"_s), 2);
    // The block has to be listed in the tables as well, and once only.
    EXPECT_EQ(Values(Section(pairs, u"TABLES"_s), 2).filter(u"Outer_1"_s).size(), 1);
    // Empty would be number 3 if groups were counted depth first and number 2 if they were counted
    // level by level, so both names have to be absent.
    EXPECT_EQ(Count(pairs, 2, u"Empty_3"_s) + Count(pairs, 2, u"Empty_2"_s), 0);

    // Without the block structure every item stands in the entities.
    c.Writer.BlockStructure = false;
    const TPairs flat = c.Write();
    EXPECT_TRUE(BlockNames(flat).isEmpty());
    EXPECT_EQ(Count(flat, 0, u"INSERT"_s), 0);
    EXPECT_EQ(Count(Section(flat, u"ENTITIES"_s), 0, u"LINE"_s), 2);
    // The two records left belong to the two spaces, which are listed even when no group becomes a
    // block.
    EXPECT_EQ(Count(Section(flat, u"TABLES"_s), 0, u"BLOCK_RECORD"_s), 2);
}

TEST(DxfWriter, BlockNamesOfUnnamedAndLongNamedGroups)
{
    const TW_GraphicPalettesScope palettes;
    TWriterCase c;
    // Forty characters are more than a block name keeps, and three groups share them, so cutting
    // alone would give three equal names.
    const QString longName(40, u'A');
    for (const QString& name : {QString(), longName, longName, longName, u"Bohrung B 1/ä"_s}) {
        TWClass_GrfExpGroup* group = c.Group(*c.Root, name);
        group->AddLine(c.Line.get(), 1, 0, 0, 10, 10);
    }
    const QStringList names = BlockNames(c.Write());
    // This has to stop the test when it fails, because the lines below index the list.
    ASSERT_EQ(names.size(), 5);
    // A group without a name gets a fixed stem in its place, followed by its number like the
    // others.
    EXPECT_EQ(names[0], u"BORLEXGRP_1"_s);
    // The name is cut to 28 characters before the number is added: 28 + 2 gives the 30 checked
    // below. The number keeps the three equal names apart.
    EXPECT_EQ(names[3], QString(28, u'A') + u"_4"_s);
    EXPECT_EQ(names[2], QString(28, u'A') + u"_3"_s);
    EXPECT_EQ(names[2].size(), 30);
    // Letters of the legacy range stay; the blank and "/" become "_".
    EXPECT_EQ(names[4], QString::fromLatin1("Bohrung_B_1_\xE4_5"));
}

TEST(DxfWriter, LayersAreNamedSafelyOnceEachAndUnknownOnesAreLayer0)
{
    const TW_GraphicPalettesScope palettes;
    TWriterCase c;
    // The names are chosen to collide: the blank and the hyphen both become "_", "sand_kies"
    // differs from the first name only in case, and "0" is the name of the layer that is always
    // written first.
    c.Writer.Layers = {
        {1, u"Sand Kies"_s}, {2, u"Sand-Kies"_s}, {3, u"0"_s}, {4, u"sand_kies"_s}, {5, QString()}};
    c.Root->AddLine(c.Line.get(), 2, 0, 0, 10, 10);
    c.Root->AddLine(c.Line.get(), 9, 0, 0, 10, 10);
    const TPairs pairs = c.Write();
    const TPairs tables = Section(pairs, u"TABLES"_s);
    QStringList layers;
    // The name is the pair right after the record marker. Collecting in file order also checks
    // that layer 0 comes first and the others follow the order of the list.
    for (qsizetype i = 0; i + 4 < tables.size(); ++i)
        if (tables[i] == std::pair<int, QString>{100, u"AcDbLayerTableRecord"_s})
            layers.append(tables[i + 1].second);
    // A repeated name gets the next free number, and case does not count: sand_kies is the third
    // of its kind and so ends in _3. An empty name is replaced by LAYER_ and the layer's own
    // number.
    EXPECT_EQ(layers, (QStringList{u"0"_s, u"Sand_Kies"_s, u"Sand_Kies_2"_s, u"0_2"_s, u"sand_kies_3"_s,
                                   u"LAYER_5"_s}));
    // Code 8 is the layer of an entity. Layer 2 has to use its changed name, and layer 9, which is
    // not in the list, falls back to 0.
    EXPECT_EQ(Values(Section(pairs, u"ENTITIES"_s), 8), (QStringList{u"Sand_Kies_2"_s, u"0"_s}));
}

TEST(DxfWriter, HandlesRiseFrom64InFileOrderBelowTheSeed)
{
    const TW_GraphicPalettesScope palettes;
    TWriterCase c;
    c.Writer.Layers = {{1, u"A"_s}, {2, u"B"_s}};
    TWClass_GrfExpGroup* group = c.Group(*c.Root, u"G"_s);
    // Enough entities are written for the handles to run past 0x69 to 0x6A, where decimal counting
    // or a gap would show.
    for (int i = 0; i < 30; ++i)
        group->AddLine(c.Line.get(), 1, 0, i, 10, i);
    c.Root->AddRectangle(c.Line.get(), 2, 0, 0, 100, 100);
    const TPairs pairs = c.Write();
    QList<uint32_t> handles;
    for (const auto& pair : pairs)
        if (pair.first == 5)
            handles.append(pair.second.toUInt(nullptr, 16));
    // The first is the seed in the header, the last two the dictionaries the root one names.
    ASSERT_GT(handles.size(), 10);
    // The seed is taken out first because it stands at the top of the file but has to be larger
    // than every handle that follows.
    const uint32_t seed = handles.takeFirst();
    EXPECT_EQ(handles.first(), 0x64u);
    for (qsizetype i = 1; i < handles.size(); ++i)
        EXPECT_EQ(handles[i], handles[i - 1] + 1) << i;
    EXPECT_GT(seed, handles.last());
    // The root dictionary refers to the others by code 350. The handles are compared as text, so
    // upper-case hexadecimal digits are part of the check.
    const QStringList owned = Values(Section(pairs, u"OBJECTS"_s), 350);
    EXPECT_EQ(owned, (QStringList{QString::number(handles.last() - 1, 16).toUpper(),
                                  QString::number(handles.last(), 16).toUpper()}));
    EXPECT_EQ(Values(pairs, 1).first(), u"AC1014"_s);
}

// A German locale of the process: built by localedef into a folder of its own, so that no
// system set-up is needed; the C library takes it through LOCPATH.
class TGermanProcessLocale
{
public:
    // The order counts: the locale has to be built and LOCPATH has to point at its folder before
    // setlocale asks for it by name.
    TGermanProcessLocale()
    {
        QProcess localedef;
        localedef.start(u"localedef"_s,
                        {u"-i"_s, u"de_DE"_s, u"-f"_s, u"UTF-8"_s, FDir.filePath(u"de_DE.UTF-8"_s)});
        // This also becomes false when the program cannot be started or needs more than two
        // minutes, so the test can report it instead of hanging.
        Built = localedef.waitForFinished(120000) && localedef.exitCode() == 0;
        // The returned pointer belongs to the C library and a later setlocale may overwrite the
        // text, so it is copied into a QByteArray here.
        FOldLocale = std::setlocale(LC_ALL, nullptr);
        ::setenv("LOCPATH", FDir.path().toLocal8Bit().constData(), 1);
        Active = Built && std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        // Qt keeps a default locale of its own beside that of the C library, so both have to be
        // switched.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~TGermanProcessLocale()
    {
        // The old locale is set again while the folder still exists; FDir deletes it only after
        // this body has run.
        std::setlocale(LC_ALL, FOldLocale.constData());
        ::unsetenv("LOCPATH");
        QLocale::setDefault(QLocale::c());
    }
    bool Built = false;
    // Kept apart from Built, so that a failed build and a refused locale are reported as different
    // failures.
    bool Active = false;

private:
    QTemporaryDir FDir;
    QByteArray FOldLocale;
};

TEST(DxfWriter, ScaledNumbersIgnoreTheProcessLocale)
{
    const TW_GraphicPalettesScope palettes;
    TWriterCase c;
    // Coordinates are divided by the scale and y changes its sign: 1234 becomes 123.400 and 567
    // becomes -56.700.
    c.Writer.Scale = 10;
    c.Root->AddLine(c.Line.get(), 1, 1234, 567, 2000, 100);
    // Written before the locale changes, as the reference for the byte comparison at the end.
    const QByteArray plain = c.Writer.Write(*c.Root, c.World);
    const TPairs entities = Section(PairsOf(plain), u"ENTITIES"_s);
    EXPECT_EQ(Values(entities, 10), QStringList{u"123.400"_s});
    EXPECT_EQ(Values(entities, 20), QStringList{u"-56.700"_s});
    // The page limits are scaled too.
    EXPECT_EQ(Values(Section(PairsOf(plain), u"HEADER"_s), 20), (QStringList{u"-297.000"_s, u"0.000"_s}));

    const TGermanProcessLocale german;
    ASSERT_TRUE(german.Built) << "localedef could not build de_DE.UTF-8";
    ASSERT_TRUE(german.Active);
    // The probe proves that C formatting really writes a decimal comma now. Without it, equal
    // output would say nothing about the writer.
    char probe[16];
    std::snprintf(probe, sizeof(probe), "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5");
    EXPECT_EQ(c.Writer.Write(*c.Root, c.World), plain);
}

TEST(DxfColors, TheBuiltInTableAndTheNearestIndex)
{
    const TGrfDxfColorTable table;
    // Indexes run from 1 to 255 and entry i stands at position i - 1, which the loop below uses.
    ASSERT_EQ(table.Entries().size(), 255u);
    const struct
    {
        int32_t Index;
        uint8_t R, G, B;
    } entries[] = {{1, 255, 0, 0},       {7, 0, 0, 0},         {9, 192, 192, 192},   {20, 255, 63, 0},
                   {21, 255, 159, 127},  {43, 204, 178, 102},  {75, 114, 153, 76},   {95, 76, 153, 76},
                   {101, 127, 255, 159}, {130, 0, 255, 255},   {171, 127, 127, 255}, {225, 153, 76, 133},
                   {250, 51, 51, 51},    {252, 130, 130, 130}, {255, 255, 255, 255}};
    for (const auto& e : entries) {
        const TGrfDxfColorTable::TEntry& entry = table.Entries()[size_t(e.Index - 1)];
        EXPECT_EQ(entry.ColorIndex, e.Index);
        // The bytes are widened to int so that a failure prints numbers and not characters.
        EXPECT_EQ((QList<int>{entry.Red, entry.Green, entry.Blue}), (QList<int>{e.R, e.G, e.B})) << e.Index;
    }
    // Colour values are 0x00BBGGRR; among equally near entries the later one wins.
    EXPECT_EQ(table.GetDXFColor(0x0000FF), 10);
    EXPECT_EQ(table.GetDXFColor(0x000000), 7);
    EXPECT_EQ(table.GetDXFColor(0xFFFFFF), 255);
    EXPECT_EQ(table.GetDXFColor(0x000001), 7);
    // Shows the byte order: 0x4C is blue 76, 0x99 green 153 and 0x72 red 114, which is entry 75
    // exactly.
    EXPECT_EQ(table.GetDXFColor(0x4C9972), 75);
}

TEST(DxfColors, UserLinesMapColoursAndBadLinesAreSkipped)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(u"ACAD_COLORS.TXT"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Of these lines, 1,2,3 and the one padded with blanks add entries, and 255,0,0 changes an
    // existing one. The others are a comment, not numeric, without "=", above 255 or short of a
    // component.
    file.write("; colours of the office\r\n"
               "1,2,3=250\r\n"
               "255,0,0=3\n"
               "a,b,c=x\n"
               "4,5,6\n"
               "256,0,0=1\n"
               "7,8=9\n"
               " 10 , 20 , 30 = 40 \n");
    // A line of a million digits and, after it, an index of a million digits have to be skipped
    // without disturbing the line that follows them.
    file.write(QByteArray(1 << 20, '1') + "\n");
    file.write("11,22,33=" + QByteArray(1 << 20, '4') + "\n");
    // The last line has no line end and still has to count.
    file.write("12,34,56=78");
    file.close();

    TGrfDxfColorTable table;
    table.ReadUserColors(folder.path());
    // The 255 built-in entries plus the three new colours: 1,2,3 and 10,20,30 and 12,34,56.
    ASSERT_EQ(table.Entries().size(), 258u);
    EXPECT_EQ(table.GetDXFColor(0x030201), 250);
    EXPECT_EQ(table.GetDXFColor(0x1E140A), 40);
    EXPECT_EQ(table.GetDXFColor(0x38220C), 78);
    // FindColor looks for the exact colour and gives null when there is none, whereas GetDXFColor
    // answers with the nearest.
    EXPECT_EQ(table.FindColor(11, 22, 33), nullptr);
    // Red is held twice: the first entry takes the index, the later one keeps winning.
    EXPECT_EQ(table.Entries()[0].ColorIndex, 3);
    EXPECT_EQ(table.GetDXFColor(0x0000FF), 10);

    // The process's table reads the same at the library load and is built-in again after it.
    InitACADColors(folder.path());
    EXPECT_EQ(ACADColors().GetDXFColor(0x030201), 250);
    DoneACADColors();
    EXPECT_EQ(ACADColors().Entries().size(), 255u);
    EXPECT_NE(ACADColors().GetDXFColor(0x030201), 250);
    // No file: nothing changes.
    QTemporaryDir empty;
    TGrfDxfColorTable untouched;
    untouched.ReadUserColors(empty.path());
    EXPECT_EQ(untouched.Entries().size(), 255u);
}

} // namespace DxfWriterTestDetail
