#pragma once

#include "foundation/model/TW_Borlex.h"
#include "geotechnics/analysis/TW_TorvidO_ModelNorm.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class QProcess;
struct _xmlNode;
class TWClass_BorlexObject;
class TWClass_InputPropertiesValues;
class TWClass_InputPropertyValue;
class TWClass_TorvidO_Analyse;
class TWClass_TorvidO_Analyses;
class TWClass_TorvidO_Analyse_ExeResults;
class TWClass_TorvidO_Foundation;
class TWClass_TorvidO_GroundMass;
enum class TAnalysisProcessType : uint8_t;

// An analysis run: the class data of the analysis objects. An input object (a generator) chooses
// the analyses, the project's foundations and ground masses to calculate, the analysis parameters
// and the unit system; a result object records what was calculated and by which kernel.
class TWClass_TorvidO_AnalyseExecute : public TW_Borlex, public ITorvidAnalysesOwner
{
    BORLEX_CLASS(TWClass_TorvidO_AnalyseExecute)

    enum : uint8_t
    {
        PropGUID = 1,
        PropInputPropertiesValues = 2,
        PropName = 3,
        PropSingleModelNorms = 4,
        PropActionGUIDs = 5,
        PropGroundMassGUIDs = 6,
        PropSingleAnalyseConfGUID = 7,
        PropExecuteMessage = 8,
        PropComment = 9,
        PropTreeName = 10,
        PropUseActionInAnalysisName = 11,
        PropUseGroundMassInAnalysisName = 12,
        PropKernelName = 13,
        PropKernelVersion = 14,
        PropUnitSystemGUID = 15,
        PropTorvidO_Analyses = 16,
        PropKernelRun = 17,
        PropVariationName = 18,
        PropFullName = 19,
        PropPostProcExeResults = 20,
        PropConfigVersion = 21,
    };

    TWClass_TorvidO_AnalyseExecute();
    ~TWClass_TorvidO_AnalyseExecute() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // The analyses prepare their norm inputs; both name flags are set.
    void CheckPropertyValues() override;
    void AfterAddCollectionItem() override;
    // An input object its name, a result its tree name.
    QString GetUserClassName() const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    void TreeViewUI_CreateChildNodes() override;
    bool TreeViewUI_NodeHasChildren() const override { return true; }

    void WObjectClassData_AfterLoad() override;
    void WObjectClassData_AfterCreate(bool createCopy) override;
    void WObjectClassData_SetName(const QString& newName) override { SetName(newName); }
    QString WObjectClassData_GetVersion() const override { return ConfigVersion(); }
    void WObjectClassData_SetVersion(const QString& version) override;
    // The run, its analyses, its first ground mass with the ground units, its first foundation
    // with the sections and the kernel become run-time fields and tables of the object.
    void WObjectClassData_PrepareForGraphic(const QString& unitSystem) override;
    // The results of this run go with the object.
    void WObjectClassData_ObjectDeleted() override { DeleteAnalysisResults(); }

    // ITorvidAnalysesOwner
    TTorvidAnalysesOwnerKind AnalysesOwnerKind() const override { return TTorvidAnalysesOwnerKind::taok_analysisRun; }
    // Without an owning object, or when its "OBJECTOPT" is 1.
    bool IsGenerator() const override;
    void PrepareObjectProperties() override { PrepareProperties(); }
    bool IsPostProcessingRun() const override;

    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& value) { SetPVString(PropGUID, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString ActionGUIDs() const { return GetPVString(PropActionGUIDs); }
    void SetActionGUIDs(const QString& value) { SetPVString(PropActionGUIDs, value); }
    QString GroundMassGUIDs() const { return GetPVString(PropGroundMassGUIDs); }
    void SetGroundMassGUIDs(const QString& value) { SetPVString(PropGroundMassGUIDs, value); }
    QString SingleAnalyseConfGUID() const { return GetPVString(PropSingleAnalyseConfGUID); }
    QString ExecuteMessage() const { return GetPVString(PropExecuteMessage); }
    void SetExecuteMessage(const QString& value) { SetPVString(PropExecuteMessage, value); }
    QString TreeName() const { return GetPVString(PropTreeName); }
    void SetTreeName(const QString& value) { SetPVString(PropTreeName, value); }
    bool UseActionInAnalysisName() const { return GetPVBoolean(PropUseActionInAnalysisName); }
    void SetUseActionInAnalysisName(bool value) { SetPVBoolean(PropUseActionInAnalysisName, value); }
    bool UseGroundMassInAnalysisName() const { return GetPVBoolean(PropUseGroundMassInAnalysisName); }
    void SetUseGroundMassInAnalysisName(bool value) { SetPVBoolean(PropUseGroundMassInAnalysisName, value); }
    QString KernelName() const { return GetPVString(PropKernelName); }
    void SetKernelName(const QString& value) { SetPVString(PropKernelName, value); }
    QString KernelVersion() const { return GetPVString(PropKernelVersion); }
    void SetKernelVersion(const QString& value) { SetPVString(PropKernelVersion, value); }
    QString UnitSystemGUID() const { return GetPVString(PropUnitSystemGUID); }
    void SetUnitSystemGUID(const QString& value) { SetPVString(PropUnitSystemGUID, value); }
    double KernelRun() const { return GetPVReal(PropKernelRun); }
    void SetKernelRun(double value) { SetPVReal(PropKernelRun, value); }
    QString VariationName() const { return GetPVString(PropVariationName); }
    void SetVariationName(const QString& value) { SetPVString(PropVariationName, value); }
    QString FullName() const { return GetPVString(PropFullName); }
    void SetFullName(const QString& value) { SetPVString(PropFullName, value); }
    QString ConfigVersion() const { return GetPVString(PropConfigVersion); }
    void SetConfigVersion(const QString& value) { SetPVString(PropConfigVersion, value); }

    TWClass_InputPropertiesValues* InputPropertiesValues() const;
    TWClass_TorvidO_ModelNorms* SingleModelNorms() const;
    TWClass_TorvidO_Analyses* TorvidO_Analyses() const;
    TW_Borlex* PostProcExeResults() const;
    TWClass_TorvidO_Analyse_ExeResults* ExeResults() const;

    // --- The previous results of a post-processing run
    // Opens the selection of the database's stored results; on OK the object's "W1PCAREL"
    // follows. False without a database or when the user cancels.
    bool SelectAnalysisResults();
    // The object's table "W1PCAREL" (fields "CONSANGUID", "ANTYPEGUID") holds the chosen results.
    void RefreshPostProcsOnSVObject();
    // Chosen results whose objects no longer exist leave the choice.
    void CheckExistingPostProcExeResults();

    // The text before the first ",", the whole text without one.
    QString FirstActionGUID() const;
    QString FirstGroundMassGUID() const;
    TWClass_BorlexObject* EnclosingObject() const;
    QString ParentProjectID() const;
    // Post-processing in an object of the type "W1GRPANL", basic otherwise.
    TAnalysisProcessType AnalysisProcessType() const;

    // The parameters the analyses' types and chosen norms ask for; a result's values read-only.
    void PrepareProperties();
    void SetupUnitSystem();
    // "LONGNAME" and "SHORTNAME" of the object the display name, "RESOBJNAME" the tree name.
    void RefreshFieldContentOnSVObject();

    // The foundations that may be chosen (copies into items); an input object keeps only the
    // chosen ones still offered.
    void GetPossibleFoundationGUIDs(TW_Borlex& items);
    void GetPossibleGroundMassGUIDs(TW_Borlex& items);
    // The chosen ones, copies; a result's named by their tree names.
    void GetCurrentFoundationGUIDs(TW_Borlex& items);
    void GetCurrentGroundMassGUIDs(TW_Borlex& items);
    void SetCurrentFoundationGUIDs(const TW_Borlex& items);
    void SetCurrentGroundMassGUIDs(const TW_Borlex& items);
    // The selection values for the editor.
    void PrepareInputAction();
    void PrepareInputGroundMass();
    TWClass_InputPropertyValue* InputActionGUIDS() const { return FInputActionGUIDS.get(); }
    TWClass_InputPropertyValue* InputGroundMassGUIDS() const { return FInputGroundMassGUIDS.get(); }

    // Parameters × norms × the listed ground masses' variations × the listed foundations'.
    int AnalysisVariationCount(const TWClass_TorvidO_Analyse& analysis);
    // "24", or "24 + 24 = 48" for several analyses.
    QString VariationCount();
    QString VariationCountRefreshed();
    int CurrentGroundMassVariations();
    int CurrentFoundationVariations();

    // --- The kernel run
    // Shows why a run cannot start (no analysis, no foundation, no ground mass, the previous
    // results a post-processing run needs) and answers false then.
    bool CanExecute();
    // Runs every master analysis through its kernel and reads its results (an empty debug name),
    // or writes only the input and an empty output file beside the debug name. 0: nothing to
    // report; 1: the kernel reported errors or warnings and the user did not want to see them;
    // 2: the user wants to see them.
    int ExecuteAnalyse(const QString& debugXMLFileName, const QPoint& msgPos);
    // The kernel input of the master analysis and its series, naming the output file.
    QByteArray KernelInput(TWClass_TorvidO_Analyse& master, const QString& outputFileName);
    // The chosen previous results of a post-processing run, each with its input in result form
    // and its data sequences.
    void WriteAnalysisResults(_xmlNode* root);
    void WriteKernelInput(TWClass_TorvidO_Analyse& master, const QString& inputFileName,
                          const QString& outputFileName);
    // Starts the program with the input file as its one argument and waits, handling events every
    // 100 ms, until it ends or the user cancels; a cancel ends the wait only. A program that does
    // not start raises EBorlexError with the program and the system's reason.
    void RunKernelProcess(const QString& program, const QString& inputFileName, int expectedResults);
    // A run waits for its kernel now (a second run is refused meanwhile).
    static bool KernelWaiting();
    // The process ids of kernels whose wait was cancelled and that still run.
    static QList<qint64> CancelledKernelsRunning();
    // The folder of this user's kernel files (mode 0700) in the temporary folder, and the one
    // inside it (mode 0700 too) that receives copies of them when CopyEngineResultFiles is set.
    // Either one that is a link, belongs to another user or is open to others is refused.
    static QString KernelFilesFolder();
    static QString CopiedKernelFilesFolder();
    // Moves the kernel's file to the copies folder (keep), named with its run folder's name
    // before its own, or deletes it; a file that does not go is left as it is.
    static void RemoveOrKeepKernelFile(const QString& fileName, bool keep);

    // --- The import of the kernel's results
    // Reads the messages of the output file into "W1GRWAER" and the counts, then every numbered
    // result file beside it (up to the first missing one), each into new objects of the project;
    // the files read are deleted or moved to the copies folder. A cancel removes them unread.
    // All result files are stored in one transaction: a failure at any of them leaves none.
    void ReadExecuteResults(const QString& fileName, bool calculationCancel);
    // One result file: the analysis result with its ground-model and foundation objects, saved in
    // one transaction (joining the caller's); the ids of the objects made go to created.
    void ReadResult(const QString& fileName, std::vector<int32_t>& created);
    bool HasAnalysisResults();
    // Deletes every result of this run with its ground-model and foundation objects.
    void DeleteAnalysisResults();
    // Set before a run: the kernel's files are moved to the copies folder instead of deleted.
    bool CopyEngineResultFiles = false;
    int FCurrentErrors = 0;
    int FCurrentWarnings = 0;
    int CurrentMaxResults = 0;

    // The project's foundation and ground-mass objects as their class data, read once; filled
    // before by whoever already has them.
    std::vector<std::unique_ptr<TW_Borlex>> DBActions;
    std::vector<std::unique_ptr<TW_Borlex>> DBGroundMasses;
    bool DBActionsRead = false;
    bool DBGroundMassesRead = false;
    bool AnalysesAdded = false;
    QString SaveActionGUIDSList;
    QString SaveGroundMassGUIDSList;
    int CurrentGroundMassVarCount = -1;
    int CurrentFoundationVarCount = -1;

private:
    enum class TSelection : uint8_t
    {
        foundations,
        groundMasses,
    };
    std::vector<std::unique_ptr<TW_Borlex>>& Cache(TSelection selection);
    void ReadProjectObjects(TSelection selection);
    QString SelectedGUIDs(TSelection selection) const;
    void SetSelectedGUIDs(TSelection selection, const QString& guids);
    void GetPossible(TSelection selection, TW_Borlex& items);
    void GetCurrent(TSelection selection, TW_Borlex& items);
    void SetCurrent(TSelection selection, const TW_Borlex& items);
    void SelectionChanged(TSelection selection, TWClass_InputPropertyValue& value, TW_Borlex* selected);
    void PrepareSelection(TSelection selection);
    std::unique_ptr<TWClass_InputPropertyValue> NewSelectionValue(TSelection selection);

    std::unique_ptr<TWClass_InputPropertyValue> FInputActionGUIDS;
    std::unique_ptr<TWClass_InputPropertyValue> FInputGroundMassGUIDS;
};
