#pragma once

#include <QCoreApplication>
#include <QThread>

// The sign and symbol registries and the palettes are process-wide and have no locks: only the
// thread that calculates and draws, the main thread, may use them.
inline void SignRegistryMainThread()
{
    Q_ASSERT(!QCoreApplication::instance() ||
             QThread::currentThread() == QCoreApplication::instance()->thread());
}
