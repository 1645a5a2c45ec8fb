#include "BorlexTestSupport.h"
#include "TextTestPrinters.h"

#include "commands/TBorlexProgramFlags.h"
#include "commands/TW_BorlexMessages.h"
#include "shell/start/TBorlexHandOverQueue.h"
#include "shell/start/TBorlexSingleInstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace SingleInstanceTestDetail {

using THandOver = TBorlexSingleInstance::THandOver;

// Handles events until the condition holds or some seconds have passed.
template <class Condition> bool ProcessEventsUntil(Condition condition)
{
    const QDeadlineTimer deadline(10000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// Records the main window's messages and restores the previous handler and flags afterwards.
class TMessagesFake
{
public:
    TMessagesFake()
        : FPrevious(SetBorlexMessageHook([this](const TBorlexMessage& m) { Messages.push_back(m); }))
    {
        BorlexProgramFlags().StartupComplete = false;
    }
    ~TMessagesFake()
    {
        SetBorlexMessageHook(FPrevious);
        BorlexProgramFlags().StartupComplete = false;
    }
    TMessagesFake(const TMessagesFake&) = delete;
    TMessagesFake& operator=(const TMessagesFake&) = delete;

    std::vector<TBorlexMessage> Messages;

private:
    TBorlexMessageHook FPrevious;
};

} // namespace SingleInstanceTestDetail

using namespace SingleInstanceTestDetail;

TEST(SingleInstance, SecondHandsOverInOrderToTheFirst)
{
    QTemporaryDir run;
    const QString folder = run.filePath(u"borlex"_s);
    TBorlexSingleInstance first(u"BorlexInstance"_s, folder);
    ASSERT_TRUE(first.TryBecomeFirst());
    std::vector<THandOver> received;
    first.SetReceiver([&received](const THandOver& handOver) { received.push_back(handOver); });

    // Only the user may enter the folder; the lock and the socket lie in it.
    struct stat info
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(QFileInfo::exists(first.LockFileName()));

    TBorlexSingleInstance second(u"BorlexInstance"_s, folder);
    EXPECT_FALSE(second.TryBecomeFirst());
    EXPECT_FALSE(second.IsFirst());
    const std::vector<THandOver> sent{{TBorlexSingleInstance::hok_Front, QString()},
                                      {TBorlexSingleInstance::hok_OpenFile, u"/data/plan.wlo"_s},
                                      {TBorlexSingleInstance::hok_Execute, u"Username=a&MethodID=3"_s}};
    EXPECT_TRUE(second.HandOver(sent));
    EXPECT_TRUE(ProcessEventsUntil([&] { return received.size() >= sent.size(); }));
    EXPECT_EQ(received, sent);

    // Another instance name is another instance.
    TBorlexSingleInstance service(u"BorlexServiceInstance"_s, folder);
    EXPECT_TRUE(service.TryBecomeFirst());
}

TEST(SingleInstance, FolderOpenToOthersIsClosedAndNoInstanceIsUnreachable)
{
    QTemporaryDir run;
    const QString folder = run.filePath(u"borlex"_s);
    ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    TBorlexSingleInstance instance(u"BorlexInstance"_s, folder);
    // Nobody listens yet: a hand-over fails within its time.
    EXPECT_FALSE(instance.HandOver({{TBorlexSingleInstance::hok_Front, QString()}}, 200));
    ASSERT_TRUE(instance.TryBecomeFirst());
    struct stat info
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // A file where the folder should be is refused.
    const QString file = run.filePath(u"file"_s);
    QFile(file).open(QIODevice::WriteOnly);
    EXPECT_EQ(ErrorNumberOf([&] { TBorlexSingleInstance(u"x"_s, file).TryBecomeFirst(); }), 10224);
}

// Hand-overs that arrive during the start-up wait for its end; after a failed start-up they are
// dropped.
TEST(HandOverQueue, WaitsForTheStartUpAndDropsAfterAFailure)
{
    {
        TMessagesFake messages;
        TBorlexHandOverQueue queue;
        queue.Receive({TBorlexSingleInstance::hok_OpenFile, u"/f.wlo"_s});
        queue.Receive({TBorlexSingleInstance::hok_Execute, u"MethodID=3"_s});
        QCoreApplication::processEvents();
        EXPECT_TRUE(messages.Messages.empty());
        EXPECT_EQ(queue.PendingCount(), 2);

        queue.StartupCompleted();
        EXPECT_TRUE(BorlexProgramFlags().StartupComplete);
        EXPECT_TRUE(messages.Messages.empty()) << "posted, not run inside the call";
        ASSERT_TRUE(ProcessEventsUntil([&] { return messages.Messages.size() == 2; }));
        EXPECT_EQ(messages.Messages[0].Code, 17);
        EXPECT_EQ(messages.Messages[0].Text, u"/f.wlo"_s);
        EXPECT_EQ(messages.Messages[1].Code, 60);
        EXPECT_EQ(messages.Messages[1].Text, u"MethodID=3"_s);

        // After the start-up, at once (through the event loop).
        queue.Receive({TBorlexSingleInstance::hok_Front, QString()});
        ASSERT_TRUE(ProcessEventsUntil([&] { return messages.Messages.size() == 3; }));
        EXPECT_EQ(messages.Messages[2].Code, 23);
    }
    {
        TMessagesFake messages;
        TBorlexHandOverQueue queue;
        queue.Receive({TBorlexSingleInstance::hok_Execute, u"MethodID=3"_s});
        EXPECT_EQ(queue.StartupFailed(), 1);
        queue.Receive({TBorlexSingleInstance::hok_Front, QString()});
        EXPECT_EQ(queue.PendingCount(), 0);
        QCoreApplication::processEvents();
        EXPECT_TRUE(messages.Messages.empty());
        EXPECT_FALSE(BorlexProgramFlags().StartupComplete);
    }
}
