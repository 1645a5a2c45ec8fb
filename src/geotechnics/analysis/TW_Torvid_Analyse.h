#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TBorlexStringList;
class TWClass_InputPropertyRefs;
class TWClass_Torvid_Config;

// Whether an analysis type calculates from the input or works on the results of others.
enum class TAnalysisProcessType : uint8_t
{
    ganltp_basic = 0,
    ganltp_postprocessing = 1,
};

// How a referenced analysis module is run.
enum class TModuleExecutionType : uint8_t
{
    met_Simultan = 0,
    met_Sequential = 1,
};

// The display name of a kernel series.
class TWClass_Torvid_ParameterTranslation : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_ParameterTranslation)

    enum : uint8_t
    {
        PropXMLName = 1,
        PropDisplayName = 2,
    };

    void InitProperties() override;
    // The series name, else "untitled".
    QString GetUserClassName() const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    QString XMLName() const { return GetPVString(PropXMLName); }
    void SetXMLName(const QString& value) { SetPVString(PropXMLName, value); }
    QString DisplayName() const { return GetPVString(PropDisplayName); }
    void SetDisplayName(const QString& value) { SetPVString(PropDisplayName, value); }
};

class TWClass_Torvid_ParameterTranslations : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_ParameterTranslations)

    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
};

// A ground behaviour of a ground model with the parameters of a ground unit of that behaviour.
class TWClass_Torvid_Analyse_GM_GBehaviour : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_Analyse_GM_GBehaviour)

    enum : uint8_t
    {
        PropGBehaviourCode = 1,
        PropInputPropertyRefs = 2,
        PropDisplayOrder = 3,
    };

    void InitProperties() override;
    // The long text of the code in the configuration's ground-behaviour list; "?" without one.
    QString GetUserClassName() const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    QString GBehaviourCode() const { return GetPVString(PropGBehaviourCode); }
    void SetGBehaviourCode(const QString& value) { SetPVString(PropGBehaviourCode, value); }
    int16_t DisplayOrder() const { return GetPVInt16(PropDisplayOrder); }
    void SetDisplayOrder(int16_t value) { SetPVInt16(PropDisplayOrder, value); }
    TWClass_InputPropertyRefs* InputPropertyRefs() const;
};

class TWClass_Torvid_Analyse_GM_GBehaviours : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_Analyse_GM_GBehaviours)

    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    TWClass_Torvid_Analyse_GM_GBehaviour* Item(qsizetype index) const;
};

// The ground model of a standard: its parameters and the ground behaviours it knows.
class TWClass_Torvid_Analyse_GM : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_Analyse_GM)

    enum : uint8_t
    {
        PropGMInputPropertyRefs = 1,
        PropGroundBehaviours = 2,
    };

    void InitProperties() override;
    // "Ground model".
    QString GetUserClassName() const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    TWClass_InputPropertyRefs* GMInputPropertyRefs() const;
    TWClass_Torvid_Analyse_GM_GBehaviours* GroundBehaviours() const;
};

// A foundation type a standard covers, with the parameters of the foundation and of its sections.
class TWClass_Torvid_Analyse_FD_Type : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_Analyse_FD_Type)

    enum : uint8_t
    {
        PropFoundationTypeGUID = 1,
        PropFoundationPropertyRefs = 2,
        PropFoundationSectionPropertyRefs = 3,
    };

    void InitProperties() override;
    // The foundation type's name, else "not defined".
    QString GetUserClassName() const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    QString FoundationTypeGUID() const { return GetPVString(PropFoundationTypeGUID); }
    void SetFoundationTypeGUID(const QString& value) { SetPVString(PropFoundationTypeGUID, value); }
    TWClass_InputPropertyRefs* FoundationPropertyRefs() const;
    TWClass_InputPropertyRefs* FoundationSectionPropertyRefs() const;
    // The type of that GUID in the foundation classes of the configuration; none outside one.
    TW_Borlex* GetFoundationType() const;
};

class TWClass_Torvid_Analyse_FD : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_Analyse_FD)

    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    TWClass_Torvid_Analyse_FD_Type* Item(qsizetype index) const;
};

// A standard within a calculation model.
class TWClass_Torvid_Analyse_Norm : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_Analyse_Norm)

    enum : uint8_t
    {
        PropGUID = 1,
        PropName = 2,
        PropXMLName = 4,
        PropGroundModel = 5,
        PropFoundations = 6,
        PropUseAsDefault = 7,
        PropAnalysisParameters = 8,
        PropUseForExclusiveAnalysis = 9,
        PropIsActive = 10,
        PropUseForExclusiveGroundModel = 11,
        PropUseForExclusiveFoundation = 12,
    };

    void InitProperties() override;
    void AfterAddCollectionItem() override;
    // The name, else "Name of Standard".
    QString GetUserClassName() const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    void TreeViewUI_CreateChildNodes() override;

    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& value) { SetPVString(PropGUID, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString XMLName() const { return GetPVString(PropXMLName); }
    void SetXMLName(const QString& value) { SetPVString(PropXMLName, value); }
    bool UseAsDefault() const { return GetPVBoolean(PropUseAsDefault); }
    void SetUseAsDefault(bool value) { SetPVBoolean(PropUseAsDefault, value); }
    bool IsActive() const { return GetPVBoolean(PropIsActive); }
    void SetIsActive(bool value) { SetPVBoolean(PropIsActive, value); }
    bool UseForExclusiveAnalysis() const { return GetPVBoolean(PropUseForExclusiveAnalysis); }
    void SetUseForExclusiveAnalysis(bool value) { SetPVBoolean(PropUseForExclusiveAnalysis, value); }
    bool UseForExclusiveGroundModel() const { return GetPVBoolean(PropUseForExclusiveGroundModel); }
    void SetUseForExclusiveGroundModel(bool value) { SetPVBoolean(PropUseForExclusiveGroundModel, value); }
    bool UseForExclusiveFoundation() const { return GetPVBoolean(PropUseForExclusiveFoundation); }
    void SetUseForExclusiveFoundation(bool value) { SetPVBoolean(PropUseForExclusiveFoundation, value); }
    TWClass_Torvid_Analyse_GM* GroundModel() const;
    TWClass_Torvid_Analyse_FD* Foundations() const;
    TWClass_InputPropertyRefs* AnalysisParameters() const;

    // Its foundation types hold one of that GUID.
    bool HasFoundationType(const QString& foundationTypeGUID) const;
};

class TWClass_Torvid_Analyse_Norms : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_Analyse_Norms)

    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    TWClass_Torvid_Analyse_Norm* Item(qsizetype index) const;
    TWClass_Torvid_Analyse_Norm* FindNorm(const QString& normGUID) const;
    // The names and objects of the ground behaviours of every standard, in order.
    void AddBehaviours(TBorlexStringList& list) const;
    // The GUIDs of the active default standards joined with ",".
    QString GetDefaultNorms() const;
};

// A calculation model of an analysis type with its standards.
class TWClass_Torvid_Analyse_Model : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_Analyse_Model)

    enum : uint8_t
    {
        PropGUID = 1,
        PropTorvid_Norms = 3,
        PropModelName = 4,
        PropModelXMLTagName = 5,
    };

    void InitProperties() override;
    void AfterAddCollectionItem() override;
    // The model name, else "Modelname".
    QString GetUserClassName() const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& value) { SetPVString(PropGUID, value); }
    QString ModelName() const { return GetPVString(PropModelName); }
    void SetModelName(const QString& value) { SetPVString(PropModelName, value); }
    QString ModelXMLTagName() const { return GetPVString(PropModelXMLTagName); }
    void SetModelXMLTagName(const QString& value) { SetPVString(PropModelXMLTagName, value); }
    TWClass_Torvid_Analyse_Norms* Torvid_Norms() const;
};

class TWClass_Torvid_Analyse_Models : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_Analyse_Models)

    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    TWClass_Torvid_Analyse_Model* Item(qsizetype index) const;
    TWClass_Torvid_Analyse_Model* FindModel(const QString& modelGUID) const;
    // The first model of that tag name, without regard to case; none.
    TWClass_Torvid_Analyse_Model* ModelByXMLTagName(const QString& tagName) const;
    void AddBehaviours(TBorlexStringList& list) const;
    bool HasFoundationType(const QString& foundationTypeGUID) const;
    // The GUID of the foundation class of the first foundation type the standards name that the
    // configuration knows; empty.
    QString GetFirstFoundationClassGUID() const;
    bool IsValidModelNorm(const QString& modelGUID, const QString& normGUID) const;
    // normName: the standard's name when found, else its GUID.
    bool IsValidForNormAndFoundation(const QString& modelGUID, const QString& normGUID, QString& normName,
                                     const QString& foundationTypeGUID) const;
};

// An analysis type whose results a post-processing type takes.
class TWClass_Torvid_Analyse_ExeResultType : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_Analyse_ExeResultType)

    enum : uint8_t
    {
        PropResultAnalysisTypeGUID = 1,
        PropMinSelectedResults = 2,
        PropMaxSelectedResults = 3,
    };

    void InitProperties() override;
    // The name of that analysis type, else "not defined".
    QString GetUserClassName() const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    QString ResultAnalysisTypeGUID() const { return GetPVString(PropResultAnalysisTypeGUID); }
    void SetResultAnalysisTypeGUID(const QString& value) { SetPVString(PropResultAnalysisTypeGUID, value); }
    int32_t MinSelectedResults() const { return GetPVInt32(PropMinSelectedResults); }
    int32_t MaxSelectedResults() const { return GetPVInt32(PropMaxSelectedResults); }
    void SetMinSelectedResults(int32_t value) { SetPVInt32(PropMinSelectedResults, value); }
    void SetMaxSelectedResults(int32_t value) { SetPVInt32(PropMaxSelectedResults, value); }
};

class TWClass_Torvid_Analyse_ExeResultTypes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_Analyse_ExeResultTypes)

    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
};

// An analysis type the outside kernel calculates.
class TWClass_Torvid_Analyse : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_Analyse)

    enum : uint8_t
    {
        PropGUID = 1,
        PropName = 2,
        PropExecuteApplication = 3,
        PropModels = 5,
        PropPropertyRefs = 6,
        PropExecuteApplicationVersion = 7,
        PropParameterTranslations = 8,
        PropIsActive = 9,
        PropDefaultUserName = 10,
        PropDependOnAnalysisGUID = 12,
        PropXMLName = 13,
        PropAnalysisProcessType = 14,
        PropExeResultTypes = 15,
    };

    void InitProperties() override;
    void AfterAddCollectionItem() override;
    // The name, else "Name of assessment".
    QString GetUserClassName() const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // Its parameters; the models of a basic type or the result types of a post-processing one; the
    // translations.
    void TreeViewUI_CreateChildNodes() override;

    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& value) { SetPVString(PropGUID, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString ExecuteApplication() const { return GetPVString(PropExecuteApplication); }
    void SetExecuteApplication(const QString& value) { SetPVString(PropExecuteApplication, value); }
    QString ExecuteApplicationVersion() const { return GetPVString(PropExecuteApplicationVersion); }
    void SetExecuteApplicationVersion(const QString& value) { SetPVString(PropExecuteApplicationVersion, value); }
    bool IsActive() const { return GetPVBoolean(PropIsActive); }
    void SetIsActive(bool value) { SetPVBoolean(PropIsActive, value); }
    QString DefaultUserName() const { return GetPVString(PropDefaultUserName); }
    void SetDefaultUserName(const QString& value) { SetPVString(PropDefaultUserName, value); }
    QString DependOnAnalysisGUID() const { return GetPVString(PropDependOnAnalysisGUID); }
    void SetDependOnAnalysisGUID(const QString& value) { SetPVString(PropDependOnAnalysisGUID, value); }
    QString XMLName() const { return GetPVString(PropXMLName); }
    void SetXMLName(const QString& value) { SetPVString(PropXMLName, value); }
    // The name the kernel knows: XMLName, else Name.
    QString KernelName() const;
    TAnalysisProcessType AnalysisProcessType() const;
    void SetAnalysisProcessType(TAnalysisProcessType value);
    TWClass_Torvid_Analyse_Models* Models() const;
    TWClass_InputPropertyRefs* PropertyRefs() const;
    TWClass_Torvid_ParameterTranslations* ParameterTranslations() const;
    TWClass_Torvid_Analyse_ExeResultTypes* ExeResultTypes() const;
    // ExecuteApplication with every "$%BORLEXROOT$" (case ignored) replaced by the program folder.
    QString FinalExecuteApplication() const;
};

// The configured analysis types.
class TWClass_Torvid_Analyses : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_Analyses)

    void InitProperties() override;
    // "Assessments".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 264; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    TWClass_Torvid_Analyse* Item(qsizetype index) const;
    TWClass_Torvid_Analyse* FindAnalysis(const QString& analysisGUID) const;
    // The name and object of every active analysis of the process type, in order.
    void GetActiveAnalysis(TBorlexStringList& list, TAnalysisProcessType processType) const;
    // The first analysis that depends on the given one: its GUID and name; false with both empty.
    bool IsDependedAnalysis(const QString& analysisGUID, QString& dependedGUID, QString& dependedName) const;
};

// A reference of the workflow model to a configured analysis.
class TWClass_Torvid_AnalyseRef : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_AnalyseRef)

    enum : uint8_t
    {
        PropGUID = 1,
        PropModuleExecutionType = 2,
    };

    void InitProperties() override;
    // The referenced analysis' name; else TempDisplayName; else "Invalid".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 469; }

    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& value) { SetPVString(PropGUID, value); }
    TModuleExecutionType ModuleExecutionType() const;
    void SetModuleExecutionType(TModuleExecutionType value);
    // The analysis of the GUID in the nearest analysis list above; none.
    TWClass_Torvid_Analyse* ReferencedAnalysis() const;

    QString TempDisplayName;
};

// The configuration the object belongs to; none.
TWClass_Torvid_Config* TorvidConfigOf(const TW_Borlex* object);
// The nearest analysis list above the object; none.
TWClass_Torvid_Analyses* TorvidAnalysesOf(const TW_Borlex* object);
