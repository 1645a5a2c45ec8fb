/*
 * Edits a year statistic on one page and the layout of its table on another, and supplies the
 * date-range dialog used by the first. Formula and range fields are read-only: focusing one makes
 * eventFilter queue EditFormula or EditRange, which opens a dialog, stores a confirmed result and
 * moves the focus to the tree. FInEditor is shared by these three so that a dialog is not opened a
 * second time while one is running. Numbers and captions are tied to their properties by the Bind
 * functions, whereas the radio buttons are filled in SetupEdits and stored by their own handlers.
 */
#include "reports/ui/TWFRM_ReportYearStat.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexDateEdit.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TW3PropertyBinders.h"
#include "reports/calculated/TW_ReportYearStat.h"
#include "reports/ui/ReportFrameControls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMReportYearStatDetail {

constexpr uint16_t ChangeReport = 203;
constexpr uint16_t TextParameter = 3050;
constexpr uint16_t TextStartNotBeforeEnd = 3375;
constexpr uint16_t TextInputControl = 1635;
// The dialog opens this far right of and below the user-range button.
constexpr QPoint DialogOffset{15, 5};

} // namespace TWFRMReportYearStatDetail

// ---- Date range dialog

TFRMDLG_DateRange::TFRMDLG_DateRange(double start, double end, QWidget* parent) : TBorlexDlgForm(parent)
{
    setObjectName(u"TFRMDLG_DateRange"_s);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    auto* von = new TBorlexLabel(this);
    von->setObjectName(u"LBVon"_s);
    von->setText(LocalizedStringColon(1149));
    auto* bis = new TBorlexLabel(this);
    bis->setObjectName(u"LBBis"_s);
    bis->setText(LocalizedStringColon(1150));
    FDateEditVon = new TBorlexDateEdit(this);
    FDateEditVon->setObjectName(u"DateEditVon"_s);
    FDateEditVon->SetValue(start);
    FDateEditBis = new TBorlexDateEdit(this);
    FDateEditBis->setObjectName(u"DateEditBis"_s);
    FDateEditBis->SetValue(end);
    grid->addWidget(von, 0, 0);
    grid->addWidget(FDateEditVon, 0, 1);
    grid->addWidget(bis, 1, 0);
    grid->addWidget(FDateEditBis, 1, 1);
    // OK and Cancel carry the program's pictures; Enter is OK, Escape Cancel.
    AddOKCancelButtons(layout, FBtOK, FBtCancel);
    FBtOK->setDefault(true);
}

// Lets the dialog close only with two readable dates in rising order. Both texts are checked
// before the values are compared, and only the last step hands over to the base class, so each
// early return keeps the dialog open.
void TFRMDLG_DateRange::accept()
{
    using namespace TWFRMReportYearStatDetail;
    // An edit whose text is no date keeps the dialog open.
    for (TBorlexDateEdit* edit : {FDateEditVon, FDateEditBis}) {
        if (!edit->TextIsDate()) {
            // The cursor goes to the first field that fails, the start before the end, and no
            // message is shown.
            edit->setFocus();
            return;
        }
        edit->ValidateSilently();
    }
    // Equal values are refused too: the same day in both fields brings the message, so the end has
    // to be later than the start.
    if (FDateEditVon->GetValue() >= FDateEditBis->GetValue()) {
        MessageBoxRes(TextStartNotBeforeEnd, TextInputControl, mtError);
        FDateEditVon->setFocus();
        return;
    }
    TBorlexDlgForm::accept();
}

// The two dates are passed in as the initial values and overwritten only after OK, so on Cancel
// the caller still has its own. A focusField of 1 puts the cursor in the end date, any other value
// in the start date.
bool ShowDateRangeDialog(double& start, double& end, int focusField, const QPoint& screenPoint)
{
    TFRMDLG_DateRange dialog(start, end, QApplication::activeWindow());
    dialog.MoveToPosition(screenPoint, ewpt_TopLeft);
    (focusField == 1 ? dialog.DateEditBis() : dialog.DateEditVon())->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    start = dialog.DateEditVon()->GetValue();
    end = dialog.DateEditBis()->GetValue();
    return true;
}

// ---- Year statistic

TWFRM_ReportYearStat::TWFRM_ReportYearStat(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMReportYearStatDetail;
    using Y = TWClass_ReportYearStat;
    SetDesignSize(300, 236);
    QWidget* panel = FindFramePanel();
    const auto label = AddReportLabel;
    auto radio = [](QWidget* parent, const QString& name, uint16_t text, int left, int top, int width) {
        return AddReportRadio(parent, name, LocalizedString(text), left, top, width);
    };
    label(panel, u"LBFormula"_s, LocalizedStringColon(TextParameter), 8, 6, 284);
    FEDFormula = new TBorlexButtonEdit(panel);
    FEDFormula->setObjectName(u"EDFormula"_s);
    FEDFormula->setGeometry(8, 26, 284, 22);
    FEDFormula->SetButtonGlyph(btglyph_3Dots);
    FEDFormula->SetButtonHint(LocalizedString(TextParameter));
    // Never typed into: the macro editor changes the formula.
    FEDFormula->setReadOnly(true);
    // A read-only field still takes the focus, and the filter turns that into opening the macro
    // editor. Without it only the button would open the editor.
    FEDFormula->installEventFilter(this);
    SetControlIdent(FEDFormula, Y::PropFormula);
    FEDFormula->OnButtonClick = [this](QObject*) {
        if (!InSetup())
            EditFormula();
    };

    FGBRange = new TBorlexGroupBox(panel);
    FGBRange->setObjectName(u"GBRange"_s);
    FGBRange->setTitle(LocalizedString(3420));
    FGBRange->setGeometry(4, 54, 292, 100);
    FRBRangeAuto = radio(FGBRange, u"RBRangeAuto"_s, 1954, 8, 20, 276);
    FRBRangeUser = radio(FGBRange, u"RBRangeUser"_s, 1280, 8, 44, 276);
    SetControlIdent(FRBRangeUser, Y::PropUserRange);
    // The ids stand for the two states of a flag: the handler reads id == 1 as the user's range
    // and 0 as the automatic one.
    auto* range = new QButtonGroup(this);
    range->addButton(FRBRangeAuto, 0);
    range->addButton(FRBRangeUser, 1);
    FLBVon = label(FGBRange, u"LBVon"_s, LocalizedStringColon(1149), 24, 72, 40);
    FEDVon = new TBorlexEdit(FGBRange);
    FEDVon->setObjectName(u"EDVon"_s);
    FEDVon->setGeometry(64, 70, 86, 22);
    FLBBis = label(FGBRange, u"LBBis"_s, LocalizedStringColon(1150), 156, 72, 40);
    FEDBis = new TBorlexEdit(FGBRange);
    FEDBis->setObjectName(u"EDBis"_s);
    FEDBis->setGeometry(196, 70, 86, 22);
    for (TBorlexEdit* edit : {FEDVon, FEDBis}) {
        // The dates are changed in the date-range dialog only.
        edit->setReadOnly(true);
        // As with the formula, focusing a date is what opens its dialog, with the cursor in the
        // matching field.
        edit->installEventFilter(this);
    }
    SetControlIdent(FEDVon, Y::PropUserRangeStart);
    SetControlIdent(FEDBis, Y::PropUserRangeEnd);

    label(panel, u"LBStart"_s, LocalizedStringColon(3497), 8, 164, 200);
    FEDStart = new TBorlexSpinEdit(panel);
    FEDStart->setObjectName(u"EDStart"_s);
    FEDStart->SetSpinValueType(vtInteger);
    FEDStart->SetMinValue(1);
    FEDStart->SetMaxValue(12);
    FEDStart->setGeometry(212, 162, 80, 22);
    FLBYearCapt = label(panel, u"LBYearCapt"_s, LocalizedStringColon(3508), 8, 190, 284);
    FRBStartMonth = radio(panel, u"RBStartMonth"_s, 3509, 8, 210, 140);
    FRBStartJan = radio(panel, u"RBStartJan"_s, 3510, 150, 210, 142);
    SetControlIdent(FRBStartJan, Y::PropYearCaptionJan);
    auto* yearCaption = new QButtonGroup(this);
    yearCaption->addButton(FRBStartMonth, 0);
    yearCaption->addButton(FRBStartJan, 1);

    connect(range, &QButtonGroup::idClicked, this, [this](int id) {
        ApplicationRunGuarded([&] {
            Y* stat = YearStat();
            // Runs before any return, so the date fields follow the clicked button even when there
            // is nothing to store.
            UpdateEnabling();
            if (InSetup() || !stat || stat->UserRange() == (id == 1))
                return;
            stat->SetUserRange(id == 1);
            PropertyChange(ChangeReport);
        });
    });
    // SetupEdits does not fill this field; its link with the stored month is made by the binding.
    BindNumber(this, FEDStart, Y::PropStartMonth, ChangeReport);
    // Stores nothing: it only keeps the caption choice in step with the month while it is being
    // typed, before the number is complete.
    connect(FEDStart->Editor(), &QLineEdit::textChanged, this, [this] { UpdateEnabling(); });
    connect(yearCaption, &QButtonGroup::idClicked, this, [this](int id) {
        ApplicationRunGuarded([&] {
            Y* stat = YearStat();
            // A repeated click on the chosen button is dropped here, as its meaning already equals
            // the stored flag.
            if (InSetup() || !stat || stat->YearCaptionJan() == (id == 1))
                return;
            stat->SetYearCaptionJan(id == 1);
            PropertyChange(ChangeReport);
        });
    });
}

// Null without an object or with one of another class; the methods here check for that before they
// use it.
TWClass_ReportYearStat* TWFRM_ReportYearStat::YearStat() const
{
    return dynamic_cast<TWClass_ReportYearStat*>(FPropBorlex);
}

void TWFRM_ReportYearStat::SetupEdits()
{
    const TWClass_ReportYearStat* stat = YearStat();
    if (!stat)
        return;
    FEDFormula->setText(stat->Formula());
    (stat->UserRange() ? FRBRangeUser : FRBRangeAuto)->setChecked(true);
    (stat->YearCaptionJan() ? FRBStartJan : FRBStartMonth)->setChecked(true);
    // The range is shown even when it is automatic, so the stored dates stay visible in the
    // disabled fields.
    ShowRange();
    UpdateEnabling();
}

void TWFRM_ReportYearStat::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The sample values below are for display and must not be stored through the controls'
    // signals.
    const TSetupGuard guard(this);
    FEDFormula->setText(u"$WAS:WASNN$"_s);
    FRBRangeAuto->setChecked(true);
    // A month above 1 is needed for the sample, because UpdateEnabling would otherwise disable the
    // year caption buttons.
    FEDStart->SetIntValue(11);
    FRBStartMonth->setChecked(true);
    UpdateEnabling();
}

// A date of zero or less counts as not set and leaves its field empty, as does a missing
// statistic.
void TWFRM_ReportYearStat::ShowRange()
{
    const TWClass_ReportYearStat* stat = YearStat();
    FEDVon->setText(stat && stat->UserRangeStart() > 0 ? Ext_DateToLocalText(stat->UserRangeStart()) : QString());
    FEDBis->setText(stat && stat->UserRangeEnd() > 0 ? Ext_DateToLocalText(stat->UserRangeEnd()) : QString());
}

// The date fields follow the user-range button, and the year caption choice follows the start
// month. Month 11 enables that choice; month 1 disables it, since such a year lies within one
// calendar year.
void TWFRM_ReportYearStat::UpdateEnabling()
{
    const bool userRange = FRBRangeUser->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{FLBVon, FEDVon, FLBBis, FEDBis})
        control->setEnabled(userRange);
    // Before the frame has its object the field is empty and reads as its lowest month.
    const bool yearCaption = FEDStart->HasValidText() && FEDStart->IntValue() > 1;
    for (QWidget* control : std::initializer_list<QWidget*>{FLBYearCapt, FRBStartMonth, FRBStartJan})
        control->setEnabled(yearCaption);
}

void TWFRM_ReportYearStat::EditFormula()
{
    using namespace TWFRMReportYearStatDetail;
    TWClass_ReportYearStat* stat = YearStat();
    // The flag also settles a click on the field's button: the click can give the field the focus
    // and queue one call while the button makes another. Whichever comes second while the editor
    // is open returns here.
    if (!stat || ShowDisabled() || FInEditor)
        return;
    FInEditor = true;
    // The editor works on this local copy, so a cancelled edit leaves the statistic as it was.
    QString formula = stat->Formula();
    const bool confirmed =
        EditMacroText(stat, TWClass_ReportYearStat::PropFormula,
                      LocalizedString(TextParameter) + u": "_s + stat->GetUserClassName(), GetCenterPos(), formula,
                      tedmt_formel);
    FInEditor = false;
    if (confirmed) {
        {
            // The field is only brought up to date here; the store and the report follow
            // explicitly, outside the guard.
            const TSetupGuard guard(this);
            FEDFormula->setText(formula);
        }
        stat->SetFormula(formula);
        // The caption is renewed after the formula is stored, so that it is built from the new
        // one.
        RefreshClassName();
        PropertyChange(ChangeReport);
    }
    // Runs after Cancel too. If the field kept the focus, clicking it again would bring no new
    // focus event and the editor would not open.
    SetFocusToTreeView();
}

// The argument, 0 for the start and 1 for the end, only decides where the cursor stands; the
// dialog always edits both dates.
void TWFRM_ReportYearStat::EditRange(int focusField)
{
    using namespace TWFRMReportYearStatDetail;
    TWClass_ReportYearStat* stat = YearStat();
    // The call was queued, so the state may have changed since the focus event and is tested
    // again. Dates can be edited only while the stored range is the user's.
    if (!stat || ShowDisabled() || FInEditor || !stat->UserRange())
        return;
    FInEditor = true;
    double start = stat->UserRangeStart();
    double end = stat->UserRangeEnd();
    const bool confirmed =
        ShowDateRangeDialog(start, end, focusField, FRBRangeUser->mapToGlobal(QPoint(0, 0)) + DialogOffset);
    FInEditor = false;
    if (confirmed) {
        // Both dates are stored before the display and the single report, so no listener is told
        // of a half-changed range.
        stat->SetUserRangeStart(start);
        stat->SetUserRangeEnd(end);
        {
            const TSetupGuard guard(this);
            ShowRange();
        }
        PropertyChange(ChangeReport);
    }
    SetFocusToTreeView();
}

// Watches the three read-only fields and lets every event continue to the base class, so normal
// focus handling is not disturbed. The frame is the context object of the queued calls, and Qt
// drops them if it is destroyed first.
bool TWFRM_ReportYearStat::eventFilter(QObject* watched, QEvent* event)
{
    // Focus that arrives during setup, while a dialog runs or without a statistic must not open an
    // editor.
    if (event->type() == QEvent::FocusIn && !InSetup() && !FInEditor && YearStat()) {
        // Opened after the focus change has ended: the dialog takes the focus itself.
        if (watched == FEDFormula)
            QMetaObject::invokeMethod(this, [this] { EditFormula(); }, Qt::QueuedConnection);
        else if (watched == FEDVon || watched == FEDBis)
            QMetaObject::invokeMethod(
                this, [this, field = watched == FEDBis ? 1 : 0] { EditRange(field); }, Qt::QueuedConnection);
    }
    return TW3PropertyFrame::eventFilter(watched, event);
}

// ---- Year statistics' table

TWFRM_ReportYearStatConfig::TWFRM_ReportYearStatConfig(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMReportYearStatDetail;
    using C = TWClass_ReportYearStatConfig;
    SetDesignSize(300, 214);
    QWidget* panel = FindFramePanel();
    // Running height of the layout, which the row helper advances by 26 through its reference.
    // Three rows take it from 6 to 84, the arrangement label and its buttons to 132, and the last
    // field starts at 184 and ends at 206 of 214.
    int top = 6;
    auto row = [panel, &top](const QString& name, const QString& caption, QWidget* field) {
        auto* label = new TBorlexLabel(panel);
        label->setObjectName(name);
        label->setText(caption);
        label->setGeometry(8, top + 2, 170, 20);
        // The fields are created without a parent; from here on the panel owns and deletes them. A
        // field made by spin or edit therefore has to be passed to row.
        field->setParent(panel);
        field->setGeometry(180, top, 112, 22);
        top += 26;
    };
    auto spin = [](const QString& name, int maximum) {
        auto* field = new TBorlexSpinEdit;
        field->setObjectName(name);
        field->SetSpinValueType(vtInteger);
        field->SetMinValue(0);
        field->SetMaxValue(maximum);
        return field;
    };
    auto edit = [](const QString& name) {
        auto* field = new TBorlexEdit;
        field->setObjectName(name);
        return field;
    };
    const QString text = LocalizedString(1118) + u' ';
    FEDDecimals = spin(u"EDDecimals"_s, 255);
    row(u"LBDecimals"_s, LocalizedStringColon(1226), FEDDecimals);
    FEDMinCaption = edit(u"EDMinCaption"_s);
    row(u"LBMinCaption"_s, text + LocalizedString(3501) + u':', FEDMinCaption);
    FEDMaxCaption = edit(u"EDMaxCaption"_s);
    row(u"LBMaxCaption"_s, text + LocalizedString(3502) + u':', FEDMaxCaption);
    auto* arrangement = new TBorlexLabel(panel);
    arrangement->setObjectName(u"LBA"_s);
    arrangement->setText(LocalizedStringColon(3507));
    arrangement->setGeometry(8, top + 2, 284, 20);
    top += 22;
    FRBMinMax = new TBorlexRadioButton(panel);
    FRBMinMax->setObjectName(u"RBMinMax"_s);
    FRBMinMax->setText(LocalizedString(3501) + u" ----- "_s + LocalizedString(3502));
    FRBMinMax->setGeometry(8, top, 140, 20);
    FRBMaxMin = new TBorlexRadioButton(panel);
    FRBMaxMin->setObjectName(u"RBMaxMin"_s);
    FRBMaxMin->setText(LocalizedString(3502) + u" ----- "_s + LocalizedString(3501));
    FRBMaxMin->setGeometry(150, top, 142, 20);
    SetControlIdent(FRBMaxMin, C::PropSwitchMinMax);
    // Id 1 is the order with the maximum first, which the handler stores as a set SwitchMinMax.
    auto* order = new QButtonGroup(this);
    order->addButton(FRBMinMax, 0);
    order->addButton(FRBMaxMin, 1);
    top += 26;
    FEDH1 = edit(u"EDH1"_s);
    row(u"LBH1"_s, text + u"1. "_s + LocalizedString(3498) + u':', FEDH1);
    FEDH2 = edit(u"EDH2"_s);
    row(u"LBH2"_s, text + u"2. "_s + LocalizedString(3498) + u':', FEDH2);
    FEDBasicWide = spin(u"EDBasicWide"_s, 6553);
    row(u"LBBasicWide"_s, LocalizedStringColon(3499), FEDBasicWide);

    BindNumber(this, FEDDecimals, C::PropDecimals, ChangeReport);
    // All four captions are bound with the same right-trimming option.
    BindText(this, FEDMinCaption, C::PropMinCaption, btr_TrimRight, ChangeReport);
    BindText(this, FEDMaxCaption, C::PropMaxCaption, btr_TrimRight, ChangeReport);
    BindText(this, FEDH1, C::PropHalf1Caption, btr_TrimRight, ChangeReport);
    BindText(this, FEDH2, C::PropHalf2Caption, btr_TrimRight, ChangeReport);
    // This binding takes a function that returns the change code, where the others take the code
    // itself.
    BindTenths(this, FEDBasicWide, C::PropBasicCellWide, [] { return ChangeReport; });
    connect(order, &QButtonGroup::idClicked, this, [this](int id) {
        ApplicationRunGuarded([&] {
            auto* config = dynamic_cast<C*>(FPropBorlex);
            if (InSetup() || !config || config->SwitchMinMax() == (id == 1))
                return;
            config->SetSwitchMinMax(id == 1);
            PropertyChange(ChangeReport);
        });
    });
}

// Only the order buttons are set here, because the other fields are bound to their properties in
// the constructor.
void TWFRM_ReportYearStatConfig::SetupEdits()
{
    const auto* config = dynamic_cast<const TWClass_ReportYearStatConfig*>(FPropBorlex);
    if (config)
        (config->SwitchMinMax() ? FRBMaxMin : FRBMinMax)->setChecked(true);
}

void TWFRM_ReportYearStatConfig::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Covers all the sample values below, since the bound fields would otherwise see them as
    // input.
    const TSetupGuard guard(this);
    FEDDecimals->SetIntValue(1);
    FEDMinCaption->setText(u"Min"_s);
    FEDMaxCaption->setText(u"Max"_s);
    FRBMinMax->setChecked(true);
    // The sample headings use the same text resource as the labels of these two rows, so they
    // follow the program's language.
    FEDH1->setText(u"1. "_s + LocalizedString(3498));
    FEDH2->setText(u"2. "_s + LocalizedString(3498));
    FEDBasicWide->SetIntValue(15);
}
