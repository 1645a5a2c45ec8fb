#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_Torvid_Analyse;
class TWClass_TorvidO_ModelNorms;

// One analysis an object is computed with: the configured analysis type and the norms chosen for
// the type's models.
class TWClass_TorvidO_Analyse : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TorvidO_Analyse)

    enum : uint8_t
    {
        PropGUID = 1,
        PropModelNorms = 2,
    };

    void InitProperties() override;
    // The choices follow the type's models (CheckConfigNorms) and are prepared for the editor.
    void CheckPropertyValues() override;
    // The type's name, else "Analysis".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 265; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // The choices of the type's models with their default norms, the prerequisite chain in front.
    void AfterUserAddCollectionItem() override;
    // A post-processing type has no models to choose: its own frame class.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;
    // 4232 without a known analysis type.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;
    // The chosen norms decide which values the object around needs.
    void BeforeLeaveNode() override;

    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& value) { SetPVString(PropGUID, value); }
    TWClass_TorvidO_ModelNorms* ModelNorms() const;

    // The analysis type of GUID in the program's analysis configuration; none.
    const TWClass_Torvid_Analyse* AnalyseConfig() const;
    // The type the analysis type depends on; none.
    const TWClass_Torvid_Analyse* DependOnAnalysisConfig() const;
    QString Name() const;
    void SetGUIDByConfigItem(const TWClass_Torvid_Analyse* item);
    // The choices anew, one per model of the type: preset spudcan norms or the models' defaults.
    void PrepareModelNorms(bool presetSpudcanNorms);
    // A choice for every model of the type in its order; choices of other models go. A missing
    // choice of the drained model takes the norms of the undrained one.
    void CheckConfigNorms();
    void SelectAllOrDefaultNorms(bool defaults);
    // A type depends on this one, this one on another, or no second analysis stands beside it.
    bool ExclusiveModelsAllowed() const;
    bool IsPartOfGenerator() const;
    // "<" + Name + ">" and its exclusive model lines; empty without exclusive norms.
    QString ExclusiveModelsReport() const;
};

// The analyses an object is computed with.
class TWClass_TorvidO_Analyses : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TorvidO_Analyses)

    void InitProperties() override;
    // "Post processing analysis types" inside a post-processing run, else "Analysis types".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 264; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // 4232 for an empty list inside a generator.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;
    // One new analysis for every possible type that has none in the list yet.
    QString ListViewUI_SelectNewClass(std::vector<std::unique_ptr<TW_Borlex>>& newClasses) override;
    // 4671 refuses to delete an analysis another one of the list needs.
    bool BeforeUserDeleteCollectionItem(TW_Borlex* item) override;
    void AfterUserDeleteCollectionItem() override;

    TWClass_TorvidO_Analyse* Item(qsizetype index) const;
    TWClass_TorvidO_Analyse* FindAnalysis(const QString& analysisGUID) const;
    // The configured types that may be added here, in configuration order.
    std::vector<const TWClass_Torvid_Analyse*> PossibleAnalysisTypes() const;
    // A configured type depends on the given one and an analysis of it is in the list.
    bool IsDependedOnAnalysis(const QString& analysisGUID) const;
    TWClass_TorvidO_Analyse* FindSubAnalysis(const TWClass_TorvidO_Analyse& analysis) const;
    // The master and its chain of sub-analyses, not owned.
    void GetAnalysisSerie(TWClass_TorvidO_Analyse* master, std::vector<TWClass_TorvidO_Analyse*>& serie) const;
    // The ground mass, the foundation and the analysis run around the list prepare their values.
    void PrepareObjectProperties();
    void PrepareInputModelNorms();
    bool HasModelNorm(const QString& modelGUID, const QString& normGUID) const;
    // Every analysis, choice and norm of this list is in the other one.
    bool HasNeededParams(const TWClass_TorvidO_Analyses& other) const;
    // Copies of the current norms of every choice.
    void GetNormConfigs(TW_Borlex& collection) const;
    bool IsPartOfGenerator() const;
    void GetPostProcessingResultAnalysisTypesGuids(QStringList& list) const;
    bool HasPostProcessingResultAnalysisTypesGuids() const;
    // The reports of the analyses with exclusive norms, separated by an empty line.
    QString ExclusiveModelsReport() const;
    // Inserts the missing prerequisites of the analysis in front of it, the deepest first.
    void InsertPrerequisites(TWClass_TorvidO_Analyse& analysis);
};
