#pragma once

#include "dictionaries/TW_DictionaryNeighbourHooks.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/TResourceLanguage.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementModelTypes.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TBorlexStringList;
class TWClass_MeasurementDataType;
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

    // --- Dictionaries (IBorlexDictionaryDataTypeUsage) ---
    // Some data type of some complex uses the dictionary; every dictionary after a failed load.
    bool DICT_COMPLEX_NeedDictionary(const QString& descriptor) const override;
    // The display name of every root whose complex uses the dictionary (exactly).
    void DICT_COMPLEX_ListOfDatTypesUseDictionary(const QString& descriptor,
                                                  QStringList& list) const override;

private:
    bool FLoadFailed = false;
};

// The system's measurement description; none before the system library load and after it is freed.
TWClass_MeasurementDescription* SystemMeasurementDescription();
// Makes the description the system's (none frees it).
void SetSystemMeasurementDescription(std::unique_ptr<TWClass_MeasurementDescription> description);
