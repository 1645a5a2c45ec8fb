/*
 * Edits the north arrow of a layout map: its visibility, place and size, and the map's rotation
 * angle with the point it turns about. Changed controls write to the object from Arrow() and raise
 * PropertyChange; UpdateRotationControls then enables the rotation point according to the angle.
 * The angle and the two coordinates are also entered in dialogs, which eventFilter opens when the
 * user goes into the edit. A dialog puts its result into the edit, and the edit's text handler
 * does the storing. SetupEdits fills the page under a TSetupGuard, which these handlers respect.
 */
#include "gis/ui/frames/TWFRM_VEZO_MapNorthArrow.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/ui/dialogs/TWRF_EditReal.h"
#include "gis/layout/TW_VEZO_MapNorthArrow.h"
#include "gis/ui/frames/MapLayoutPageEdits.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TFRM_Dlg_IntegerSpin.h"
#include "gui/TW_FieldEntry.h"

#include <QButtonGroup>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace TWFRM_VEZO_MapNorthArrowDetail {

constexpr uint16_t TextDraw = 1179;
constexpr uint16_t TextPosition = 1256;
constexpr uint16_t TextWidth = 1242;
constexpr uint16_t TextHeight = 1051;
constexpr uint16_t TextMapRotationAngle = 10215;
constexpr uint16_t TextRotationPoint = 10091;
constexpr uint16_t TextViewCenter = 10096;
constexpr uint16_t TextCustom = 4721;
constexpr uint16_t TextAngle = 1202;
// Angles are whole numbers from 0 to 359, as 360 would repeat 0. The spin edit on the page has the
// same upper limit.
constexpr int MaxAngle = 359;

// The selected element is redrawn; the changed area is redrawn and the graphic marked changed.
constexpr uint16_t ChangeRedrawElement = 201;
constexpr uint16_t ChangeRedrawArea = 203;

} // namespace TWFRM_VEZO_MapNorthArrowDetail

TWFRM_VEZO_MapNorthArrow::TWFRM_VEZO_MapNorthArrow(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_VEZO_MapNorthArrowDetail;
    // The lowest row, the two coordinate edits, starts at 204 and is 22 high, which gives the
    // height of 226.
    SetDesignSize(360, 226);
    QWidget* panel = FindFramePanel();

    FCBDrawNorthArrow = new TBorlexCheckBox(panel);
    FCBDrawNorthArrow->setObjectName(u"CBDrawNorthArrow"_s);
    FCBDrawNorthArrow->setText(LocalizedString(TextDraw));
    FCBDrawNorthArrow->setGeometry(8, 8, 200, 21);
    SetControlIdent(FCBDrawNorthArrow, TWClass_VEZO_MapNorthArrow::PropDrawNorthArrow);
    connect(FCBDrawNorthArrow, &QCheckBox::toggled, this, [this](bool checked) {
        if (InSetup())
            return;
        ApplicationRunGuarded([this, checked] {
            if (TWClass_VEZO_MapNorthArrow* arrow = Arrow()) {
                arrow->SetDrawNorthArrow(checked);
                PropertyChange(ChangeRedrawElement);
            }
        });
    });

    TBorlexLabel::Place(panel, u"LBPosition"_s, LocalizedStringColon(TextPosition), 8, 40);
    FEDX = AddSpinEdit(panel, u"EDX"_s, TWClass_VEZO_MapNorthArrow::PropX1, 130, 36);
    FEDY = AddSpinEdit(panel, u"EDY"_s, TWClass_VEZO_MapNorthArrow::PropY1, 240, 36);
    TBorlexLabel::Place(panel, u"LBWidth"_s, LocalizedStringColon(TextWidth), 8, 68);
    FEDWidth = AddSpinEdit(panel, u"EDWidth"_s, TWClass_VEZO_MapNorthArrow::PropWidth, 130, 64);
    TBorlexLabel::Place(panel, u"LBHeight"_s, LocalizedStringColon(TextHeight), 8, 96);
    FEDHeight = AddSpinEdit(panel, u"EDHeight"_s, TWClass_VEZO_MapNorthArrow::PropHeight, 130, 92);

    TBorlexLabel::Place(panel, u"LBAngle"_s, LocalizedStringColon(TextMapRotationAngle), 8, 128);
    FSpinAngle = new TBorlexSpinEdit(panel);
    FSpinAngle->setObjectName(u"Spin_Angle"_s);
    FSpinAngle->SetSpinValueType(vtInteger);
    FSpinAngle->SetMinValue(0);
    FSpinAngle->SetMaxValue(359);
    FSpinAngle->setGeometry(240, 124, 100, 22);
    SetControlIdent(FSpinAngle, TWClass_VEZO_MapNorthArrow::PropAngle);
    // Runs at each change of the text, so also halfway through typing. Empty or invalid text is
    // passed over and the arrow keeps its last angle until the text is a number again.
    connect(FSpinAngle->Editor(), &QLineEdit::textChanged, this, [this] {
        if (InSetup() || FSpinAngle->IsEmpty() || !FSpinAngle->HasValidText())
            return;
        ApplicationRunGuarded([this] {
            if (TWClass_VEZO_MapNorthArrow* arrow = Arrow()) {
                arrow->SetAngle(FSpinAngle->CheckedIntValue());
                // Going from 0 to another angle, or back, switches the rotation point controls, so
                // they are updated with each stored angle.
                UpdateRotationControls();
                // The angle and the rotation point raise the area change; the draw flag and the
                // millimetre edits raise the element change.
                PropertyChange(ChangeRedrawArea);
            }
        });
    });

    TBorlexLabel::Place(panel, u"LBRotationPoint"_s, LocalizedStringColon(TextRotationPoint), 8, 158);
    FRBViewCenterPos = new TBorlexRadioButton(panel);
    FRBViewCenterPos->setObjectName(u"RB_ViewCenterPos"_s);
    FRBViewCenterPos->setText(LocalizedString(TextViewCenter));
    FRBViewCenterPos->setGeometry(130, 156, 220, 21);
    FRBUserDefined = new TBorlexRadioButton(panel);
    FRBUserDefined->setObjectName(u"RB_UserDefined"_s);
    FRBUserDefined->setText(LocalizedString(TextCustom));
    FRBUserDefined->setGeometry(130, 180, 90, 21);
    SetControlIdent(FRBViewCenterPos, TWClass_VEZO_MapNorthArrow::PropRotationType);
    SetControlIdent(FRBUserDefined, TWClass_VEZO_MapNorthArrow::PropRotationType);
    // Makes the two buttons exclude each other: checking one unchecks the other.
    auto* group = new QButtonGroup(this);
    group->addButton(FRBViewCenterPos);
    group->addButton(FRBUserDefined);
    // One choice toggles both buttons, and both are connected here. The signal of the button going
    // off is dropped, so a choice is stored once.
    const auto rotationChosen = [this](bool checked) {
        if (InSetup() || !checked)
            return;
        ApplicationRunGuarded([this] {
            if (TWClass_VEZO_MapNorthArrow* arrow = Arrow()) {
                arrow->SetRotationType(FRBUserDefined->isChecked() ? rpt_UserPoint : rpt_CurrentViewCenter);
                UpdateRotationControls();
                PropertyChange(ChangeRedrawArea);
            }
        });
    };
    connect(FRBViewCenterPos, &QRadioButton::toggled, this, rotationChosen);
    connect(FRBUserDefined, &QRadioButton::toggled, this, rotationChosen);

    // Builds a coordinate edit with three decimals. Its handler looks up FEDRotationX and
    // FEDRotationY when the text changes, not when it is connected, so both are assigned by the
    // time it needs them.
    const auto addPointEdit = [this, panel](const QString& name, uint8_t ident, int x) {
        auto* edit = new TBorlexSpinEdit(panel);
        edit->setObjectName(name);
        edit->SetSpinValueType(vtFloat);
        edit->SetFloatDecimals(3);
        edit->setGeometry(x, 204, 105, 22);
        SetControlIdent(edit, ident);
        connect(edit->Editor(), &QLineEdit::textChanged, this, [this, edit] {
            if (InSetup() || edit->IsEmpty() || !edit->HasValidText())
                return;
            ApplicationRunGuarded([this] {
                if (TWClass_VEZO_MapNorthArrow* arrow = Arrow()) {
                    // The point is set as a pair, so a change in one edit also sends the
                    // coordinate shown in the other.
                    arrow->SetUserRotationPoint(FEDRotationX->Value(), FEDRotationY->Value());
                    PropertyChange(ChangeRedrawArea);
                }
            });
        });
        return edit;
    };
    FEDRotationX = addPointEdit(u"EDRotationX"_s, TWClass_VEZO_MapNorthArrow::PropUserRotationPointX, 130);
    FEDRotationY = addPointEdit(u"EDRotationY"_s, TWClass_VEZO_MapNorthArrow::PropUserRotationPointY, 240);
    // Focus and mouse events may arrive at the spin edit or at the line edit inside it, so both
    // are watched.
    for (TBorlexSpinEdit* edit : {FSpinAngle, FEDRotationX, FEDRotationY}) {
        edit->installEventFilter(this);
        edit->Editor()->installEventFilter(this);
    }
}

TBorlexSpinEdit* TWFRM_VEZO_MapNorthArrow::DialogEdit(QObject* watched) const
{
    // Leads from either watched object back to its spin edit. Null means that the object has no
    // dialog, and eventFilter leaves the event to the base class.
    for (TBorlexSpinEdit* edit : {FSpinAngle, FEDRotationX, FEDRotationY})
        if (edit && (watched == edit || watched == edit->Editor()))
            return edit;
    return nullptr;
}

bool TWFRM_VEZO_MapNorthArrow::eventFilter(QObject* watched, QEvent* event)
{
    TBorlexSpinEdit* edit = DialogEdit(watched);
    // A click into the edit that already has the focus enters it again; the focus and the press
    // of one click open one dialog.
    if (edit && FieldEnteredByUser(event, true) && !InSetup() && !FInDialog && ShowEnabled() && Arrow()) {
        // Set when the dialog is queued, not when it opens. If a click first brings the focus,
        // that event queues the dialog, and the press that follows finds the flag set and queues
        // no second one.
        FInDialog = true;
        // Opened after the focus change has ended: the dialog takes the focus itself.
        QMetaObject::invokeMethod(
            this,
            [this, edit] {
                ApplicationRunGuarded([this, edit] {
                    if (edit == FSpinAngle)
                        EnterAngle();
                    else
                        EnterRotationPoint(edit, edit == FEDRotationX ? u"X: "_s : u"Y: "_s);
                });
                // Cleared after the dialog has closed, so focus events that arrive while it is
                // open do not queue another.
                FInDialog = false;
            },
            Qt::QueuedConnection);
        // The press is used up by opening the dialog. A focus event is passed on, because the edit
        // has to complete its focus change.
        return event->type() == QEvent::MouseButtonPress;
    }
    return TW3PropertyFrame::eventFilter(watched, event);
}

void TWFRM_VEZO_MapNorthArrow::EnterAngle()
{
    using namespace TWFRM_VEZO_MapNorthArrowDetail;
    // Fetched again, since this runs from the event queue and the page's object may have changed
    // after eventFilter tested it.
    const TWClass_VEZO_MapNorthArrow* arrow = Arrow();
    if (!arrow)
        return;
    int value = arrow->Angle();
    // The arrow is not written here. An accepted value changes the edit's text, and the text
    // handler stores it, updates the rotation controls and raises the change; a cancelled dialog
    // leaves everything as it was.
    if (SelectIntegerValue(value, LocalizedStringColon(TextAngle), 0, FSpinAngle->mapToGlobal(QPoint(1, 1)),
                           MaxAngle))
        FSpinAngle->SetIntValue(value);
}

void TWFRM_VEZO_MapNorthArrow::EnterRotationPoint(TBorlexSpinEdit* edit, const QString& axisLabel)
{
    using namespace TWFRM_VEZO_MapNorthArrowDetail;
    const TWClass_VEZO_MapNorthArrow* arrow = Arrow();
    if (!arrow)
        return;
    // The dialog starts from the stored coordinate, not from the text in the edit, which may be
    // half typed.
    double value = edit == FEDRotationX ? arrow->UserRotationPointX() : arrow->UserRotationPointY();
    // Both bounds 0: any coordinate.
    if (EditRealDialog(value, LocalizedStringColon(TextRotationPoint), axisLabel,
                       edit->mapToGlobal(QPoint(1, 1)), 1, 3, 0, 0))
        edit->SetValue(value);
    // Runs after a cancelled dialog as well as an accepted one, so the focus does not stay in the
    // edit.
    SetFocusToTreeView();
}

TBorlexSpinEdit* TWFRM_VEZO_MapNorthArrow::AddSpinEdit(QWidget* panel, const QString& name, uint8_t ident,
                                                       int x, int y)
{
    using namespace TWFRM_VEZO_MapNorthArrowDetail;
    // The four place and size edits share these limits and this handler; the captured number tells
    // which property a value belongs to.
    return AddMillimetreEdit(*this, panel, name, ident, x, y, -1000000, 1000000,
                             [this, ident](int16_t tenths) {
                                 if (TWClass_VEZO_MapNorthArrow* arrow = Arrow()) {
                                     arrow->SetPVInt16(ident, tenths);
                                     PropertyChange(ChangeRedrawElement);
                                 }
                             });
}

TWClass_VEZO_MapNorthArrow* TWFRM_VEZO_MapNorthArrow::Arrow() const
{
    return dynamic_cast<TWClass_VEZO_MapNorthArrow*>(GetPropertyClassObject());
}

// Works from the controls, not from the arrow, so it has to be called after they hold their new
// values. At angle 0 both buttons and both coordinates are disabled; at 30 the buttons are
// enabled, and the coordinates too if the user's point is checked.
void TWFRM_VEZO_MapNorthArrow::UpdateRotationControls()
{
    const bool turned = FSpinAngle->CheckedIntValue() > 0;
    FRBViewCenterPos->setEnabled(turned);
    FRBUserDefined->setEnabled(turned);
    const bool userPoint = turned && FRBUserDefined->isChecked();
    FEDRotationX->setEnabled(userPoint);
    FEDRotationY->setEnabled(userPoint);
}

void TWFRM_VEZO_MapNorthArrow::SetupEdits()
{
    using namespace TWFRM_VEZO_MapNorthArrowDetail;
    // Without the guard the text handlers would store a half-filled page: setting the new X would
    // send it to the arrow together with the Y still shown from the object before.
    const TSetupGuard guard(this);
    if (const TWClass_VEZO_MapNorthArrow* arrow = Arrow()) {
        FCBDrawNorthArrow->setChecked(arrow->DrawNorthArrow());
        FEDX->SetValue(ShownMillimetres(arrow->X1()));
        FEDY->SetValue(ShownMillimetres(arrow->Y1()));
        FEDWidth->SetValue(ShownMillimetres(arrow->Width()));
        FEDHeight->SetValue(ShownMillimetres(arrow->Height()));
        FSpinAngle->SetIntValue(arrow->Angle());
        // Both buttons are set because the checked button of an exclusive group cannot be
        // unchecked directly. Going from the user's point to the view centre, this call has no
        // effect and the next one moves the check. Types other than rpt_UserPoint show as the view
        // centre.
        FRBUserDefined->setChecked(arrow->RotationType() == rpt_UserPoint);
        FRBViewCenterPos->setChecked(arrow->RotationType() != rpt_UserPoint);
        FEDRotationX->SetValue(arrow->UserRotationPointX());
        FEDRotationY->SetValue(arrow->UserRotationPointY());
    }
    // Comes last, as it reads the angle and the choice just filled in.
    UpdateRotationControls();
}

void TWFRM_VEZO_MapNorthArrow::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FCBDrawNorthArrow->setChecked(true);
    FEDX->SetValue(0);
    FEDY->SetValue(0);
    // The samples leave the angle alone, so the rotation controls are enabled according to the
    // angle already shown.
    UpdateRotationControls();
}
