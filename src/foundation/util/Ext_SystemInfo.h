#pragma once

#include <QString>

#include <cstdint>

// The computer, the platform and the program's memory use.

// The host name trimmed; empty when it cannot be read or has at most one character.
QString Ext_ComputerName();

// Questions of callers written for older platforms; the platform here always offers what their
// modern branch expects.
bool IsWindowsNT();
bool IsWindowsVistaOrLater();

// Bytes the program has taken from the C library's allocator and not given back (small blocks in
// its arenas and large blocks mapped on their own).
int64_t GetAllocatedMemory();
// Bytes of memory still available to programs on this computer.
int64_t Ext_FreeAddressSpace();
// The memory limit of the program: Ext_FreeAddressSpace as the start-up recorded it, 0 until then.
int64_t StartFreeAddressSpace();
void SetStartFreeAddressSpace(int64_t bytes);
// StartFreeAddressSpace - GetAllocatedMemory.
int64_t FreeMemoryEstimate();
// GetAllocatedMemory as a rounded percentage of StartFreeAddressSpace; 0 while that is not
// recorded.
int Ext_MemoryUsagePercent();
