#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TW_TimeRange.h"
#include "schema/tables/IBorlexTable.h"
#include "schema/tables/TW_TableCellFormat.h"
#include "schema/tables/TW_TableData.h"

#include <QChar>
#include <QFlags>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TBorlexIntegerCollection;
class TBorlexStringList;
class TTW_ValidInfo;
struct TChartCurvePoint;
class TWClass_CopyGUIDsDiffs;
class TWClass_FieldDefs;

// What reading delimited text accepts at most (see TWClass_Table::ReadFromASCII).
struct TTableTextReadLimits
{
    qint64 MaxBytes = qint64{512} * 1024 * 1024;
    qsizetype MaxColumns = 16384;
    qint64 MaxCells = 10'000'000;
};
// Raises "The file %s is too large to import (%s).", naming what of it is too large.
[[noreturn]] void RaiseTableFileTooLarge(const QString& fileName, const QString& what);
class TWClass_Record;
class TWClass_Table;
class TWClass_TableData;
class TWClass_TableStructure;
struct TTableLDMTransformOptions;
enum TMESLoadOption : uint32_t;
enum TSVO_InterpretationType : uint32_t;

enum class TFieldContentListOption : uint32_t
{
    fclop_Trim = 1u << 0,
    fclop_IgnoreEmpty = 1u << 1,
};
Q_DECLARE_FLAGS(TFieldContentListOptions, TFieldContentListOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFieldContentListOptions)

// Called while a field of a record is validated, so that the table's user can add findings of its own.
using TTable_GetExtendedValidationInfo =
    std::function<void(TWClass_Table* table, TWClass_Record* record, TTW_ValidInfo& validInfo)>;

// An in-memory table: its own copy of a table structure bound to an ordered list of records.
// Field index N of every record belongs to field definition N of the table's structure.
//
// Record indexes are positions in TableData, field indexes positions in the structure's field
// definitions; -1 means none. Look-ups named Find* answer none for what does not exist; GetRecord
// raises the list-index error. Texts compare exactly unless said otherwise.
class TWClass_Table : public TW_Borlex, public IBorlexTable
{
    BORLEX_CLASS(TWClass_Table)

    enum : uint8_t
    {
        PropTableStructure = 1,
        PropTableData = 2,
        PropTableClassData = 3,
    };

    // A root table with a copy of the system structure of the descriptor (ignoring case); with an
    // empty structure when there is no such system table.
    static std::unique_ptr<TWClass_Table> CreateFromSystemStructure(const QString& descriptor);

    // --- Object-model hooks ---
    void InitProperties() override;
    // A table that shares its structure takes its own copy before it is stored, compared or walked
    // by an object path; a copy of such a table gets its own copy of the structure.
    void TakeOwnSharedParts() override;
    void AssignRuntime(const TW_Borlex* source) override;
    // A table read from a stream holds the structure it read.
    void AfterTGLoad() override;
    // DisplayName.
    QString GetUserClassName() const override;
    // The structure's image; 71 without a structure.
    int32_t ClassImageIndex() const override;
    // Object paths and comparisons address the tables of a collection by descriptor.
    QString ObjectPathCollectionItemIdentifier() const override { return Descriptor(); }
    bool GetDisplayCompareFrame() const override { return true; }
    bool CollectionCompareItemID(TWVariant& id) const override;
    // Records as nodes, except for the table types whose records are no objects of their own:
    // none for master data (1), sounding data (11) and type 36; for a sounding register (10) and
    // the title data of versioned layers (18) only the class data records carry.
    void TreeViewUI_CreateChildNodes() override;
    // The compare frame while the table carries comparison information.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;

    // --- IBorlexTable ---
    // AppendRecord, as the record's interface.
    IBorlexRecord* AppendRecord_Intf() override;

    // --- Properties ---
    // Child 1. A table that shares its structure (ShareTableStructure) takes its own copy into
    // child 1 first, so that what the caller changes stays with this table.
    TWClass_TableStructure* TableStructure() const;
    // The same structure for reading only: a table that shares its structure answers with the
    // shared one and copies nothing.
    const TWClass_TableStructure* ReadTableStructure() const;
    // Takes a structure shared with other tables and never changed while shared in place of a
    // copy of it: child 1 stays empty until TableStructure() is asked for it, and then becomes
    // what assigning the structure to it makes. Only a table whose child 1 is still empty shares;
    // false (nothing taken) otherwise.
    bool ShareTableStructure(std::shared_ptr<const TWClass_TableStructure> structure);
    // True while the table reads a shared structure and holds no copy of its own.
    bool SharesTableStructure() const { return SharedWhileEmpty() != nullptr; }
    TWClass_TableData* TableData() const;
    // A plain TW_Borlex placeholder when nothing is bound to the table.
    TW_Borlex* TableClassData() const { return GetChildObject(PropTableClassData); }
    // Frees the old class data and adopts the object; none puts the placeholder back.
    void SetTableClassData(std::unique_ptr<TW_Borlex> classData);
    bool EmptyTableClassData() const;
    int32_t RecordCount() const;
    // Tab_Desc of the structure's description.
    QString Descriptor() const;
    // DisplayNameCLDefault of the description, the descriptor when that is empty.
    QString DisplayName() const;

    // Run-time event, not stored.
    TTable_GetExtendedValidationInfo OnGetExtendedValidationInfo;

    // --- Update state (after database loads and saves) ---
    // Clears the table data's WasUpdateC and returns every record to trst_read. The table data's
    // list of loaded record ids is rebuilt, except for the versioned well-design tables (26 to 32) and, with
    // hasASBVersions, the well-design tables 3 to 8 and 15, whose ids the database layer keeps.
    void STATE_ResetUpdateFlags(bool hasASBVersions, bool dataSeqHasBlobs);
    // Every record is written anew at the next save (the table data's
    // RecordIDs_SetAllRecordsAsNewInserted).
    void STATE_SetFullUpdateFlags();
    // Editing is allowed and some record was deleted, changed or inserted; kept as the table data's
    // WasUpdateC.
    bool STATE_CalculateUpdated();

    // --- Creating and removing records ---
    // A new empty record at the end.
    TWClass_Record* AppendRecord();
    // A new record with the values and settings of sourceRecord.
    TWClass_Record* AddRecord(const TWClass_Record* sourceRecord);
    // A new record with a free record id and the state trst_update, at the end or at insertIndex.
    TWClass_Record* AppendObjectRecord(bool useDefaults);
    TWClass_Record* InsertObjectRecord(int32_t insertIndex, bool useDefaults);
    // An object record appended (position -1) or inserted. In a layer table with components it is
    // a new main layer (layerID -1) or the next component of the layer.
    TWClass_Record* CreateLayerRecord(int32_t position, bool useDefaults, int32_t layerID);
    // Makes sure a record exists at recordIndex by appending object records; with doInsert an
    // existing position gets a new record inserted. True when a record was added.
    bool ObjectRecordNeeded(int32_t recordIndex, bool doInsert, bool useDefaults);
    void DeleteRecord(int32_t index);
    // Frees records from the end as long as the last one holds no value.
    void DeleteLastEmptyRecords();
    // Fills the empty fields from index 2 on with their defaults ("$%NOW$" formulas, the user name,
    // plain texts). True when a field that also exists in the object registry was considered.
    bool SetDefaultValues(TWClass_Record* destinationRecord);
    // True when the record holds no value in the fields that describe content (the key fields at
    // the front and, in layer tables with components, the layer columns are not examined).
    bool RecordEmpty(const TWClass_Record* record) const;
    bool RecordEmpty(int32_t index) const;

    // --- Finding records ---
    TWClass_Record* GetRecord(int32_t index) const;
    TWClass_Record* FindRecord(int32_t index) const;
    TWClass_Record* FindRecordByRecordID(int32_t recordID) const;
    // By the field "INVID"; index -1 when nothing matches.
    TWClass_Record* FindRecordByINVID(const QString& searchINVID) const;
    TWClass_Record* FindRecordByINVID(const QString& searchINVID, int32_t& index) const;
    TWClass_Record* FindRecordByString(const QString& searchValue, const QString& fieldName) const;
    TWClass_Record* FindRecordByInteger(int32_t searchValue, const QString& fieldName) const;
    // Empty when there is no record at the index.
    QString GetRecordFieldData(int32_t recordIndex, qsizetype fieldIndex) const;
    // Overwrites the value and marks the record trst_update; nothing without a record.
    void ChangeRecordFieldData(int32_t recordIndex, qsizetype fieldIndex, const QString& newValue);
    // The detail records of a master are those whose key field holds the master key.
    int32_t DetailRecordCount(qsizetype detailKeyIndex, const QString& masterKey) const;
    TWClass_Record* FindDetailRecord(int32_t recordIndex, qsizetype detailKeyIndex,
                                     const QString& masterKey) const;
    int32_t GetDetailRecordIndex(const TWClass_Record* detailRecord, qsizetype detailKeyIndex,
                                 const QString& masterKey) const;

    // --- Values of one field ---
    bool IsEmptyColumn(qsizetype fieldIndex) const;
    int32_t GetFieldValueCount(qsizetype fieldIndex) const;
    bool HasFieldValue(qsizetype fieldIndex, const QString& value) const;
    // The list is cleared, then gets the name of every field from parameterStart on that some
    // record fills (that holds exactly value), in field order, each with its field definition.
    void GetFieldsWithContent(TBorlexStringList& fieldList, qsizetype parameterStart) const;
    void GetUsedFieldsValue(TBorlexStringList& fieldList, const QString& value,
                            qsizetype parameterStart) const;
    // Field resultField of the first record whose field holds the integer content; empty when
    // either field is missing or nothing matches.
    QString GetFieldContentByFieldContent(const QString& resultField, const QString& field,
                                          int32_t content) const;
    // The named field's values of rows startRow (-1: the first) to endRow (-1: the last) added to
    // the list; returns how many were added, 0 when the field is missing.
    int32_t GetFieldContentList(const QString& fieldName, TBorlexStringList& list, int32_t startRow = -1,
                                int32_t endRow = -1,
                                TSVO_TableFieldContentListOptions listOptions = {}) const;
    // The same values, each followed by a line break; empty when the field is missing.
    QString GetFieldContentText(const QString& fieldName, TSVO_TableFieldContentListOptions listOptions,
                                int32_t startRow = -1, int32_t endRow = -1) const;
    // 0 when the field is missing.
    int32_t GetMaxFieldContentLen(const QString& fieldName) const;
    void FieldValuesToStrings(qsizetype fieldIndex, TBorlexStringList& list,
                              TFieldContentListOptions options) const;
    // Every record's value, empty ones included, joined by the delimiter.
    QString FieldValuesToString(qsizetype fieldIndex, QChar delimiter) const;
    // The same, each value first reformatted to the number of decimals.
    QString FieldValuesToString(qsizetype fieldIndex, int decimals, QChar delimiter) const;

    // --- Layer tables with components ---
    // Main layers have the counter 0; their components share the layer id and count from 1. In a
    // table without components every record is a main layer of its own.
    // Without components RecordCount; with them the main layers (layerID -1) or the components of
    // the layer.
    int32_t GetTypeDependedRecordCount(int32_t layerID) const;
    // The index-th main layer (layerID -1) or the index-th component of the layer.
    TWClass_Record* FindRecord(int32_t index, int32_t layerID, qsizetype layerIDFld,
                               qsizetype layerCntFld) const;
    TWClass_Record* FindTypeDependedRecord(int32_t index) const;
    // The first main layer of the layer id and its position among the main layers; none, and the
    // number of main layers - 1, when there is none.
    TWClass_Record* FindMainRecord(int32_t layerID, qsizetype layerIDFld, int32_t& index,
                                   qsizetype layerCntFld) const;
    // The main layer of the record and its main-layer position; without components the record
    // and its position.
    TWClass_Record* FindMainRecord(const TWClass_Record* record, int32_t& mainIndex) const;
    // The record's layer id, its main layer's position and, for a component, its position among
    // the layer's components (-1 for the main layer itself); false without record or main layer.
    bool FindLayerRecord(int32_t recordIndex, qsizetype layerIDFld, qsizetype layerCntFld, int32_t& layerID,
                         int32_t& mainDS, int32_t& subDS) const;
    // The main layer before the one of the layer id; none when that is the first or missing.
    TWClass_Record* FindPreviousMainRecord(int32_t layerID, qsizetype layerIDFld,
                                           qsizetype layerCntFld) const;

    // --- Carrying records between structures ---
    // Copies of all records of table; with the check only when both structures are identical.
    bool AppendTable(TWClass_Table* table, bool doStructureCheck);
    // The records of a table of another structure that hold any value, with the values of the
    // fields of the same name (extensions included).
    void AppendTableByStructure(const TWClass_Table* sourceTable);
    // Every record's values move to the positions of the fields of the same name in the
    // destination; values of fields it lacks are dropped. The structure stays as it is.
    void MapToStructure(const TWClass_FieldDefs& destinationFieldDefs);
    // Removes the fields at the listed indexes from the structure and their values from the records.
    void RemoveFields(const TBorlexIntegerCollection& fields);
    // "INVID" of every record becomes the project id, the object number in four digits and the
    // old value from its 11th character on (6 characters at most).
    void ChangeINVID(const QString& newProjectID, int32_t newObjectID);
    // Master data (type 1) lose every record unless the location is listed; samples and filter
    // data (8, 9) the records whose own "INVID" is not listed. Nothing without a list.
    void RemoveRecordsNotInINVIDList(const TBorlexStringList* invidList, const QString& locationINVID);
    // The first free (useGap) or next free number of the id field among the records of the group,
    // counting only the part after the last '-' of each id; 1 when a field is missing.
    int32_t GetFreeID(const QString& groupField, const QString& groupValue, const QString& idField,
                      const TWClass_Record* excludeRecord, bool useGap) const;

private:
    // The shared structure while child 1 is still the empty child it was when sharing began.
    const TWClass_TableStructure* SharedWhileEmpty() const;
    mutable std::shared_ptr<const TWClass_TableStructure> SharedStructure;
    // Keeps a structure shared before valid for pointers read from it while the table lives.
    mutable std::shared_ptr<const TWClass_TableStructure> FormerSharedStructure;
    mutable const TW_Borlex* SharedOverChild = nullptr;

    uint16_t TabType() const;
    bool LayerHasComponents() const;
    TWClass_FieldDefs* FieldDefs() const;
    qsizetype FindFieldIndex(const QString& name) const;
    // A new record with a free record id and the state trst_update, at the end (position -1) or
    // at the position, which must lie in 0..RecordCount.
    TWClass_Record* NewObjectRecordAt(int32_t position);

    // --- Sorting, selection and statistics ---
public:
    // Ascending by one field compared as the type letter (C, M texts ordinal; D dates; N numbers;
    // any other letter equal), then SortID 1, 2, ... in the new order. Records of equal key end up
    // in the reverse of their former order.
    void SortByField(qsizetype fieldIndex, QChar fieldType);
    // By one or two fields (fieldNr2 -1: none), each by its own type letter; descending keeps
    // records of equal keys in their former order. SortID stays. Nothing for a bad fieldNr1.
    void SortByField(qsizetype fieldNr1, qsizetype fieldNr2, bool downSort);
    // Keeps the records that satisfy the condition; errors and cancelling as the table data's.
    void MakeSelection(const QString& selection, QChar multiJoker, QChar singleJoker);
    // The same for a non-empty condition, a condition error swallowed (a cancel still raises).
    void TryMakeSelection(const QString& selection, QChar multiJoker, QChar singleJoker);
    // The destination's records are replaced by copies of the matching records (the destination
    // owns what it holds). A condition error raises 3291; a cancel raises the cancelled error;
    // either way the destination stays as it was.
    void GetSelection(const QString& selection, TWClass_Table& dstTable, QChar multiJoker, QChar singleJoker);
    // This table becomes a copy of the source, reduced to the investigation ids (when a list is
    // given) and by every line of selectors ('%' any text, '_' one character).
    void PrepareDataForCalulation(const TWClass_Table& sourceTable, const TBorlexStringList* invidList,
                                  const QString& locationINVID, const QString& selectors);
    void PrepareDataForCalulation(const TWClass_Table& sourceTable, const QString& selectors);
    // Summary statistics of the valid values of the field; the dates from fields 4 and 5.
    void CalculateFieldStatistic(qsizetype fieldIndex, bool allowNegativeValue,
                                 const TWClass_Record* excludeRecord,
                                 class TSummaryStatisticResults& results) const;
    // 0 when fewer than 2 values are valid.
    double CalculatePercentil(qsizetype fieldIndex, double percent) const;
    void CalculateParameterStatistic(qsizetype timeXFieldIndex, qsizetype statisticFieldIndex,
                                     double& globalTimeXMin, double& globalTimeXMax,
                                     TSummaryStatisticResults& results) const;
    // The number of records used.
    int32_t CalculateRangeStatistic(qsizetype timeXFieldIndex, qsizetype statisticFieldIndex,
                                    bool useNormValues, TSummaryStatisticResults& results) const;
    // Scales the column to 0..1; nothing for fewer than 2 records or a column of one value.
    void Normiere(qsizetype columnIndex, double& usedScale, double& minVal);
    void Normiere(qsizetype columnIndex);
    // Keeps runs of records whose gaps to the next record's value lie in the range, each run's
    // last record marked with 1 in field 4; deletes the rest.
    void SelectByMesFrequency(qsizetype dateField, bool greaterEqual, double startValue, bool lessEqual,
                              double stopValue);
    // Device points of a chart curve (rows: x fraction, y, field 4 flag) appended to curvePoints
    // as rows of device y, device x and flag.
    void CalculateCurvePoints(const class IWorldToDeviceMapping& world, TWClass_Table& curvePoints,
                              bool drawStair, bool drawToChartEnd) const;
    // The same over a point list (x fraction, y, flag), appending rows of device y, device x and
    // flag: for drawing, where the rows never need to be a table.
    static void CalculateCurvePoints(const class IWorldToDeviceMapping& world,
                                     const std::vector<TChartCurvePoint>& points,
                                     std::vector<TChartCurvePoint>& curvePoints, bool drawStair,
                                     bool drawToChartEnd);
    // Groups of samples of the same moment: lines "id1|id2|...", with a name line each.
    void FindMultipleMesRecords(TBorlexStringList& list, TBorlexStringList& nameList, bool useSmpName) const;
    // The first record of each sample id of a group line (references only).
    void GetMultipleMesRecords(const QString& listEntry, std::vector<TWClass_Record*>& records) const;
    // Among the records of the investigation id: the last earlier, the last equal and the first
    // later sample time stamp; none where there is none.
    void FindBoundRecords(double searchDateTime, const QString& invid, TWClass_Record*& beforeRecord,
                          TWClass_Record*& exactRecord, TWClass_Record*& afterRecord) const;

    // --- Record validation and edit support ---
public:
    // Which plausibility rules run: type mask 1 << value.
    enum TPlausiType : uint8_t
    {
        pt_Error,
        pt_Message,
        pt_RecordReadOnly,
    };
    // The checks never raise: a finding goes into the validation record (IsValid false, message,
    // field). Field indexes are those of the structure; the structure's PrepareValidationInfo
    // fills the per-field part before a field is checked.
    //
    // Checks text typed into an editor for validInfo.InFieldIndex; editContent becomes the
    // replacement text the check proposes (empty when none).
    void Edit_ValidateFieldContent(TWClass_Record* validateRecord, TTW_ValidInfo& validInfo,
                                   QString& editContent);
    // Checks the value stored in the record for that field.
    void Edit_ValidateStaticFieldContent(TWClass_Record* validateRecord, TTW_ValidInfo& validInfo);
    // Every listed field, then the depth range and the rules of the table; the first finding ends.
    void EDIT_ValidateRecordContent(TWClass_Record* validateRecord, const class TWClass_IDList& fields,
                                    TTW_ValidInfo& validInfo);
    void Edit_ValidateTablePlausibilities(TWClass_Record* validateRecord, TTW_ValidInfo& validInfo,
                                          TPlausiType plausiType);
    // One description per depth: false (with the message) when another record has the same
    // depth-to number.
    bool Edit_ValidDuplicateDepths(TWClass_Record* validateRecord, TTW_ValidInfo& validInfo,
                                   const QString& currentDepth) const;
    // The stored value as an editor shows it for editing, respectively as a grid displays it.
    QString Edit_ContentToEditControl(const TWClass_Record* editRecord, int32_t fieldIndex) const;
    QString Edit_ContentToDisplayControl(const TWClass_Record* editRecord, int32_t fieldIndex) const;
    // What the two above read of the field and the user's settings, once for many records.
    TTableCellFormat Edit_CellFormat(int32_t fieldIndex) const;
    static void Edit_ContentToControl(const TTableCellFormat& format, const TWClass_Record* record,
                                      int32_t fieldIndex, QString& editText, QString& displayText);
    // Stores edited content (editDateTime above 0: the value of a date control); true when the
    // record changed, and then the field is added to updateFields (may be none).
    bool Edit_ContentFromControl(TWClass_Record* editRecord, int32_t fieldIndex, const QString& editContent,
                                 double editDateTime, class TWClass_IDList* updateFields);
    // Clears the keys a duplicated record must not share.
    void Edit_AfterRecordDuplicate(TWClass_Record* editRecord);
    // The field is "PENETR", respectively "INVPEN", of the table "W1SAMPLE".
    bool Edit_FieldIsW1PENETR(const class TWClass_FieldDef* fieldDef) const;
    bool Edit_FieldIsW1INVPEN(const class TWClass_FieldDef* fieldDef) const;
    // False for a table without editing, a missing or a read-only field.
    bool EDIT_CanEditField(int32_t fieldIndex) const;
    // An empty list gets every field; fixedCols is the 1-based grid position of the last fixed
    // column, 0 when there is none.
    void EDIT_PrepareGridFields(class TWClass_IDList& gridFields, int32_t& fixedCols) const;

    // --- Conversions, import, export and comparison ---
    enum TMESExportHeaderType : uint8_t
    {
        meh_None = 0,
        meh_Shortname = 1,
        meh_ShortWithUnit = 2,
        meh_Longname = 3,
        meh_LongWithUnit = 4,
    };
    // Appends one record per line of delimited text (with header: the first line names the
    // columns) and then one text field of 255 characters per column; columns without a header
    // name are called "Col 1", "Col 2", ... The structure is expected to be empty. A field in
    // double quotes may hold the delimiter, line breaks and doubled quotes.
    //
    // The file form reads the text by its byte-order mark; without one a text that is valid UTF-8
    // (as the program's own exports are) is read as UTF-8, any other in the legacy code page.
    // Beyond the limits (file size, columns of a line, cells of the table) both forms raise 11653
    // and leave the table as it was.
    void ReadFromASCII(const QStringList& asciiData, QChar delimiter, bool hasHeader,
                       const TTableTextReadLimits& limits = TTableTextReadLimits());
    void ReadFromASCII(const QString& fileName, QChar delimiter, bool hasHeader,
                       const TTableTextReadLimits& limits = TTableTextReadLimits());

private:
    void ReadDelimitedLines(const QStringList& asciiData, QChar delimiter, bool hasHeader,
                            const TTableTextReadLimits& limits, const QString& fileName);

public:
    // A header line (by headerType; none when empty) and one line per record. Values holding the
    // delimiter, quotes or line breaks are quoted, so a line may contain line breaks. With ';'
    // numbers other than 0 get a decimal comma. forSpreadsheet guards text that a spreadsheet
    // would run as a formula ("=", "+", "-", "@") with a leading apostrophe.
    void CreateASCII(QStringList& destination, QChar delimiter, TMESExportHeaderType headerType,
                     const QString& unitSystem, bool forSpreadsheet = false) const;
    // CreateASCII with the list separator of the user's number format, meant for spreadsheets.
    void SaveToSimpleCSV(const QString& fileName, TMESExportHeaderType headerType,
                         const QString& unitSystem) const;
    // The values as a matrix literal of Maxima; raises 7038 for a value that is no number.
    void SaveMaximaMatrix(const QString& fileName) const;
    // Line n of the text (from 1) becomes a record with record id n: field 2 the sequence id,
    // fields 3 and 4 the parts before and after the first tab. Empty lines add nothing.
    void AddDataSequenceBlobString(int32_t sndID, const QString& blobString);
    // Fills the table from a GIS file through the installed GIS import hook.
    void ReadFromSHP(const QString& fileName);
    // Pivots a long measurement table: the group fields, then one text field per distinct
    // parameter (sorted, case ignored) and one record per distinct group. False, with the table
    // emptied, when the options do not fit the source or no record results.
    bool TransformLDMTable(const TWClass_Table& sourceTable, const TTableLDMTransformOptions& options);
    // True when no global id of the source table occurs in this table; the shared ids are added
    // to diffs (when given).
    bool BorlexGUIDSOK(const TWClass_Table& sourceTable, TWClass_CopyGUIDsDiffs* diffs) const;

    // --- Time statistics and statistic macros ---
public:
    // One result record per period of the date field (day numbers; records in ascending date
    // order, a record out of order joins the current period): a copy of the period's first record
    // with the date field set to the period's label and the requested statistics of the valid
    // values of valueField (mean, sum, min, max, median; 8 decimals). A min/max date field gets the
    // local date of the record holding the extreme, or "n x" when n values equal it. Result fields
    // of -1 are not written; a period without valid values gives no record. startMonth (1-12, 0
    // for the calendar year) shifts years and half-years; the single periods are labelled 0.
    void CalculateTimeStatistic(TStatisticMethods methods, TTimeRange timeRange, TTimeRangePos timeRangePos,
                                int startMonth, TWClass_Table& resultTable, qsizetype dateField,
                                qsizetype valueField, qsizetype resultFieldMean, qsizetype resultFieldSum,
                                qsizetype resultFieldMin, qsizetype resultFieldMinDate,
                                qsizetype resultFieldMax, qsizetype resultFieldMaxDate,
                                qsizetype resultFieldMedian) const;
    // One named statistic of a field as display text (name compared ignoring case): PERCENTIL
    // (optionalFormat the whole percentage 1-99), FIRST, LAST, FIRSTDATE, LASTDATE, MIN, MAX, MEAN,
    // SUM, COUNT, MINDATE, MAXDATE, STDDEV, VARIANCE, VARIANCECOEFF of a numeric field; FIRST and
    // LAST of the first and last record of other fields. Numbers in the field's display format,
    // then reformatted by a non-empty optionalFormat; dates by optionalFormat as picture, else the
    // user's short date format. Empty for unknown or inapplicable names and missing values
    // ("0" for COUNT).
    QString CalculateStatisticMacro(const TWClass_FieldDef* fieldDef, qsizetype fieldIndex,
                                    const QString& statisticName, const QString& optionalFormat,
                                    const TWClass_Record* excludeRecord) const;
    // Evaluates the formula for every record with "$PARAM$" (any case) standing for the record's
    // number in paramField, and writes the result into that field. Records whose value is no
    // number, and records the formula fails on, keep their value; nothing for an empty formula.
    void CalculateSimpleParamFormel(const QString& formel, qsizetype paramField);

    // --- Dependent fields, sample names, import checks and spelling ---
public:
    // Fills the fields that depend on the changed one (built-in rules of the table, sample names,
    // type texts of well-design codes, object formulas). Each filled field is added once to
    // calculatedFields; a dependency that cannot be worked out leaves its message in
    // calculationMessage. Names compare ignoring case.
    void Edit_FieldContentChanged(TWClass_Record* editRecord, int32_t fieldIndex,
                                  class TWClass_IDList& calculatedFields, QString& calculationMessage);
    // A sample name for the record from the names of the other samples of its type: the first free
    // number, or at a depth that already has samples of a type with sub-numbering their number with
    // the next letter (12 and 12A give 12B). Empty when no name can be proposed.
    QString Edit_GetNewW1TestID(const TWClass_Record* editRecord) const;
    // Before a record is inserted after currentRecord (may be none): in the table "ASFKERN" the
    // defaults of "DEPTH" (the current depth-to value + 1) and "DESCR" ("KLF"), which the inserted
    // record takes through SetDefaultValues.
    void Edit_BeforeInsertRecord(const TWClass_Record* currentRecord);
    // Checks every record a measurement import will write (import state new or update), every
    // field except the ignored ones; each invalid field is noted in the record's import state.
    void EDIT_ValidateImportData(const class TWClass_IDList& ignoreFields);
    // Marks erroneous content of the checker for the field validInfo.InFieldIndex, whose
    // validation info the caller prepared.
    void Edit_SpellFieldContent(class TBorlexEditSpellChecker& spellChecker, TTW_ValidInfo& validInfo);

    // --- Unit conversion, interpretation, timestamps and collections ---
public:
    enum TConvertValuesOption : uint32_t
    {
        // Converted values are written with the unit system's display decimals.
        usccvop_RoundValues = 1u << 0,
    };
    Q_DECLARE_FLAGS(TConvertValuesOptions, TConvertValuesOption)
    // Numeric values stored in base units are converted into the unit system (GUID; nothing for
    // an empty one). The no-data codes -99, -88, -77 and -66 of fields without negative values
    // and texts that are no number stay as they are.
    void UNITSYSTEM_ConvertValues(const QString& unitSystem, TConvertValuesOptions options);
    // Every record interprets its values by the field definitions.
    void MakeInterpretation(QFlags<TSVO_InterpretationType> whatToDo);
    // Every record's load interpretation, only when the options hold mlopt_InterpreteNumeric.
    void MakeMesLoadInterpretation(QFlags<TMESLoadOption> whatToDo);
    // Records in trst_update recode their entered codes, when some field's dictionary recodes.
    void RecodeInputCodes();
    // Every record takes sourceCount values of source from field startIndex on.
    void AddValuesToAllRecords(const TWClass_Record& source, qsizetype sourceCount, bool copyExtMesData,
                               qsizetype startIndex);
    // Merges SMPDATE and SMPTIME (also as "TABLE:SMPDATE" and "TABLE:SMPTIME") into one timestamp
    // field SMPDATTIM in the place of the date field. Records without a date get no timestamp.
    void BuildSMPDATTIM();
    // Date and timestamp fields become text fields; timestamps without a time of day are
    // written as dates.
    void ConvertXLSDates();
    // Reads a sampling-device export ('\'-delimited lines "OCT>", "EST>", "PPA>") into one record
    // per measurement point with one text field per parameter. False, with the table emptied,
    // when no record results.
    bool TransformOctowareTable(const QString& fileName);
    // One record per object of the collection; field i holds the property properties[i]. Each
    // record's BorlexTag refers to its object. Stream and time properties raise.
    void CollectionClassToTable(TW_Borlex* collection, const std::vector<uint8_t>& properties);
    // Rebuilds the collection from the records, starting each object from the item of the
    // collection that the record's BorlexTag names; afterwards every tag names the object of its
    // position. Nothing for a collection without a collection class.
    void CollectionTableToClass(TW_Borlex* collection, const std::vector<uint8_t>& properties);
};
