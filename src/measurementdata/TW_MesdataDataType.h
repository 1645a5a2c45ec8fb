#pragma once

#include "foundation/model/TW_Borlex.h"
#include "schema/tables/TMESLoadOption.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TWClass_Database;
class TWClass_MeasurementDataType;
class TWClass_MesdataDataTypeInfoLoader;
class TWClass_Table;

// A condition that keeps only the loaded records it matches: for the data type it names, or for
// every data type when it names none (the loaded-data side of a query's selector).
struct TMesdataSelection
{
    QString SelectionObject;
    QString Expression;
};

// The measurement records of one data type loaded from a project database for one or more
// INVIDs. Nothing of it is stored.
class TWClass_MesdataDataType : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesdataDataType)

    TWClass_MesdataDataType();
    ~TWClass_MesdataDataType() override;

    void InitRuntimeFields() override;
    // The descriptor, the state, the two tables and the users' lists.
    void AssignRuntime(const TW_Borlex* source) override;

    const QString& DataTypeDesc() const { return FDataTypeDesc; }
    // True after a successful load, false after an unload.
    bool StateLoaded = false;
    // The loaded records, with the data type's complete record layout.
    std::unique_ptr<TWClass_Table> LoadedDataTypeTable;
    // The flattened master/detail rows of a complex data type (built on demand).
    std::unique_ptr<TWClass_Table> CalculatedComplexTable;
    // Free for users: search conditions and INVIDs already handled.
    QStringList SearchConditions;
    QStringList LoadedIDs;
    // The interval loader of the editor's time-line ruler; none until InitDataTypeInfoLoader.
    std::unique_ptr<TWClass_MesdataDataTypeInfoLoader> DataTypeInfoLoader;

    // Takes the data type's descriptor and, when asked, its complete record layout.
    void InitializeDataType(const TWClass_MeasurementDataType& dataType, bool assignTableStructures);
    // Loads the records of the ids through the database's connection (progress caption 6573); a
    // cancelled or failed load leaves the object unloaded (failures pass on), its interval loader
    // kept only with mlopt_IntervalChanged. The selections keep the records they match, records
    // measured along a sample get their depth, values go into the unit system (none: base units).
    void LoadDataType(TWClass_Database& database, const TWClass_MeasurementDataType& dataType,
                      const QStringList& ids, TMESLoadOptions options,
                      const std::vector<TMesdataSelection>* selections = nullptr,
                      const QString& unitSystem = QString());
    void LoadDataType(TWClass_Database& database, const TWClass_MeasurementDataType& dataType,
                      const QString& invid, TMESLoadOptions options,
                      const std::vector<TMesdataSelection>* selections = nullptr,
                      const QString& unitSystem = QString());
    // Creates the interval loader once, for the ids, with the record limit of the system's data type.
    void InitDataTypeInfoLoader(const TWClass_MeasurementDataType& dataType, TWClass_Database& database,
                                const QStringList& ids);
    bool ShowMesEditTimeLineRuler() const { return DataTypeInfoLoader != nullptr; }
    // Reads the object from the class XML in the field of the first record; nothing without one.
    void BorlexClassNeeded(TW_Borlex& borlexClass, qsizetype fieldIndex) const;
    // The records of the sample numbers replaced by their current state in the database.
    void RefreshSMPIds(TWClass_Database& database, const TWClass_MeasurementDataType& dataType,
                       const QStringList& smpIDs, TMESLoadOptions options);
    // Frees the records; with removeInfoLoader the ruler information too.
    void UnLoadMesdataDataType(bool removeInfoLoader);
    // Adds the distinct INVIDs of the loaded records.
    void GetLoadedInvidList(QStringList& invids) const;
    // Deletes every record stamped before rangeStart or not before rangeEnd.
    void ReduceToRange(double rangeStart, double rangeEnd);

private:
    QString FDataTypeDesc;
};
