#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/text/Ext_Units.h"
#include "foundation/util/TConsistencyRef.h"
#include "foundation/util/W3_TC.h"
#include "schema/fields/TLTO_BuildFieldListOptions.h"
#include "schema/hooks/TW_DictionaryHooks.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TBorlexStringList;
class TLTO_CalculatedLocTypeVars;
class TMacroExpansionMemo;
class TLayerCodePiecesMemo;
class TPJO_Database;
class TSVO_ComponentPics;
class TSVO_GWaterPics;
class TSVO_LayerPics;
class TSVO_LayerTexts;
class TSVO_SamplePics;
class TSVO_SEPFltr;
class TSVO_SEPFltrs;
struct TTorvidProfileValue;
class TSVO_SpecialPics;
class TSVO_BackFillPics;
class TSVO_WellDepthPics;
class TSVO_WellPics;
class TSVO_WellTextPics;
class TWellTableTextSettings;
class TWellTextSettings;
class TSVO_SubLayerTexts;
class TDictionaryQueryRestriction;
class TTW_ValidInfo;
class TWBO_GAnteile;
class TWClass_PreSelection;
class TWClass_Selector;
class TWClass_BorlexTree;
class TWClass_BorlexTreeNode;
class TWClass_IDList;
struct TLayerSign;
class TWClass_BorlexObjectParams;
class TWO_DeviceContext;
class QRect;
class TWClass_Database;
class TWClass_DataSequenceTypesHolder;
class TWClass_FieldDef;
class TWClass_ObjectType;
class TWClass_ObjectTypeDefinitions;
class TWClass_Record;
class TWClass_Table;
class TWClass_Tables;
class TWClass_TableStructure;
enum TRecordReadOnlyType : uint8_t;

// The options of an import into a location object, bits 0 to 5 in this order.
enum TPJO_ImportLOCOption : uint8_t
{
    ilo_RemoveLink,
    ilo_CalculateNewAutoIDs,
    ilo_KeepOriginalData,
    ilo_BaseEdit,
    ilo_ObjectQueryEdit,
    ilo_ImportGeneralData,
};
using TPJO_ImportLOCOptions = uint32_t;
constexpr TPJO_ImportLOCOptions ImportLOCOption(TPJO_ImportLOCOption option)
{
    return 1u << option;
}

// The version kinds of a location object: title and detail table types.
enum TVersionTableType : uint8_t
{
    vttps_NotDefined,
    vttps_Layer,      // titles 18, layers 19
    vttps_Pumping,    // titles 22, details 23
    vttps_WellDesign, // titles 26
};

// A move of an editor between records or versions, or the creation of a new version.
enum TEditorNavigation : uint8_t
{
    engd_GotoFirst,
    engd_GotoLast,
    engd_GotoPrev,
    engd_GotoNext,
    engd_Create,
};

// What assigning a layer version of another object did.
enum class TAssignLayerVersionResult : uint8_t
{
    SourceNotFound,
    DestinationReplace,
    DestinationAdd,
};

// One location object (borehole, well, outcrop, sounding, measuring point) in memory: its
// parameters, a private copy of its object type with the table structures, and one table per
// structure that holds data. Every reader and writer of one object's data works on this class
// through the operation families named by their prefixes (TABLES_, INVID_, ...).
//
// Descriptors compare ignoring case. Look-ups answer none, empty, 0 or false for what does not
// exist; they never raise.
class TWClass_BorlexObject : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexObject)

    enum : uint8_t
    {
        PropParams = 1,
        PropObjectTypeDefinitions = 2,
        PropDataTables = 3,
    };

    TWClass_BorlexObject();
    ~TWClass_BorlexObject() override;

    // --- Object-model hooks ---
    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // The language number of the master-data structure; 0 without one.
    int32_t GetLanguageID() const override;
    void TreeViewUI_CreateChildNodes() override;
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Refuses another identifier (1633) and a version newer than 1.1 (1627). Streams of the oldest
    // format (major version 0) are read through the legacy hand-over and converted; without its
    // converter they are refused with 9901 and the object stays as it was.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;
    // Stream, copy, comparison and object paths see child 2 itself: shared definitions are copied
    // in first (stored, compared, walked) or shared by the copy too (assigned).
    void TakeOwnSharedParts() override;
    void AssignRuntime(const TW_Borlex* source) override;

    // --- Children ---
    TWClass_BorlexObjectParams* Params() const;
    // Child 2 when present, else the shared definitions; raises "IERR:QX20140328" when there are
    // neither. An object that shares its type's definitions with other loaded objects takes its own
    // copy into child 2 first, so that what the caller changes stays with this object.
    TWClass_ObjectTypeDefinitions* ObjectTypeDefinitions() const;
    // The same definitions for reading only: a loaded object answers with the ones it shares with
    // the other objects of its type and copies nothing.
    const TWClass_ObjectTypeDefinitions* ReadObjectTypeDefinitions() const;
    // Takes definitions that hold exactly the one object type the object is set up for, shared
    // with other objects of the type and never changed while shared; child 2 stays empty until
    // ObjectTypeDefinitions() is asked for it. Only an object whose child 2 is still empty
    // shares; false (nothing taken) otherwise. replaceShared lets an object that shares already
    // take the new definitions (the same type in the state a step of its load leaves it in).
    bool ShareObjectTypeDefinitions(std::shared_ptr<const TWClass_ObjectTypeDefinitions> definitions,
                                    bool replaceShared = false);
    // True while the object reads shared definitions and holds no copy of its own.
    bool SharesObjectTypeDefinitions() const { return SharedWhileEmpty() != nullptr; }
    TWClass_Tables* DataTables() const;
    // Shares definitions kept elsewhere (a cache of object types): the object's own child 2 is
    // freed and the shared set is never freed by the object.
    void UseExternalObjectTypeDefinitions(TWClass_ObjectTypeDefinitions* definitions);

    // --- Derived values ---
    // Descriptor of the first object type of the definitions; empty when there is none.
    QString ObjectDescriptor() const;
    QString ObjectTypeNameIPLocalized() const;
    QString ObjectTypeNameUILocalized() const;
    int32_t ObjectID() const;
    QString ProjectID() const;
    bool ObjectReadOnly() const { return (LocRegOptions & 1u) != 0 || UnitsConverted; }
    bool IsSEP3() const;
    // The registered database named DatabaseName; none without one.
    TWClass_Database* ParentDatabase() const;
    // The object owner of the parent database's connection, else the upper-case user name; empty
    // without a parent database.
    QString DatabaseUserName() const;

    // --- Run-time fields (not stored) ---
    TWClass_ObjectTypeDefinitions* ExtObjectTypeDefinitions = nullptr;
    // The temporary table sets: "ABRT" pipes by category, "SOND" soundings per register record,
    // "SV_V" layer versions, "HNMT" 1:n data with sub id; and the well tables set aside while a
    // well version is shown.
    std::unique_ptr<TWClass_Tables> CategorieTables;
    std::unique_ptr<TWClass_Tables> SoundingTables;
    std::unique_ptr<TWClass_Tables> LayerVersionTables;
    std::unique_ptr<TWClass_Tables> PumpingTables;
    std::unique_ptr<TWClass_Tables> SavedWellTables;
    std::unique_ptr<TWClass_Tables> SavedCategorieTables;
    std::unique_ptr<TWClass_Table> DesignProfile;
    QString DatabaseName;
    // "YYYYMMDD".
    QString CreateDate;
    // OPT_PARAM of the registry row; bit 0: the data are read-only.
    uint32_t LocRegOptions = 0;
    bool DataSeqDataLoaded = false;
    // The registry row must be rewritten on save.
    bool LocRegUpdate = false;
    bool LastLayerDepthChecked = false;
    TUnitType LoadedUnitType = tuc_original;
    TUnitConversionType ActConversionType = uvc_NoConversion;
    // The values were converted for display: the object is read-only then.
    bool UnitsConverted = false;
    bool ShowImperialUnit = false;
    QString REM_LoadTK25;
    QString REM_LoadARFACH;
    QString REM_LoadARNUM;
    double REM_CurrentXCoord = 0.0;
    double REM_CurrentYCoord = 0.0;
    double REM_CurrentZCoordB = 0.0;
    bool REM_DELMO_CalcGemError = false;

    // --- TABLES_: structures and tables ---
    // The checked structure of the (extended) descriptor; "X:Y" falls back to X.
    TWClass_TableStructure* TABLES_FindStructure(const QString& descriptor) const;
    TWClass_TableStructure* TABLES_FindStructure(uint16_t tableType) const;
    TWClass_TableStructure* TABLES_FindGenDataStructure() const { return TABLES_FindStructure(uint16_t(1)); }
    // The same for reading only: a loaded object answers from the definitions it shares.
    const TWClass_TableStructure* TABLES_ReadStructure(const QString& descriptor) const;
    const TWClass_TableStructure* TABLES_ReadStructure(uint16_t tableType) const;
    const TWClass_TableStructure* TABLES_ReadGenDataStructure() const
    {
        return TABLES_ReadStructure(uint16_t(1));
    }
    // "SV_V", "HNMT" and "ABRT" address the temporary table sets by their 4-digit id.
    TWClass_Table* TABLES_FindTable(const QString& descriptor) const;
    TWClass_Table* TABLES_FindTableByType(uint16_t tableType) const;
    TWClass_Table* TABLES_TableNeeded(const QString& descriptor);
    TWClass_Table* TABLES_TableNeeded(uint16_t tableType);
    // A new table of DataTables with a copy of the structure and its class data.
    TWClass_Table* TABLES_CreateObjectTable(const TWClass_TableStructure* structure);
    // The same with a structure shared with other tables (see TWClass_Table::ShareTableStructure)
    // instead of a copy of it.
    TWClass_Table* TABLES_CreateObjectTable(std::shared_ptr<const TWClass_TableStructure> structure);
    TWClass_Table* TABLES_CreateObjectTable(const QString& descriptor);
    // The same table, owned by the caller and not in DataTables.
    std::unique_ptr<TWClass_Table> TABLES_CreateEmptyObjectTable(const QString& descriptor);
    void TABLES_CreateSpezialTables(uint16_t tableType);
    void TABLES_DeleteTable(const QString& descriptor);
    void TABLES_DeleteSpezialTabs(uint16_t tableType);
    // Frees the tables without records whose class data is the placeholder.
    void TABLES_RemoveEmptyTables();
    QString TABLES_GetLongTabNameIPLocalized(const QString& descriptor) const;
    bool TABLES_TableIsClassData(const QString& descriptor) const;
    QString TABLES_GetFieldDictDesc(const QString& descriptor, qsizetype fieldIndex) const;
    TW_Borlex* TABLES_FindTableClassData(const QString& descriptor, uint16_t classNumber) const;
    TW_Borlex* TABLES_FindTableClassData(uint16_t classNumber, QString& descriptor) const;
    TW_Borlex* TABLES_FindTableClassData(uint16_t classNumber) const;
    TW_Borlex* TABLES_FindTableClassDataByType(uint16_t tableType, uint16_t classNumber) const;

    // --- TABLES_: records ---
    int32_t TABLES_GetRecordCount(const QString& descriptor) const;
    int32_t TABLES_GetRecordCountByDescriptor(const QString& descriptor) const
    {
        return TABLES_GetRecordCount(descriptor);
    }
    int32_t TABLES_GetTypeDependedRecordCount(const QString& descriptor, int32_t layerID) const;
    bool TABLES_HasDataInSepzTable(uint16_t tableType) const;
    TWClass_Record* TABLES_GetRecord(const QString& descriptor, int32_t recordNumber, int32_t layerID) const;
    bool TABLES_RecordWasInserted(const QString& descriptor, int32_t recordIndex) const;
    // Types 2, 19, 40: the bottom of the last main layer; others: the greatest depth-to value.
    double TABLES_GetMaxTableDepth(const TWClass_Table* table) const;
    double TABLES_GetMaxTableDepth(const QString& descriptor) const;
    double TABLES_GetMaxTableDepth(uint16_t tableType) const;
    // A text-macro table reference "TABLE(spec)": the structure with the record number (-2 none,
    // -3 all records joined by the delimiter) and the list delimiter.
    TWClass_TableStructure* TABLES_FindMacroTable(const QString& macro, const QString& predefinedINVID,
                                                  QString& tableName, int32_t& recordNumber,
                                                  QString& listDelimiter) const;

    // In a component layer table the last record of the layer (-1: the main layers) goes when it
    // is empty; in other tables the last record when it is empty.
    void TABLES_DeleteLastEmptyRecord(const QString& descriptor, int32_t layerID);
    // Type 1: the field names of all master-data tables; types 8 and 9: those of that table from
    // startField, returning the long name of its first primary-sign field. Other types: nothing.
    QString TABLES_GetINVTabFieldNames(uint16_t invTableType, TBorlexStringList& list,
                                       TLTO_BuildFieldListOptions options, qsizetype startField) const;
    // The field indexes the data grid shows: fields 3 to n-1 of the design profile for
    // "$DPSTRUC", else those the definitions prepare for the object type.
    void TABLES_SetGridFldIndexes(const TWClass_TableStructure& structure, QList<int32_t>& indexes) const;
    void TABLES_SetGridFldIndexes(const QString& descriptor, QList<int32_t>& indexes) const;
    // The layer data a graphic or query reads for a data source "TABLE" or "TABLE:MACRO": the table
    // itself, or the borehole class data of a class-data table; none otherwise.
    TW_Borlex* TABLES_FindLayerDataClass(const QString& dataSource) const;

    // --- TABLES_: drawings of class data ---
    // Adds a tab item (the table's "name [descriptor]" and the class data's image index) for every
    // table whose class data can draw a preview of itself.
    void TABLES_AddBorlexDrawClasses(QStringList& list) const;
    // Draws the preview of the class data of the table named by source (its descriptor, or a list
    // line ending in "[descriptor]") into destination (device coordinates, preview mode 2) with the
    // context's pen; false when there is no such table or its class data draws no preview.
    bool TABLES_DrawBorlexClass(const QString& source, TWO_DeviceContext& drawDC, const QRect& destination) const;

    // --- TABLES_: update flags ---
    void TABLES_ResetUpdateFlags();
    void TABLES_SetAllUpdStatus();
    void TABLES_SetUpdateFlagsBeforeImport();
    bool TABLES_CalculateUpdated();
    void TABLES_RecodeInputCodes();
    // LocRegUpdate when the parent database's registry structure LOCREG has the field.
    void TABLES_CheckSetLocRegUpdate(const QString& fieldName);

    // --- TABLES_: INVIDs and copies ---
    // Project id + location number (4 digits) + the table's investigation type + the next free
    // running number of characters 14-16 of the INVID field.
    QString TABLES_GetNewInvID(const TWClass_Table* table, qsizetype invidField) const;
    bool TABLES_GetInvIdByRecId(uint16_t tableType, int32_t recordID, QString& invid) const;
    // Replaces one code (or, searched in apostrophes, one quoted text) in the content of a coded
    // field; true when it was there. A field without dictionary replaces every occurrence of the
    // text; a field whose dictionary cannot be read keeps its content (false).
    bool TABLES_ReplaceCodes(const TWClass_TableStructure& structure, qsizetype fieldIndex,
                             const QString& oldContent, const QString& searched, const QString& replacement,
                             QString& newContent) const;
    static bool TABLES_ObjectHasOnlyGeneralData(TPJO_ImportLOCOptions options);
    // Copies the records of the source's table into this object's table of the target descriptor,
    // field by field name (fields 0 and 1 excepted); "A|B" entries of the change list rename.
    void TABLES_AssignDataByFieldName(const TWClass_BorlexObject& source, const QString& sourceDescriptor,
                                      const QString& targetDescriptor, const QStringList* changeList);
    void TABLES_AssignClassData(const TWClass_BorlexObject& source);
    // Copies the master data field by field name (overriding) and BORLEXGUID of the master tables.
    void TABLES_AssignGENDATA(TWClass_BorlexObject& source);
    // Master data, class data, then every other table by field name into the table of the same
    // descriptor; the source tables are emptied when asked.
    void TABLES_AssignMapObjectType(TWClass_BorlexObject& source, bool clearSourceTables);
    void TABLES_CreateDummyRecordWithData();

    // --- GENDATA_: the general-data record ---
    // The general data are the one-record tables of the checked structures of type 1, in
    // definition order; a field is read from the first of them that fills it and written into
    // every one that has it. Reading creates the missing tables and records on the way.
    //
    // The first record of the table, created with record id 1, state trst_update and the table's
    // defaults when the table is empty; none without structure.
    TWClass_Record* GENDATA_FindRecord(const QString& descriptor);
    QString GENDATA_GetFieldContent(const QString& fieldName);
    int32_t GENDATA_GetFieldContentInteger(const QString& fieldName);
    // "," or "." as decimal separator; 0 when empty or no number.
    double GENDATA_GetFieldContentReal(const QString& fieldName);
    bool GENDATA_HasFieldContent(const QString& fieldName, const QString& text);
    bool GENDATA_HasSameFieldContent(const QString& fieldName, const QString& text);
    // Writes the text into every general-data table with the field where it differs and the field
    // is empty or override is set; onlyChangedRecords skips records not in trst_update.
    void GENDATA_SetFieldContent(const QString& fieldName, const QString& text, bool override,
                                 bool onlyChangedRecords = false);
    void GENDATA_SetFieldContentReal(const QString& fieldName, double value, bool override);
    void GENDATA_SetFieldContentInteger(const QString& fieldName, int32_t value, bool override);
    const TWClass_FieldDef* GENDATA_FindField(const QString& fieldName,
                                              const TWClass_TableStructure*& structure) const;
    bool GENDATA_HasField(const QString& fieldName) const;
    QString GENDATA_GetShortName() { return GENDATA_GetFieldContent(QStringLiteral("SHORTNAME")); }
    QString GENDATA_GetLongName() { return GENDATA_GetFieldContent(QStringLiteral("LONGNAME")); }
    // Also names the class data when the general data are held as class data.
    void GENDATA_SetLongName(const QString& name);
    double GENDATA_GetX() { return GENDATA_GetFieldContentReal(QStringLiteral("XCOORD")); }
    double GENDATA_GetY() { return GENDATA_GetFieldContentReal(QStringLiteral("YCOORD")); }
    double GENDATA_GetElevation() { return GENDATA_GetFieldContentReal(QStringLiteral("ZCOORDB")); }
    // The final depth: "ZCOORDE", or "INVZEND" of general data that name it so.
    double GENDATA_GetEndDepth();
    int32_t GENDATA_GetEPSG() { return GENDATA_GetFieldContentInteger(QStringLiteral("EPSG")); }
    bool GENDATA_HasCoordinates() { return GENDATA_GetX() != 0.0 || GENDATA_GetY() != 0.0; }
    void GENDATA_PrepareAllHeadRecords();
    QString GENDATA_MainTableDescriptor() const;
    // Clears the record and fills each field of the table's structure from the general data.
    void GENDATA_BuildRecord(const TWClass_Table& table, TWClass_Record& record);
    // Writes the listed fields of the table's first record into the general data.
    void GENDATA_UpdateRecord(const TWClass_Table& table, const QList<qsizetype>& fieldIndexes);
    bool GENDATA_WasChanged() const;
    bool GENDATA_IsBorlexClass(QString* descriptor = nullptr) const;
    TWClass_Table* GENDATA_GetBorlexClassTable() const;
    void GENDATA_SetBorlexClassTableUpdated();
    bool GENDATA_MainTableAllowInsertRecord() const;
    bool GENDATA_HasUnvisibleTable() const;
    // The object is read-only, or its database reports the project read-only.
    bool GENDATA_ObjectReadOnly() const;
    // Also when the general-data structure does not allow editing; without one only the object
    // decides.
    bool GENDATA_ReadOnly() const;
    // The value read as a date with optional time ("dd.mm.yyyy hh:nn:ss"); 0 when empty.
    double GENDATA_GetFieldContentDateTime(const QString& fieldName);
    // As GENDATA_SetFieldContent with the text in each field's own date format.
    void GENDATA_SetFieldContentDateTime(const QString& fieldName, double dateTime, bool override,
                                         bool onlyChangedRecords = false);
    // One structure with the fields of all master-data tables of the object's type.
    void GENDATA_BuildTableStructure(TWClass_TableStructure& structure) const;
    // The master-data tables take the default values of the source definitions' structures and
    // fill them into their record; LocRegUpdate when a value changed.
    void GENDATA_SetDefaults(const TWClass_ObjectTypeDefinitions& sourceDefinitions);
    // True when the archive number ARNUM is empty, the object has no database, or no object of the
    // project (other than this one when asked) has the same number in "LOC_" + tableName.
    bool GENDATA_CHECK_KWEPARNUM(const QString& tableName, bool excludeThisObject);
    // Switches the general-data input mask to the first mask variable (kind 17) whose value its
    // field holds, the primary mask when that one does not load; true when the mask changed.
    bool GENDATA_SetMaskFromLocVars();
    // The site-plan symbol number from a general-data field: its integer content, or for a coded
    // field the symbol of the code's default definition with its long text and draw order.
    int32_t GENDATA_GetSitePlanSymbol(const QString& fieldName, QString& symbolDescription,
                                      int32_t& symbolOrder);
    // The same against the given project database.
    bool GENDATA_CHECK_KWEPARNUM(TPJO_Database& database, const QString& tableName, bool excludeThisObject);
    // The first 4-character piece from character 1, 2 or 3 of the project id that reads as a
    // non-zero integer; 0 when none does.
    static int32_t GENDATA_CHECK_GETTK25PRJID(const QString& projectID);
    // True without a TK25 number in the project id, else when TK25 holds exactly that number.
    bool GENDATA_CHECK_TK25PRJID(const QString& projectID);

    // --- RUNTIME_: set-up for a database project ---
    // Sets the parameters and run-time fields of the project, copies the object type with its
    // structures from the source definitions (structures present are updated), builds the
    // temporary table sets and sets the location INVID. shared, when given, is that copy made
    // once for the objects of the type: the object reads it instead of a copy of its own where it
    // can (see ShareObjectTypeDefinitions).
    void RUNTIME_InitialisationLoadFromProject(
        const QString& databaseName, const QString& projectID, int32_t objectID,
        const TWClass_ObjectTypeDefinitions& sourceDefinitions, const QString& objectType,
        const QString& createDate, uint32_t locRegOptions,
        std::shared_ptr<const TWClass_ObjectTypeDefinitions> shared = nullptr);
    // The same with today's date and no registry options.
    void RUNTIME_InitialisationNewInProject(const QString& databaseName, const QString& projectID,
                                            int32_t objectID,
                                            const TWClass_ObjectTypeDefinitions& sourceDefinitions,
                                            const QString& objectType,
                                            std::shared_ptr<const TWClass_ObjectTypeDefinitions> shared = nullptr);
    // Rebuilds the four temporary table sets: pipes by category (6), soundings (10/11), layer
    // versions (18/19) and 1:n data with sub id (22/23), each split by field 2.
    void RUNTIME_PrepareTempTables();
    // The macros of the text translated against the general data, with today's date as its day
    // number (variable 11) and the time of day as a number in the user's form (12).
    QString RUNTIME_CalcSimpleMacros(const QString& macroText);
    // After a save: rebuilds only the sets whose title or detail table is among the changed types
    // (and any set not built yet); the others still hold copies of the rows as they are.
    void RUNTIME_PrepareTempTables(const std::bitset<256>& changedTypes);
    // Remembers TK25, ARFACH, ARNUM and the position as loaded.
    void RUNTIME_SpecialInitsAfterLoad();
    // Like the load initialisation, without database, date and registry options.
    void RUNTIME_Initialisation(const QString& projectID, int32_t objectID,
                                const TWClass_ObjectTypeDefinitions& sourceDefinitions,
                                const QString& objectType);
    // The plain well structures of the versions, then the temporary table sets.
    void RUNTIME_Prepare();
    // Negative coordinates of the borehole families are shown positive with their hemisphere
    // letter ("s", "w"); the calculations before saving turn them back.
    void RUNTIME_SpecialInitsBeforeEdit();
    // The warnings of some agencies after an edit was saved; true when one was shown.
    bool RUNTIME_SpecialWarningAfterEditAfterSave();
    // The project's data as master-data fields "%Project_..." for layouts.
    void RUNTIME_AddProjectInfoForGraphic();
    void RUNTIME_PrepareForGraphic(const QString& unitSystem);
    // Adds the field to the master-data structure of the definitions and of the table.
    void RUNTIME_AddGenDataField(const QString& fieldName, QChar typeLetter, int32_t length, int32_t decimals,
                                 const QString& longName);
    bool RUNTIME_CanDeleteFromDatabase() const;
    // The object-type specific set-up of a new object (the head records, automatic fields and
    // customer rules when not created by an import) or of an imported one.
    void RUNTIME_SpecialInitsAfterCreate(bool createdByImport);

    // --- Calculations before saving ---
    // Everything derived before a save, in order: empty register records removed, the rules of
    // particular object types, layer tops, automatic fields, fields filled on change. Nothing
    // without a parent database.
    void TABLES_SpecialCalcBeforeSave(TPJO_ImportLOCOptions options);
    void TABLES_SpecialCalcLayersBeforeSave(TPJO_ImportLOCOptions options);
    // Field macros of kinds 15, 24 and 28 and new record GUIDs.
    void TABLES_AutoCalculateFields(TPJO_ImportLOCOptions options);
    // Fields of kind 30.
    void TABLES_AutoCalculateOnChangeFields(TPJO_ImportLOCOptions options);
    // Formulas of kinds 18, 25 and 29.
    void TABLES_AutoCalculateFormulas(TPJO_ImportLOCOptions options);
    // The value with its "$%CHECKTABLECOUNT...$" and "$%MAXDEPTH...$" macros expanded; a macro
    // that cannot be evaluated sets parameterError; text between dollar signs without a keyword
    // stays.
    QString TABLES_LOCVARS_SpecialMacros(TPJO_ImportLOCOptions options, const QString& value,
                                         const TWClass_Table* table, const TWClass_Record* record,
                                         bool formulaCalculation, bool& parameterError);
    // Empties the automatic character ids of a duplicated record.
    void TABLES_ClearAutoCharIDs(const TWClass_TableStructure& structure, TWClass_Record& record);

    // --- DATASEQ_: data sequences ---
    // The sequences are kept as one text blob each (the registry structure of table type 10 is
    // the main table of its object type), not as rows of the data table.
    bool DATASEQ_HasBlobs() const;
    // "depth TAB value CR LF" for every record of the sequence table with a depth.
    static QString DATASEQ_CreateSndBlobString(const TWClass_Table& sequence);
    // The registry (table type 10, field 2 the id, field 3 the name) and the sequences in
    // SoundingTables ("SOND" + id in four digits). Names compare trimmed and ignoring case.
    bool DATASEQ_IsRegistered(const QString& name, QString& descriptor) const;
    bool DATASEQ_IsRegistered(const QString& name) const;
    // Appends a registry record; false when the object type lacks table type 10 or 11.
    bool DATASEQ_Register(const QString& descriptor, const QString& name);
    bool DATASEQ_CheckRegister(const QString& descriptor, const QString& name);
    // "SOND" + (largest registered id + 1, 1 when none).
    QString DATASEQ_ReturnFreeSndDesc() const;
    // Registers the sequence and gives its (emptied or new) table; none without table type 11.
    TWClass_Table* DATASEQ_CreateDataTable(const QString& descriptor, const QString& name);
    // A new sequence with a free descriptor; raises 2081 for a registered name.
    TWClass_Table* DATASEQ_CreateNew(const QString& name);
    // The sequence of that name, created when missing.
    TWClass_Table* DATASEQ_TableNeeded(const QString& name);
    TWClass_Table* DATASEQ_FindTableByName(const QString& name) const;
    TWClass_Table* DATASEQ_GetTable(const QString& descriptor) const;
    TWClass_Table* DATASEQ_GetTable(int32_t sequenceID) const;
    TWClass_Record* DATASEQ_ReturnSndRegRecord(const QString& descriptor) const;
    QString DATASEQ_GetFirstName() const;
    // The registry record's read-only rule holds.
    bool DATASEQ_IsReadOnly(const QString& descriptor) const;
    // The record's cached read-only state, calculated once through the record evaluation.
    static TRecordReadOnlyType RECORD_CalculateReadOnlyCondition(TWClass_Record& record);
    void DATASEQ_RenameSndTable(const QString& descriptor, const QString& newName);
    // Removes the first registry record of the id and empties its tables.
    void DATASEQ_DeleteSndTable(const QString& descriptor);
    // Deletes the sequences without records, or with one record without depth and value.
    void DATASEQ_DeleteEmptySndTables();
    void DATASEQ_RemoveAll();
    // Writes SoundingTables back into the data table.
    void DATASEQ_UpdatedTempTables();
    // The name without the prefixes of design profiles ("_DP..:") and ground analyses ("_GDS:").
    static QString DATASEQ_MakeSimpleSNDNAME(const QString& name);
    // Name lists of one kind: 0 every sequence, 1 the ordinary ones, 2 the design-profile curves,
    // 3 the ground-analysis curves.
    void DATASEQ_AddNames(QStringList& list, bool withTabs, uint8_t listKind, bool reduceNames,
                          bool namesOnly) const;
    QString DATASEQ_GetUniplotParamDescription(const QString& descriptor) const;
    void DATASEQ_SetUniplotParamDescription(const QString& descriptor, const QString& description);
    // The trimmed text after "TorvidDepthName:" of the description; empty without it.
    QString DATASEQ_GetUniplotParamDescriptionHeader(const QString& descriptor) const;
    // The description, unless it starts with "TorvidDepthName:".
    QString DATASEQ_GetUniplotParamDescriptionStatusLine(const QString& descriptor) const;
    // The dictionary of the registry's name field "SNDNAME"; empty without one.
    QString DATASEQ_GetNamesDictionary() const;
    // "TYPEGUID" of the first sequence whose simple name is exactly the name; empty when none.
    QString DATASEQ_GetTypeGUID(const QString& simpleName) const;
    // A table with the depth fields of the data structure and one value column ">DS:" + NAME per
    // name; the caller owns it. Empty (no fields) without a data structure or names.
    std::unique_ptr<TWClass_Table> DATASEQ_CreateSummaryTable(const QStringList& names) const;
    // The same for every sequence, by name; filled when asked.
    std::unique_ptr<TWClass_Table> DATASEQ_CreateSummaryTable(bool withData) const;
    // Merges the sequence of the i-th name into column 4 + i, then sorts by depth.
    void DATASEQ_FillSummaryTable(const QStringList& names, TWClass_Table& summary) const;
    // Records of equal depth (compared as numbers) share one summary row.
    static void DATASEQ_AddSNDToSummaryTable(const TWClass_Table& sequence, TWClass_Table& summary,
                                             qsizetype column);
    // "... $TARGET[,3]$ = expression over $NAME$ tokens": the target sequence recalculated from the
    // others, record by record, through the record evaluation.
    void DATASEQ_CalculateFormula(const QString& formula);
    // The sequence as lines: LONGNAME, SNDNAME, a header with units, one line per record, numbers
    // in the user's format and separated by the user's list separator.
    void DATASEQ_ExportCsv(const TWClass_Table& table, const QString& name, QStringList& lines,
                           const QString& descriptor);

    // --- DATASEQ_: loading and field definitions ---
    // "TYPEGUID" of the registry record; empty without record or field.
    QString DATASEQ_GetTypeGUIDByDesc(const QString& descriptor) const;
    // The value field of the data-sequence type; none (the types are not read yet).
    const TWClass_FieldDef* DATASEQ_FindSystemValueFieldDef(const QString& typeGUID) const;
    // The depth field takes the units of the object type's data structure, the value fields
    // those of the type's value field.
    void DATASEQ_PrepareUnitSystemStructure(TWClass_Table& table, const QString& typeGUID) const;
    // The value fields become text fields with the units of the data structure's value field,
    // then the type's units apply when the registry record names a type.
    void DATASEQ_PrepareEditStructure(TWClass_Table& table, const QString& descriptor) const;
    // Reads the data table of a stored object once (a parent database is needed) and rebuilds
    // the sequence tables from it.
    void DATASEQ_CheckLoadData();
    // Empties the data table and the sequence tables; the next check reads them again.
    void DATASEQ_UnloadData();
    // With blobs: reads the blob of every sequence (of that name, ignoring case; empty: all) not
    // read since the object was loaded into its table, in the unit system when one is given, and
    // appends its records to the data table when asked. Without blobs: DATASEQ_CheckLoadData.
    void DATASEQ_CheckLoadGraphicData(bool addToDataTable, const QString& unitSystem,
                                      const QString& name = QString());
    void DATASEQ_CheckLoadGraphicData(bool addToDataTable, const QString& unitSystem,
                                      const QStringList& names);

    // --- DATASEQ_: design profiles ("_DPBE:", "_DPLE:", "_DPHE:" + name) in DesignProfile ---
    void DATASEQ_CreateDesignProfileTable();
    void DATASEQ_PrepareDesignProfileTable(const QString& profileName);
    void DATASEQ_UpdateDesignProfiles();
    // Kind 0 no depths, 1 the layer bottoms, 2 steps (inner bottoms 0.001 above, at and below).
    void DATASEQ_CreateDesignProfile(const QString& profileName, uint8_t kind);
    void DATASEQ_DeleteDesignProfile(const QString& profileName);
    void DATASEQ_RenameDesignProfile(const QString& newName);
    // The area under the profile curve down to the search depth; empty text below the last pair.
    void DATASEQ_CalculateDesignProfileArea(qsizetype depthField, qsizetype valueField, QString& result,
                                            double searchDepth) const;
    // The value at the search depth, interpolated between its neighbours; empty without both.
    void DATASEQ_CalculateDesignProfileInterpolate(qsizetype depthField, qsizetype valueField,
                                                   QString& result, double searchDepth) const;
    // "9" TAB name " [>DS:" name "]" per sequence, sorted by name.
    void DATASEQ_AddTableNamesLV(QStringList& list) const;
    // The short symbol of the sequence's value unit in the unit system; empty without a type.
    QString DATASEQ_GetSystemValueFieldUnit(const QString& descriptor, const QString& unitSystem) const;
    // The display name the object type's data-sequence types give the name in the list kind (0 all,
    // 1 cone penetration tests, 2 design profiles, 3 general data); the name when none does.
    QString DATASEQ_FindDataSequenceTypeDisplayName(int32_t listKind, const QString& name) const;
    // The data-sequence types of the object's type; none when the type defines none.
    const TWClass_DataSequenceTypesHolder* DATASEQ_GetDataSequenceTypes() const;
    // A node for the table (by descriptor, type or structure) with its field names, sorted, below
    // it; none without the structure.
    TWClass_BorlexTreeNode* TABLES_AddFieldNames(const QString& descriptor, TWClass_BorlexTree& tree,
                                                 const QString& prefix, TLTO_BuildFieldListOptions options,
                                                 TWClass_BorlexTreeNode* parentNode) const;
    TWClass_BorlexTreeNode* TABLES_AddFieldNames(uint16_t tableType, TWClass_BorlexTree& tree,
                                                 const QString& prefix, TLTO_BuildFieldListOptions options,
                                                 TWClass_BorlexTreeNode* parentNode) const;
    TWClass_BorlexTreeNode* TABLES_AddFieldNames(TWClass_TableStructure* structure, TWClass_BorlexTree& tree,
                                                 const QString& prefix, TLTO_BuildFieldListOptions options,
                                                 TWClass_BorlexTreeNode* parentNode) const;
    // The data-sequence node: the choices the options ask for ("(Automatic) " + the first sequence,
    // "none", the depth field) in that order, then every sequence sorted by name, as "SOND" + id
    // or, with lbtvo_SndForXY, ">DS:" + name, with its value unit in the unit system.
    void DATASEQ_BuildParameters(TWClass_BorlexTree& tree, TWClass_BorlexTreeNode* parentNode,
                                 const QString& unitSystem, TLTO_BuildFieldListOptions options) const;
    // The samples table with its fields as "-> " + name; the table's investigation type comes back.
    TWClass_BorlexTreeNode* DATASEQ_BuildSampleParameters(TWClass_BorlexTree& tree,
                                                          TWClass_BorlexTreeNode* parentNode,
                                                          QString& investigationType) const;
    // Every layer table with its fields as "-|  " + table + ":" + name, up to the first listed
    // table without structure.
    void DATASEQ_BuildLayerParameters(TWClass_BorlexTree& tree, TWClass_BorlexTreeNode* parentNode) const;
    // Depth/value tables for drawing (field 0 depth, 1 value) from a parameter text.
    void DATASEQ_CreateFromSamples(const QString& parameter, const QStringList& invids,
                                   TWClass_Table& destination, int32_t pointMode) const;
    void DATASEQ_CreateFromGenData(const QString& parameter, TWClass_Table& destination) const;
    void DATASEQ_CreateFromLayers(const QString& parameter, TWClass_Table& destination) const;
    // The first record at the depth with a value, else the last one at that depth; none.
    static TWClass_Record* DATASEQ_GetRecordByLG(const TWClass_Table& table, double depth);

    // --- UNITS_ and links ---
    // The unit type the values are stored in (bit 2 of the registry options: imperial).
    void UNITS_SetPrimary(TUnitType unitType);
    // Takes over the unit bits (2 and 3) of registry options.
    void UNITS_AssignLocRegOpt(uint32_t locRegOptions);
    // A link record of the table type: the object's INVID in fields 2 and 4, the linked INVID in 3
    // and its investigation type in 5.
    void TABLES_InsertLink(uint16_t tableType, const QString& inv, const QString& invType);
    // The parent database creates "KRUVSTV2" objects by its own procedure; false without one.
    bool RUNTIME_LocCreateKRUV() const;
    // The object is of type "KLENHA" or "ABDBSEP3" (the second form: "ABDBSEP3" only) and its
    // database one of the DELMO system; false without parent database.
    bool RUNTIME_LocEditDELMO() const;
    bool RUNTIME_LocEditDELMO_SEP3() const;

    // --- EDIT_: editing rules and checks of one record (the editors ask them) ---
    // The working table of a version of the kind's table set: a version of -1 becomes the first
    // version (1 for "KRUVSTV2" objects, else 0, when there is none); the index of its title record
    // and the title and detail descriptors come back. None without title structure.
    TWClass_Table* EDIT_PrepareVersion(TVersionTableType kind, int32_t& version, int32_t& versionRecordIndex,
                                       QString& masterTableDesc, QString& detailTableDesc);
    TWClass_Table* EDIT_PrepareVersion(TVersionTableType kind, int32_t& version);
    // The version the move reaches from the title record at versionRecordIndex (engd_Create: a new
    // one), its working table made and versionRecordIndex set to its title record; -1 when there
    // is none.
    int32_t EDIT_NavigateVersion(TVersionTableType kind, TEditorNavigation navigation,
                                 int32_t& versionRecordIndex);
    // The depth rules of a layer record whose depth-from or depth-to field is among the changed
    // fields: bottoms grow strictly from layer to layer, sub-layers stay within their main layer,
    // and the object types of the end-depth rule stay above the end depth. A record copied for
    // editing is placed by the record it was copied from (its BorlexTag, when that is a record of
    // the object's table). Findings go into validInfo; a passing check leaves it untouched.
    void Edit_ValidateLayerDepths(const TWClass_TableStructure& validateStructure,
                                  const TWClass_Record& validateRecord, const TWClass_IDList& fields,
                                  TTW_ValidInfo& validInfo);
    // The object's own checks of a record before it is taken over, after those of its table: the
    // layer depths, the Rupe entry rules and the rules of the customer data models. The first
    // finding ends them; they never raise.
    void Edit_ValidateRecordContent(TWClass_Record& validateRecord, const TWClass_IDList& fields,
                                    TTW_ValidInfo& validInfo);
    // The part of the field's code list that may be offered; true when a restriction applies.
    bool Edit_GetDictionaryRestriction(const TWClass_Record& editRecord, int32_t fieldIndex,
                                       const QString& defaultClassName,
                                       TDictionaryQueryRestriction& restriction);
    // Whether the field of the record may be edited now (read-only-after-create fields, fields
    // locked by the object type's own rules); true without table structure.
    bool Edit_CanEditField(const TWClass_Record& editRecord, int32_t fieldIndex);

    // --- TTABS_: temporary table sets and versions ---
    // A detail table (pipes 6, soundings 11, versioned layers 19, 1:n details 23) is split into a
    // set of one table per id ("ABRT", "SOND", "SV_V", "HNMT" + the id in 4 digits) for editing
    // and merged back before saving.
    static int32_t TTABS_GetTempTabID(const QString& descriptor);
    static QString TTABS_GetTempTabDesc(const QString& prefix, int32_t id);
    static TWClass_Table* TTABS_FindTempTable(const TWClass_Tables* set, int32_t id);
    // Ids 1 to 9 for pipes (6); the split field's values of the register or title table (10, 18,
    // 22) otherwise; ascending.
    void TTABS_CreateTempTableSet(uint16_t mainTableType, uint16_t detailTableType,
                                  std::unique_ptr<TWClass_Tables>& set, qsizetype splitField);
    void TTABS_CreateTempTables(uint16_t detailTableType, const QList<int32_t>& ids,
                                std::unique_ptr<TWClass_Tables>& set);
    // Writes the set back into the detail table and rebuilds it. Records keep their record ids;
    // new records get the next free ones. editedRecordID receives the record id of row
    // editedRow (1-based) of the set table editedSetID, -1 when there is none.
    void TTABS_UpdateTempTables(uint16_t detailTableType, std::unique_ptr<TWClass_Tables>& set,
                                int32_t editedSetID, int32_t editedRow, int32_t& editedRecordID);
    void TTABS_UpdateTempTables(uint16_t detailTableType, std::unique_ptr<TWClass_Tables>& set);
    TWClass_Table* TTABS_GetDetailTab(uint16_t tableType, int32_t id) const;
    // The title and detail descriptors of the kind and its version field (2; -1 undefined); true
    // when there is a title structure.
    bool TTABS_GetTITDesc(TVersionTableType kind, QString& titleDescriptor, qsizetype& versionField,
                          QString& detailDescriptor) const;
    TVersionTableType TTABS_GetVersionTableType(const QString& descriptor) const;
    static qsizetype TTABS_GetVersionFieldIndex(TVersionTableType kind);
    TWClass_Record* TTABS_GetGenRecordByVersion(TVersionTableType kind, int32_t version,
                                                qsizetype& groupField) const;
    int32_t TTABS_GetFirstVersion(TVersionTableType kind) const;
    // One above the highest version of the title table; 1 for an empty one, -1 without it.
    int32_t TTABS_GetNewVersionNumber(TVersionTableType kind) const;
    // The index under which plain well master records keep their version number.
    static constexpr qsizetype TTABS_GetWELLVersionFld() { return 4711; }
    // Copies one version of the version table into the plain table (version field taken out).
    void TTABS_PrepareWELLTable(int32_t version, uint16_t versionTableType, uint16_t plainTableType);
    void TTABS_PrepareWELLVersion(int32_t version);
    // Writes the edited plain table back into its version table under the version number.
    void TTABS_UpdateDataFromTempVersion(int32_t version, uint16_t plainTableType);
    // Deletes the title record of the version; layer and 1:n versions also lose their records
    // and give the first remaining version. -1 for other kinds or without title table.
    int32_t TTABS_DeleteVersion(TVersionTableType kind, int32_t version);
    // The detail table of a register record (types 10, 18, 22 by its field 2).
    TWClass_Table* TTABS_GetDetailTabByRegisterRecord(uint16_t tableType,
                                                      const TWClass_Record& registerRecord) const;
    // Types 18 and 22: the register record is empty.
    bool TTABS_RegisterRecordEmpty(uint16_t tableType, const TWClass_Table& registerTable,
                                   const TWClass_Record& registerRecord) const;
    // The detail table is missing, has no record or one empty record; soundings (10) only count
    // once their values were loaded.
    bool TTABS_DetailTabEmpty(uint16_t tableType, const TWClass_Record& registerRecord) const;
    int32_t TTABS_GetRecordVersion(const QString& descriptor, const TWClass_Record& record) const;
    // The layer structure (type 2, else 19); true when the object has its table.
    bool TTABS_HasLayerTab(QString& descriptor) const;
    // A table of the set with a copy of the structure under the new descriptor; none for an
    // unknown structure.
    TWClass_Table* TTABS_CreateNewVersionTable(TWClass_Tables& set, const QString& structureDescriptor,
                                               const QString& newDescriptor) const;
    // The title record of the version (appended with the title table's initial values when
    // missing) and the version's detail table: "SV_V"/"HNMT" + number in its set, or the plain
    // well master table of the version. None without title structure.
    TWClass_Table* TTABS_CreateNewVersion(TVersionTableType kind, int32_t version, int32_t& titleRow,
                                          QString& detailDescriptor, QString& titleDescriptor);
    // With well versions: the plain structures ("$%ABST" ...) the object type lacks, derived from
    // the version structures without the version field.
    void TTABS_PrepareTempASBVersionsStructures();
    // One line "name [number]" per well version title, in table order.
    void WELL_AddVersionNames(QStringList& list) const;
    // The number of the first title of that name; the first version's for an unknown or empty
    // name; -1 without well versions or titles.
    int32_t WELL_GetVersionByName(const QString& name) const;
    // The plain well-construction table types (3 to 8, 15) and their versioned forms (26 to 32).
    static bool WELL_IsPlainTableType(uint16_t type) { return (type >= 3 && type <= 8) || type == 15; }
    static bool WELL_IsVersionTableType(uint16_t type) { return type >= 26 && type <= 32; }
    // The table type of the table's description; 0 without structure or description.
    static uint16_t TABLES_TypeOf(const TWClass_Table& table);
    // The filter register rows of the version filters: a run-time copy whose records lose their
    // version field 2; the caller owns it.
    std::unique_ptr<TWClass_Table> WELL_CreateFILREGTable(const TWClass_Table& versionFilters) const;
    // The object type keeps its well construction in versions (a structure of type 26).
    bool WELL_HasVersions() const;
    // Brings the filters (type 8, or 31 for the version pipes 29) in line with the pipes of the
    // table: a pipe with a measuring-point code gets an INVID and a filter with its depths, other
    // pipes lose theirs; filters no pipe carries go. Pipes whose code cannot be checked (no
    // dictionary) stay as they are. True when a filter was added, changed or removed.
    bool WELL_CheckINVIDs(const QString& pipesDescriptor);
    // Sets the plain well tables and the category set aside while another version is shown;
    // RestoreCurentVersion puts them back.
    void WELL_SaveCurentVersion();
    void WELL_RestoreCurentVersion();

    // --- WELL_: well construction (borehole sections 4, backfill 5, pipes 6, special installations
    // 7, filters 8) and the picture lists the well column is drawn from ---
    // Tables 4, 15, 5, 6, 7 or 3 hold data; lockedINVIDs is left false: whether measurements
    // already use the pipes' INVIDs is for the database to tell.
    bool WELL_HasData(bool& lockedINVIDs) const;
    // The diameter of the first borehole section with top <= depth <= bottom; false and 0 otherwise.
    bool WELL_FindBoreholeDiameter(int32_t& diameter, double depth) const;
    // The text macro of the block's table: the object type's default macro, else the built-in one.
    void WELL_CreateDefaultTranslations(uint8_t languageNumber, TWellTableTextSettings& block) const;
    // Places one construction text in the middle of its element (moved once towards the bottom when
    // another text is closer than 0.5).
    void WELL_InsertWellText(TSVO_WellTextPics& texts, uint8_t align, QString& text, bool drawMarker,
                             const QString& newText, int32_t halfDum, int32_t folgDum, double bottom,
                             double top) const;
    // The whole well column; true when any depth was collected. hidePipes are the pipe strings 1-9.
    bool WELL_CalcPictures(uint8_t signLanguage, uint8_t textLanguage, bool& backfillWidth, bool& correction,
                           int32_t& pipeStart, int32_t& pipeDistance, int32_t& maxWidth, double& maxDepth,
                           double& minDepth, TSVO_WellTextPics& texts, TSVO_WellDepthPics& depths,
                           TSVO_WellPics& specialPics, TSVO_WellPics& pipePics,
                           TSVO_BackFillPics& backfillPics, double angleFactor,
                           const std::array<bool, 9>& hidePipes, bool hideSpecial, bool hideBorehole,
                           const TWellTextSettings& textSettings, int32_t correctionPercent);
    // Backfill and borehole sections; the largest backfill width.
    int32_t WELL_CalcBackFillPics(uint8_t signLanguage, uint8_t textLanguage, bool& backfillWidth,
                                  double& minDepth, double& maxDepth, TSVO_WellTextPics& texts,
                                  TSVO_WellDepthPics& depths, TSVO_BackFillPics& backfillPics,
                                  double angleFactor, bool hideBorehole,
                                  const TWellTextSettings& textSettings);
    // The pipes of the pipe strings; the number of non-empty strings, the largest diameter in
    // maxDiameter.
    int32_t WELL_CalcWellPictures(uint8_t signLanguage, uint8_t textLanguage, double& minDepth,
                                  double& maxDepth, TSVO_WellTextPics& texts, TSVO_WellDepthPics& depths,
                                  TSVO_WellPics& pipePics, double angleFactor,
                                  const std::array<bool, 9>& hidePipes, const TWellTextSettings& textSettings,
                                  int32_t& maxDiameter);
    // The special installations; their largest diameter.
    int32_t WELL_CalcSpecialPictures(uint8_t signLanguage, uint8_t textLanguage, double& minDepth,
                                     double& maxDepth, TSVO_WellTextPics& texts, TSVO_WellDepthPics& depths,
                                     TSVO_WellPics& specialPics, double angleFactor, bool hideSpecial,
                                     const TWellTextSettings& textSettings);
    // One picture per measuring-point pipe for legends; true when any.
    bool WELL_CalcFILPics(uint8_t signLanguage, TSVO_WellPics& filterPics) const;
    // The pipe string index, record id and row of the pipe with the INVID (a later string wins); -1
    // in all three when none.
    void WELL_FindInvIDInRTTabs(const QString& invid, int32_t& stringIndex, int32_t& recordID,
                                int32_t& row) const;
    // Appends construction records for importers; nothing when the object type lacks the table.
    void WELL_AddBohrloch(int32_t diameter, double bottom, double top);
    // Kind 1 a water barrier, 2 a gravel pack, others only the depths.
    void WELL_AddVerfullung(uint8_t kind, double bottom, double top);
    // A filter pipe with its filter record, both with one new INVID.
    void WELL_AddFilter(int32_t pipeString, const QString& material, double diameter, double bottom,
                        double top);
    // Replaces the INVIDs of the pipes and filters by the map ("old=new"); filters take their record
    // id from the record-id map of the new INVID.
    void WELL_ChangeInvIds(const QStringList& invidMap, const QStringList& recordIDMap);
    // Copies the whole construction of the source object into this one.
    void WELL_AssignData(const TWClass_BorlexObject& source);
    // Every filter INVID of this object occurs among the import object's, moved to this object.
    bool WELL_CheckFilters(const TWClass_BorlexObject& importObject) const;

    // --- INVID_: investigation ids ---
    // The investigation type of the master-data structure; "???" without one.
    QString INVID_GetLocationInvType() const;
    QString INVID_GetTableInvType(uint16_t tableType) const;
    QString INVID_GetLocationINVID() const;
    QString INVID_GetINVIDByDataSourcePosition(int32_t dataSourceType, int32_t position) const;
    // Rewrites the INVIDs of every table of the type, keeping the running numbers; a location
    // number of -1 keeps the object's, an empty investigation type takes the table's own.
    void INVID_ChangeTableINVID(uint8_t tableType, qsizetype invidField, int32_t newLocationID,
                                const QString& newInvType, const QString& newProjectID);
    void INVID_ChangeASBINVID(const QString& newProjectID, int32_t newLocationID);
    void INVID_ChangePRBINVID(const QString& newProjectID, int32_t newLocationID);
    void INVID_ChangeINVID(const QString& newProjectID, int32_t newLocationID);
    static QString INVID_ChangeObject(const QString& invid, const QString& newProjectID,
                                      int32_t newLocationID);
    QString INVID_ChangeObject(const QString& invid) const;
    static void INVID_ListChangeObject(QStringList& list, const QString& newProjectID, int32_t newLocationID);
    // Link tables (type 12): field 2 gets the new project and location, field 3 (the linked
    // object) the new project only. Record states stay.
    void INVID_ChangeLinks(const QString& newProjectID, int16_t newLocationID);
    // The display name of a measuring point: the location's LONGNAME, or "name (from - to)" of the
    // filter or sample that carries the INVID (the sample's when both do).
    QString INVID_GetLongName(const QString& invid);
    QString INVID_GetLongNameByDataSourcePosition(int32_t dataSourceType, int32_t position);
    // A picking list: kind 1 the location, 2 the filters, 3 the samples, as "name<TAB>[INVID]".
    void INVID_GetInvIDList(int32_t kind, TBorlexStringList& list);
    // Appends the INVIDs of the type (1, 8, 9) that lie in the frame INVID (when given), pass the
    // type values of the type field (in the list, or not in it with exclude) and the selection.
    void INVID_PrepareINVIDs(uint16_t invidType, const QString& frameINVID, TBorlexStringList& result,
                             const QString& selection, bool exclude, const QString& typeFieldName,
                             const QString& typeValues);
    void INVID_PrepareINVIDs(uint16_t invidType, TBorlexStringList& result);
    // The language number of the well-design table drawn, else GetLanguageID.
    int32_t TRC_GetASBDrvNumb() const;
    int32_t TRC_GetPRBDrvNumb() const;
    int32_t TRC_GetDrvNumb(const QString& tableDescriptor) const;

    // --- LAYERS_: the layer depth model ---
    // Layer tables (types 2, 19, 40) hold one record per layer (plain tables) or main layers
    // (counter 0) with their components (same layer id, counter above 0). Depths grow downwards
    // from 0; a negative depth-to value of a plain table is the top of a layer above the reference
    // level. HG is the top and LG the bottom of a layer. Reading never changes a record; a text that
    // is no number reads as 0.
    //
    // Top and bottom of the record's layer; the flags tell that a component took that value from its
    // main layer (its own depth is empty). 0 and 0 without record or table.
    void LAYERS_GetLayerBegEnd(const TWClass_Table& table, const TWClass_Record* layerRecord,
                               double& depthFrom, double& depthTo, bool& hgCalculated,
                               bool& lgCalculated) const;
    void LAYERS_GetLayerBegEnd(const TWClass_Table& table, const TWClass_Record* layerRecord,
                               double& depthFrom, double& depthTo) const;
    void LAYERS_GetLayerBegEnd(const QString& tableDescriptor, const TWClass_Record* layerRecord,
                               double& depthFrom, double& depthTo) const;
    // The range of the main layer of the layer id and its value of extFld (empty for an empty name
    // or a missing layer).
    QString LAYERS_GetMainFromTo(const TWClass_Table& table, int32_t actLayerId, const QString& extFld,
                                 double& depthFrom, double& depthTo) const;
    QString LAYERS_GetMainFromTo(const QString& tabDesc, int32_t actLayerId, const QString& extFld,
                                 double& depthFrom, double& depthTo) const;
    // The first main layer with HG < depth <= LG; depth 0 belongs to the layer whose top is 0.
    TWClass_Record* LAYERS_GetRecordByDepth(const QString& tabDesc, double depth) const;
    // One step of the running range over the main layers (hg and lg start at 0, hg := lg after each
    // layer): lg and, for layers above the reference level, hg of layer i. False for the last record
    // of a null-based plain table, whose value only closes the column. isDepthNumb is the table's
    // component flag.
    bool LAYERS_CheckRecordRange(const TWClass_Table& table, const TWClass_Record& layerRecord, int32_t i,
                                 bool isNullBased, bool isDepthNumb, int32_t depthFromFld, int32_t depthToFld,
                                 double& hg, double& lg) const;
    // Appends the records (main layers, each followed by its components when asked) and returns how
    // many the list then holds; 0 without table.
    int32_t LAYERS_GetLayerRecordPointers(const QString& tabDesc, bool withSubs,
                                          QList<TWClass_Record*>& resultRecords) const;
    // The components of the layer (the list cleared first).
    int32_t LAYERS_GetLayerComponents(const TWClass_Table& layerTab, int32_t layerIDFld, int32_t layerID,
                                      int32_t layerCntFld, QList<TWClass_Record*>& comps) const;
    // The smallest and greatest own depth of the layer's components; false (1.7E38 and -1.7E38)
    // when there is none.
    bool LAYERS_GetSubMinMax(const QString& tabDesc, int32_t actLayerId, double& minDepth,
                             double& maxDepth) const;
    // Creates the table when missing and the layer records up to recordIndex (main layers for layer
    // id -1, else components of the layer); with doInsert one record at an existing position.
    bool LAYERS_RecordNeeded(const QString& tabDesc, int32_t recordIndex, int32_t layerID, bool doInsert,
                             bool useDefs);
    // Deletes the record (a main layer of a component table with its components).
    void LAYERS_DeleteRecord(const QString& descriptor, int32_t recordIndex, int32_t layerID);
    // The layers reach the object's final depth (or the table is empty, or the check was done).
    bool LAYERS_CheckLastDepth(const QString& tabDesc);
    // --- Depth selection: selectors of a pre-selection that test a layer table ---
    // The layer table structure (types 2, 19, 40) the selector tests and its table in usedTable;
    // none for a selector without expression (or one whose expression cannot be built), a
    // data-type selection, a has-any condition or a table that is no layer table.
    TWClass_TableStructure* LAYERS_IsDepthSelector(const TWClass_Selector& selector,
                                                   QString& usedTable) const;
    // Whether any selector of the pre-selection tests a layer table; false without one.
    bool LAYERS_HasDepthSelection(const TWClass_PreSelection* preSelection) const;
    // Whether every depth selector holds for the layer at bottomDepth: a record table needs a layer
    // there whose record matches the selector's expression; a ground-description table without
    // borehole layer data passes. True without pre-selection.
    bool LAYERS_CheckDepthSelection(const TWClass_PreSelection* preSelection, double bottomDepth) const;

    // --- LAYERS_: the layer tables offered to users and chosen automatically ---
    // Display name + " [" + descriptor + "]" for the layer tables (types 2 and 40) and every layer
    // version table of the object; with the ground-description types when asked.
    void LAYERS_AddTableNames(TBorlexStringList& list, bool addUGLDescriptionTypes) const;
    // The same entries sorted, each as "23" + tab + entry for a list view (image 23).
    void LAYERS_AddTableNamesLV(TBorlexStringList& list, bool addUGLDescriptionTypes) const;
    // The layer table to use: the first filled candidate that is a main table, else the first
    // filled one; empty when none holds layers.
    QString LAYERS_AutoFindTable() const;

    // --- LAYERS_: sign parts, norm texts and special texts of coded layer fields ---
    // A missing or unloaded dictionary gives no parts and no text.
    void LAYERS_CalulateFieldSignParts(const TWClass_Record& layerRecord,
                                       const TWClass_TableStructure& layerStructure, int32_t fieldNr,
                                       TWBO_GAnteile& gAnteile, TConsistencyRefs& konsistenz,
                                       const QString& dictionaryDesc, int32_t anLangDrv) const;
    // Sign level 1 to 3, or 0 for the first of the levels 1, 2, 3 that gives parts.
    void LAYERS_CalulateRecordSignParts(const TWClass_Record& layerRecord,
                                        const TWClass_TableStructure& layerStructure, int32_t aTrcDrv,
                                        uint8_t whatSignUse, TWBO_GAnteile& gAnteile,
                                        TConsistencyRefs& konsistenz) const;
    QString LAYERS_CalculateRecordNormText(const TWClass_Record& layerRecord,
                                           const TWClass_TableStructure& layerStructure,
                                           int32_t translateLanguage, uint8_t whatSignUse,
                                           bool mainComponentsOnly, bool longText) const;
    // The codes of one code group as text of the kind.
    QString LAYERS_CalculateRecordSpecialText(const TWClass_Record& layerRecord,
                                              const TWClass_TableStructure& layerStructure, int32_t aTrcDrv,
                                              int32_t sonderCode, TWB_WhatText whatText) const;
    // The long names of the fields of the sign level, one per line (CR).
    QString LAYERS_GetSignLevelFieldNames(const QString& tabDesc, uint8_t whatSignUse) const;

    // --- LAYERS_: layer pictures ---
    void LAYERS_CalculateRecordPicture(const TWClass_Record& layerRecord,
                                       const TWClass_TableStructure& layerStructure, int32_t aTrcDrv,
                                       uint8_t whatSignUse, TLayerSignType layerSignType,
                                       TLayerSign& createdSign, TConsistencyRefs& konsistenz) const;
    // The pictures of the layers of a layer table, with the list's settings; true when pictures
    // were made.
    bool LAYERS_CalculateTablePictures(const QString& tabDesc, uint8_t signLevel, TSVO_LayerPics& resDINPic,
                                       int32_t& breakProz) const;
    bool LAYERS_CalculateMergedTablePictures(const QString& tabDesc, TSVO_LayerPics& resDINPic) const;
    bool LAYERS_ComponentsKWEP_Z1(const QString& tabDesc, const QString& layerTypeField,
                                  TSVO_ComponentPics& resCOMPic) const;
    bool LAYERS_ComponentsW1(const QString& tabDesc, TSVO_ComponentPics& resCOMPic) const;
    bool LAYERS_CalcSpezialPictures(const QString& tabDesc, int32_t spezCode, bool useComponentData,
                                    TSVO_SpecialPics& resGrf) const;

    // --- LAYERS_: Rupe layer texts and validation ---
    // The plain-language text of the components (what 34) or the attributes of a "RUPESCHV" record.
    QString LAYERS_CalcRUPETextDS(const TWClass_Record& layerRecord, const QString& tabDesc, int32_t what,
                                  int32_t aTrcDrv) const;
    void LAYERS_GetRUPESchichtInfo(const TWClass_Record* record, const TWClass_TableStructure* structure,
                                   bool& isRUPEW, bool& isRUPEK, bool& isRUPEABF, bool& hasRegStrat) const;
    QString LAYERS_GetRUPERegStratClassData(const QString& chronoStrat, const QString& chronoDic,
                                            int32_t& codeCount, bool& alterOK);
    // The Rupe entry rules of the listed fields; false with the finding in validInfo.
    bool LAYERS_RUPEValidation(const TWClass_TableStructure& validateTableStructure,
                               const TWClass_Record& validateRecord, const TWClass_IDList& fields,
                               TTW_ValidInfo& validInfo);

    // --- LAYERS_: SEP3 layer versions ("SV_V" + number in four digits) ---
    bool LAYERS_GetVersionByIntGruppe(const QString& grpDesc, bool autoTab, QString& versDesc) const;
    QString LAYERS_GetSVDescByVersionName(const QString& svVersionName) const;
    QString LAYERS_GetVersionNameBySVDesc(const QString& descriptor) const;
    int32_t LAYERS_GetSVVersionCount() const;
    QString LAYERS_GetSEPTabDesc() const;
    bool LAYERS_TableHasIntKlassen(int32_t anSvzID) const;
    void LAYERS_SetIntGruppe(int32_t anSvzID, const QString& anIntGrp);
    bool LAYERS_SEP3SchichtVersionIsERST(int32_t aVersion) const;
    // The new version number, -1 on failure.
    int32_t LAYERS_CopyVersion(int32_t actVersion, int32_t& versionRecordIndex);
    TWClass_Record* LAYERS_FindSEP3LayerVersionRecord(const QString& aVersionCode,
                                                      QString& aLayerVersionDesc) const;
    TAssignLayerVersionResult LAYERS_AssignSEP3Version(const TWClass_BorlexObject& sourceBorlexObject,
                                                       const QString& aVersionCode);
    void LAYERS_RemoveSEP3Versions(const QStringList& aRemoveLayerVersions);
    QString LAYERS_GetBestKRUV2() const;

    // --- LAYERS_: layer text macros ---
    QString LAYERS_GetDefaultMacro(const QString& tableDesc, const QString& dataSourceDesc,
                                   int32_t translateLanguage, TWB_WhatText whatText) const;
    // Adds the text of one layer (and, with resSubs, the texts of its components).
    void LAYERS_CalculateRecordMacro(const TWClass_Table& table, TWClass_Record& gRecord, double hg,
                                     double lg, const QString& macro, int32_t translationID,
                                     const TLTO_CalculatedLocTypeVars* calcVars, TSVO_TransOpts transOpts,
                                     TSVO_LayerTexts& resTxte, TSVO_SubLayerTexts* resSubs);
    QString LAYERS_CalculateRecordMacro(const TWClass_Table& table, TWClass_Record& gRecord,
                                        const QString& macro, int32_t translationID,
                                        TSVO_TransOpts transOpts);
    // The texts of every layer of the table (dataTable when given, else the table of tabDesc).
    // depthDecimals, when 0 or more, formats the layer's own depth fields and depth values with
    // that many decimals (a field token with a format of its own keeps it), as a layer column
    // shows its depth labels; below 0 the depth field's decimals hold.
    void LAYERS_CalculateMacro(const TWClass_Table* dataTable, const QString& tabDesc, int32_t aTRCDrv,
                               double von, double bis, bool autoRange, TSVO_TransOpts transOpts,
                               const QString& macro, double angleFactor, TSVO_LayerTexts& resTxte,
                               TSVO_SubLayerTexts* resSubs, int depthDecimals = -1);

    // --- TRANSLATE_: text macros ---
    // "$"-tokens (fields of the record or of other tables, object-type variables, constants),
    // "%CALC[...]" formulas and "{a|b}" alternatives expanded for this object, in that order. The
    // language 0 is the object's own; calcVars and record may be none. Never raises for the
    // content of the macro or of the values; an empty macro gives an empty text.
    QString TRANSLATE_RecordData(const QString& textMacro, int32_t translateLanguage,
                                 const TWClass_Record* translateRecord,
                                 const TWClass_TableStructure* tableStructure,
                                 const TLTO_CalculatedLocTypeVars* calcVars, const QString& anInvid,
                                 TSVO_TransOpts transOpts);
    QString TRANSLATE_RecordData(const QString& textMacro, int32_t translateLanguage,
                                 const TWClass_Record* translateRecord,
                                 const TWClass_TableStructure* tableStructure,
                                 const TLTO_CalculatedLocTypeVars* calcVars, TSVO_TransOpts transOpts);
    QString TRANSLATE_RecordData(const QString& textMacro, int32_t translateLanguage,
                                 const TWClass_Record* translateRecord,
                                 const TWClass_TableStructure* tableStructure, TSVO_TransOpts transOpts);
    // The same against the general data.
    QString TRANSLATE_GeneralData(const QString& textMacro, int32_t translateLanguage,
                                  const TLTO_CalculatedLocTypeVars* calcVars, const QString& anInvid,
                                  TSVO_TransOpts transOpts);
    QString TRANSLATE_GeneralData(const QString& textMacro, int32_t translateLanguage,
                                  TSVO_TransOpts transOpts);
    // The field that receives generated descriptions ("GEOLDESC" in layer tables, else "DESCRIPT"),
    // -1 when there is none.
    int32_t TRANSLATE_GenerateDescriptionGetInfo(const TWClass_TableStructure& tableStructure,
                                                 QString& gDescName) const;
    void TRANSLATE_GenerateDescription(TWClass_Record& translateRecord,
                                       const TWClass_TableStructure& tableStructure, int32_t gDescNr,
                                       int32_t actLayerID);
    // The fields and variables a macro editor offers for the table.
    void TRANSLATE_BuildParameters(const QString& tabDesc, TWClass_BorlexTree& tree,
                                   TWClass_BorlexTreeNode* parentNode, bool addLocVars) const;
    // The display names of the "HNMT" working tables.
    void HNM_AddTableNames(TBorlexStringList& list) const;
    void HNM_AddTableNamesLV(TBorlexStringList& list) const;

    // --- GWATER_: groundwater levels ---
    // The levels of the object by its object type; a "$FIELD$" descriptor reads one level of kind 1
    // from the general data (raises the conversion error for a value that is no number). Kinds to
    // remove apply to the general procedure.
    bool GWATER_CalculatePictures(const QString& tabDesc, TSVO_GWaterPics& pics,
                                  const QList<uint8_t>& kindsToRemove = {});
    bool GWATER_CalculateOENORM(const QString& gwTab, TSVO_GWaterPics& gwPics) const;
    bool GWATER_CalculateW1W2(const QString& gwTab, TSVO_GWaterPics& gwPics) const;
    bool GWATER_CalculateR1(const QString& gwTab, TSVO_GWaterPics& gwPics) const;
    bool GWATER_CalculateZ1(const QString& gwTab, TSVO_GWaterPics& gwPics) const;
    bool GWATER_CalculateBotswana(const QString& gwTab, TSVO_GWaterPics& gwPics) const;
    bool GWATER_CalculateHOMP(const QString& gwTab, TSVO_GWaterPics& gwPics) const;
    // The depth of the first level of kind 1, else of kind 4.
    bool GWATER_GetHighestValue(const QString& gwTab, double& gw);
    // Groundwater tables of fixed field names: "GWF", "GWS", "GW", "GWV", "GWR" with date, time and
    // comment (the date shown once per record), and the generation-3 layout.
    bool GWATER_CalculateSEP3(const QString& gwTab, TSVO_GWaterPics& gwPics) const;
    bool GWATER_CalculateW3(const QString& gwTab, TSVO_GWaterPics& gwPics) const;
    // Levels from master-data fields or from the "QPNWATLV" table.
    bool GWATER_CalculateKUBRAN(TSVO_GWaterPics& gwPics);
    bool GWATER_CalculateQPN(TSVO_GWaterPics& gwPics) const;
    bool GWATER_CalculateZambia(TSVO_GWaterPics& gwPics);
    // One level from master-data fields (or from the fields of a record) when the depth field has a
    // value.
    void GWATER_AddGWaterPic(TSVO_GWaterPics& gwPics, uint8_t kind, const QString& dateField,
                             const QString& depthField);
    void GWATER_AddGWaterPic(TSVO_GWaterPics& gwPics, uint8_t kind, const QString& dateField,
                             const QString& depthField, const TWClass_Record& record) const;
    // Master-data sign fields and the groundwater codes in the coded fields of the table; codes of
    // the kinds to remove are taken out of the field values. False without the table.
    bool GWATER_CalculateGeneral(const QString& tabDesc, TSVO_GWaterPics& gwPics,
                                 const QList<uint8_t>& kindsToRemove);

    // --- Neighbour services: samples, filters ---
    // The sample (type 9, INVID in field 2) with the INVID; false without table or match.
    bool SAMPLES_FindSampleByInvID(const QString& invid, TWClass_Record*& record,
                                   TWClass_TableStructure*& structure) const;
    // The filter (type 8, field 2; without such a table type 31, field 3) with the INVID.
    bool WELL_FindFilterByInvID(const QString& invid, TWClass_Record*& record,
                                TWClass_TableStructure*& structure) const;

    // ==== Samples, full text, derived values, units, SEP text, foundation analysis ====
    // --- SAMPLES_: the sample table (type 9: INVID in field 2, top 3, bottom 4) ---
    // What the sample column of a log asks for.
    struct TSamplePicturesRequest
    {
        int32_t ATRCDrv = 0; // language of the signs
        int32_t TRCTx = 0;   // language of the label texts
        double Von = 0.0;
        double Bis = 0.0;
        double Angle = 1.0;
        // The pictures span the samples' own ranges; otherwise the ranges are cut to Von..Bis.
        bool Auto = true;
        QString SymbolField;
        QString Macro;
        QString PBArten;
        QString PBArtenField;
        bool PBArtenAsExcl = false;
        QString OptionalSelection;
        QString SampleBegField;
        QString SampleEndField;
    };
    // Copies of the samples with von < bottom <= bis of the listed kinds (comma separated, empty:
    // all) in a table of the caller; none when nothing is chosen.
    std::unique_ptr<TWClass_Table> SAMPLES_CreateSampleList(double von, double bis,
                                                            const QString& sampleTypes);
    // The samples of one layer record: from the bottom of the record before it (0 for the first).
    std::unique_ptr<TWClass_Table> SAMPLES_CreateSampleList(const QString& layerDesc, int32_t recordIndex,
                                                            int32_t layerID);
    // "$" + the name of the bottom field + "$"; empty without sample table.
    QString SAMPLES_CreateDefaultTranslation() const;
    // Gives every sample of the table (when it is of type 9) without INVID a new one.
    void SAMPLES_CheckInvIds(const QString& sampleDesc);
    // The "SMP_COND" value of the sample with the INVID; false without field or sample.
    bool SAMPLES_GetSampleCondition(const QString& invid, TWClass_Record*& sampleRecord,
                                    int32_t& conditionField, int32_t& conditionValue) const;
    // 0 pictures made, -1 none made, -2 no sample table, no such begin or end field, or no sample
    // chosen.
    int32_t SAMPLES_CalculatePictures(const TSamplePicturesRequest& request, TSVO_SamplePics& resPRBPic);

    // --- LAYERS_: layer tables as full text ("/" between the fields, one line per layer) ---
    // Lines of main layers from the depth-to field on, lines of components ("  >from-to/...") in
    // component tables; each line carries its record as object. maxFields -1 shows every field.
    // The export form writes "." and ends lines with "$"; mainTabDef and subTabDef, when both are
    // given, receive the columns of main and component lines.
    void LAYERS_CreateFullText(const QString& tabDesc, TBorlexStringList& theText, int32_t maxFields,
                               bool forSEPExport, QChar decSep, bool& hasComponents,
                               TWClass_TableStructure* mainTabDef, TWClass_TableStructure* subTabDef) const;
    void LAYERS_CreateFullTextEditor(const QString& tabDesc, TBorlexStringList& theText, QChar decSep,
                                     bool& hasComponents, TWClass_TableStructure* mainTabDef,
                                     TWClass_TableStructure* subTabDef) const;
    void LAYERS_CreateFullTextSEPExport(const QString& tabDesc, TBorlexStringList& theText) const;
    // Writes the lines of a plain layer table back: only changed values are written and mark their
    // record. A numeric part that is no number leaves the whole table as it was (false, the line
    // number from 1 in failedLine).
    bool LAYERS_UpdateFullText(const QString& tabDesc, const TBorlexStringList& theText,
                               int32_t* failedLine = nullptr);
    // The same for a component table; memoLines (the editor's lines) take the records as objects.
    bool LAYERS_UpdateFullTextComponents(const QString& tabDesc, const TWClass_TableStructure& mainTabDef,
                                         const TWClass_TableStructure& subTabDef,
                                         const TBorlexStringList& theText, TBorlexStringList* memoLines,
                                         int32_t* failedLine = nullptr);
    // 0 usable; 1 no structure; 3 a value holds "/"; 4 records cannot be inserted or deleted; 5 a
    // component table other than the SEP3 layer tables; 6 a field from index 2 on is read-only.
    uint8_t LAYERS_CanUseFullEditor(const QString& tabDesc) const;
    // The index of the last record with an error, -1 for none; without log the first error ends it.
    int32_t LAYERS_CheckSyntax(const QString& tabDesc, TBorlexStringList* errorLog);

    // --- LAYERS_: table lists, preview, AGS lines ---
    bool LAYERS_IsDINFormularTabDesc(const QString& desc) const;
    // Fills the own draw table with the layer recordIndex of the source's data table, scaled so
    // that it ends at layerHeight. Ground-description data are not carried yet.
    void LAYERS_LayerPreview_Change(const TWClass_BorlexObject& sourceObject,
                                    const QString& dataTableDescriptor, const QString& drawTableDescriptor,
                                    int32_t recordIndex, double layerHeight);
    // Ground units and the extent of the ground descriptions: nothing without ground-description
    // boreholes, which this program does not carry yet.
    void LAYERS_AddGroundUnitData(TWClass_Table& dataTable, TWClass_Table& depthTable,
                                  const QString& groundUnitField) const;
    void LAYERS_UGL_GetMinMaxDepth(double& top, double& bottom) const;
    // One layer of ground descriptions as the AGS lines take it.
    struct TAGSLayer
    {
        double Top = 0.0;
        double Bottom = 0.0;
        QString Description;
        QString LegendNumber;
        QString LegendName;
        QString GroundUnit;
        QString BGSCode;
        QString BGSText;
        struct TSub
        {
            bool TopDefined = false;
            bool BottomDefined = false;
            double Top = 0.0;
            double Bottom = 0.0;
            QString Description;
        };
        std::vector<TSub> SubLayers;
    };
    // Appends the GEOL and DETL lines and the abbreviations of the layers of the ground
    // description (descriptor, optionally ":" and the description type), keyed by the long name;
    // answers the error of the AGS legend calculation, empty when it ran or there are no layers.
    QString LAYERS_ToAGS(QStringList& geolList, QStringList& detlList, QStringList& abbrList, bool ags31,
                         const QString& descriptionTypeDesc);
    // The lines of the layers for the hole key (3.1 form with "<CONT>" lines, or the 4 form).
    static void LAYERS_AGSLines(const QString& holeKey, const std::vector<TAGSLayer>& layers, bool ags31,
                                QStringList& geolList, QStringList& detlList, QStringList& abbrList);
    // The number of values replaced in the field; a table or field that may not be edited sets
    // wasReadOnly and changes nothing.
    int32_t TABLES_SearchAndReplace(const QString& tabDesc, const QString& fieldName, const QString& toSearch,
                                    const QString& toReplace, bool& wasReadOnly, bool withWildCard);

    // --- SVQ_, UGL_, DYNMESDATA_: ground descriptions, layer-query texts, dynamic tables ---
    void SVQ_GroundDescriptionPrepareTable(const QString& dataSource, TWClass_Table& layerTable) const;
    bool SVQ_CalcWLQTexte(const QString& txFormel, const TSVO_LayerPics* dinPics, TSVO_LayerTexts& resTxte);
    void SVQ_GroundDescriptionCreateAGSLegend(const QString& descriptionTypeDesc, QString& result);
    // The layer-query syntax of the object type and table: -1 while no syntax is registered.
    int32_t SVQ_GetSyntaxWLS(const QString& desc) const;
    int32_t SVQ_GetSyntaxGLS(const QString& desc) const;
    void SVQ_CheckSchichtSyntaxWLS(const QString& desc, const TWClass_Table& table, QString& result,
                                   const TWClass_Record& record) const;
    void SVQ_CheckSchichtSyntaxGLS(const QString& desc, const TWClass_Table& table, QString& result,
                                   const TWClass_Record& record) const;
    bool UGL_Borehole_InvalidConfigFile() const;
    void UGL_AddDescriptionTypesListToSamples(TBorlexStringList& list, const QString& mesKennung) const;
    void DYNMESDATA_BuildParameters(TWClass_BorlexTree& tree, TWClass_BorlexTreeNode* parentNode,
                                    TLTO_BuildFieldListOptions options, const QString& dataTableDesc) const;
    void DYNMESDATA_AddTableNames(TBorlexStringList& list) const;
    TWClass_Table* DYNMESDATA_FindTable(const QString& dataTableDesc) const;

    // --- Edit_: values derived after a field change ---
    // Formulas, derived coordinates, map sheet, district, elevation, archive number, layer fields
    // and the fields whose code-list offer follows the changed one. Values set go into the record
    // and their indexes into calculatedFields (each once).
    void Edit_FieldContentChanged(TWClass_Record& editRecord, int32_t fieldIndex,
                                  TWClass_IDList& calculatedFields, TWClass_IDList& dictionaryRefreshFields,
                                  QString& calculationMessage);
    void Edit_CalculateObjectFormulas(TWClass_Record& editRecord, int32_t fieldIndex,
                                      TWClass_IDList* calculatedFields);
    // "XCOORD", "YCOORD" and "KSYS" of the general data are all non-zero.
    bool Edit_YIRM_HasValidCoordinates();
    bool Edit_PrepareYIRM_DictionaryBPKART();

    // --- UNITS_, UNITSYSTEM_: stored and shown units ---
    bool UNITS_LocRegOptImperialUnit() const { return (LocRegOptions & 4u) != 0; }
    bool UNITS_ShowLocRegOptImperialUnit() const { return (LocRegOptions & 8u) != 0; }
    void UNITS_SetLocOptionsImperialUnit(bool setOn);
    void UNITS_SetLocRegOptShowUnit(TUnitType showUnit);
    // ShowImperialUnit and ActConversionType from LoadedUnitType and the registry options.
    void UNITS_PrepareConversionType();
    void UNITSYSTEM_ConvertValues(const QString& unitSystem);
    void UNITSYSTEM_PrepareGraphicStructure(const QString& unitSystem);

    // --- IMPORT_, EXPORT_: the SEP1 text of one object ---
    // One item of the well-construction lines 14 to 18 of a SEP1 text: a borehole section (kind 0),
    // a filter (1) of filter kind Number, or a filling (2) of filling kind Number.
    struct TSEP1WellRow
    {
        uint8_t Kind = 0;
        uint8_t Number = 0;
        double Top = 0.0;
        double Bottom = 0.0;
        double Diameter = 0.0;
        QString Material;
    };
    // Adds the well rows read from a SEP1 text to the well construction.
    void IMPORT_AddSEP1WellRows(const std::vector<TSEP1WellRow>& rows);
    // 0 done; 1 no general-data structure; 2 fewer lines than the filter needs; 3 no layer table.
    // A damaged layer or header value raises EBorlexError with the line number and leaves the
    // object as it was.
    int32_t IMPORT_ReadSEP1(const QStringList& sep1, const TSVO_SEPFltr& impFltr, int32_t meridian,
                            const QString& saveX, const QString& saveY);
    void IMPORT_RecodeSEPRecord(TWClass_Record& record, const TWClass_TableStructure& tabDef) const;
    // 0 done; 1 no general-data structure; 2 no filter for the object type; 3 no layer table.
    int32_t EXPORT_WriteSEPToStrings(const TSVO_SEPFltrs& filters, QStringList& resultStrings);

    // --- TORVID_: foundation-analysis objects ---
    bool TORVID_IsResultObject();
    void TORVID_SetCoords(const TWClass_Table& sourceTable);
    QString TORVID_ConfigVersion() const;
    // The values that belong to a general-data field add it (name with fldNamePrefix, long name
    // with longNamePrefix) and a field of the same name + "_UNIT" to the structure, and the general
    // data take their display text and unit.
    void TORVID_AddRuntimeGeneralData(const std::vector<TTorvidProfileValue>& values,
                                      TWClass_TableStructure& generalDataStructure,
                                      const QString& longNamePrefix, const QString& fldNamePrefix);
    // True when at least one data sequence was created from a profile input.
    bool TORVID_AddRuntimeProfilData(const std::vector<TTorvidProfileValue>& values, const QString& dsPrefix);
    // "depth<TAB>number" lines (depths with three decimals), joined by line breaks.
    static QString TORVID_ProfileDataLines(const QList<double>& depths, const QList<double>& numbers);
    // A new data sequence of the name holding the lines; false when none was made.
    bool TORVID_CreateProfileSequence(const QString& name, const QString& data);
    // ==== end of samples ... foundation analysis ====

private:
    friend class TWBorlexObjectMacroExpansion;
    // The object's elevation while the texts of a layer table are expanded, so that it is read
    // once for all layers.
    std::optional<double> FMacroDatum;
    // The tokens and code translations shared by the expansions of one macro over a layer table,
    // for as long as its texts are calculated.
    std::shared_ptr<TMacroExpansionMemo> FMacroMemo;
    // The cut codes of the sign fields while the pictures of a layer table are calculated.
    mutable std::shared_ptr<TLayerCodePiecesMemo> FCodePiecesMemo;
    // The definitions shared with the other loaded objects of the type while child 2 is empty.
    mutable std::shared_ptr<const TWClass_ObjectTypeDefinitions> SharedDefinitions;
    mutable std::shared_ptr<const TWClass_ObjectTypeDefinitions> FormerSharedDefinitions;
    // The shared definitions while child 2 is still the empty one they stand for; else none (and
    // they are let go).
    const TWClass_ObjectTypeDefinitions* SharedWhileEmpty() const;

    // The object's own type: the first of the definitions; none when there is none.
    const TWClass_ObjectType* FirstObjectType() const;
    // The checked structures of type 1 in definition order.
    std::vector<const TWClass_TableStructure*> GeneralDataStructures() const;
    TWClass_Tables* TemporaryTableSet(const QString& descriptor) const;
    void CreateTableClassData(TWClass_Table& table) const;
    void GENDATA_SetFieldContentBy(const QString& fieldName,
                                   const std::function<QString(const TWClass_FieldDef&)>& textOf,
                                   bool override, bool onlyChangedRecords);
};
