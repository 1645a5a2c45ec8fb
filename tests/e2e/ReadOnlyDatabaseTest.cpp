// A database the user cannot change: its file and folder read-only, or registered with "Open
// database in read-only mode". It opens, its borehole can be looked at, no command that writes is
// offered, the editor does not start editing, and the file stays as it was.
#include "BoreholeWalk.h"

#include "BorlexTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"

#include "editor/objecteditor/TObjectEditorTypes.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexSpeedButton.h"

#include <QAbstractButton>
#include <QCryptographicHash>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;

namespace ReadOnlyDatabaseTestDetail {

// Commands that change the database; none of them may be offered on a read-only one.
const QStringList WritingCommands{
    u"New project"_s,           u"Edit project information"_s,
    u"Delete project"_s,        u"New object"_s,
    u"Add objects"_s,           u"Delete object"_s,
    u"Delete objects"_s,        u"Duplicate object"_s,
    u"Datatype Manager"_s,      u"Import general data"_s,
    u"Import data sequences"_s,
};

QByteArray Digest(const QString& file)
{
    return QCryptographicHash::hash(ReadFileBytes(file), QCryptographicHash::Md5);
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// The borehole "B 1" in the embedded database, saved; the program ended.
void PrepareBorehole(TBorlexWindowDriver& driver, TWalkSite& site)
{
    site = StartOnEmbeddedDatabase(driver);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(SaveNamedBorehole(driver, site));
    CloseDatabaseAndQuit(driver, site);
}

// Every node from the database down to the borehole offers nothing that writes; the borehole's
// editor shows it without edit mode.
void ExpectNothingWritable(TBorlexWindowDriver& driver, const TWalkSite& site)
{
    const QStringList borehole = BoreholePath(driver, site, Name);
    ASSERT_FALSE(borehole.isEmpty());
    for (qsizetype depth = 2; depth <= borehole.size(); ++depth) {
        const QStringList node = borehole.mid(0, depth);
        driver.SelectNode(node);
        QStringList offered;
        for (const TBorlexWindowDriver::TCommandEntry& entry : driver.CommandList()) {
            if (entry.Enabled)
                offered.append(entry.Caption);
        }
        for (const QString& command : WritingCommands)
            EXPECT_FALSE(offered.contains(command))
                << node.join(u" / "_s).toStdString() << " offers " << command.toStdString();
    }
    // The data editor of a database that takes no change is offered as "General data".
    driver.SelectNode(borehole);
    EXPECT_FALSE(driver.Offers(u"Data management"_s));
    driver.ClickCommand(u"General data"_s);
    driver.Settle();
    TBAS_EDITOR* editor = EditorWindow();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(FieldText(*editor, u"LONGNAME"_s), Name);
    const TBorlexSpeedButton* edit = editor->Button(TB_Edit);
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->isEnabled()) << "the editor offers edit mode";
    EXPECT_TRUE(edit->toolTip().contains(LocalizedString(2612))) << edit->toolTip().toStdString();
    EXPECT_FALSE(editor->Controller().InEditMode());
    CloseEditor(driver);
    // The grid of all objects shows them; its edit button is disabled and says why.
    driver.SelectNode(borehole.mid(0, borehole.size() - 1));
    driver.ClickCommand(u"Data management"_s);
    driver.Settle();
    editor = EditorWindow();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->PageGridWidget(), nullptr) << "the grid of the query's objects";
    EXPECT_EQ(editor->PageGridWidget()->model()->rowCount(), 1);
    edit = editor->Button(TB_Edit);
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->isEnabled()) << "the grid offers edit mode";
    EXPECT_TRUE(edit->toolTip().contains(LocalizedString(2612))) << edit->toolTip().toStdString();
    EXPECT_FALSE(editor->Controller().InEditMode());
    CloseEditor(driver);
}

} // namespace ReadOnlyDatabaseTestDetail

using namespace ReadOnlyDatabaseTestDetail;

// The file 0444 in a folder 0555: the opening says that it is read-only and why.
TEST(ReadOnlyDatabase, ReadOnlyFileInReadOnlyFolderIsShownAndNeverWritten)
{
    BORLEX_REQUIRE_ORDINARY_USER();
    TBorlexWindowDriver driver;
    TWalkSite site;
    PrepareBorehole(driver, site);
    ASSERT_FALSE(HasFatalFailure());
    const QString folder = QFileInfo(site.DatabaseFile).absolutePath();
    const QByteArray digest = Digest(site.DatabaseFile);
    const QStringList before = Entries(folder);
    {
        TPermissionsScope lockedFile(site.DatabaseFile, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                            QFileDevice::ReadOther);
        TPermissionsScope lockedFolder(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                   QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                   QFileDevice::ReadOther | QFileDevice::ExeOther);
        driver.Start();
        QString notice;
        driver.OnMessageBox([&](const QString& text) { notice = QString(text).replace(u'\n', u' '); });
        driver.ExpandNode(site.DatabasePath());
        driver.ExpectAllWindowsSeen();
        EXPECT_TRUE(notice.contains(u"is opened read-only"_s)) << notice.toStdString();
        EXPECT_TRUE(notice.contains(site.DatabaseName)) << notice.toStdString();
        ExpectNothingWritable(driver, site);
        CloseDatabaseAndQuit(driver, site);
        EXPECT_EQ(Digest(site.DatabaseFile), digest);
        EXPECT_EQ(Entries(folder), before);
    }
    // Writable again: the next start opens it as before, with its commands.
    driver.Start();
    driver.ExpandNode(site.DatabasePath());
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(driver.Offers(u"New project"_s));
}

// A writable file registered with "Open database in read-only mode": no notice (the user asked for
// it), the same shown-only database.
TEST(ReadOnlyDatabase, ReadOnlyModeChosenByTheUserIsNeverWritten)
{
    TBorlexWindowDriver driver;
    TWalkSite site;
    PrepareBorehole(driver, site);
    ASSERT_FALSE(HasFatalFailure());
    const QString copy = driver.Folder() + u"copy.db"_s;
    ASSERT_TRUE(QFile::copy(site.DatabaseFile, copy));
    const QByteArray digest = Digest(copy);

    driver.Start();
    RegisterReadOnlyFileConnection(driver, u"Copy"_s, copy);
    const QString connection =
        ExtReg_ReadString(u"Database\\"_s, u"Copy"_s, u"FireDACConnection"_s, QString());
    EXPECT_TRUE(connection.contains(u"ReadOnly=True"_s, Qt::CaseInsensitive)) << connection.toStdString();

    TWalkSite copied = site;
    copied.DatabaseName = u"Copy"_s;
    copied.DatabaseFile = copy;
    driver.ExpandNode(copied.DatabasePath());
    driver.ExpectAllWindowsSeen();
    ExpectNothingWritable(driver, copied);
    CloseDatabaseAndQuit(driver, copied);
    EXPECT_EQ(Digest(copy), digest);
}
