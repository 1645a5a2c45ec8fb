#pragma once

#include <QDeadlineTimer>
#include <QMutex>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>

class TWClass_Graphic;

// Reads one layout file into a graphic on a worker thread. Only the file read runs there, under
// the one lock every loader shares (one read at a time); the first calculation (which reads the
// databases and drives the progress window) and the preparation for the quick view run afterwards
// on the main thread in the completion of whoever started the loader. The worker touches no
// object of another thread. Every failure,
// also an exhausted memory, ends as message lines in LoadException: the thread always ends
// normally. The loader shares the graphic with its entry, so the graphic outlives a tree that is
// refreshed or freed while the file is read.
class TQVLoader : public QThread
{
public:
    // How the worker fills the graphic; the layout reader unless another is given.
    using TLoadStep = std::function<void(TWClass_Graphic& graphic, const QString& fileName)>;

    // Counts the loader in RunningCount (main thread only). An empty file name reads nothing.
    TQVLoader(std::shared_ptr<TWClass_Graphic> graphic, const QString& fileName, TLoadStep loadStep = {});
    ~TQVLoader() override;

    const std::shared_ptr<TWClass_Graphic>& Graphic() const { return FGraphic; }
    const QString& FileName() const { return FFileName; }
    // Message lines of the failure; read it only after the thread has finished.
    const QString& LoadException() const { return FLoadException; }

    // Serialises every layout read of all loaders.
    static QMutex& LoadLock();
    // Loaders created and not yet completed; main thread only.
    static int RunningCount();
    // The completion: uncounts the loader (main thread only). Each loader is completed once.
    void Complete();
    // Waits for every loader still running and delivers their queued completions; used when the
    // quick view shuts down.
    static void WaitForAll();
    // The same until the deadline (tests wait with a bound): false, with the completions left
    // queued, when a loader still runs then.
    static bool WaitForAll(QDeadlineTimer deadline);

protected:
    void run() override;

private:
    std::shared_ptr<TWClass_Graphic> FGraphic;
    QString FFileName;
    TLoadStep FLoadStep;
    QString FLoadException;
    bool FCompleted = false;
};
