/*
 * Builds solution design files, some through the product's own save and some byte by byte, and
 * checks what loading them does. The plain tests load from bytes and compare the object that
 * results. The fixture tests write a file into a temporary folder, run the startup step on that
 * folder and then look at process-wide state: the active design, the text lookup, the registry
 * root and the string format. Because that state outlives a test, the fixture releases the design
 * first and then puts the registry file and root back.
 */
#include "../registry/RegistryTestSupport.h"
#include "BorlexTestSupport.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/config/TW_SolutionData.h"
#include "foundation/config/TW_SolutionDesign.h"
#include "foundation/config/TW_SolutionMethods.h"
#include "foundation/config/TW_SolutionResources.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_StringResourceEntry.h"
#include "foundation/resources/TW_StringResources.h"
#include "foundation/text/Ext_CodePages.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace SolutionDesignTestDetail {

// The length of this identifier, 21 characters, also fixes where the version bytes lie in a saved
// file, so the tests compute offsets from its size.
const QString DesignId = u"Borlex-SolutionDesign"_s;
// What the lookup of number 1653 yields while no design overrides it.
const QString BuiltIn1653 = u"Borlex protocol report"_s;

uint16_t NumberOf(const TW_MetaClass& cls)
{
    return TW_ClassRegistry::Current().GetBorlexClassGUID(cls);
}

// Sorting comes last, so that the table is ordered with the entry's number and text already in
// place.
void AddText(TWClass_StringResources* table, uint32_t number, const QString& english)
{
    auto* entry = table->AddClassToCollection<TWClass_StringResourceEntry>();
    entry->SetResourceID(number);
    entry->SetResourceString(gstr_english, english);
    table->SortUp(false);
}

// A text number of 0 means that the design gets no text entry at all. The caller owns the design,
// which stays separate from the active one.
std::unique_ptr<TWClass_SolutionDesign> MakeDesign(const QString& solutionName, uint32_t textNumber = 0,
                                                   const QString& text = QString())
{
    auto design = TW_Borlex::CreateRoot<TWClass_SolutionDesign>();
    design->Resources()->SetPVString(TWClass_SolutionResources::SolutionNameIdent, solutionName);
    if (textNumber != 0)
        AddText(design->StringResources(), textNumber, text);
    return design;
}

// Object records written by hand, for files of the older 8-bit form and for damaged files.
class TRecordWriter
{
public:
    TRecordWriter() : FWriter(FStream) {}

    // Gives the same layout that RoundTripKeepsEveryPart checks in a saved design: two zero bytes,
    // the identifier with its length, then the major and the minor version.
    void Header(const QString& id, uint8_t major, uint8_t minor)
    {
        FWriter.WriteInt16(0);
        FWriter.WriteSTM_ID(id);
        FWriter.WriteByte(major);
        FWriter.WriteByte(minor);
    }
    // The item count covers direct children only and must equal the number of records the caller
    // writes next, since nothing here compares the two.
    void Object(uint8_t ident, const TW_MetaClass& cls, int32_t itemCount)
    {
        FWriter.WriteByte(1);
        FWriter.WriteByte(ident);
        FWriter.WriteWord16(NumberOf(cls));
        FWriter.WriteInt32(itemCount);
    }
    // A String value in the 8-bit form: uint16 count, then the bytes in the system code page.
    void AnsiText(uint8_t ident, const QString& text)
    {
        // The count written below is that of the converted bytes, not of the characters, and has
        // 16 bits, so a text must stay under 65536 bytes.
        const QByteArray bytes = Ext_TextToAnsi(text, 0);
        FWriter.WriteByte(TW_PropertyString::StreamTag);
        FWriter.WriteByte(ident);
        FWriter.WriteWord16(static_cast<uint16_t>(bytes.size()));
        FWriter.WriteBytes(bytes.constData(), bytes.size());
    }
    void Word32(uint8_t ident, uint32_t value)
    {
        FWriter.WriteByte(TW_PropertyWord32::StreamTag);
        FWriter.WriteByte(ident);
        FWriter.WriteWord32(value);
    }
    // The reference points into the writer's own stream and ends with the writer. LegacyDesignFile
    // therefore returns its result by value.
    const QByteArray& Bytes() const { return FStream.Data(); }

private:
    // Declared before FWriter because members are constructed in declaration order and the writer
    // receives this stream in its constructor.
    TBorlexStream FStream;
    TSWriter FWriter;
};

// A design file of version 1.0 with its texts in the system code page.
QByteArray LegacyDesignFile(const QString& solutionName, const QString& edition, uint32_t textNumber,
                            const QString& text)
{
    TRecordWriter w;
    w.Header(DesignId, 1, 0);
    // Two children: the resources object and the text table. The two texts inside the resources
    // belong to the count of that object, not to this one.
    w.Object(0, TWClass_SolutionDesign::StaticClass(), 2);
    w.Object(TWClass_SolutionDesign::ResourcesIdent, TWClass_SolutionResources::StaticClass(), 2);
    w.AnsiText(TWClass_SolutionResources::SolutionNameIdent, solutionName);
    w.AnsiText(TWClass_SolutionResources::EditionIdent, edition);
    w.Object(TWClass_SolutionDesign::StringResourcesIdent, TWClass_StringResources::StaticClass(), 1);
    // An entry of the table carries ident 0 like the root object, while the objects held as named
    // parts carry the ident of their part.
    w.Object(0, TWClass_StringResourceEntry::StaticClass(), 2);
    w.Word32(TWClass_StringResourceEntry::ResourceID, textNumber);
    w.AnsiText(TWClass_StringResourceEntry::ResourceStringENG, text);
    return w.Bytes();
}

// Writes the bytes as they are, without the design's own save, so that damaged and foreign content
// reaches the disk unchanged.
void WriteFile(const QString& fileName, const QByteArray& bytes)
{
    TBorlexStream(bytes).SaveToFile(fileName);
}

// The solution name of a per-user root, empty for the fixed root.
QString SolutionNameOfRoot(const QString& root)
{
    // For the root "SOFTWARE\Borlex-System\Solutions\Kunde A\" the prefix ends after "Solutions\",
    // the rest is "Kunde A\", and chopping the closing backslash leaves "Kunde A".
    const QString prefix = QString::fromUtf16(ExtReg_FixedRoot) + u"Solutions\\"_s;
    return root.startsWith(prefix) ? root.mid(prefix.size()).chopped(1) : QString();
}

// Points the registry at a temporary file and restores file and root afterwards.
class TSolutionRegistryScope
{
public:
    // The old file name and root are read in the initializer list, before the body replaces them.
    TSolutionRegistryScope() : FSavedFile(ExtReg_RegistryFileName()), FSavedRoot(ExtReg_RegistryRoot())
    {
        ExtReg_SetRegistryFileName(FFolder.filePath(u"registry.ini"_s));
        // Starts from the fixed root, whatever solution name an earlier test left set.
        ExtReg_SetSolutionName(QString());
    }
    // Runs before the members are destroyed, so the registry has stopped pointing into the
    // temporary folder by the time that folder is deleted.
    ~TSolutionRegistryScope()
    {
        ExtReg_SetRegistryFileName(FSavedFile);
        ExtReg_SetSolutionName(SolutionNameOfRoot(FSavedRoot));
    }
    // A copy would restore the saved state a second time, possibly in the middle of another test.
    TSolutionRegistryScope(const TSolutionRegistryScope&) = delete;
    TSolutionRegistryScope& operator=(const TSolutionRegistryScope&) = delete;

private:
    QTemporaryDir FFolder;
    QString FSavedFile;
    QString FSavedRoot;
};

// TearDown runs before the members are destroyed, so the active design is gone before the registry
// is restored. Registry is declared last and is thus destroyed before Folder.
class SolutionDesignStartup : public ::testing::Test
{
protected:
    // Also runs after a failed ASSERT has ended a test early. Some tests have no active design by
    // then, so the call has to cope with that.
    void TearDown() override { DoneSolutionDesign(); }

    // Without an argument this is the path at which the startup step looks for its design.
    QString DesignFile(const QString& name = QString::fromUtf16(SolutionDesignFileName)) const
    {
        return QDir(Folder.path()).filePath(name);
    }

    QTemporaryDir Folder;
    TSolutionRegistryScope Registry;
};

} // namespace SolutionDesignTestDetail

using namespace SolutionDesignTestDetail;

TEST(SolutionDesign, RoundTripKeepsEveryPart)
{
    auto design = MakeDesign(u"Kunde"_s, 1653, u"Bericht"_s);
    design->Resources()->SetPVString(TWClass_SolutionResources::HelpFileIdent, u"kunde.chm"_s);
    // The second number lies above 2147483647, the largest signed 32-bit value, so a signed
    // conversion on the way would show up as a negative number.
    design->SolutionMethods()->HiddenMethods()->AddIDs({120, 4000000000u});
    design->Icon()->PrepareData()->Write(QByteArray("ICON"));
    const QByteArray bytes = design->SaveToBytes();

    // Header: old class id 0, the identifier, version 2.0.
    EXPECT_EQ(bytes.left(4), HexBytes("00 00 15 00"));
    EXPECT_EQ(bytes.mid(4, DesignId.size()), DesignId.toLatin1());
    // The version follows the 4 leading bytes and the 21 characters of the identifier, at offset
    // 25.
    EXPECT_EQ(bytes.mid(4 + DesignId.size(), 2), HexBytes("02 00"));

    // Loads into a fresh root, so each value found below must have come from the bytes.
    auto loaded = TW_Borlex::CreateRoot<TWClass_SolutionDesign>();
    loaded->LoadFromBytes(bytes);
    EXPECT_EQ(loaded->Resources()->SolutionName(), u"Kunde"_s);
    EXPECT_EQ(loaded->Resources()->HelpFile(), u"kunde.chm"_s);
    EXPECT_EQ(loaded->StringResources()->GetResource(1653), u"Bericht"_s);
    EXPECT_EQ(loaded->SolutionMethods()->HiddenMethods()->GetSeparatedIDs(u','), u"120,4000000000"_s);
    ASSERT_NE(loaded->Icon()->Data(), nullptr);
    EXPECT_EQ(loaded->Icon()->Data()->Data(), QByteArray("ICON"));
    // The image was never filled. Both no stream and an empty stream count as "no data" here.
    EXPECT_EQ(loaded->InfoImage()->Data() ? loaded->InfoImage()->Data()->Size() : 0, 0);

    // PrepareData empties the stream it already has.
    TBorlexStream* icon = loaded->Icon()->PrepareData();
    EXPECT_EQ(icon, loaded->Icon()->Data());
    EXPECT_EQ(icon->Size(), 0);
}

TEST(SolutionDesign, VersionOneFileReadsEightBitTextsThenUnicodeAgain)
{
    // The accented letters must exist in the system code page, or they would be lost while the
    // file is being built and the comparison below would fail.
    const QByteArray legacy = LegacyDesignFile(u"Größe"_s, u"Édition spéciale"_s, 1653, u"Prüfbericht"_s);
    auto design = TW_Borlex::CreateRoot<TWClass_SolutionDesign>();
    design->LoadFromBytes(legacy);
    EXPECT_EQ(design->Resources()->SolutionName(), u"Größe"_s);
    EXPECT_EQ(design->Resources()->Edition(), u"Édition spéciale"_s);
    EXPECT_EQ(design->StringResources()->GetResource(1653), u"Prüfbericht"_s);
    // The string format is shared by later reads. If the 8-bit form stayed switched on after this
    // load, the next Unicode file would be misread.
    EXPECT_EQ(StringFormat(), sfUnicode);

    // The next design is read in the Unicode form, characters outside any code page included.
    const QByteArray unicode = MakeDesign(u"Проект Größe"_s)->SaveToBytes();
    auto next = TW_Borlex::CreateRoot<TWClass_SolutionDesign>();
    next->LoadFromBytes(unicode);
    EXPECT_EQ(next->Resources()->SolutionName(), u"Проект Größe"_s);

    // A damaged 1.x file fails and still leaves the Unicode form behind.
    EXPECT_THROW(next->LoadFromBytes(legacy.left(legacy.size() - 3)), EBorlexError);
    EXPECT_EQ(StringFormat(), sfUnicode);
    EXPECT_EQ(next->Resources()->SolutionName(), u"Проект Größe"_s) << "a failed load changes nothing";
}

// The name matches regardless of case but only as a whole, so a trailing space makes it a
// different name.
TEST(SolutionDesign, WoeldauSolution)
{
    const std::pair<QString, bool> cases[] = {
        {u"Woeldau"_s, true}, {u"WOELDAU"_s, true}, {u"Woeldau "_s, false}, {QString(), false}};
    for (const auto& [name, expected] : cases) {
        InitSolutionDesign();
        ActiveSolutionDesign()->Resources()->SetPVString(TWClass_SolutionResources::SolutionNameIdent, name);
        EXPECT_EQ(IsWoeldauSolution(), expected) << name.toStdString();
    }
    // With no active design the answer must be a plain false. This test has no fixture, so it has
    // to release the design itself.
    DoneSolutionDesign();
    EXPECT_FALSE(IsWoeldauSolution());
}

TEST_F(SolutionDesignStartup, VersionOneFileLoadsAtStartup)
{
    WriteFile(DesignFile(), LegacyDesignFile(u"Größe"_s, u"Ausgabe für Ämter"_s, 1653, u"Prüfbericht"_s));
    ASSERT_TRUE(InitSolutionDesignAtStartup(Folder.path()));
    ASSERT_NE(ActiveSolutionDesign(), nullptr);
    // The umlauts show that the startup path handles the 8-bit form just as a direct LoadFromBytes
    // does.
    EXPECT_EQ(ActiveSolutionDesign()->Resources()->Edition(), u"Ausgabe für Ämter"_s);
    EXPECT_EQ(LocalizedString(1653), u"Prüfbericht"_s);
    EXPECT_EQ(StringFormat(), sfUnicode);
}

TEST_F(SolutionDesignStartup, DesignTextsOverrideBuiltInTexts)
{
    MakeDesign(QString(), 1653, u"Solution report"_s)->SaveBorlexClassToFile(DesignFile());
    ASSERT_TRUE(InitSolutionDesignAtStartup(Folder.path()));
    // The lookup works on the table of the active design itself, not on a copy. A reload of that
    // design can therefore change what is found.
    EXPECT_EQ(SolutionDesignStringResources(), ActiveSolutionDesign()->StringResources());
    EXPECT_EQ(LocalizedString(1653), u"Solution report"_s);
    EXPECT_EQ(LocalizedString(1651), u"OK"_s) << "a number the design lacks";
    EXPECT_EQ(ExtReg_RegistryRoot(), QString::fromUtf16(ExtReg_FixedRoot)) << "no name, no own root";

    // TearDown calls this again at the end, so releasing twice must do no harm.
    DoneSolutionDesign();
    EXPECT_EQ(SolutionDesignStringResources(), nullptr);
    EXPECT_EQ(LocalizedString(1653), BuiltIn1653);
}

TEST_F(SolutionDesignStartup, ReloadingTheActiveDesignKeepsItsTextsReachable)
{
    MakeDesign(QString(), 1653, u"first"_s)->SaveBorlexClassToFile(DesignFile());
    ASSERT_TRUE(InitSolutionDesignAtStartup(Folder.path()));
    const QString second = DesignFile(u"second.sys"_s);
    MakeDesign(QString(), 1653, u"second"_s)->SaveBorlexClassToFile(second);

    // The active design is reloaded in place, without the startup step, and the lookup must then
    // find the new table instead of the one it replaced.
    ActiveSolutionDesign()->LoadBorlexClassFromFile(second, true);
    EXPECT_EQ(LocalizedString(1653), u"second"_s);
    const QString damaged = DesignFile(u"damaged.sys"_s);
    // The header is valid and says version 2.0. An object record begins after it but stops after
    // its first two bytes, before the class number, so the failure comes after the header has been
    // accepted.
    WriteFile(damaged, HexBytes("00 00 15 00") + DesignId.toLatin1() + HexBytes("02 00 01 00"));
    EXPECT_THROW(ActiveSolutionDesign()->LoadBorlexClassFromFile(damaged, true), EBorlexError);
    // The failed load must leave the texts of the last good load in use.
    EXPECT_EQ(LocalizedString(1653), u"second"_s);
}

TEST_F(SolutionDesignStartup, NamedDesignMovesTheRegistryRoot)
{
    MakeDesign(u"Kunde A"_s)->SaveBorlexClassToFile(DesignFile());
    ASSERT_TRUE(InitSolutionDesignAtStartup(Folder.path()));
    EXPECT_EQ(ExtReg_RegistryRoot(), u"SOFTWARE\\Borlex-System\\Solutions\\Kunde A\\"_s);

    // Settings of the solution are kept apart from those of the plain program.
    ExtReg_WriteString(u"Options"_s, QString(), u"Value"_s, u"solution"_s);
    EXPECT_EQ(ExtReg_ReadString(u"Options"_s, QString(), u"Value"_s, QString()), u"solution"_s);
    // Clearing the name leads back to the fixed root, where this value was never written, so the
    // read returns its default.
    ExtReg_SetSolutionName(QString());
    EXPECT_EQ(ExtReg_ReadString(u"Options"_s, QString(), u"Value"_s, u"none"_s), u"none"_s);
}

TEST_F(SolutionDesignStartup, FileNameCaseDoesNotMatter)
{
    // Where the file system itself distinguishes case, the startup step finds this lower-case name
    // only by searching without regard to case.
    MakeDesign(u"klein"_s)->SaveBorlexClassToFile(DesignFile(u"solution.sys"_s));
    ASSERT_TRUE(InitSolutionDesignAtStartup(Folder.path()));
    EXPECT_EQ(ActiveSolutionDesign()->Resources()->SolutionName(), u"klein"_s);
}

TEST_F(SolutionDesignStartup, UnusableFileLeavesNoDesignAndShowsNothing)
{
    // Only the identifier is wrong here. The version and the root class are those of a real
    // design, so the rejection must rest on the identifier.
    TRecordWriter foreign;
    foreign.Header(u"Borlex20-LTPDEF"_s, 2, 0);
    foreign.Object(0, TWClass_SolutionDesign::StaticClass(), 0);
    const QByteArray design = MakeDesign(u"Kunde"_s, 1653, u"Solution report"_s)->SaveToBytes();
    // 4 + 21 = 25 is the offset of the major version and 26 that of the minor one. The patched
    // copies claim 2.1 and 3.0 and are otherwise intact.
    const qsizetype versionAt = 4 + DesignId.size();
    QByteArray newerMinor = design;
    newerMinor[versionAt + 1] = 1;
    QByteArray newerMajor = design;
    newerMajor[versionAt] = 3;

    // WriteIt separates a missing file from an empty one. A missing file is normal and logs
    // nothing, while each file that exists but cannot be used must leave a log entry.
    struct Case
    {
        const char* Name;
        bool WriteIt;
        QByteArray Bytes;
    } cases[] = {
        {"missing", false, {}},
        {"foreign", true, foreign.Bytes()},
        {"newer minor", true, newerMinor},
        {"newer major", true, newerMajor},
        {"truncated", true, design.left(design.size() - 5)},
        {"empty", true, QByteArray()},
        {"not a stream", true, QByteArray("SOLUTION")},
    };
    // The log must exist before the loop, as the loop clears and checks it for each case.
    InitErrorModuleList();
    TSystemHooksFake shell;
    for (const Case& c : cases) {
        QFile::remove(DesignFile());
        if (c.WriteIt)
            WriteFile(DesignFile(), c.Bytes);
        ErrorModuleList()->clear();
        // Starts as true, so that a call which throws before assigning a result also fails the
        // next check.
        bool result = true;
        EXPECT_NO_THROW(result = InitSolutionDesignAtStartup(Folder.path())) << c.Name;
        EXPECT_FALSE(result) << c.Name;
        EXPECT_EQ(ActiveSolutionDesign(), nullptr) << c.Name;
        EXPECT_EQ(SolutionDesignStringResources(), nullptr) << c.Name;
        EXPECT_EQ(LocalizedString(1653), BuiltIn1653) << c.Name;
        EXPECT_EQ(ExtReg_RegistryRoot(), QString::fromUtf16(ExtReg_FixedRoot)) << c.Name;
        EXPECT_EQ(ErrorModuleList()->isEmpty(), !c.WriteIt) << c.Name;
    }
    EXPECT_TRUE(shell.Messages.empty());
    // The last case's file stays in the folder, so the next call meets unusable content with no
    // log to write to.
    DoneErrorModuleList();

    // Without an error log, and without a folder, the step is just as quiet.
    EXPECT_FALSE(InitSolutionDesignAtStartup(Folder.path()));
    EXPECT_FALSE(InitSolutionDesignAtStartup(QString()));
    EXPECT_EQ(ActiveSolutionDesign(), nullptr);
}
