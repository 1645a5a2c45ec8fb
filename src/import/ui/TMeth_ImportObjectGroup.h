#pragma once

#include "gui/TBorlexMethodForm.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class TBorlexButton;
class TBorlexImportFilePreview;
class TImportProtocolPanel;
class TImportObjectGroupController;
class TWClass_Database;
class TWClass_WQQuery;

// What the group import needs of the objects node it starts on (read by the shell).
struct TImportObjectGroupNode
{
    TWClass_Database* Database = nullptr;
    QString ProjectID;
    // Stores the group in the node's project (or database) and adds its tree node.
    std::function<void(const TWClass_WQQuery&)> AddGroup;
};

// "Import groups": a new object group of the objects a file lists, found by linked fields.
class TMeth_ImportObjectGroup : public TBorlexMethodForm
{
public:
    explicit TMeth_ImportObjectGroup(QWidget* parent = nullptr);
    ~TMeth_ImportObjectGroup() override;

    using TNodeReader = std::function<TImportObjectGroupNode(TWOM_Elementar* node)>;
    static TNodeReader SetNodeReader(TNodeReader reader);

    // The help topic of the page shown.
    int32_t GetHelpID() const override;
    // Demonstration content for the help pictures (1 data source, 2 object links, 3 import),
    // filled into the controls alone: no model and no database.
    void SetHelpCtrlClassMode(int32_t helpCtrlClassMode) override;
    bool AcceptWOMClass() override;
    void LoadWOMClass() override;

    TImportObjectGroupController* Controller() const { return FController.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPages();
    void ShowPage(int page);
    void ShowPageButtonAndHelp(int page);
    void ShowLoadedConfiguration();
    void FillLinkLists();
    void FillLinkGrid();
    void LinkSelected();
    void BuildPreview();
    void FillPreviewGrid();
    void PerformImport();
    void UpdateButtons();

    TImportObjectGroupNode FNode;
    std::unique_ptr<TImportObjectGroupController> FController;
    bool FInSetup = false;
    QStackedWidget* FPages = nullptr;
    QLabel* FLBHelp = nullptr;
    TBorlexImportFilePreview* FFilePreview = nullptr;
    QToolButton* FPageButtons[3] = {};
    QComboBox* FCBTables = nullptr;
    QLineEdit* FEDSearchDatabase = nullptr;
    QLineEdit* FEDSearchSource = nullptr;
    QTreeWidget* FLVDatabase = nullptr;
    QListWidget* FLVSource = nullptr;
    QTableWidget* FGRLinks = nullptr;
    TBorlexButton* FBTAutoLink = nullptr;
    TBorlexButton* FBTRemove = nullptr;
    TBorlexButton* FBTRemoveAll = nullptr;
    TBorlexButton* FBTRemoveInvalid = nullptr;
    QComboBox* FCBFilter = nullptr;
    QStackedWidget* FResult = nullptr;
    QTableWidget* FGRPreview = nullptr;
    TImportProtocolPanel* FProtocol = nullptr;
    QCheckBox* FCBCaseSensitive = nullptr;
    QLineEdit* FEDGroupName = nullptr;
    TBorlexButton* FBTImport = nullptr;
};
