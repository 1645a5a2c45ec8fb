#include "queries/objectqueries/TW_QuerySystemLoader.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "foundation/util/TW_SystemUtils.h"
#include "queries/objectqueries/sql/TW_WQWOMQuery.h"
#include "querymodel/TW_WQSystemQueries.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace TWQuerySystemLoaderDetail {

constexpr uint16_t TextSystemQueryUnreadable = 10286;
constexpr uint16_t TextWarning = 6291;

// The start goes on without the files it could not read; the user learns which and how to get
// them back, once, when the library is loaded.
void ReportUnreadableQueries(const TWClass_WQSystemQueries& queries)
{
    if (queries.FLoadFailures.empty())
        return;
    QStringList lines;
    for (const TWClass_WQSystemQueries::TLoadFailure& failure : queries.FLoadFailures) {
        lines.append(
            LocalizedStringFmt(TextSystemQueryUnreadable, {QDir::toNativeSeparators(failure.FileName)}));
        for (const QString& reason : failure.Reason)
            lines.append(u"    "_s + reason);
    }
    MessageBoxText(lines.join(u"\r\n"_s), LocalizedString(TextWarning), 0);
}

} // namespace TWQuerySystemLoaderDetail

void RegisterObjectQuerySystemLibraryStep()
{
    // The folder of the step is the system library; the system queries live in the program-data
    // folder the configuration names.
    RegisterSystemLibraryLoader(TSystemLibraryStep::sls_SystemQueries,
                                {[](const QString& /*folder*/) {
                                     TWClass_WQSystemQueries& queries = WQSystemQueries();
                                     queries.LoadSysQueries(QString());
                                     TWQuerySystemLoaderDetail::ReportUnreadableQueries(queries);
                                 },
                                 [] { WQSystemQueries().FreeAll(); }, QString()});
    InstallQueryExecution();
}
