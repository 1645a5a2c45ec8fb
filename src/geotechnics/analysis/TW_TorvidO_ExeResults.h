#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <memory>

class TWClass_BorlexTree;
class TWClass_BorlexTreeNode;
class TWClass_Database;
class TWClass_Torvid_Analyse;
class TWClass_TorvidO_AnalyseExecute;
class TWDO_SQLStatement;

// One result of an earlier analysis that a post-processing run takes.
class TWClass_TorvidO_Analyse_ExeResult : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TorvidO_Analyse_ExeResult)

    enum : uint8_t
    {
        PropResultAnalysisGUID = 1,
        PropResultAnalysisTypeGUID = 2,
        PropResultAnalysisName = 3,
    };

    void InitProperties() override;
    QString GetUserClassName() const override { return ResultAnalysisName(); }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    QString ResultAnalysisGUID() const { return GetPVString(PropResultAnalysisGUID); }
    void SetResultAnalysisGUID(const QString& value) { SetPVString(PropResultAnalysisGUID, value); }
    QString ResultAnalysisTypeGUID() const { return GetPVString(PropResultAnalysisTypeGUID); }
    void SetResultAnalysisTypeGUID(const QString& value) { SetPVString(PropResultAnalysisTypeGUID, value); }
    QString ResultAnalysisName() const { return GetPVString(PropResultAnalysisName); }
    void SetResultAnalysisName(const QString& value) { SetPVString(PropResultAnalysisName, value); }

    // While the selection is open: 1 chosen, -1 not.
    int StateIndex = -1;
};

// The results a post-processing run takes, in their order.
class TWClass_TorvidO_Analyse_ExeResults : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TorvidO_Analyse_ExeResults)

    void InitProperties() override;
    // "Results".
    QString GetUserClassName() const override;
    int32_t ClassChangeMsg() const override { return 296; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // New items come from the selection of the stored results; without analyses that name
    // result types, 5283 says so.
    bool DoUserDlgNewCollectionItems() override;
    // The object's table "W1PCAREL" follows.
    void AfterUserDeleteCollectionItem() override;

    TWClass_TorvidO_Analyse_ExeResult* Item(qsizetype index) const;
    TWClass_TorvidO_AnalyseExecute* Run() const;
    int CountSelected() const;
    // The items of the result type (case ignored).
    int CountResultType(const QString& resultTypeGUID) const;
    void DeleteResult(const QString& resultGUID);
    // True when the number of chosen results of every result type of the analysis type lies
    // within its bounds; message lists each type with its bounds (5284), or says that the
    // configuration is outdated (4356) without a type.
    bool HasNeededResultObjects(const TWClass_Torvid_Analyse* analysisType, QString& message) const;
};

// What the window choosing stored analysis results shows and does: per project of the database
// its analysis objects, under each the result types and their results, those already chosen
// ticked; confirming makes the ticked ones the run's choice.
class TTorvidAnalysisResultsSelection
{
public:
    TTorvidAnalysisResultsSelection(TWClass_Database& database, TWClass_TorvidO_AnalyseExecute& run,
                                    const QString& currentProjectID);
    ~TTorvidAnalysisResultsSelection();

    // The statement listing, per analysis object of the project (of every project when the
    // project is empty, ordered by project first), its result objects (of the result types, when
    // given) and last their project, the values bound; the registry's and the options' tables by
    // their names in the database.
    static void ResultsQuery(const QString& registryTable, const QString& optionsTable,
                             const QStringList& resultTypeGUIDs, const QString& projectID, TWDO_SQLStatement& statement);
    // Reads every project's results into the tree: the database (image 25), the projects (99),
    // the analysis objects (97), their result types (235) and the results (97), each result
    // node's data its item of DatabaseResults.
    void Fill();
    TWClass_BorlexTree& Tree() const { return *FTree; }
    TWClass_BorlexTreeNode* CurrentProjectNode() const { return FCurrentProjectNode; }
    TWClass_TorvidO_Analyse_ExeResults& DatabaseResults() const { return *FDatabaseResults; }
    // Ticks or unticks the result (not while filling).
    void Mark(TWClass_TorvidO_Analyse_ExeResult& result, bool chosen);
    bool OKEnabled() const;
    // The ticked results, in their order, become the run's choice.
    void Confirm();

private:
    TWClass_Database& FDatabase;
    TWClass_TorvidO_AnalyseExecute& FRun;
    QString FCurrentProjectID;
    std::unique_ptr<TWClass_BorlexTree> FTree;
    std::unique_ptr<TWClass_TorvidO_Analyse_ExeResults> FDatabaseResults;
    TWClass_BorlexTreeNode* FCurrentProjectNode = nullptr;
    bool FInSetup = false;
};

// The window of the selection, installed by the window layer; the quiet default shows nothing
// and answers false.
class IBorlexAnalysisResultsDialog
{
public:
    virtual ~IBorlexAnalysisResultsDialog() = default;
    // Shows the filled selection modally; true on OK (the window calls Confirm).
    virtual bool SelectTorvidAnalysisResults(TTorvidAnalysisResultsSelection& /*selection*/) { return false; }

    static IBorlexAnalysisResultsDialog& Current();
    static IBorlexAnalysisResultsDialog* Install(IBorlexAnalysisResultsDialog* hook);
};
