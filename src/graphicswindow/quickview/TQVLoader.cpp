/*
 * Runs each load step on a worker thread while the main thread tracks the live loaders.
 * Construction counts and registers a loader, Complete uncounts it, and destruction unregisters
 * it. The count and the list have no lock of their own, so they rely on main-thread use.
 */
#include "graphicswindow/quickview/TQVLoader.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <algorithm>
#include <cassert>
#include <new>
#include <vector>

namespace {

int QVLoaderCount = 0;

std::vector<TQVLoader*>& LiveLoaders()
{
    static std::vector<TQVLoader*> loaders;
    return loaders;
}

bool OnMainThread()
{
    return !QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

TQVLoader::TQVLoader(std::shared_ptr<TWClass_Graphic> graphic, const QString& fileName, TLoadStep loadStep)
    : FGraphic(std::move(graphic)), FFileName(fileName), FLoadStep(std::move(loadStep))
{
    assert(OnMainThread());
    if (!FLoadStep)
        FLoadStep = [](TWClass_Graphic& target, const QString& file) { target.ReadFromFile(file); };
    ++QVLoaderCount;
    LiveLoaders().push_back(this);
}

TQVLoader::~TQVLoader()
{
    // The thread must end before the members are destroyed, because run still uses them.
    wait();
    // Without this, a loader deleted before its completion ran would leave RunningCount too high.
    if (!FCompleted)
        Complete();
    auto& loaders = LiveLoaders();
    loaders.erase(std::remove(loaders.begin(), loaders.end(), this), loaders.end());
}

QMutex& TQVLoader::LoadLock()
{
    static QMutex lock;
    return lock;
}

int TQVLoader::RunningCount()
{
    assert(OnMainThread());
    return QVLoaderCount;
}

void TQVLoader::Complete()
{
    assert(OnMainThread());
    if (FCompleted)
        return;
    FCompleted = true;
    --QVLoaderCount;
}

void TQVLoader::WaitForAll()
{
    WaitForAll(QDeadlineTimer(QDeadlineTimer::Forever));
}

bool TQVLoader::WaitForAll(QDeadlineTimer deadline)
{
    assert(OnMainThread());
    const std::vector<TQVLoader*> loaders = LiveLoaders();
    for (TQVLoader* loader : loaders) {
        // One deadline covers the whole loop, so it bounds the total wait, not the wait per
        // loader.
        if (!loader->wait(deadline))
            return false;
    }
    // The completions were queued when the threads finished; deliver them and the deletions.
    QCoreApplication::sendPostedEvents();
    // The plain call above can leave deferred deletions queued, so they are requested by type,
    // after the completions that may have asked for them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

void TQVLoader::run()
{
    QMutexLocker locker(&LoadLock());
    // An exception leaving run would terminate the program, so each becomes text; bad_alloc is
    // caught first because std::exception is its base.
    try {
        if (!FFileName.isEmpty() && FGraphic)
            FLoadStep(*FGraphic, FFileName);
    } catch (const std::bad_alloc& e) {
        FLoadException = LocalizedStringFmt(10860, {FFileName});
    } catch (const std::exception& e) {
        FLoadException = GetErrorMessageText(e, false);
    } catch (...) {
        FLoadException = LocalizedStringFmt(10861, {FFileName});
    }
}
