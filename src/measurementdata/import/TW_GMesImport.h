#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QFlags>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TPJO_Database;
class TWClass_BorlexObject;
class TWClass_Database;
class TWClass_FieldDef;
class TWClass_GMesImportDataSource;
class TWClass_GMesImportMesPointLink;
class TWClass_GMesImportOptions;
class TWClass_GMesImportParameterLink;
class TWClass_GMesImportRecordInfo;
class TWClass_LoadedBorlexObjects;
class TWClass_MeasurementDataType;
class TWClass_MesImport;
class TWClass_MesdataData;
class TWClass_Record;
class TWClass_StringSearchIDs;
class TWClass_Table;
class TWClass_TableStructure;
class TRecordMatchItems;

// Which parts of a stored job a caller that loads one takes over.
enum class TGMesImportLoadConfig : uint8_t
{
    gmilcfg_DataSource = 1u << 0,
    gmilcfg_MesPointLinks = 1u << 1,
    gmilcfg_ParameterLinks = 1u << 2,
    gmilcfg_Options = 1u << 3,
};
Q_DECLARE_FLAGS(TGMesImportLoadConfigs, TGMesImportLoadConfig)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGMesImportLoadConfigs)

// One entry of the preview's state filter: the records whose state column FieldName holds Code
// (all records for an empty field name), described by the text LongText.
struct TGMesImportRecStateFilter
{
    const char16_t* FieldName;
    int32_t Code;
    uint16_t LongText;
};
extern const std::array<TGMesImportRecStateFilter, 9> GMesImportRecStateFilters;

// A measurement import into one data type of one database: where the source rows come from, which
// source value names which measuring point, which source column feeds which field with which
// factor, and how values are validated and records found, added and updated. The job builds the
// import table from a source table the caller read (a preview of records with their states) and
// then writes it. It comes from the import window, from a stored job ("BORLEX-MESIMPORTCFG" 1.0),
// from a job text (InitializeFromParams) or from an older import parameter record.
//
// A build is used by one execution: executing again without a new build writes nothing. Every
// record is written whole or not at all; a cancel keeps what was written before it.
class TWClass_GMesImport : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GMesImport)

    enum : uint8_t
    {
        PropDataSource = 1,
        PropMesPointLink = 2,
        PropParameterLink = 3,
        PropOptions = 4,
        PropDestinationMesPoint = 5,
    };

    static constexpr int16_t OldStreamClassId = 0;
    static const TSTMIdf& StreamIdentifier();

    TWClass_GMesImport();
    ~TWClass_GMesImport() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 70; }
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;

    TWClass_GMesImportDataSource* DataSource() const;
    TWClass_GMesImportMesPointLink* MesPointLink() const;
    TWClass_GMesImportParameterLink* ParameterLink() const;
    TWClass_GMesImportOptions* Options() const;
    // The INVID of the one measuring point that receives every row; empty: the measuring-point
    // link decides.
    QString DestinationMesPoint() const { return GetPVString(PropDestinationMesPoint); }
    void SetDestinationMesPoint(const QString& invid) { SetPVString(PropDestinationMesPoint, invid); }

    // ---- What a job text hands back to its caller, which opens the source with it.
    QString ParamsImportFile;
    // The table, or the separator of a CSV file.
    QString ParamsImportTable;
    QString ParamsImpRepFile;
    bool ParamsFirstLineHeader = false;
    TGMesImportLoadConfigs LoadConfigs;
    // "#" + name of each sample-table field a sample import may fill.
    QStringList SupportedSmpFields;
    // The parent sample number written into every record; 0: none.
    int32_t PARSMPID = 0;

    // ---- Configuration
    // Fills the job from a job text. The database is opened from the text's login when none is
    // given (and handed back). Every failure adds its lines to errors and ends the call; the
    // password of the text is used for the login only and appears nowhere. An unreadable command
    // file raises its error.
    void InitializeFromParams(TWClass_Database*& database, const QString& jobText, QStringList& errors);
    // Takes over an older import parameter record (options, field and measuring-point lists).
    void AssignDefinitions(const TWClass_MesImport& source);
    // A job text file: its encoding from a byte-order mark, else the legacy code page.
    static QString LoadJobText(const QString& fileName);

    // ---- Building (the preview)
    // The import table of the source table; with a sample structure the rows make samples of
    // location objects too. Database errors pass on with the table partly built.
    void BuildImportData(TWClass_Database& database, const TWClass_Table* sourceTable,
                         const TWClass_TableStructure* sampleStructure);
    // The sample fields of the object type's sample table a sample import may fill.
    void PrepareSampleDataStructure(TWClass_Database& database, const QString& objectType,
                                    const TWClass_TableStructure& sampleStructure);
    TWClass_Table* ImportData() const { return FImportData.get(); }
    bool SampleImport() const { return FSampleImport; }
    int32_t NewRecordCount() const { return FNewCount; }
    int32_t UpdatedRecordCount() const { return FUpdatedCount; }
    int32_t KeptRecordCount() const { return FKeptCount; }
    int32_t NotImportedRecordCount() const { return FNotImportedCount; }
    // The import state of a record of the import table; none.
    static TWClass_GMesImportRecordInfo* RecordInfo(const TWClass_Record& record);
    // The field of the import table is fed by the import (the link mark).
    bool FieldLinked(qsizetype fieldIndex) const;

    // ---- Protocol and writing
    const QStringList& ImportProtocol() const { return FImportProtocol; }
    // The protocol of the build, nothing written.
    void ProtocolPreview(const TWClass_Table* sourceTable);
    // Writes the built records (false when the user cancelled); without a build only the protocol
    // header. A sample import without a structure given writes with the one of its build. Database
    // errors pass on; what was written before stays.
    bool ExecuteImportData(const TWClass_Table* sourceTable, const TWClass_TableStructure* sampleStructure);
    // Copies the measurement data of the source object (filters, samples, the location itself) into
    // the destination object of another database, with the job's record options.
    void AddDataToArchive(TWClass_Database& sourceDatabase, TWClass_Database& destinationDatabase,
                          TWClass_BorlexObject& destinationObject, TWClass_BorlexObject& sourceObject);

private:
    // A key of the search for existing records: the search field and value of one measuring point.
    struct TPrefetchKey
    {
        uint8_t SearchBy = 0;
        QString INVID;
        QString Value;
        bool operator<(const TPrefetchKey& other) const;
        bool operator==(const TPrefetchKey& other) const = default;
        QString Text() const;
    };
    // A source column whose value extension comment carries one extension key per line.
    struct TExtensionColumn
    {
        int32_t Key = 0;
        uint8_t ReadType = 0;
        qsizetype Line = 0;
    };

    TPJO_Database& Physical() const;
    const TWClass_MeasurementDataType* TargetDataType() const;
    void InstallHooks();
    void ResetBuild();
    // -- Building
    bool CheckSearchPossible(const TWClass_MeasurementDataType& dataType, const TWClass_Table& source);
    QString SourceSearchValue(const TWClass_Record& row, const TWClass_MeasurementDataType& dataType,
                              bool forLookup) const;
    // The source's date format for a column of typed texts, the record's own DD.MM.YYYY for others.
    QString SourceDateFormat(const TWClass_FieldDef& sourceField) const;
    QString LoadedLookupValue(const TWClass_Record& record,
                              const TWClass_MeasurementDataType& dataType) const;
    QString RowINVID(const TWClass_Record& row);
    void LayoutImportTable(const TWClass_MeasurementDataType& dataType,
                           const TWClass_TableStructure* sampleStructure);
    void LoadExistingRecords(const TWClass_MeasurementDataType& dataType, const TWClass_Table& source);
    void BuildRecords(const TWClass_MeasurementDataType& dataType, const TWClass_Table& source,
                      const TWClass_TableStructure* sampleStructure);
    void ConvertValue(const QString& sourceValue, double factor, const TWClass_FieldDef& field,
                      qsizetype position, TWClass_Record& record, TWClass_GMesImportRecordInfo& info,
                      const QString& dateFormat) const;
    void TakeValueExtension(const TWClass_Record& row, qsizetype column, qsizetype position,
                            TWClass_Record& record, const TWClass_GMesImportRecordInfo& info) const;
    void MatchExistingSamples(const TWClass_TableStructure& sampleStructure);
    void CheckPlausibility(const TWClass_MeasurementDataType& dataType);
    void CheckFields(const TWClass_MeasurementDataType& dataType);
    void CalculateFormulas(const TWClass_MeasurementDataType& dataType);
    void WriteChangeProtocol(const TWClass_MeasurementDataType& dataType);
    void AddStateColumns();
    void CountAndMark();
    // The sample of the table that the import record names by depths and name; none.
    TWClass_Record* MatchingSample(const TWClass_Table& samples, const TWClass_Record& record) const;
    // Top depth, bottom depth and name, as far as the import table has them.
    void SampleMatchItems(TRecordMatchItems& items) const;
    TWClass_BorlexObject* ObjectOf(const QString& invid);
    const TWClass_Record* DatabaseRecordOf(const TWClass_Record& importRecord);
    TWClass_Table* DataTypeData(const QString& descriptor);
    // -- Writing
    void WriteProtocolHeader();
    void AppendProtocolBlock(qsizetype recordIndex, const TWClass_Record& record);
    void RestoreImportTableFields(const TWClass_MeasurementDataType& dataType);
    bool WriteMeasurementRecords(const TWClass_MeasurementDataType& dataType);
    bool WriteSampleImport(const TWClass_MeasurementDataType& dataType,
                           const TWClass_TableStructure& sampleStructure);
    void FreeLoadedData();

    TWClass_Database* FDatabase = nullptr;
    std::unique_ptr<TWClass_Table> FImportData;
    QStringList FImportProtocol;
    std::unique_ptr<TWClass_StringSearchIDs> FSearchIndex;
    std::unique_ptr<TWClass_MesdataData> FLoadedData;
    std::unique_ptr<TWClass_LoadedBorlexObjects> FLoadedObjects;
    // A copy of the sample table structure of the last build (a sample import).
    std::unique_ptr<TWClass_TableStructure> FSampleStructure;
    QString FCurrentFormulaINVID;
    bool FSampleImport = false;
    bool FBuildReady = false;
    int32_t FNewCount = 0;
    int32_t FUpdatedCount = 0;
    int32_t FKeptCount = 0;
    int32_t FNotImportedCount = 0;
    // Positions in the import table; -1 when absent.
    qsizetype FFieldINVID = -1;
    qsizetype FFieldINVIDMI = -1;
    qsizetype FFieldINVTYPE = -1;
    qsizetype FFieldSMPID = -1;
    qsizetype FFieldPARSMPID = -1;
    qsizetype FFieldSMPNAME = -1;
    qsizetype FFieldSMPDATE = -1;
    qsizetype FFieldSMPTIME = -1;
    qsizetype FFieldINVZBEG = -1;
    qsizetype FFieldINVZEND = -1;
    qsizetype FFieldINVNAME = -1;
    // Positions in the source table of the columns the search reads; -1.
    qsizetype FSearchDateColumn = -1;
    // The date format the search date column is read in.
    QString FSearchDateFormat;
    qsizetype FSearchTimeColumn = -1;
    qsizetype FSearchNameColumn = -1;
    qsizetype FSearchIDColumn = -1;
    qsizetype FMesPointColumn = -1;
    bool FSearchPossible = false;
    // Source values already resolved to measuring points in this build.
    QHash<QString, QString> FINVIDOfValue;
    // The loaded records of the target data type by SMPID.
    QHash<QString, const TWClass_Record*> FDatabaseRecords;
    qsizetype FDatabaseRecordsIndexed = -1;
    std::vector<TExtensionColumn> FExtensionColumns;
    // The user-language texts of a value not tested and not detected.
    QString FNotTestedText;
    QString FNotDetectedText;
};
