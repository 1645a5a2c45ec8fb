#pragma once

#include "foundation/model/TW_BorlexCompare.h"
#include "gui/TBorlexDlgForm.h"

#include <QString>

#include <memory>
#include <vector>

class QTreeWidgetItem;
class TBorlexButton;
class TBorlexCxTreeList;
class TBorlexLabel;
class TW_Borlex;
class TWClass_BorlexCompareResult;

// Compares two object trees of one kind side by side (left the target, right the source) with the
// state of every element, and brings differences over from the source: synchronise selected or
// all elements, delete the elements only the target has. The target changes while the user works;
// a dialog ended without OK after a change gives the target back what it had when it opened.
class TDlg_CompareClasses : public TBorlexDlgForm
{
public:
    explicit TDlg_CompareClasses(QWidget* parent = nullptr);
    ~TDlg_CompareClasses() override;

    // The objects to compare and the texts; compares and fills the view.
    void SetClasses(TW_Borlex* left, TW_Borlex* right, const QString& caption, const QString& mainTitle,
                    const QString& hintTitle, const QString& leftColumnCaption,
                    const QString& rightColumnCaption);

    // The actions of the buttons.
    enum TCompareAction
    {
        cca_SyncSelected,
        cca_SyncAll,
        cca_DeleteSelected,
        cca_DeleteAll,
        cca_ShowDetails,
    };
    // The result nodes the action works on: those of the view (or the selected ones) whose state
    // is in the action's set, without any node below one already taken.
    std::vector<TW_Borlex*> CollectElements(TCompareAction action, bool secondPass = false) const;
    void RunAction(TCompareAction action);
    void SetDisplay(TClassCompareDisplay display);
    // Opens the details of the node (a click in the details column, or a double click on a node
    // without children) when it is the only one selected and can show its differences.
    void ShowDetails(QTreeWidgetItem* node);

    void done(int result) override;

    TBorlexCxTreeList* CompareView() const { return FCompareView; }
    TBorlexButton* ActionButton(TCompareAction action) const;
    TBorlexButton* ViewButton(TClassCompareDisplay display) const;
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }
    bool UserAction() const { return FUserAction; }
    // The view's node of the result node; none.
    QTreeWidgetItem* NodeOf(const TW_Borlex* resultNode) const;
    static TW_Borlex* ResultNodeOf(const QTreeWidgetItem* node);

private:
    void Compare();
    void FillView();
    void AddNode(TW_Borlex* resultNode, QTreeWidgetItem* parent);
    void ApplyDisplay();
    void UpdateButtons();
    void Synchronize(const std::vector<TW_Borlex*>& elements);

    TW_Borlex* FLeftClass = nullptr;
    TW_Borlex* FRightClass = nullptr;
    std::unique_ptr<TW_Borlex> FLeftCopy;
    std::unique_ptr<TWClass_BorlexCompareResult> FLeftResult;
    std::unique_ptr<TWClass_BorlexCompareResult> FRightResult;
    TClassCompareDisplay FDisplay = ccmpstd_All;
    bool FUserAction = false;
    QString FLeftColumnCaption;

    TBorlexCxTreeList* FCompareView = nullptr;
    TBorlexLabel* FLBMainTitle = nullptr;
    TBorlexLabel* FLBHintTitle = nullptr;
    std::vector<TBorlexButton*> FViewButtons;
    std::vector<TBorlexButton*> FActionButtons;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};

// Shows the dialog modally; true when the user confirms with OK.
bool CompareClassesDialog(TW_Borlex* left, TW_Borlex* right, const QString& caption, const QString& mainTitle,
                          const QString& hintTitle, const QString& leftColumnCaption,
                          const QString& rightColumnCaption, int32_t helpId);
