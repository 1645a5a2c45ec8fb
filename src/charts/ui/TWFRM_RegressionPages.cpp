/*
 * Builds the property pages for a time-line regression and the nodes below it: protocol options,
 * excluded periods, three statistical tests, the value event, its field action and the result
 * text. All pages but the one for excluded periods hand a table of rows to TLogTablePage and add
 * code where a control needs more than its row says. SetupEdits loads the object in FPropBorlex
 * into the controls, and a user's change comes back through HandleChange with the row it belongs
 * to. The methods find controls by the row's name, so a name in a table and the same name in the
 * code must change together. The page for excluded periods holds a data grid instead, which is
 * built when shown and released when hidden.
 */
#include "charts/ui/TWFRM_RegressionPages.h"

#include "charts/regression/TW_RegressionMesValueEvent.h"
#include "charts/regression/TW_RegressionSettings.h"
#include "charts/regression/TW_RegressionTextResult.h"
#include "charts/regression/TW_Regression_ExcludeTimeSlot.h"
#include "charts/timeline/TW_EventFieldAction.h"
#include "charts/timeline/TW_WDTimeLineRegression.h"
#include "charts/ui/ChartPagePictures.h"
#include "charts/ui/ChartSeriesPageRules.h"
#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/BorlexImages.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexPaintBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TLabelToggle.h"
#include "schema/ui/TBorlexDataGrid.h"

#include <QEvent>
#include <QHideEvent>
#include <QLineEdit>
#include <QPainter>
#include <QShowEvent>

using namespace Qt::StringLiterals;

namespace TWFRMRegressionPagesDetail {

using enum TLogControlKind;
using R = TWClass_WDTimeLineRegression;
using L = TWClass_RegressionLogOptions;
using T = TWClass_RegressionTTestSettings;
using F = TWClass_RegressionFTestSettings;
using C = TWClass_RegressionChiTestSettings;
using E = TWClass_RegressionMesValueEvent;
using A = TWClass_EventFieldAction;
using X = TWClass_RegressionTextResult;

// Codes for PropertyChange, passed on from a row's Code or used directly. The result text rows
// carry ChangeRedraw; the event's trigger radios and the field action's rows carry no code at all.
constexpr uint16_t ChangeRedraw = 201;
constexpr uint16_t ChangePictures = 203;
constexpr uint16_t TextTargetDirectory = 2552;
constexpr uint16_t TextTTestFormula = 10017;
constexpr uint16_t TextFTestFormula = 10079;
constexpr uint16_t TextOtherDataType = 10195;
constexpr uint16_t TextConfirmation = 1732;
constexpr uint16_t TextAddElement = 4197;
constexpr uint16_t TextDeleteElement = 4200;
constexpr uint16_t TextRegressionEquation = 8572;
constexpr int32_t ImageFolder = 129;
constexpr uint16_t CheckedFixedLineClassNumber = 1359;

// clang-format off
constexpr TLogPageRow RegressionRows[] = {
    {.Name = "CB_WriteLogFile", .Kind = Check, .Caption = 6196, .Ident = R::PropUseDetailProtocol, .Code = ChangePictures, .Left = 8, .Top = 8, .Width = 284},
};

// The two narrow boxes, 18 wide, have no caption of their own. Their text stands in a separate
// label row at Left 30 so that it can wrap; the page's constructor ties each label to its box by
// name.
constexpr TLogPageRow LogOptionRows[] = {
    {.Name = "LB_HelpText", .Kind = Label, .Caption = 5071, .Suffix = ":", .Left = 8, .Top = 8},
    {.Name = "Edit_DestPath", .Kind = Edit, .Ident = L::PropLogFolder, .Code = ChangePictures, .Left = 30, .Top = 28, .Width = 262},
    {.Name = "CB_MissingParam", .Kind = Check, .Ident = L::PropLogMissingInfluencingParam, .Code = ChangePictures, .Left = 8, .Top = 60, .Width = 18},
    {.Name = "LB_MissingParams", .Kind = Label, .Caption = 5070, .Left = 30, .Top = 62},
    {.Name = "CB_MergedParams", .Kind = Check, .Ident = L::PropLogMergedInfluencingParams, .Code = ChangePictures, .Left = 8, .Top = 98, .Width = 18},
    {.Name = "LB_MergedParams", .Kind = Label, .Caption = 5072, .Left = 30, .Top = 100},
    {.Name = "CB_LogInputValues", .Kind = Check, .Caption = 5078, .Ident = L::PropLogUsedInputValues, .Code = ChangePictures, .Left = 8, .Top = 136, .Width = 284},
    {.Name = "CB_KritMessages", .Kind = Check, .Caption = 8127, .Ident = L::PropLogWarnings, .Code = ChangePictures, .Left = 8, .Top = 160, .Width = 284},
};

// Both radios write the same Ident and differ in Value alone. LB_Formel and the two tail labels
// have no caption here because UpdateEnabled and ShowHelpValues fill them.
constexpr TLogPageRow TTestRows[] = {
    {.Name = "LB_Signifikanz", .Kind = Label, .Caption = 10016, .Suffix = ":", .Left = 8, .Top = 10},
    {.Name = "Spin_Signifikanz", .Kind = Spin, .Ident = T::PropSignifikanz, .Code = ChangePictures, .Left = 150, .Top = 6, .Width = 80, .Min = 0.01, .Max = 1, .Decimals = 2},
    {.Name = "RB_OneSided", .Kind = Radio, .Caption = 10018, .Ident = T::PropCuttingType, .Code = ChangePictures, .Left = 8, .Top = 34, .Width = 140, .Value = Calc_OneSided},
    {.Name = "RB_TwoSided", .Kind = Radio, .Caption = 10019, .Ident = T::PropCuttingType, .Code = ChangePictures, .Left = 150, .Top = 34, .Width = 140, .Value = Calc_TwoSided},
    {.Name = "LB_Formel", .Kind = Label, .Left = 8, .Top = 62},
    {.Name = "LB_AlphaT_Minus", .Kind = Label, .Left = 8, .Top = 150},
    {.Name = "LB_T", .Kind = Label, .Suffix = "t", .Left = 146, .Top = 150},
    {.Name = "LB_AlphaT_Plus", .Kind = Label, .Left = 220, .Top = 150},
};

constexpr TLogPageRow FTestRows[] = {
    {.Name = "LB_Probability", .Kind = Label, .Caption = 10078, .Suffix = ":", .Left = 8, .Top = 10},
    {.Name = "Spin_Probability", .Kind = Spin, .Ident = F::PropProbability, .Code = ChangePictures, .Left = 150, .Top = 6, .Width = 80, .Min = 0.01, .Max = 1, .Decimals = 2},
    {.Name = "LB_Formel", .Kind = Label, .Left = 8, .Top = 38},
};

constexpr TLogPageRow ChiTestRows[] = {
    {.Name = "LB_BinCount", .Kind = Label, .Caption = 10020, .Suffix = ":", .Left = 8, .Top = 10},
    {.Name = "Spin_BinCount", .Kind = Spin, .Ident = C::PropBinCount, .Code = ChangePictures, .Left = 150, .Top = 6, .Width = 80, .Min = 3, .Max = 100},
};

// The combo has no Ident: its choice is a data type code that HandleChange works out from the
// item's text. The four radios share one Ident, and Value holds the trigger each stands for.
constexpr TLogPageRow EventRows[] = {
    {.Name = "LB_DestDatatype", .Kind = Label, .Caption = 6420, .Suffix = ":", .Left = 8, .Top = 10},
    {.Name = "DropDown_Datatypes", .Kind = Combo, .Code = ChangePictures, .Left = 120, .Top = 6, .Width = 172},
    {.Name = "LB_TriggerAt", .Kind = Label, .Caption = 8586, .Suffix = ":", .Left = 8, .Top = 38},
    {.Name = "RB_Exceed", .Kind = Radio, .Caption = 8587, .Ident = E::PropEventTrigger, .Left = 16, .Top = 56, .Width = 276, .Value = mvet_OnExceed},
    {.Name = "RB_Below", .Kind = Radio, .Caption = 8588, .Ident = E::PropEventTrigger, .Left = 16, .Top = 78, .Width = 276, .Value = mvet_OnBelow},
    {.Name = "RB_BelowOrExceed", .Kind = Radio, .Caption = 8589, .Ident = E::PropEventTrigger, .Left = 16, .Top = 100, .Width = 276, .Value = mvet_OnExceedOrBelow},
    {.Name = "RB_InRange", .Kind = Radio, .Caption = 8598, .Ident = E::PropEventTrigger, .Left = 16, .Top = 122, .Width = 276, .Value = mvet_OnGoodValue},
};

// CBX_AlarmValues and Edit_DestFieldValue lie on the same spot, 120/34. ShowValueControls makes
// one of them visible and hides the other, so a change to one position belongs in both rows.
constexpr TLogPageRow FieldActionRows[] = {
    {.Name = "LB_DestField", .Kind = Label, .Caption = 5050, .Suffix = ":", .Left = 8, .Top = 10},
    {.Name = "CBX_DestFieldNames", .Kind = Combo, .Left = 120, .Top = 6, .Width = 172},
    {.Name = "LB_DestFieldValue", .Kind = Label, .Caption = 8585, .Suffix = ":", .Left = 8, .Top = 38},
    {.Name = "CBX_AlarmValues", .Kind = Combo, .Left = 120, .Top = 34, .Width = 172},
    {.Name = "Edit_DestFieldValue", .Kind = Edit, .Ident = A::PropEventValue, .Left = 120, .Top = 34, .Width = 172},
};

// The combo has no Ident because the text type travels in the item data, which SetupEdits fills
// and HandleChange reads.
constexpr TLogPageRow TextResultRows[] = {
    {.Name = "LB_TextType", .Kind = Label, .Caption = 3722, .Suffix = ":", .Left = 8, .Top = 8},
    {.Name = "CB_TextTypes", .Kind = Combo, .Code = ChangeRedraw, .Left = 8, .Top = 26, .Width = 284},
    {.Name = "LBX1", .Kind = Label, .Suffix = "X:", .Left = 8, .Top = 60},
    {.Name = "REX", .Kind = Spin, .Ident = X::PropRxPos, .Code = ChangeRedraw, .Left = 30, .Top = 56, .Width = 90, .Decimals = 4},
    {.Name = "LBY1", .Kind = Label, .Suffix = "Y:", .Left = 150, .Top = 60},
    {.Name = "REY", .Kind = Spin, .Ident = X::PropRyPos, .Code = ChangeRedraw, .Left = 172, .Top = 56, .Width = 90, .Decimals = 4},
    {.Name = "CBClip", .Kind = Check, .Caption = 4642, .Ident = X::PropClipText, .Code = ChangeRedraw, .Left = 8, .Top = 86, .Width = 284},
};
// clang-format on

void SetIncrement(const TLogTablePage& page, const char* name, double increment)
{
    // A name without a spin control behind it is skipped silently, so after renaming a row a
    // forgotten call shows up as a lost step, not as an error.
    if (auto* spin = page.ControlAs<TBorlexSpinEdit>(QString::fromLatin1(name)))
        spin->SetIncrement(increment);
}

void SetLabel(const TLogTablePage& page, const char* name, const QString& text)
{
    if (auto* label = page.ControlAs<TBorlexLabel>(QString::fromLatin1(name))) {
        label->SetCaption(text);
        // The text is set at run time and its length varies, so the label has to be resized or a
        // longer text would be cut off.
        label->adjustSize();
    }
}

// Returns the text as the box displays it, so a formula label can repeat the number in the same
// format. Without the control the result is an empty string.
QString SpinText(const TLogTablePage& page, const char* name)
{
    auto* spin = page.ControlAs<TBorlexSpinEdit>(QString::fromLatin1(name));
    return spin ? spin->Text() : QString();
}

} // namespace TWFRMRegressionPagesDetail

namespace RGP = TWFRMRegressionPagesDetail;

// ---- Regression

TWFRM_WDTimeLineRegression::TWFRM_WDTimeLineRegression(QWidget* owner)
    : TLogTablePage(owner, RGP::RegressionRows, 300, 36)
{
}

// The page has a single row, so the row's name needs no test. The cast relies on the page being
// shown for a regression object.
bool TWFRM_WDTimeLineRegression::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    auto& regression = static_cast<TWClass_WDTimeLineRegression&>(object);
    regression.SetUseDetailProtocol(ControlAs<TBorlexCheckBox>(QString::fromLatin1(row.Name))->isChecked());
    // The protocol node comes and goes with the switch.
    regression.TreeViewUI_RefreshChildNodes(false);
    // Looked up after the switch has been stored and the child nodes refreshed, so the options
    // reflect the new state; they may be null. The change is reported only when the options can
    // log.
    if (const TWClass_RegressionLogOptions* options = regression.RegressionLogOptions();
        options && options->CanLog())
        PropertyChange(row.Code);
    return true;
}

void TWFRM_WDTimeLineRegression::ShowHelpValues()
{
    ShowRowValue("CB_WriteLogFile", 1);
}

// ---- Protocol

TWFRM_RegressionLogOptions::TWFRM_RegressionLogOptions(QWidget* owner)
    : TLogTablePage(owner, RGP::LogOptionRows, 300, 188)
{
    // The picture fills the gap to the left of the path edit, which starts at 30: it reaches from
    // 8 to 24. Without an image list the page simply has no picture.
    if (const TBorlexImageList* images = PropImagesMasked()) {
        auto* image = new TBorlexImage(FindFramePanel());
        image->setObjectName(u"Image_Folder"_s);
        image->SetImageFromImageList(*images, RGP::ImageFolder);
        image->setGeometry(8, 30, 16, 16);
    }
    if (auto* edit = ControlAs<TBorlexButtonEdit>(u"Edit_DestPath"_s)) {
        edit->Button()->setToolTip(LocalizedString(RGP::TextTargetDirectory));
        edit->OnButtonClick = [this](QObject*) { ApplicationRunGuarded([this] { ChooseFolder(); }); };
    }
    // Label and box of each setting that needs wrapped text. The event filter links the label to
    // its box, which has no caption to click on.
    const std::pair<const char*, const char*> labelled[] = {{"LB_MissingParams", "CB_MissingParam"},
                                                            {"LB_MergedParams", "CB_MergedParams"}};
    for (const auto& [labelName, boxName] : labelled)
        if (auto* label = ControlAs<TBorlexLabel>(QString::fromLatin1(labelName))) {
            label->setWordWrap(true);
            // A fixed width makes the text wrap. Starting at 30, the label ends at 292, the same
            // right edge as the full-width rows (8 + 284).
            label->setFixedWidth(262);
            if (auto* box = ControlAs<TBorlexCheckBox>(QString::fromLatin1(boxName)))
                label->installEventFilter(new TLabelToggle(label, box));
        }
}

// Needs an options object and a page that is not being filled. When the dialog is cancelled, both
// the edit and the stored folder stay as they were.
void TWFRM_RegressionLogOptions::ChooseFolder()
{
    auto* options = dynamic_cast<TWClass_RegressionLogOptions*>(FPropBorlex);
    auto* edit = ControlAs<TBorlexButtonEdit>(u"Edit_DestPath"_s);
    if (!options || !edit || InSetup())
        return;
    // Goes into the dialog as the starting folder and comes back as the chosen one.
    QString folder = edit->text();
    if (!SelectFolderDialogSimple(LocalizedStringColon(RGP::TextTargetDirectory), folder))
        return;
    edit->setText(folder);
    // Stored explicitly, so the result does not depend on whether the edit reports a text that was
    // set by code.
    options->SetLogFolder(folder);
    ReportWhenLogging();
}

// Shared end of ChooseFolder and HandleChange: a changed option is passed on only while the
// options can log.
void TWFRM_RegressionLogOptions::ReportWhenLogging()
{
    if (const auto* options = dynamic_cast<const TWClass_RegressionLogOptions*>(FPropBorlex);
        options && options->CanLog())
        PropertyChange(RGP::ChangePictures);
}

bool TWFRM_RegressionLogOptions::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    QWidget* control = Control(QString::fromLatin1(row.Name));
    // The row's Ident says which property to write, so a further check or edit row needs no code
    // here. The kind of control decides between the boolean and the string setter, and other
    // controls count as handled without storing anything.
    if (auto* check = dynamic_cast<TBorlexCheckBox*>(control))
        object.SetPVBoolean(row.Ident, check->isChecked());
    else if (auto* edit = dynamic_cast<TBorlexButtonEdit*>(control))
        object.SetPVString(row.Ident, edit->text());
    else
        return true;
    ReportWhenLogging();
    return true;
}

void TWFRM_RegressionLogOptions::ShowHelpValues()
{
    ShowRowValue("CB_MissingParam", 0);
    ShowRowValue("CB_MergedParams", 0);
    ShowRowValue("CB_LogInputValues", 1);
    ShowRowValue("CB_KritMessages", 1);
    if (auto* edit = ControlAs<TBorlexButtonEdit>(u"Edit_DestPath"_s))
        edit->setText(u"C:\\User\\Korva\\Borlex\\LogFiles\\"_s);
}

// ---- Excluded periods

TWFRM_Regression_ExcludeSettings::TWFRM_Regression_ExcludeSettings(QWidget* owner) : TW3PropertyFrame(owner)
{
    // Only the buttons and the empty panel are made here. The grid needs the table of the shown
    // settings, so BuildGrid creates it later, and FGrid may be null at any time in between.
    SetDesignSize(300, 220);
    AlignClient = true;
    QWidget* panel = FindFramePanel();
    FSBAdd = new TBorlexSpeedButton(panel);
    FSBAdd->setObjectName(u"SB_Add"_s);
    FSBAdd->BorlexSetup(4, 4, 0, 0, RGP::TextAddElement, GlyphI_Insert, [this] {
        ApplicationRunGuarded([this] {
            if (FGrid)
                FGrid->InsertRecord();
        });
    });
    // Rows are added in the grid itself.
    FSBAdd->hide();
    // Has the same position as the hidden add button, 4/4. If both are to be visible, one of them
    // has to move.
    FSBDelete = new TBorlexSpeedButton(panel);
    FSBDelete->setObjectName(u"SB_Delete"_s);
    FSBDelete->BorlexSetup(4, 4, 0, 0, RGP::TextDeleteElement, GlyphI_DeleteElement,
                           [this] { ApplicationRunGuarded([this] { DeleteCurrent(); }); });
    FGridPanel = new TBorlexPanel(panel);
    FGridPanel->setObjectName(u"PN_Grid"_s);
    FGridPanel->setGeometry(0, 32, 300, 188);
}

TWFRM_Regression_ExcludeSettings::~TWFRM_Regression_ExcludeSettings()
{
    // Posting a pending edit can run Save, so the settings object has to be alive while the page
    // is destroyed.
    ReleaseGrid(true);
}

TWClass_Regression_ExcludeSettings* TWFRM_Regression_ExcludeSettings::Settings() const
{
    return dynamic_cast<TWClass_Regression_ExcludeSettings*>(FPropBorlex);
}

// Detaches the grid from the page and deletes it later; without a grid it does nothing. With
// postPending, an open edit is posted first, while OnRecordPost is still connected, so that the
// input reaches Save.
void TWFRM_Regression_ExcludeSettings::ReleaseGrid(bool postPending)
{
    if (!FGrid)
        return;
    TBorlexDataGrid* grid = FGrid;
    if (postPending && grid->EditMode()) {
        grid->PostEditValue();
        grid->SetEditMode(false);
    }
    // Cleared before the rest of the teardown, so a nested call finds no grid and returns at once.
    // The callbacks go next, which keeps the dying grid from calling Save.
    FGrid = nullptr;
    grid->OnRecordPost = nullptr;
    grid->OnAfterDeleteRecord = nullptr;
    grid->ReleaseViews();
    grid->hide();
    // Called from the hide event too, while the grid may still be delivering one of its own.
    grid->deleteLater();
}

void TWFRM_Regression_ExcludeSettings::hideEvent(QHideEvent* event)
{
    TW3PropertyFrame::hideEvent(event);
    // A spontaneous event comes from the window system, for example when the window is minimised.
    // The grid and an open edit survive that; it is released when the program itself hides the
    // page.
    if (!event->spontaneous())
        ReleaseGrid(true);
}

void TWFRM_Regression_ExcludeSettings::showEvent(QShowEvent* event)
{
    TW3PropertyFrame::showEvent(event);
    // Counterpart of hideEvent: brings back the grid released there. The test of FGrid avoids a
    // second grid when SetupEdits has already built one.
    if (!event->spontaneous() && !FGrid)
        BuildGrid();
}

void TWFRM_Regression_ExcludeSettings::SetupEdits()
{
    // An open edit is not posted here. Save works on whatever object FPropBorlex points to at that
    // moment, which need not be the one the input was typed for.
    ReleaseGrid(false);
    BuildGrid();
}

// Expects that no grid exists: SetupEdits releases the old one first and showEvent checks for it.
// Without settings or time slots FGrid stays null, which the other methods allow for.
void TWFRM_Regression_ExcludeSettings::BuildGrid()
{
    TWClass_Regression_ExcludeSettings* settings = Settings();
    TWClass_Regression_ExcludeTimeSlots* slots = settings ? settings->Regression_ExcludeTimeSlots() : nullptr;
    if (!slots)
        return;
    // Initialize below takes the table, so a missing one has to be dealt with first.
    if (!slots->TimeSlotTable())
        slots->CheckPropertyValues();
    FGrid = TBorlexDataGrid::Create(FGridPanel);
    if (!FGrid)
        return;
    FGrid->setObjectName(u"Grid_TimeSlots"_s);
    FGrid->AlignClientWithMargins(FGridPanel, 3, 3, 3, 3);
    FGrid->Initialize(slots->TimeSlotTable());
    FGrid->DisableViewCustomizing();
    // A posted record is saved at once, as the page has no button for saving. The InSetup test
    // keeps records posted while the page is being filled from counting as user changes.
    FGrid->OnRecordPost = [this](TWClass_Record*) {
        if (!InSetup())
            Save();
    };
    // The grid's own Ctrl+Del deletes without the page's button.
    FGrid->OnAfterDeleteRecord = [this] {
        if (!InSetup())
            Save();
    };
    FGrid->show();
    FGrid->SetEditMode(true);
}

// Stores first and reports afterwards, so whoever reacts to the change finds the new periods.
// Without a settings object neither happens.
void TWFRM_Regression_ExcludeSettings::Save()
{
    if (TWClass_Regression_ExcludeSettings* settings = Settings()) {
        settings->SaveSettings();
        PropertyChange(RGP::ChangePictures);
    }
}

void TWFRM_Regression_ExcludeSettings::DeleteCurrent()
{
    // Without a focused record nothing is deleted, and nothing is saved or reported either.
    if (!FGrid || !FGrid->FocusedRecord())
        return;
    FGrid->DeleteFocusedRecord();
    Save();
}

// ---- Tests

TWFRM_RegressionTTestSettings::TWFRM_RegressionTTestSettings(QWidget* owner)
    : TLogTablePage(owner, RGP::TTestRows, 300, 176)
{
    RGP::SetIncrement(*this, "Spin_Signifikanz", 0.01);
    // The t distribution between the formula and the labels of its two tails.
    auto* picture = new TBorlexPaintBox(FindFramePanel());
    picture->setObjectName(u"Image_TDistribution"_s);
    picture->setGeometry(8, 82, 284, 64);
    // The lambda captures nothing: the picture is the same for every level and needs no repaint
    // when the settings change.
    picture->OnPaint = [](QPainter& painter, const QRect& rect) { ChartPage_PaintTDistribution(painter, rect); };
}

// Enables nothing here, but refreshes the labels derived from the settings. The formula gets the
// level twice, as the text shown in the spin and as the number stored in the settings.
void TWFRM_RegressionTTestSettings::UpdateEnabled()
{
    const auto* settings = dynamic_cast<const TWClass_RegressionTTestSettings*>(RowObject());
    if (!settings)
        return;
    const double level = settings->Signifikanz();
    RGP::SetLabel(*this, "LB_Formel",
                  ChartSeriesPageRules::LevelFormulaText(LocalizedString(RGP::TextTTestFormula),
                                                         RGP::SpinText(*this, "Spin_Signifikanz"), level));
    // Both tails get the same text, since the t distribution is symmetric. The cutting type is
    // passed along because a two-sided test divides the level between the tails.
    const QString tail = ChartSeriesPageRules::TailLevelText(level, settings->CuttingType() == Calc_TwoSided);
    RGP::SetLabel(*this, "LB_AlphaT_Plus", tail);
    RGP::SetLabel(*this, "LB_AlphaT_Minus", tail);
}

// Sets the labels itself because UpdateEnabled returns early without a settings object. The spin
// has to be filled first: SpinText reads the 0.05 for the formula from it.
void TWFRM_RegressionTTestSettings::ShowHelpValues()
{
    ShowRowValue("Spin_Signifikanz", 0.05);
    ShowRowValue("RB_OneSided", Calc_OneSided);
    RGP::SetLabel(*this, "LB_Formel",
                  ChartSeriesPageRules::LevelFormulaText(LocalizedString(RGP::TextTTestFormula),
                                                         RGP::SpinText(*this, "Spin_Signifikanz"), 0.05));
    RGP::SetLabel(*this, "LB_AlphaT_Plus", ChartSeriesPageRules::TailLevelText(0.05, false));
    RGP::SetLabel(*this, "LB_AlphaT_Minus", ChartSeriesPageRules::TailLevelText(0.05, false));
}

TWFRM_RegressionFTestSettings::TWFRM_RegressionFTestSettings(QWidget* owner)
    : TLogTablePage(owner, RGP::FTestRows, 300, 64)
{
    RGP::SetIncrement(*this, "Spin_Probability", 0.01);
}

// Keeps the formula in step with the probability, in the same way as the t test page but without
// tail labels.
void TWFRM_RegressionFTestSettings::UpdateEnabled()
{
    if (const auto* settings = dynamic_cast<const TWClass_RegressionFTestSettings*>(RowObject()))
        RGP::SetLabel(*this, "LB_Formel",
                      ChartSeriesPageRules::LevelFormulaText(LocalizedString(RGP::TextFTestFormula),
                                                             RGP::SpinText(*this, "Spin_Probability"),
                                                             settings->Probability()));
}

void TWFRM_RegressionFTestSettings::ShowHelpValues()
{
    // Has to come before the label, whose formula takes its text from this spin.
    ShowRowValue("Spin_Probability", 0.95);
    RGP::SetLabel(*this, "LB_Formel",
                  ChartSeriesPageRules::LevelFormulaText(LocalizedString(RGP::TextFTestFormula),
                                                         RGP::SpinText(*this, "Spin_Probability"), 0.95));
}

TWFRM_RegressionChiTestSettings::TWFRM_RegressionChiTestSettings(QWidget* owner)
    : TLogTablePage(owner, RGP::ChiTestRows, 300, 36)
{
}

void TWFRM_RegressionChiTestSettings::ShowHelpValues()
{
    ShowRowValue("Spin_BinCount", 5);
}

// ---- Event

TWFRM_RegressionMesValueEvent::TWFRM_RegressionMesValueEvent(QWidget* owner)
    : TLogTablePage(owner, RGP::EventRows, 300, 150)
{
}

// The base fills the controls that have an Ident; the data types depend on the event and are
// loaded afterwards.
void TWFRM_RegressionMesValueEvent::SetupEdits()
{
    TLogTablePage::SetupEdits();
    const auto* event = dynamic_cast<const TWClass_RegressionMesValueEvent*>(FPropBorlex);
    auto* combo = ControlAs<TBorlexComboBox>(u"DropDown_Datatypes"_s);
    if (!event || !combo)
        return;
    QStringList types;
    event->GetPossibleDataTypes(types);
    combo->clear();
    combo->addItems(types);
    // FShownItem remembers the accepted item so that HandleChange can return to it. It is the
    // index whose code equals the stored type, ignoring case: a match on the second of three items
    // gives 1. If the stored type is not offered it stays -1, and the combo shows no selection.
    FShownItem = -1;
    for (qsizetype i = 0; i < types.size(); ++i)
        if (ChartSeriesPageRules::DataTypeCodeOfItem(types[i]).compare(event->EventDestDataType(),
                                                                       Qt::CaseInsensitive) == 0)
            FShownItem = int(i);
    combo->setCurrentIndex(FShownItem);
    // Below a checked fixed line there are no bands to lie within.
    const bool bands = !event->HasAsParent(RGP::CheckedFixedLineClassNumber);
    Control(u"RB_BelowOrExceed"_s)->setVisible(bands);
    Control(u"RB_InRange"_s)->setVisible(bands);
}

bool TWFRM_RegressionMesValueEvent::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    auto& event = static_cast<TWClass_RegressionMesValueEvent&>(object);
    if (row.Kind == TLogControlKind::Radio) {
        // The trigger is only stored: it counts when the chart is calculated next.
        event.SetEventTrigger(TEventTrigger(row.Value));
        return true;
    }
    if (row.Kind != TLogControlKind::Combo)
        return true;
    auto* combo = ControlAs<TBorlexComboBox>(QString::fromLatin1(row.Name));
    const QString code = ChartSeriesPageRules::DataTypeCodeOfItem(combo->currentText());
    // Choosing the stored type again, even in other upper or lower case, asks nothing and keeps
    // the field actions.
    if (code.compare(event.EventDestDataType(), Qt::CaseInsensitive) == 0) {
        FShownItem = combo->currentIndex();
        return true;
    }
    TWClass_EventFieldActions* actions = event.EventFieldActions();
    // Field actions refer to fields of the current data type, so a new type means giving them up.
    // The question is asked only when there are any.
    if (actions && actions->Count() > 0) {
        // Any answer other than mrYes keeps the old type and its actions.
        if (MessageDialogRes(RGP::TextOtherDataType, RGP::TextConfirmation, {mbYes, mbNo}, mbNo,
                             mtConfirmation) != mrYes) {
            // Setting the combo back would otherwise arrive as another change by the user.
            // FShownItem still holds the old item here, as it is updated only once a type has been
            // accepted.
            const TSetupGuard guard(this);
            combo->setCurrentIndex(FShownItem);
            return true;
        }
        event.SetEventDestDataType(code);
        // Removes from the end: with three actions the indexes are 2, 1 and 0. The loop ends
        // because each FreeCollectionItem lowers Count.
        while (actions->Count() > 0)
            actions->FreeCollectionItem(actions->CollectionItemClass(actions->Count() - 1));
        // The removed actions have to disappear from the tree as well.
        event.TreeViewUI_RefreshChildNodes(false);
    } else
        event.SetEventDestDataType(code);
    FShownItem = combo->currentIndex();
    return true;
}

// ---- Field action

TWFRM_EventFieldAction::TWFRM_EventFieldAction(QWidget* owner)
    : TLogTablePage(owner, RGP::FieldActionRows, 300, 64)
{
    // The value is typed in as plain text, so the edit's button has no task here.
    if (auto* edit = ControlAs<TBorlexButtonEdit>(u"Edit_DestFieldValue"_s))
        edit->Button()->setVisible(false);
}

void TWFRM_EventFieldAction::SetupEdits()
{
    TLogTablePage::SetupEdits();
    const auto* action = dynamic_cast<const TWClass_EventFieldAction*>(FPropBorlex);
    auto* fields = ControlAs<TBorlexComboBox>(u"CBX_DestFieldNames"_s);
    if (!action || !fields)
        return;
    QStringList names;
    action->GetPossibleDestFieldNames(names);
    fields->clear();
    fields->addItems(names);
    // A stored field the data type no longer has is still shown.
    if (!action->EventDestField().isEmpty() && !names.contains(action->EventDestField()))
        fields->insertItem(0, action->EventDestField());
    // Runs after the insertion above, so a stored field missing from the list is found at index 0.
    // If no item matches, findText gives -1 and nothing is selected.
    fields->setCurrentIndex(fields->findText(action->EventDestField()));
    ShowValueControls();
}

// Decides whether the value is picked from a list or typed in. It runs when the page is filled and
// again when another field is chosen, since the possible codes depend on the field.
void TWFRM_EventFieldAction::ShowValueControls()
{
    // Clearing and filling the combo changes its index. Coming from HandleChange the page is no
    // longer in setup, and without the guard those changes would be taken for input.
    const TSetupGuard guard(this);
    const auto* action = dynamic_cast<const TWClass_EventFieldAction*>(FPropBorlex);
    auto* codes = ControlAs<TBorlexComboBox>(u"CBX_AlarmValues"_s);
    auto* edit = ControlAs<TBorlexButtonEdit>(u"Edit_DestFieldValue"_s);
    if (!action || !codes || !edit)
        return;
    TBorlexStringList list;
    int itemIndex = -1;
    const bool hasCodes = action->GetPossibleEventCodes(list, itemIndex);
    codes->clear();
    FCodes.clear();
    // FCodes runs parallel to the combo: entry i belongs to item i, so both must be filled in the
    // same order and the combo must not be sorted. The pointers are used after the local list is
    // gone, so the objects must be owned elsewhere; an entry may be null.
    for (int i = 0; i < list.Count(); ++i) {
        codes->addItem(list[i]);
        FCodes.append(static_cast<TW_Borlex*>(list.Objects(i)));
    }
    codes->setCurrentIndex(itemIndex);
    codes->setVisible(hasCodes);
    edit->setVisible(!hasCodes);
    // Filled even while hidden, so the edit holds the stored value in either case.
    edit->setText(action->EventValue());
}

bool TWFRM_EventFieldAction::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    auto& action = static_cast<TWClass_EventFieldAction&>(object);
    const QString name = QString::fromLatin1(row.Name);
    if (name == u"CBX_DestFieldNames"_s) {
        // The field must be stored before ShowValueControls, which asks the action for the codes
        // of its current field.
        action.SetEventDestField(ControlAs<TBorlexComboBox>(name)->currentText());
        ShowValueControls();
    } else if (name == u"CBX_AlarmValues"_s) {
        const int index = ControlAs<TBorlexComboBox>(name)->currentIndex();
        // Covers an empty selection, where the index is -1, as well as an entry without an object.
        // In both cases the value stays empty and the stored one is kept.
        const TW_Borlex* code = index >= 0 && index < FCodes.size() ? FCodes[index] : nullptr;
        const QString value = code ? code->GetPVString(1) : QString();
        if (!value.isEmpty())
            action.SetEventValue(value);
    } else if (name == u"Edit_DestFieldValue"_s)
        action.SetEventValue(ControlAs<TBorlexButtonEdit>(name)->text());
    // Done after each handled change, so the node's name can follow the new field or value.
    action.TreeViewUI_RefreshNodeName();
    return true;
}

// ---- Result text

TWFRM_RegressionTextResult::TWFRM_RegressionTextResult(QWidget* owner)
    : TLogTablePage(owner, RGP::TextResultRows, 300, 114)
{
    // The arrows move in steps of 0.01, while four decimals can still be typed in.
    RGP::SetIncrement(*this, "REX", 0.01);
    RGP::SetIncrement(*this, "REY", 0.01);
}

void TWFRM_RegressionTextResult::SetupEdits()
{
    TLogTablePage::SetupEdits();
    const auto* result = dynamic_cast<const TWClass_RegressionTextResult*>(FPropBorlex);
    auto* combo = ControlAs<TBorlexComboBox>(u"CB_TextTypes"_s);
    if (!result || !combo)
        return;
    const bool belowRegression = result->BelowRegression();
    combo->clear();
    // The offered types and their names depend on whether the text lies below a regression, so an
    // item's position says nothing about its type. The type is therefore kept as item data and
    // looked up with findData.
    for (const TRegrResTextType type : TWClass_RegressionTextResult::OfferedTypes(belowRegression))
        combo->addItem(TWClass_RegressionTextResult::TypeName(type, belowRegression), int(type));
    combo->setCurrentIndex(combo->findData(int(result->TextType())));
}

bool TWFRM_RegressionTextResult::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    // Leaves the position and clip rows, which have an Ident, to the base class; only the type
    // needs extra steps.
    if (row.Kind != TLogControlKind::Combo)
        return false;
    auto& result = static_cast<TWClass_RegressionTextResult&>(object);
    const QVariant type = ControlAs<TBorlexComboBox>(QString::fromLatin1(row.Name))->currentData();
    // No selection gives an invalid value. An unchanged type ends here too, which spares the tree
    // and the chart a needless refresh.
    if (!type.isValid() || type.toInt() == int(result.TextType()))
        return true;
    result.SetTextType(TRegrResTextType(type.toInt()));
    // Comes after SetTextType, so the page's class name is formed from the new type.
    RefreshClassName();
    // The test settings node follows the type.
    result.TreeViewUI_RefreshChildNodes(false);
    PropertyChange(row.Code);
    return true;
}

void TWFRM_RegressionTextResult::ShowHelpValues()
{
    ShowRowValue("REX", 0.5);
    ShowRowValue("REY", 1.1);
    if (auto* combo = ControlAs<TBorlexComboBox>(u"CB_TextTypes"_s)) {
        combo->clear();
        // The sample entry carries no item data, so HandleChange would treat it as no selection.
        combo->addItem(LocalizedString(RGP::TextRegressionEquation));
        combo->setCurrentIndex(0);
    }
}
