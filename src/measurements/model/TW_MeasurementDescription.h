#pragma once

#include "dictionaries/TW_DictionaryNeighbourHooks.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/TResourceLanguage.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementModelTypes.h"
#include "schema/fields/TLTO_BuildFieldListOptions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "sql/TSQLDialect.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TBorlexStringList;
class TWClass_BorlexTree;
class TWClass_BorlexTreeNode;
class TWClass_DictionaryRegistration;
class TWClass_FieldDef;
class TWClass_FieldDefs;
class TWClass_MESEditInvTypes;
class TWClass_CompListGroup;
class TWClass_MeasurementDataType;
class TWClass_MeasurementDataTypeDiffs;
class TWClass_ObjectTypeDefinitions;
class TWClass_StringList;
class TWClass_Table;
class TWClass_UserRights;

// The root of the measurement configuration: the investigation types and the root data types,
// whose data type groups hold the sub data types. The system's description is loaded from
// "INVDEF.SYS" of the system library at start-up and is the template of all databases; every open
// database builds one of its own from its system tables.
//
// Every description read from a stream holds the built-in grain-size data type "G78", which no
// file contains: it is added after every load and left out of every save.
//
// The description answers the questions of lower layers about the system's measurement data
// (its children below the definitions holder, its use of dictionaries) once it is installed.
class TWClass_MeasurementDescription : public TW_Borlex,
                                       public IBorlexMeasurementDescription,
                                       public IBorlexDictionaryDataTypeUsage
{
    BORLEX_CLASS(TWClass_MeasurementDescription)

    enum : uint8_t
    {
        PropInvTypes = 1,
        PropDataTypes = 2,
    };

    static constexpr char16_t FileName[] = u"INVDEF.SYS";
    static constexpr char16_t SystemDataTypeDescriptor[] = u"G78";
    static constexpr int16_t OldStreamClassId = 2104;
    static const TSTMIdf& StreamIdentifier();

    // --- Object-model hooks ---
    void InitProperties() override;
    void InitRuntimeFields() override;
    // The description type only.
    void AssignRuntime(const TW_Borlex* source) override;
    // "Configuration".
    QString GetUserClassName() const override;
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Reads the current format and adds the system data type. A stream of the older generation
    // (version 1 and below) is refused: it waits for the converters.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;
    // Refuses a file of the older generation before reading it, so that it is named as such.
    void LoadBorlexClassFromFile(const QString& fileName, bool checkHeader) override;
    // The data types, only while the description is compared.
    void TreeViewUI_CreateChildNodes() override;

    // --- Run-time fields (not stored) ---
    TMESDescriptionType DescriptionType = mesdest_NotDefined;
    // The open database of a database description; none for the system's.
    TW_Borlex* ParentDatabase = nullptr;
    double LastUserRulerMinDate = -1.0;
    double LastUserRulerMaxDate = -1.0;
    bool LastUserRulerMaxDateSet = false;
    // The last load from a file failed on a file that exists: the description refuses to be
    // saved, so that the file stays as it is.
    bool LoadFailed() const { return FLoadFailed; }

    // --- Children (IBorlexMeasurementDescription) ---
    TWClass_MeasurementInvTypes* InvTypes() const override;
    TWClass_MeasurementDataTypes* DataTypes() const override;

    // --- Files ---
    // Loads folder + "INVDEF.SYS" (or the given name), found whatever its case. When the load
    // fails the description is emptied; when the file existed it then refuses to be saved.
    void DESCRIPTION_LoadFromFolder(const QString& folder, const QString& useFileName = QString());
    // Writes folder + "INVDEF.SYS" atomically, without the system data type, which the description
    // holds again afterwards, also when the write fails. Raises 9551 after a failed load.
    void DESCRIPTION_SaveToFolder(const QString& folder) override;
    // Appends "G78" with its group and fields and lists it under every sample-registered
    // investigation type. A "G78" found in the data types gives way to it.
    void DESCRIPTION_AddSystemDataTypes();
    // Deletes "G78"; true when there was one.
    bool DESCRIPTION_DeleteSystemDataTypes();

    // --- Look-ups (references into the description; none when not found) ---
    // A root data type by its descriptor, compared exactly.
    TWClass_MeasurementDataType* DATATYPE_ROOT_FindDataType(const QString& descriptor) const;
    // A root or sub data type by its descriptor, compared exactly.
    TWClass_MeasurementDataType* DATATYPE_COMPLEX_FindDataType(const QString& descriptor) const;
    // The comparison-list group of the name (case-sensitive) of a root or sub data type.
    TWClass_CompListGroup* COMPLIST_FindGroup(const QString& dataTypeDescriptor,
                                              const QString& groupName) const;
    // The descriptors of all complex sets, root by root.
    void DATATYPE_COMPLEX_GetList(TBorlexStringList& descriptors) const;
    // The data types of all complex sets, root by root, each root's set in complex order.
    std::vector<TWClass_MeasurementDataType*> COMPLEX_AllDataTypes() const;
    // The highest parameter id of all data types; 0 for none.
    uint32_t COMPLEX_PARAMID_GetLast() const;

    // --- Investigation-type lists and deletion ---
    // The source's investigation types that list the root are found or copied here and list it;
    // then the investigation types that list the root list its sub data types too.
    void DATATYPE_COMPLEX_UpdateInvTypes(const TWClass_MeasurementDescription& source,
                                         const TWClass_MeasurementDataType& rootDataType);
    void DATATYPE_COMPLEX_AddSubDataTypesToInvTypes(const TWClass_MeasurementDataType* dataType);
    // Frees the root data type with its sub data types and takes their descriptors out of the
    // investigation types; a sub data type's descriptor deletes nothing. True when one was freed.
    bool DATATYPE_COMPLEX_DeleteDataType(const QString& descriptor);

    // --- Checks and structure ---
    // Raises 6835 (investigation type twice), 6819 (data type twice) or a data type's own
    // structure error, chained with 6834.
    void DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs() const;
    // Every "DatType" condition names a data type of the description.
    bool DESCRIPTION_CheckDataTypeConditions(const TWClass_StringList& conditions) const;
    // Moves the sub data types of a database description into their groups by the rows of the
    // database's data type relations (DATRELAT). Rows naming a missing data type are skipped with
    // their children.
    void DESCRIPTION_COMPLEX_BuildStructure(const TWClass_Table& datRelatTable);
    // The translations, system options and parameter views of the system's data types and
    // investigation types go to this (database) description.
    void DESCRIPTION_AddSystemDataTypeParameters(const TWClass_ObjectTypeDefinitions* objectTypeDefinitions);
    // Every name of the description is stored as the text of its own language.
    void DESCRIPTION_PrepareSystemLocalizeStrings(const TWClass_ObjectTypeDefinitions* objectTypeDefinitions);
    // The translation type of the first investigation type listing the data type; -1 for none.
    // Without definitions the system's stand in.
    int32_t DATATYPE_COMPLEX_Language(const QString& descriptor,
                                      const TWClass_ObjectTypeDefinitions* objectTypeDefinitions) const;
    TResourceLanguage
    DATATYPE_COMPLEX_ResourceLanguage(const QString& descriptor,
                                      const TWClass_ObjectTypeDefinitions* objectTypeDefinitions) const;
    // An investigation type "????????" for every table of the definitions with an investigation
    // type of three characters and a registration that the description does not have yet.
    void INVTYPES_AddObjectsInvTypes(const TWClass_ObjectTypeDefinitions& objectTypeDefinitions);
    // The system's table that carried the old investigation type carries the new one.
    void INVTYPES_ChangesToTableStructures(const QString& oldInvType, const QString& newInvType);
    void DESCRIPTION_COMPLEX_ResetValueCount();
    void DESCRIPTION_ROOT_ResetRecordCount();
    bool DATATYPE_ROOT_WithoutRecordCount() const;
    // Rights "descriptor=number" of kind 2 set the hidden and read-only bits (8 and 9) of the data type.
    void USERRIGHTS_SetDataTypeOptions(const TWClass_UserRights* userRights);

    // --- Data types of object types ---
    // The data types of the object types' investigation types, each once, appended.
    void DATATYPE_COMPLEX_ObjectTypesDataTypes(const TWClass_ObjectTypeDefinitions& objectTypeDefinitions,
                                               const QStringList& objectTypes,
                                               TBorlexStringList& dataTypes) const;
    // The same, reduced to the root data types of the description.
    void DATATYPE_ROOT_ObjectTypesDataTypes(const TWClass_ObjectTypeDefinitions& objectTypeDefinitions,
                                            const QStringList& objectTypes,
                                            TBorlexStringList& dataTypes) const;
    int32_t
    DATATYPE_ROOT_ObjectTypesDataTypesCount(const TWClass_ObjectTypeDefinitions& objectTypeDefinitions,
                                            const QString& objectType) const;
    // For a database description: the system's root data types of the object type that are no
    // roots here and come automatically (option bit 20) or with a standard programme that names
    // parameters of theirs; each entry carries the system's data type as its object. The list is
    // replaced.
    void DATATYPE_ROOT_ObjectTypeAutoCreateDataTypes(const QString& objectType,
                                                     TBorlexStringList& dataTypes) const;
    int32_t DATATYPE_ROOT_ObjectTypeAutoCreateDataTypesCount(const QString& objectType) const;

    // --- Selection and joins of complex data types ---
    // Selected := false on every data type.
    void COMPLEX_ResetSelection();
    // Each listed data type (found among all complexes) and its ancestors up to the root.
    void COMPLEX_SelectPaths(const TBorlexStringList& dataTypes);
    // Appends, in walk order, the descriptor of every selected data type the list lacks (exactly).
    void COMPLEX_GetSelected(TBorlexStringList& dataTypes) const;
    // The listed data types followed by their missing ancestors, in walk order.
    void COMPLEX_CreateComplexList(TBorlexStringList& dataTypes);
    // Selects the listed data types with their ancestors, appends the selected roots to roots and
    // gives each selected root the field layout of its joined record (data type by data type, each
    // field named descriptor + ":" + field name) and each selected data type its place in it.
    void COMPLEX_PrepareJoin(const TBorlexStringList& dataTypes, TBorlexStringList& roots);

    // --- Lists and trees of the user interface ---
    // Appends "display name  [descriptor]" (with "111" and a tab in front under datatlopt_AddImage)
    // of every data type of the investigation types (all of them for an empty entry), each once,
    // sorted, never hidden ones or the program's own; the list is not cleared.
    void GUI_BuildDataTypesList(const TBorlexStringList& invTypes, TBorlexStringList& list,
                                TDataTypeListOptions options) const;
    void GUI_BuildDataTypesList(const QString& invType, TBorlexStringList& list,
                                TDataTypeListOptions options) const;
    // A node per investigation type (only the one of invType when given) with its root data types'
    // parameters, sorted by display name.
    void GUI_COMPLEX_BuildParameters(TWClass_BorlexTree& tree, TWClass_BorlexTreeNode* parentNode,
                                     TLTO_BuildFieldListOptions options, const QString& prefix,
                                     const QString& invType) const;
    // The parameters, with sample name, date and time, of the data type named by selection, or of
    // every listed data type when it is empty.
    void GUI_BuildSelectorParameters(TWClass_BorlexTree& tree, TWClass_BorlexTreeNode* parentNode,
                                     const QString& selection) const;
    // Appends, in the order of the roots, every root that every investigation type of the editor's
    // list holds (every root for an empty list).
    void INVTYPES_AddPossibleDataTypes(const TWClass_MESEditInvTypes& invTypes,
                                       TBorlexStringList& dataTypes) const;
    // Appends the data types of the investigation type; nothing when it is missing.
    void INVTYPES_AddPossibleDataTypes(const QString& invType, TBorlexStringList& dataTypes) const;
    // The time ruler of the data type and of the description starts unset again.
    void GUI_FullTimeRulerReset(TWClass_MeasurementDataType* dataType);

    // --- Parameters and programmes ---
    // The named property of the data type's parameter; empty when either is missing.
    QString COMPLEX_GetFieldProperty(const QString& dataType, const QString& fieldName,
                                     const QString& propertyName) const;
    // A sounding parameter name ("-}  ", "-;  " or "-:  ", the descriptor, then ":" long name or "$"
    // field name): its data type, with fieldName "descriptor:field"; none.
    TWClass_MeasurementDataType* COMPLEX_HasSndMesParam(const QString& soundingParameter,
                                                        QString& fieldName) const;
    // A graphic parameter (descriptor, one separator, field name): its parameter; none.
    TWClass_FieldDef* COMPLEX_FindGraphicParam(const QString& graphicParameter) const;
    // The parameter's long name, three blanks and the graphic parameter in brackets; the graphic
    // parameter itself when it names no parameter.
    QString COMPLEX_GetUIGraphicParamName(const QString& graphicParameter) const;
    // The field names of the data type's programme; the list is left as it is without one.
    void DATATYPE_COMPLEX_GetMesProgramFields(const QString& dataType, const QString& program,
                                              TBorlexStringList& fields) const;
    // "<all parameters>" (object 1), "<used parameters>" (2), with addLabor "<Laboratory
    // contract>" (3), then the data type's programmes; the list is not cleared.
    void DATATYPE_COMPLEX_GetMesPrograms(const QString& dataType, bool addLabor,
                                         TBorlexStringList& list) const;

    // --- SQL helpers ---
    // "SMPID = 1 OR SMPID = 2 ..."; empty for an empty list. An id that is no integer raises.
    static QString SQL_GetClauselSMPIDList(const TBorlexStringList& sampleIds);
    // "INVID = 'A' OR INVID = 'B' ..." with each id a string literal of the dialect; empty for an
    // empty list.
    static QString SQL_GetClauselINVIDList(const TBorlexStringList& invIds,
                                           TSQLDialect dialect = TSQLDialect::Unknown);

    // --- Transfer between descriptions (this description is the destination) ---
    // Appends a copy of the source's data type (with its complex) to the list, reduced to the
    // selected fields when given, with new parameter ids above the highest here (and above 50000),
    // every formula inactive and the source's investigation types; returns the copy.
    TWClass_MeasurementDataType* DATATYPE_COMPLEX_AddDataType(
        TWClass_MeasurementDataTypes& destination, const TWClass_MeasurementDescription& source,
        const TWClass_FieldDefs* selectedFields, const TWClass_MeasurementDataType& sourceDataType);
    TWClass_MeasurementDataType*
    DATATYPE_COMPLEX_AddDataType(const TWClass_MeasurementDescription& source,
                                 const TWClass_FieldDefs* selectedFields,
                                 const TWClass_MeasurementDataType& sourceDataType);
    // For the system description: adds a database's data type and saves "INVDEF.SYS" into the
    // configured system library folder. A failed save leaves the description as it was.
    void DATATYPE_COMPLEX_AddToSystemConfiguration(const TWClass_MeasurementDescription& source,
                                                   const TWClass_MeasurementDataType& sourceDataType);
    // Adds the source's parameters (the selected ones when given) that the destination lacks, each
    // with a new id, into the group of its Field_Grp (copied empty from the source when missing;
    // skipped when neither has it); copies of the added fields go to addedFields.
    void DATATYPE_COMPLEX_ExtendDataType(const TWClass_MeasurementDataType& source,
                                         TWClass_MeasurementDataType& destination,
                                         TWClass_FieldDefs* addedFields,
                                         const TWClass_FieldDefs* selectedFields);
    // Merges the source's data type into the destination: adds, never removes. Groups of sub data
    // types are matched by GUID, their members by descriptor.
    void DESCRIPTION_COMPLEX_UpdateDataType(const TWClass_MeasurementDescription& source,
                                            const TWClass_MeasurementDataType& sourceDataType,
                                            TWClass_MeasurementDataType& destination);
    // Merges a package's description into this (system) description and copies the dictionaries
    // its data types use. Raises the package's structure error (a descriptor twice: 6819 or 6835
    // chained with 6834), or 8773 or 8772 for a data type that is a root on one side and a sub
    // data type on the other, before anything changes; the description changes only when the
    // dictionaries were copied too. Does not save.
    void DESCRIPTION_SYSTEM_Update(const TWClass_MeasurementDescription& source,
                                   const TWClass_DictionaryRegistration* sourceDicREG,
                                   const QString& destinationFolder, const QString& sourceFolder,
                                   TWClass_DictionaryRegistration& destinationDicREG);
    // Keeps only the roots the object type's investigation types list.
    void DESCRIPTION_RemoveUselessDataTypes(const TWClass_ObjectTypeDefinitions& objectTypeDefinitions,
                                            const QString& objectType);
    // The empty root "$SI" of sample imports, listed under the investigation type (made when
    // missing).
    void DATATYPE_AddEmptyDataTypeSampleImport(const QString& invType);
    // Copies the source's investigation type and those of its root data types this description
    // lacks; nothing for an empty investigation type.
    void API_AddMeasurementDescription(const QString& invType, const TWClass_MeasurementDescription& source);
    // The data types of the list that this description lacks, then the differences of those both
    // have (the source's against this one's).
    void CalculateDataTypeDiffs(const TWClass_MeasurementDescription& source,
                                const TBorlexStringList& dataTypes,
                                TWClass_MeasurementDataTypeDiffs& diffs) const;

    // --- Dictionaries (IBorlexDictionaryDataTypeUsage) ---
    // Some data type of some complex uses the dictionary; every dictionary after a failed load.
    bool DICT_COMPLEX_NeedDictionary(const QString& descriptor) const override;
    // The display name of every root whose complex uses the dictionary (exactly).
    void DICT_COMPLEX_ListOfDatTypesUseDictionary(const QString& descriptor,
                                                  QStringList& list) const override;
    // Appends the dictionaries that the data types use.
    void DICT_COMPLEX_GetList(TBorlexStringList& dictionaries) const;
    // The object types and the data types that use the dictionary, as the dictionary editor shows
    // them; empty when none does.
    QString DICT_DictionaryUsage(const TDictionaryRegistrationInfo& dictionary) const;
    // After data types were deleted: each dictionary of the list that neither an object type nor
    // the system's description needs is unregistered and its file folder + descriptor + ".WSD"
    // deleted (a descriptor that is no plain file name never is). Returns how many.
    int32_t DICT_COMPLEX_RemoveUnusedDictionaries(const QString& folder,
                                                  TBorlexStringList& checkDictionaries);
    // Parameters bound to the old dictionary are bound to the new one.
    void DICT_ChangeDictionaryItemDescriptor(const QString& oldDescriptor,
                                             const QString& newDescriptor) override;

private:
    bool FLoadFailed = false;
    // The last stream read was of the older generation (converted through the legacy hand-over).
    bool FLoadedLegacy = false;
};

// The system's measurement description; none before the system library load and after it is freed.
TWClass_MeasurementDescription* SystemMeasurementDescription();
// Makes the description the system's (none frees it).
void SetSystemMeasurementDescription(std::unique_ptr<TWClass_MeasurementDescription> description);
