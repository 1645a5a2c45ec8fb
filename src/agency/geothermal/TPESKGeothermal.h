#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class TPJO_Database;
class TWClass_Database;
class TWClass_Dictionary;

// One petrographic code of the layers and how often it occurs.
struct TPETHCount
{
    QString PETH;
    int32_t COUNTP = 0;
    QString PETHNAME;
};

// The geothermal portal's preparation of a borehole database: the frequency table of the layers'
// petrographic codes (PETH1 of KRU2SVDA), the recalculation of every object's calculated fields,
// and the export of the boreholes that satisfy a condition into an empty database.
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

    // Every object of the register, ordered by INVID, loaded, its calculated fields and formulas
    // computed and saved; a cancel stops before the next object.
    static void RecalculateAll(TWClass_Database& database);
    // The condition is one expression: a ";" outside quotes refuses it (11894).
    static void CheckCondition(const QString& condition);
    // The boreholes (KRUVSTV2) of LOC_KRU2STAM that satisfy the condition (all with an empty one),
    // each with its master data and layer version 1 only, imported into the target under free
    // unique ids. A target with an object register is refused (11893) and the condition is read in a
    // read-only transaction before anything is written, so a bad one writes nothing. The number
    // of exported objects.
    static int32_t ExportUsable(TWClass_Database& source, TWClass_Database& target, const QString& condition);
    static bool TargetEmpty(TWClass_Database& target);

    static constexpr uint16_t TextNotEmpty = 11893;
    static constexpr uint16_t TextOneExpression = 11894;
};
