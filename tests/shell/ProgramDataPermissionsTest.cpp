/*
 * Runs the default library installation against two folders that lack write permission, one whose
 * SYSLIB must still be created and one whose SYSLIB already exists, and checks the error text and
 * the absence of leftovers.
 */
#include "BorlexTestSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "shell/TW_DefaultSystemLibrary.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A program-data folder the user may not write: the first start says which folder or file it
// cannot make, and leaves nothing behind.
TEST(ProgramDataPermissions, UnwritableProgramDataFolderIsReported)
{
    BORLEX_REQUIRE_ORDINARY_USER();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString programData = dir.filePath(u"programdata"_s);
    const QString existingLibrary = dir.filePath(u"existing/SYSLIB"_s);
    ASSERT_TRUE(QDir().mkpath(programData));
    ASSERT_TRUE(QDir().mkpath(existingLibrary));
    // Execute stays set so paths inside can still be looked up; only writing is denied.
    const auto readOnlyFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    // Declared after dir, so both scopes end before the temporary folder is removed.
    TPermissionsScope lockedProgramData(programData, readOnlyFolder);
    TPermissionsScope lockedLibrary(existingLibrary, readOnlyFolder);

    const auto messageOf = [](const QString& folder) {
        try {
            InstallDefaultSystemLibrary(folder);
        } catch (const EBorlexError& error) {
            return error.Message();
        }
        // Contains no path, so an installation that throws nothing fails the checks below.
        return u"<no error>"_s;
    };
    const QString missingFolder = programData + u"/SYSLIB/"_s;
    // The streamed call runs only on failure and repeats the installation.
    EXPECT_TRUE(messageOf(missingFolder).contains(missingFolder)) << messageOf(missingFolder).toStdString();
    EXPECT_FALSE(QFileInfo::exists(missingFolder));

    const QString firstFile = QDir(existingLibrary).filePath(DefaultSystemLibraryFiles().value(0));
    EXPECT_TRUE(messageOf(existingLibrary).contains(firstFile)) << messageOf(existingLibrary).toStdString();
    // Hidden entries count too, so a leftover dot file would fail this.
    EXPECT_TRUE(QDir(existingLibrary).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}
