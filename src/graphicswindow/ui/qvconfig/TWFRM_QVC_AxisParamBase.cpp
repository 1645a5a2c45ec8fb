/*
 * Extends the axis range page with a formula row above the range rows and an axis title below
 * them. The base class keeps running the range and decimals controls; it reaches the parameter
 * through the virtual getters and setters overridden here. The formula field is read-only, and
 * entering it or pressing its button opens the macro editor. Edits are written to the parameter at
 * once and then reported with PropertyChange.
 */
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_AxisParamBase.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/quickview/TW_QVC_AxisParamBase.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"

#include <QEvent>
#include <QFocusEvent>

using namespace Qt::StringLiterals;

namespace TWFRMQVCAxisParamBaseDetail {

constexpr uint16_t TextParameter = 3050;
constexpr uint16_t TextAxisLabels = 3313;
// The formula row pushes the range rows down by its height.
constexpr int FormulaRowHeight = 30;

// The user went into the field (by Tab or the mouse); a window that gets active again and
// hands the field its focus opens nothing.
bool UserEntered(const QEvent* event)
{
    // The cast holds for focus events alone, so callers must check the event type first.
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason;
}

} // namespace TWFRMQVCAxisParamBaseDetail

TWFRM_QVC_AxisParamBase::TWFRM_QVC_AxisParamBase(QWidget* owner) : TWFRM_QVC_AxisRangeBase(owner)
{
    using namespace TWFRMQVCAxisParamBaseDetail;
    QWidget* panel = FindFramePanel();
    // The base constructor has already placed these controls, so they are moved, not created: the
    // check box goes from 30 to 60, the spin edit from 58 to 88. The decimals label has no
    // accessor and is found by its object name; if that name changes, the label silently stays
    // where it was.
    for (QWidget* control : {static_cast<QWidget*>(CBUser()), static_cast<QWidget*>(BTUser()),
                             static_cast<QWidget*>(EdKomma()), panel->findChild<QWidget*>(u"LBKomma"_s)})
        if (control)
            control->move(control->x(), control->y() + FormulaRowHeight);
    FLBFormula = new TBorlexLabel(panel);
    FLBFormula->setObjectName(u"LBFormula"_s);
    FLBFormula->move(8, FirstRowTop() + 4);
    FLBFormula->SetCaption(LocalizedStringColon(TextParameter));
    FEdtFormula = new TBorlexEdit(panel);
    FEdtFormula->setObjectName(u"Edt_Formula"_s);
    FEdtFormula->setGeometry(100, FirstRowTop(), 168, 22);
    FEdtFormula->setAccessibleName(LocalizedString(TextParameter));
    // Read-only still lets the field take the focus, which is what the event filter waits for.
    FEdtFormula->setReadOnly(true);
    FEdtFormula->installEventFilter(this);
    FLBFormula->setBuddy(FEdtFormula);
    FBTFormula = new TBorlexButton(panel);
    FBTFormula->setObjectName(u"BTFormula"_s);
    FBTFormula->setText(u"..."_s);
    FBTFormula->setToolTip(LocalizedString(TextParameter));
    FBTFormula->setIcon(TBorlexButtonEdit::GlyphIcon(btglyph_3Dots));
    FBTFormula->setGeometry(272, FirstRowTop(), 26, 22);
    // 94 + 30 puts the title row at 124 and makes the page 154 high.
    const int labelTop = NextRowTop() + FormulaRowHeight;
    FLblAxisLabel = new TBorlexLabel(panel);
    FLblAxisLabel->setObjectName(u"lbl_AxisLabel"_s);
    FLblAxisLabel->move(8, labelTop + 4);
    FLblAxisLabel->SetCaption(LocalizedString(TextAxisLabels));
    FTbxAxisLabel = new TBorlexEdit(panel);
    FTbxAxisLabel->setObjectName(u"tbx_AxisLabel"_s);
    FTbxAxisLabel->setGeometry(100, labelTop, 198, 22);
    FTbxAxisLabel->setAccessibleName(LocalizedString(TextAxisLabels));
    FLblAxisLabel->setBuddy(FTbxAxisLabel);
    SetDesignSize(320, labelTop + 30);
    setTabOrder(FEdtFormula, FBTFormula);
    setTabOrder(FBTFormula, CBUser());
    setTabOrder(EdKomma(), FTbxAxisLabel);

    connect(FBTFormula, &QPushButton::clicked, this, [this] {
        if (!InSetup())
            EditFormula();
    });
    // textEdited comes from the user's typing and not from setText, so filling the field does not
    // write back.
    connect(FTbxAxisLabel, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (TWClass_QVC_AxisParamBase* param = Param(); param && !InSetup()) {
            param->SetAxisLabel(text);
            PropertyChange(LabelChange);
        }
    });
}

// Null when no setting is attached or it is of another type; the methods here test for that.
TWClass_QVC_AxisParamBase* TWFRM_QVC_AxisParamBase::Param() const
{
    return dynamic_cast<TWClass_QVC_AxisParamBase*>(FPropBorlex);
}

bool TWFRM_QVC_AxisParamBase::UserRange() const
{
    return Param() && Param()->UserRange();
}

void TWFRM_QVC_AxisParamBase::SetUserRange(bool value)
{
    if (TWClass_QVC_AxisParamBase* param = Param())
        param->SetUserRange(value);
}

double TWFRM_QVC_AxisParamBase::UserVon() const
{
    return Param() ? Param()->UserVon() : 0;
}

double TWFRM_QVC_AxisParamBase::UserBis() const
{
    return Param() ? Param()->UserBis() : 0;
}

void TWFRM_QVC_AxisParamBase::SetUserRangeValues(double from, double to)
{
    if (TWClass_QVC_AxisParamBase* param = Param()) {
        param->SetUserVon(from);
        param->SetUserBis(to);
    }
}

uint8_t TWFRM_QVC_AxisParamBase::Decimals() const
{
    return Param() ? Param()->Decimals() : 0;
}

void TWFRM_QVC_AxisParamBase::SetDecimals(uint8_t value)
{
    if (TWClass_QVC_AxisParamBase* param = Param())
        param->SetDecimals(value);
}

QString TWFRM_QVC_AxisParamBase::CaptionLine() const
{
    return Param() ? Param()->GetFrameCaption() : QString();
}

// The base goes first and fills caption, range and decimals through the overrides; the rest is
// specific to the parameter.
void TWFRM_QVC_AxisParamBase::SetupEdits()
{
    TWFRM_QVC_AxisRangeBase::SetupEdits();
    const TWClass_QVC_AxisParamBase* param = Param();
    if (!param)
        return;
    FEdtFormula->setText(param->Formula());
    FTbxAxisLabel->setText(param->AxisLabel());
    const bool writable = ShowEnabled();
    FEdtFormula->setEnabled(writable);
    FBTFormula->setEnabled(writable);
    FTbxAxisLabel->setEnabled(writable);
}

bool TWFRM_QVC_AxisParamBase::eventFilter(QObject* watched, QEvent* event)
{
    // Filling the page and an editor that is already open must not open another one. The event is
    // passed on in either case, so the field still gets its focus.
    if (watched == FEdtFormula && event->type() == QEvent::FocusIn && TWFRMQVCAxisParamBaseDetail::UserEntered(event) && !InSetup() && !FInFormulaEditor && Param())
        EditFormula();
    return TWFRM_QVC_AxisRangeBase::eventFilter(watched, event);
}

bool TWFRM_QVC_AxisParamBase::EditFormula()
{
    TWClass_QVC_AxisParamBase* param = Param();
    if (!param || FInFormulaEditor)
        return false;
    // Set while the editor runs, because the focus can return to the field in the meantime and
    // would otherwise start EditFormula again.
    FInFormulaEditor = true;
    // The editor works on a local copy, so cancelling leaves the parameter unchanged.
    QString formula = param->Formula();
    const bool confirmed = EditMacroText(param, TWClass_QVC_AxisParamBase::PropFormula, param->GetUserClassName(),
                                         GetCenterPos(), formula, tedmt_formel);
    FInFormulaEditor = false;
    if (confirmed) {
        {
            const TSetupGuard guard(this);
            FEdtFormula->setText(formula);
        }
        // Stores what the field holds, so that the display and the parameter agree.
        param->SetFormula(FEdtFormula->text());
        PropertyChange(AreaChange);
    }
    // Happens after cancelling too, which takes the focus away from the field that opens the
    // editor.
    SetFocusToTreeView();
    return confirmed;
}

void TWFRM_QVC_AxisParamBase::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TWFRM_QVC_AxisRangeBase::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FEdtFormula->setText(u"$WST:WSTABS$"_s);
    // The base has just set the same text with a colon; this page's caption line adds none, so it
    // is set again without one.
    LB1()->SetCaption(LocalizedString(1279));
}
