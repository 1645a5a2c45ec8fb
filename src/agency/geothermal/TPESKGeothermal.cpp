#include "agency/geothermal/TPESKGeothermal.h"

#include "database/schema/TPJO_Database.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "foundation/util/TSafeFileWriter.h"

#include <algorithm>

using namespace Qt::StringLiterals;

std::vector<TPETHCount> TPESKGeothermal::CountPETH(TPJO_Database& database, const TWClass_Dictionary* dictionary)
{
    const QList<QStringList> rows = database.WDO_ReadBoundRows(
        u"SELECT PETH1 FROM "_s + database.WDO_SQLTableName(database.WDO_GetPrefixTabName(u"LOC_KRU2SVDA"_s)), {});
    std::vector<TPETHCount> counts;
    for (const QStringList& row : rows) {
        const QString code = row.value(0).trimmed();
        if (code.isEmpty())
            continue;
        auto found = std::find_if(counts.begin(), counts.end(), [&](const TPETHCount& c) { return c.PETH == code; });
        if (found == counts.end()) {
            counts.push_back({code, 0, dictionary ? dictionary->SEARCH_DefaultLong(code, false) : QString()});
            found = counts.end() - 1;
        }
        ++found->COUNTP;
    }
    std::stable_sort(counts.begin(), counts.end(),
                     [](const TPETHCount& a, const TPETHCount& b) { return a.COUNTP > b.COUNTP; });
    return counts;
}

void TPESKGeothermal::WritePETHStatistics(const std::vector<TPETHCount>& counts, const QString& fileName,
                                          const QString& separator)
{
    QString text;
    for (const TPETHCount& count : counts)
        text += count.PETH + separator + QString::number(count.COUNTP) + separator + count.PETHNAME + u"\r\n"_s;
    TSafeFileWriter::WriteFile(fileName, text.toUtf8());
}
