#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/text/Ext_Units.h"
#include "schema/fields/TLTO_BuildFieldListOptions.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "sql/TSQLDialect.h"

#include <QString>

#include <cstdint>
#include <memory>

class IBorlexDictionary;
class TTW_ValidInfo;
class TWClass_BorlexTree;
class TWClass_BorlexTreeNode;
class TWClass_CalcFormulas;
class TWClass_FieldDef;
class TWClass_FieldDefs;
class TWClass_FieldValidate;
class TWClass_FieldDependencyDefs;
class TWClass_InputMasksRef;
class TWClass_Plausibilities;
class TWClass_TableDescription;
class TWDO_DF_ExecuteCommand;

// The schema of one database table of an object type: its description and field definitions,
// with the plausibility rules, calculation formulas and field dependencies of the table.
//
// Field numbers below are 0-based indexes into FieldDefs; -1 means "none". Where the table type
// fixes the position of a column (depths, layer ids, layer-description fields), the structure
// answers that position without looking at the field names.
class TWClass_TableStructure : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TableStructure)

    enum : uint8_t
    {
        PropDescription = 1,
        PropFieldDefs = 2,
        PropPlausibilities = 3,
        PropCalcFormulas = 4,
        PropFieldDependencyDefs = 5,
    };

    TWClass_TableStructure();
    ~TWClass_TableStructure() override;

    // --- Object-model hooks ---
    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    void AssignRuntime(const TW_Borlex* source) override;
    // DisplayNameCLDefault.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return GetImageIndex(); }
    // Tab_Language: the translation type of the layer descriptions.
    int32_t GetLanguageID() const override;
    // Tab_Desc.
    QString ObjectPathCollectionItemIdentifier() const override;
    // DisplayNameCLDefault.
    TWVariant GetSortValue() const override;
    // Below the object-type definitions holder: the display-name translations, the field list and
    // the input-mask assignment as nodes, the plausibilities, formulas and field dependencies with
    // their own children.
    void TreeViewUI_CreateChildNodes() override;
    // The registered frame inside a larger tree; a structure shown on its own is edited through
    // the unit frame.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;

    // --- Children ---
    TWClass_TableDescription* Description() const;
    TWClass_FieldDefs* FieldDefs() const;
    TWClass_Plausibilities* Plausibilities() const;
    TWClass_CalcFormulas* CalcFormulas() const;
    TWClass_FieldDependencyDefs* FieldDependencyDefs() const;

    // --- Run-time fields (not stored; copied by AssignRuntime). The database layer and the
    // object-type definitions set and read them. ---
    bool ObjectTypeStructureChecked = false;
    bool StructurePhysicalChecked = false;
    bool DefaultTableChecked = false;
    bool HistoryTableChecked = false;
    uint32_t HistoryLastID = 0;
    bool ClassTableChecked = false;
    // The fields of the table's history table and of its class-data table; none until set.
    TWClass_FieldDefs* HistoryTableFieldDefs() const { return FHistoryTableFieldDefs.get(); }
    void SetHistoryTableFieldDefs(std::unique_ptr<TWClass_FieldDefs> fields);
    TWClass_FieldDefs* ClassTableFieldDefs() const { return FClassTableFieldDefs.get(); }
    void SetClassTableFieldDefs(std::unique_ptr<TWClass_FieldDefs> fields);
    // The input-mask assignment of the table, made with the structure; a copy keeps its own.
    TWClass_InputMasksRef* InputMasksRef() const { return FInputMasksRef.get(); }

    // --- Table type ---
    // The image of the table's kind: by table type, else by a few well-known descriptors.
    int32_t GetImageIndex() const;
    // The name of a table type; false (name unchanged) for a number without one.
    static bool GetTabTypeAsString(int32_t type, QString& name);
    // ObjectTypeStructureChecked and the table is of the type.
    bool ObjectTypeStructureOK(uint16_t type) const;
    // The option bit of Tab_Opt; the groundwater-level table W1GRWAER always reports bit 4 set.
    bool HasTableOption(int bit) const;
    // The general-data table (type 1) that carries a LONGNAME field.
    bool IsMainGeneralDataTable() const;
    // Whether records of the table get an investigation id: 0 master data, 2 well design, filters
    // and samples, -1 none.
    int32_t ShouldCreateINVID() const;
    // Inside a table-structure list: another structure has exactly the same descriptor.
    bool DescriptorDuplicate() const;

    // --- Depth and layer columns ---
    int32_t GetDepthFromFldNr() const;
    int32_t GetDepthToFldNr() const;
    int32_t GetDepthLayerIDFld() const;
    int32_t GetDepthLayerCntFld() const;
    // The PLOTLAYER field of the sign-class tables; -1 for other tables.
    int32_t GetPlotLayerFld() const;
    // Layer tables following the SEP rules: for -1 the table as a whole, else whether the field
    // lies in the coded part of the layer description.
    bool IsSEPCompatible(int32_t fieldIndex) const;
    // The SEP dictionary selector 1 to 9 of a layer-description field; 2 where none applies.
    int32_t GetSEPDefWB(int32_t fieldIndex) const;

    // --- Dictionaries and input checks ---
    // The loaded dictionary of the field; none when the field has none, is unknown or the
    // dictionary is not loaded.
    IBorlexDictionary* GetFieldDictionary(qsizetype fieldIndex) const;
    IBorlexDictionary* GetFieldDictionary(const QString& fieldName) const;
    // The registration of the field's dictionary marks it as following the SEP 3 rules.
    bool HasDictionarySEP3(qsizetype fieldIndex) const;
    bool HasDictionarySEP3(const QString& fieldName) const;
    // Fills where a check of the field applies; only the index for a field that does not exist.
    void PrepareValidationInfo(int32_t fieldIndex, TTW_ValidInfo& validInfo) const;
    // The input rules of every field, with the rules the table itself adds. The field rules
    // follow the active unit system whatever display unit type the editor shows.
    void PrepareValidationOptions(TUnitType inputUnitSystem);
    // The field's own input rules, then the table's: a write-locked table makes every field
    // read-only, link tables require their link ids, and some tables report changes of fields
    // that others depend on at once.
    void PrepareFieldValidationOptions(TWClass_FieldDef& field, TUnitType inputUnitSystem);
    // The field's input rules, prepared for the original unit type when nobody did so yet.
    const TWClass_FieldValidate& FieldValidationOptions(TWClass_FieldDef& field);
    // Real-number input rules of every field follow the active unit system again.
    void UnitSystemChanged();
    // The largest break percentage of the dictionaries of the sign fields of the kind (1 primary,
    // 2 secondary, 3 tertiary, 0 any) behind the depth column; at least 60.
    int32_t CalcBreakProz(int signUse) const;

    // --- Output ---
    // A stored value as text for reports and macros: codes translated by the field's dictionary,
    // numbers, dates and time stamps by the format (the field's display settings when it is
    // empty); with to_WithOutReformat values are not reformatted. An unknown field or an empty
    // value comes back as it is.
    QString FormatFieldData(const QString& fieldName, const QString& value, TSVO_TransOpts options,
                            double absoluteDatum, int32_t translationLanguage, const QString& format) const;
    // The same for the field at fieldIndex (as FieldDefs() counts), for callers that looked it up.
    QString FormatFieldDataAt(qsizetype fieldIndex, const QString& value, TSVO_TransOpts options,
                              double absoluteDatum, int32_t translationLanguage, const QString& format) const;

    // --- Commands of the object tables ---
    // Both bind every value: field n as ":P" + n through the command's TabDef (all fields), the
    // project id and the object id by name in FixedParams. Table and field names must be plain
    // identifiers (EBorlexError otherwise) and are quoted for the dialect. Only the fields up to
    // maxField (see CheckMaxField) are written.
    //
    // Sets fields 2..maxField of the row whose RECID (field 1) is ":P1"; whereClause comes from
    // the database layer and is used as it stands.
    std::unique_ptr<TWDO_DF_ExecuteCommand>
    LOCATION_CreateUpdateCmd(const QString& finalTableName, const QString& whereClause, int32_t maxField,
                             TSQLDialect dialect = TSQLDialect::SQLite) const;
    // Inserts fields 0..maxField, field 0 taking the object id (":POBJID"); a table set of one
    // table also stores the project id (":PPRJID") in PRJ_ID, written first.
    std::unique_ptr<TWDO_DF_ExecuteCommand>
    LOCATION_CreateInsertCmd(const QString& finalTableName, const QString& projectID, int32_t maxField,
                             int32_t objectID, bool oneTableSet,
                             TSQLDialect dialect = TSQLDialect::SQLite) const;

    // --- Parameter trees ---
    // A top-level node "Data fields" with one node per field named after it; the descriptor is
    // the name, in "$" with macrosInDollars. Returns the new node (none without a tree).
    TWClass_BorlexTreeNode* AddFieldDefsParams(TWClass_BorlexTree* tree, bool macrosInDollars) const;
    // The same node with the fields of the name list of the options, sorted.
    TWClass_BorlexTreeNode* AddFieldDefsParams(TWClass_BorlexTree* tree,
                                               TLTO_BuildFieldListOptions options) const;

    // --- Units ---
    // For graphics that show values already converted into the unit system: its units and
    // formats become the fields' own.
    void UNITSYSTEM_PrepareGraphicStructure(const QString& unitSystemGUID);

    // The sounding-value field SNDVALUE takes the unit symbol.
    void SNDDATA_SetUnit(const QString& unitSymbol);

private:
    // Description values; a structure whose description was removed reads as type 0 without
    // options or descriptor.
    uint16_t TabType() const;
    bool LayerHasComponents() const;
    QString Descriptor() const;
    bool HasDescriptor(const QString& descriptor) const;

    std::unique_ptr<TWClass_FieldDefs> FHistoryTableFieldDefs;
    std::unique_ptr<TWClass_FieldDefs> FClassTableFieldDefs;
    std::unique_ptr<TWClass_InputMasksRef> FInputMasksRef;
};
