/*
 * Offers small helpers around layout files: the configured default list, the recent-files history
 * and rounded scaling by 254. The two scaling functions share one MulDiv, which works in 64 bits.
 */
#include "graphics/elements/layouts/WL_OBJ.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_Registry.h"

#include <QDir>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace WLOBJDetail {

constexpr qsizetype RecentFilesKept = 10;

int32_t MulDiv(int32_t number, int32_t numerator, int32_t denominator)
{
    if (denominator == 0)
        return -1;
    // The 64-bit product cannot overflow for 32-bit factors. For 100 x 254 / 96 it is 25400,
    // giving 264 remainder 56; twice 56 reaches 96, so the result is 265, and -265 for -100.
    const int64_t product = int64_t(number) * numerator;
    int64_t quotient = product / denominator;
    const int64_t remainder = product % denominator;
    // Halves round away from zero.
    if (std::llabs(remainder) * 2 >= std::llabs(int64_t(denominator)))
        quotient += ((product < 0) != (denominator < 0)) ? -1 : 1;
    return int32_t(quotient);
}

} // namespace WLOBJDetail

QString ReadDefaultLayoutList()
{
    return ExtReg_ReadString(u"ChildWindows\\GRFMAIN"_s, u"LayoutList"_s, u"Default"_s, QString());
}

bool IsDefaultLayoutList(const QString& fileName)
{
    const QString defaultList = ReadDefaultLayoutList();
    // Two empty names would compare equal, so an unset default must be ruled out first.
    if (defaultList.isEmpty() || fileName.isEmpty())
        return false;
    return QDir::cleanPath(QDir::fromNativeSeparators(fileName))
               .compare(QDir::cleanPath(QDir::fromNativeSeparators(defaultList)), Qt::CaseInsensitive) == 0;
}

void AddToRecentFiles(const QString& fileName)
{
    TWClass_BorlexConfig* config = BorlexConfig();
    if (!config)
        return;
    QStringList& list = config->GraphicHistoryList();
    const qsizetype index = list.indexOf(fileName);
    // A known name only moves up, so the list does not grow. This match is case-sensitive, unlike
    // the one for the default list.
    if (index >= 0) {
        list.move(index, 0);
        return;
    }
    // Trimming to 9 leaves room for the new name. An overlong list of 12 loses the entry at index
    // 9 three times and ends at 10 after the prepend.
    while (list.size() >= WLOBJDetail::RecentFilesKept)
        list.removeAt(WLOBJDetail::RecentFilesKept - 1);
    list.prepend(fileName);
}

int32_t MulDiv254Over(int32_t value, int32_t divisor)
{
    return WLOBJDetail::MulDiv(value, 254, divisor);
}

int32_t MulDivOver254(int32_t value, int32_t factor)
{
    return WLOBJDetail::MulDiv(value, factor, 254);
}
