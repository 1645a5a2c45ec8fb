#pragma once

#include "foundation/model/TW_Borlex.h"
#include "schema/tables/IBorlexRecord.h"
#include "schema/tables/TMESLoadOption.h"
#include "schema/tables/TRecordValueStore.h"
#include "schema/tables/TSVO_InterpretationType.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class QColor;
class TBorlexIntegerCollection;
class TMEMClass_MesValueExtension;
class TMEMClass_RecordValue;
class TMEMClass_RecordValues;
class TRecordMatchItems;
class TRecordValueEnumerator;
class TWClass_FieldDef;
class TWClass_FieldDefs;
class TWClass_IDList;
class TWClass_Table;
class TWClass_TableStructure;
class TWDO_DF_DataRecord;
class TWDO_DF_ExecuteCommand;
struct TWDO_ReadValue;
enum TUnitConversionType : uint8_t;

// A record's identifier, read and written like an int32_t. Every change that involves a positive
// identifier (and the end of a record that holds one) is counted process-wide: a table's cached
// free identifier sees from the count whether identifiers may have changed since it was taken.
class TRecordIDField
{
public:
    TRecordIDField() = default;
    ~TRecordIDField()
    {
        if (FValue > 0)
            NoteChange();
    }
    TRecordIDField(const TRecordIDField&) = delete;
    TRecordIDField& operator=(const TRecordIDField& source) { return *this = source.FValue; }
    TRecordIDField& operator=(int32_t value)
    {
        if (value != FValue) {
            if (value > 0 || FValue > 0)
                NoteChange();
            FValue = value;
        }
        return *this;
    }
    operator int32_t() const { return FValue; }

    // Grows with every counted change, on any thread.
    static uint64_t ChangeCount();

private:
    static void NoteChange();
    int32_t FValue = 0;
};

enum TRecordState : uint8_t
{
    trst_read = 0,
    trst_update = 1,
    trst_new = 2,
    trst_delete = 3,
};

// Why a record must not be deleted.
enum TRecordLockType : uint8_t
{
    rlockt_None,
    rlockt_HasMeasurements,
    rlockt_HasDocuments,
};

// The cached answer of the table's read-only condition for the record.
enum TRecordReadOnlyType : uint8_t
{
    rroyt_NotCalculated,
    rroyt_ReadOnlyConditionTrue,
    rroyt_ReadOnlyConditionFalse,
};

// Which field list of a table type names a record: the identifying or the displayed fields.
enum TRecordCompareMethod : uint8_t
{
    trec_comb_ID,
    trec_comb_Display,
};

// One row of an in-memory table. Only non-empty values are kept, each as text with the index of
// its field in the owning table's field definitions, in the order they were added; typed access
// converts in fixed, locale-independent text forms (numbers with ".", dates dd.mm.yyyy, time
// stamps dd.mm.yyyy hh:nn:ss:zzz). A record outside a table has no field names: by-name
// operations then do nothing or answer the empty text, 0, -1 or none.
//
// The values are held compactly (TRecordValueStore) until a caller asks for the entries of the
// value list (MEMValues, ValueNeeded, GetRecordValueAt, GetValueExtWrite, AddValue with an
// extension): from then on the record keeps the list, and the entries stay valid as before.
//
// Conversions never raise: invalid texts read as 0. Field index -1 is ignored by writes and reads
// as empty; other explicit indexes are trusted, so an index beyond the structure stores a value
// that no field definition describes (indexes outside 0..65535 are never stored).
//
// The stored form of the values (child 1) exists only while the record is stored, compared or
// loaded; a living record keeps its values in the in-memory list alone. Likewise the state (byte
// 2) is an item only while it is not trst_read, and while the record is stored or compared: a
// state that is missing reads as the byte 0, trst_read.
class TWClass_Record : public TW_Borlex, public IBorlexRecord
{
    BORLEX_CLASS(TWClass_Record)

    enum : uint8_t
    {
        PropRecordValues = 1,
        PropRecordState = 2,
        PropRecordClassData = 3,
    };

    TWClass_Record();
    ~TWClass_Record() override;

    // --- Object-model hooks ---
    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // Frees the stored form of the values.
    void CheckPropertyValues() override;
    // Record id, selection, lock and read-only marks and the values; not the tag. The state is a
    // stored item and comes with the items the copy takes.
    void AssignRuntime(const TW_Borlex* source) override;
    void BeforeTGStore() override;
    void AfterTGStore() override;
    // A record in the plain form (values without extensions) is written straight from its values,
    // in the same bytes as through its stored form; any other through the stored form.
    void Store(TSWriter& writer) override;
    // Takes a stored record of the plain form in one pass: its values (none empty, each field
    // once), its state and nothing else; any other is left to the loaded tree.
    bool ReadOwnRecord(TSReader& reader) override;
    void AfterTGLoad() override;
    QString GetUserClassName() const override;
    // 129 with a table as class data, else 506.
    int32_t ClassImageIndex() const override;
    bool GetDisplayCompareFrame() const override { return true; }
    void BeforeCompareClass() override;
    void AfterCompareClass() override;
    // The identifying values joined; always true.
    bool CollectionCompareItemID(TWVariant& id) const override;
    // A table as class data, or every table of a table list, becomes a child node.
    void TreeViewUI_CreateChildNodes() override;
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;

    // --- Run-time fields ---
    TRecordIDField RecordID;
    bool RecordSelected = false;
    TRecordLockType RecordLockType = rlockt_None;
    TRecordReadOnlyType RecordReadOnlyType = rroyt_NotCalculated;
    // Attached by callers; never owned or copied by the record.
    void* BorlexTag = nullptr;
    TMEMClass_RecordValues& MEMValues() const { return FValues.Expanded(); }
    // The value as it is held, read without building its text (none for an index outside
    // 0..65535); valid until the values change.
    bool GetValueView(qsizetype index, TRecordValueView& view) const;
    // GetValueView of each of count distinct field indexes at once.
    void GetValueViews(const uint16_t* fieldIndexes, qsizetype count, TRecordValueView* views) const
    {
        FValues.FindMany(fieldIndexes, count, views);
    }
    // The i-th value of the list in the same way; false outside the list.
    bool GetValueViewAt(qsizetype i, uint16_t& fieldIndex, TRecordValueView& view) const
    {
        return FValues.ViewAt(i, fieldIndex, view);
    }

    // --- Stored properties ---
    TRecordState RecordState() const;
    void SetRecordState(TRecordState state);
    // The object attached to the record (nested table, table list, import state ...); none.
    TW_Borlex* RecordClassData() const { return GetChildObject(PropRecordClassData); }
    // Replaces any earlier class data; none removes it.
    void SetRecordClassData(std::unique_ptr<TW_Borlex> classData);

    // --- Owner and structure ---
    // The nearest table among the parents; none.
    TWClass_Table* OwningTable() const;
    // The owning table's structure and field definitions; none without a table.
    TWClass_TableStructure* TableStructure() const;
    TWClass_FieldDefs* FieldDefs() const;
    // The descriptor of the owning table's structure; empty without a table.
    QString TableDescriptor() const;
    // The position in the owning table's records; -1 without a table.
    qsizetype RecordIndex() const;
    // The position among the main layers of the main layer this record belongs to, as the owning
    // table's FindMainRecord reports it; -1 without a table.
    int32_t MainLayerRecordIndex() const;
    // Name look-ups fold A to Z only; -1 / none without a table.
    qsizetype FindFieldIndex(const QString& name) const;
    TWClass_FieldDef* FindFieldDef(const QString& name) const;
    // The field definition of the index; none without a table or for an index beyond the list.
    TWClass_FieldDef* HasFieldDef(qsizetype index) const;
    // The owning table's named statistic of the field (CalculateStatisticMacro), leaving
    // excludeRecord out; empty without a table or field definition.
    QString CalcStatisticValue(qsizetype index, const QString& statisticName,
                               const TWClass_Record* excludeRecord) const;

    // --- Reading values ---
    qsizetype ValueCount() const;
    QString GetValue(qsizetype index) const;
    QString GetValue(const QString& name) const { return GetValue(FindFieldIndex(name)); }
    // The text, and whether the value's extension marks it as below the detection limit ("<").
    QString GetValue(qsizetype index, bool& belowDetectionLimit) const;
    qsizetype GetValueLen(qsizetype index) const { return GetValue(index).size(); }
    qsizetype GetValueLen(const QString& name) const { return GetValue(name).size(); }
    bool GetValueEmpty(qsizetype index) const { return GetValueLen(index) == 0; }
    bool GetValueEmpty(const QString& name) const { return GetValueLen(name) == 0; }
    // The trimmed text as a decimal integer; 0 when empty or no integer.
    int32_t GetValueInt(qsizetype index) const;
    // "," or "." as separator, trimmed; 0 when empty or no number.
    double GetValueReal(qsizetype index) const;
    double GetValueReal(const QString& name) const { return GetValueReal(FindFieldIndex(name)); }
    double GetValueReal(qsizetype index, bool& valueOK) const;
    // Rounded to that many significant digits (1 to 15); valueOK false and 0 for an empty text.
    double GetValueReal(qsizetype index, int significant, bool& valueOK) const;
    // Rounded half away from zero to that many decimals.
    double GetValueReal(qsizetype index, int roundToDecimals) const;
    // The text with "." replaced by the user's decimal separator.
    QString GetValueRealDisplay(qsizetype index) const;
    // The text in the display decimals and format options of the field (exponent notation for
    // fields edited that way); the text itself without a field definition.
    QString GetValueRealDisplayFormat(qsizetype index) const;
    // dd.mm.yyyy; 0 when empty or no valid date.
    double GetValueDate(qsizetype index) const;
    // The date in the user's date order; empty for an empty text.
    QString GetValueDateDisplay(qsizetype index) const;
    // hh:nn:ss:zzz at fixed positions; 0 when empty or no valid time.
    double GetValueTime(qsizetype index) const;
    // dd.mm.yyyy hh:nn:ss:zzz at fixed positions, the time parts optional; 0 when empty or invalid.
    double GetValueTimeStamp(qsizetype index) const;
    // The time stamp of the date field; when it has no time of day, the hh:nn of the time field
    // (index -1: none) is added. 0 when the date field holds no date.
    double GetValueTimeStamp(qsizetype dateIndex, qsizetype timeIndex) const;
    // A name ending in "1" names a series of up to nine fields (NAME1 .. NAME9): their values
    // joined without separator. Any other name gives its single value.
    QString GetValueJoinedByFieldNameToControl(const QString& name) const;
    // The reverse: the text is cut into pieces as long as each series field (Field_Len). A value
    // that changes marks the record trst_update and its field index is added to updateFields (may
    // be none). True when any value changed.
    bool SetValueJoinedByFieldNameFromControl(const QString& name, const QString& value,
                                              TWClass_IDList* updateFields);
    // Whether the field's dictionary gives the stored code that code type; false without a field
    // definition, dictionary or value.
    bool GetValueHasCodeType(const QString& name, int32_t codeTypeNumber) const;

    // --- Writing values ---
    // Index -1: nothing. An empty text removes the value (and its extension); otherwise the text
    // replaces the stored one (the extension stays) or is appended.
    void SetValue(qsizetype index, const QString& value) override;
    void SetValue(const QString& name, const QString& value) { SetValue(FindFieldIndex(name), value); }
    // Text i of values (from first on) goes to field i + offset, as SetValue puts it one by one;
    // empty texts and fields outside 0..65535 are left out. A record without values takes them in
    // one step.
    void SetValues(const QList<QString>& values, qsizetype first, qsizetype count, qsizetype offset);
    // The same for the values of a read row (see TWDO_DF_ReadCommand::ValueReader).
    void SetReadValues(const TWDO_ReadValue* values, qsizetype first, qsizetype count, qsizetype offset);
    void SetValueByFieldName(const QString& name, const QString& value) { SetValue(name, value); }
    // Writes only a different text (exact comparison) and then marks the record trst_update.
    void SetValueCheckUpdate(qsizetype index, const QString& value);
    // Without overwrite a stored value is kept and false answered.
    bool ChangeValue(qsizetype index, const QString& newValue, bool overwrite);
    void SetValueInt(qsizetype index, int32_t value);
    // General format, 12 significant digits, ".", never in exponent notation.
    void SetValueReal(qsizetype index, double value);
    // Fixed notation with that many decimals and ".".
    void SetValueReal(qsizetype index, int decimals, double value);
    void SetValueReal(const QString& name, int decimals, double value);
    // Fixed notation, then "." replaced by the separator.
    void SetValueReal(qsizetype index, int decimals, QChar decSeparator, double value);
    // dd.mm.yyyy; the date 0 removes the value.
    void SetValueDate(qsizetype index, double value);
    // hh:nn.
    void SetValueTime(qsizetype index, double value);
    // dd.mm.yyyy hh:nn:ss:zzz.
    void SetValueTimeStamp(qsizetype index, double value);
    // The date into the date field; hh:nn into the time field when the value has a time of day,
    // else the time field is cleared.
    void SetValueTimeStamp(qsizetype dateIndex, qsizetype timeIndex, double value);
    // Appends without looking for an existing entry (the caller knows there is none); an empty
    // text is ignored, a given extension copied.
    void AddValue(qsizetype index, const QString& value,
                  const TMEMClass_MesValueExtension* valueExt = nullptr);
    // The entry of the index, appended empty when missing; none for an index outside 0..65535.
    TMEMClass_RecordValue* ValueNeeded(qsizetype index);
    // The i-th entry of the list; none outside it.
    TMEMClass_RecordValue* GetRecordValueAt(qsizetype i) const;
    TRecordValueEnumerator GetEnumerator() const;
    // The value's extension; none without a value or extension.
    TMEMClass_MesValueExtension* GetValueExtRead(qsizetype index) const;
    // The extension, made empty when missing; none when no value is stored.
    TMEMClass_MesValueExtension* GetValueExtWrite(qsizetype index);
    void ValueExtClear(qsizetype index);
    // The measured-value comment and the extended value text of the value's extension; empty
    // without one.
    QString GetValueExtComment(qsizetype index) const;
    QString GetValueExtText(qsizetype index) const;
    // The integer value of the layer-counter field is 0.
    bool IsMainLayer(qsizetype layerCntFldIndex) const { return GetValueInt(layerCntFldIndex) == 0; }

    // --- Copying, clearing, comparing ---
    // A deep copy of the source's values (texts and extensions) replaces these.
    void AssignValues(const TWClass_Record& source);
    // Removes all values.
    void Clear();
    // Removes the values of field indexes from startField on.
    void ClearValues(qsizetype startField);
    bool IsEmpty() const;
    // Adds the offset to every field index; entries that would leave 0..65535 are removed.
    void ValuesOffsetFieldIndex(int32_t offset);
    // destinationFields[old index] = new index, -1 dropped; entries outside the array are dropped.
    // Where two entries would take the same index, the first in list order keeps it.
    void MapValues(const std::vector<int32_t>& destinationFields);
    // Field startIndex + i := the source's field i for i < sourceCount (an empty source value
    // removes the target's); with copyExtMesData a source extension is copied as well.
    void AddValues(const TWClass_Record& source, qsizetype sourceCount, bool copyExtMesData,
                   qsizetype startIndex);
    // Every field of this structure takes the value of the same-named field of sourceFields.
    void AddValuesByName(const TWClass_Record& source, const TWClass_FieldDefs& sourceFields);
    // Text and extension of one entry; a missing source value removes the destination's.
    void CopyValue(const TWClass_Record& source, qsizetype sourceIndex, qsizetype destinationIndex);
    // No value of the other record from startField on differs from a value stored here.
    bool CanCombineRecord(const TWClass_Record& other, qsizetype startField) const;
    // Takes the other record's values from startField on that are not stored here (texts only).
    void CombineRecord(const TWClass_Record& other, qsizetype startField);
    // The texts of the fields fromValue..toValue are equal (exact); an empty range is equal.
    bool CompareRecord(const TWClass_Record& other, qsizetype fromValue, qsizetype toValue) const;
    // Adds the index of every value stored here that the other record lacks or holds with another
    // text (A to Z folded).
    void Compare_GetDifferentFields(const TWClass_Record& other, TBorlexIntegerCollection& diffList) const;
    // A field of the name list that exists in the structure has a value.
    bool HasValueForFieldList(const QStringList& fieldList) const;
    // The value of a listed field contains the text, ignoring case.
    bool FieldsContains(const QString& searchString, const TWClass_IDList& fieldList) const;
    // Every match item holds between this record and the imported one; no items match.
    bool RecordMatch(const TWClass_Record& importRecord, const TRecordMatchItems& matchItems) const;

    // --- Database rows ---
    // The row's values become one entry per stored value, in list order (indexes above 32767
    // cannot be transferred and are left out, and an empty entry is no value of a row).
    void AssignToDFRecord(TWDO_DF_DataRecord& destination) const;
    // A new row with record id 0 in the command, filled as above.
    TWDO_DF_DataRecord* AddDFRecord(TWDO_DF_ExecuteCommand& executeCommand) const;
    // Clears the values, then takes the row's record id and non-empty values.
    void AssignFromDFRecord(const TWDO_DF_DataRecord& source);
    // Only columns from sourceStart on, each at column index + destinationOffset.
    void AssignFromDFRecordOffset(const TWDO_DF_DataRecord& source, int32_t sourceStart,
                                  int32_t destinationOffset);

    // --- Codes, display names, interpretation ---
    // Fields from index 2 on whose dictionary recodes entered codes get their codes replaced.
    void RecodeInputCodes(const TWClass_TableStructure& structure);
    // The values of the structure's identifying or displayed fields (by its table type) that
    // exist in the structure, in list order.
    void GetValuesByCompareDefaults(const TWClass_TableStructure* structure, TRecordCompareMethod method,
                                    QStringList& list) const;
    // The caption of a record of the table type from its displayed values.
    static QString GenerateDisplayName(int32_t tabType, const QStringList& fieldValues);
    // Rewrites measured values of "N" fields named "XXX:..." for output: no-data codes become
    // their symbols, values below the detection limit "<" texts.
    void MakeInterpretation(const TWClass_FieldDefs& fieldDefs, TSVO_InterpretationTypes whatToDo);
    // After loading: exponent notation where the field is edited so; with
    // mlopt_InterpreteNumeric, values marked "<" become negative.
    void MakeMesLoadInterpretation(const TWClass_FieldDefs& fieldDefs, TMESLoadOptions whatToDo);
    // Legacy metric/imperial conversion of the numeric fields without input validation.
    void TODOREMOVE_OLDUS_Convert(const TWClass_FieldDefs& fieldDefs, TUnitConversionType conversionType,
                                  bool checkDataTypeParam);
    // With import class data: removes the values whose import state is gmivs_IsInValid.
    void ClearInvalidValues();
    // The import class data is in gmirs_NewImport or gmirs_UpdateImport.
    bool GMesImportStateImport() const;

    // --- Measurement records (fields 0 INVID .. 7 BORLEXGUID, parameters from 8) ---
    // The value of the field PARSMPID; empty without one.
    QString MES_GetMasterRecordKey() const;
    // INVTYPE := the investigation kind within INVID.
    void MES_SetINVTYPEFromID();
    // The number is -88 or -99.
    static bool MES_IsFieldSymbol(const QString& value);
    bool MES_IsFieldSymbol(qsizetype index) const { return MES_IsFieldSymbol(GetValue(index)); }
    // "n.d." for -99, "n.t." for -88, "n.a." for 0; otherwise empty.
    static QString MES_GetSymbolStringOfValue(double value);
    QString MES_GetSymbolString(qsizetype index) const;
    // The extension's condition; 0 without extension or when it is no integer.
    int32_t MES_ValueCondition(qsizetype index) const;
    // The smallest condition of all values; 1 when none has one.
    int32_t MES_LowestValueCondition() const;
    // Sets the condition of the listed stored values from parameterStart on (a -77 keeps its
    // condition unless it becomes 1 or 5); true when any condition changed.
    bool MES_SetValueCondition(const TWClass_IDList& fields, qsizetype parameterStart, int32_t condition);
    // A stored value's extension gets the edit date and user and condition 2.
    void MES_ValueSetEditInfo(qsizetype index);
    // The extension names the user who created the value.
    bool MES_IsLabCreated(qsizetype index) const;
    // The mark colour of a value cell; false when none applies.
    bool MES_EditFrameColor(const TWClass_FieldDef* fieldDef, qsizetype index, QColor& color) const;
    // Notes insertions and replacements against the original record in the values' comments.
    void MES_ChangeProtocol(const TWClass_Record* originalRecord, const QString& userName);
    // A value is stored from parameterStart on.
    bool MES_HasData(qsizetype parameterStart) const;
    // This record becomes a copy of the source in the database form: without PARSMPID and
    // BORLEXGUID, the parameters moved down by 2.
    void MES_MapMemoryToDatabaseRecord(const TWClass_Record& sourceRecord);

private:
    // Builds the stored form of the values (store, compare) / frees it again.
    void PrepareStoredValues();
    void FreeStoredValues();
    // The state item, at its place in the declaration / freed when it holds trst_read (true when
    // a state other than trst_read stays).
    qsizetype StatePosition() const;
    void PrepareStoredState();
    bool FreeDefaultState();
    // Tells the owning table data that the state is no longer trst_read, whichever way it changed
    // (SetRecordState, a copy, a load, a value set while the record was stored or compared).
    void NoteStateLeftRead();
    // The plain form written straight from the values; false (nothing written) for any other.
    bool StorePlainForm(TSWriter& writer);

    TRecordValueStore FValues;
};
