#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class TPJO_Database;
class TWClass_Dictionary;

// One petrographic code of the layers and how often it occurs.
struct TPETHCount
{
    QString PETH;
    int32_t COUNTP = 0;
    QString PETHNAME;
};

// The geothermal portal's preparation of a borehole database: the frequency table of the layers'
// petrographic codes (PETH1 of KRU2SVDA).
class TPESKGeothermal
{
public:
    // Each code once, trimmed (empty ones left out, case kept apart), with its default long text
    // when the dictionary is given; the most frequent first.
    static std::vector<TPETHCount> CountPETH(TPJO_Database& database, const TWClass_Dictionary* dictionary);
    // The rows as text lines without header, the three values separated by the separator; the file
    // is replaced as a whole.
    static void WritePETHStatistics(const std::vector<TPETHCount>& counts, const QString& fileName,
                                    const QString& separator);
};
