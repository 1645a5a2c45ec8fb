#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

class TWClass_BorlexObject;
class TPJO_Database;
class TWClass_Database;
class TWClass_TableStructure;
class TWClass_WQQuery;

// One layer of a source: top and bottom depth (two decimals) and its value.
struct TLayerSumInterval
{
    double Top = 0.0;
    double Bottom = 0.0;
    QString Value;
};
using TLayerSumIntervals = std::deque<TLayerSumInterval>;

// One summary layer: its depths and the value of every source there (empty where a source has none).
struct TLayerSumRow
{
    double Top = 0.0;
    double Bottom = 0.0;
    QStringList Values;
};

// The query method that recalculates the calculated layer tables (layer summary tables) of every
// object of a query: over one common depth division, each summary layer holds the values of the
// fields of the ordinary layer tables that share its name, where none of them changes.
class TWClass_QueryMethod_CalcLayerSumTables
{
public:
    // The number of objects done; cancelled tells that a cancel ended the walk after the object at
    // hand. Each object is loaded, recalculated and saved in a transaction of its own (registered,
    // when given, is the database model the objects belong to).
    int32_t Execute(TPJO_Database& database, TWClass_Database* registered, TWClass_WQQuery& query, bool& cancelled);

    // Recalculates every calculated layer table of the object; true when there was one.
    static bool RecalculateObject(TWClass_BorlexObject& object);
    // Replaces the records of the object's summary table of that structure.
    static void RecalculateTable(TWClass_BorlexObject& object, const TWClass_TableStructure& summary);
    // The common depth division of the lists, one value column per list, by ascending bottom;
    // neighbouring layers of equal values are one.
    static std::vector<TLayerSumRow> MergeIntervalLists(std::vector<TLayerSumIntervals> lists);
};
