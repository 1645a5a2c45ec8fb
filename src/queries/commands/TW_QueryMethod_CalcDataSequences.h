#pragma once

#include <QString>

#include <functional>

class TPJO_Database;
class TWClass_BorlexObject;
class TWClass_Database;
class TWClass_DataseqCalculation;
class TWClass_WQQuery;

// The query method that calculates data sequences by a template of the configuration for every
// object of a query: a formula over the object's sequences, or a layout whose charts compute the
// series. Each object is loaded with all its tables, calculated and saved in a transaction of its
// own.
class TWClass_QueryMethod_CalcDataSequences
{
public:
    // The series of a layout's charts for the object: the layout file and the name of the
    // object's database. The graphic documents lie above the queries, so the caller hands the
    // step in; without one a layout template calculates nothing.
    using TLayoutSeries = std::function<void(const QString& layoutFile, const QString& databaseName,
                                             TWClass_BorlexObject& object)>;

    // The program's layout step, which the graphics install at start-up; empty before.
    static const TLayoutSeries& LayoutSeries();
    static TLayoutSeries SetLayoutSeriesHook(TLayoutSeries hook);

    // cancelled tells that the user's cancel ended the walk after the object at hand; the objects
    // calculated before stay saved.
    void Execute(TPJO_Database& database, TWClass_Database* registered, TWClass_WQQuery& query,
                 const TWClass_DataseqCalculation& calculation, const TLayoutSeries& layoutSeries,
                 bool& cancelled);

    // The template's calculation on one loaded object, its sequences' working tables written back
    // into the data table; the caller saves.
    static void CalculateObject(TWClass_BorlexObject& object, const TWClass_DataseqCalculation& calculation,
                                const QString& databaseName, const TLayoutSeries& layoutSeries);
};
