/*
 * Declares a two-page method form that leaves its data and its work to a controller it owns. The
 * form is given its node and its start parameters first; the parameters decide whether it runs
 * unattended or shows its pages. The accessors hand out the controller and the widgets without
 * passing on ownership.
 */
#pragma once

#include "gui/TBorlexMethodForm.h"
#include "import/commands/TCheckImportValuesController.h"

#include <functional>
#include <memory>

class QListWidget;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class TBorlexButton;
class TBorlexLabel;

// "Check measurements": step 1 chooses an archived time-line graphic and one of its calculation
// series, step 2 lists the events of its calculation, and "Continue" writes the records they
// prescribe into the measurement tables.
class TMethCheckImportValues : public TBorlexMethodForm
{
public:
    // ShowStep maps these to the pages of FSteps, cs_Step1 to index 0 and cs_Step2 to index 1, so
    // the constructor has to add the pages in that order.
    enum TCheckStep
    {
        cs_Step1,
        cs_Step2,
    };

    explicit TMethCheckImportValues(QWidget* parent = nullptr);
    ~TMethCheckImportValues() override;

    using TNodeReader = std::function<TCheckImportValuesNode(TWOM_Elementar* node)>;
    static TNodeReader SetNodeReader(TNodeReader reader);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void LoadWOMClass() override;
    void AssignStartParams(TW_Borlex* params) override;
    // Depends on AssignStartParams having run: until a non-empty text has arrived, this and the
    // next method answer false.
    bool ExecuteWithoutShow() override { return !FCOMParams.isEmpty(); }
    bool ExpectsExecuteWithoutShow() override { return !FCOMParams.isEmpty(); }
    void InitAfterShow() override;
    int32_t GetHelpID() const override { return 8719; }
    void ExecuteModalOK(bool& treeFocus) override { treeFocus = true; }

    // Null until AcceptWOMClass has succeeded; a further successful call replaces the controller,
    // so a pointer kept from before would dangle.
    TCheckImportValuesController* Controller() const { return FController.get(); }
    TCheckStep ActiveDialogStep() const { return FActiveDialogStep; }
    QListWidget* ListBoxGraphics() const { return FListBox_Graphics; }
    QListWidget* ListBoxSeriesNames() const { return FListBox_SeriesNames; }
    QTreeWidget* LVWirk() const { return FLV_Wirk; }
    QTreeWidget* EventList() const { return FEventList; }
    TBorlexLabel* LBTodoCount() const { return FLB_TodoCount; }
    TBorlexLabel* LBPrjID() const { return FLB_PrjID; }
    TBorlexLabel* LBWirkObj() const { return FLB_WirkObj; }
    TBorlexLabel* LBWirkParamName() const { return FLB_WirkParamName; }
    QToolButton* SBtnRedFlags() const { return FSBtn_RedFlags; }
    QToolButton* SBtnInfo() const { return FSBtn_Info; }
    QToolButton* SBtnWarning() const { return FSBtn_Warning; }
    QToolButton* SBtnGood() const { return FSBtn_Good; }
    TBorlexButton* BtnPrev() const { return FBtn_Prev; }
    TBorlexButton* BtnNext() const { return FBtn_Next; }
    TBorlexButton* BtnCancel() const { return FBtn_Cancel; }

private:
    void ShowStep(TCheckStep step);
    void ListBoxGraphicsClick();
    void ListBoxSeriesNamesClick();
    void ShowSeriesInfo();
    void BtnNextClick();
    void FillEventList();
    void FilterEvents();
    void UpdateButtons();

    std::unique_ptr<TCheckImportValuesController> FController;
    TCheckStep FActiveDialogStep = cs_Step1;
    // Start parameters as text; empty means the user works through the steps by hand.
    QString FCOMParams;
    // True while the code itself refills a list; the two list handlers then return at once.
    bool FInFill = false;
    // The widgets from here on are created in the constructor and deleted by their Qt parents, so
    // these pointers own nothing.
    TBorlexLabel* FLBHelp = nullptr;
    QStackedWidget* FSteps = nullptr;
    TBorlexLabel* FLB_AvailableGraphics = nullptr;
    QListWidget* FListBox_Graphics = nullptr;
    TBorlexLabel* FLB_EventProducerSerie = nullptr;
    QListWidget* FListBox_SeriesNames = nullptr;
    TBorlexLabel* FLB_Details = nullptr;
    TBorlexLabel* FLB_Mess = nullptr;
    TBorlexLabel* FLB_PrjID = nullptr;
    TBorlexLabel* FLB_WirkName = nullptr;
    TBorlexLabel* FLB_WirkObj = nullptr;
    TBorlexLabel* FLB_WirkParamName = nullptr;
    TBorlexLabel* FLB_Wirk = nullptr;
    QTreeWidget* FLV_Wirk = nullptr;
    QToolButton* FSBtn_RedFlags = nullptr;
    QToolButton* FSBtn_Info = nullptr;
    QToolButton* FSBtn_Warning = nullptr;
    QToolButton* FSBtn_Good = nullptr;
    QTreeWidget* FEventList = nullptr;
    TBorlexLabel* FLB_TodoCount = nullptr;
    TBorlexButton* FBtn_Prev = nullptr;
    TBorlexButton* FBtn_Next = nullptr;
    TBorlexButton* FBtn_Cancel = nullptr;
    TBorlexButton* FBtn_Help = nullptr;
};
