/*
 * Declares a window whose handlers pass their results on through three members: FNode from
 * AcceptWOMClass, FArchiveName from the list click and FStep from the first OK. The second OK
 * works on FStep, so the handlers depend on being called in that order.
 */
#pragma once

#include "agency/ui/TAgencyExchangeNode.h"
#include "gui/TBorlexMethodForm.h"

#include <memory>

class QPlainTextEdit;
class QWidget;
class TBorlexButton;
class TBorlexCxTreeList;
class TBorlexImage;
class TBorlexLabel;
class TBorlexListView;
class TJOPHVersionStep;
class TWClass_Database;

// "Archivbestand aktualisieren" of the layer-description versions: step 1 chooses the archive,
// step 2 the action of each version group; the run's protocol is then shown in the window and can
// be saved as a text file.
class TMeth_JOPH_UpdateArchive : public TBorlexMethodForm
{
public:
    explicit TMeth_JOPH_UpdateArchive(QWidget* parent = nullptr);
    // Defined in the source file because destroying FStep needs the complete TJOPHVersionStep,
    // which is only declared here.
    ~TMeth_JOPH_UpdateArchive() override;

    void CreateHintsAndTags() override;
    void InitMethod() override;
    bool AcceptWOMClass() override;

    void DBListViewClick(const QString& databaseName);
    void BtnDBOkClick();
    void BtnOptOkClick();

    TBorlexListView* DBListView() const { return FDBListView; }
    TBorlexCxTreeList* CompareVersionList() const { return FCompareVersionList; }
    QPlainTextEdit* MemoProtokoll() const { return FMemoProtokoll; }
    TBorlexButton* BtnDBOk() const { return FBtnDBOk; }
    TBorlexButton* BtnOptOk() const { return FBtnOptOk; }
    QWidget* PanSelectArchive() const { return FPanSelectArchive; }
    QWidget* PanUpdateOptions() const { return FPanUpdateOptions; }

private:
    void ShowStep(int step);
    void BuildVersionList();
    void RunSelected();
    void SaveProtocol();

    TAgencyExchangeNode FNode;
    // Empty while no listed database is chosen.
    QString FArchiveName;
    // Null until an archive has been opened; RunSelected returns at once without it.
    std::unique_ptr<TJOPHVersionStep> FStep;
    // The widget pointers do not own: Qt's parent tree deletes the widgets with the window.
    TBorlexImage* FImage1 = nullptr;
    TBorlexLabel* FLBHelp = nullptr;
    QWidget* FPanSelectArchive = nullptr;
    TBorlexLabel* FLBDB = nullptr;
    TBorlexListView* FDBListView = nullptr;
    TBorlexButton* FBtnDBOk = nullptr;
    TBorlexButton* FBtnDBCancel = nullptr;
    QWidget* FPanUpdateOptions = nullptr;
    TBorlexLabel* FLBM = nullptr;
    QPlainTextEdit* FMemoProtokoll = nullptr;
    TBorlexCxTreeList* FCompareVersionList = nullptr;
    TBorlexButton* FBtnOptOk = nullptr;
    TBorlexButton* FBtnOptCancel = nullptr;
};
