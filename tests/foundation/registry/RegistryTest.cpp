/*
 * Exercises the registry functions against an INI file in a temporary folder, so that keys, values
 * and streams written by one call are read back by another. The fixture redirects the process-wide
 * file name before a test body runs and puts it back afterwards, so each test starts with no file
 * at all. Some tests write through the functions and then look at the raw text on disk; others put
 * hand-made text on disk and read it through the functions. The ExtReg_ calls for values follow a
 * root that a solution name can extend, while their Ext_Reg counterparts stay at the fixed root.
 * With no solution name set both roots are the same key, which lets the tests mix the two families
 * freely.
 */
#include "BorlexTestSupport.h"
#include "RegistryTestSupport.h"
#include "TextTestPrinters.h"

#include "../model/TestClasses.h"

#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/model/TBorlexStream.h"

#include <QSet>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace RegistryTestDetail {

// Googletest builds a new fixture for each test, so no test sees values stored by another.
class Registry : public ::testing::Test
{
protected:
    // Only the name is redirected here; the file and its folder appear with the first write. Tests
    // that set a solution name or another file name rely on this member's destructor to undo it.
    TRegistryFileScope File;

    // The raw INI value of a key path and name, as the file holds it.
    QString RawValue(const QString& section, const QString& name) const
    {
        // Opens the file anew on each call and bypasses the registry functions, so it shows the
        // typed form on disk, such as dword:00000001, and not the converted value.
        return TExtIniFile(File.FileName()).ReadString(section, name, u"(missing)"_s);
    }
};

} // namespace RegistryTestDetail

using namespace RegistryTestDetail;

TEST_F(Registry, ReadBoolTakesOnlyZeroAndOne)
{
    // Stored as a valid integer, yet neither 0 nor 1, so a boolean read has to treat it like a
    // missing value.
    ExtReg_WriteInteger(u"Test"_s, u"Flags"_s, u"Two"_s, 2);
    ExtReg_WriteInteger(u"Test"_s, u"Flags"_s, u"Zero"_s, 0);
    ExtReg_WriteBool(u"Test"_s, u"Flags"_s, u"On"_s, true);
    ExtReg_WriteString(u"Test"_s, u"Flags"_s, u"Text"_s, u"yes"_s);
    struct Case
    {
        QString Name;
        std::optional<bool> Expected; // none: the default
    };
    const Case cases[] = {
        {u"Two"_s, std::nullopt}, {u"Missing"_s, std::nullopt}, {u"Zero"_s, false},
        {u"On"_s, true},          {u"Text"_s, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        // Both defaults are needed to tell a fallback from a real result: "Two" must give false
        // with default false and true with default true, while "Zero" gives false both times.
        for (bool defaultValue : {false, true})
            EXPECT_EQ(ExtReg_ReadBool(u"Test"_s, u"Flags"_s, c.Name, defaultValue),
                      c.Expected.value_or(defaultValue));
    }
    // A boolean is stored as an integer of eight hex digits, under the root joined with both path
    // arguments.
    EXPECT_EQ(RawValue(u"SOFTWARE\\Borlex-System\\Test\\Flags"_s, u"On"_s), u"dword:00000001"_s);
}

TEST_F(Registry, WriteRegistrySectionSplitsAtTheFirstEquals)
{
    // These two values must vanish: writing a section replaces the whole key, including the keys
    // below it, and does not merge into it.
    ExtReg_WriteString(u"Sub"_s, u"Sec"_s, u"Old"_s, u"gone"_s);
    ExtReg_WriteString(u"Sub"_s, u"Sec\\Deeper"_s, u"Old"_s, u"gone"_s);
    // "a=b=c" becomes the name "a" with the value "b=c". An entry without an equals sign becomes a
    // name with an empty text.
    WriteRegistrySection(u"Sub"_s, u"Sec"_s, QStringList{u"a=b=c"_s, u"lonely"_s});
    EXPECT_EQ(ExtReg_ReadString(u"Sub"_s, u"Sec"_s, u"a"_s, QString()), u"b=c"_s);
    EXPECT_TRUE(Ext_RegSectionExists(u"Sub"_s, u"Sec"_s));
    EXPECT_FALSE(Ext_RegSectionExists(u"Sub"_s, u"Sec\\Deeper"_s));

    QStringList list;
    ReadRegistrySection(u"Sub"_s, u"Sec"_s, list);
    // Reading joins name and value with an equals sign again, so "lonely" comes back as "lonely="
    // and not as it was passed in.
    EXPECT_EQ(list, (QStringList{u"a=b=c"_s, u"lonely="_s}));
    // This call returns names only, and it replaces what the list already holds.
    Ext_RegReadSection(u"Sub"_s, u"Sec"_s, list);
    EXPECT_EQ(list, (QStringList{u"a"_s, u"lonely"_s}));
}

TEST_F(Registry, SolutionDesignExtendsThePerUserRootOnly)
{
    EXPECT_EQ(ExtReg_RegistryRoot(), u"SOFTWARE\\Borlex-System\\"_s);
    ExtReg_SetSolutionName(u"S"_s);
    EXPECT_EQ(ExtReg_RegistryRoot(), u"SOFTWARE\\Borlex-System\\Solutions\\S\\"_s);
    // The same key and name are written under both roots with different texts, so a mix-up of the
    // roots would show in the reads below.
    ExtReg_WriteString(QString(), u"System\\"_s, u"Value"_s, u"per solution"_s);
    Ext_RegWriteString(QString(), u"System\\"_s, u"Value"_s, u"fixed"_s);
    WriteRegistryInteger(QString(), u"System\\"_s, u"Number"_s, 7);

    EXPECT_EQ(ExtReg_ReadString(QString(), u"System"_s, u"Value"_s, QString()), u"per solution"_s);
    EXPECT_EQ(Ext_RegReadString(QString(), u"System"_s, u"Value"_s, QString()), u"fixed"_s);
    EXPECT_EQ(Ext_RegReadInteger(QString(), u"System"_s, u"Number"_s, 0), 7);
    // The 7 was written under the fixed root. With a solution name set, a per-user read does not
    // fall back to that root and returns its default 0.
    EXPECT_EQ(ExtReg_ReadInteger(QString(), u"System"_s, u"Number"_s, 0), 0);
    EXPECT_EQ(RawValue(u"SOFTWARE\\Borlex-System\\Solutions\\S\\System"_s, u"Value"_s),
              u"sz:\"per solution\""_s);
    EXPECT_EQ(RawValue(u"SOFTWARE\\Borlex-System\\System"_s, u"Value"_s), u"sz:\"fixed\""_s);

    // Without a solution name the per-user read reaches the fixed key again; the value stored for
    // the solution stays under its own path.
    ExtReg_SetSolutionName(QString());
    EXPECT_EQ(ExtReg_ReadString(QString(), u"System"_s, u"Value"_s, QString()), u"fixed"_s);
}

TEST_F(Registry, KeyPathsIgnoreCaseAndEmptyParts)
{
    ExtReg_WriteInteger(u"ChildWindows\\GRFMAIN"_s, u"Pos"_s, u"Top"_s, 120);
    // Doubled and trailing backslashes add no path level, and case is ignored in keys and in value
    // names.
    EXPECT_EQ(ExtReg_ReadInteger(u"childwindows\\\\grfmain\\"_s, u"POS"_s, u"top"_s, -1), 120);
    // The path arguments are simply joined, so it does not matter at which backslash the caller
    // splits them.
    EXPECT_EQ(ExtReg_ReadInteger(u"ChildWindows"_s, u"GrfMain\\Pos"_s, u"TOP"_s, -1), 120);
    // Writing with another spelling must update the existing value. The one section listed below
    // shows that no second one was made and that the first spelling is kept.
    ExtReg_WriteInteger(u"CHILDWINDOWS\\grfmain"_s, u"pos"_s, u"TOP"_s, 130);
    QStringList sections;
    TExtIniFile(File.FileName()).ReadSections(sections);
    EXPECT_EQ(sections, QStringList{u"SOFTWARE\\Borlex-System\\ChildWindows\\GRFMAIN\\Pos"_s});
    // 130 is 0x82, so this also proves that the second write replaced the 120.
    EXPECT_EQ(RawValue(sections[0], u"Top"_s), u"dword:00000082"_s);
}

// Reads never write, and a missing file gives the defaults.
TEST_F(Registry, MissingFileGivesDefaults)
{
    EXPECT_EQ(ExtReg_ReadString(u"A"_s, u"B"_s, u"C"_s, u"d"_s), u"d"_s);
    EXPECT_EQ(ExtReg_ReadInteger(u"A"_s, u"B"_s, u"C"_s, -5), -5);
    TBorlexStream stream(QByteArray("keep"));
    // A failed stream read returns 0 and leaves the stream's content alone, unlike the list reads
    // below, which empty the list they are given.
    EXPECT_EQ(ExtReg_ReadStream(u"A"_s, u"B"_s, u"C"_s, stream), 0);
    EXPECT_EQ(stream.Data(), QByteArray("keep"));
    QStringList list{u"x"_s};
    ExtReg_ReadStringList(u"A"_s, u"B"_s, u"E"_s, 100, list);
    EXPECT_TRUE(list.isEmpty());
    Ext_RegReadSections(u"A"_s, list);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_FALSE(Ext_RegSectionExists(u"A"_s, u"B"_s));
    EXPECT_EQ(ActiveDSUserName(), u"ActiveDS not available"_s);
    EXPECT_EQ(DIN4022FontSize(), 8);
    EXPECT_EQ(DIN4022DepthDecimals(), 2);
    EXPECT_FALSE(File.FileExists());
}

// Damaged values read as missing, lines that are no values stay, and writing still works.
TEST_F(Registry, DamagedFileIsToleratedAndKept)
{
    // Under X, A has no hex digits, B has no closing quote, C has three hex digits that form no
    // whole bytes, and D has an unknown escape. Plain has no type prefix and still reads as text.
    File.WriteFile(QByteArray("garbage \x01\xFF\xFE line\n[SOFTWARE\\Borlex-System\\X]\nA=dword:zz\n"
                              "B=sz:\"unterminated\nC=hex:abc\nD=sz:\"bad \\q escape\"\n; kept comment\n"
                              "Plain=hand written\n[unclosed\n"));
    EXPECT_EQ(ExtReg_ReadInteger(u"X"_s, QString(), u"A"_s, 3), 3);
    EXPECT_EQ(ExtReg_ReadString(u"X"_s, QString(), u"B"_s, u"d"_s), u"d"_s);
    TBorlexStream stream;
    EXPECT_EQ(ExtReg_ReadStream(u"X"_s, QString(), u"C"_s, stream), 0);
    EXPECT_EQ(ExtReg_ReadString(u"X"_s, QString(), u"D"_s, u"d"_s), u"d"_s);
    EXPECT_EQ(ExtReg_ReadString(u"X"_s, QString(), u"Plain"_s, QString()), u"hand written"_s);

    // The write has to go into a file that holds unreadable lines, and must not drop or repair
    // them.
    ExtReg_WriteInteger(u"X"_s, QString(), u"New"_s, 1);
    EXPECT_EQ(ExtReg_ReadInteger(u"X"_s, QString(), u"New"_s, 0), 1);
    const QByteArray bytes = File.FileBytes();
    EXPECT_TRUE(bytes.contains("A=dword:zz\n"));
    EXPECT_TRUE(bytes.contains("; kept comment\n"));
    EXPECT_TRUE(bytes.startsWith("garbage "));
}

TEST_F(Registry, BinaryRoundTrip)
{
    // All 256 byte values are used, so a byte that the hex form lost or changed would show.
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    ExtReg_WriteStream(u"Views"_s, u"Grid"_s, u"Layout"_s, TBorlexStream(bytes));
    TBorlexStream stream(QByteArray("old content"));
    // Old content and a position other than the start make sure that a successful read replaces
    // the data and rewinds the stream.
    stream.SetPosition(5);
    EXPECT_EQ(ExtReg_ReadStream(u"views"_s, u"GRID"_s, u"layout"_s, stream), 256);
    EXPECT_EQ(stream.Data(), bytes);
    EXPECT_EQ(stream.Position(), 0);
    // Binary data is no text; an integer reads as its decimal text, a numeric string as a number.
    EXPECT_EQ(ExtReg_ReadString(u"Views"_s, u"Grid"_s, u"Layout"_s, u"d"_s), u"d"_s);
    ExtReg_WriteInteger(u"Views"_s, u"Grid"_s, u"Count"_s, -3);
    // The leading blank is skipped when the text is read as a number but kept in the text itself,
    // as the section listing below shows.
    ExtReg_WriteString(u"Views"_s, u"Grid"_s, u"Text"_s, u" 42"_s);
    EXPECT_EQ(ExtReg_ReadString(u"Views"_s, u"Grid"_s, u"Count"_s, QString()), u"-3"_s);
    EXPECT_EQ(ExtReg_ReadInteger(u"Views"_s, u"Grid"_s, u"Text"_s, 0), 42);
    EXPECT_EQ(ExtReg_ReadStream(u"Views"_s, u"Grid"_s, u"Text"_s, stream), 0);
    QStringList list;
    ReadRegistrySection(u"Views"_s, u"Grid"_s, list);
    // The binary value is listed by name with an empty text, and the entries come in the order
    // they were written.
    EXPECT_EQ(list, (QStringList{u"Layout="_s, u"Count=-3"_s, u"Text= 42"_s}));
}

TEST_F(Registry, ObjectStreamRoundTripsAsBinaryValue)
{
    TTestRegistry classes;
    auto object = TW_Borlex::CreateRoot<TTestDeclared>();
    object->SetPVByte(1, 9);
    object->SetPVString(2, u"Grüße\r\nzweite Zeile"_s);
    object->SetPVInt32(3, -77);
    SaveBorlexClassToStreamRegistry(*object, u"ChildWindows\\LOCEDIT"_s, u"ViewSettings"_s,
                                    u"ObjectTable:BH"_s);

    auto loaded = TW_Borlex::CreateRoot<TTestDeclared>();
    EXPECT_TRUE(LoadBorlexClassFromStreamRegistry(*loaded, u"ChildWindows\\LOCEDIT"_s, u"ViewSettings"_s,
                                                  u"ObjectTable:BH"_s));
    EXPECT_EQ(loaded->GetPVByte(1), 9);
    EXPECT_EQ(loaded->GetPVString(2), u"Grüße\r\nzweite Zeile"_s);
    EXPECT_EQ(loaded->GetPVInt32(3), -77);
    // Comparing the complete saved bytes also covers state that the three getters above do not
    // look at.
    EXPECT_EQ(loaded->SaveToBytes(), object->SaveToBytes());
    // A missing value is reported by returning false; a value that exists but cannot be loaded
    // throws, as the last check shows.
    EXPECT_FALSE(LoadBorlexClassFromStreamRegistry(*loaded, u"ChildWindows\\LOCEDIT"_s, u"ViewSettings"_s,
                                                   u"ObjectTable:XX"_s));

    // Bytes that are no object stream raise the stream's error.
    ExtReg_WriteStream(u"ChildWindows\\LOCEDIT"_s, u"ViewSettings"_s, u"Broken"_s,
                       TBorlexStream(QByteArray("\x07", 1)));
    EXPECT_THROW(LoadBorlexClassFromStreamRegistry(*loaded, u"ChildWindows\\LOCEDIT"_s, u"ViewSettings"_s,
                                                   u"Broken"_s),
                 EBorlexError);
}

// Any name and any text survive the INI form.
TEST_F(Registry, NamesAndTextsRoundTrip)
{
    // The names and texts use characters with a meaning in the INI form. "%25" must not come back
    // as "%", and "@" and the empty name must stay two entries, or fewer than twelve names would
    // be listed.
    const std::pair<QString, QString> cases[] = {
        {u"plain"_s, u"text"_s},
        {u"with=equals"_s, u"a=b"_s},
        {u";comment-like"_s, u"; not a comment"_s},
        {u"[bracketed]"_s, u"[x]"_s},
        {u" spaced "_s, u"  leading and trailing  "_s},
        {u"%25"_s, u"100%"_s},
        {u"@"_s, u"at"_s},
        {QString(), u"default value"_s},
        {u"lines"_s, u"one\r\ntwo\nthree\rfour\ttab"_s},
        {u"quotes"_s, u"\"quoted\" and \\backslash\\ \u0001"_s},
        {u"Umlaute äöü"_s, u"Grüße €"_s},
        {u"empty"_s, QString()},
    };
    for (const auto& [name, value] : cases)
        ExtReg_WriteString(u"Names"_s, u"S p a c e d\\[Key]"_s, name, value);
    QStringList names;
    Ext_RegReadSection(u"Names"_s, u"S p a c e d\\[Key]"_s, names);
    // This has to stop the test on a mismatch, because the loop indexes the array of cases by the
    // number of names read.
    ASSERT_EQ(names.size(), qsizetype(std::size(cases)));
    for (qsizetype i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(cases[i].first.toStdString());
        EXPECT_EQ(names[i], cases[i].first);
        EXPECT_EQ(ExtReg_ReadString(u"Names"_s, u"S p a c e d\\[Key]"_s, cases[i].first, u"(missing)"_s),
                  cases[i].second);
    }
    QStringList keys;
    // Only the next path level is listed: the first part shows up as a key although nothing but
    // the longer path was written.
    Ext_RegReadSections(u"Names"_s, keys);
    EXPECT_EQ(keys, QStringList{u"S p a c e d"_s});
    Ext_RegReadSections(u"Names\\S p a c e d"_s, keys);
    EXPECT_EQ(keys, QStringList{u"[Key]"_s});
}

TEST_F(Registry, StringListsStopAtTheFirstGap)
{
    ExtReg_WriteString(u"L"_s, u"S"_s, u"Item0"_s, u"a"_s);
    ExtReg_WriteString(u"L"_s, u"S"_s, u"Item1"_s, u"b"_s);
    // Number 2 is left out, so reading ends after Item1 and this value is not reached.
    ExtReg_WriteString(u"L"_s, u"S"_s, u"Item3"_s, u"d"_s);
    QStringList list;
    ExtReg_ReadStringList(u"L"_s, u"S"_s, u"Item"_s, 10, list);
    EXPECT_EQ(list, (QStringList{u"a"_s, u"b"_s}));
    // The count limits the read before the gap does: with 1 only Item0 is taken.
    ExtReg_ReadStringList(u"L"_s, u"S"_s, u"Item"_s, 1, list);
    EXPECT_EQ(list, QStringList{u"a"_s});

    // Writing erases the section first; reading takes at most 255 values.
    QStringList many;
    for (int i = 0; i < 300; ++i)
        many.append(QString::number(i));
    ExtReg_WriteStringList(u"L"_s, u"S"_s, u"E"_s, many);
    EXPECT_EQ(ExtReg_ReadString(u"L"_s, u"S"_s, u"Item0"_s, u"(gone)"_s), u"(gone)"_s);
    ExtReg_ReadStringList(u"L"_s, u"S"_s, u"E"_s, 1000, list);
    // Of the 300 values 0 to 254 come back, although the caller allows 1000.
    EXPECT_EQ(list, many.mid(0, 255));
}

TEST_F(Registry, SectionsAreListedResetAndErasedWithTheirKeys)
{
    ExtReg_WriteString(u"ChildWindows"_s, u"b"_s, u"V"_s, u"1"_s);
    // A has no values of its own and exists only through the key below it, yet it must be listed
    // and found.
    ExtReg_WriteString(u"ChildWindows"_s, u"A\\deep"_s, u"V"_s, u"1"_s);
    ExtReg_WriteString(u"ChildWindows"_s, u"C"_s, u"V"_s, u"1"_s);
    // This key merely shares the beginning of its name with ChildWindows, so X must not appear
    // among the keys below.
    ExtReg_WriteString(u"ChildWindowsOther"_s, u"X"_s, u"V"_s, u"1"_s);
    QStringList list;
    Ext_RegReadSections(u"ChildWindows"_s, list);
    // The order ignores case and is not the order of writing; a plain comparison of character
    // codes would put C before b.
    EXPECT_EQ(list, (QStringList{u"A"_s, u"b"_s, u"C"_s}));
    EXPECT_TRUE(Ext_RegSectionExists(u"ChildWindows"_s, u"a"_s));

    // Resetting removes the values and the keys below but keeps the key itself, held by a single
    // entry named Empty with no text.
    Ext_RegResetSection(u"ChildWindows"_s, u"A"_s);
    EXPECT_TRUE(Ext_RegSectionExists(u"ChildWindows"_s, u"A"_s));
    EXPECT_FALSE(Ext_RegSectionExists(u"ChildWindows"_s, u"A\\deep"_s));
    ReadRegistrySection(u"ChildWindows"_s, u"A"_s, list);
    EXPECT_EQ(list, QStringList{u"Empty="_s});

    Ext_RegEraseSection(u"ChildWindows"_s, u"A"_s);
    // Erasing a key that does not exist does nothing and raises no error.
    Ext_RegEraseSection(u"ChildWindows"_s, u"Missing"_s);
    EXPECT_FALSE(Ext_RegSectionExists(u"ChildWindows"_s, u"A"_s));
    Ext_RegReadSections(u"ChildWindows"_s, list);
    EXPECT_EQ(list, (QStringList{u"b"_s, u"C"_s}));
}

// A file of long use with many keys: each key below is listed once (whatever case its sections
// use), and erasing the key takes every section below it in one go, other keys and their
// comments kept.
TEST_F(Registry, ManyKeysAreListedOnceAndErasedTogether)
{
    constexpr int Keys = 5000;
    QByteArray bytes = "; kept\n[SOFTWARE\\Borlex-System\\Other]\nV=dword:00000001\n";
    for (int i = 0; i < Keys; ++i) {
        const QByteArray key = "SOFTWARE\\Borlex-System\\Many\\K" + QByteArray::number(i);
        // Each key gets two sections, its own and one below it with the path in upper case, so
        // listing must fold 10000 sections into 5000 keys.
        bytes += "[" + key + "]\nV=dword:00000001\n[" + key.toUpper() + "\\Below]\nV=dword:00000002\n";
    }
    File.WriteFile(bytes);
    QStringList list;
    Ext_RegReadSections(u"Many"_s, list);
    ASSERT_EQ(list.size(), Keys);
    EXPECT_EQ(list.first(), u"K0"_s);
    // Keys are sorted as text, not by number: K999 comes after K4999.
    EXPECT_EQ(list.last(), u"K999"_s);
    EXPECT_EQ(QSet<QString>(list.cbegin(), list.cend()).size(), Keys);
    // The value 2 comes from the section below, whose path is in upper case; the key's own section
    // would give 1.
    EXPECT_EQ(ExtReg_ReadInteger(u"Many\\k123"_s, u"below"_s, u"V"_s, 0), 2);

    // With an empty section name the first argument itself is the key to erase.
    Ext_RegEraseSection(u"many"_s, QString());
    EXPECT_FALSE(Ext_RegSectionExists(u"Many"_s, QString()));
    EXPECT_EQ(File.FileBytes(), QByteArray("; kept\n[SOFTWARE\\Borlex-System\\Other]\nV=dword:00000001\n"));
}

// Sections of hand-written or damaged names that no key path leads to are not listed as keys.
TEST_F(Registry, KeysNoPathLeadsToAreNotListed)
{
    // A raw equals sign, a raw control character and an empty path part make the first three names
    // unreachable. The fourth uses percent escapes and is listed decoded, as "[kept]".
    File.WriteFile("[SOFTWARE\\Borlex-System\\Odd\\A=B]\nV=dword:00000001\n"
                   "[SOFTWARE\\Borlex-System\\Odd\\\x01raw]\nV=dword:00000001\n"
                   "[SOFTWARE\\Borlex-System\\Odd\\\\Empty]\nV=dword:00000001\n"
                   "[SOFTWARE\\Borlex-System\\Odd\\%5bkept%5d]\nV=dword:00000001\n"
                   "[SOFTWARE\\Borlex-System\\Odd\\Plain]\nV=dword:00000001\n");
    QStringList list;
    Ext_RegReadSections(u"Odd"_s, list);
    EXPECT_EQ(list, (QStringList{u"[kept]"_s, u"Plain"_s}));
    // Each listed name must work as a key path, so the value is read back through it.
    for (const QString& key : list)
        EXPECT_EQ(ExtReg_ReadInteger(u"Odd"_s, key, u"V"_s, 0), 1) << key.toStdString();
}

TEST_F(Registry, WriteAtAnyKeyPathAndNamedSettings)
{
    // The first argument replaces the root completely, so nothing is put in front of
    // Software\\Other.
    Ext_RegWriteStringAt(u"Software\\Other"_s, u"Sec"_s, u"N"_s, u"v"_s);
    EXPECT_EQ(RawValue(u"Software\\Other\\Sec"_s, u"N"_s), u"sz:\"v\""_s);

    Ext_RegWriteString(QString(), u"System\\"_s, u"ActiveDSUserName"_s, u"CN=meier"_s);
    EXPECT_EQ(ActiveDSUserName(), u"CN=meier"_s);
    // Sizes out of range give the default 8 and are not moved to the nearest limit: 5 becomes 8,
    // not 6.
    const std::pair<int32_t, int32_t> fontSizes[] = {{12, 8}, {7, 7}, {6, 6}, {5, 8}};
    for (const auto& [stored, expected] : fontSizes) {
        ExtReg_WriteInteger(QString(), u"DIN4022"_s, u"FontSize"_s, stored);
        EXPECT_EQ(DIN4022FontSize(), expected) << stored;
    }
    // 0 and 5 are still accepted; 6 and -1 give the default 2.
    const std::pair<int32_t, int32_t> decimals[] = {{0, 0}, {5, 5}, {6, 2}, {-1, 2}};
    for (const auto& [stored, expected] : decimals) {
        ExtReg_WriteInteger(QString(), u"DIN4022"_s, u"DepthDecimals"_s, stored);
        EXPECT_EQ(DIN4022DepthDecimals(), expected) << stored;
    }
}

// A write keeps every other line of the file, and a failed write names the file, not the value.
TEST_F(Registry, WritesKeepTheFileAndFailuresHideTheValue)
{
    File.WriteFile("; my notes\n[SOFTWARE\\Borlex-System\\Keep]\nOld=sz:\"1\"\n\n[Other\\Program]\nX=y\n");
    ExtReg_WriteString(u"Keep"_s, QString(), u"New"_s, u"2"_s);
    // The new entry goes directly after the last one of its section, before the blank line, and
    // the foreign section keeps its untyped value.
    EXPECT_EQ(File.FileBytes(), QByteArray("; my notes\n[SOFTWARE\\Borlex-System\\Keep]\nOld=sz:\"1\"\n"
                                           "New=sz:\"2\"\n\n[Other\\Program]\nX=y\n"));

    QTemporaryDir folder;
    // A plain file stands where the path below needs a folder, so the folder cannot be created and
    // the write must fail whatever rights the user has.
    QFile blocker(folder.filePath(u"file"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ExtReg_SetRegistryFileName(folder.filePath(u"file/borlex/registry.ini"_s));
    const QString secret = u"proxy-password-xyz"_s;
    try {
        ExtReg_WriteString(u"Proxy"_s, QString(), u"Password"_s, secret);
        FAIL() << "no exception";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 1709);
        // All messages of the exception are joined, so the value is searched for in each of them.
        EXPECT_FALSE(e.Errors().join(u'\n').contains(secret));
    }
    // The failed write must leave nothing behind that a later read could return.
    EXPECT_EQ(ExtReg_ReadString(u"Proxy"_s, QString(), u"Password"_s, u"d"_s), u"d"_s);
}
