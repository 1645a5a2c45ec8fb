#pragma once

#include "editor/measurementeditor/TDataLoader.h"
#include "editor/measurementeditor/TMesEditorNode.h"
#include "gui/TBorlexMethodForm.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QSplitter;
class QComboBox;
class QLabel;
class QMainWindow;
class QTabBar;
class QToolBar;
class TBorlexCaptionPanel;
class TBorlexClassEditPanel;
class TBorlexCxGrid;
class TBorlexCxTableView;
class TBorlexFrameHandler;
class TWFRM_MesValueExtension;
class TBorlexMesdataTimeLineRuler;
class TBorlexSpeedButton;
class TMesEditRecordPoster;
class TMES_PreviewPages;
class TWClass_CompList;
class TWClass_MesEdit_DatTypOptions;
class TWClass_MesEdit_Options;
class TWClass_MeasurementDataType;
class TWClass_MesdataData;
class TWClass_MesdataDataType;
class TWClass_Record;
class TWClass_Table;
class TWOM_Elementar;
class TW_Borlex;

// The tags of the measurement editor's tool buttons.
enum TMesEditorButton : int32_t
{
    MesTB_Edit = 102,
    MesTB_Save = 103,
    MesTB_Undo = 104,
    MesTB_Cut = 107,
    MesTB_Copy = 108,
    MesTB_Paste = 110,
    MesTB_DuplicateLine = 112,
    MesTB_InputMask = 117,
    MesTB_PrevDS = 120,
    MesTB_AddMultiLine = 147,
    MesTB_NextDS = 121,
    MesTB_InsertLine = 122,
    MesTB_DeleteLine = 124,
    MesTB_TopDS = 141,
    MesTB_BottomDS = 142,
    MesTB_Compact = 160,
    MesTB_Calculate = 137,
    MesTB_SmpLink = 161,
    MesTB_Import = 202,
    MesTB_ExtDataAllRecords = 177,
    MesTB_ExecutePlugin = 178,
    MesTB_GenDesc = 148,
    MesTB_KillDesc = 149,
    MesTB_Help = 146,
    MesTB_Export = 185,
    MesTB_InputLanguage = 187,
    MesTB_Refresh = 1076,
    MesTB_Options = 1077,
};

// Where the editor's measuring points come from: the bound tree node, or a start text that another
// program handed over.
enum TMES_EditMode : uint8_t
{
    tmemWOMInvid,
    tmemNoWOMSmpid,
};

// The measurement editor: the measured values of the measuring points of a tree node (a location
// object, a measuring point, a measurement query or a selection), one page per data type, each a
// grid of samples (rows) and parameters (columns). Every record the user leaves is checked by the
// data type's rules and written at once; a refused one keeps its cell open with its message.
class TMES_Editor : public TBorlexMethodForm
{
public:
    explicit TMES_Editor(QWidget* parent = nullptr);
    ~TMES_Editor() override;

    // How the window reads a tree node (installed at start-up by the shell).
    using TNodeReader = std::function<TMesEditorNode(TWOM_Elementar* node)>;
    static TNodeReader SetNodeReader(TNodeReader reader);
    // The node as the installed reader gives it; an empty node without a reader.
    static TMesEditorNode ReadNode(TWOM_Elementar* node);
    // How the window opens the database a start text names with its login (installed at start-up
    // by the shell): the node data of that database, without investigation types. Raises 2354 for
    // a database that is not registered and 2729 when the login fails.
    using TStartTextOpener =
        std::function<TMesEditorNode(TWOM_Elementar* databases, const TDataLoader& start)>;
    static TStartTextOpener SetStartTextOpener(TStartTextOpener opener);

    // The window shows what the start text names instead of the tree node; set before the window
    // takes its data (the main window does it for its code 43).
    void SetStartText(const QString& text);
    TMES_EditMode MesEditMode() const { return FMesEditMode; }
    const TDataLoader& StartParams() const { return FStartParams; }

    // ---- TBorlexMethodForm
    void CreateHintsAndTags() override;
    void SetControlText() override;
    void SetControlStatus() override;
    void InitMethod() override;
    void DoneMethod() override;
    bool AcceptWOMClass() override;
    void LoadWOMClass() override;
    bool CanChangeNode(bool showMessage) override { return CanLeaveRecord(showMessage, true); }
    bool CanDestroyMethod() override { return CanChangeNode(true); }
    void UpdateObjFromMethod() override { CanLeaveRecord(true, true); }
    void ClearMethod() override;
    bool IsInEditMode() override;
    void Action_EditEnd(bool buttonUpEvent) override;
    void RemoveObjFromMethod() override;
    int32_t GetControlStatus(int32_t tag) override;
    void DoToolButtonClick(QObject* sender) override;
    int32_t GetHelpID() const override { return 3791; }

    // The one gate before anything leaves the record being edited: an invalid pending value keeps
    // its cell (shown when asked) and the answer is false; else the pending record is checked by
    // the data type's rules and written. Errors are shown when asked; the answer is then false.
    bool CanLeaveRecord(bool showMessage, bool onlyWhenEditing);
    // Data are shown on a page with its grid.
    bool HasMethodData() const;

    // ---- What the window shows
    TBorlexCxGrid* Grid() const { return FGrid; }
    QTabBar* Pages() const { return FPages; }
    QLabel* Message() const { return FMessage; }
    TBorlexSpeedButton* Button(int32_t tag) const { return FButtons.value(tag); }
    QComboBox* InvTypes() const { return FInvTypes; }
    // The time-line ruler of the page (hidden when the page's data type has none).
    TBorlexMesdataTimeLineRuler* TimeLineRuler() const { return FTimeLineRuler; }
    // The preview area below the grid and the page's check box that shows it.
    TMES_PreviewPages* PreviewPages() const { return FPreviewPages; }
    QCheckBox* ShowGraphicsBox() const { return FShowGraphics; }
    // The extension of the focused value below the grid and the page's check box that shows it.
    TWFRM_MesValueExtension* ValueExtensionFrame() const { return FExtMesValFrame; }
    QWidget* ValueExtensionPanel() const { return FExtMesValPanel; }
    QCheckBox* ShowExtParamsBox() const { return FShowExtParams; }
    // The page's measurement programme: which parameters its grid shows.
    QComboBox* ProgramCombo() const { return FMesProgram; }
    // The parameter-group tabs below the grid and the page's check box that shows them.
    QTabBar* GroupTabs() const { return FStfGroups; }
    QCheckBox* ShowGroupsBox() const { return FShowStfGroups; }
    // The data types of the pages, in their order.
    const QStringList& PageDataTypes() const { return FPageDataTypes; }
    QString ActiveDataType() const;
    // The property panel of a page whose data type is one analysis object (grain size) instead of
    // a grid, and the object it edits; none on a grid's page.
    TBorlexClassEditPanel* ClassPanel() const { return FClassPanel; }
    TW_Borlex* GrainMain() const { return FGrainMain.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TBorlexSpeedButton* AddButton(QToolBar* bar, int32_t tag, const QString& name, uint16_t hint, int glyph,
                                  bool checkable);
    void ButtonClicked(int32_t tag);
    void Guarded(const std::function<void()>& handler);
    void BuildPages();
    void FreePages();
    // Loads the data type's records of the node's measuring points into the grid.
    void ActivatePage(int index);
    void ReleasePage();
    void PageChangeRequested(int index);
    void InvTypeChanged(int index);
    bool IsReadOnly() const;
    // A page shows its records: in a grid, or as the analysis object of its property panel.
    bool ShowsPageData() const;
    // The page's analysis object read from the measuring point's first record and shown in its
    // property panel. The object's class lies above the editor: it comes from the class registry.
    // Raises 5811 without the grain-size configuration file and 1919 when the table has no
    // "GRZRESULT".
    void BuildGrainSizePanel();
    // The analysis written into the measuring point's record (a new one when it has none) when it
    // differs from the copy taken at the last write; the copy then follows it.
    void SaveGrainSizeResult();
    // The property panel, its analysis and the copy freed.
    void FreeGrainSizePanel();
    void BeginEdit();
    void SetEditMode(bool editMode);
    void EndEdit(bool buttonUpEvent);
    void Save();
    void Undo();
    void Reload();
    void NotifyObjectsChanged();
    const TMesEditorInvType* CurrentInvType() const;
    // The page whose data type's shortcut is the key with its modifiers; -1.
    int ShortCutPage(int key, Qt::KeyboardModifiers modifiers) const;
    // The view's events handled for the records of its data type.
    void WireGridEvents(TBorlexCxTableView& view, const TWClass_MeasurementDataType* dataType);
    // The levels of the data type's sub data types below the master view, each with its records of
    // the measuring points, recursively.
    void AddDetailLevels(TBorlexCxTableView& master, const TWClass_MeasurementDataType& dataType,
                         const QStringList& invids);
    // The INVID of the master record whose detail records the view shows; empty for none.
    QString MasterRecordINVID(const TBorlexCxTableView& view) const;
    // The start text's database, investigation type and measuring points; false when it names
    // nothing to show.
    bool AcceptStartText();
    // The parameter columns of the page's programme, in its order.
    std::vector<int> ProgramColumns(const TWClass_MeasurementDataType& dataType);
    // The start text's programme "ad hoc" leaves the system description again.
    void RemoveAdHocProgram();
    // The selected records of the view (of the data type of its level), after the user confirmed
    // it, with their detail records; true when records went.
    bool DeleteSelectedRecords(TBorlexCxTableView& view, const TWClass_MeasurementDataType& dataType);
    // The preview area follows the new grid: its pages, its comparison lists, shown or hidden.
    void ConnectPreview();
    // The programmes of the data type and the special entries, sorted; the stored one selected.
    void FillProgramCombo(const TWClass_MeasurementDataType& dataType);
    void MesProgChange();
    // The group tabs refilled with the groups that hold some of the columns, the previous group
    // selected (the first else); the columns of the selected group. All columns without groups.
    std::vector<int> GroupColumns(const TWClass_MeasurementDataType& dataType, const std::vector<int>& columns);
    void StfGroupClicked(int index);
    void ShowStfGroupsClick();
    void ShowGraphicsClick();
    // The value-extension panel follows the page: its data type's pages, shown or hidden.
    void ConnectValueExtension();
    // The panel shows the extension of the grid's focused value, editable while the cell is.
    void BindValueExtension();
    void ShowExtParamsClick();
    // The panel changed the focused record's extension: the record counts as changed, and a new
    // qualifier recalculates it.
    void ValueExtensionChanged(uint16_t code);
    // The focused record in the record mask; taken over on OK while editing.
    void EditRecordInMask();
    // The focused view exported with the settings of measurement views.
    void ExportView();
    // The language of data collection chosen at the button; the pages follow it.
    void ChooseInputLanguage();
    // The entry and display options of the page's data type; the page follows them.
    void EditInputOptions();
    // Records at the offsets of a time interval file, written at once and shown.
    void AddRecordsAtIntervals();
    // The data type of the view's records (a detail view's own).
    const TWClass_MeasurementDataType* ViewDataType(const TBorlexCxTableView& view) const;
    // One work status for the values the user chooses (all, the record's, the column's, the value).
    void ExtendAllRecords();
    // The records of the measuring point taken at the same moment combined, by the groups the
    // user keeps; the page loaded again.
    void CompactRecords();
    // The layer description of the focused record generated into its description field (after
    // the question when it holds one), the record then calculated again.
    void GenerateDescription();
    // The focused record's description field emptied, the record calculated again.
    void DeleteDescription();
    // The descriptions' buttons are offered: the focused data type is the one of layer
    // descriptions and the database holds the borehole log whose rules write them.
    bool OffersDescriptions() const;
    // The first plug-in command registered for the editor ("CallType" "MesEdit"); -1 without one.
    static int32_t FindEditorPlugin();
    // The editor's plug-in run for the focused record (and field) of the node.
    void ExecutePlugin();
    // The record the user edits in place calculated again after a command changed it.
    void RecalculateRecord(const TWClass_MeasurementDataType& dataType, TBorlexCxTableView& view,
                           TWClass_Record& record);
    // The selected records moved or copied to another measuring point of the node's query.
    void LinkToMeasuringPoint();
    // The import window for the focused data type; the page is loaded again after an import.
    void ImportMeasurementData();
    // The formulas the user chooses calculated over the visible or selected records of the
    // focused view, each changed record written at once.
    void CalculateRecords();
    // The shown preview page filled for the focused record.
    void RefreshPreview();
    void PreviewPageChanged(int page);
    void ListCompareChange();
    void CompListGridClick();
    // The page's data type is loaded by the time range of its ruler.
    bool UsesTimeLineRuler(const TWClass_MeasurementDataType& dataType) const;
    // The records of the ruler's range loaded into the page's table: the first time with the range
    // the user chose before (kept per data type, or across data types), then with the ruler's.
    TWClass_MesdataDataType* LoadByTimeLineRuler(const TWClass_MeasurementDataType& dataType,
                                                 const QStringList& invids);
    void ConnectTimeLineRuler(TWClass_MesdataDataType& rulerData);
    // The ruler's new range is remembered and the page's records are loaded for it.
    void TimeLineRulerRangeChanged();
    // The loaded ranges of the data type forgotten, its interval counting stopped; all without one.
    void ForgetRulerData(const QString& descriptor = QString());
    // The system data type of the active page; none.
    const TWClass_MeasurementDataType* SystemDataType() const;

    QMainWindow* FDock = nullptr;
    QToolBar* FTBarEditor = nullptr;
    QToolBar* FTBarInvTyp = nullptr;
    QToolBar* FTBarEditTools = nullptr;
    QAction* FInvTypAction = nullptr;
    QComboBox* FInvTypes = nullptr;
    TBorlexCaptionPanel* FCaptionPanel = nullptr;
    QLabel* FMessage = nullptr;
    QTabBar* FPages = nullptr;
    QWidget* FPageArea = nullptr;
    TBorlexCxGrid* FGrid = nullptr;
    QWidget* FTopPanel = nullptr;
    QLabel* FLabelMesProg = nullptr;
    QComboBox* FMesProgram = nullptr;
    QSplitter* FGraphicSplitter = nullptr;
    QWidget* FMesValuePanel = nullptr;
    QTabBar* FStfGroups = nullptr;
    QCheckBox* FShowStfGroups = nullptr;
    TMES_PreviewPages* FPreviewPages = nullptr;
    QWidget* FOptionPanel = nullptr;
    QCheckBox* FShowGraphics = nullptr;
    QCheckBox* FShowExtParams = nullptr;
    QWidget* FExtMesValPanel = nullptr;
    TWFRM_MesValueExtension* FExtMesValFrame = nullptr;
    std::unique_ptr<TBorlexFrameHandler> FFrameHandler;
    TBorlexMesdataTimeLineRuler* FTimeLineRuler = nullptr;
    TBorlexClassEditPanel* FClassPanel = nullptr;
    std::unique_ptr<TW_Borlex> FGrainMain;
    // The analysis as last read or written: leaving the record writes only what differs from it.
    std::unique_ptr<TW_Borlex> FGrainMainBackup;
    // Per data type of a page with the ruler: its interval loader and the range it loads.
    QMap<QString, std::shared_ptr<TWClass_MesdataDataType>> FRulerData;
    // The page is loaded again for a new range of its ruler.
    bool FRulerRangeChanged = false;
    QLabel* FStatus0 = nullptr;
    QLabel* FStatus1 = nullptr;
    QHash<int32_t, TBorlexSpeedButton*> FButtons;
    QHash<int32_t, QAction*> FActions;
    QHash<int32_t, uint16_t> FHints;

    TMesEditorNode FNode;
    QStringList FPageDataTypes;
    int FActivePage = -1;
    int FLastInvTypeIndex = 0;
    bool FInSettingsChange = false;
    std::unique_ptr<TWClass_MesEdit_Options> FOptions;
    std::unique_ptr<TWClass_MesEdit_DatTypOptions> FDataTypeOptions;
    // The comparison list whose excesses the grid highlights (of the system data type; none when
    // the page highlights nothing).
    const TWClass_CompList* FCompareList = nullptr;
    std::unique_ptr<TWClass_MesdataData> FMesdataData;
    std::unique_ptr<TMesEditRecordPoster> FPoster;
    std::unique_ptr<TWClass_Table> FTable;
    std::unique_ptr<TWClass_Record> FOriginalRecord;
    const TWClass_MeasurementDataType* FDataType = nullptr;
    QStringList FObjectDetailsINVIDs;
    // The global index of the plug-in command the editor offers; -1 without one.
    int32_t FPluginMethod = -1;
    // The user's rights name laboratory parameters.
    bool FLaborSolution = false;
    TMES_EditMode FMesEditMode = tmemWOMInvid;
    TDataLoader FStartParams;
    bool FAdHocPrepared = false;
};
