#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>
#include <memory>

class IBorlexDictionary;
class TTW_ValidInfo;
class TWClass_CalcFormulas;
class TWClass_FieldDefs;
class TWClass_FieldDependencyDefs;
class TWClass_Plausibilities;
class TWClass_TableDescription;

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
    // Below the object-type definitions holder: the display-name translations and the field list
    // as nodes, the plausibilities, formulas and field dependencies with their own children.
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
};
