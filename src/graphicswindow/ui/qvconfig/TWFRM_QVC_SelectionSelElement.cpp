#include "graphicswindow/ui/qvconfig/TWFRM_QVC_SelectionSelElement.h"

#include "foundation/text/TBorlexStringList.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/quickview/TW_QVC_SelectionSelElement.h"
#include "graphics/documents/ui/TWFRM_GraphicSelector.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TW_FieldEntry.h"
#include "querymodel/TW_Selector.h"

#include <QEvent>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

namespace TWFRMQVCSelectionSelElementDetail {

constexpr uint16_t TextSelectionName = 3665;
constexpr uint16_t TextParameter = 3050;
constexpr uint16_t TextSelection = 7550;

} // namespace TWFRMQVCSelectionSelElementDetail

TWFRM_QVC_SelectionSelElement::TWFRM_QVC_SelectionSelElement(QWidget* owner)
    : TWFRM_QVC_LinkToElement(owner, 330, 70, TWFRMQVCSelectionSelElementDetail::TextSelectionName, 140)
{
    using namespace TWFRMQVCSelectionSelElementDetail;
    QWidget* panel = FindFramePanel();
    FLB2 = new TBorlexLabel(panel);
    FLB2->setObjectName(u"LB2"_s);
    FLB2->move(8, 42);
    FLB2->SetCaption(LocalizedStringColon(TextParameter));
    FEDParam = new TBorlexEdit(panel);
    FEDParam->setObjectName(u"EDParam"_s);
    FEDParam->setGeometry(140, 38, 182, 22);
    // Not typed into: entering the field opens the selector's dialog.
    FEDParam->setReadOnly(true);
    FEDParam->setToolTip(LocalizedString(TextParameter));
    FEDParam->setAccessibleName(LocalizedString(TextParameter));
    SetControlIdent(FEDParam, TWClass_QVC_SelectionSelElement::PropParam);
    FLB2->setBuddy(FEDParam);
    FEDParam->installEventFilter(this);
}

TWClass_QVC_SelectionSelElement* TWFRM_QVC_SelectionSelElement::Setting() const
{
    return dynamic_cast<TWClass_QVC_SelectionSelElement*>(FPropBorlex);
}

void TWFRM_QVC_SelectionSelElement::SetupEdits()
{
    FCBLinkTo->clear();
    TWClass_QVC_SelectionSelElement* setting = Setting();
    const TWClass_Graphic* layout = Layout();
    if (setting && layout) {
        TBorlexStringList names;
        layout->QView_GetQVSelectorNames(setting, names);
        for (int i = 0; i < names.Count(); ++i)
            FCBLinkTo->addItem(names[i]);
        if (setting->SelectorInstance)
            ShowParam();
        else
            FEDParam->clear();
        FCBLinkTo->setCurrentIndex(FCBLinkTo->findText(setting->SelectorName(), Qt::MatchExactly));
    } else {
        FEDParam->clear();
    }
    EnableControls();
}

void TWFRM_QVC_SelectionSelElement::EnableControls()
{
    FCBLinkTo->setEnabled(ShowEnabled() && FCBLinkTo->count() > 0);
    FEDParam->setEnabled(ShowEnabled() && FCBLinkTo->currentIndex() >= 0);
    FLB2->setEnabled(FEDParam->isEnabled());
}

void TWFRM_QVC_SelectionSelElement::TakeEntry(int index)
{
    TWClass_QVC_SelectionSelElement* setting = Setting();
    const TWClass_Graphic* layout = Layout();
    if (!setting || !layout || index < 0 || index >= FCBLinkTo->count())
        return;
    FCBLinkTo->setCurrentIndex(index);
    setting->SetSelectorName(FCBLinkTo->itemText(index));
    // Gathered again for the selector of the new name.
    TBorlexStringList scratch;
    layout->QView_GetQVSelectorNames(setting, scratch);
    ShowParam();
}

void TWFRM_QVC_SelectionSelElement::ShowParam()
{
    TWClass_QVC_SelectionSelElement* setting = Setting();
    const TWClass_Selector* selector = setting ? setting->SelectorInstance : nullptr;
    if (!selector) {
        FEDParam->clear();
        return;
    }
    const TSetupGuard guard(this);
    if (selector->HasParam()) {
        FEDParam->setText(selector->GetParamFrameText());
        setting->SetParam(selector->SelectorDefaultParam());
    } else {
        FEDParam->setText(selector->ExpressionMacro());
        setting->SetParam(selector->ExpressionMacro());
    }
}

void TWFRM_QVC_SelectionSelElement::EditParam()
{
    using namespace TWFRMQVCSelectionSelElementDetail;
    TWClass_QVC_SelectionSelElement* setting = Setting();
    if (!setting || !setting->SelectorInstance || FInDialog || InSetup() || !FEDParam->isEnabled())
        return;
    // Set while the dialog is open, also when it fails.
    const QScopedValueRollback<bool> inDialog(FInDialog, true);
    const bool confirmed = EditSelectorDefaultValue(setting->SelectorInstance, LocalizedStringColon(TextParameter),
                                                    FEDParam->mapToGlobal(QPoint(0, FEDParam->height())));
    if (confirmed) {
        ShowParam();
        PropertyChange(ParamChange);
    }
    if (FCBLinkTo->isEnabled())
        FCBLinkTo->setFocus(Qt::OtherFocusReason);
}

bool TWFRM_QVC_SelectionSelElement::eventFilter(QObject* watched, QEvent* event)
{
    using namespace TWFRMQVCSelectionSelElementDetail;
    if (watched == FEDParam && !FInDialog && !InSetup() && FieldEnteredByUser(event, true) && FEDParam->isEnabled()) {
        QMetaObject::invokeMethod(
            this, [this] { ApplicationRunGuarded([this] { EditParam(); }); }, Qt::QueuedConnection);
        if (event->type() == QEvent::MouseButtonPress)
            return true;
    }
    return TW3PropertyFrame::eventFilter(watched, event);
}

void TWFRM_QVC_SelectionSelElement::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    using namespace TWFRMQVCSelectionSelElementDetail;
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    ShowHelpEntry(TextSelection);
    const TSetupGuard guard(this);
    FEDParam->setText(u"20"_s);
}
