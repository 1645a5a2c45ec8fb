#pragma once

// The files of the online-update tests: a program's and a server's update lists, and packages
// signed by openssl with the test keys of the fixtures.

#include "automationserver/update/TW_BuildUpdate.h"
#include "automationserver/update/TW_UpdateAction.h"
#include "automationserver/update/TW_UpdateActions.h"
#include "automationserver/update/TW_Updates.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace UpdateTestFiles {

inline const QString Fixtures = QStringLiteral(BORLEX_FIXTURES_DIR "/update/");

inline void WriteRunFile(const QString& fileName, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

inline QByteArray ReadRunFile(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The detached Ed25519 signature of the bytes made by openssl with the key.
inline QByteArray Signed(const QByteArray& bytes, const QString& key, const QString& folder)
{
    const QString data = folder + QStringLiteral("/to-sign.bin");
    const QString signature = folder + QStringLiteral("/signature.bin");
    WriteRunFile(data, bytes);
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-rawin"),
                   QStringLiteral("-inkey"), key, QStringLiteral("-in"), data, QStringLiteral("-out"),
                   signature});
    EXPECT_TRUE(openssl.waitForFinished(30000));
    EXPECT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    return ReadRunFile(signature);
}

inline QByteArray TestPublicKey()
{
    return ReadRunFile(Fixtures + QStringLiteral("test-key.pub.pem"));
}

inline TWClass_UpdateAction* AddRunAction(TWClass_BuildUpdate& build, const QString& fileName)
{
    TWClass_UpdateActions* actions = build.GetUpdateActions();
    auto* action = static_cast<TWClass_UpdateAction*>(
        actions->Insert(TW_Borlex::CreateChild<TWClass_UpdateAction>(actions)));
    action->SetFileName(fileName);
    action->SetUpdatemode(umAlways);
    return action;
}

// An update list with one build of the main program and the files.
inline std::unique_ptr<TWClass_Updates> UpdateList(const QString& tag, double time, const QStringList& files)
{
    auto build = TW_Borlex::CreateRoot<TWClass_BuildUpdate>();
    build->SetVersion(QStringLiteral("8.1"));
    build->SetBuildNr(tag);
    build->SetBuildTime(time);
    for (const QString& file : files)
        AddRunAction(*build, file);
    auto list = TW_Borlex::CreateRoot<TWClass_Updates>();
    list->AddBuildUpdate(build.get());
    return list;
}

// The server's update list of that form, as it is downloaded.
inline QByteArray ServerList(const QString& tag, double time, const QStringList& files)
{
    return UpdateList(tag, time, files)->SaveToBytes();
}

} // namespace UpdateTestFiles
