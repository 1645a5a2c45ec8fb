#include "automationserver/update/TW_BuildUpdate.h"
#include "automationserver/update/TW_BuildUpdates.h"
#include "automationserver/update/TW_OwnBuild.h"
#include "automationserver/update/TW_Update.h"
#include "automationserver/update/TW_UpdateAction.h"
#include "automationserver/update/TW_UpdateActions.h"
#include "automationserver/update/TW_Updates.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/util/Ext_Files.h"

#include "RegisteredDatabaseTestSupport.h"
#include "TStreamTextForms.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace UpdateListTestDetail {

void WriteFile(const QString& fileName, const QByteArray& bytes, double date = 0)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    if (date > 0)
        ASSERT_TRUE(SetFileDate(fileName, date));
}

QByteArray ReadFile(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TWClass_UpdateAction* AddAction(TWClass_BuildUpdate& build, const QString& fileName, uint8_t mode)
{
    TWClass_UpdateActions* actions = build.GetUpdateActions();
    auto* action = static_cast<TWClass_UpdateAction*>(
        actions->Insert(TW_Borlex::CreateChild<TWClass_UpdateAction>(actions)));
    action->SetFileName(fileName);
    action->SetUpdatemode(mode);
    action->SetNameGerman(u"Datei "_s + fileName);
    action->SetNameEnglish(u"File "_s + fileName);
    return action;
}

std::unique_ptr<TWClass_BuildUpdate> MakeBuild(const QString& version, const QString& tag, double time)
{
    auto build = TW_Borlex::CreateRoot<TWClass_BuildUpdate>();
    build->SetVersion(version);
    build->SetBuildNr(tag);
    build->SetBuildTime(time);
    return build;
}

class UpdateList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        ProgramData = Dir.filePath(u"PD/"_s);
        ASSERT_TRUE(QDir().mkpath(ProgramData));
        ASSERT_TRUE(ConfigureFromMainIni(ProgramData, u"[System]\n"_s));
        System = BorlexConfig()->ConfigSystem();
    }
    void TearDown() override { FreeConfiguration(); }

    QTemporaryDir Dir;
    QString ProgramData;
    const TWClass_BorlexConfigSystem* System = nullptr;
};

} // namespace UpdateListTestDetail

using namespace UpdateListTestDetail;

// Where each update file goes: by its first folder, named like one of the program's folders in
// any case, else below the program-data folder; a name that could leave it goes nowhere.
TEST_F(UpdateList, TheTargetFollowsTheFirstFolder)
{
    struct TCase
    {
        QString FileName;
        QString Target; // empty: refused
    };
    const std::vector<TCase> cases = {
        {u"BIN\\x.dll"_s, ProgramData + u"BIN/x.dll"_s},
        {u"bin/y.dll"_s, ProgramData + u"BIN/y.dll"_s},
        {u"sYsLiB\\a"_s, System->SyslibFolder() + u"a"_s},
        {u"CONFIG\\sub\\c.cfg"_s, System->ConfigFolder() + u"sub/c.cfg"_s},
        {u"tramlo\\t"_s, System->TramloFolder() + u"t"_s},
        {u"SOURCE\\s"_s, System->SourceFolder() + u"s"_s},
        {u"foo\\b"_s, ProgramData + u"b"_s},
        {u"c"_s, ProgramData + u"c"_s},
        {u"BIN\\borlex.exe"_s, QCoreApplication::applicationFilePath()},
        {u"..\\x"_s, QString()},
        {u"BIN\\..\\..\\x"_s, QString()},
        {u"/x"_s, QString()},
        {u"\\x"_s, QString()},
        {u"C:\\x"_s, QString()},
    };
    auto build = MakeBuild(u"8.1"_s, u"B1000001"_s, 46000);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FileName.toStdString());
        EXPECT_EQ(AddAction(*build, c.FileName, umAlways)->GetDestFile(), c.Target);
    }
}

// A refused name is not installed and names the file; nothing lands outside the folder.
TEST_F(UpdateList, ANameOutsideTheFolderIsRefused)
{
    // The update file the name reaches from the update folder ("UPDATE/BIN/../../x").
    WriteFile(ProgramData + u"x"_s, "x");
    auto build = MakeBuild(u"8.1"_s, u"B1000001"_s, 46000);
    TWClass_UpdateAction* action = AddAction(*build, u"BIN\\..\\..\\x"_s, umAlways);
    action->DoAction(Dir.filePath(u"BACKUP"_s));
    EXPECT_FALSE(action->Done());
    EXPECT_TRUE(action->ErrorMsg().contains(u"BIN\\..\\..\\x"_s)) << action->ErrorMsg().toStdString();
    EXPECT_FALSE(QFileInfo::exists(Dir.filePath(u"x"_s)));
    EXPECT_FALSE(QFileInfo::exists(Dir.filePath(u"BACKUP"_s)));
}

// The modes: "Never" copies a file that is not there yet and counts as done, and leaves an
// installed one; "Always" copies and backs up the installed file first; "only new" keeps a newer
// installed file; a done action whose file was deleted is done again; a missing update file
// leaves the action not done with its reason.
TEST_F(UpdateList, ActionsInstallByTheirMode)
{
    const QString backup = Dir.filePath(u"BACKUP/"_s);
    const QString update = System->UpdateFolder();
    WriteFile(update + u"BIN/never.dat"_s, "new never", 46000);
    WriteFile(update + u"BIN/always.dat"_s, "new always", 46000);
    WriteFile(update + u"BIN/onlynew.dat"_s, "new onlynew", 46000);
    WriteFile(ProgramData + u"BIN/always.dat"_s, "old always", 46100);
    WriteFile(ProgramData + u"BIN/onlynew.dat"_s, "old onlynew", 46100);

    auto build = MakeBuild(u"8.1"_s, u"B1000001"_s, 46000);
    TWClass_UpdateAction* never = AddAction(*build, u"BIN\\never.dat"_s, umNever);
    TWClass_UpdateAction* always = AddAction(*build, u"BIN\\always.dat"_s, umAlways);
    TWClass_UpdateAction* onlyNew = AddAction(*build, u"BIN\\onlynew.dat"_s, umOnlyNew);
    TWClass_UpdateAction* missing = AddAction(*build, u"BIN\\missing.dat"_s, umAlways);
    for (TWClass_UpdateAction* action : {never, always, onlyNew, missing})
        action->DoAction(backup);

    EXPECT_TRUE(never->Done());
    EXPECT_EQ(ReadFile(ProgramData + u"BIN/never.dat"_s), "new never");
    EXPECT_TRUE(always->Done());
    EXPECT_EQ(ReadFile(ProgramData + u"BIN/always.dat"_s), "new always");
    EXPECT_EQ(ReadFile(backup + u"BIN/always.dat"_s), "old always");
    EXPECT_TRUE(onlyNew->Done());
    EXPECT_EQ(ReadFile(ProgramData + u"BIN/onlynew.dat"_s), "old onlynew");
    EXPECT_FALSE(missing->Done());
    EXPECT_EQ(missing->ErrorMsg(), u"The file %1 does not exist."_s.arg(update + u"BIN/missing.dat"_s));

    // "Never" leaves an installed file and counts as done.
    WriteFile(ProgramData + u"BIN/never.dat"_s, "changed by the user", 46200);
    never->SetDone(false);
    never->DoAction(backup);
    EXPECT_TRUE(never->Done());
    EXPECT_EQ(ReadFile(ProgramData + u"BIN/never.dat"_s), "changed by the user");

    // A done action whose installed file was deleted is carried out again.
    ASSERT_TRUE(QFile::remove(ProgramData + u"BIN/always.dat"_s));
    always->DoAction(backup);
    EXPECT_TRUE(always->Done());
    EXPECT_EQ(ReadFile(ProgramData + u"BIN/always.dat"_s), "new always");
}

// Build tags compare by build number first, then by the second key, then by the third.
TEST(UpdateBuildTags, CompareByBuildNumberThenKeys)
{
    struct TCase
    {
        QString Mine;
        QString Other;
        int Expected;
    };
    const std::vector<TCase> cases = {
        {u"B1000003"_s, u"B2000001"_s, -1}, {u"B2000001"_s, u"B1000003"_s, 1},
        {u"B1000003"_s, u"b1000003"_s, 0},  {u"B1000102"_s, u"B1000201"_s, 1},
        {u"B1000201"_s, u"B1000202"_s, -1}, {u"B1000200"_s, u"B1000100"_s, 1},
        {u"B1000100"_s, u"C1000100"_s, -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString(c.Mine + u" / "_s + c.Other).toStdString());
        EXPECT_EQ(MakeBuild(u"8.1"_s, c.Mine, 1)->CompareBuildNr(c.Other), c.Expected);
    }
    EXPECT_THROW(MakeBuild(u"8.1"_s, u"Bx000000"_s, 1)->CompareBuildNr(u"B1000000"_s), EBorlexError);
}

// "8.1" goes to major version 8; the same build added twice is stored once; the newest builds
// holding a file are found from the end.
TEST(UpdateBuildTags, ABuildIsAddedOnce)
{
    auto list = TW_Borlex::CreateRoot<TWClass_Updates>();
    auto first = MakeBuild(u"8.1"_s, u"B1000001"_s, 46000.5);
    AddAction(*first, u"BIN\\borlex.exe"_s, umAlways);
    auto second = MakeBuild(u"8.1"_s, u"B1010001"_s, 46010.5);
    AddAction(*second, u"BIN\\borlex.exe"_s, umAlways);
    AddAction(*second, u"BIN\\x.dll"_s, umAlways);
    list->AddBuildUpdate(first.get());
    list->AddBuildUpdate(first.get());
    list->AddBuildUpdate(second.get());
    list->AddBuildUpdate(second.get());
    list->AddBuildUpdate(nullptr);
    ASSERT_EQ(list->Count(), 1);
    const TWClass_Update* eight = list->FindUpdate(8);
    ASSERT_NE(eight, nullptr);
    EXPECT_EQ(eight->BuildUpdates()->Count(), 2);
    EXPECT_EQ(list->GetLastBuildUpdate()->BuildNr(), u"B1010001"_s);
    EXPECT_EQ(eight->BuildUpdates()->GetLastUpdateByUpdateFile(u"borlex.exe"_s, 1)->BuildNr(), u"B1000001"_s);
    EXPECT_EQ(eight->BuildUpdates()->GetLastUpdateByUpdateFile(u"x.dll"_s, 1), nullptr);
}

// "builds.wol" saves and loads byte for byte; a list of version 1 reads its 8-bit texts.
TEST_F(UpdateList, TheListRoundTripsAndReadsVersionOne)
{
    auto list = TW_Borlex::CreateRoot<TWClass_Updates>();
    auto build = MakeBuild(u"8.1"_s, u"B1000001"_s, 46000.25);
    // Every text filled, so that the 8-bit form below replaces each of them.
    for (TWClass_UpdateAction* action : {AddAction(*build, u"BIN\\borlex.exe"_s, umAlways),
                                         AddAction(*build, u"SYSLIB\\Prüfung.txt"_s, umSameOrNewer)}) {
        action->SetPVString(TWClass_UpdateAction::PropStatus, u"geprüft"_s);
        action->SetErrorMsg(u"Fehler "_s + action->FileName());
    }
    build->GetUpdateActions()->Action(1)->SetDone(true);
    build->SetBackupFolder(u"/backup/"_s);
    list->AddBuildUpdate(build.get());
    const QString fileName = ProgramData + u"builds.wol"_s;
    list->SaveBorlexClassToFile(fileName);
    const QByteArray saved = ReadFile(fileName);
    ASSERT_TRUE(saved.contains("BORLEX-UPDATES"));

    auto loaded = TW_Borlex::CreateRoot<TWClass_Updates>();
    TWClass_BuildUpdate* last =
        loaded->GetLastUpdateFromFileByUpdateFile(fileName, UpdateMainProgramFile, UpdateMajorVersion, 0);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->IsEqual(build.get()));
    EXPECT_EQ(last->BackupFolder(), u"/backup/"_s);
    EXPECT_EQ(loaded->SaveToBytes(), saved);

    // Version 1: the same list with its texts in the legacy code page.
    QByteArray old = saved;
    const QByteArray id = "BORLEX-UPDATES";
    const qsizetype versionAt = old.indexOf(id) + id.size();
    ASSERT_EQ(old.at(versionAt), 2);
    old[versionAt] = 1;
    for (const QString& text : {u"8.1"_s, u"B1000001"_s, u"BIN\\borlex.exe"_s, u"SYSLIB\\Prüfung.txt"_s,
                                u"/backup/"_s, u"Datei BIN\\borlex.exe"_s, u"File BIN\\borlex.exe"_s,
                                u"Datei SYSLIB\\Prüfung.txt"_s, u"File SYSLIB\\Prüfung.txt"_s, u"geprüft"_s,
                                u"Fehler BIN\\borlex.exe"_s, u"Fehler SYSLIB\\Prüfung.txt"_s}) {
        ASSERT_TRUE(NarrowStreamText(old, text)) << text.toStdString();
    }
    auto fromOld = TW_Borlex::CreateRoot<TWClass_Updates>();
    fromOld->LoadFromBytes(old);
    ASSERT_NE(fromOld->GetLastBuildUpdate(), nullptr);
    EXPECT_TRUE(fromOld->GetLastBuildUpdate()->IsEqual(build.get()));

    // A damaged list raises the stream's error.
    auto damaged = TW_Borlex::CreateRoot<TWClass_Updates>();
    EXPECT_THROW(damaged->LoadFromBytes(saved.left(saved.size() / 2)), EBorlexError);
}

// The installation state: the main program counts as installed while the build is this program's
// own (its time in the same hundredth of a day) or older; another file when the installed file
// has the update file's date. The update folder goes once everything is done.
TEST_F(UpdateList, IsDoneChecksTheInstalledFiles)
{
    const double own = OwnBuildTime();
    // The middle of the hundredth of a day the own build time falls into.
    const double sameHundredth = (std::floor(own * 100.0) + 0.5) / 100.0;
    const QString update = System->UpdateFolder();
    WriteFile(update + u"BIN/x.dll"_s, "x", 46000.5);
    WriteFile(ProgramData + u"BIN/x.dll"_s, "x", 46000.5);

    auto build = MakeBuild(u"8.1"_s, OwnBuildTag(), sameHundredth);
    TWClass_UpdateAction* main = AddAction(*build, u"BIN\\borlex.exe"_s, umAlways);
    TWClass_UpdateAction* other = AddAction(*build, u"BIN\\x.dll"_s, umAlways);
    bool shouldSave = false;
    EXPECT_TRUE(build->IsDone(true, shouldSave));
    EXPECT_TRUE(shouldSave);
    EXPECT_TRUE(main->Done());
    EXPECT_TRUE(other->Done());
    EXPECT_FALSE(QFileInfo::exists(update));

    // A later build of the same tag, and an installed file of another date, are not installed.
    build->SetBuildTime(sameHundredth + 0.01);
    WriteFile(update + u"BIN/x.dll"_s, "x", 46000.5);
    ASSERT_TRUE(SetFileDate(ProgramData + u"BIN/x.dll"_s, 46001.5));
    EXPECT_FALSE(build->IsDone(true, shouldSave));
    EXPECT_TRUE(shouldSave);
    EXPECT_FALSE(main->Done());
    EXPECT_FALSE(other->Done());
    EXPECT_TRUE(QFileInfo::exists(update));

    // Nothing changed: nothing to save.
    EXPECT_FALSE(build->IsDone(false, shouldSave));
    EXPECT_FALSE(shouldSave);
}
