#pragma once

#include "archive/commands/TDocumentManagerController.h"
#include "gui/TBorlexDlgForm.h"
#include "gui/TBorlexMethodForm.h"

#include <QDateTime>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QRadioButton;
class QTabWidget;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TBorlexButton;
class TBorlexLabel;
class TBorlexMaskEditor;
class TWClass_Database;
class TWClass_Record;
class TWClass_DocumentItem;
class TWClass_DocumentStructureNode;
class TWClass_DocumentsOfObject;
class TWOM_Elementar;
class TWO_System;

// What the document manager needs of the tree node it is started on: the owner's keys, link
// level and protection, its name, its database, and how the database node learns that the owner's
// documents changed. Valid false: the node has no documents.
struct TADCManNode
{
    bool Valid = false;
    QString ProjectID;
    QString ObjectID;
    bool ReadOnly = false;
    TADC_TreeEntryType LinkLevel = AdcTet_Unknown;
    QString Name;
    TWClass_Database* Database = nullptr;
    std::function<void(const TWClass_DocumentsOfObject& changed)> DocumentsChanged;
};

// The paint box of the preview page: the selected document draws its preview; for a picture the
// mouse position is shown in its pixel coordinates.
class TADCPreviewMonitor : public QWidget
{
public:
    explicit TADCPreviewMonitor(QWidget* parent = nullptr);
    void SetDocument(TWClass_DocumentItem* item, bool draw);
    // A text drawn word-wrapped on white in place of the document (empty: none).
    void SetNotice(const QString& notice);
    // The picture's pixel at the widget point, clipped to the picture; false without a picture size.
    bool WorldPoint(const QPoint& point, int& x, int& y, int& width, int& height) const;
    std::function<void(const QPoint& point)> OnMouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    TWClass_DocumentItem* FItem = nullptr;
    bool FDraw = true;
    QString FNotice;
    QRectF FPicture;
    int FWidth = 0;
    int FHeight = 0;
};

// The choice of enclosed objects the manager shows beside the owner's documents.
class TDlg_ADCSubParams : public TBorlexDlgForm
{
public:
    explicit TDlg_ADCSubParams(QWidget* parent = nullptr);
    void CreateHintsAndTags() override;
    int32_t GetHelpID() const override { return 2022; }
    TADC_TreeEntryType InitialType = AdcTet_Project;
    // The check boxes as the owner's level allows them.
    void ApplyInitialType();
    TDocumentManagerSubParams Params() const;

    QCheckBox* CB1() const { return FCB1; }
    QCheckBox* CB2() const { return FCB2; }
    QCheckBox* CB3() const { return FCB3; }
    QRadioButton* RB1() const { return FRB1; }
    QRadioButton* RB2() const { return FRB2; }
    TBorlexButton* BtnOK() const { return FBtnOK; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    TBorlexLabel* FLBLevels = nullptr;
    TBorlexLabel* FLBWhich = nullptr;
    QCheckBox* FCB1 = nullptr;
    QCheckBox* FCB2 = nullptr;
    QCheckBox* FCB3 = nullptr;
    QRadioButton* FRB1 = nullptr;
    QRadioButton* FRB2 = nullptr;
    TBorlexButton* FBtnOK = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
    TBorlexButton* FBtnHelp = nullptr;
};

// The document manager: the folders and documents of a database, project, location object or
// measuring point with their information, preview and description.
class TADCMan : public TBorlexMethodForm
{
public:
    explicit TADCMan(QWidget* parent = nullptr);
    ~TADCMan() override;

    using TNodeReader = std::function<TADCManNode(TWOM_Elementar* node)>;
    // The program installs the reader of its tree nodes at start-up; returns the one replaced.
    static TNodeReader SetNodeReader(TNodeReader reader);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void InitAfterShow() override;
    bool CanDestroyMethod() override;
    void ExecuteModalOK(bool& treeFocus) override;
    int32_t GetHelpID() const override;

    // The caller (the object data editor) sets the owner itself; the bound node is then not read.
    void SetPrimaryParams(const QString& projectID, const QString& objectID, TWClass_Database* database,
                          TWOM_Elementar* databaseNode, const QString& displayName, TADC_TreeEntryType linkLevel,
                          bool readOnly);
    bool CallFromBaseEdit = false;

    TDocumentManagerController& Controller() { return FController; }
    // The document of the selected node; none.
    TWClass_DocumentItem* GetSelectedDocument() const;
    TWClass_DocumentStructureNode* GetNodeDocument(const QTreeWidgetItem* node) const;
    TWClass_DocumentsOfObject* GetNodeDocumentsOfObject(const QTreeWidgetItem* node) const;
    // Whether the description's changes are stored (asking first) so that the entry can be left.
    bool CanLeaveNode();
    void SetButtonStatus();
    void ShowDocumentInfo(bool keepType);
    void ShowPreview();
    void ShowDescription();
    bool SaveDescription(bool ask);
    void SaveStructureChanges();
    void StructureChangesStored(const std::vector<const TWClass_DocumentsOfObject*>& written);
    // The editing commands of the selection.
    void NewDocument();
    void NewFolder();
    void ReplaceDocument();
    void DeleteEntry();
    // Moves the tree's selected entry onto the target as a drop does; false when refused.
    bool DropOn(QTreeWidgetItem* target);
    // Opens the selected document: a graphic, RTF document or map in the program's own window,
    // any other in the desktop's program for its type, whose changes are taken back when the user
    // leaves it.
    void OpenInProgram();
    // Graphics and RTF documents are loaded into the program's window for them, which the main
    // window brings to the front once the manager has closed; a map document starts the map window,
    // or rebuilds the map of the open one. The manager closes when the document was handed over.
    void OpenInOwnWindow(TWClass_DocumentItem& item, TWClass_Database& database);
    // A new graphic was just added from the graphics window: its page there goes, and the user may
    // go on editing it from the archive.
    void OfferGraphicEditing();
    // Whether the entry edited in the desktop's program may be left (asking, storing changes).
    bool CheckOLEEditEnd();
    // Whether the node's name can be edited in place.
    bool CanRenameNode(const QTreeWidgetItem* node) const;

    // ---- Controls, as tests reach them
    QTreeWidget* DocTreeView() const { return FDocTreeView; }
    QTreeWidget* LV() const { return FLV; }
    QTabWidget* PreviewPage() const { return FPreviewPage; }
    QWidget* HintPanel() const { return FHintPanel; }
    QWidget* WorkPanel() const { return FWorkPanel; }
    QWidget* InfoPanel() const { return FInfoPanel; }
    TBorlexLabel* NoLocTypesLabel() const { return FNoLocTypesLabel; }
    TBorlexLabel* LBInfoType() const { return FLBInfoType; }
    TBorlexLabel* LBStore() const { return FLBStore; }
    TBorlexLabel* LBAlias() const { return FLBAlias; }
    TBorlexLabel* LBSize() const { return FLBSize; }
    TBorlexLabel* LBDate() const { return FLBDate; }
    TBorlexLabel* LBGuid() const { return FLBGuid; }
    TBorlexLabel* LBReadOnly1() const { return FLBReadOnly1; }
    TBorlexLabel* LBReadOnly2() const { return FLBReadOnly2; }
    TBorlexLabel* LBPosition() const { return FLBPosition; }
    TBorlexLabel* LBMaskName() const { return FLBMaskName; }
    QCheckBox* CBSubDoks() const { return FCBSubDoks; }
    QCheckBox* CBPreview() const { return FCBPreview; }
    TADCPreviewMonitor* PreviewMonitor() const { return FPreviewMonitor; }
    QTextEdit* PreviewRichEdit() const { return FPreviewRichEdit; }
    TBorlexMaskEditor* EditNote() const { return FEditNote; }
    TBorlexButton* BTLocType1() const { return FBTLocType1; }
    TBorlexButton* BTLocType2() const { return FBTLocType2; }
    TBorlexButton* BTNewDoc() const { return FBTNewDoc; }
    TBorlexButton* BTDel() const { return FBTDel; }
    TBorlexButton* BTNewFolder() const { return FBTNewFolder; }
    TBorlexButton* BTExplorer() const { return FBTExplorer; }
    TBorlexButton* BTExplorerPreview() const { return FBTExplorerPreview; }
    TBorlexButton* BTOLE() const { return FBTOLE; }
    TBorlexButton* BTSaveAs() const { return FBTSaveAs; }
    TBorlexButton* BTExchange() const { return FBTExchange; }
    TBorlexButton* BTUeb() const { return FBTUeb; }
    TBorlexButton* BTAlias() const { return FBTAlias; }
    TBorlexButton* ButtonEnd() const { return FButtonEnd; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWindow();
    void NodeRenamed(QTreeWidgetItem* node);
    QTreeWidgetItem* AddDocumentNode(QTreeWidgetItem* folder, TWClass_DocumentsOfObject& set, int32_t documentID);
    void LoadPrimaryDocuments();
    void BuildPrimaryTree();
    QTreeWidgetItem* AddObjectTreeNode(QTreeWidgetItem* parent, TWClass_DocumentsOfObject& set, const QString& text);
    void AddSetTree(QTreeWidgetItem* ownerNode, const TWClass_DocumentsOfObject& set);
    void SelectionChanged();
    void FillFolderList(const TWClass_DocumentStructureNode& folder);
    void ShowFolderRows();
    void SubDoksClicked(bool checked);
    void ShowDocument();
    void SaveDocumentAs();
    // The registration of description types; from the hint page the work page follows.
    void RegisterDescriptions();
    void UpdatePosition(const QPoint& point);
    void FreeDescriptionEditor();

    TDocumentManagerController FController;
    TWOM_Elementar* FDataBaseNode = nullptr;
    std::function<void(const TWClass_DocumentsOfObject&)> FDocumentsChanged;
    bool FFirstActivate = true;
    bool FInSubDoksClick = false;
    bool FInSelectionChange = false;
    QTreeWidgetItem* FCurrentItem = nullptr;
    int FCurrentPage = 0;
    TWClass_DocumentItem* FLastRTFADCObj = nullptr;
    std::vector<TDocumentManagerRow> FRows;

    TBorlexLabel* FLBHint = nullptr;
    QWidget* FHintPanel = nullptr;
    TBorlexLabel* FNoLocTypesLabel = nullptr;
    TBorlexButton* FBTLocType1 = nullptr;
    QWidget* FWorkPanel = nullptr;
    QTreeWidget* FDocTreeView = nullptr;
    QCheckBox* FCBSubDoks = nullptr;
    TBorlexButton* FBTNewDoc = nullptr;
    TBorlexButton* FBTDel = nullptr;
    TBorlexButton* FBTNewFolder = nullptr;
    QTabWidget* FPreviewPage = nullptr;
    QWidget* FInfoPanel = nullptr;
    TBorlexLabel* FIconImage = nullptr;
    TBorlexLabel* FLBInfoType = nullptr;
    TBorlexLabel* FLBStore = nullptr;
    TBorlexLabel* FLBAlias = nullptr;
    TBorlexLabel* FLBSize = nullptr;
    TBorlexLabel* FLBDate = nullptr;
    TBorlexLabel* FLBGuid = nullptr;
    TBorlexLabel* FLBReadOnly1 = nullptr;
    TBorlexButton* FBTExplorer = nullptr;
    TBorlexButton* FBTOLE = nullptr;
    TBorlexButton* FBTSaveAs = nullptr;
    TBorlexButton* FBTExchange = nullptr;
    QWidget* FLVPanel = nullptr;
    QTreeWidget* FLV = nullptr;
    TBorlexLabel* FLBReadOnly2 = nullptr;
    TADCPreviewMonitor* FPreviewMonitor = nullptr;
    QTextEdit* FPreviewRichEdit = nullptr;
    QCheckBox* FCBPreview = nullptr;
    TBorlexButton* FBTExplorerPreview = nullptr;
    TBorlexLabel* FLBPosition = nullptr;
    TBorlexLabel* FLBMaskName = nullptr;
    TBorlexButton* FBTUeb = nullptr;
    QWidget* FEditPanel = nullptr;
    TBorlexMaskEditor* FEditNote = nullptr;
    // The description's values as the editor showed them first (or last stored).
    std::unique_ptr<TWClass_Record> FDescriptionShown;
    TWClass_DocumentItem* FDescriptionItem = nullptr;
    TBorlexButton* FButtonEnd = nullptr;
    TBorlexButton* FBTLocType2 = nullptr;
    TBorlexButton* FBTAlias = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
    // The document edited in the desktop's program, its temporary file and that file's time.
    TWClass_DocumentItem* FOLEADCObject = nullptr;
    QString FOLEFileName;
    QDateTime FOLEFileAge;
};
