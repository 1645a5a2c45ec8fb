#include "graphics/documents/ui/TWFRM_QVC_MFrameStartElevation.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/quickview/TW_QVC_MFrameStartElevation.h"
#include "graphics/documents/ui/TWFRM_MObjectFrameElevation.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"

#include <QEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace TWFRMQVCMFrameStartElevationDetail {

constexpr uint16_t TextStartElevation = 4181;
constexpr uint16_t TextStartHint = 10973;

constexpr uint16_t ChangeRecalculate = 203;

} // namespace TWFRMQVCMFrameStartElevationDetail

TWFRM_QVC_MFrameStartElevation::TWFRM_QVC_MFrameStartElevation(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMQVCMFrameStartElevationDetail;
    SetDesignSize(300, 40);
    QWidget* panel = FindFramePanel();
    FLBStart = new TBorlexLabel(panel);
    FLBStart->setObjectName(u"LBStart"_s);
    FLBStart->move(8, 12);
    FLBStart->SetCaption(LocalizedStringColon(TextStartElevation));
    FEDStart = new TBorlexSpinEdit(panel);
    FEDStart->setObjectName(u"EDStart"_s);
    FEDStart->setGeometry(110, 8, 120, 22);
    SetupStartElevationEdit(*FEDStart);
    FEDStart->setToolTip(LocalizedString(TextStartHint));
    FEDStart->setAccessibleName(LocalizedString(TextStartElevation));
    FEDStart->installEventFilter(this);
    FEDStart->Editor()->installEventFilter(this);
    SetControlIdent(FEDStart, TWClass_QVC_MFrameStartElevation::PropStartElevation);
    FLBStart->setBuddy(FEDStart);
    FLNM = new TBorlexLabel(panel);
    FLNM->setObjectName(u"LNM"_s);
    FLNM->move(236, 12);
    FLNM->SetCaption(u"m"_s);
}

TWClass_QVC_MFrameStartElevation* TWFRM_QVC_MFrameStartElevation::Setting() const
{
    return dynamic_cast<TWClass_QVC_MFrameStartElevation*>(FPropBorlex);
}

void TWFRM_QVC_MFrameStartElevation::SetupEdits()
{
    const TWClass_QVC_MFrameStartElevation* setting = Setting();
    if (!setting)
        return;
    FEDStart->SetValue(setting->StartElevation());
    const bool writable = !ShowDisabled();
    FEDStart->setEnabled(writable);
    FLNM->setEnabled(writable);
}

void TWFRM_QVC_MFrameStartElevation::EnterStartElevation()
{
    TWClass_QVC_MFrameStartElevation* setting = Setting();
    if (!setting || ShowDisabled() || FInDialog || !FEDStart->isEnabled())
        return;
    FInDialog = true;
    double value = setting->StartElevation();
    const bool confirmed = EnterStartElevationValue(*FEDStart, value);
    FInDialog = false;
    if (confirmed) {
        setting->SetStartElevation(value);
        {
            const TSetupGuard guard(this);
            FEDStart->SetValue(setting->StartElevation());
        }
        PropertyChange(TWFRMQVCMFrameStartElevationDetail::ChangeRecalculate);
    }
    SetFocusToTreeView();
}

void TWFRM_QVC_MFrameStartElevation::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FEDStart->SetValue(0.0);
}

bool TWFRM_QVC_MFrameStartElevation::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == FEDStart || watched == FEDStart->Editor()) && event->type() == QEvent::FocusIn &&
        !InSetup() && !FInDialog && Setting() && !ShowDisabled())
        // Opened after the focus change has ended: the dialog takes the focus itself.
        QMetaObject::invokeMethod(
            this, [this] { EnterStartElevation(); }, Qt::QueuedConnection);
    return TW3PropertyFrame::eventFilter(watched, event);
}
