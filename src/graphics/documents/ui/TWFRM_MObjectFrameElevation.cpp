/*
 * Edits three settings of the object in FPropBorlex: whether elevations are aligned, whether the
 * start is automatic or user-defined, and the start value in metres. The two switches are stored
 * by their toggled handlers, while the start value is entered in a dialog that opens when its
 * read-only field gets the focus. Each setting is enabled only if the one before it allows it, and
 * SetEnabledStates reads this from the controls, so it must run after they are set. InSetup() and
 * FInDialog keep the frame's own actions from storing values or opening the dialog again.
 */
#include "graphics/documents/ui/TWFRM_MObjectFrameElevation.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_MObjectFrameElevation.h"
#include "graphics/documents/ui/dialogs/TWRF_EditReal.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace TWFRMMObjectFrameElevationDetail {

constexpr uint16_t TextAlign = 4178;
constexpr uint16_t TextAutomatic = 4179;
constexpr uint16_t TextUserDefined = 4180;
constexpr uint16_t TextStartElevation = 4181;
constexpr uint16_t TextStartHint = 10930;
// Bound in metres for both directions, used by the field and by the dialog, so the dialog accepts
// nothing the field could not show.
constexpr double Limit = 100000.0;
constexpr double Step = 10.0;

constexpr uint16_t ChangeObjects = 276;

} // namespace TWFRMMObjectFrameElevationDetail

// Two decimals here and in EnterStartElevationValue belong together; with fewer in the field, an
// entry such as 12.25 would show rounded.
void SetupStartElevationEdit(TBorlexSpinEdit& edit)
{
    using namespace TWFRMMObjectFrameElevationDetail;
    edit.SetSpinValueType(vtFloat);
    edit.SetFloatDecimals(2);
    edit.SetIncrement(Step);
    edit.SetMinValue(-Limit);
    edit.SetMaxValue(Limit);
    edit.setReadOnly(true);
}

// value goes in as the number to start from and comes back as the entry, to be used only when the
// result is true. The upper limit is passed before the lower one.
bool EnterStartElevationValue(const TBorlexSpinEdit& edit, double& value)
{
    using namespace TWFRMMObjectFrameElevationDetail;
    return EditRealDialog(value, LocalizedStringColon(TextStartElevation), u"[m] :"_s,
                          edit.mapToGlobal(QPoint(0, 0)), Step, 2, Limit, -Limit);
}

TWFRM_MObjectFrameElevation::TWFRM_MObjectFrameElevation(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMMObjectFrameElevationDetail;
    SetDesignSize(300, 120);
    QWidget* panel = FindFramePanel();
    FCBAlignElevation = new TBorlexCheckBox(panel);
    FCBAlignElevation->setObjectName(u"CBAlignElevation"_s);
    FCBAlignElevation->move(8, 8);
    FCBAlignElevation->setAccessibleName(LocalizedString(TextAlign));
    SetControlIdent(FCBAlignElevation, TWClass_MObjectFrameElevation::PropAlignElevation);
    // QCheckBox does not wrap its text, so the caption sits in a separate word-wrapping label. The
    // box itself has only an accessible name, and eventFilter passes clicks on the label to it.
    FLBAlign = new TBorlexLabel(panel);
    FLBAlign->setObjectName(u"LBAlign"_s);
    FLBAlign->setWordWrap(true);
    FLBAlign->setGeometry(30, 6, 262, 32);
    FLBAlign->SetCaption(LocalizedString(TextAlign));
    FLBAlign->installEventFilter(this);
    FRBAuto = new TBorlexRadioButton(panel);
    FRBAuto->setObjectName(u"RBAuto"_s);
    FRBAuto->setText(LocalizedString(TextAutomatic));
    FRBAuto->move(8, 44);
    FRBAuto->adjustSize();
    FRBUser = new TBorlexRadioButton(panel);
    FRBUser->setObjectName(u"RBUser"_s);
    FRBUser->setText(LocalizedString(TextUserDefined));
    FRBUser->move(8, 66);
    FRBUser->adjustSize();
    SetControlIdent(FRBUser, TWClass_MObjectFrameElevation::PropUserStartElevation);
    FEDStart = new TBorlexSpinEdit(panel);
    FEDStart->setObjectName(u"EDStart"_s);
    FEDStart->setGeometry(30, 90, 120, 22);
    SetupStartElevationEdit(*FEDStart);
    // Offered disabled until the alignment and the user-defined start are chosen: the hint says so.
    FEDStart->setToolTip(LocalizedString(TextStartHint));
    FEDStart->installEventFilter(this);
    // Either the spin edit or its inner line edit can receive the focus, so both are watched.
    FEDStart->Editor()->installEventFilter(this);
    SetControlIdent(FEDStart, TWClass_MObjectFrameElevation::PropStartElevation);
    FLNM = new TBorlexLabel(panel);
    FLNM->setObjectName(u"LNM"_s);
    FLNM->move(156, 94);
    FLNM->SetCaption(u"m"_s);

    connect(FCBAlignElevation, &QCheckBox::toggled, this, [this] { AlignChanged(); });
    // Connecting one button is enough: both share a parent and exclude each other, so choosing
    // FRBAuto unchecks FRBUser and emits its toggled as well.
    connect(FRBUser, &QRadioButton::toggled, this, [this] { StartKindChanged(); });
}

TWClass_MObjectFrameElevation* TWFRM_MObjectFrameElevation::Elevation() const
{
    // Null without an object or with one of another class; the frame then stays disabled and
    // stores nothing.
    return dynamic_cast<TWClass_MObjectFrameElevation*>(FPropBorlex);
}

void TWFRM_MObjectFrameElevation::SetupEdits()
{
    TWClass_MObjectFrameElevation* elevation = Elevation();
    if (!elevation)
        return;
    FCBAlignElevation->setChecked(elevation->AlignElevation());
    (elevation->UserStartElevation() ? FRBUser : FRBAuto)->setChecked(true);
    FEDStart->SetValue(elevation->StartElevation());
    // Called directly because the toggled handlers leave during setup before reaching it.
    SetEnabledStates();
}

// Works as a chain: a writable object enables the alignment box, a ticked box enables the two
// start buttons, and the user-defined button enables the value. With the box unticked, the value
// stays disabled even if FRBUser is checked.
void TWFRM_MObjectFrameElevation::SetEnabledStates()
{
    const bool writable = Elevation() && !ShowDisabled();
    FCBAlignElevation->setEnabled(writable);
    FLBAlign->setEnabled(writable);
    const bool choice = writable && FCBAlignElevation->isChecked();
    FRBAuto->setEnabled(choice);
    FRBUser->setEnabled(choice);
    const bool start = choice && FRBUser->isChecked();
    FEDStart->setEnabled(start);
    FLNM->setEnabled(start);
}

void TWFRM_MObjectFrameElevation::AlignChanged()
{
    TWClass_MObjectFrameElevation* elevation = Elevation();
    if (InSetup() || !elevation || ShowDisabled())
        return;
    elevation->SetAlignElevation(FCBAlignElevation->isChecked());
    // The start controls follow the new tick at once, before the change is reported.
    SetEnabledStates();
    PropertyChange(TWFRMMObjectFrameElevationDetail::ChangeObjects);
}

void TWFRM_MObjectFrameElevation::StartKindChanged()
{
    TWClass_MObjectFrameElevation* elevation = Elevation();
    if (InSetup() || !elevation || ShowDisabled())
        return;
    elevation->SetUserStartElevation(FRBUser->isChecked());
    SetEnabledStates();
    PropertyChange(TWFRMMObjectFrameElevationDetail::ChangeObjects);
}

void TWFRM_MObjectFrameElevation::EnterStartElevation()
{
    using namespace TWFRMMObjectFrameElevationDetail;
    TWClass_MObjectFrameElevation* elevation = Elevation();
    // Checked again here because the call arrives queued: since the focus event, the object, the
    // enabled states or a running dialog may have changed.
    if (!elevation || ShowDisabled() || FInDialog || !FEDStart->isEnabled())
        return;
    FInDialog = true;
    // A local copy, so cancelling leaves the stored elevation untouched.
    double value = elevation->StartElevation();
    const bool confirmed = EnterStartElevationValue(*FEDStart, value);
    FInDialog = false;
    if (confirmed) {
        elevation->SetStartElevation(value);
        {
            const TSetupGuard guard(this);
            // Reads the value back from the object, so the field shows what was stored, not merely
            // what was entered.
            FEDStart->SetValue(elevation->StartElevation());
        }
        PropertyChange(ChangeObjects);
    }
    // Also done after cancelling. If the field kept the focus, clicking it again would bring no
    // FocusIn and so no dialog.
    SetFocusToTreeView();
}

void TWFRM_MObjectFrameElevation::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Checking FRBAuto can switch FRBUser off, and without the guard StartKindChanged would store
    // that in the object.
    const TSetupGuard guard(this);
    FRBAuto->setChecked(true);
    FEDStart->SetValue(0.0);
}

bool TWFRM_MObjectFrameElevation::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FLBAlign && event->type() == QEvent::MouseButtonRelease &&
        FCBAlignElevation->isEnabled() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The label is the check box's caption.
        FCBAlignElevation->toggle();
        return true;
    }
    // The focus event is not consumed but still goes to the base class below. FInDialog keeps
    // focus changes during the dialog from queuing another one.
    if ((watched == FEDStart || watched == FEDStart->Editor()) && event->type() == QEvent::FocusIn &&
        !InSetup() && !FInDialog && Elevation() && !ShowDisabled())
        // Opened after the focus change has ended: the dialog takes the focus itself.
        QMetaObject::invokeMethod(
            this, [this] { EnterStartElevation(); }, Qt::QueuedConnection);
    return TW3PropertyFrame::eventFilter(watched, event);
}
