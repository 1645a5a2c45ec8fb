#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QChar>
#include <QFlags>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IRecordConditionEvaluator;
class TBorlexSortedIDIndexCollection;
class TBorlexStringList;
class TMesValueExtensionItems;
class TWClass_FieldDefs;
class TWClass_Record;
class TWDO_DF_DataRecords;
struct TWDO_ReadValue;

enum TSVO_TableFieldContentListOption : uint8_t
{
    tfclo_trim = 0x01,
    tfclo_ignoreempty = 0x02,
    tfclo_distinct = 0x04,
};
Q_DECLARE_FLAGS(TSVO_TableFieldContentListOptions, TSVO_TableFieldContentListOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSVO_TableFieldContentListOptions)

enum TTableCopyContentOption : uint8_t
{
    tcopyco_EmptyValuesOnly = 0x01,
};
Q_DECLARE_FLAGS(TTableCopyContentOptions, TTableCopyContentOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TTableCopyContentOptions)

enum TValueTransformType : uint8_t
{
    vtt_RealToDateTime,
};

// The ordered records of one in-memory table and the row operations that tables, editors,
// imports and the database layer share.
//
// Row indexes are 0-based, -1 meaning none; field indexes are those of the owning table's
// structure, and a field index of -1 reads as the empty value. Texts compare exactly unless said
// otherwise.
//
// Before the rows are written back, rows in state trst_update are told apart by RecordIDs, the
// identifiers of the rows as they were loaded: a listed identifier is a changed row, an unlisted
// one a new row, and a listed identifier without a row a deleted one.
class TWClass_TableData : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TableData)

    TWClass_TableData();
    ~TWClass_TableData() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TW_Borlex* source) override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 505; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // --- Run-time fields ---
    // Sorted, case-sensitive, without duplicates: the loaded identifiers as decimal texts (made
    // from LoadedRecordIDs when first asked for).
    const TBorlexStringList& RecordIDs() const;
    // The loaded identifiers, ascending, each once.
    const std::vector<int32_t>& LoadedRecordIDs() const { return FLoadedIDs; }
    // The loaded rows carried duplicate identifiers and were renumbered.
    bool DuplRecIDsLoaded = false;
    // The rows were changed and must be written.
    bool WasUpdateC = false;
    // Every row was marked new (RecordIDs_SetAllRecordsAsNewInserted), whatever was stored: a save
    // writes the rows in place of the object's stored rows of the table. Cleared with the update
    // flags.
    bool AllRecordsNewInserted = false;

    // --- Rows ---
    qsizetype RecordCount() const { return Count(); }
    // None for an index outside the list.
    TWClass_Record* Record(qsizetype index) const;
    TWClass_Record* AppendRecord();
    // With the identifier set; a row marked updated is in state trst_update.
    TWClass_Record* AppendRecord(int32_t recordID, bool recordUpdated);
    // Raises the list-index error for an index outside 0..RecordCount.
    TWClass_Record* InsertRecord(qsizetype insertIndex);
    // Raises the list-index error for an index outside the list.
    void DeleteRecord(qsizetype index);
    // Frees the listed records in one pass over the rows, the others keeping their order; records
    // not in this table are passed over. The number freed.
    qsizetype DeleteRecords(const std::vector<TWClass_Record*>& records);
    void ClearRecords();
    // Copies of the source's rows (its own rows when it is this table data, each once); with a tag
    // every copy carries it.
    void AppendRecords(const TWClass_TableData* source);
    void AppendRecords(const TWClass_TableData* source, void* borlexTag);
    void WorkAllRecords(const std::function<void(TWClass_Record*)>& targetProc) const;

    // --- Finding and counting ---
    qsizetype FindRecordIndexByFieldValue(qsizetype fieldIndex, const QString& value) const;
    // By the value read as an integer (0 when it is none).
    qsizetype FindRecordIndexByFieldValue(qsizetype fieldIndex, int32_t value) const;
    // Ignoring the case of A-Z.
    qsizetype FindRecordIndexBySameFieldValue(qsizetype fieldIndex, const QString& value) const;
    TWClass_Record* FindRecordByFieldValue(qsizetype fieldIndex, const QString& value) const;
    // The value read as a number equals it exactly.
    TWClass_Record* FindRecordByFieldValue(qsizetype fieldIndex, double value) const;
    // Rows startRow (-1: the first) to endRow (-1: the last) only.
    TWClass_Record* FindRecordByFieldValue(qsizetype fieldIndex, const QString& value, qsizetype endRow,
                                           qsizetype startRow) const;
    TWClass_Record* FindSelectedRecordByFieldValue(qsizetype fieldIndex, const QString& value) const;
    // From the last row backwards, the first whose date is not later than the basis: for rows in
    // ascending date order the latest row on or before the date.
    TWClass_Record* FindRecordByOrBeforeDate(qsizetype fieldIndex, double basisDate) const;
    qsizetype CountThisFieldValue(qsizetype fieldIndex, const QString& value) const;
    // Only the first and last rows are read: the rows are expected in ascending order of the
    // column (layer depths). The first row's number lowers minValue, the last row's raises maxValue.
    void GetMinMaxValue(qsizetype column, double& minValue, double& maxValue) const;
    qsizetype GetMaxFieldContentLen(qsizetype fieldIndex) const;
    // Some row has measurements that keep it from being deleted.
    bool HasUsedMesINV() const;
    // One more than the greatest layer id (an empty value counting 0); 0 when there is none.
    int32_t LAYER_GetFreeLayerID(qsizetype layerIDFld) const;
    // One more than the greatest counter among the rows of the layer; 0 when there is none.
    int32_t LAYER_GetFreeLayerCntr(int32_t layerID, qsizetype layerIDFld, qsizetype layerCntFld) const;

    // --- Selection marks ---
    void SelectAll();
    void UnSelectAll();
    qsizetype SelectedCount() const;
    // Rows whose value does not occur in the other table data's field lose their mark; nothing
    // unless both indexes are given.
    void UnselectRecordsByContent(const TWClass_TableData* selectionTableData, qsizetype fieldIndex,
                                  qsizetype selectionFieldIndex);
    // The same rows are deleted instead.
    void RemoveRecordsByContent(const TWClass_TableData* selectionTableData, qsizetype fieldIndex,
                                qsizetype selectionFieldIndex);
    // Ignoring the case of A-Z.
    void DeleteRecordsByFieldValue(qsizetype fieldIndex, const QString& value);

    // --- Selection conditions ---
    // Keeps only the rows that satisfy the selection: "%FIRST", "%FIRST+n", "%LAST", "%LAST-n"
    // name one row, anything else is a condition decided per row. An empty selection keeps all.
    // A condition that cannot be decided raises 3291 and a cancel by the user raises the
    // cancelled error; either way the rows stay as they were.
    void MakeSelection(const TWClass_FieldDefs* fieldDefs, const QString& selection, QChar singleJoker,
                       QChar multiJoker);
    void MakeSelection(const TWClass_FieldDefs* fieldDefs, const QString& selection, QChar singleJoker,
                       QChar multiJoker, IRecordConditionEvaluator& evaluator);
    // The rows MakeSelection keeps, in row order, leaving the table as it is (all rows for an empty
    // selection or table). Without an evaluator the installed one is used. Errors as MakeSelection.
    std::vector<TWClass_Record*> SelectionRecords(const TWClass_FieldDefs* fieldDefs,
                                                  const QString& selection, QChar singleJoker,
                                                  QChar multiJoker,
                                                  IRecordConditionEvaluator* evaluator = nullptr) const;
    // The row a "%FIRST+n" or "%LAST-n" selection names, possibly outside the table; -1 for any
    // other selection.
    qsizetype CalculateFirstLastRecordIndex(const QString& selection) const;

    // --- Column contents ---
    // Adds the field's values of rows startRow (-1: the first) to endRow (-1: the last) in row
    // order; returns how many were added.
    qsizetype GetFieldContentList(qsizetype fldNr, TBorlexStringList& list, qsizetype endRow = -1,
                                  qsizetype startRow = -1,
                                  TSVO_TableFieldContentListOptions listOptions = {}) const;
    // The same values, each followed by a line break.
    QString GetFieldContentText(qsizetype fldNr, TSVO_TableFieldContentListOptions listOptions,
                                qsizetype endRow = -1, qsizetype startRow = -1) const;
    // Adds the values of the selected rows; returns the number of selected rows.
    qsizetype GetSelectedFieldContentList(qsizetype fldNr, TBorlexStringList& list, bool distinct) const;
    // The numbers of all rows rounded half away from zero, joined with ",".
    QString GetRealContentList(qsizetype fieldIndex, int decimals) const;
    // The empty text removes the values.
    void SetFieldContent(qsizetype column, const QString& newContent);
    void CopyFieldValues(qsizetype sourceFieldIndex, qsizetype destinationFieldIndex);
    void CopyFieldContent(qsizetype sourceIndex, qsizetype destinationIndex,
                          TTableCopyContentOptions copyContentOptions);
    // vtt_RealToDateTime: a date-time number becomes "dd.mm.yyyy hh:nn" (0 the empty text).
    void TransformFieldValues(qsizetype fieldIndex, TValueTransformType transformType);
    // Moves the sample date and time of measurement rows between one time-stamp field (field 4)
    // and a date field plus a time field (fields 4 and 5).
    void CheckTransformMeasurementTimeStamp(bool sourceTimeStamp, bool destinationTimeStamp);

    // --- Record identifiers ---
    // Lists every row's identifier. Duplicates set DuplRecIDsLoaded, renumber the rows and leave
    // the list empty.
    void RecordIDs_Create();
    // Forgets the loaded identifiers: every row then counts as new.
    void RecordIDs_Clear();
    // 1, 2, 3 ... in row order.
    void RecordIDs_RecountIDs();
    // The smallest identifier of 1 or more that no row holds. Filling a table asks once per row,
    // so the answer is kept, together with the identifiers above it, for as long as the row count
    // and the process-wide count of identifier changes stay what they were.
    int32_t RecordIDs_GetFreeRecordID() const;
    // Gives a row just added the identifier RecordIDs_GetFreeRecordID answered before it was added;
    // the kept answer moves on to the next free identifier.
    void RecordIDs_AssignFreeRecordID(TWClass_Record* record, int32_t freeID);
    bool RecordIDs_RecordExists(int32_t id) const;
    bool RecordIDs_RecordIdInList(int32_t id) const;
    bool RecordIDs_RecordWasInserted(const TWClass_Record* record) const;
    bool RecordIDs_RecordWasUpdated(const TWClass_Record* record) const;
    bool RecordIDs_HasDeletedRecords() const;
    bool RecordIDs_HasUpdatedRecords() const;
    bool RecordIDs_HasInsertedRecords() const;
    bool RecordIDs_HasDelUpdIns() const;
    // Every row is to be written as a new row.
    void RecordIDs_SetAllRecordsAsNewInserted();
    void RecordIDs_ToValues(qsizetype fieldIndex);
    // Every row back to trst_read. From then on the table data keeps the rows whose state leaves
    // trst_read again (each row tells it), so that the questions below look at those rows only;
    // any insertion or removal of a row, whoever makes it, drops that knowledge until the next
    // call, and the questions look at every row again.
    void ResetUpdateFlags();

    // --- Changed rows ---
    // The rows in state trst_update, in row order.
    std::vector<TWClass_Record*> UpdatedRecords() const;
    // Some row is in state trst_update.
    bool HasUpdatedRecordStates() const;
    // Told by a row whose state leaves trst_read (TWClass_Record does it for every way its state
    // can change).
    void NoteRecordStateLeftRead(const TWClass_Record* record);

    // --- Exchange with the database layer ---
    // One data record (record id 0) per row.
    void AssignDataToWDO(TWDO_DF_DataRecords& dataRecords) const;
    // One row per data record, after the rows of this table data unless appending.
    void AssignDataFromWDO(const TWDO_DF_DataRecords& dataRecords, bool appendData);
    // Only columns from sourceStart on, each stored at its index + destinationOffset.
    void AssignDataFromWDOOffset(const TWDO_DF_DataRecords& dataRecords, qsizetype sourceStart,
                                 bool appendData, qsizetype destinationOffset);
    // Appends the row that AssignDataFromWDOOffset makes of a data record with this record id and
    // these column texts (an empty text is no value).
    TWClass_Record* AppendRecordFromWDOOffset(int32_t recID, const QList<QString>& values,
                                              qsizetype sourceStart, qsizetype destinationOffset);
    // The same for the count values of a read row (see TWDO_DF_ReadCommand::ValueReader).
    TWClass_Record* AppendRecordFromReadValues(int32_t recID, const TWDO_ReadValue* values, qsizetype count,
                                               qsizetype sourceStart, qsizetype destinationOffset);
    // Merges a table of one row per sample (key columns 0 to 5, the sample id in column 2) into the
    // rows the sample index names: parameter column c goes to field c + 2. A cancel by the user
    // raises the cancelled error and leaves the rows as they were.
    void AssignDataFromWDOSDMDataTable(const TWDO_DF_DataRecords& dataRecords,
                                       const TBorlexSortedIDIndexCollection& sampleIndex);
    // Merges a table of one row per measured value (sample id in column 1, parameter number in
    // characters 4 to 8 of the descriptor column) into the rows the sample index names, the field
    // by paramIDMap; the first value of a field wins. foundedSMPIds counts the samples found. A
    // descriptor without a number raises, a cancel by the user raises the cancelled error; either
    // way the rows stay as they were.
    void AssignDataFromWDOLDMDataTable(const TWDO_DF_DataRecords& dataRecords,
                                       const TBorlexSortedIDIndexCollection& sampleIndex,
                                       int32_t& foundedSMPIds, bool loadExtMesVal,
                                       const TMesValueExtensionItems& mesValueExtensionItems,
                                       const TBorlexSortedIDIndexCollection& paramIDMap);

protected:
    void ItemListChanged() override;

private:
    // Some item is a record.
    bool HasRecords() const;
    // Rows startRow (-1: the first) to endRow (-1 or past the end: the last).
    void RowRange(qsizetype endRow, qsizetype startRow, qsizetype& first, qsizetype& last) const;
    // Frees every row whose flag is false, in one pass.
    void KeepRecords(const std::vector<bool>& keep);
    // The rows a selection keeps and, when they were decided in the order they lie in memory, that
    // order (for the freeing of the others).
    struct TSelection;
    void DecideSelection(const TWClass_FieldDefs* fieldDefs, const QString& selection, QChar singleJoker,
                         QChar multiJoker, IRecordConditionEvaluator* evaluator, TSelection& decided) const;
    void KeepSelectionRecords(const TSelection& decided);

    // Every save lists the identifiers again: kept as numbers, their texts made only when asked.
    std::vector<int32_t> FLoadedIDs;
    // The row count and the process-wide count of identifier changes (TRecordIDField) when
    // FLoadedIDs were listed from the rows: while both stay as they were, no row got another
    // identifier, none with an identifier was freed and none came, so the rows hold exactly the
    // listed identifiers and a save of an unchanged table need not list or compare them again.
    struct TListedIDs
    {
        bool Valid = false;
        qsizetype Rows = 0;
        uint64_t Changes = 0;
    };
    TListedIDs FListedIDs;
    bool ListedIDsHold() const;
    std::unique_ptr<TBorlexStringList> FRecordIDs;
    mutable bool FRecordIDTexts = true;

    // The kept answer of RecordIDs_GetFreeRecordID.
    struct TFreeRecordID
    {
        bool Valid = false;
        uint64_t Changes = 0; // TRecordIDField::ChangeCount() when it was taken
        qsizetype Rows = 0;
        int32_t Free = 1;
        std::vector<int32_t> Above; // the identifiers above Free, ascending
        size_t Next = 0;            // the first of them not yet passed
    };
    mutable TFreeRecordID FFreeRecordID;

    // While FStateMarksHold (from ResetUpdateFlags until the row list changes), every row whose
    // state is not trst_read is among FStateMarks. The marks may also name rows that are read
    // again, or records that left the table since (a record keeps its parent when it is moved):
    // they are only ever compared as addresses with the rows of the list, never followed unless
    // found there. Each mark keeps the row index it was found at (-1 when not known), so that a
    // mark still at its place costs no search.
    struct TStateMark
    {
        const TW_Object* Item = nullptr;
        qsizetype Index = -1;
    };
    mutable std::vector<TStateMark> FStateMarks;
    mutable bool FStateMarksHold = false;
    // The marked records that are rows of the list, in row order, whatever their state; the marks
    // are narrowed to those not in trst_read.
    std::vector<TWClass_Record*> MarkedRecords() const;
};
