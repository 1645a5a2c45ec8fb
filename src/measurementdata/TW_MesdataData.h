#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/text/Ext_Units.h"
#include "measurementdata/evaluation/TW_MacroParser.h"
#include "schema/tables/TMESLoadOption.h"

#include <QFlags>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TComplexDataTypeRecordReferences;
class TPJO_Database;
class TTW_ValidInfo;
class TWClass_BorlexObject;
class TWClass_CalcFormulas;
class TWClass_Database;
class TWClass_LoadedBorlexObjects;
class TWClass_MeasurementDataType;
class TWClass_MesdataDataType;
class TWClass_MesdataDataTypes;
class TWClass_Record;

// A rule of a data type that a record breaks: an error or a warning, its message (its name when it
// has none) and its expression as stored.
struct TMesdataPlausibilityFinding
{
    bool IsError = false;
    QString Message;
    QString Formula;
};

// How the records of a complex record tree are inserted.
enum class TMESInsertDetailRecordOption : uint32_t
{
    // BORLEXGUID (field 7) of every inserted copy is emptied.
    midro_ClearGuid = 1u << 0,
    // The root record is stored already: the detail records only.
    midro_WithoutRootRecord = 1u << 1,
    // Every inserted copy is appended to the loaded table of its data type too.
    midro_AddToMesdataDataType = 1u << 2,
    midro_ShowProgress = 1u << 3,
};
Q_DECLARE_FLAGS(TMESInsertDetailRecordOptions, TMESInsertDetailRecordOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMESInsertDetailRecordOptions)

// The measurement records of one or more data types loaded from a project database, and what
// concerns complex data types: their sub data types are loaded and unloaded with the root, the
// detail records of a set of master records are collected, and a master/detail record tree is
// inserted into a database under new sample numbers. A detail record names its master by its
// PARSMPID, the master's SMPID (field 2).
class TWClass_MesdataData : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesdataData)

    enum : uint8_t
    {
        PropMesdataDataINVID = 1,
        PropMesdataDataTypes = 2,
    };

    TWClass_MesdataData();
    ~TWClass_MesdataData() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;

    // The INVID whose data the set holds in an object list; empty otherwise.
    QString MesdataDataINVID() const { return GetPVString(PropMesdataDataINVID); }
    void SetMesdataDataINVID(const QString& invid) { SetPVString(PropMesdataDataINVID, invid); }
    TWClass_MesdataDataTypes* MesdataDataTypes() const;

    // The descriptors of the data types whose changed records a calculation wrote back.
    QStringList CalculatedDataTypes;
    // The actions fired formulas requested.
    QStringList FormulaActions;
    // Copies of the formulas the master-record and single-record calculations evaluated, with
    // their outcome (cleared by the caller).
    TWClass_CalcFormulas* CalcFormulasResults() const { return FCalcFormulasResults.get(); }
    // What the rules and formulas ask of the owner (the editor): the location object of an INVID,
    // its object type, a record before its edit, the loaded records of another data type. Unset
    // events answer none.
    TMacroParser_OnGetBorlexObject OnGetBorlexObject;
    TMacroParser_OnGetBorlexObjectDescriptor OnGetBorlexObjectDescriptor;
    TMacroParser_OnGetOriginalRecord OnGetOriginalRecord;
    TMacroParser_OnGetDataTypeData OnGetDataTypeData;
    // The location objects and their object types are read from the database, each object once
    // and kept while the set lives (the editor's answer to the events above).
    void ReadObjectsFromDatabase(TPJO_Database& database, TWClass_Database* registered);
    // The object type of an INVID in the database; empty for an object that is not registered.
    static QString DatabaseObjectDescriptor(TPJO_Database& database, TWClass_Database* registered,
                                            const QString& invid);
    // The object of an INVID with all its tables, read once into the list; none when it cannot
    // be read.
    static TWClass_BorlexObject* DatabaseObject(TWClass_LoadedBorlexObjects& loaded, TPJO_Database& database,
                                                const QString& invid);

    // --- Loading ---
    // The root and every data type of its complex are loaded.
    bool COMPLEX_DataTypeLoaded(const TWClass_MeasurementDataType& rootDataType) const;
    // Loads the sub data types not loaded yet; true when one could not be loaded (the loading
    // stops there).
    bool COMPLEX_LoadSubDataTypes(TWClass_Database& database, const TWClass_MeasurementDataType& rootDataType,
                                  int unitConversionType, TMESLoadOptions options, const QStringList& invids);
    bool COMPLEX_LoadSubDataTypes(TWClass_Database& database, const TWClass_MeasurementDataType& rootDataType,
                                  int unitConversionType, TMESLoadOptions options, const QString& invid);
    void COMPLEX_UnloadSubDataTypes(const TWClass_MeasurementDataType& rootDataType);
    void COMPLEX_UnloadComplexDataType(const TWClass_MeasurementDataType& rootDataType,
                                       bool removeInfoLoader);
    // The loaded tables of the source complex take the record layouts of the destination's data
    // types of the same descriptors (copy into a database whose definitions differ).
    void COMPLEX_ChangeTableStructures(const TWClass_MeasurementDataType& sourceRootDataType,
                                       const TWClass_MeasurementDataType& destinationRootDataType);

    // --- Master and detail records ---
    // The detail records of every level that belong to the root records, depth first.
    void COMPLEX_CollectSubDataTypeRecords(const TWClass_MeasurementDataType& rootDataType,
                                           const std::vector<TWClass_Record*>& rootRecords,
                                           TComplexDataTypeRecordReferences& references);
    void COMPLEX_CollectSubDataTypeRecords(const TWClass_MeasurementDataType& rootDataType,
                                           TWClass_Record& rootRecord,
                                           TComplexDataTypeRecordReferences& references);
    // Writes the root record and its detail records under new sample numbers taken downwards
    // from the database's next free one + the number of detail records: the root gets the highest,
    // each detail the next lower one depth first, its PARSMPID its new master's number.
    void COMPLEX_InsertComplexDataTypeRecords(TPJO_Database& database,
                                              const TWClass_MeasurementDataType& rootDataType,
                                              int32_t postedRootSMPId, TMESInsertDetailRecordOptions options,
                                              const QString& destinationINVID,
                                              const TComplexDataTypeRecordReferences& references,
                                              const TWClass_Record& rootRecord);
    // The record of the parent data type whose SMPID is the key; none.
    TWClass_Record* COMPLEX_GetMasterRecord(const TWClass_MeasurementDataType& parentDataType,
                                            const QString& masterRecordKey) const;
    QString COMPLEX_GetMasterRecordINVID(const TWClass_MeasurementDataType& detailDataType,
                                         const TWClass_Record& detailRecord) const;

    // --- Rules and formulas (those of the system's description of the data type) ---
    // The error rules of the data type on the record; rules with empty numbers are left out.
    void ValidateRecordContent(TPJO_Database& database, const TWClass_MeasurementDataType& dataType,
                               TTW_ValidInfo& validInfo, TWClass_Record& validateRecord);
    // A read-only rule of the data type holds for the record; the outcome is kept on the record
    // until the editing resets it.
    bool RecordHasReadOnlyCondition(TPJO_Database& database, const TWClass_MeasurementDataType* dataType,
                                    TWClass_Record& record);
    bool DetailRecordHasReadOnlyCondition(TPJO_Database& database,
                                          const TComplexDataTypeRecordReferences& subDataTypeReferences);
    // Calculates and stores the detail records of the master record (levels below too), leaving
    // out read-only ones; the number of direct detail records that changed.
    int32_t COMPLEX_CalculateDetailRecords(TPJO_Database& database,
                                           const TWClass_MeasurementDataType& masterDataType,
                                           TUnitType currentUnitType, TWClass_Record& masterRecord);
    // Calculates and stores the master record of the key and so on upwards while they change;
    // a read-only master stops the walk.
    void COMPLEX_CalculateMasterRecords(TPJO_Database& database,
                                        const TWClass_MeasurementDataType& detailDataType,
                                        TUnitType currentUnitType, const QString& masterRecordKey);
    // Calculates the record's formulas (fieldIndex: the field that changed, -1 for all) without
    // storing it.
    void COMPLEX_CalculateSingleRecord(TPJO_Database& database, const TWClass_MeasurementDataType& dataType,
                                       bool onMasterRecordImport, bool onRecordDuplicate,
                                       TUnitType currentUnitType, int32_t fieldIndex, TWClass_Record& record);
    // Calculates the formulas of the list and then the system formulas on the record (a
    // calculation the user started over many records) without storing it; the formulas' actions
    // join FormulaActions. The save options lose msop_WithOutMESREGUpdate when a formula wrote
    // to the register fields.
    void COMPLEX_CalculateRecordWithFormulas(TPJO_Database& database, const TWClass_MeasurementDataType& dataType,
                                             const TWClass_CalcFormulas& formulas,
                                             const TWClass_CalcFormulas& systemFormulas, TUnitType currentUnitType,
                                             TWClass_Record& record, TMESSaveOptions& saveOptions);
    // While a scope lives, COMPLEX_CalculateRecordWithFormulas binds each formula once for all the
    // records it calculates (see TMacroFormulaRun): for a calculation over many records of tables
    // that stay as they are. A new scope parses the formulas anew.
    class TFormulaRunScope
    {
    public:
        explicit TFormulaRunScope(TWClass_MesdataData& data);
        ~TFormulaRunScope();
        TFormulaRunScope(const TFormulaRunScope&) = delete;
        TFormulaRunScope& operator=(const TFormulaRunScope&) = delete;
        // The formulas parsed and bound in the run so far.
        const TMacroFormulaRun& Run() const { return *FRun; }

    private:
        TWClass_MesdataData& FData;
        std::shared_ptr<TMacroFormulaRun> FRun;
    };
    // Its details, the record itself, then its masters.
    void COMPLEX_CalculateComplexRecord(TPJO_Database& database, const TWClass_MeasurementDataType& dataType,
                                        TUnitType currentUnitType, int32_t fieldIndex,
                                        TWClass_Record& record);

    // The error and warning rules of the data type that the record breaks, in the rules' order;
    // the record itself is not changed.
    std::vector<TMesdataPlausibilityFinding> RecordPlausibilityFindings(TPJO_Database& database,
                                                                        const TWClass_MeasurementDataType& dataType,
                                                                        const TWClass_Record& record);

private:
    std::unique_ptr<TWClass_MacroParser> InitMacroParser(TPJO_Database& database,
                                                         const TWClass_MeasurementDataType& dataType);
    std::unique_ptr<TWClass_CalcFormulas> FCalcFormulasResults;
    std::shared_ptr<TMacroFormulaRun> FFormulaRun;
    int32_t FFormulaRuns = 0;
    std::unique_ptr<TWClass_LoadedBorlexObjects> FDatabaseObjects;

    void CollectRecursive(const TWClass_MeasurementDataType& dataType,
                          const std::vector<TWClass_Record*>& parents,
                          TComplexDataTypeRecordReferences& references);
};
