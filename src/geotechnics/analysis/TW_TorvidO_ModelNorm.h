#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

struct _xmlNode;
class TWClass_InputPropertyValue;
class TWClass_Torvid_Analyse_Model;
class TWClass_Torvid_Analyse_Norm;
class TWClass_Torvid_Analyse;
enum class TInputPropertyVariationType : uint8_t;

// What encloses the analyses of an object.
enum class TTorvidAnalysesOwnerKind : uint8_t
{
    taok_analysisRun = 0,
    taok_groundMass = 1,
    taok_foundation = 2,
};

// An object that lists analyses and derives its input values from them (an analysis run, a ground
// mass, a foundation). Only the choices of a generator are edited and checked.
class ITorvidAnalysesOwner
{
public:
    virtual ~ITorvidAnalysesOwner() = default;
    virtual TTorvidAnalysesOwnerKind AnalysesOwnerKind() const = 0;
    virtual bool IsGenerator() const = 0;
    virtual void PrepareObjectProperties() = 0;
    // An analysis run of the post-processing type.
    virtual bool IsPostProcessingRun() const { return false; }
    // The foundation type of a foundation; false for other owners.
    virtual bool FoundationTypeGUID(QString& /*guid*/) const { return false; }
};

// The nearest object above that encloses analyses; none.
ITorvidAnalysesOwner* TorvidAnalysesOwnerOf(const TW_Borlex* object);
// The nearest such object of the kind; none.
ITorvidAnalysesOwner* TorvidAnalysesOwnerOf(const TW_Borlex* object, TTorvidAnalysesOwnerKind kind);

// The norms chosen for one calculation model of a per-object analysis. Shown to the input editor
// as a text pick input whose pick list is the model's norms.
class TWClass_TorvidO_ModelNorm : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TorvidO_ModelNorm)

    enum : uint8_t
    {
        PropModelGUID = 1,
        PropNormGUIDs = 2,
        PropUseNormInAnalysisName = 3,
    };

    TWClass_TorvidO_ModelNorm();
    ~TWClass_TorvidO_ModelNorm() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // Norms the model no longer accepts are dropped.
    void CheckPropertyValues() override;
    // ModelName + " : " + NormNames; " : ???" without norm names or model.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 167; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // Only inside a generator: norms chosen, allowed for the foundation, exclusive ones allowed.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    QString ModelGUID() const { return GetPVString(PropModelGUID); }
    void SetModelGUID(const QString& value) { SetPVString(PropModelGUID, value); }
    QString NormGUIDs() const { return GetPVString(PropNormGUIDs); }
    void SetNormGUIDs(const QString& value) { SetPVString(PropNormGUIDs, value); }
    bool UseNormInAnalysisName() const { return GetPVBoolean(PropUseNormInAnalysisName); }
    void SetUseNormInAnalysisName(bool value) { SetPVBoolean(PropUseNormInAnalysisName, value); }

    // The model of that GUID of the enclosing analysis' type; none.
    const TWClass_Torvid_Analyse_Model* ModelConfig() const;
    QString ModelName() const;
    QString ModelNameXML() const;
    QString NormNames() const;
    QString NormNamesXML() const;

    // The generator state of the enclosing analysis run, else ground mass, else foundation.
    bool IsInGenerator() const;
    // Whether the norm may only be chosen alone where this choice lies.
    bool NormIsExclusive(const TWClass_Torvid_Analyse_Norm& norm) const;
    // The first current norm that is exclusive; none.
    const TWClass_Torvid_Analyse_Norm* ExclusiveNorm() const;

    // Copies of the norms into the collection.
    void GetPossibleNormConfigs(TW_Borlex& items, TInputPropertyVariationType variationType) const;
    void GetDefaultNormConfigs(TW_Borlex& items) const;
    void GetCurrentNormConfigs(TW_Borlex& items) const;
    void SetCurrentNormConfigs(const TW_Borlex& items);
    // After the editor changed the input value; selected: the picked item.
    void PropertyValueChange(TWClass_InputPropertyValue& value, TW_Borlex* selected);
    // The possible norm whose kernel name is the text (case ignored); none leaves NormGUIDs empty.
    void SetFromXMLValue(const QString& text);

    bool HasNormGUID(const QString& normGUID) const;
    int NormCount() const;
    int GetNormGUIDsList(QStringList& list) const;
    QString ExclusiveNorms() const;

    // Fills the input value the editor shows.
    void PrepareInputModelNorm();
    TWClass_InputPropertyValue* InputModelNorm() const { return FInputModelNorm.get(); }

    // The element "parameter" of the choice.
    void TorvidXML(_xmlNode* parent) const;

    // The last norm list chosen in list mode.
    QString SaveInputValueList;

private:
    const TWClass_Torvid_Analyse_Norm* FindModelNorm(const QString& normGUID) const;
    // The model's norms named in NormGUIDs, in that order.
    std::vector<const TWClass_Torvid_Analyse_Norm*> CurrentNorms() const;
    void RemoveInvalidModelNorms();
    std::unique_ptr<TWClass_InputPropertyValue> FInputModelNorm;
};

// The model-norm choices of one per-object analysis.
class TWClass_TorvidO_ModelNorms : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TorvidO_ModelNorms)

    void InitProperties() override;
    // "Models".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 344; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_TorvidO_ModelNorm* Item(qsizetype index) const;
    // The choice of that model; none.
    TWClass_TorvidO_ModelNorm* FindModelNorm(const QString& modelGUID) const;
    // A choice of the model with its default norms.
    TWClass_TorvidO_ModelNorm* AddModelNorm(const TWClass_Torvid_Analyse_Model& model);
    // A choice for every model of the type that has none.
    void BuildupModelNorms(const TWClass_Torvid_Analyse& analysisType);
    void PrepareInputModelNorms();
    // The product of the choices' norm counts.
    int VariationCount() const;
    // One line per choice with exclusive norms.
    bool HasExclusiveModels(QString& text) const;
    void TorvidXML(_xmlNode* parent) const;
};
