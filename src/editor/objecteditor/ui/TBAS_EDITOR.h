#pragma once

#include "editor/objecteditor/IObjectEditorUI.h"
#include "editor/objecteditor/TObjectEditorController.h"
#include "gui/TBorlexMethodForm.h"

#include <QHash>

#include <functional>
#include <memory>

class TBorlexSpinEdit;
class IObjectEditorMapPreview;
class QAction;
class QCheckBox;
class QLabel;
class QRadioButton;
class QMainWindow;
class QScrollArea;
class QTabBar;
class QToolBar;
class TBorlexClassEditPanel;
class TBorlexCxTreeList;
class TBorlexCxGrid;
class TLayerPreviewCxGrid;
class TSynLayerEdit;
class TBorlexMaskEditor;
class TBorlexSpeedButton;
class TWOM_Elementar;

// The object data editor window: the toolbars, the page area with the mask editor, the message
// label, the map preview panel and the status bar of one location object. It follows the selected
// node of the object tree; the controller does the work.
class TBAS_EDITOR : public TBorlexMethodForm, public IObjectEditorUI
{
public:
    explicit TBAS_EDITOR(QWidget* parent = nullptr);
    ~TBAS_EDITOR() override;

    // How the window reads a tree node; the shell installs the reader at start-up (without one
    // every node is one the editor cannot show). Returns the one it replaces.
    using TNodeReader = std::function<TObjectEditorNode(TWOM_Elementar* node)>;
    static TNodeReader SetNodeReader(TNodeReader reader);

    TObjectEditorController& Controller() { return *FController; }
    // An automation client's page of the editor: 1 general data, 2 layers, 3 samples, 4 well
    // construction, 5 data sequences, 6 the additional table; false for another number or when
    // the page cannot be left.
    bool COMSwitchToEditor(int32_t page);

    // ---- Framework hooks
    void CreateHintsAndTags() override;
    void SetControlText() override;
    int32_t GetHelpID() const override;
    void SetControlStatus() override;
    void InitMethod() override;
    void DoneMethod() override;
    bool AcceptWOMClass() override;
    void LoadWOMClass() override;
    bool HasActiveEditor() override { return FController->HasActiveEditor(); }
    bool CanChangeNode(bool showMessage) override { return FController->CanChangeNode(showMessage); }
    bool CanDestroyMethod() override { return FController->CanChangeNode(true); }
    void UpdateObjFromMethod() override { FController->UpdateObjFromMethod(); }
    void SaveObjChanges() override { FController->SaveObjChanges(); }
    void ClearMethod() override;
    bool IsInEditMode() override { return FController->InEditMode(); }
    void Action_EditEnd(bool buttonUpEvent) override;
    void RemoveObjFromMethod() override;
    int32_t GetControlStatus(int32_t tag) override { return FController->GetControlStatus(tag) ? 1 : 0; }
    void DoToolButtonClick(QObject* sender) override;
    void SetFocusToEditElement() override;
    void HandleObjDataChange(TMethodIdent senderType) override;
    void LanguageChanged() override;
    // "BaseEditQuery" (a string) opens the general-data grid of a query node at once.
    void AssignStartParams(TW_Borlex* params) override;

    // The button of the tag; none.
    TBorlexSpeedButton* Button(int32_t tag) const { return FButtons.value(tag); }
    TBorlexMaskEditor* MaskEditor() const { return FMaskEditor; }
    TBorlexClassEditPanel* ClassPanel() const { return FClassPanel; }
    // The grid of a table page, the layer text editor and the layer preview; none.
    TBorlexCxGrid* PageGridWidget() const { return FGrid; }
    TSynLayerEdit* LayerTextEditor() const { return FSynEdit; }
    TLayerPreviewCxGrid* LayerPreviewGrid() const { return FLayerPreview; }
    QLabel* LabMessage() const { return FLabMessage; }
    QLabel* CaptionPanel() const { return FCaptionPanel; }
    QLabel* StatusPanel(int index) const { return index == 0 ? FStatus0 : FStatus1; }
    QToolBar* MainToolBar() const { return FTBMain; }
    QToolBar* EditToolBar() const { return FTBEdit; }
    // The well-construction page's toolbar and the casing category tabs below its grid.
    QToolBar* WellToolBar() const { return FTBASB; }
    QTabBar* TourTabSet() const { return FTourTabSet; }
    // The place of the map preview below the page; SetMapPreview puts a preview panel there.
    QWidget* MapPreviewPanel() const { return FPNMapPreview; }
    void SetMapPreview(QWidget* panel, IObjectEditorMapPreview* preview);

    // ---- IObjectEditorUI
    TMaskEditorController* CreateMaskEditor() override;
    void FreeMaskEditor() override;
    void MaskEditorReady() override;
    TBorlexCxGridControl* CreatePageGrid() override;
    void FreePageGrid() override;
    void PageGridReady(const TObjectEditorPageGridLayout& layout) override;
    TLayerTextEditorController* CreateLayerTextEditor(bool allowEdit) override;
    void FreeLayerTextEditor() override;
    void LayerPreview(TWClass_BorlexObject* object, const QString& table, TWClass_Record* record) override;
    void LayerPreviewVisible(bool visible) override;
    bool SelectTable(const QStringList& tables, uint16_t captionId, QString& descriptor) override;
    TWClass_Mask* SelectInputMask(const QStringList& masks, TBorlexMaskType maskType,
                                  const QString& inputCategoryName) override;
    bool ShowClassPanel(TW_Borlex* classData, bool disabled) override;
    void FreeClassPanel() override;
    void ClassPanelEditMode(bool editMode) override;
    bool ClassPanelValid(bool showMessage) override;
    bool ChooseInputLanguage(const QString& objectType) override;
    void ShowLabelMessage(const QString& text) override;
    void ControlsChanged() override;
    bool WindowActive() const override;
    void BringToFront() override;
    void ObjectDataSaved() override { ObjDataChanged(); }
    void MapPreviewObject(TWClass_BorlexObject* object) override;
    void MapPreviewInput(bool enabled) override;
    void MapPreviewVisible(bool visible) override;
    void MapPreviewContentChanged() override;
    bool AskDuplicateLayer(bool& asLast) override;
    std::unique_ptr<TWClass_BorlexObject> GetWellConstructionSource(TWClass_Database& database,
                                                                    const QString& projectID,
                                                                    int32_t objectID) override;
    bool LinkWellInvids(TWClass_BorlexObject& target, TWClass_BorlexObject& source, QStringList& links,
                        QStringList& recordIDs) override;
    bool ConstructionMask(TWClass_BorlexObject& object, bool editMode) override;
    void ShowBalloonHint(const QString& text) override;
    bool SelectInvestigation(const QStringList& investigations, const QString& kindName, QString& id,
                             QString& text) override;
    bool SelectLinkedInvestigation(TWClass_Database* database, const TWClass_TableStructure& structure,
                                   int32_t objectID, QString& text, QString& id) override;
    bool RequireWindowClosed(int32_t methodIdent, uint16_t captionId) override;
    void SequenceListChanged() override;
    bool InputSequenceName(uint16_t captionId, QString& name, int maxLength,
                           const QStringList& usedNames) override;
    bool SelectSequenceExportFolder(QString& folder) override;
    void SequencePanelArranged() override;
    bool SelectPcptImportFile(const QString& filter, QString& fileName) override;
    QPoint WindowCenter() const override;
    void UnitSystemChanged() override;
    bool SequenceTypeDialog(const QStringList& usedNames, int32_t captionId,
                            const TWClass_DataSequenceTypesHolder* holder, TSVO_DesignProfilType& type,
                            int32_t kind, QString& name) override;
    bool DesignProfileDialog(const QStringList& usedNames, bool lockBoundaries, QString& name,
                             TSVO_DesignProfilType& type) override;
    bool SequenceProfileNameDialog(const QStringList& usedNames, int32_t captionId,
                                   const QString& namesDictionary, QString& name) override;
    void SequenceMasterDataDialog(TWClass_BorlexObject& object, const QString& descriptor,
                                  bool editMode) override;
    bool MaskEditRecord(const QString& caption, const QString& mask, TWClass_TableStructure* structure,
                        bool editRight, TWClass_Record* record) override;
    int32_t SequenceCalculationDialog(TWClass_DataseqCalculation*& calculation, bool allowBaseLine,
                                      double& baseLine) override;
    // The data-sequence page's side panel and its list of the object's sequences.
    QWidget* SequencePanel() const { return FSndPanel; }
    TBorlexCxTreeList* SequenceList() const { return FSndList; }
    // The radio button of the list kind in the tile layout (1 PCPT, 2 design profiles, 3 general).
    QRadioButton* SequenceKindButton(int32_t kind) const;
    QCheckBox* AutoDepthCheck() const { return FAutoDepth; }
    TBorlexSpinEdit* DepthStepEdit() const { return FDepthStep; }
    // The last balloon note shown.
    QString BalloonHint() const { return FBalloonHint; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TBorlexSpeedButton* AddButton(QToolBar* bar, int32_t tag, const QString& name, uint16_t hint,
                                  bool checkable);
    void ButtonClicked(int32_t tag);
    // Runs a handler of a window event; an error goes to the application's exception handler.
    void Guarded(const std::function<void()>& handler);
    void RestoreToolbars();
    void ShowPagePanel(QWidget* widget);
    void HidePagePanel();
    void StoreToolbars() const;
    void SetWellPageControls();
    QWidget* BuildSequencePanel(QWidget* parent);
    void SetSequencePanelControls();
    TBorlexCxTreeList* BuildSequenceList(QWidget* parent);
    QWidget* BuildSequenceChoosePanel(QWidget* parent);
    void SetSequenceButtonCaptions();

    std::unique_ptr<TObjectEditorController> FController;
    QMainWindow* FDock = nullptr;
    QToolBar* FTBMain = nullptr;
    QToolBar* FTBEdit = nullptr;
    QToolBar* FTBASB = nullptr;
    QAction* FSepASBGet = nullptr;
    QTabBar* FTourTabSet = nullptr;
    QHash<int32_t, TBorlexSpeedButton*> FButtons;
    QHash<int32_t, QAction*> FActions;
    QHash<int32_t, uint16_t> FHints;
    QLabel* FCaptionPanel = nullptr;
    QLabel* FLabMessage = nullptr;
    QScrollArea* FScrollWin = nullptr;
    TBorlexMaskEditor* FMaskEditor = nullptr;
    TBorlexClassEditPanel* FClassPanel = nullptr;
    QWidget* FClassArea = nullptr;
    // The page area of the grid and the layer text editor ("FullTextPanel"), the preview below it.
    QWidget* FFullTextPanel = nullptr;
    TBorlexCxGrid* FGrid = nullptr;
    TSynLayerEdit* FSynEdit = nullptr;
    TLayerPreviewCxGrid* FLayerPreview = nullptr;
    QWidget* FPNMapPreview = nullptr;
    IObjectEditorMapPreview* FMapPreview = nullptr;
    // The panel in the map place, and the window's own map preview while that one is shown.
    QWidget* FMapPanel = nullptr;
    std::unique_ptr<IObjectEditorMapPreview> FOwnMapPreview;
    QLabel* FStatus0 = nullptr;
    QLabel* FStatus1 = nullptr;
    QString FBalloonHint;
    bool FUpdatingButtons = false;
    bool FInKeyPreview = false;
    QWidget* FSndPanel = nullptr;
    TBorlexCxTreeList* FSndList = nullptr;
    QCheckBox* FAutoDepth = nullptr;
    TBorlexSpinEdit* FDepthStep = nullptr;
    bool FFillingSndList = false;
};
