#pragma once

#include "editor/objecteditor/IObjectEditorUI.h"
#include "editor/objecteditor/TObjectEditorPageGrid.h"
#include "editor/objecteditor/TObjectEditorSettings.h"
#include "editor/objecteditor/TObjectEditorTypes.h"
#include "schema/objecttypes/TBorlexMaskType.h"

#include <QString>
#include <Qt>

#include <cstdint>
#include <memory>

class TBorlexCxGridControl;
class TLayerTextEditorController;
class TMaskEditorController;
class TWellPageController;
class TDataSequencePageController;
class TObjectEditorQueryMode;
class TWClass_BorlexObject;
class TWClass_DatabaseProject;
class TWClass_InputMaskRegistration;
class TWClass_Mask;
class TWClass_Record;
class TWClass_Table;

// The working part of the object data editor: the binding to a node of the object tree, the
// loading of the object, the choice of page, edit mode with its save questions, the default
// general data, the state of every button and the keys. The window (TBAS_EDITOR) builds the
// widgets and hands its events here; without a window the controller runs on the memory default.
//
// The general-data page shows the object's master data through its input mask. The layer page shows
// the layer table through the layer mask, the layer text editor, the grid or the class panel; the
// sample, link and additional 1:n pages show their table in the page grid; the well-construction,
// data-sequence, pumping-test and result pages have page builders of their own.
class TObjectEditorController
{
    friend class TWellPageController;
    friend class TDataSequencePageController;

public:
    // ui may be none (the memory default, owned); a given one is not owned.
    explicit TObjectEditorController(IObjectEditorUI* ui = nullptr);
    ~TObjectEditorController();
    TObjectEditorController(const TObjectEditorController&) = delete;
    TObjectEditorController& operator=(const TObjectEditorController&) = delete;

    IObjectEditorUI& UI() const { return *FUI; }
    TObjectEditorMemoryUI* MemoryUI() const { return FMemoryUI.get(); }

    // ---- Life
    // The settings of the previews, the edit settings, the mask-registration handlers.
    void InitMethod();
    // Handlers removed, object released, settings written.
    void DoneMethod();

    // ---- Binding
    // Binds the node; true when it can be shown (else the label says why).
    bool PrepareNode(const TObjectEditorNode& node);
    // Opens the object and builds the page.
    void ShowNodeData();
    const TObjectEditorNode& Node() const { return FNode; }
    TValidVAVClass ValidVAVClass = validgc_NoValidClass;
    TWClass_BorlexObject* BorlexObject() const { return FBorlexObject.get(); }
    TWClass_BorlexObject* DefaultValuesBorlexObject() const { return FDefaultValuesBorlexObject.get(); }
    TWClass_Mask* SummaryDataMask() const { return FSummaryDataMask; }
    // The general-data grid of the objects of a bound query or group.
    TObjectEditorQueryMode& QueryMode() const { return *FQueryMode; }
    // The start link of a query node clicked, or the editor started by the general-data grid
    // command: the grid is built at once when a query node is bound, else at its binding.
    void StartQueryGrid();
    QString LabelMessage() const { return FLabelMessage; }

    // ---- Pages
    GBEditorType GBActEditor = TITEditor;
    // The well-construction table type shown (the navigation rules read it).
    int32_t ASBActTabType = 0;
    // The well-construction page.
    TWellPageController& WellPage() const { return *FWellPage; }
    // The data-sequence page.
    TDataSequencePageController& DataSequencePage() const { return *FDataSeqPage; }
    // Set by a page that shows a grid or the class panel.
    bool GridShown = false;
    bool ClassPanelShown = false;
    // The mask editor of the page; none.
    TMaskEditorController* EditNote() const { return FEditNote; }
    bool HasActiveEditor() const;
    // The grid of a table page; none.
    TBorlexCxGridControl* PageGridControl() const { return FGrid; }
    TObjectEditorPageGrid& PageGrid() { return FPageGrid; }
    // The layer text editor of the layer page; none.
    TLayerTextEditorController* FullTextEditor() const { return FFullText; }
    // The layer table the layer page works on ("LastUsedLayerTable" of the mask registration).
    QString LayerTableDescriptor() const;
    // 3 class data, 2 grid ("KABHORIZ", "ASFKERN"), 0 the layer text editor, 1 the layer mask.
    int LayerPageKind() const;
    // The layer text editor can be chosen for the layer table.
    bool FullTextPossible() const;
    // -1 while the main layers are shown, else the layer whose components are shown.
    int32_t ActLayerID = -1;
    // Builds the page of the active kind.
    void BuildEditorPage();
    // Switches to the kind (the page buttons); false when the switch was refused.
    bool ActivateEditor(GBEditorType kind);
    void ClearMethod();
    // The general-data mask page preselected after the last used layer table (last used general-data
    // mask "SHSTMSVZ" or "KRUVSVST", a layer table code of 8 characters ending in a page digit); -1
    // for none.
    static int SpecialMaskPage(const QString& generalDataMask, const QString& layerTable);
    // The kind fits the open object; else the general data.
    void CheckActiveEditorFits();

    // ---- Edit mode
    bool InEditMode() const { return FInEditMode; }
    // The edit button pressed (true) or released (false).
    void SetEditMode(bool allowEdit);
    void StartEditing();
    void Action_EditEnd(bool buttonUpEvent);
    // The save button: posts and saves without question.
    void SaveBaseEditChanges();
    // The undo button: asks, then reloads.
    void CancelEditing();
    // Whether the node may be left; shows the input error when asked.
    bool CanChangeNode(bool showMessage);
    bool HasInputErrors();
    // The last layer ending above the object's final depth: asked whether to leave all the same
    // (when the database configuration checks it); true to leave.
    bool ConfirmLastLayerDepth(bool ask);
    void UpdateObjFromMethod();
    // Saves when something changed; true when it was saved.
    bool SaveObject(bool ask);
    bool SaveAndReload(bool ask, bool reload);
    bool CommitEdits(bool ask);
    // Before the node changes or the window closes.
    void SaveObjChanges();
    void RemoveObjFromMethod();
    // The bound node is gone (its database closed): the object and its edits are dropped without
    // touching the database.
    void ForgetNode();
    void ReloadObject();
    // The object or the edits changed since the last load or save.
    bool IsModified();

    // Another mask chosen for the page (the mask button): the general-data mask, or the layer mask
    // (which also leaves the layer text editor).
    void SelectInputMaskCommand();
    // The layer text editor instead of the layer mask (the full-text button).
    void SwitchToFullTextEditor();
    // Another layer table or additional 1:n table (the table button).
    void SelectTableCommand();
    // The link page: the grid's choice of the investigation a link names.
    bool SelectLinkId(bool otherLink, QString& displayText, QString& id);
    // The pumping-test page shows the steps (true) or the title data of the current test.
    void SwitchPumpingTestView(bool toSteps);
    int32_t ActHNMVersion = -1;
    bool PumpingTestSteps = false;
    // The delete button on the pages that ask first.
    void DeleteRecordCommand();
    // The duplicate button on the layer mask: the shown layer as the last one or right after it.
    void DuplicateLayerCommand();
    // The DIN 4022 preview of the shown layer; the page moves to the layer chosen there.
    void Din4022PreviewCommand();
    // The translation setting the DIN 4022 preview was last left with; -1 before the first one.
    int32_t Din4022Translation = -1;
    // The main layers (false) or the components of the shown main layer (true), at the component
    // of startRecord (from 1).
    void SwitchLayerComponents(bool toComponents, int32_t startRecord = 1);
    // The layer table's layers have components.
    bool LayerTableHasComponents() const;
    // The main layer (from 1) to return to from its components.
    int32_t ActMainDS = 1;
    // The laboratory layers taken over from the field layers, after the question.
    void CopyFieldLayersCommand();
    // ---- Versions of the layer description
    // The layer table is versioned (type 19): one title record per version, the layers of the shown
    // version in a working table.
    bool SchichtVersions = false;
    // The shown version; -1 before one is chosen.
    int32_t ActSVZVersion = -1;
    // The title table and the working table of the shown version.
    QString SVZTitDesc;
    QString SVZDatDesc;
    // The user chose the layer table for the bound node (else the page opens on one with layers).
    bool FLayerTableChosen = false;
    // The shown version's title record in the title table (from 0); -1 without one.
    int32_t SVZTitleRecordIndex = -1;
    // The title data (true) or the layers of the version are shown.
    bool LayerVersionTitleDown = true;
    bool IsLayerVersionTitle() const { return SchichtVersions && LayerVersionTitleDown; }
    // The table whose layers are shown: the version's working table or the layer table.
    QString ActiveLayerTable() const { return SchichtVersions ? SVZDatDesc : LayerTableDescriptor(); }
    // The title data (true) or the layers of the version (the title and layer-data buttons).
    void SwitchLayerVersionView(bool title);
    // The data-input language button; a changed category builds the page anew.
    void ChooseInputLanguage();
    // The node bound again and its page built anew.
    void RefreshEditor();
    // Another command window changed data (its command identifier).
    void HandleObjDataChange(int32_t senderType);
    void LanguageChanged();

    // ---- Default general data
    void ToggleDefaultGeneralData();

    // ---- The map and the outside location program
    // Handler of the map preview: the point's coordinates go into the general data ("." decimals).
    void OnCoordinateChanged(int32_t epsgCode, double y, double x);
    // The configured location program (1794 when none is configured).
    void ZoridShowLocation();
    // The same for a given command line.
    void ZoridStart(const QString& commandLine);

    // ---- Buttons and keys
    bool GetControlVisible(int32_t tag);
    bool GetControlStatus(int32_t tag);
    // The click of a button (down: its state after the click for toggles).
    void ExecuteToolButtonClick(int32_t tag, bool down = true);
    // The page button of the kind (TB_Stamm for the general data).
    static int32_t PageButtonOf(GBEditorType kind);
    // The key on the window; true when it is consumed.
    bool KeyDown(int key, Qt::KeyboardModifiers modifiers);
    QString ShortcutHelpText();
    // "Ctrl+F" and the function-key number of the configured long-help key (virtual key codes 112
    // to 123); empty for another code.
    static QString LongHelpKeyText(int32_t virtualKey);
    // Window texts.
    QString CaptionText();
    QString StatusText(int panel) const;
    QString EditButtonHint() const;
    TObjectEditorSettings& Settings() { return FSettings; }
    bool PrevMapDown() const { return FSettings.MapPreview; }
    // The map preview button toggled: written at once.
    void SetPrevMapDown(bool down);
    void SetPrevGraphDown(bool down);
    // The layer preview: the user focuses a layer there (the editor moves to it), and may do so
    // only when the shown layer may be left.
    void OnPreviewRecordFocused(TWClass_Record* record);
    bool CanFocusPreviewRecord();
    // The hint of a record or table button on the page shown (0: the button's own).
    uint16_t ButtonHint(int32_t tag) const;
    // The hint text of such a button: new and duplicated borehole logs of an interpretation say so.
    QString ButtonHintText(int32_t tag, uint16_t ownHint) const;
    // The hints of the layer page's buttons (TB_SVZ, TB_SVZMain, TB_SVZSub) for the object type.
    uint16_t LayerButtonHint(int32_t tag) const;
    bool MapPreviewShown() const;
    // While the program is busy every command is ignored (the progress flag of the program).
    static bool ProgramBusy();

    // The mask-registration handlers, while the editor exists.
    void OnGetInputCategory(QString& inputCategory, QString& inputCategoryName) const;
    // A notification of the class panel's frames.
    void OnClassPropertyChange(uint16_t notification, uint16_t param);
    TWClass_Mask* OnSelectInputMask(TWClass_InputMaskRegistration& registration, const QStringList& maskList,
                                    TBorlexMaskType maskType, const QString& inputCategoryName);

private:
    // The table whose class data the class page shows; empty when none.
    QString FClassPageTable;
    bool OpenNodeObject();
    void LoadNodeObject();
    void BuildGeneralDataPage();
    void BuildQueryPage();
    void ShowMaskPage(TWClass_Mask* mask, const QString& tableDescriptor, int edType = 0,
                      const QString& structureDescriptor = QString());
    void BuildLayerPage();
    void ShowLayerMaskPage(const QString& tableDescriptor, const QString& structureDescriptor = QString());
    void BuildVersionedLayerPage();
    void DeleteLayerVersion();
    bool DuplicateLayerVersion();
    void SelectLayerMaskCommand();
    // Chooses a mask of the kind for the table, with the dialog when forced; changed: another mask
    // than before was chosen.
    bool SelectNewMask(const QString& table, TBorlexMaskType maskType, bool forceDialog, bool& changed);
    void SelectPumpingTestMask();
    void CheckLayerDescription();
    // The shown layer's number (from 1); 0 when none.
    int32_t CurrentLayerNumber();
    // Shows the layer of the table's record (a component among its main layer's components);
    // false when the page could not go there.
    bool ShowFaultyLayer(int32_t recordIndex);
    void ShowFullTextPage(const QString& tableDescriptor);
    void BuildTablePage(GBEditorType kind);
    void BuildLinkPage();
    void BuildPumpingTestPage();
    void BuildResultTablePage();
    void DeletePumpingTest();
    void PostPumpingTestSteps();
    bool ShowPageGrid(TWClass_Table* table);
    void RefreshLayerPreview(TWClass_Record* record);
    void FreePageEditors();
    void ShowClassPage(TWClass_Table* table);
    void SelectSpecialMaskPage();
    void SetEditState(bool editing);
    void ApplyEditMode();
    void ShowDefaultsOrObject();
    void EndDefaultDataMode();
    bool ConfirmSave(bool ask);
    void CheckDatabaseFile() const;
    bool CheckBeforeCommand();
    void ShowLabel(const QString& text);
    void Changed();
    bool HasTable(uint16_t tableType, bool visibleOnly) const;
    bool ActiveTableReadOnly() const;
    bool IsObjectReadOnly() const;
    // The object, its project or its database takes no change: edit mode is not offered.
    bool EditingRefused() const;
    TWClass_InputMaskRegistration* Registration() const;
    void FreeEditNote();
    void RemoveRegistrationHandlers();

    IObjectEditorUI* FUI = nullptr;
    std::unique_ptr<TObjectEditorMemoryUI> FMemoryUI;
    TObjectEditorNode FNode;
    TWClass_DatabaseProject* FProject = nullptr;
    std::unique_ptr<TWClass_BorlexObject> FBorlexObject;
    std::unique_ptr<TWClass_BorlexObject> FDefaultValuesBorlexObject;
    std::unique_ptr<TObjectEditorQueryMode> FQueryMode;
    TWClass_Mask* FSummaryDataMask = nullptr;
    TMaskEditorController* FEditNote = nullptr;
    TBorlexCxGridControl* FGrid = nullptr;
    TLayerTextEditorController* FFullText = nullptr;
    TObjectEditorPageGrid FPageGrid;
    std::unique_ptr<TWellPageController> FWellPage;
    std::unique_ptr<TDataSequencePageController> FDataSeqPage;
    TObjectEditorSettings FSettings;
    QString FLabelMessage;
    bool FInEditMode = false;
    bool FFromSelectMask = false;
    bool FInSetActEd = false;
    bool FHandlersInstalled = false;
    bool FStartFromQuery = false;
    bool FInSetPreviewRecord = false;
    bool FInSetEditRecord = false;
};
