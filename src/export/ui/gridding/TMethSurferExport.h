#pragma once

#include "export/gridding/TW_SurferExportControl.h"
#include "gui/TBorlexMethodForm.h"

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTableWidget;
class QToolButton;
class TSurferExportRun;
class TVEZOAttributeTable;
class TWClass_CommandScript;
class TWClass_Database;
class TWClass_InterpolationExport;
class TWClass_WQQuery;
class TW_GisLayerVector;
class TW_GisViewer;
class TW_MapCanvas;

// What the interpolation export takes from its node: a measurement-query node's executed query
// and database; none for any other node.
struct TSurferExportNode
{
    bool MesQuery = false;
    TWClass_WQQuery* Query = nullptr;
    TWClass_Database* Database = nullptr;
};
using TSurferExportNodeReader = std::function<TSurferExportNode(TWOM_Elementar* node)>;

// The interpolation export window of a measurement query: the script template, the input points,
// the run of the gridding host and its contour lines in a map viewer beside their attribute
// table, saved as GIS files or handed to the open map window. The control decides what is shown
// and offered; the run does the work.
class TMethSurferExport : public TBorlexMethodForm
{
public:
    explicit TMethSurferExport(QWidget* parent = nullptr);
    ~TMethSurferExport() override;

    // The shell tells how a tree node is read.
    static TSurferExportNodeReader SetNodeReader(TSurferExportNodeReader reader);

    void InitMethod() override;
    void DoneMethod() override;
    bool AcceptWOMClass() override;
    int32_t GetHelpID() const override { return 7274; }

    const TSurferExportControl& Control() const { return FControl; }
    TSurferExportRun& Run() const { return *FRun; }
    TW_GisViewer& Viewer() const { return *FViewer; }
    const QString& SelectedParam() const;
    // The save menu as it pops up (built anew each time).
    QMenu* SaveMenu() const { return FPopupSave; }

private:
    void FillTemplateList();
    void TemplateChanged();
    void RefreshStatus();
    void BuildInput();
    void ShowInputTable();
    void CalculateClick();
    void StopClick();
    void RunEnded();
    void RunFinished(const QString& contourFile);
    void SetRunningLook(bool running);
    void ChooseParamClick();
    void EditScriptsClick();
    void BuildSaveMenu();
    void SaveLayer(int32_t formatId, bool intoMap);
    TWClass_CommandScript* ChosenScript() const;
    TW_GisLayerVector* ResultLayer() const;

    std::unique_ptr<TWClass_InterpolationExport> FInterpol;
    std::unique_ptr<TW_GisViewer> FViewer;
    TSurferExportRun* FRun = nullptr;
    TSurferExportControl FControl;
    TWClass_WQQuery* FQuery = nullptr;
    TWClass_Database* FDatabase = nullptr;
    bool FInSetup = false;

    QToolButton* FBtnSave = nullptr;
    QToolButton* FBtnChooseParam = nullptr;
    QToolButton* FBtnCalculate = nullptr;
    QToolButton* FBtnStop = nullptr;
    QToolButton* FBtnHelp = nullptr;
    QMenu* FPopupSave = nullptr;
    QTableWidget* FInputGrid = nullptr;
    QComboBox* FCbxTemplates = nullptr;
    QPlainTextEdit* FMemoScriptDescription = nullptr;
    QPushButton* FButtonEditScripts = nullptr;
    TW_MapCanvas* FCanvas = nullptr;
    QTableView* FDBGrid = nullptr;
    TVEZOAttributeTable* FAttributes = nullptr;
    QProgressBar* FAnimate = nullptr;
    QPushButton* FButtonCalculate = nullptr;
    QPushButton* FButtonStop = nullptr;
    QListWidget* FLog = nullptr;
    QPushButton* FButtonHelp = nullptr;
    QPushButton* FButtonCancel = nullptr;
};
