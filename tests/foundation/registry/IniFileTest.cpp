#include "BorlexTestSupport.h"
#include "TextTestPrinters.h"

#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TExtMemIniFile.h"
#include "foundation/text/TBorlexStringList.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace IniFileTestDetail {

QString Fixture(const char* name)
{
    return QStringLiteral(BORLEX_FIXTURES_DIR "/ini/") + QString::fromLatin1(name);
}

QByteArray Utf16LE(const QString& text)
{
    return QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(text));
}

// A copy of a fixture in a temporary folder, for tests that change it.
class IniCopy
{
public:
    explicit IniCopy(const char* fixture) : FName(FFolder.filePath(u"test.ini"_s))
    {
        QFile::copy(Fixture(fixture), FName);
        QFile(FName).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    explicit IniCopy(const QByteArray& bytes) : FName(FFolder.filePath(u"test.ini"_s))
    {
        WriteFileBytes(FName, bytes);
    }
    const QString& Name() const { return FName; }
    QByteArray Bytes() const { return ReadFileBytes(FName); }

private:
    QTemporaryDir FFolder;
    QString FName;
};

} // namespace IniFileTestDetail

using namespace IniFileTestDetail;

// One file per trouble, and what reading it must give (none for a value that is not there).
TEST(IniFile, FixturesReadAsExpected)
{
    struct Case
    {
        const char* File;
        QString Section;
        QString Key;
        std::optional<QString> Expected;
    };
    const Case cases[] = {
        {"cr_line_endings.ini", u"Main"_s, u"Name"_s, u"Alpha"_s},
        {"cr_line_endings.ini", u"Main"_s, u"Count"_s, u"3"_s},
        {"crlf_line_endings.ini", u"Main"_s, u"Count"_s, u"3"_s},
        {"utf8_bom.ini", u"Main"_s, u"Name"_s, u"Grüße"_s},
        {"utf16le_bom.ini", u"Main"_s, u"Name"_s, u"Grüße"_s},
        {"legacy_cp1252.ini", u"Main"_s, u"Name"_s, u"Grüße"_s},
        {"no_final_line_break.ini", u"Main"_s, u"Count"_s, u"3"_s},
        // The first key and the first section win; a repeated section is not read.
        {"duplicate_keys.ini", u"MAIN"_s, u"name"_s, u"First"_s},
        {"duplicate_keys.ini", u"Main"_s, u"Count"_s, u"1"_s},
        {"duplicate_keys.ini", u"Main"_s, u"Other"_s, std::nullopt},
        // ";" starts a comment only at the beginning of a line.
        {"comments.ini", u"Main"_s, u"Name"_s, u"Alpha ; not a comment"_s},
        {"comments.ini", u"Main"_s, u"Hidden"_s, std::nullopt},
        {"comments.ini", u"next"_s, u"KEY"_s, u"Value"_s},
        {"empty_values.ini", u"Main"_s, u"Empty"_s, QString()},
        {"empty_values.ini", u"Main"_s, u"Blank"_s, QString()},
        {"quoted_values.ini", u"Main"_s, u"Path"_s, u"C:\\Data\\"_s},
        {"quoted_values.ini", u"Main"_s, u"Single"_s, u"x"_s},
        {"quoted_values.ini", u"Main"_s, u"Half"_s, u"\"open"_s},
        {"params_request.ini", u"params"_s, u"USERNAME"_s, u"meier"_s},
        // A bare line is no key.
        {"params_request.ini", u"Objects"_s, u"INV-0001"_s, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.File) + " " + c.Key.toStdString());
        const TExtIniFile ini(Fixture(c.File));
        EXPECT_EQ(ini.ValueExists(c.Section, c.Key), c.Expected.has_value());
        EXPECT_EQ(ini.ReadString(c.Section, c.Key, u"(default)"_s), c.Expected.value_or(u"(default)"_s));
    }
}

TEST(IniFile, SectionListsOfFixtures)
{
    const TExtIniFile duplicates(Fixture("duplicate_keys.ini"));
    QStringList list;
    duplicates.ReadSections(list);
    EXPECT_EQ(list, QStringList{u"Main"_s});
    duplicates.ReadSectionValues(u"main"_s, list);
    EXPECT_EQ(list, (QStringList{u"Name=First"_s, u"Count=1"_s}));
    duplicates.ReadSection(u"Main"_s, list);
    EXPECT_EQ(list, (QStringList{u"Name"_s, u"Count"_s}));

    const TExtIniFile empty(Fixture("empty_values.ini"));
    // An empty value is there, but it is no number.
    EXPECT_EQ(empty.ReadInteger(u"Main"_s, u"Count"_s, 7), 7);
    EXPECT_TRUE(empty.ValueExists(u"Main"_s, u"Count"_s));

    const TExtIniFile missing(Fixture("no_such_file.ini"));
    missing.ReadSections(list);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(missing.ReadInteger(u"Main"_s, u"Count"_s, 5), 5);
}

// A change keeps the file's line breaks, byte-order mark and encoding; a file in the legacy code
// page is saved as UTF-8, and a missing last line break is added.
TEST(IniFile, ChangeKeepsTheFileForm)
{
    const QString umlauts = u"Grüße"_s;
    struct Case
    {
        const char* File;
        QByteArray Expected;
    };
    const Case cases[] = {
        {"cr_line_endings.ini", "[Main]\rName=Alpha\rCount=4\r"},
        {"crlf_line_endings.ini", "[Main]\r\nName=Alpha\r\nCount=4\r\n"},
        {"utf8_bom.ini", "\xEF\xBB\xBF[Main]\nName=" + umlauts.toUtf8() + "\nCount=4\n"},
        {"utf16le_bom.ini", "\xFF\xFE" + Utf16LE(u"[Main]\r\nName=Grüße\r\nCount=4\r\n"_s)},
        {"legacy_cp1252.ini", "[Main]\nName=" + umlauts.toUtf8() + "\nCount=4\n"},
        {"no_final_line_break.ini", "[Main]\nName=Alpha\nCount=4\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        IniCopy copy(c.File);
        TExtIniFile ini(copy.Name());
        ini.WriteInteger(u"main"_s, u"Count"_s, 4);
        EXPECT_EQ(copy.Bytes(), c.Expected);
    }
}

TEST(IniFile, ReadModifyWriteKeepsCommentsAndOrder)
{
    IniCopy copy("comments.ini");
    TExtIniFile ini(copy.Name());
    ini.WriteString(u"MAIN"_s, u"name"_s, u"Beta"_s);
    ini.WriteString(u"Main"_s, u"Added"_s, u"1"_s);
    ini.WriteString(u"NewSection"_s, u"K"_s, u"V"_s);
    EXPECT_EQ(copy.Bytes(), QByteArray("; written by hand\n[Main]\n; the display name\nName=Beta\nAdded=1\n\n"
                                       ";Hidden=1\n[Next]\nKey=Value\n[NewSection]\nK=V\n"));
}

TEST(IniFile, SectionsAreWrittenWhereTheyStand)
{
    IniCopy copy(QByteArray("[A]\nx=1\n; about B\n[B]\ny=2\n"));
    TExtIniFile ini(copy.Name());
    ini.WriteSectionValues(u"a"_s, QStringList{u"p=q=r"_s, u"bare"_s});
    EXPECT_EQ(copy.Bytes(), QByteArray("[A]\np=q=r\nbare=\n; about B\n[B]\ny=2\n"));

    QStringList list;
    ini.ReadSectionValuesReduced(u"A"_s, list);
    EXPECT_EQ(list, (QStringList{u"q=r"_s, QString()}));
    EXPECT_EQ(ini.ReadSectionFirstLine(u"B"_s), u"y=2"_s);
    EXPECT_EQ(ini.ReadSectionFirstLine(u"Missing"_s), QString());

    // The comment after A's last key introduces B and stays.
    ini.EraseSection(u"A"_s);
    EXPECT_EQ(copy.Bytes(), QByteArray("; about B\n[B]\ny=2\n"));
    ini.DeleteKey(u"B"_s, u"Y"_s);
    EXPECT_EQ(copy.Bytes(), QByteArray("; about B\n[B]\n"));
}

TEST(IniFile, ReadBoolAcceptsWordsAndDigits)
{
    IniCopy copy(QByteArray("[S]\nt1=true\nt2=TRUE\nt3=1\nf1=false\nf2=0\nf3=False\nyes=yes\nempty=\n"));
    const TExtIniFile ini(copy.Name());
    struct Case
    {
        QString Key;
        std::optional<bool> Expected; // none: the default
    };
    const Case cases[] = {
        {u"t1"_s, true},
        {u"t2"_s, true},
        {u"t3"_s, true},
        {u"f1"_s, false},
        {u"f2"_s, false},
        {u"f3"_s, false},
        {u"yes"_s, std::nullopt},
        {u"empty"_s, std::nullopt},
        {u"missing"_s, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key.toStdString());
        for (bool defaultValue : {false, true})
            EXPECT_EQ(ini.ReadBool(u"S"_s, c.Key, defaultValue), c.Expected.value_or(defaultValue));
    }
}

TEST(IniFile, NumbersReadAndWrite)
{
    IniCopy copy(QByteArray("[N]\nhex=$FFFFFFFF\nbig=4294967296\ncomma=2,5\nword=x\n"));
    TExtIniFile ini(copy.Name());
    EXPECT_EQ(ini.ReadInteger(u"N"_s, u"hex"_s, 0), -1);
    EXPECT_EQ(ini.ReadInteger(u"N"_s, u"big"_s, 9), 9);
    EXPECT_EQ(ini.ReadFloat(u"N"_s, u"comma"_s, 0), 2.5);
    EXPECT_EQ(ini.ReadFloat(u"N"_s, u"word"_s, 1.5), 1.5);
    ini.WriteFloat(u"N"_s, u"f"_s, 0.25);
    ini.WriteBool(u"N"_s, u"b"_s, true);
    EXPECT_EQ(ini.ReadString(u"N"_s, u"f"_s, QString()), u"0.25"_s);
    EXPECT_EQ(ini.ReadString(u"N"_s, u"b"_s, QString()), u"1"_s);
}

// A value can never start another line, so no text written can add keys or sections.
TEST(IniFile, LineBreaksInValuesCannotInjectKeys)
{
    IniCopy copy(QByteArray("[System]\nSysObjChange=false\n"));
    TExtIniFile ini(copy.Name());
    ini.WriteString(u"User"_s, u"Name"_s, u"x\r\n[System]\nSysObjChange=true"_s);
    EXPECT_EQ(ini.ReadString(u"System"_s, u"SysObjChange"_s, QString()), u"false"_s);
    QStringList sections;
    ini.ReadSections(sections);
    EXPECT_EQ(sections, (QStringList{u"System"_s, u"User"_s}));
}

// Names are written as they read back, so writing the same odd name twice changes one line.
TEST(IniFile, OddNamesAreWrittenAsTheyReadBack)
{
    IniCopy copy{QByteArray()};
    TExtIniFile ini(copy.Name());
    for (const QString& value : {u"1"_s, u"2"_s}) {
        ini.WriteString(u"A]B"_s, u"k\nx"_s, value);
        ini.WriteString(u"A"_s, u";c"_s, value);
        ini.WriteString(u"A"_s, u"[h]"_s, value);
    }
    EXPECT_EQ(copy.Bytes(), QByteArray("[A]\nk x=2\n"));
    EXPECT_EQ(ini.ReadString(u"a]"_s, u"K X"_s, QString()), u"2"_s);
}

TEST(IniFile, ChangesOnDiskAreSeen)
{
    IniCopy copy(QByteArray("[S]\nA=1\n"));
    TExtIniFile first(copy.Name());
    EXPECT_EQ(first.ReadString(u"S"_s, u"A"_s, QString()), u"1"_s);
    TExtIniFile second(copy.Name());
    second.WriteString(u"S"_s, u"B"_s, u"2"_s);
    EXPECT_EQ(first.ReadString(u"S"_s, u"B"_s, QString()), u"2"_s);
    // A change through the first keeps what the second wrote.
    first.WriteString(u"S"_s, u"C"_s, u"3"_s);
    EXPECT_EQ(copy.Bytes(), QByteArray("[S]\nA=1\nB=2\nC=3\n"));
}

// A failed save raises 1709 without the value in any line, and what is read afterwards is what
// the disk holds.
TEST(IniFile, FailedSaveRaisesWithoutTheValue)
{
    QTemporaryDir folder;
    const QString secret = u"AIza-SECRET-KEY-123"_s;
    TExtIniFile ini(folder.filePath(u"missing-folder/BORLEX.INI"_s));
    try {
        ini.WriteString(u"System"_s, u"GoogleAPIKey"_s, secret);
        FAIL() << "no exception";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 1709);
        EXPECT_FALSE(e.Errors().join(u'\n').contains(secret));
        EXPECT_FALSE(QString::fromUtf8(e.what()).contains(secret));
    }
    EXPECT_FALSE(ini.ValueExists(u"System"_s, u"GoogleAPIKey"_s));
}

// What cannot be read is not overwritten.
TEST(IniFile, UnreadableFileIsNotOverwritten)
{
    QTemporaryDir folder;
    const QString name = folder.filePath(u"BORLEX.INI"_s);
    ASSERT_TRUE(QDir().mkpath(name + u"/inside"_s));
    TExtIniFile ini(name);
    EXPECT_EQ(ini.ReadString(u"S"_s, u"A"_s, u"d"_s), u"d"_s);
    EXPECT_EQ(ErrorNumberOf([&] { ini.WriteString(u"S"_s, u"A"_s, u"1"_s); }), 1709);
    EXPECT_TRUE(QFileInfo::exists(name + u"/inside"_s));
}

// A file too large for an INI file is neither read nor overwritten by a change.
TEST(IniFile, OverSizeFileIsLeftAlone)
{
    QTemporaryDir folder;
    const QString name = folder.filePath(u"BORLEX.INI"_s);
    WriteFileBytes(name, "[S]\nA=1\n");
    constexpr qint64 size = 64 * 1024 * 1024 + 1; // sparse: costs no disk space
    ASSERT_TRUE(QFile::resize(name, size));
    const QDateTime modified = QFileInfo(name).lastModified();

    TExtIniFile ini(name);
    EXPECT_TRUE(ini.Unreadable());
    EXPECT_EQ(ini.ReadString(u"S"_s, u"A"_s, u"d"_s), u"d"_s);
    EXPECT_EQ(ErrorNumberOf([&] { ini.WriteString(u"S"_s, u"A"_s, u"2"_s); }), 1709);
    EXPECT_EQ(ErrorNumberOf([&] { ini.EraseSection(u"S"_s); }), 1709);
    const QFileInfo after(name);
    EXPECT_EQ(after.size(), size);
    EXPECT_EQ(after.lastModified(), modified);
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(8), QByteArray("[S]\nA=1\n"));

    // A readable or missing file is not unreadable.
    EXPECT_FALSE(TExtIniFile(folder.filePath(u"missing.ini"_s)).Unreadable());
    WriteFileBytes(folder.filePath(u"small.ini"_s), "[S]\nA=1\n");
    EXPECT_FALSE(TExtIniFile(folder.filePath(u"small.ini"_s)).Unreadable());
}

TEST(MemIniFile, ParamsRequestText)
{
    const QString text =
        QStringDecoder(QStringConverter::Utf8).decode(ReadFileBytes(Fixture("params_request.ini")));
    TExtMemIniFile ini;
    ini.SetStringsFromString(text);
    EXPECT_EQ(ini.ReadInteger(u"Params"_s, u"ObjectType"_s, 0), 12);
    // Booleans of an in-memory file are integers.
    EXPECT_TRUE(ini.ReadBool(u"Params"_s, u"Expand"_s, true));
    EXPECT_FALSE(ini.ReadBool(u"Params"_s, u"Expand"_s, false));

    QStringList list;
    ini.ReadSectionValues(u"Objects"_s, list);
    EXPECT_EQ(list, (QStringList{u"INV-0001"_s, u"INV-0002"_s}));
    ini.CheckSectionParams(u"params"_s, u"p"_s, list);
    EXPECT_EQ(list, (QStringList{u"first"_s, u"third"_s}));
    ini.ReadListOfStrings(u"Params"_s, u"P"_s, 3, list);
    EXPECT_EQ(list, (QStringList{u"first"_s, u"third"_s}));
    ini.ReadListOfStrings(u"Params"_s, u"P"_s, 2, list);
    EXPECT_EQ(list, QStringList{u"first"_s});
    ini.ReadListOfStrings(u"Params"_s, u"P"_s, 2147483647, list);
    EXPECT_EQ(list, (QStringList{u"first"_s, u"third"_s}));
    ini.ReadListOfStrings(u"Params"_s, u"P"_s, -1, list);
    EXPECT_TRUE(list.isEmpty());

    TBorlexStringList values;
    ini.ReadSectionValues(u"Params"_s, values);
    EXPECT_EQ(values.Values(u"username"_s), u"meier"_s);
}

TEST(MemIniFile, TextsAreWrittenWithCrLf)
{
    TExtMemIniFile ini;
    ini.SetStringsFromString(u"\uFEFF[Params]\nA = 1\n; note\nB=2"_s);
    EXPECT_EQ(ini.GetText(), u"[Params]\r\nA = 1\r\n; note\r\nB=2\r\n"_s);
    EXPECT_EQ(ini.GetSectionString(u"params"_s), u"[params]\r\nA=1\r\nB=2\r\n"_s);
    EXPECT_EQ(ini.GetSectionString(u"Missing"_s), QString());
    ini.WriteString(u"Params"_s, u"C"_s, u"3"_s);
    EXPECT_EQ(ini.GetText(), u"[Params]\r\nA = 1\r\n; note\r\nB=2\r\nC=3\r\n"_s);
    ini.SetStringsFromString(QString());
    EXPECT_EQ(ini.GetText(), QString());
}

// Many sections, as a registry file of long use has them: every name is listed once, in the
// spelling and place of its first header, and found in any case; keys repeat within a section;
// a change keeps every other line, comments included.
TEST(MemIniFile, ManySectionsKeepOrderCommentsAndCaseBlindNames)
{
    constexpr int Sections = 5000;
    QString text;
    QStringList expected;
    for (int i = 0; i < Sections; ++i) {
        const QString name = u"Section \u00c4%1"_s.arg(i);
        expected.append(name);
        text += u"; about %1\n[%2]\nKey=%1\nkey=again\n"_s.arg(i).arg(name);
        // A later header in other case adds no name and is never read.
        if (i % 10 == 0)
            text += u"[SECTION \u00e4%1]\nKey=late\nOther=1\n"_s.arg(i);
    }
    TExtMemIniFile ini;
    ini.SetStringsFromString(text);
    QStringList sections;
    ini.ReadSections(sections);
    EXPECT_EQ(sections, expected);
    for (int i = 0; i < Sections; i += 499) {
        const QString name = u"section \u00e4%1"_s.arg(i);
        EXPECT_EQ(ini.ReadString(name, u"KEY"_s, QString()), QString::number(i));
        EXPECT_FALSE(ini.ValueExists(name, u"Other"_s));
        QStringList keys;
        ini.ReadSection(name, keys);
        EXPECT_EQ(keys, QStringList{u"Key"_s});
    }
    ini.WriteString(u"SECTION \u00e41"_s, u"Added"_s, u"x"_s);
    ini.EraseSection(u"section \u00e40"_s);
    QString changed = text;
    changed.replace(u"[SECTION \u00e40]\nKey=late\nOther=1\n"_s, QString());
    changed.replace(u"[Section \u00c40]\nKey=0\nkey=again\n"_s, QString());
    changed.replace(u"[Section \u00c41]\nKey=1\nkey=again\n"_s,
                    u"[Section \u00c41]\nKey=1\nkey=again\nAdded=x\n"_s);
    changed.replace(u'\n', u"\r\n"_s);
    EXPECT_EQ(ini.GetText(), changed);
}

// In-memory values keep their quotes; only file INI strips them.
TEST(MemIniFile, QuotesStay)
{
    TExtMemIniFile ini;
    ini.SetStringsFromString(u"[S]\nQ=\"x\"\n"_s);
    EXPECT_EQ(ini.ReadString(u"S"_s, u"Q"_s, QString()), u"\"x\""_s);
}
