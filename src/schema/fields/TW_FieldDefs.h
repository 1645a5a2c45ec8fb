#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/text/Ext_Numbers.h"
#include "schema/fields/TLTO_BuildFieldListOptions.h"

#include <QFlags>
#include <QString>

#include <cstdint>

class TBorlexStringList;
class TWClass_BorlexTree;
class TWClass_BorlexTreeNode;
class TWClass_FieldDef;
class TWClass_IDList;
class TWClass_TreeNodeDatas;
class TWDO_DF_ReadCommand;
class TWDO_DF_TabDef;

enum class TAppendFieldsOption : uint32_t
{
    appfo_WithoutDuplicates = 1u << 0,
};
Q_DECLARE_FLAGS(TAppendFieldsOptions, TAppendFieldsOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TAppendFieldsOptions)

// The ordered field definitions of one table structure, measurement data type, structure
// definition or query result. The items are field definitions with ident 0; their order is the
// column order. Names, long names and descriptors are compared folding A to Z only; indexes are
// 0-based, -1 is "not found". Only CompareFieldDefs and AssignFromReadCommand raise.
class TWClass_FieldDefs : public TW_Borlex
{
    BORLEX_CLASS(TWClass_FieldDefs)

    // --- Object-model hooks ---
    void InitProperties() override;
    // "Data fields".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // The fields are edited in the list's own frame, never as nodes of the tree.
    void TreeViewUI_CreateChildNodes() override {}

    // --- Lookup ---
    // None for an index outside the list.
    TWClass_FieldDef* FieldDef(qsizetype index) const;

    qsizetype FindFieldIndex(const QString& name) const;
    bool FindFieldIndex(const QString& name, qsizetype& index) const;
    TWClass_FieldDef* FindFieldDef(const QString& name) const;
    TWClass_FieldDef* FindFieldDef(const QString& name, qsizetype& index) const;
    TWClass_FieldDef* FindFieldDefByParamId(uint32_t id) const;
    TWClass_FieldDef* FindFieldDefLong(const QString& longName) const;
    qsizetype FindFieldIndexLong(const QString& longName) const;
    // By long name; a field without input validation also matches on the part before the first
    // "[" of both texts, since its long name carries a changing unit there.
    TWClass_FieldDef* FindFieldLongDynUnits(const QString& longName) const;
    // By the name after the first ":" (the whole name when it has none).
    qsizetype FindTableFieldIndex(const QString& name) const;
    // The exact name first, else the first "TABLE.NAME" whose part after the first "." matches.
    qsizetype FindAnyFieldIndex(const QString& name) const;
    bool HasField(const QString& name) const;
    // True when any name of the list exists.
    bool HasField(const TBorlexStringList& names) const;
    QString GetFieldName(qsizetype index) const;
    QString GetFieldLongName(qsizetype index) const;
    QString GetFieldDictionaryDesc(const QString& name) const;
    QString GetFieldDictionaryDesc(qsizetype index) const;
    bool HasDictionaryDesc(const QString& descriptor) const;
    // The field's display length, number-format options and decimals in the active unit system;
    // an index outside the list gives length 0, no options and 2 decimals.
    void GetDisplayUnits(qsizetype index, int32_t& length, TFormatNumberOptions& options,
                         int32_t& decimals) const;
    // 2 for an index outside the list.
    int32_t GetDisplayDecimals(qsizetype index) const;
    // The first field marked as primary sign field (option bit 2).
    qsizetype GetFirstPrimarySignField() const;
    qsizetype GetLastFixedCol() const;
    void RemoveFixedColFlags();
    // The name of the measurement offset field; empty without one.
    QString GetOffsetFieldName() const;
    // Appends to destination a copy of every field named like a reserved SQL word.
    void GetFieldsWithReservedName(TWClass_FieldDefs& destination) const;
    // Same count and, position by position, the same names.
    bool HasSameFields(const TWClass_FieldDefs& other) const;
    // The end depth of a sample: the summary depth "___:%BEG+OFF" with offsets, else INVZEND.
    qsizetype SAMPLES_GetBestZEndField(bool hasOffsets) const;
    // Appends each distinct dictionary descriptor once (list may be none); returns the number of
    // fields bound to a dictionary.
    int32_t GetDictionaryList(TBorlexStringList* list) const;
    // The distinct non-empty table parts before the first ":" of the names.
    void GetTableNames(TBorlexStringList& list) const;
    void GetDescriptorList(TBorlexStringList& list) const;
    // "long name[NAME]" per field.
    void GetNameDescriptorList(TBorlexStringList& list) const;
    // "NAME,value" for every field having the free property.
    void GetFieldNamesByProperty(TBorlexStringList& list, const QString& propertyName) const;
    // "A,B,C", or "T.A,T.B,T.C" with a table name.
    QString GetSQLFieldList(const QString& tableName = QString()) const;
    // A memo stored over several text columns REMARK1..REMARK9 is as long as all of them together;
    // any other name gives that field's own length.
    int32_t JoinedMemoLength(const QString& name) const;

    // --- Counters (Field_Cnt) ---
    void SetFieldCnt();
    void RenumberFieldCnt() { SetFieldCnt(); }
    bool FldCntOK() const;
    // -1 for an empty list.
    int32_t GetHighestFieldCnt() const;
    // Counters restart at 1 at every change of Field_Grp.
    void RenumberFldCntStructureGroups();
    // The index of the last field, unless max names an earlier one.
    int32_t CheckMaxField(int32_t max) const;

    // --- Adding ---
    // Appends a field with every stored column of a structure row set; the length is taken modulo
    // 256. Returns the new field.
    TWClass_FieldDef* AddField(const QString& name, const QString& type, int32_t physicalType,
                               const QString& defaultValue, const QString& format, const QString& unit,
                               const QString& group, const QString& dictionary, const QString& longName,
                               uint32_t options, uint16_t counter, uint8_t decimals, int32_t length);
    TWClass_FieldDef* AddField(const QString& name, const QString& type, const QString& longName,
                               uint32_t options, uint16_t counter, uint8_t decimals, int32_t length);
    // The long name is the localized text.
    TWClass_FieldDef* AddField(const QString& name, const QString& type, uint16_t longNameTextNumber,
                               uint32_t options, uint16_t counter, uint8_t decimals, int32_t length);
    // The long name is the name.
    TWClass_FieldDef* AddField(const QString& name, const QString& type, uint8_t decimals, int32_t length);
    TWClass_FieldDef* AddField(const QString& name, const QString& type, const QString& longName,
                               uint8_t decimals, int32_t length);

    // Typed fields with their type's defaults; an empty long name becomes the name.
    TWClass_FieldDef* AddTextFieldDef(const QString& name, int32_t length, const QString& longName);
    TWClass_FieldDef* AddMemoFieldDef(const QString& name, const QString& longName);
    TWClass_FieldDef* AddDateFieldDef(const QString& name, const QString& longName);
    TWClass_FieldDef* AddTimeStampFieldDef(const QString& name, const QString& longName);
    // Numeric fields allow negative values.
    TWClass_FieldDef* AddSmallFieldDef(const QString& name, const QString& longName);
    TWClass_FieldDef* AddLongFieldDef(const QString& name, const QString& longName);
    TWClass_FieldDef* AddDoubleFieldDef(const QString& name, const QString& longName);

    // Appends copies of the source fields from..to (inclusive; nothing when to < from), each name
    // preceded by the prefix.
    void AppendFields(const TWClass_FieldDefs& source, qsizetype from, const QString& namePrefix,
                      TAppendFieldsOptions options, qsizetype to);
    void AppendFields(const TWClass_FieldDefs& source, TAppendFieldsOptions options,
                      const QString& namePrefix = QString());
    // FLD1..FLD255, text of 254 characters.
    void AddStringFields();
    // The project id PRJ_ID (C 6, indexed) in front.
    void AddFieldPrjID();
    // Removes a leading PRJ_ID; a list without one stays as it is.
    void RemoveFieldPrjID();
    // The project-manager columns PRJ_REPORT .. PRJ_CWLTP.
    void ExtendPrMgr_ZeruvE();
    bool HasExtendPrMgr_ZeruvE() const;

    // --- Removing and editing ---
    void RemoveField(const QString& name);
    void DeleteByMissingProperty(const QString& propertyName);
    void DeleteByNotInFieldDefs(const TWClass_FieldDefs& other);
    // By the list's own comparison.
    void DeleteByNotInFieldList(const TBorlexStringList& names);
    // Keeps only the fields at the listed positions.
    void DeleteByNotInIDList(const TWClass_IDList& positions);
    // Removes the parameters whose StateIndex is -1 (not selected).
    void MES_RemoveUnselected();
    // other becomes copies of the fields whose names selected does not hold.
    void Split(const TBorlexStringList& selected, TWClass_FieldDefs& other) const;
    void RenameField(const QString& name, const QString& newName);
    // "T.A" becomes "T:A".
    void RenameDotFieldNames();
    void SetFldLongFromFldName();
    void AddFieldNamePrefix(const QString& prefix);
    // The display format of the field becomes the length n.
    void SetDisplayLen(const QString& name, int32_t length);
    // Date and timestamp columns read as text (letter C; length and decimals stay).
    void SetDateFieldDefToString();
    void SetIsNegativeAllowedFlag(bool value);
    void RemoveUniqueIndexes();
    // Default values from the same-named source fields.
    void AssignDefaultValues(const TWClass_FieldDefs& source);
    void ChangeDictionaryItemDescriptor(const QString& oldDescriptor, const QString& newDescriptor);
    // The fields whose values other fields are derived from report every change at once.
    void PrepareDELMOValidateImmediateChange();
    bool HasRecodeDictionaries() const;

    // --- Measurement data ---
    void MES_ResetValueCount();
    // True when a field (of those named in the list, when given) is not counted.
    bool MES_WithoutValueCount(const TBorlexStringList* names = nullptr) const;
    qsizetype MES_ParamCount() const { return Count(); }
    void MES_ChangeSMPDateField(bool toTimeStamp);

    // --- Parameter ids ---
    void PARAMID_ClearAll();
    // 0 for none.
    uint32_t PARAMID_GetHighest() const;
    // Fields without an id get lastId + 1, lastId + 2, ... in list order.
    void PARAMID_Actualize(uint32_t& lastId);

    // --- Unit systems of the display units ---
    // The destination unit system shows what the source unit system shows, field by field.
    void CopyUnitSystem(const QString& sourceGUID, const QString& destinationGUID);
    bool HasUnitSystem(const QString& guid) const;
    void RemoveUnitSystem(const QString& guid);
    // A field carries a unit its values can be converted from (a Double with a unit).
    bool HasFieldUnitConvert() const;

    // --- Database layer ---
    void AssignToDFTabDef(TWDO_DF_TabDef& tabDef) const;
    // Typed fields for the definition's columns beyond the list's end.
    void AppendFieldsFromDFTabDef(const TWDO_DF_TabDef& tabDef);
    // Physical type and index (and text lengths) position by position; fields beyond the
    // definition's end are left as they are.
    void GetPhysDataTypesFromDFTabDef(const TWDO_DF_TabDef& tabDef);
    // The fields of the structure-table rows of the descriptor; raises 1901 chained.
    void AssignFromReadCommand(const TWDO_DF_ReadCommand& readCommand, const QString& tableName,
                               const QString& structureDescriptor);
    // A copy of source without unique indexes, behind HISID, HISDATE, HISTIME and DB_USER.
    void PrepareForHistory(const TWClass_FieldDefs& source);
    // Checks that the columns found in a table (this list) carry the expected columns; raises
    // 1887, 1888, 1916, 1917 or 1918. A column count <= 0 checks all expected columns.
    void CompareFieldDefs(const TWClass_FieldDefs& expected, int32_t columnCount) const;

    // --- Name lists for the user interface ---
    // Items for the fields start..end (-1: first / last) that pass the option filters; each item
    // carries the field, the image and the field's unit.
    void GetFieldNamesExt(TWClass_TreeNodeDatas& list, TLTO_BuildFieldListOptions options, int32_t imageIndex,
                          qsizetype end, qsizetype start, const QString& tablePrefix) const;
    // Lines for the fields start..end, each with its field as object.
    void GetFieldNamesExt(TBorlexStringList& list, TLTO_BuildFieldListOptions options, qsizetype end,
                          qsizetype start, const QString& tablePrefix) const;
    void GetFieldNamesExt(TBorlexStringList& list, TLTO_BuildFieldListOptions options, qsizetype start) const;
    void GetFieldNamesExt(TBorlexStringList& list, TLTO_BuildFieldListOptions options) const;
    // All fields, sorted, below parentNode.
    void AddFieldNamesToTree(TWClass_BorlexTree* tree, TWClass_BorlexTreeNode* parentNode,
                             const QString& prefix, TLTO_BuildFieldListOptions options,
                             int32_t imageIndex = 110) const;

private:
    // Whether the field passes the filters of the name-list options.
    static bool PassesNameListFilters(const TWClass_FieldDef& field, TLTO_BuildFieldListOptions options);
    // The index range start..end of a name list, clamped to the list.
    void NameListRange(qsizetype& start, qsizetype& end) const;
    // Frees the fields for which remove answers true and numbers the rest again.
    template <class Predicate> void RemoveFieldsIf(Predicate remove);
};
