// The quick-view layout entries and their loader threads: loading at once and in the background,
// the limit of five loaders with its retry timer, failures of every kind, and a tree freed while
// its loaders still read.
#include "BorlexTestSupport.h"
#include "QVTestLayouts.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVLoader.h"
#include "graphicswindow/quickview/TQVTree.h"

#include <QMutexLocker>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <new>

using namespace Qt::StringLiterals;

namespace QVLayoutLoaderTestDetail {

// Records what an entry tells its list row, so that a test can read the last caption and the
// number of repaints once the loader has finished.
class TRecordingListItem : public IQVListItem
{
public:
    void SetCaption(const QString& caption) override { Caption = caption; }
    void Repaint() override { ++Repaints; }
    QString Caption;
    int Repaints = 0;
};

// Gives a prepared entry that knows its file but belongs to no folder or list. The file is not
// read here: preparing only sets up an empty graphic, and a missing file goes unnoticed until the
// graphic is needed.
std::shared_ptr<TWClass_QVLayout> FolderEntry(const QString& fileName)
{
    auto entry = std::make_shared<TWClass_QVLayout>();
    entry->FileName = fileName;
    entry->PrepareQVGraphic();
    return entry;
}

} // namespace QVLayoutLoaderTestDetail

using namespace QVLayoutLoaderTestDetail;

// Follows one entry from prepared to loaded on the calling thread. GraphicNeeded returns true when
// it had to load and false once the result is there.
TEST(QVLayoutLoader, LayoutFileIsReadOnceWhenFirstNeeded)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"Borehole.WLO"_s);
    QVTestLayouts::SaveLayout(file, u"Borehole sheet"_s, 2);
    auto entry = FolderEntry(file);
    // A graphic exists before the file is read, so a non-null pointer does not mean loaded;
    // WGraphicCalculated tells the two apart. Until then the name is taken from the file:
    // "Borehole.WLO" gives "Borehole".
    ASSERT_NE(entry->WGraphic(), nullptr);
    EXPECT_FALSE(entry->WGraphicCalculated);
    EXPECT_EQ(entry->GetUserClassName(), u"Borehole"_s); // the empty graphic has no description yet

    EXPECT_TRUE(entry->GraphicNeeded());
    ASSERT_NE(entry->WGraphic(), nullptr);
    EXPECT_TRUE(entry->WGraphicCalculated);
    EXPECT_FALSE(entry->InGraphicLoader);
    EXPECT_EQ(entry->WGraphic()->Description(), u"Borehole sheet"_s);
    // After loading, the description from the file takes the place of the file name.
    EXPECT_EQ(entry->GetUserClassName(), u"Borehole sheet"_s);
    EXPECT_EQ(entry->SingleFrameCount, 2);
    EXPECT_TRUE(entry->LoadException.isEmpty());
    EXPECT_EQ(entry->GetCOMParameter(), file);
    EXPECT_EQ(entry->LayoutFileName(), file);
    EXPECT_FALSE(entry->GraphicNeeded());
    EXPECT_EQ(TQVLoader::RunningCount(), 0);
}

TEST(QVLayoutLoader, DamagedOrMissingFileLeavesNoGraphicAndIsNotReloaded)
{
    QTemporaryDir dir;
    // One file has damaged content, the other was never written to the directory. Both have to end
    // in the same state.
    for (const QString& file : {QVTestLayouts::DamagedLayoutFile(), dir.filePath(u"gone.WLO"_s)}) {
        SCOPED_TRACE(file.toStdString());
        auto entry = FolderEntry(file);
        // True says that a load was tried, not that it worked. The failed entry loses its empty
        // graphic, counts as calculated and keeps the reason in LoadException.
        EXPECT_TRUE(entry->GraphicNeeded());
        EXPECT_EQ(entry->WGraphic(), nullptr);
        EXPECT_TRUE(entry->WGraphicCalculated);
        EXPECT_FALSE(entry->LoadException.isEmpty());
        // A failure is final for this entry: the second request returns false, and the background
        // request returns 0 because there is nothing left to load.
        EXPECT_FALSE(entry->GraphicNeeded());
        EXPECT_EQ(entry->ExecuteGraphicLoader(nullptr), 0);
        EXPECT_EQ(entry->GetClassImageIndex(), 145);
        EXPECT_EQ(entry->ThumbNeeded(), nullptr);
        EXPECT_EQ(TQVLoader::RunningCount(), 0);
    }
}

// ExecuteGraphicLoader answers 2 when it started a loader, 1 when the entry is already loading or
// has to wait, and 0 when nothing is to be loaded. The test walks through the first two with five
// loaders held at the lock.
TEST(QVLayoutLoader, SixthRequestWaitsForOneRetryTimer)
{
    QTemporaryDir dir;
    std::vector<std::shared_ptr<TWClass_QVLayout>> entries;
    // Created at full size before the first request, since the entries are given the addresses of
    // these items and the vector must not move them.
    std::vector<TRecordingListItem> items(6);
    for (int i = 0; i < 6; ++i) {
        const QString file = dir.filePath(u"L%1.WLO"_s.arg(i));
        QVTestLayouts::SaveLayout(file, u"Layout %1"_s.arg(i));
        entries.push_back(FolderEntry(file));
    }
    {
        // The loaders block on the shared lock, so all five stay running.
        QMutexLocker hold(&TQVLoader::LoadLock());
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(entries[i]->ExecuteGraphicLoader(&items[i]), 2);
        // Loaders that still wait for the lock count as running, so the limit is reached before
        // one of them has read anything.
        EXPECT_EQ(TQVLoader::RunningCount(), 5);
        EXPECT_EQ(entries[0]->ExecuteGraphicLoader(nullptr), 1); // already loading
        // The limit of five is used up. The sixth request starts no thread, and a retry timer on
        // the entry remembers it.
        EXPECT_EQ(entries[5]->ExecuteGraphicLoader(&items[5]), 1);
        ASSERT_TRUE(entries[5]->HasRetryTimer());
        const QTimer* timer = entries[5]->RetryTimer();
        EXPECT_EQ(timer->interval(), TWClass_QVLayout::RetryInterval);
        EXPECT_TRUE(timer->isActive());
        // Asking again while the timer runs must neither start a loader nor make a second timer:
        // the pointer stays the same.
        EXPECT_EQ(entries[5]->ExecuteGraphicLoader(nullptr), 1);
        EXPECT_EQ(entries[5]->RetryTimer(), timer);
        EXPECT_EQ(TQVLoader::RunningCount(), 5);
    }
    // This has to stand outside the block above. The loaders need the lock held there, so waiting
    // for them inside would never end.
    QVTestLayouts::WaitForLayoutLoaders();
    EXPECT_EQ(TQVLoader::RunningCount(), 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(entries[i]->WGraphicCalculated);
        ASSERT_NE(entries[i]->WGraphic(), nullptr);
        EXPECT_EQ(entries[i]->WGraphic()->Description(), u"Layout %1"_s.arg(i));
        // Each finished loader sets the caption of its row to "_" and repaints it once.
        EXPECT_EQ(items[i].Caption, u"_"_s);
        EXPECT_EQ(items[i].Repaints, 1);
    }
    // The tick of the retry timer starts the sixth loader.
    EXPECT_FALSE(entries[5]->WGraphicCalculated);
    // The tick is called directly, so the test need not wait for the interval. With free places
    // the request goes through, and the timer is dropped.
    entries[5]->QVListItemTimerHit();
    EXPECT_FALSE(entries[5]->HasRetryTimer());
    QVTestLayouts::WaitForLayoutLoaders();
    EXPECT_TRUE(entries[5]->WGraphicCalculated);
    EXPECT_EQ(items[5].Caption, u"_"_s);
}

TEST(QVLayoutLoader, WhileALoaderReadsTheEntryShowsOnlyItsFileName)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"Background.WLO"_s);
    QVTestLayouts::SaveLayout(file, u"Read in the background"_s, 2);
    auto entry = FolderEntry(file);
    // No lock held: the worker fills the graphic while the questions below are asked, and none of
    // them may read it (the thread sanitizer sees every such read).
    ASSERT_EQ(entry->ExecuteGraphicLoader(nullptr), 2);
    // From the start of the loader until its completion the graphic belongs to the worker.
    // WGraphic() answers null meanwhile, and the other questions are answered without it, such as
    // the name from "Background.WLO".
    EXPECT_TRUE(entry->InGraphicLoader);
    EXPECT_EQ(entry->WGraphic(), nullptr);
    EXPECT_EQ(entry->GetUserClassName(), u"Background"_s);
    EXPECT_EQ(entry->GetClassImageIndex(), 145);
    EXPECT_FALSE(entry->HasMFrame());
    EXPECT_EQ(entry->ThumbNeeded(), nullptr);
    EXPECT_TRUE(entry->AssignQVWOMObjects(false).isEmpty());
    // Once the loader is completed the graphic is handed back, and the same questions now give the
    // description, the two frames and a thumbnail.
    QVTestLayouts::WaitForLayoutLoaders();
    EXPECT_FALSE(entry->InGraphicLoader);
    ASSERT_NE(entry->WGraphic(), nullptr);
    EXPECT_EQ(entry->GetUserClassName(), u"Read in the background"_s);
    EXPECT_EQ(entry->SingleFrameCount, 2);
    const QImage* thumb = entry->ThumbNeeded();
    ASSERT_NE(thumb, nullptr);
    EXPECT_FALSE(thumb->isNull());
}

TEST(QVLayoutLoader, PauseDefersRequestsUntilTheTimerTicks)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"P.WLO"_s);
    QVTestLayouts::SaveLayout(file, u"Paused"_s);
    auto entry = FolderEntry(file);
    // The pause is a static flag shared by all entries. The tick further down clears it again;
    // left set, it would hold up the requests of later tests.
    TWClass_QVLayout::LoaderPause = true;
    // Under a pause the answer is 1 with a retry timer, as with a full set of loaders, even though
    // none is running.
    EXPECT_EQ(entry->ExecuteGraphicLoader(nullptr), 1);
    EXPECT_TRUE(entry->HasRetryTimer());
    EXPECT_EQ(TQVLoader::RunningCount(), 0);
    // One tick does both: it lifts the pause for all entries and starts the loader of this one.
    entry->QVListItemTimerHit();
    EXPECT_FALSE(TWClass_QVLayout::LoaderPause);
    EXPECT_TRUE(entry->InGraphicLoader);
    EXPECT_TRUE(entry->GraphicNeeded()); // waits for the running loader
    EXPECT_EQ(entry->WGraphic()->Description(), u"Paused"_s);
    // Takes the entry off its list row; no retry timer may be left behind to tick for it.
    entry->RemoveFromListItem();
    EXPECT_FALSE(entry->HasRetryTimer());
}

// Shows that a loader does not depend on the entry that started it: the tree goes first, and the
// readers end on their own.
TEST(QVLayoutLoader, FreeingTheTreeWhileFiveLoadersRunIsClean)
{
    QTemporaryDir dir;
    for (int i = 0; i < 5; ++i)
        QVTestLayouts::SaveLayout(dir.filePath(u"F%1.WLO"_s.arg(i)), u"F%1"_s.arg(i));
    auto tree = std::make_unique<TWClass_QVLayouts>();
    TWClass_QVLayoutFolder* root = tree->AddFolder(dir.path());
    ASSERT_NE(root, nullptr);
    // Plain pointers into the tree, which owns the entries. They are not used after the tree is
    // reset.
    std::vector<TWClass_QVLayout*> layouts;
    root->CollectLayouts(layouts);
    ASSERT_EQ(layouts.size(), 5u);
    {
        QMutexLocker hold(&TQVLoader::LoadLock());
        for (TWClass_QVLayout* layout : layouts)
            EXPECT_EQ(layout->ExecuteGraphicLoader(nullptr), 2);
        // The tree is freed while this thread holds the lock the loaders wait for. Freeing must
        // therefore not wait for them, or the test would hang; the count of five afterwards shows
        // that they are still there.
        tree.reset();
        EXPECT_EQ(TQVLoader::RunningCount(), 5);
    }
    QVTestLayouts::WaitForLayoutLoaders();
    EXPECT_EQ(TQVLoader::RunningCount(), 0);
}

// Runs the loader without an entry and with a reading function that throws, to show that no
// exception leaves the thread and that the lock and the running count are given back.
TEST(QVLayoutLoader, EveryFailureOfTheWorkerEndsInLoadException)
{
    // The three cases need three kinds of handling: bad_alloc, an ordinary standard exception with
    // a text, and an int, which has no common base class with the others and is met only by a
    // catch-all.
    struct TCase
    {
        const char* Name;
        std::function<void()> Throw;
    };
    const std::vector<TCase> cases = {
        {"memory", [] { throw std::bad_alloc(); }},
        {"runtime", [] { throw std::runtime_error("broken"); }},
        {"other", [] { throw 42; }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto graphic = std::shared_ptr<TWClass_Graphic>(TW_Borlex::CreateRoot<TWClass_Graphic>());
        // The third argument takes the place of reading the file, so "some.WLO" need not exist.
        // The lambda refers to c, which is valid because the thread is waited for before the loop
        // goes on.
        auto* loader = new TQVLoader(graphic, u"some.WLO"_s,
                                     [&c](TWClass_Graphic&, const QString&) { c.Throw(); });
        // A loader counts as running from its construction, before start() is called.
        EXPECT_EQ(TQVLoader::RunningCount(), 1);
        loader->start();
        // Only after wait() has the worker finished writing its error text, so LoadException() may
        // be read here.
        loader->wait();
        EXPECT_FALSE(loader->LoadException().isEmpty());
        // Complete() is called by hand, and the count is back at zero after it. The thread has
        // ended by then, which a QThread needs before it is deleted.
        loader->Complete();
        EXPECT_EQ(TQVLoader::RunningCount(), 0);
        delete loader;
        // The lock was released on the failing path.
        EXPECT_TRUE(TQVLoader::LoadLock().tryLock());
        // The successful tryLock has taken the lock. Without this line the worker of the next case
        // would wait for it forever.
        TQVLoader::LoadLock().unlock();
    }
}

// A layout that lives in a layout list is already in memory, so preparing the entry is enough to
// have its graphic.
TEST(QVLayoutLoader, ListLayoutsNeedNoLoader)
{
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    const uint16_t id = list->AddLayout(*QVTestLayouts::Layout(u"Profile"_s, 1));

    auto entry = std::make_shared<TWClass_QVLayout>();
    entry->SetParentLayoutList(list.get());
    // List and ID together name the layout. Both have to be set before PrepareQVGraphic, which
    // looks the layout up.
    entry->LayoutListID = id;
    entry->PrepareQVGraphic();
    ASSERT_NE(entry->WGraphic(), nullptr);
    EXPECT_TRUE(entry->WGraphicCalculated);
    EXPECT_EQ(entry->WGraphic()->QVLayoutList, list.get());
    EXPECT_EQ(entry->SingleFrameCount, 1);
    EXPECT_EQ(entry->GetUserClassName(), u"Profile"_s);
    EXPECT_EQ(entry->ExecuteGraphicLoader(nullptr), 0);
    EXPECT_EQ(TQVLoader::RunningCount(), 0);
    EXPECT_TRUE(entry->LayoutFileName().isEmpty());
    EXPECT_TRUE(entry->GetCOMParameter().isEmpty()); // not in a folder yet
    // The thumbnail is drawn when it is first asked for, not when the entry is prepared.
    EXPECT_EQ(entry->WGraphic()->ThumbBitmap(), nullptr);
    const QImage* thumb = entry->ThumbNeeded();
    ASSERT_NE(thumb, nullptr);
    EXPECT_FALSE(thumb->isNull());
    // The drawn thumbnail is kept in the graphic: ThumbNeeded returned a pointer to that image,
    // not to a copy.
    EXPECT_EQ(entry->WGraphic()->ThumbBitmap(), thumb);

    auto missing = std::make_shared<TWClass_QVLayout>();
    missing->SetParentLayoutList(list.get());
    missing->LayoutListID = id + 40;
    missing->PrepareQVGraphic();
    ASSERT_NE(missing->WGraphic(), nullptr);
    EXPECT_TRUE(missing->WGraphic()->Description().isEmpty());
    EXPECT_EQ(missing->GetUserClassName(), u"???"_s);
    EXPECT_EQ(missing->ExecuteGraphicLoader(nullptr), 0);
}

TEST(QVLayoutLoader, TheProgramTreeIsBuiltOnceAndFreedAfterItsLoaders)
{
    QTemporaryDir dir;
    for (int i = 0; i < 3; ++i)
        QVTestLayouts::SaveLayout(dir.filePath(u"T%1.WLO"_s.arg(i)), u"T%1"_s.arg(i));
    // The program tree is global, so the test relies on no other test having left one;
    // DoneQVLayouts at the end clears it again.
    EXPECT_EQ(QVLayoutsRoot(), nullptr);
    QStringList errors;
    TWClass_QVLayouts& tree = CreateQVLayouts({}, {dir.path()}, errors);
    // A second call returns the existing tree and ignores its arguments: the folder from the first
    // call is still there.
    EXPECT_EQ(&CreateQVLayouts({}, {}, errors), &tree);
    EXPECT_EQ(QVLayoutsRoot(), &tree);
    ASSERT_EQ(tree.LayoutFolders().size(), 1u);
    std::vector<TWClass_QVLayout*> layouts;
    tree.LayoutFolders().front()->CollectLayouts(layouts);
    ASSERT_EQ(layouts.size(), 3u);
    {
        QMutexLocker hold(&TQVLoader::LoadLock());
        for (TWClass_QVLayout* layout : layouts)
            EXPECT_EQ(layout->ExecuteGraphicLoader(nullptr), 2);
        // A refresh while they read: the new entries wait for loaders of their own.
        tree.RefreshFromConfig({}, {dir.path()}, errors);
        // The refresh replaced the entries but not the three loaders, which are still waiting for
        // the lock, and started no others.
        EXPECT_EQ(TQVLoader::RunningCount(), 3);
    }
    // The old pointers belong to entries the refresh has replaced, so they are dropped and
    // collected anew.
    layouts.clear();
    tree.LayoutFolders().front()->CollectLayouts(layouts);
    ASSERT_EQ(layouts.size(), 3u);
    EXPECT_FALSE(layouts.front()->WGraphicCalculated);
    // Must come after the lock is released, because this load needs it too. The result of the old
    // loader for the same file is not used.
    EXPECT_TRUE(layouts.front()->GraphicNeeded());
    EXPECT_EQ(layouts.front()->WGraphic()->Description(), u"T0"_s);
    // Ends the loaders before it returns, as the count of zero shows. The reference tree and the
    // pointers in layouts are not valid after this call.
    DoneQVLayouts();
    EXPECT_EQ(QVLayoutsRoot(), nullptr);
    EXPECT_EQ(TQVLoader::RunningCount(), 0);
    EXPECT_TRUE(errors.isEmpty());
}

TEST(QVLayoutLoader, AFolderOfRandomBytesGivesMarkedEntriesAndNoCrash)
{
    QTemporaryDir dir;
    // A fixed seed gives the same bytes in each run, so a failure can be repeated.
    QRandomGenerator random(91);
    constexpr int FileCount = 400;
    for (int i = 0; i < FileCount; ++i) {
        // The upper bound is exclusive: files are 1 to 599 bytes long, never empty.
        QByteArray bytes(int(random.bounded(1, 600)), Qt::Uninitialized);
        for (char& byte : bytes)
            byte = char(random.bounded(256));
        WriteFileBytes(dir.filePath(u"R%1.WLO"_s.arg(i, 4, 10, QChar(u'0'))), bytes);
    }
    TWClass_QVLayouts tree;
    TWClass_QVLayoutFolder* folder = tree.AddFolder(dir.path());
    ASSERT_NE(folder, nullptr);
    std::vector<TWClass_QVLayout*> layouts;
    folder->CollectLayouts(layouts);
    ASSERT_EQ(int(layouts.size()), FileCount);
    // The background requests: five at a time, the others on their retry timers.
    int started = 0;
    // No lock is held here, so the workers may already be reading. That exactly five start means a
    // loader that has finished reading keeps its place until it is completed on this thread.
    for (TWClass_QVLayout* layout : layouts)
        started += layout->ExecuteGraphicLoader(nullptr) == 2;
    EXPECT_EQ(started, TWClass_QVLayout::MaxLoaders);
    for (TWClass_QVLayout* layout : layouts) {
        // Brings each entry to its end whatever state it is in: it waits for a running loader, or
        // loads at once where the entry was on its retry timer.
        layout->GraphicNeeded();
        EXPECT_TRUE(layout->WGraphicCalculated);
        EXPECT_EQ(layout->WGraphic(), nullptr);
        EXPECT_FALSE(layout->LoadException.isEmpty());
        // Drops the retry timers that most of the entries still have, so none ticks after its file
        // has been dealt with.
        layout->RemoveFromListItem();
    }
    QVTestLayouts::WaitForLayoutLoaders();
    EXPECT_EQ(TQVLoader::RunningCount(), 0);
}
