#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtGlobal>

// The messages Qt and the program write to the log while the scope lives, from every thread (the
// handler is called on the thread that writes). Scopes do not nest; the previous handler comes
// back at the end.
class TQtMessageCapture
{
public:
    TQtMessageCapture()
    {
        Clear();
        FPrevious = qInstallMessageHandler(&TQtMessageCapture::Handle);
    }
    ~TQtMessageCapture() { qInstallMessageHandler(FPrevious); }
    TQtMessageCapture(const TQtMessageCapture&) = delete;
    TQtMessageCapture& operator=(const TQtMessageCapture&) = delete;

    static QStringList Lines()
    {
        QMutexLocker locker(&Lock());
        return Store();
    }
    static void Clear()
    {
        QMutexLocker locker(&Lock());
        Store().clear();
    }
    // The warnings of a QObject used from a thread it does not belong to ("Timers cannot be
    // started from another thread", "Cannot create children for a parent that is in a different
    // thread", "... does not belong to the calling thread", "... moved to a different thread"):
    // undefined behaviour, whatever follows.
    static QStringList ThreadWarnings()
    {
        QStringList found;
        for (const QString& line : Lines()) {
            if (line.contains(QLatin1String("another thread")) || line.contains(QLatin1String("different thread")) ||
                line.contains(QLatin1String("calling thread")) || line.contains(QLatin1String("other thread")))
                found.append(line);
        }
        return found;
    }

private:
    static QMutex& Lock()
    {
        static QMutex lock;
        return lock;
    }
    static QStringList& Store()
    {
        static QStringList lines;
        return lines;
    }
    static void Handle(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        QMutexLocker locker(&Lock());
        Store().append(text);
    }
    QtMessageHandler FPrevious = nullptr;
};
