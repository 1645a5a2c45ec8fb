#pragma once

#include "foundation/model/TW_Borlex.h"
#include "schema/fields/TLTO_BuildFieldListOptions.h"
#include "schema/objecttypes/TLTO_BuildTableListOptions.h"
#include "schema/objecttypes/TObjectTypeEntry.h"
#include "schema/objecttypes/TTableTypeSet.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class IBorlexDictionary;
class IBorlexDictionaryRegistrationFiles;
class TBorlexStringList;
class TObjectTypeEntries;
class TWClass_BorlexConfigInputCategories;
class TWClass_BorlexTree;
class TWClass_BorlexTreeNode;
class TWClass_DataSequenceTypesHolder;
class TWClass_FieldDef;
class TWClass_ObjectType;
class TWClass_ObjectTypes;
class TWClass_ObjectTypeVar;
class TWClass_ObjectTypeVersionOptionSets;
class TWClass_StringList;
class TWClass_TableStructure;
class TWClass_TableStructures;
class TWClass_UserRights;
class TWE_CustomListViewHandler;
struct TDictionaryRegistrationInfo;

// The register a measuring point of an investigation type belongs to.
enum LTPRegType : uint8_t
{
    rt_LOCREG = 0,
    rt_FILREG = 1,
    rt_PRBREG = 2,
};

// The root of the data schema: the object types and the table structures they are made of. An
// object type lists the descriptors of its tables; the structures live once in TableStructures,
// so object types may share tables.
//
// Conventions of every look-up: descriptors are compared ignoring case (A to Z); "the tables of
// an object type" are the structures its TableNames name, in list order, names without a
// structure skipped; an empty object-type descriptor stands for all structures in their order;
// "OK for type t" means the structure passed the structure check and has table type t. No
// look-up raises for a missing object type or table: texts come back empty, objects as none.
//
// Run-time variables of the object types and the "negative values allowed" option of numeric
// fields exist in memory only: they are taken away while the object is written and put back
// afterwards, also when writing fails.
class TWClass_ObjectTypeDefinitions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ObjectTypeDefinitions)

    enum : uint8_t
    {
        PropObjectTypes = 1,
        PropTableStructures = 2,
    };

    // The file of the definitions in a folder.
    static constexpr char16_t FileName[] = u"LTPDEF.SYS";

    TWClass_ObjectTypeDefinitions();
    ~TWClass_ObjectTypeDefinitions() override;

    // --- Object-model hooks ---
    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // After creation and after every load: negative values allowed in memory, the run-time
    // variables, the automatic repairs of old definitions.
    void CheckPropertyValues() override;
    void BeforeTGStore() override;
    void AfterTGStore() override;
    // "Borlex20-LTPDEF" 2.0, old class id 2081.
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Refuses another identifier (1633), a newer version (1627) and the definitions of versions
    // 0 and 1, whose conversion this program does not carry; the object is left as it was.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;
    // As the stream load; an old file is refused before anything else happens, so a later save
    // cannot write over it.
    void LoadBorlexClassFromFile(const QString& fileName, bool checkHeader) override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    TWClass_ObjectTypes* ObjectTypes() const;
    TWClass_TableStructures* TableStructures() const;
    // The object type of the object created last (run time only).
    QString LastCreatedObjectType;
    // Object types for which an online update is due (run time only).
    QStringList& UpdateList() { return FUpdateList; }
    const QStringList& UpdateList() const { return FUpdateList; }
    // Counts the changes made in place to what copies of an object type hold too (field defaults
    // per project, physical types and history fields after a table check): a copy taken at another
    // count may be out of date (run time only).
    uint64_t ContentChanges = 0;

    // --- Life cycle and checks ---
    // Writes the definitions to the folder's "LTPDEF.SYS" (an existing file of that name in any
    // letter case is replaced); atomic: a failed save leaves the old file.
    void SaveUpdates(const QString& folder);
    void SetIsNegativeAllowedFlag(bool value);
    void AddRuntimeObjectTypeVars();
    void DeleteRuntimeObjectTypeVars();
    // Compares every structure with the built-in system structure its table type calls for and
    // marks it checked; the first failure raises, chained with 1919 naming the table.
    void CheckObjectTypeStructures();
    // The automatic repairs of old definitions (DIN 4022 head table split, TRMSTDT1 cut, YIRM
    // dictionaries).
    void CheckStructureUpdate();
    // Appends a structure with the two small-integer fields LOCID and RECID, marked checked, and
    // lists it in the object type when there is one.
    TWClass_TableStructure* AddRuntimeStructure(const QString& objectTypeDescriptor,
                                                const QString& tableDescriptor, uint8_t translationType,
                                                uint16_t tableType, uint32_t tableOptions,
                                                const QString& displayName);
    void AddFieldPrjID();
    void RemoveFieldPrjID();
    // The display name of the first structure whose field counters are out of order; empty when
    // all are in order.
    QString CheckAllFldCnt() const;
    // The display name of the first structure that needs a three-character investigation type
    // and lacks one; empty when none.
    QString CheckInvTypes() const;
    // Appends "TABLE:  WORD" for every field named like a word database systems reserve; true
    // when any was found.
    bool SearchReservedWords(QStringList& list) const;
    // False when a "LOCTYPE" condition names an object type these definitions lack.
    bool CheckObjectTypeConditions(const TWClass_StringList& conditions) const;

    // --- Object types ---
    // With checkCanCreate, none for an object type that may not be created.
    TWClass_ObjectType* FindObjectType(const QString& descriptor, bool checkCanCreate = false) const;
    bool HasObjectType(const QString& descriptor, bool checkCanCreate = false) const;
    QString ObjectTypeDisplayNameIPLocalized(const QString& descriptor) const;
    QString ObjectTypeDisplayNameUILocalized(const QString& descriptor) const;
    bool ObjectTypeIsDocumentDescription(const QString& descriptor) const;
    bool ObjectTypeIsGraphicAttribute(const QString& descriptor) const;
    bool ObjectTypeHasDynamicUnits(const QString& descriptor) const;
    bool HasDynamicUnits() const;
    bool ObjectTypeHasCheckedDefaultTable(const QString& descriptor) const;
    // One of its tables does not allow deleting records.
    bool ObjectTypeHasNoDeleteRecordFlags(const QString& descriptor) const;
    // An object type that needs links and has a link table (OK for type 12): that table and its
    // investigation type.
    bool ObjectTypeNeedLink(const QString& descriptor, TWClass_TableStructure*& structure,
                            QString& investigationType) const;
    // 1 when a structure of type 12 exists, else 2 for one of type 14, else 0.
    int32_t ObjectLinkType() const;
    bool ObjectTypeStructuresPhysicalChecked(const QString& descriptor) const;
    bool GeneralDataGridAllowed(const QString& descriptor) const;
    // One of its tables has a field whose unit can be converted (a Double field with a unit).
    bool ObjectTypeHasFieldsConvertUnits(const QString& descriptor) const;
    // The input category in force; both empty when unknown.
    void ObjectTypeInputCategoryInfo(const QString& descriptor, QString& code, QString& name) const;
    // The object types whose TableNames hold all (mustHaveAll) or any of the list's entries from
    // firstIndex on: descriptors into objectTypes (cleared first; may be none), UI display names
    // joined by ", " as the result.
    QString GetObjectTypesByTabList(const QStringList& tables, QStringList* objectTypes, bool mustHaveAll,
                                    qsizetype firstIndex) const;
    TWClass_ObjectType* FindObjectTypeByTable(const QString& tableDescriptor) const;
    QString FindObjectTypeDescByTable(const QString& tableDescriptor) const;
    QString FindObjectTypeDescriptorForInvType(const QString& investigationType) const;
    TWClass_DataSequenceTypesHolder* GetDataSequenceTypesHolder(const QString& descriptor) const;
    bool HasObjectTypeDataSequenceTypes(const QString& descriptor) const;
    void LoadDataSequenceTypes();

    // --- Table structures ---
    // With an object type given: none unless it exists and lists the table.
    TWClass_TableStructure* TableStructureByDescriptor(const QString& tableDescriptor,
                                                       const QString& objectTypeDescriptor = QString()) const;
    bool HasTableStructureByDescriptor(const QString& tableDescriptor) const;
    // A table named by its role: "->SMPSND" and "->MESSND" the sounding data (type 11), a
    // beginning "SV_V" the versioned layers (19), "HNMT" type 23, "ABRT" type 6; anything else is
    // an ordinary descriptor.
    TWClass_TableStructure*
    TableStructureByDescriptorExt(const QString& extendedDescriptor,
                                  const QString& objectTypeDescriptor = QString()) const;
    // Tab_Type of that structure; 0 when none.
    int32_t TableStructureTypeByDescriptorExt(const QString& extendedDescriptor,
                                              const QString& objectTypeDescriptor = QString()) const;
    // The first table of the type (ignoreInvisible passes over invisible tables; an option other
    // than -1 must equal Tab_Opt); a later main table of the type replaces it, so the last main
    // table wins.
    TWClass_TableStructure* TableStructureByType(uint16_t tableType, bool ignoreInvisible,
                                                 int64_t tableOption,
                                                 const QString& objectTypeDescriptor = QString()) const;
    QString TableStructureDescByType(uint16_t tableType, bool ignoreInvisible, int64_t tableOption,
                                     const QString& objectTypeDescriptor = QString()) const;
    bool HasTableStructureByType(uint16_t tableType, bool ignoreInvisible,
                                 const QString& objectTypeDescriptor = QString()) const;
    bool HasTableStructureWithTableClassData() const;
    // The first main table OK for the type; the descriptor stays as it is without one.
    void SetTableMainStructureDesc(uint16_t tableType, QString& descriptor) const;
    bool HasWellDesignTables(bool ignoreInvisible, const QString& objectTypeDescriptor = QString()) const;
    QString FindWellDesignTableDesc(bool workWithVersions) const;
    // The previous descriptor while its structure exists; else the first visible layer table
    // (type 2, then 19).
    QString FindLayerTableDesc(const QString& previousDescriptor) const;
    int32_t TableStructureTypeByInvType(const QString& investigationType) const;
    TWClass_TableStructure* FindInvTypeStructure(const QString& investigationType) const;
    QString GetTableDisplayName(const QString& tableDescriptor) const;
    bool HasCheckedHistoryTable(const QString& tableDescriptor) const;
    void
    GetObjectGroundDescriptionStructureDescriptors(QStringList& list,
                                                   const QString& objectTypeDescriptor = QString()) const;
    QString
    GetObjectGroundDescriptionStructureDescriptor(const QString& objectTypeDescriptor = QString()) const;
    bool HasObjectGroundDescriptionStructure(const QString& objectTypeDescriptor = QString()) const;
    QString GetObjectGroundDescriptionSelection(const QString& selectionObjectName) const;
    void GetDIN4022PrintTableNames(QStringList& list, const QString& objectTypeDescriptor = QString()) const;
    bool HasDIN4022PrintTableNames(const QString& objectTypeDescriptor = QString()) const;
    QString GetDINFormularTabDesc() const;
    bool HasDINFormularTabDesc() const;
    // The data-input display names of the tables OK for type 16 (main tables first), joined by
    // CR LF; text 2299 when there are none.
    QString GetHExtHint() const;
    // Copies of the formulas / plausibilities / field dependencies of the structure, or of all
    // master-data tables of the object type the descriptor names; true when the destination is
    // not empty afterwards.
    bool GetObjectFormulas(const QString& descriptor, TW_Borlex& destination) const;
    bool GetObjectPlausibilities(const QString& descriptor, TW_Borlex& destination) const;
    bool GetObjectFieldDependencyDefs(const QString& descriptor, TW_Borlex& destination) const;

    // --- Translation types ---
    int32_t FindObjectTypeTranslationID(const QString& objectTypeDescriptor) const;
    int32_t FindInvTypeTranslationID(const QString& investigationType) const;
    int32_t FindMaskTranslationID(const QString& maskLinkDescriptor) const;

    // --- Investigation types and registers ---
    // Appends, without duplicates, the investigation types of exactly three characters.
    void GetObjectTypeInvTypes(const QString& objectTypeDescriptor, QStringList& list) const;
    void GetAllInvTypes(QStringList& list) const;
    void GetObjectInvTypes(const QStringList& objectTypeDescriptors, QStringList& list) const;
    bool ObjectTypeHasInvType(const QString& objectTypeDescriptor, const QString& investigationType) const;
    LTPRegType GetRegisterType(const QString& investigationType) const;
    // "LOCREG", "FILREG", "PRBREG": the system structure with the depth units of the object
    // types; any other descriptor: the definitions' structure with the project-id field.
    bool FindBorlexLOCTab(const QString& descriptor, TWClass_TableStructure& destination) const;
    bool FindBorlexHISTab(const QString& tableDescriptor, TWClass_TableStructure& destination) const;
    bool FindBorlexWLQTab(const QString& shortName, TWClass_TableStructure& destination) const;
    bool FindBorlexADCTab(const QString& tableDescriptor, TWClass_TableStructure& destination) const;
    TWClass_FieldDef* FindINVZInfoField(const QString& objectTypeDescriptor, uint16_t tableType) const;
    QString GetLayerQueryTableDescriptor(const QString& objectTypeDescriptor) const;
    TWClass_TableStructure* GetLayerQueryTableStructure(const QString& objectTypeDescriptor) const;
    static bool IsW12SampleTableStructure(const QString& objectTypeDescriptor,
                                          const QString& tableDescriptor);

    // --- General data and fields ---
    TWClass_FieldDef* FindGeneralDataField(const QString& objectTypeDescriptor,
                                           const QString& fieldName) const;
    // One structure with every master-data field of the object type, named after it.
    void GeneralDataBuildTableStructure(const QString& objectTypeDescriptor,
                                        TWClass_TableStructure& destination) const;
    void ResetGeneralDataDefaults(TWClass_ObjectTypeDefinitions& destination) const;
    // Texts of the system definitions (variables, translations, long names, parameter views)
    // taken into definitions read from a database or an installation folder.
    void AddSystemObjectTypeParameters(const TWClass_ObjectTypeDefinitions& systemDefinitions);
    void AddSystemObjectTypeParameters();
    TWClass_FieldDef* GetTableField(const QString& tableDescriptor, const QString& fieldName,
                                    qsizetype& index) const;
    bool TableHasField(const QString& tableDescriptor, const QString& fieldName) const;
    // "TABLE.FIELD"; the register tables come from the system structures.
    bool FindTableField(const QString& tableAndField, TWClass_FieldDef& destination) const;
    bool RenameField(const QString& tableDescriptor, const QString& oldName, const QString& newName);
    // The field's dictionary when it is loaded (or the registration loads it on demand).
    IBorlexDictionary* GetFieldDictionary(const QString& tableDescriptor, const QString& fieldName) const;
    void ApplyDepthRegisterFieldUnits(TWClass_FieldDef* field) const;
    static void GetPoolAndTabVar(const QString& variable, QString& pool, QString& poolVariable);

    // --- Changes ---
    void ObjectType_ChangeTableDescriptor(const QString& oldDescriptor, const QString& newDescriptor,
                                          bool keepOldReference);
    void ObjectType_ChangeDictionaryItemDescriptor(const QString& oldDescriptor,
                                                   const QString& newDescriptor);
    // Bits 4 to 7 of the table rights (right kind 1) whose key is the selector, or "Group="/
    // "Query=" and the parent node name, replace those bits of the tables' options.
    void SetUserRightTableOptions(const TWClass_UserRights* userRights, const QString& selector,
                                  bool parentIsGroup, const QString& parentNodeName);
    // Whether SetUserRightTableOptions would change any table's options.
    bool UserRightTableOptionsChange(const TWClass_UserRights* userRights, const QString& selector,
                                     bool parentIsGroup, const QString& parentNodeName) const;
    static void SetUserRightStructureOptions(TWClass_TableStructure& structure,
                                             const TWClass_UserRights* userRights, bool parentIsGroup,
                                             const QString& parentNodeName, const QString& selector);

    // --- Installation helpers used by the cache and the object-type tree ---
    // A copy of the object type and of every structure it lists; nothing when it exists here or
    // the source lacks it.
    void AddObjectTypeDef(const TWClass_ObjectTypeDefinitions& source, const QString& objectTypeDescriptor);
    // Empty when the object type may be deleted; else text 8727 with the object types that link
    // into it.
    QString CanDeleteObjectType(const QString& objectTypeDescriptor) const;
    void GetObjectTypeVersionMessage(const QString& objectTypeDescriptor, const QString& dbVersion,
                                     TWClass_ObjectTypeVersionOptionSets& targetSets,
                                     uint8_t actionType) const;
    void InitalizeInputCategories(const TWClass_BorlexConfigInputCategories* configInputCategories);
    // Empties the list of ground-description configurations and loads the one of every
    // ground-description structure from the folder; one that fails to load is passed over.
    void LoadUGLConfigs(const QString& folder) const;

    // --- Installation, removal and dependencies ---
    // Descriptors and library names that become file names (object types, tables, dictionaries,
    // masks, sign and symbol libraries) must be plain names: not empty, no "/" or "\", no "..".
    // Every file touched lies inside the folder it is named for; anything else is refused with an
    // EBorlexError before anything changes. System library files are found whatever their case.

    // Bits of the load options of LoadObjectTypeDictionaries.
    enum TDictionaryLoadOption : uint32_t
    {
        // Offer the installation of an object type the database's definitions lack.
        dilopt_CheckObjectTypeInstalled = 1u << 0,
        // Load only the dictionaries of the tables the table-type sets select.
        dilopt_LoadTableDictionaries = 1u << 1,
    };

    // Copies the object type with its tables in from the source: nothing when these definitions
    // have it or the source lacks it. A structure present here stays as it is unless
    // updateStructures, which replaces it; copied structures take the source's description and
    // fields, and its plausibilities and formulas unless removeSystemData (no field
    // dependencies). Then every structure is checked.
    void AddObjectType(const TWClass_ObjectTypeDefinitions& source, const QString& objectTypeDescriptor,
                       bool removeSystemData, bool updateStructures);
    // Frees the object type, then every structure no remaining object type lists.
    void RemoveObjectType(const QString& objectTypeDescriptor);
    bool NeedStructure(const QString& tableDescriptor) const;
    // A mask list whose owner is an existing object type or structure holds the mask.
    bool NeedMask(const QString& maskDescriptor) const;
    // Removes the object type with the ground-description configurations, dictionaries and masks no
    // other object type needs. folder is the system library folder these definitions and the
    // registrations belong to. The definitions ("LTPDEF.SYS") and the dictionary and mask
    // registrations are saved there first; only after all three were saved are the orphaned
    // ".UGL" files deleted, and with withFiles the ".WSD" and ".WBM" files, so that a failed
    // save deletes nothing. Files that cannot be deleted are left.
    void DeleteObjectType(const QString& objectTypeDescriptor, bool withFiles, const QString& folder);
    // True when the system definitions hold the object type; else the user interface is asked to
    // install it (never during an automation request), and its answer is the result.
    bool CheckInstallObjectType(const QString& objectTypeDescriptor) const;
    // Adds the dictionaries of the object type's tables, fields and ground-description
    // configurations, its own dictionaries and the fixed additions of a few object types; the
    // class-data tables taken go into groundDescriptions (may be none). With
    // loadTableDictionaries only tables whose type is in tablesToLoad (or all, for an empty set)
    // and not in tablesToSkip are taken.
    void BuildDictionaryList(const QString& objectTypeDescriptor, bool loadTableDictionaries,
                             TBorlexStringList* groundDescriptions, TBorlexStringList& dictionaries,
                             const TTableTypeSet& tablesToSkip, const TTableTypeSet& tablesToLoad) const;
    // Both lists become sorted without duplicates and take the dictionaries and ground-description
    // tables of every object type.
    void GetCompleteDictUGLList(TBorlexStringList& dictionaries, TBorlexStringList* groundDescriptions) const;
    // Removes from each list (may be none) what some object type still needs.
    void RemoveNeededDicsUGLFromList(TBorlexStringList* dictionaries,
                                     TBorlexStringList* groundDescriptions) const;
    // The object types that use the dictionary, each once: descriptors or UI display names.
    void ListOfObjectTypesUseDictionary(const TDictionaryRegistrationInfo& item, QStringList& list,
                                        bool descriptors) const;
    bool ObjectTypesUseDictionary(const TDictionaryRegistrationInfo& item) const;
    // Appends the field dictionaries of every table of every object type.
    void BuildDictionariesList(TBorlexStringList& list) const;
    // Appends the display name of every structure with a field bound to the dictionary.
    void BuildTableList(const QString& dictionaryDescriptor, QStringList& list) const;
    bool IsUGLDictionary(const QString& dictionaryDescriptor) const;
    // Loads the object type's dictionaries (for the database, may be none) and its sign and symbol
    // libraries, once per object type; a failure is chained with 2678 and the next call tries
    // again.
    void LoadObjectTypeDictionaries(TW_Borlex* database, const QString& objectTypeDescriptor,
                                    const TTableTypeSet& tablesToSkip, const TTableTypeSet& tablesToLoad,
                                    uint32_t loadOptions);
    // The destination registration copies the object type's dictionaries from the source and is
    // saved into the destination folder.
    void CopyObjectTypeDictionaries(const QString& objectTypeDescriptor,
                                    IBorlexDictionaryRegistrationFiles& source,
                                    const QString& destinationFolder, const QString& sourceFolder,
                                    IBorlexDictionaryRegistrationFiles& destination) const;
    // Copies the sign and symbol libraries of the object type's translation types where the
    // destination's copy is missing or not newer; a missing source is passed over.
    void CopyObjectTypeSign(const QString& objectTypeDescriptor, const QString& sourceFolder,
                            const QString& destinationFolder) const;
    // The tree of object types offered for installation from every "LTPDEF.SYS" in the source
    // folder and its sub folders, arranged by their folders; the entries are the nodes' data.
    void BuildObjectTypesTV(const QString& sourceFolder, TWClass_BorlexTree& tree, LTPBuildTypes buildTypes,
                            const QString& selection, TObjectTypeEntries& entries) const;
    // The object type with its dictionaries, input masks and sign and symbol libraries as a tree.
    void DisplayDependencies(const QString& objectTypeDescriptor, TWClass_BorlexTree& tree) const;
    // Appends to UpdateList the object types of the update table whose installed version is lower
    // than the current one; true when UpdateList is not empty.
    bool CheckObjectTypesOnlineUpdate();

    // --- Variables of an object type (none, false or empty for an unknown object type) ---
    TWClass_ObjectTypeVars* FindObjectTypeVars(const QString& objectTypeDescriptor) const;
    TWClass_ObjectTypeVar* FindObjectTypeVarByDescriptor(const QString& objectTypeDescriptor,
                                                         const QString& descriptor) const;
    TWClass_ObjectTypeVar* FindObjectTypeVarByType(const QString& objectTypeDescriptor, int32_t type) const;
    bool GetObjectTypeVarValueByType(const QString& objectTypeDescriptor, int32_t type, QString& value) const;
    bool GetObjectTypeVarInfoByTypeAndValue(const QString& objectTypeDescriptor, int32_t type, QString& name,
                                            QString& descriptor, const QString& value) const;
    bool FindObjectTypeVarDefs(const QString& objectTypeDescriptor, const QString& descriptor, QString& value,
                               int32_t& type) const;
    void GetSpecialObjectTypeVarList(const QString& objectTypeDescriptor, int32_t type1, QStringList& list,
                                     int32_t type2) const;
    void AddObjectTypeVarsToList(const QString& objectTypeDescriptor, int32_t type, QStringList& list,
                                 int32_t value) const;
    // Checked against the field names of the table's structure; raises for an order that is not a
    // plain list of its fields.
    QString GetObjectTypeVarsSQLOrder(const QString& objectTypeDescriptor, const QString& table) const;
    void GetTabSetForObjectTypeVar(const TWClass_ObjectTypeVar& variable, TTableTypeSet& tableTypes) const;
    TWClass_ObjectTypeVar* FindMesEditObjectNameVar(const QString& objectTypeDescriptor,
                                                    TMesPointRegType registerType) const;

    // --- Lists of object types, tables and fields ---
    // UI display name + " [" + descriptor + "]" per selected object type, the object type as the
    // line's object. onlyTheseTypes: empty for all, "$WLQTYPES" for the layer-standard types, else
    // a comma list of descriptors. Option bits that are not -1 must be set in Options.
    void GetObjectTypeNames(TBorlexStringList& list, int32_t optionBit1, const QString& onlyTheseTypes,
                            int32_t optionBit2) const;
    void GetObjectTypeNames(TBorlexStringList& list, int32_t optionBit1, const QString& onlyTheseTypes) const;
    void GetObjectTypeNames(TBorlexStringList& list) const;
    void ListViewUI_GetObjectTypeNames(TWE_CustomListViewHandler& handler, int32_t optionBit1,
                                       const QString& onlyTheseTypes, int32_t optionBit2) const;
    int32_t CountObjectTypes(int32_t optionBit1, int32_t optionBit2 = -1) const;
    bool HasADCTypes() const;
    bool HasWLQTypes() const;
    bool HasLayerQueryObjectTypes() const { return HasWLQTypes(); }

    // Display name + " [" + descriptor + "]" per selected table, the structure as the line's
    // object. Only tables that passed the structure check are listed.
    void AddTableNames(TBorlexStringList& list, const TTableTypeSet& tableTypes,
                       const QString& objectTypeDescriptor, TLTO_BuildTableListOptions options) const;
    void AddTableNamesImages(TBorlexStringList& list, const TTableTypeSet& tableTypes) const;
    int32_t CountTables(const TTableTypeSet& tableTypes, TLTO_BuildTableListOptions options,
                        const QString& objectTypeDescriptor = QString()) const;
    // The tables of an object query: main tables as prefix + "_LOC_" + descriptor, then
    // prefix + "_LOC_LOCREG", then the other tables' lines. The list is cleared first.
    void AddQueryObjectTypeTables(const QString& objectTypeDescriptor, TBorlexStringList& list,
                                  const QString& prefix, const TTableTypeSet& tableTypes) const;

    void GetFieldNamesExt(const QString& tableDescriptor, TBorlexStringList& list, qsizetype endField,
                          qsizetype startField, const QString& prefix,
                          TLTO_BuildFieldListOptions options) const;
    void GetFieldNamesExt(const QString& tableDescriptor, TBorlexStringList& list, qsizetype startField,
                          TLTO_BuildFieldListOptions options) const;
    void GetFieldNamesExt(const QString& tableDescriptor, TBorlexStringList& list,
                          TLTO_BuildFieldListOptions options) const;
    // The field lines of every listed table, sorted without duplicates, appended to the list.
    void GetFieldNamesExt(TBorlexStringList& list, const TTableTypeSet& tableTypes,
                          const QString& objectTypeDescriptor, qsizetype startField,
                          TLTO_BuildFieldListOptions options) const;
    void ListViewUI_GetFieldNamesExt(TWE_CustomListViewHandler& handler, const TTableTypeSet& tableTypes,
                                     const QString& objectTypeDescriptor, qsizetype startField,
                                     TLTO_BuildFieldListOptions options) const;
    // The layer-query parameters of every layer-standard object type.
    void GetLayerQueryFields(TBorlexStringList& list) const;
    // The zero-based field indexes the data grid shows, in its order.
    void PrepareGridFldIndexes(const QString& objectTypeDescriptor, const TWClass_TableStructure& structure,
                               QList<int32_t>& indexes) const;

    // --- Parameter trees ---
    void BuildObjectTypeParameters(TWClass_BorlexTree& tree, TWClass_BorlexTreeNode* parentNode,
                                   const QString& specialPrefix, TLTO_BuildFieldListOptions options,
                                   int32_t varType2, int32_t varType1, const QString& tableDescriptor,
                                   const QString& objectTypeDescriptor) const;
    // The investigation type of the object type's table of the type; empty (and nothing added)
    // without one.
    QString BuildInvTypeParameters(TWClass_BorlexTree& tree, const QString& objectTypeDescriptor,
                                   TLTO_BuildFieldListOptions options, uint16_t tableType) const;
    void BuildDataSequenceParameters(TWClass_BorlexTree& tree, const QString& dataSequenceName,
                                     const TWClass_TableStructure& structure, const QString& unitSystemGUID,
                                     const QString& objectTypeDescriptor) const;

    // Every table structure of the definitions, in order.
    std::vector<TWClass_TableStructure*> AllStructures() const;

    // The tables of the object type (all structures for an empty descriptor); empty for an
    // unknown object type.
    std::vector<TWClass_TableStructure*> TablesOf(const QString& objectTypeDescriptor) const;

private:
    void SplitDIN4022();
    void AddTableNode(TWClass_BorlexTree& tree, TWClass_BorlexTreeNode* parentNode,
                      const TWClass_TableStructure& structure, const QString& specialPrefix,
                      TLTO_BuildFieldListOptions options, const QString& objectTypeDescriptor,
                      int32_t varType1, int32_t varType2, bool summaryFields) const;
    bool CollectFromStructures(const QString& descriptor, TW_Borlex& destination, uint8_t childIdent) const;

    QStringList FUpdateList;
};

// The process-wide system definitions, loaded from the system library; none before
// LoadSystemObjectTypeDefinitions (TW_SystemLibraryLoader) and after FreeSystemObjectTypeDefinitions.
TWClass_ObjectTypeDefinitions* SystemObjectTypeDefinitions();
// Makes the definitions the process-wide ones (none frees them).
void SetSystemObjectTypeDefinitions(std::unique_ptr<TWClass_ObjectTypeDefinitions> definitions);
void FreeSystemObjectTypeDefinitions();
