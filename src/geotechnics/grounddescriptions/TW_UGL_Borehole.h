#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>
#include <memory>

class TBorlexXmlDocument;
class TWClass_FieldDef;
class TWClass_FieldDefs;
class TWClass_Record;
class TWClass_Table;
class TWClass_TableStructure;
class TWClass_UGL_Conf;
class TWClass_UGL_Conf_DescriptionType;
class TWClass_UGL_Conf_Standard;
class TWClass_UGL_Conf_TransStyleSheet;
class TWClass_UGL_Layer;
class TWClass_UGL_LayerData;
class TWClass_UGL_Sample;
class TWClass_UGL_SampleData;
class TWClass_UGL_SubLayer;
struct _xmlNode;

// One structured description of a borehole: the standard (or description type) of the table's
// configuration, the main layers with their sub-layers, and the layers of each described sample.
// Depths are stored in the basic unit of the table's DEPTHTO field.
class TWClass_UGL_Borehole : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Borehole)

    enum : uint8_t
    {
        PropStandardGUID = 1,
        PropLayerData = 2,
        PropSampleData = 3,
        PropDescriptionTypeMacro = 4,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TW_Borlex* source) override;
    void CheckPropertyValues() override;
    QString GetUserClassName() const override;
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    uint16_t StandardGUID() const { return GetPVWord16(PropStandardGUID); }
    void SetStandardGUID(uint16_t value) { SetPVWord16(PropStandardGUID, value); }
    QString DescriptionTypeMacro() const { return GetPVString(PropDescriptionTypeMacro); }
    void SetDescriptionTypeMacro(const QString& value) { SetPVString(PropDescriptionTypeMacro, value); }
    TWClass_UGL_LayerData* LayerData() const;
    TWClass_UGL_SampleData* SampleData() const;

    // --- Binding to the configuration ---
    // The run-time sample tables name their source; otherwise the descriptor of the enclosing table.
    QString UGL_Config_Descriptor() const;
    TWClass_UGL_Conf* UGL_Config() const;
    TWClass_UGL_Conf_DescriptionType* UGL_Config_DescriptionType() const;
    TWClass_UGL_Conf_Standard* UGL_Config_Standard() const;
    uint16_t UGL_StandardGUID() const;
    // The structure of the enclosing table in the object-type definitions (tests and run-time
    // tables may set it), none without.
    const TWClass_TableStructure* DepthStructure() const;
    void SetDepthStructure(std::shared_ptr<const TWClass_TableStructure> structure);

    // --- Depth values and units ---
    bool UIUnitSystemSI() const;
    QString UnitSystemSymbol(bool isSampleDescription, int32_t translateTRC) const;
    double DepthValueToView(bool isSampleDescription, double value) const;
    double DepthValueFromView(bool isSampleDescription, double value) const;
    int32_t DepthValueDisplayDecimals(bool isSampleDescription) const;
    QString DepthValueToViewString(bool isSampleDescription, double value) const;
    QString DepthValueToXML(bool isSampleDescription, double value) const;
    void UNITS_UnitSystemConvert(const QString& unitSystem);
    // Metres <-> feet by "m_ft.@8.2" in the direction of the conversion type; 0 stays 0.
    void UnitConversion(int32_t conversionType);

    // --- Texts ---
    // The layer's or sub-layer's text from its stylesheet; raises 4230 with the stylesheet's error
    // and leaves the text as it was.
    void GenerateDescription(TW_Borlex& layerOrSubLayer);
    QString XSLGenerateDescription(TW_Borlex& layerOrSubLayer, const TWClass_UGL_Conf_TransStyleSheet& stylesheet,
                                   int32_t translationType);
    // The layer document alone, as XSLGenerateDescription builds it.
    void WriteLayerXML(TBorlexXmlDocument& document, TW_Borlex& layerOrSubLayer, int32_t translationType);
    // The text macro of the borehole's descriptions.
    QString GetDefaultMacro(int32_t translationType) const;
    void TranslateSpecialStyles(TWClass_UGL_Layer& layer, const TWClass_FieldDefs& fieldDefs, TWClass_Record& record);

    // --- Tables ---
    std::unique_ptr<TWClass_TableStructure> CreateLayerTableStructure() const;
    void FillOutLayerRecord(const TWClass_UGL_Layer& layer, TWClass_Record& record) const;
    void AddSpecialTranslationStyleFields(TWClass_FieldDefs& fieldDefs) const;
    // The number of texts changed; only GEOLDESC and GROUNDUNIT do anything.
    int32_t SearchAndReplace(const QString& fieldName, const QString& searchFor, const QString& replaceWith);

    // The layers of every sample laid end to end into log, in sample order: a layer inside the part
    // already covered is skipped, a gap becomes an empty run-time layer, an overlapping layer starts
    // at the last bottom.
    void LaySamplesEndToEnd(TWClass_UGL_LayerData& log) const;
    // The sample's layer texts, each followed by ".", joined with one blank.
    static QString SampleDescriptionText(const TWClass_UGL_Sample& sample);

    void ClearAllDescriptionsAfterStandardChange();
    void RefreshLayerGUIDS();

    QString FSampleGD_Config_Descriptor;
    QString FCurrentUnitSystem;

private:
    _xmlNode* WriteSubLayerXML(TBorlexXmlDocument& document, _xmlNode* parent, TWClass_UGL_SubLayer& subLayer,
                               int32_t translationType, int32_t& grammar);
    void WriteDescriptionXML(TBorlexXmlDocument& document, _xmlNode* parent, const TW_Borlex& description,
                             int32_t translationType, int32_t& grammar, bool subLayer);
    const TWClass_FieldDef* DepthField() const;
    const TWClass_FieldDef* SampleField() const;

    std::shared_ptr<const TWClass_TableStructure> FDepthStructure;
};

class TWClass_UGL_Boreholes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Boreholes)

    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    TWClass_UGL_Borehole* Item(qsizetype index) const;
    TWClass_UGL_Borehole* FindByDescriptionTypeMacro(const QString& macro) const;
    // Every sample id becomes the project id, the location number as 4 digits and the id's
    // characters 11 to 16.
    void ChangeSamplesINVID(const QString& newProjectId, int32_t newLocationNumber);
    bool HasLayerData() const;
    bool InvalidConfigFile() const;
    void UnitConversion(int32_t conversionType);
    void UNITS_UnitSystemConvert(const QString& unitSystem);
    void RefreshLayerGUIDS();
};
