/*
 * Reports the host name and estimates memory use against a limit recorded once. The start-up value
 * passed to SetStartFreeAddressSpace is kept in a static variable, and FreeMemoryEstimate and
 * Ext_MemoryUsagePercent compare the allocator's present figures with it. Until it is set, the
 * limit is 0.
 */
#include "foundation/util/Ext_SystemInfo.h"

#include <QFile>
#include <QSysInfo>

#include <cmath>
#include <malloc.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace ExtSystemInfoDetail {

int64_t& RecordedStartFreeAddressSpace()
{
    static int64_t bytes = 0;
    return bytes;
}

// "MemAvailable" of the kernel's memory statistics in bytes; -1 when it cannot be read.
int64_t KernelAvailableMemory()
{
    QFile file(u"/proc/meminfo"_s);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (!line.startsWith("MemAvailable:"))
            continue;
        // Runs of spaces shrink to one first, so "MemAvailable:    2048 kB" gives "2048" as its
        // second part and 2097152 bytes.
        const QList<QByteArray> parts = line.simplified().split(' ');
        bool ok = false;
        const int64_t kilobytes = parts.size() >= 2 ? parts.at(1).toLongLong(&ok) : 0;
        return ok && kilobytes >= 0 ? kilobytes * 1024 : -1;
    }
    return -1;
}

} // namespace ExtSystemInfoDetail

QString Ext_ComputerName()
{
    const QString name = QSysInfo::machineHostName().trimmed();
    return name.size() <= 1 ? QString() : name;
}

bool IsWindowsNT()
{
    return true;
}

bool IsWindowsVistaOrLater()
{
    return true;
}

int64_t GetAllocatedMemory()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<int64_t>(info.uordblks) + static_cast<int64_t>(info.hblkhd);
}

int64_t Ext_FreeAddressSpace()
{
    const int64_t available = ExtSystemInfoDetail::KernelAvailableMemory();
    if (available >= 0)
        return available;
    // Fallback when the kernel's figure cannot be read: free physical pages times the page size,
    // or 0 if either query fails.
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? static_cast<int64_t>(pages) * pageSize : 0;
}

int64_t StartFreeAddressSpace()
{
    return ExtSystemInfoDetail::RecordedStartFreeAddressSpace();
}

void SetStartFreeAddressSpace(int64_t bytes)
{
    ExtSystemInfoDetail::RecordedStartFreeAddressSpace() = bytes;
}

// Negative once the program holds more than the recorded limit.
int64_t FreeMemoryEstimate()
{
    return StartFreeAddressSpace() - GetAllocatedMemory();
}

int Ext_MemoryUsagePercent()
{
    const int64_t limit = StartFreeAddressSpace();
    if (limit <= 0)
        return 0;
    // With 256 MiB allocated of a 1024 MiB limit this gives 25; the result is not capped at 100.
    return static_cast<int>(
        std::llround(static_cast<double>(GetAllocatedMemory()) / static_cast<double>(limit) * 100.0));
}
