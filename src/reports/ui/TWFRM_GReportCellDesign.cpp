/*
 * Property frame for one cell design of a table report: its name, the kind of condition, the
 * condition text and the content type. SetupEdits copies the design into the controls; the
 * handlers connected in the constructor write changes back and report them through PropertyChange.
 * The condition is not typed in place: focus on its memo opens the macro editor, and EditCondition
 * stores the confirmed text. UpdateEnabling follows the checked buttons, not the stored kind, so
 * it has to run after they change.
 */
#include "reports/ui/TWFRM_GReportCellDesign.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TW3PropertyBinders.h"
#include "reports/definition/TW_GReportCellDesign.h"
#include "reports/ui/ReportFrameControls.h"

#include <QButtonGroup>
#include <QEvent>

using namespace Qt::StringLiterals;

namespace TWFRMGReportCellDesignDetail {

// Reported for a new kind, condition or content type; the name field is bound to ChangeName
// instead.
constexpr uint16_t ChangeReport = 203;
constexpr uint16_t ChangeName = 293;
constexpr uint16_t TextCondition = 1948;

} // namespace TWFRMGReportCellDesignDetail

TWFRM_GReportCellDesign::TWFRM_GReportCellDesign(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMGReportCellDesignDetail;
    using D = TWClass_GReportCellDesign;
    SetDesignSize(320, 320);
    QWidget* panel = FindFramePanel();
    AddReportLabel(panel, u"LBName"_s, LocalizedStringColon(2051), 8, 6, 304);
    FEDName = new TBorlexEdit(panel);
    FEDName->setObjectName(u"EDName"_s);
    FEDName->setGeometry(8, 26, 304, 22);

    auto* kinds = new TBorlexGroupBox(panel);
    kinds->setObjectName(u"GBCondition"_s);
    kinds->setTitle(LocalizedStringColon(TextCondition));
    kinds->setGeometry(4, 54, 312, 96);
    FKindGroup = new QButtonGroup(this);
    // The order is binding: a button's index is its id in the group and is cast to Tcdtype when
    // clicked.
    constexpr uint16_t kindTexts[] = {3440, 3441, 4338};
    for (int i = 0; i < 3; ++i) {
        // For i = 2 the top is 20 + 48 = 68, so the last button, 20 high, ends at 88 inside the
        // box height of 96.
        auto* button =
            AddReportRadio(kinds, u"RBCondition%1"_s.arg(i), LocalizedString(kindTexts[i]), 8, 20 + i * 24, 300);
        FKinds[size_t(i)] = button;
        FKindGroup->addButton(button, i);
    }
    SetControlIdent(FKinds[0], D::PropCellConditionType);

    FConditionMemo = new TBorlexMemo(panel);
    FConditionMemo->setObjectName(u"ConditionMemo"_s);
    FConditionMemo->setGeometry(8, 156, 304, 70);
    // Never typed into: the macro editor changes the condition.
    FConditionMemo->setReadOnly(true);
    // Sends the memo's events through eventFilter, which is how focus on it opens the editor.
    FConditionMemo->installEventFilter(this);
    SetControlIdent(FConditionMemo, D::PropCondition);

    FGBContentType = new TBorlexGroupBox(panel);
    FGBContentType->setObjectName(u"GBContentType"_s);
    FGBContentType->setTitle(LocalizedString(3443));
    FGBContentType->setGeometry(4, 232, 312, 70);
    FContentTypeGroup = new QButtonGroup(this);
    FContentType = AddCellFormatButtons(FGBContentType, FContentTypeGroup);
    SetControlIdent(FContentType[0], D::PropCellTextFormat);

    BindText(this, FEDName, D::PropCellDesignName, btr_TrimRight, ChangeName, [this] { RefreshClassName(); });
    // idClicked comes from clicks and not from setChecked, so filling the frame in SetupEdits does
    // not run this handler.
    connect(FKindGroup, &QButtonGroup::idClicked, this, [this](int id) {
        ApplicationRunGuarded([&] {
            D* design = Design();
            // Done before the early return, so the enabling matches the buttons even when nothing
            // is stored.
            UpdateEnabling();
            if (InSetup() || !design || design->CellConditionType() == Tcdtype(id))
                return;
            design->SetCellConditionType(Tcdtype(id));
            PropertyChange(ChangeReport);
        });
    });
    connect(FContentTypeGroup, &QButtonGroup::idClicked, this, [this](int id) {
        ApplicationRunGuarded([&] {
            D* design = Design();
            const uint8_t format = CellFormatOfIndex(id);
            // Clicking the stored format again reports no change. An unknown stored value such as
            // 7 shows as button 0; clicking that button gives 2, which differs from 7 and is
            // therefore stored.
            if (InSetup() || !design || design->CellTextFormat() == format)
                return;
            design->SetCellTextFormat(format);
            PropertyChange(ChangeReport);
        });
    });
}

TWClass_GReportCellDesign* TWFRM_GReportCellDesign::Design() const
{
    // Null when the frame has no object or one of another class; callers test for it.
    return dynamic_cast<TWClass_GReportCellDesign*>(FPropBorlex);
}

void TWFRM_GReportCellDesign::SetupEdits()
{
    using namespace TWFRMGReportCellDesignDetail;
    const TWClass_GReportCellDesign* design = Design();
    if (!design)
        return;
    // A kind this program does not know shows no choice.
    const auto kind = size_t(design->CellConditionType());
    // An exclusive group does not let its checked button be unchecked. With exclusivity off, a
    // kind outside 0 to 2 can clear all three; it is restored afterwards so that clicks choose one
    // again.
    FKindGroup->setExclusive(false);
    for (size_t i = 0; i < FKinds.size(); ++i)
        FKinds[i]->setChecked(i == kind);
    FKindGroup->setExclusive(true);
    FConditionMemo->setPlainText(design->Condition());
    FContentType[size_t(CellFormatIndex(design->CellTextFormat()))]->setChecked(true);
    UpdateEnabling();
}

void TWFRM_GReportCellDesign::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The sample name and condition go into the controls only; no setter of the design is called
    // here.
    const TSetupGuard guard(this);
    FEDName->setText(LocalizedString(2520) + u">100m"_s);
    FKinds[0]->setChecked(true);
    FConditionMemo->setPlainText(u"$ZCOORDE$>100"_s);
    UpdateEnabling();
}

void TWFRM_GReportCellDesign::UpdateEnabling()
{
    // The content type can be chosen only for the result condition, and the condition text is
    // disabled only for the confidence condition. With no kind checked, the content type is
    // therefore disabled and the memo enabled.
    const bool cellContent = FKinds[size_t(Tcdtype::tcd_resultcondition)]->isChecked();
    FGBContentType->setEnabled(cellContent);
    for (TBorlexRadioButton* button : FContentType)
        button->setEnabled(cellContent);
    FConditionMemo->setEnabled(!FKinds[size_t(Tcdtype::tcd_ConfidenceCondition)]->isChecked());
}

void TWFRM_GReportCellDesign::EditCondition()
{
    using namespace TWFRMGReportCellDesignDetail;
    TWClass_GReportCellDesign* design = Design();
    if (!design || ShowDisabled() || FInEditor)
        return;
    // Keeps the memo's focus events from opening a second editor while this one is up.
    FInEditor = true;
    // The editor works on this copy, and the design receives the text only after confirmation.
    QString condition = design->Condition();
    const bool confirmed =
        EditMacroText(design, TWClass_GReportCellDesign::PropCondition,
                      LocalizedString(TextCondition) + u": "_s + design->GetUserClassName(), GetCenterPos(),
                      condition, tedmt_formel);
    FInEditor = false;
    if (confirmed) {
        condition = condition.trimmed();
        {
            // The guard covers just the memo update; its block ends before the design is changed
            // and the change reported.
            const TSetupGuard guard(this);
            FConditionMemo->setPlainText(condition);
        }
        design->SetCondition(condition);
        RefreshClassName();
        PropertyChange(ChangeReport);
    }
    // Runs after a cancel too. Moving the focus off the memo lets a later click on it produce a
    // new focus-in event and so reopen the editor.
    SetFocusToTreeView();
}

bool TWFRM_GReportCellDesign::eventFilter(QObject* watched, QEvent* event)
{
    // EditCondition tests the design and FInEditor again, because either may have changed by the
    // time the queued call runs.
    if (watched == FConditionMemo && event->type() == QEvent::FocusIn && !InSetup() && !FInEditor && Design())
        // Opened after the focus change has ended: the editor takes the focus itself.
        QMetaObject::invokeMethod(this, [this] { EditCondition(); }, Qt::QueuedConnection);
    return TW3PropertyFrame::eventFilter(watched, event);
}
