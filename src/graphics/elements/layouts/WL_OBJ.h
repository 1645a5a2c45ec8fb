#pragma once

#include <QString>

#include <cstdint>

// The default layout list: the per-user value "Default" of the section "LayoutList" below
// "ChildWindows\GRFMAIN"; empty when missing.
QString ReadDefaultLayoutList();
// The file is the default layout list (file names compared without case).
bool IsDefaultLayoutList(const QString& fileName);
// The graphic goes to the top of the recently used graphics, which keep at most 10 names.
void AddToRecentFiles(const QString& fileName);
// value x 254 / divisor and value x factor / 254, rounded as the system's MulDiv (halves away from
// zero; -1 for a zero divisor): pixels of a device of that many pixels per inch to tenths of a
// millimetre and back.
int32_t MulDiv254Over(int32_t value, int32_t divisor);
int32_t MulDivOver254(int32_t value, int32_t factor);
