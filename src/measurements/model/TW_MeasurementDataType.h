#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/TResourceLanguage.h"
#include "measurements/model/TW_MeasurementModelTypes.h"
#include "schema/fields/TLTO_BuildFieldListOptions.h"
#include "schema/tables/IBorlexFormulaParameterOwner.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TBorlexSortedIDIndexCollection;
class TBorlexStringList;
class TComplexDataTypeJoin;
class TWClass_BorlexTree;
class TWClass_BorlexTreeNode;
class TWClass_CalcFormulas;
class TWClass_CompListGroups;
class TWClass_FieldDef;
class TWClass_FieldDefs;
class TWClass_IDList;
class TWClass_LocalizeStrings;
class TWClass_MeasurementDataTypeGroups;
class TWClass_MeasurementDataTypeDiffs;
class TWClass_MeasurementDataTypeLoadOptions;
class TWClass_MeasurementDataTypes;
class TWClass_MeasurementDescription;
class TWClass_MeasurementParameterGroups;
class TWClass_MesProgram;
class TWClass_MesPrograms;
class TWClass_Plausibilities;
class TWClass_Record;
class TWClass_ShortCut;
class TWClass_TableStructure;
class TWDO_DF_ExecuteCommand;

// One kind of measurement series (water analyses, water levels, laboratory tests ...): a
// three-character descriptor, a display name, an option word that switches the record layout and
// the editing, the parameters in their groups and, for a complex data type, its sub data types.
//
// Every record of a data type holds the eight reserved sample fields INVID, INVTYPE, SMPID,
// SMPNAME, SMPDATE, SMPTIME, PARSMPID and BORLEXGUID at the record indexes 0 to 7, then the
// parameters from index 8 in the order of the groups and their fields.
//
// A data type lives in a measurement description: the system's (the template of all databases)
// or a database's. Without one it answers the description-dependent questions with defaults.
class TWClass_MeasurementDataType : public TW_Borlex, public IBorlexFormulaParameterOwner
{
    BORLEX_CLASS(TWClass_MeasurementDataType)

    TWClass_MeasurementDataType();
    ~TWClass_MeasurementDataType() override;

    enum : uint8_t
    {
        PropDescriptor = 1,
        PropDisplayNameCLDefault = 2,
        PropOptions = 3,
        PropMeasurementParameterGroups = 4,
        PropCalcFormulas = 5,
        PropPlausibilities = 6,
        PropMesPrograms = 7,
        PropShortCut = 8,
        PropCompareLists = 9,
        PropGUID = 10,
        // 11 and 12 are not used.
        PropMeasurementDataTypeGroups = 13,
        PropSortField = 14,
        PropSortFieldDown = 15,
        PropCanChangeSystemDT = 16,
        PropDisplayName_LocalizeStrings = 17,
        PropLoadOptions = 18,
    };

    // Bits of the option word; bits 1, 3, 7 and 21 to 31 are not used.
    enum TDataTypeOption : uint8_t
    {
        dtopt_ListCompare = 0,
        dtopt_LDM = 2,
        dtopt_ShowIonBalance = 4,
        dtopt_WithoutDateTime = 5,
        dtopt_WithoutName = 6,
        dtopt_Hidden = 8,
        dtopt_ReadOnly = 9,
        dtopt_WithoutTime = 10,
        dtopt_ExtendedParameters = 11,
        dtopt_System = 12,
        dtopt_BorlexClass = 13,
        dtopt_LabCondition = 14,
        dtopt_DescribeStateOrDefaults = 15,
        dtopt_QualityCheck = 16,
        dtopt_BorlexGUID = 17,
        dtopt_UseTimpStamp = 18,
        dtopt_RecordChangeProtocol = 19,
        dtopt_AutoCreate = 20,
    };

    // --- Object-model hooks ---
    // A new data type gets a new GUID; a loaded one keeps its own.
    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    void AfterComplete() override;
    // DisplayNameUILocalized, text 6420 "Data type" when that is empty.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 111; }
    // The translation type of the data type in its description; -1 without one.
    int32_t GetLanguageID() const override;
    int32_t HiddenResourceLanguage() const override { return INFO_Language(); }
    QString ObjectPathCollectionItemIdentifier() const override { return Descriptor(); }
    // The data type offers no clipboard commands.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    TWVariant GetSortValue() const override { return TWVariant(DisplayNameCLDefault()); }
    // The descriptor as stored.
    bool CollectionCompareItemID(TWVariant& id) const override;
    // A data type appended to a collection as a new item gets a new GUID.
    void AfterAddCollectionItem() override;
    void TreeViewUI_CreateChildNodes() override;
    // The database-side data type frame in a database description.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;
    // 8627 in a database description, else 8083.
    int32_t GetHelpClassID(int referenceType) const override;
    // 1643 without a name, 7049 for a descriptor of other than three characters, 5687 for a
    // descriptor another data type of the description has, 5699 for a root data type that no
    // investigation type lists, 8629 for an invalid shortcut.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;
    // A warning when parameters of the complex are named like reserved words of databases.
    bool CheckClassWarning(QString& caption, QString& message) override;
    // The parameters of the data type and its complex (BuildParameters without parent node and
    // prefix, with CAS numbers when the system's data type has them); the hint is cleared.
    bool BuildParameterTree(TW_Borlex* source, uint8_t propId, QString& infoHint,
                            TWClass_BorlexTree* tree) override;
    // The system's data type of the descriptor has a parameter with a CAS number.
    bool ParameterTreeWithCAS() const override;
    // The clipboard commands of the data type's groups of sub data types: those the group's class
    // offers when the data type belongs to the system description, none elsewhere.
    static void GroupClipboardInfo(const TW_Borlex& group, const TW_MetaClass* clipboardClass,
                                   TTW_ClipboardInfo& info);

    // --- Stored items ---
    QString Descriptor() const { return GetPVString(PropDescriptor); }
    void SetDescriptor(const QString& descriptor) { SetPVString(PropDescriptor, descriptor); }
    QString DisplayNameCLDefault() const { return GetPVString(PropDisplayNameCLDefault); }
    void SetDisplayNameCLDefault(const QString& name) { SetPVString(PropDisplayNameCLDefault, name); }
    uint32_t Options() const { return GetPVWord32(PropOptions); }
    void SetOptions(uint32_t options) { SetPVWord32(PropOptions, options); }
    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& guid) { SetPVString(PropGUID, guid); }
    // A text whose last bracket pair holds the field name.
    QString SortField() const { return GetPVString(PropSortField); }
    void SetSortField(const QString& text) { SetPVString(PropSortField, text); }
    // Kept as the Boolean's text in a string item; a text that is no Boolean reads as false.
    bool SortFieldDown() const;
    void SetSortFieldDown(bool value);
    // In the system description the stored flag; elsewhere the flag of the system's data type of
    // the descriptor (root or sub), false when there is none. Writing sets the stored flag.
    bool CanChangeSystemDT() const;
    void SetCanChangeSystemDT(bool value) { SetPVBoolean(PropCanChangeSystemDT, value); }

    TWClass_MeasurementParameterGroups* MeasurementParameterGroups() const;
    TWClass_CalcFormulas* CalcFormulas() const;
    TWClass_Plausibilities* Plausibilities() const;
    TWClass_MesPrograms* MesPrograms() const;
    TWClass_ShortCut* ShortCut() const;
    TWClass_CompListGroups* CompareLists() const;
    TWClass_MeasurementDataTypeGroups* MeasurementDataTypeGroups() const;
    TWClass_LocalizeStrings* DisplayName_LocalizeStrings() const;
    TWClass_MeasurementDataTypeLoadOptions* LoadOptions() const;

    // --- Run-time fields (not stored) ---
    // Stored records of the data type as the database-side frames counted them; -1 not counted.
    int32_t RecordCount = -1;
    // The database layer loaded the dictionaries of the parameters.
    bool DicsLoaded = false;
    double LastUserRulerMinDate = -1.0;
    double LastUserRulerMaxDate = -1.0;
    bool LastUserRulerMaxDateSet = false;
    TComplexDataTypeJoin* ComplexDataTypeJoin() const { return FComplexDataTypeJoin.get(); }

    // --- Options ---
    bool Option(TDataTypeOption bit) const { return GetItemOption(PropOptions, bit); }
    void SetOption(TDataTypeOption bit, bool value) { SetItemOption(PropOptions, bit, value); }
    bool Option_ListCompare() const { return Option(dtopt_ListCompare); }
    bool Option_LDM() const { return Option(dtopt_LDM); }
    bool Option_SDM() const { return !Option_LDM(); }
    bool Option_ShowIonBalance() const { return Option(dtopt_ShowIonBalance); }
    bool Option_WithoutDateTime() const { return Option(dtopt_WithoutDateTime); }
    bool Option_WithDateTime() const { return !Option_WithoutDateTime(); }
    bool Option_WithoutName() const { return Option(dtopt_WithoutName); }
    bool Option_WithName() const { return !Option_WithoutName(); }
    bool Option_Hidden() const { return Option(dtopt_Hidden); }
    bool Option_ReadOnly() const { return Option(dtopt_ReadOnly); }
    bool Option_WithoutTime() const { return Option(dtopt_WithoutTime); }
    bool Option_WithTime() const { return !Option_WithoutTime(); }
    bool Option_ExtendedParameters() const { return Option(dtopt_ExtendedParameters); }
    bool Option_System() const { return Option(dtopt_System); }
    bool Option_BorlexClass() const { return Option(dtopt_BorlexClass); }
    bool Option_LabCondition() const { return Option(dtopt_LabCondition); }
    bool Option_DescribeStateOrDefaults() const { return Option(dtopt_DescribeStateOrDefaults); }
    bool Option_QualityCheck() const { return Option(dtopt_QualityCheck); }
    bool Option_BorlexGUID() const { return Option(dtopt_BorlexGUID); }
    bool Option_UseTimpStamp() const { return Option(dtopt_UseTimpStamp); }
    bool Option_RecordChangeProtocol() const { return Option(dtopt_RecordChangeProtocol); }
    bool Option_AutoCreate() const { return Option(dtopt_AutoCreate); }
    void TABLE_SetLDM() { SetOption(dtopt_LDM, true); }
    void TABLE_SetSDM() { SetOption(dtopt_LDM, false); }
    // Copies one bit of the source's option word.
    void OPTIONS_Update(const TWClass_MeasurementDataType* source, int bit);
    // Bits 0 and 4 from the system's data type into a database's.
    void OPTIONS_AssignSystemOptionsToDatabase(const TWClass_MeasurementDataType* source);

    // --- Names ---
    QString DisplayNameUILocalized() const;
    QString DisplayNameIPLocalized() const;
    // DisplayNameUILocalized + "  [" + descriptor + "]".
    QString DisplayNameUIWithDescriptor() const;
    // The description's resource language for the descriptor; German without a description.
    TResourceLanguage INFO_Language() const;
    // Text 5212 "SDM" or 5213 "LDM".
    QString INFO_GetModelName() const;
    // The source's display-name translations, and those of each of its groups that this data type
    // has too (by descriptor); nothing for no source.
    void PrepareLocalizeStrings(const TWClass_MeasurementDataType* source);

    // --- Kind and capabilities ---
    TWClass_MeasurementDescription* HoldingDescription() const;
    TMESDescriptionType DescriptionType() const;
    bool INFO_HasParentDatabase() const;
    bool INFO_CanChangeDataModell() const;
    bool INFO_CanAddParameters() const { return INFO_CanChangeDataModell(); }
    bool INFO_CanImportData() const;
    // A time stamp in SMPDATE: bit 18 with date and time.
    bool INFO_UseTimeStamp() const;
    bool INFO_SupportsTimeLineRuler() const;
    bool INFO_HasTimeStampParameter() const;
    // The descriptor of the first investigation type of the description that lists the data type.
    QString INFO_FindFirstInvTypeDescriptor() const;
    // Fills the list with the investigation types of the description that list the data type.
    void INVTYPES_GetList(TBorlexStringList& list) const;
    // Some parameter uses the dictionary.
    bool DICT_Need(const QString& dictionaryDescriptor) const;
    // L01 to L99 (case-sensitive "L").
    bool INFO_IsGeotechnical() const;
    static bool IsGeotechnicalDescriptor(const QString& descriptor);
    // "G78", the grain-size analysis.
    bool INFO_IsGrainSize() const;
    // The table names, without the database's "MES_" and prefix.
    QString INFO_TableTab01() const;
    QString INFO_TableTab02() const;
    QString INFO_TableTabVal() const;
    QString INFO_TableTabTxt() const;
    QString INFO_TableTabDat() const;

    // --- Record layout ---
    static constexpr int32_t MESPARAM_DATATYPE_ParameterStart() { return 8; }
    // The number of parameters of all groups.
    int32_t INFO_FieldCount() const;
    int32_t MESPARAM_DATATYPE_Count() const { return INFO_FieldCount(); }
    // The record index of the field (reserved names first, ignoring case); -1 when none.
    int32_t FIELDDEFS_DATTYPE_FindFieldIndex(const QString& fieldName) const;
    // From DATTABS, then MESREGEXT, then the parameters; index as FIELDDEFS_DATTYPE_FindFieldIndex.
    TWClass_FieldDef* FIELDDEFS_DATTYPE_FindFieldDef(const QString& fieldName, int32_t& index) const;
    TWClass_FieldDef* FIELDDEFS_DATTYPE_FindFieldDef(const QString& fieldName) const;
    // The parameter at the record index; none below 8 or beyond the last parameter.
    TWClass_FieldDef* MESPARAM_DATTYPE_FindFieldDefByIndex(int32_t recordIndex) const;
    // (parameter id, record index) for every field of the complete list with an id.
    void FIELDDEFS_GetParamIDMap(TBorlexSortedIDIndexCollection& map) const;
    // Copies of the fields of the list type; SMPDATE as time stamp when INFO_UseTimeStamp.
    void FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TWClass_FieldDefs& fieldDefs,
                                                TDataTypeFieldListType listType) const;
    // The fields of one database table of the data type.
    void FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(TDataTypeTableType tableType,
                                                     TWClass_FieldDefs& fieldDefs) const;
    // Moves copies of the named parameters (in parameter order) into the list; their number.
    int32_t MESPARAM_DATATYPE_FieldDefsByFieldList(TWClass_FieldDefs& fieldDefs,
                                                   const TBorlexStringList& names) const;
    // One entry per field, each with its field definition as object.
    void FIELDDEFS_GetFieldNames(TBorlexStringList& list, TLTO_BuildFieldListOptions options) const;

    // --- Editor operations ---
    // The record index of every named field (of the group, when a group descriptor is given).
    void MESPARAM_DATTYPE_BuildGridFields(const TBorlexStringList& fieldNames, TWClass_IDList& gridIds,
                                          const QString& groupDescriptor) const;
    // The identification columns in front: 0 (INVID), 3, 4, 5 as the options allow.
    void EDIT_CheckAddIdentFields(TWClass_IDList& gridIds, bool showINVID) const;
    // The positions in the structure of the fields a sub data type's grid shows.
    void EDIT_PrepareSubDataTypeFields(const TWClass_TableStructure& structure,
                                       TWClass_IDList& gridIds) const;
    // The record index of the last fixed column; -1 for none.
    int32_t EDIT_GetFixedCol() const;
    // The INVID field of the editor's structure with the dictionary of the object's identifiers.
    void EDIT_PrepareINVIDField(TWClass_TableStructure& structure, const QString& dictionaryDescriptor,
                                bool readOnlyINVID) const;
    // Every parameter that does not take the last value gets its default (or is cleared).
    void EDIT_SetRecordDefaults(TWClass_Record& record) const;
    void EDIT_SetRecordTimeStamp(TWClass_Record& record, double timeStamp) const;
    QString MESPARAM_DATTYPE_GetOffsetFieldName() const;
    bool MESPARAM_DATTYPE_HasOffsetField() const { return !MESPARAM_DATTYPE_GetOffsetFieldName().isEmpty(); }
    int32_t MESPARAM_DATTYPE_GetOffsetFieldIndex() const;
    TWClass_FieldDef* MESPARAM_DATTYPE_GetOffsetField(int32_t& index) const;

    // --- Measurement programmes ---
    // The programme of exactly that name; none.
    TWClass_MesProgram* MESPROGRAM_Get(const QString& name) const;
    // The first standard programme; none.
    TWClass_MesProgram* MESPROGRAM_GetStandard() const;
    // Clears the list, then the programme names in order.
    void MESPROGRAMS_GetList(TBorlexStringList& list) const;
    // Appends copies of the definitions of the fields the programme names, in its order; names
    // that are no field of the data type are skipped. Nothing for an unknown programme.
    void MESPROGRAMS_GetFieldDefs(const QString& programName, TWClass_FieldDefs& fieldDefs) const;
    // Frees every parameter group that holds no parameter.
    void MESPROGRAMS_ClearEmptyPrograms();
    // The programme text: "[FIELDLISTS]", then per programme "[name]" and its field names, one a
    // line. Written as UTF-8 with byte-order mark and CR LF, whole and atomically.
    void MESPROGRAMS_Export(const QString& fileName) const;
    // Appends the programmes of a programme text; a name already used (c programmes begin with it)
    // becomes name + " (" + (c + 1) + ")". A text whose first line is not exactly the header changes
    // nothing. A field line before the first programme raises 7255, and every failure (file access
    // too) is raised chained with 1044 and the file name; the programmes are then as they were.
    void MESPROGRAMS_Import(const QString& fileName);

    // --- Record defaults ---
    // Appends the record-default text of the record: "[MESDEFAULTS]", "[descriptor]", SMPNAME,
    // SMPDATE (dd.mm.yyyy, empty for none), SMPTIME (hh:nn), then one line per parameter value:
    // name=value, for a number field =unit and, with a value extension, =sensitivity=method.
    void EDIT_GetDefaultRecordText(const TWClass_Record& record, TBorlexStringList& lines) const;
    // Reads a record-default text into the record (the header lines are the caller's to check) and
    // marks it updated. Bad dates and times read as 0, unknown names are skipped, the unit is not
    // read.
    void EDIT_SetDefaultRecordText(TWClass_Record& record, const TBorlexStringList& lines) const;

    // --- Parameters ---
    TWClass_FieldDef* MESPARAM_DATTYPE_FindFieldDef(const QString& fieldName) const;
    bool MESPARAM_DATTYPE_HasField(const QString& fieldName) const;
    TWClass_FieldDef* MESPARAM_DATTYPE_FindFieldDefByParamID(uint32_t parameterId) const;
    // Clears the list and fills it with the names of the parameters that carry the property.
    void MESPARAM_DATTYPE_GetByProperty(TBorlexStringList& list, const QString& propertyName) const;
    // Whether a parameter of the system's data type of the descriptor carries the property.
    bool MESPARAM_DATTYPE_HasProperty(const QString& propertyName) const;
    void MESPARAM_DATTYPE_PrepareGraphicStructure(const QString& unitSystem);
    // A copy of the definition goes to the group whose descriptor is its Field_Grp (exactly);
    // nothing for none or without such a group.
    void MESPARAM_DATTYPE_AddFieldDef(const TWClass_FieldDef* fieldDef);
    void MESPARAM_DATTYPE_AddFieldDefs(const TWClass_FieldDefs& fieldDefs);
    // Every group loses its parameters; the groups stay.
    void MESPARAM_DATTYPE_ClearAllParameters();
    // Frees every parameter whose field name the list has (ignoring case), then the groups left
    // without parameters.
    void MESPARAM_DATATYPE_DropFields(const TWClass_FieldDefs& fieldDefs);
    // Keep only the listed (or property-carrying) parameters; groups left empty are freed.
    void MESPARAM_DATTYPE_ReduceOnFieldDefs(const TWClass_FieldDefs& fieldDefs);
    void MESPARAM_DATTYPE_ReduceOnFieldList(const TBorlexStringList& names);
    void MESPARAM_DATTYPE_ReduceOnProperty(const QString& propertyName);
    // Removes from the list every name that is no parameter or whose parameter is not assigned to
    // the laboratory; the list keeps its order.
    void MESPARAM_DATATYPE_ReduceListByLabor(TBorlexStringList& names, const QString& laboratory) const;
    // Gives every parameter without an id or with an id seen before lastUsedId + 1, + 2, ...;
    // true when no id had to change.
    bool MESPARAM_DATATYPE_CheckParamIDs(uint32_t lastUsedId);
    // False when another parameter (field name other than fieldName, with case) carries the
    // property with exactly that value; true for an empty value or field name.
    bool MESPARAM_DATTYPE_PropertyIsUnique(const QString& propertyName, const QString& value,
                                           const QString& fieldName) const;
    // False when another parameter (field name other than fieldName, with case) has the long name
    // in the upper case of the user's locale; true for an empty field name.
    bool MESPARAM_DATTYPE_FieldLongIsUnique(const QString& longName, const QString& fieldName) const;
    // Copies of the parameters of the complex whose names are reserved words.
    void MESPARAM_COMPLEX_GetFieldsWithReservedName(TWClass_FieldDefs& fieldDefs) const;
    void MESPARAM_COMPLEX_BuildFieldListWithReservedName(TBorlexStringList& list) const;
    // Empty when no parameter of the complex has a reserved name.
    QString MESPARAM_COMPLEX_BuildFieldListWithReservedNameMessage() const;
    // Raises 6843 for a group descriptor used twice and 8331 for a field name used twice in a
    // record, for each data type of the complex.
    void COMPLEX_CheckBasicDataTypeDefs() const;

    // --- Complex data types ---
    TWClass_MeasurementDataType* INFO_GetParentDataType() const;
    bool INFO_HasParentDataType() const { return INFO_GetParentDataType() != nullptr; }
    bool INFO_IsSubDatType() const { return INFO_HasParentDataType(); }
    bool INFO_IsRootDataType() const { return !INFO_HasParentDataType(); }
    TWClass_MeasurementDataType* INFO_GetRootDataType();
    bool INFO_HasSubDataTypes() const;
    // In the data type's own groups only.
    TWClass_MeasurementDataType* INFO_FindDirectChildDataType(const QString& descriptor) const;
    // The data type and, depth first, its sub data types: master before its subs.
    std::vector<TWClass_MeasurementDataType*> COMPLEX_GetPointer();
    std::vector<const TWClass_MeasurementDataType*> COMPLEX_GetPointer() const;
    void INFO_COMPLEX_GetDescriptors(TBorlexStringList& list) const;
    int32_t INFO_COMPLEX_DataTypeCount() const;
    int32_t MESPARAM_COMPLEX_Count() const;
    uint32_t MESPARAM_COMPLEX_PARAMID_GetHighest() const;
    void MESPARAM_COMPLEX_PARAMID_ClearAll();
    // Ids above 50000 for the parameters without one, in complex order.
    void MESPARAM_COMPLEX_PARAMID_Actualize(uint32_t highestId);
    void MESPARAM_COMPLEX_ResetValueCount();
    void DICT_COMPLEX_GetList(TBorlexStringList& list) const;
    void COMPLEX_CopyUnitSystem(const QString& sourceGUID, const QString& destinationGUID);
    void COMPLEX_RemoveUnitSystem(const QString& guid);
    bool COMPLEX_HasUnitSystem(const QString& guid) const;
    void MODEL_COMPLEX_Set(TMESDataModelConversion conversion);
    // Copies of the members in complex order (each with its own sub data types).
    void COMPLEX_GetCopy(TWClass_MeasurementDataTypes& collection) const;
    // Copies of the parameters of every member.
    void MESPARAM_COMPLEX_GetDataTypeFieldDefs(TWClass_FieldDefs& fieldDefs) const;
    // The display name of the first member without parameters; empty when every member has one.
    QString MESPARAM_COMPLEX_WithoutParameters() const;
    void MESPARAM_COMPLEX_SetStateIndexes(int32_t value);
    int32_t MESPARAM_COMPLEX_CountStateIndexes(int32_t value) const;
    // This data type only: frees the parameters whose state index is -1, then the groups left empty.
    void MESPARAM_RemoveUnselected();
    void MESPARAM_COMPLEX_RemoveUnselected();
    void MESPARAM_COMPLEX_ChangeDictionaryItemDescriptor(const QString& oldDescriptor,
                                                         const QString& newDescriptor);
    // Appends the relation rows of the complex (root, data type groups, sub data types, depth
    // first) with consecutive ids from startId; returns the last id given.
    int32_t COMPLEX_BuildRelations(TWDO_DF_ExecuteCommand& command, int32_t startId) const;
    // The descriptors of the parameter groups, each with its group (the list is cleared first).
    void PARAMS_GetNames(TBorlexStringList& list) const;

    // --- Parameter trees ---
    // A node of the data type under parentNode with its groups (sorted by descriptor) and, below
    // it, the same for each sub data type.
    void BuildParameters(TWClass_BorlexTree& tree, TWClass_BorlexTreeNode* parentNode,
                         TLTO_BuildFieldListOptions options, const QString& prefix) const;
    // What a formula of the data type may use: the roots of the data types of its investigation
    // types with "descriptor:field" texts, then the registration tables of those investigation
    // types' object types. Nothing outside a description.
    void BuildFormulaParameters(TWClass_BorlexTree& tree, TWClass_BorlexTreeNode* parentNode) const;
    // What the data type's plausibilities (its own parameters) and calculation formulas (those of
    // its root data type) may use.
    void BuildOwnerFormulaParameters(TWClass_BorlexTree& tree, bool ofRoot) override;

    // --- Differences ---
    // Called on the destination: appends the differences of the source's parameters from this data
    // type's, then sorts the whole collection by the source parameter's name.
    void CalculateDataTypeDiffs(const TWClass_MeasurementDataType& source,
                                TWClass_MeasurementDataTypeDiffs& diffs) const;

private:
    // The system description's data type of the same descriptor (root or sub); none.
    const TWClass_MeasurementDataType* SystemCounterpart() const;
    // Copies of the reserved fields the list type takes, in record order.
    void AddReservedFieldDefs(TWClass_FieldDefs& fieldDefs, TDataTypeFieldListType listType) const;

    std::unique_ptr<TComplexDataTypeJoin> FComplexDataTypeJoin;
};
