#pragma once

#include "gui/TBorlexMethodForm.h"
#include "import/commands/TImportMeasurementDataController.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class TBorlexButton;
class TBorlexImportFilePreview;
class TImportProtocolPanel;
class TWClass_StringList;

// "Import measurement data": measured values of a file into one data type of the node's
// measuring points, through the pages data source, measuring points, parameters and import.
class TMeth_Import_MeasurementData : public TBorlexMethodForm
{
public:
    explicit TMeth_Import_MeasurementData(QWidget* parent = nullptr);
    ~TMeth_Import_MeasurementData() override;

    using TNodeReader = std::function<TImportMeasurementDataNode(TWOM_Elementar* node)>;
    static TNodeReader SetNodeReader(TNodeReader reader);

    int32_t GetHelpID() const override;
    // Demonstration content for the help pictures (1 data source, 2 measuring points, 3
    // parameters, 4 preview), filled into the controls alone: no model and no database.
    void SetHelpCtrlClassMode(int32_t helpCtrlClassMode) override;
    // The measurement editor's start parameters: "DATATYPE", "Name", "PARSMPID"; "EXECUTE" = "1"
    // is set in them after an import.
    void AssignStartParams(TW_Borlex* params) override;
    bool AcceptWOMClass() override;
    void LoadWOMClass() override;

    TImportMeasurementDataController* Controller() const { return FController.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum TPage : int
    {
        PageDataSource = 0,
        PageMesPoints = 1,
        PageParameters = 2,
        PageImport = 3,
    };
    struct TLinkPage
    {
        QLineEdit* SearchDatabase = nullptr;
        QLineEdit* SearchSource = nullptr;
        QTreeWidget* Database = nullptr;
        QListWidget* Source = nullptr;
        QTableWidget* Links = nullptr;
        TBorlexButton* Remove = nullptr;
        TBorlexButton* RemoveAll = nullptr;
        TBorlexButton* RemoveInvalid = nullptr;
    };

    void BuildPages();
    QWidget* BuildSourcePage();
    QWidget* BuildLinkPage(int page);
    QWidget* BuildImportPage();
    void ShowPage(int page);
    void ShowPageButtonAndHelp(int page);
    void FillHelpIllustrationLinks(int page);
    void FillHelpIllustrationPreview();
    void FillLinkLists(int page);
    void FillLinkGrid(int page);
    void LinkSelected(int page);
    void EditFactor(int row);
    // The sample name of records without one, in its dialog.
    void EnterAutoName();
    void ImportLinkFile();
    void LoadConfiguration();
    // The stored job or job text of the file taken into the window.
    void LoadConfigurationFrom(const QString& file);
    void LoadOptions();
    void BuildPreview();
    void FillPreviewGrid();
    void PerformImport();
    void UpdateButtons();

    TImportMeasurementDataNode FNode;
    std::unique_ptr<TImportMeasurementDataController> FController;
    TWClass_StringList* FMesEditParameters = nullptr;
    bool FInSetup = false;
    bool FEnteringName = false;
    QStackedWidget* FPages = nullptr;
    QLabel* FLBHelp = nullptr;
    QLabel* FLBMesEditDataType = nullptr;
    QToolButton* FPageButtons[4] = {};
    TBorlexImportFilePreview* FFilePreview = nullptr;
    QComboBox* FCBMesPointLinkField = nullptr;
    QComboBox* FCBDataType = nullptr;
    TLinkPage FLinkPages[3];
    QCheckBox* FCBAddRecords = nullptr;
    QCheckBox* FCBUpdateRecords = nullptr;
    QLabel* FLBSearchField = nullptr;
    QComboBox* FCBSearchField = nullptr;
    QRadioButton* FRBUpdate[3] = {};
    QCheckBox* FCBRoundNumber = nullptr;
    QCheckBox* FCBCutText = nullptr;
    QCheckBox* FCBIgnorePlausi = nullptr;
    QCheckBox* FCBDetailProtocol = nullptr;
    QCheckBox* FCBCalcRecordChanges = nullptr;
    QCheckBox* FCBAutoDate = nullptr;
    QLineEdit* FEDAutoDate = nullptr;
    QCheckBox* FCBAutoName = nullptr;
    QLineEdit* FEDAutoName = nullptr;
    QCheckBox* FCBShowLegend = nullptr;
    QWidget* FPNLegend = nullptr;
    QCheckBox* FCBShowAllParams = nullptr;
    QLabel* FLBCounters[4] = {};
    QLabel* FLBOverride = nullptr;
    QComboBox* FCBPreviewFilter = nullptr;
    QStackedWidget* FResult = nullptr;
    QTableWidget* FGRPreview = nullptr;
    TImportProtocolPanel* FProtocol = nullptr;
    TBorlexButton* FBTExecuteNow = nullptr;
    TBorlexButton* FBTProtocol = nullptr;
};
