/*
 * Keeps the one set of import limits of the process behind a mutex and measures tables against it.
 * Callers get a copy, so a change reaches only those who ask afterwards.
 */
#include "import/sources/TImportSourceLimits.h"


#include <mutex>

using namespace Qt::StringLiterals;

namespace ImportSourceLimitsDetail {

std::mutex LimitsMutex;
TImportSourceLimits Limits;

} // namespace ImportSourceLimitsDetail

TImportSourceLimits ImportSourceLimits()
{
    using namespace ImportSourceLimitsDetail;
    const std::lock_guard lock(LimitsMutex);
    return Limits;
}

TImportSourceLimits SetImportSourceLimits(const TImportSourceLimits& limits)
{
    using namespace ImportSourceLimitsDetail;
    const std::lock_guard lock(LimitsMutex);
    const TImportSourceLimits previous = Limits;
    Limits = limits;
    return previous;
}

void CheckImportTableSize(const QString& fileName, int64_t rows, int64_t columns)
{
    const TImportSourceLimits limits = ImportSourceLimits();
    if (columns > limits.MaxColumns)
        RaiseTableFileTooLarge(fileName, u"%1 columns"_s.arg(columns));
    // Dividing the limit avoids the overflow that rows x columns could have. With 1000 cells
    // allowed and 30 columns, 1000 / 30 is 33: 33 rows pass, 34 are refused.
    if (rows > 0 && columns > 0 && rows > limits.MaxCells / columns)
        RaiseTableFileTooLarge(fileName, u"%1 x %2 cells"_s.arg(rows).arg(columns));
}
