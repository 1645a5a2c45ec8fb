/*
 * Holds the window side of the query builder: one class owns the controller and two tree objects,
 * and keeps plain pointers to the controls of its three pages. The private Build methods set up
 * the frame and the pages, and the private handlers below them are grouped by the page they serve.
 * Public accessors return the same control pointers that the handlers use, so a caller sees and
 * changes the live window, not a copy. For dragging, three methods produce the data a drag
 * carries, while CanDropOnWhere and DropOnWhere form the receiving side of the where tree.
 */
#pragma once

#include "gui/TBorlexMethodForm.h"
#include "queries/commands/TWQ_QueryBuilderController.h"

#include <QString>
#include <QStringList>

#include <memory>

// Only pointers and references to these classes appear in this header, so declaring their names is
// enough. Code that calls a method on a control got from an accessor must include that control's
// own header.
class QLineEdit;
class QListWidgetItem;
class QMimeData;
class QTreeWidgetItem;
class QWidget;
class TBorlexButton;
class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexListBox;
class TBorlexMemo;
class TBorlexPanel;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TBorlexTreeView;
class TWClass_BorlexTree;
class TWClass_Dictionary;
class TWClass_WQAnd;
class TWQ_DragListBox;
class TWQ_DragTreeView;
class TWQ_DropLineEdit;
class TWQ_DropMemo;

// "Edit query": the modal window in which a stored object or measuring-point query is built. It
// edits a copy of the node's query on three pages (the query with its sub-queries, the choice of a
// template, one sub-query with its tables, where tree, display, sort and result fields) and hands
// the copy to the node and the database on Apply and OK. The steps are the controller's; the window
// binds its controls to them.
class TMethBuildObjectQuery : public TBorlexMethodForm
{
public:
    explicit TMethBuildObjectQuery(QWidget* parent = nullptr);
    // Must be defined in the source file: the unique_ptr members hold TWClass_BorlexTree, which is
    // only declared here, and deleting it needs the complete class. An inline or defaulted
    // destructor in this header would not compile for users that lack that definition.
    ~TMethBuildObjectQuery() override;

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void DoneMethod() override;
    int32_t GetHelpID() const override;

    // Lends the controller without giving it away. The pointer is valid only as long as the
    // window, so a caller must neither delete it nor keep it after the window has gone.
    TWQ_QueryBuilderController* Controller() const { return FController.get(); }
    // What the builder needs of an object-query or measuring-point-query node (its query loaded
    // when needed): false for any other node, or one whose definition cannot be reached.
    static bool PrepareSetup(TWOM_Elementar& node, TWQ_QueryBuilderController::TSetup& setup);
    int Page() const;

    // ---- The frame
    TBorlexButton* BtnOK() const { return FBtnOK; }
    TBorlexButton* BtnCancel() const { return FBtnCancel; }
    TBorlexButton* BtnAssign() const { return FBtnAssign; }
    TBorlexLabel* LBDS() const { return FLBDS; }
    // ---- Page 1
    TBorlexEdit* S1ED_QueryName() const { return FS1ED_QueryName; }
    TBorlexListBox* S1LI_TeilAbfragen() const { return FS1LI_TeilAbfragen; }
    TBorlexButton* S1BT_New() const { return FS1BT_New; }
    TBorlexButton* S1BT_Work() const { return FS1BT_Work; }
    TBorlexButton* S1BT_Delete() const { return FS1BT_Delete; }
    TBorlexMemo* S1ME_Info() const { return FS1ME_Info; }
    TBorlexButton* S1BT_Layouts() const { return FS1BT_Layouts; }
    TBorlexButton* S1BT_VEZOLayerConfig() const { return FS1BT_VEZOLayerConfig; }
    TBorlexButton* S1BT_TemplateDestFields() const { return FS1BT_TemplateDestFields; }
    TBorlexRadioButton* S1_RBNone() const { return FS1_RBNone; }
    TBorlexRadioButton* S1_RBAsc() const { return FS1_RBAsc; }
    TBorlexRadioButton* S1_RBDes() const { return FS1_RBDes; }
    TBorlexRadioButton* S1_RBUnion() const { return FS1_RBUnion; }
    TBorlexRadioButton* S1_RBSequence() const { return FS1_RBSequence; }
    // ---- Page 2
    TBorlexTreeView* TemplateTV() const;
    TBorlexMemo* S2ME_Info() const { return FS2ME_Info; }
    // ---- Page 3
    TBorlexEdit* S3ED_TeilName() const { return FS3ED_TeilName; }
    TWQ_DragTreeView* S3TV_Fields() const { return FS3TV_Fields; }
    TBorlexButton* S3BT_Werte() const { return FS3BT_Werte; }
    TBorlexCheckBox* S3CB_AutoValues() const { return FS3CB_AutoValues; }
    TWQ_DragListBox* S3BO_Werte() const { return FS3BO_Werte; }
    TBorlexButton* S3Bt_SQLTest() const { return FS3Bt_SQLTest; }
    TBorlexListBox* LBTestRes() const { return FLBTestRes; }
    TBorlexRadioButton* S3RB_Where() const { return FS3RB_Where; }
    TBorlexRadioButton* S3RB_PrevSQL() const { return FS3RB_PrevSQL; }
    TWQ_DragTreeView* S3TV_Where() const { return FS3TV_Where; }
    TBorlexLabel* S3LB_Bed() const { return FS3LB_Bed; }
    TWQ_DropLineEdit* S3ED_Clausel() const { return FS3ED_Clausel; }
    TBorlexButton* S3BT_Dict() const { return FS3BT_Dict; }
    TBorlexButton* S3BT_Delete() const { return FS3BT_Delete; }
    TWQ_DropMemo* MEAltSQL() const { return FMEAltSQL; }
    TBorlexMemo* MEPreview() const { return FMEPreview; }
    TBorlexGroupBox* WherePanel() const { return FWherePanel; }
    TBorlexRadioButton* RBAnd() const { return FRBAnd; }
    TBorlexRadioButton* RBOr() const { return FRBOr; }
    TBorlexGroupBox* OrderPanel() const { return FOrderPanel; }
    TBorlexCheckBox* CBWOM() const { return FCBWOM; }
    TBorlexCheckBox* CBDB() const { return FCBDB; }
    TBorlexGroupBox* ParamPanel() const { return FParamPanel; }
    TBorlexCheckBox* CBParamRequired() const { return FCBParamRequired; }
    TWQ_DropLineEdit* EDDefaultValue() const { return FEDDefaultValue; }
    TBorlexButton* S3BT_DictParam() const { return FS3BT_DictParam; }
    TBorlexCheckBox* CBDistance() const { return FCBDistance; }
    TBorlexSpinEdit* EDDistance() const { return FEDDistance; }
    TBorlexGroupBox* VisualPanel() const { return FVisualPanel; }
    TBorlexMemo* MemoMacro() const { return FMemoMacro; }
    TBorlexMemo* MemoUpdateMacro() const { return FMemoUpdateMacro; }

    // The drag data of the tables tree's nodes and of the value list's entries (what a drag carries).
    QMimeData* FieldsDragData(const QList<QTreeWidgetItem*>& items) const;
    QMimeData* ValuesDragData(const QList<QListWidgetItem*>& items) const;
    // Unlike the two drag methods above, this one is not const, so producing the data for a where
    // node may change the window's own state. It therefore cannot be called through a const
    // window.
    QMimeData* WhereDragData(const QList<QTreeWidgetItem*>& items);
    // The field reference of a tables-tree node; empty for a table node.
    QString FieldReferenceOf(const QTreeWidgetItem* node) const;

protected:
    // By Qt's rule, returning true swallows the event and false lets the watched control handle it
    // as usual. An event that is merely observed here must therefore still end in false.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The class has no Q_OBJECT macro, so this and the following methods are ordinary members, not
    // slots. They have to be connected by member pointer or lambda, as a connection by SLOT() text
    // would not find them.
    void BuildFrame();
    void BuildPage1(QWidget* page);
    void BuildPage2(QWidget* page);
    void BuildPage3(QWidget* page);
    void ShowPage(int page);

    // Page 1
    void FillSubQueries(int selected);
    void SubQuerySelected();
    void ApplyOrderRule();
    void UpdateRecordCount();
    void NewClick();
    void EditClick();
    void DeleteClick();
    void EditInPropertyDialog(TW_Borlex* object, uint16_t captionId);
    void Save();
    void AssignClick();
    void OKClick();
    void CancelClick();
    // Page 2
    void TemplateSelected();
    void NextClick();
    // Page 3
    void OpenSubQuery();
    void LeaveSubQuery();
    void CentralAreaChanged();
    void WhereNodeSelected();
    void ConditionEdited(const QString& text);
    void DeleteNodeClick();
    void DictionaryClick(bool forDefault);
    void ShowValues(bool fromButton);
    void FieldSelectionChanged();
    void TestClick();
    // The const half of the drop pair: it answers whether the dragged data fits the target node
    // and leaves the window unchanged, so it can be asked repeatedly while the mouse moves. The
    // change itself belongs in DropOnWhere.
    bool CanDropOnWhere(QTreeWidgetItem* target, const QMimeData* data) const;
    void DropOnWhere(QTreeWidgetItem* target, const QMimeData* data);
    void ShowInWhereTree(TW_Borlex* shown, TW_Borlex* selected, bool focusCondition);
    QChar SelectedFieldLetter() const;
    TWClass_Dictionary* DictionaryOfField(const QString& reference) const;
    TWClass_WQAnd* SelectedCondition() const;
    TW_Borlex* SelectedWhereObject() const;
    QString ValueHint(int row) const;
    // Takes a reference, so the caller must already have a condition in hand. A pointer from
    // SelectedCondition has to be tested for null before it is passed on.
    QString ConditionHint(TWClass_WQAnd& condition) const;

    // Members are destroyed in the reverse of their declaration order. With the controller
    // declared first, both trees below are destroyed while it still exists. Keep this order when
    // adding members that lean on the controller.
    std::unique_ptr<TWQ_QueryBuilderController> FController;
    std::unique_ptr<TWClass_BorlexTree> FTemplateTree;
    std::unique_ptr<TWClass_BorlexTree> FTableTree;
    bool FInSetup = false;
    QString FOldFldList;
    // Row numbers start at 0, so -1 stands for no row and differs from every real one.
    int FLastWerteHint = -1;
    // A borrowed pointer that is not reset by itself when the object it points to is deleted.
    // After the where tree has changed, it may be compared but must not be followed unless the
    // object is known to exist.
    TW_Borlex* FLastWhereHint = nullptr;
    // Borrowed in the same way as the pointer above; the window does not own the object and must
    // not delete it.
    TW_Borlex* FDraggedWhereObject = nullptr;

    // The size and the list of null values are both fixed at three, so a further page needs
    // changes here as well as a Build method of its own.
    QWidget* FPages[3] = {nullptr, nullptr, nullptr};
    // This label has no public accessor, nor have the help label, the help button, the hint labels
    // of the first two pages or the where area. They can be changed freely without touching
    // callers outside the class.
    TBorlexLabel* FLBCaption = nullptr;
    TBorlexLabel* FLBHelp = nullptr;
    TBorlexButton* FBtnOK = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
    TBorlexButton* FBtnAssign = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
    TBorlexLabel* FLBDS = nullptr;

    TBorlexEdit* FS1ED_QueryName = nullptr;
    TBorlexLabel* FS1LB_Hint = nullptr;
    TBorlexListBox* FS1LI_TeilAbfragen = nullptr;
    TBorlexButton* FS1BT_New = nullptr;
    TBorlexButton* FS1BT_Work = nullptr;
    TBorlexButton* FS1BT_Delete = nullptr;
    TBorlexMemo* FS1ME_Info = nullptr;
    TBorlexButton* FS1BT_Layouts = nullptr;
    TBorlexButton* FS1BT_VEZOLayerConfig = nullptr;
    TBorlexButton* FS1BT_TemplateDestFields = nullptr;
    TBorlexRadioButton* FS1_RBNone = nullptr;
    TBorlexRadioButton* FS1_RBAsc = nullptr;
    TBorlexRadioButton* FS1_RBDes = nullptr;
    TBorlexRadioButton* FS1_RBUnion = nullptr;
    TBorlexRadioButton* FS1_RBSequence = nullptr;

    TBorlexLabel* FS2LB_What = nullptr;
    // Kept as a TWQ_DragTreeView but handed out by TemplateTV as a TBorlexTreeView. That
    // conversion needs the full class definition, which this header lacks, so the accessor has its
    // body in the source file, unlike its neighbours.
    TWQ_DragTreeView* FTemplateTV = nullptr;
    TBorlexMemo* FS2ME_Info = nullptr;

    TBorlexEdit* FS3ED_TeilName = nullptr;
    TWQ_DragTreeView* FS3TV_Fields = nullptr;
    TBorlexButton* FS3BT_Werte = nullptr;
    TBorlexCheckBox* FS3CB_AutoValues = nullptr;
    TWQ_DragListBox* FS3BO_Werte = nullptr;
    TBorlexButton* FS3Bt_SQLTest = nullptr;
    TBorlexListBox* FLBTestRes = nullptr;
    TBorlexRadioButton* FS3RB_Where = nullptr;
    TBorlexRadioButton* FS3RB_PrevSQL = nullptr;
    QWidget* FWhereArea = nullptr;
    TWQ_DragTreeView* FS3TV_Where = nullptr;
    TBorlexLabel* FS3LB_Bed = nullptr;
    TWQ_DropLineEdit* FS3ED_Clausel = nullptr;
    TBorlexButton* FS3BT_Dict = nullptr;
    TBorlexButton* FS3BT_Delete = nullptr;
    TWQ_DropMemo* FMEAltSQL = nullptr;
    TBorlexMemo* FMEPreview = nullptr;
    TBorlexGroupBox* FWherePanel = nullptr;
    TBorlexRadioButton* FRBAnd = nullptr;
    TBorlexRadioButton* FRBOr = nullptr;
    TBorlexGroupBox* FOrderPanel = nullptr;
    TBorlexCheckBox* FCBWOM = nullptr;
    TBorlexCheckBox* FCBDB = nullptr;
    TBorlexGroupBox* FParamPanel = nullptr;
    TBorlexCheckBox* FCBParamRequired = nullptr;
    TWQ_DropLineEdit* FEDDefaultValue = nullptr;
    TBorlexButton* FS3BT_DictParam = nullptr;
    TBorlexCheckBox* FCBDistance = nullptr;
    TBorlexSpinEdit* FEDDistance = nullptr;
    TBorlexGroupBox* FVisualPanel = nullptr;
    TBorlexMemo* FMemoMacro = nullptr;
    TBorlexMemo* FMemoUpdateMacro = nullptr;
};
