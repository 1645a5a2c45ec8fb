#include "graphicswindow/ui/qvconfig/TWFRM_QVC_DataSeqRangeSelElement.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/quickview/TW_QVC_DataSeqRangeSelElement.h"
#include "graphics/documents/quickview/TW_QVC_ElementReference.h"
#include "graphics/documents/quickview/TW_QVC_ElementReferences.h"
#include "graphics/documents/ui/dialogs/TFRM_DLG_Range.h"
#include "graphics/elements/base/TWL_OType.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TW_FieldEntry.h"
#include "gui/TBorlexSpinEdit.h"

#include <QEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

namespace TWFRMQVCDataSeqRangeSelElementDetail {

constexpr uint16_t TextAxisRangeFor = 3617;
constexpr uint16_t TextFrom = 1149;
constexpr uint16_t TextTo = 1150;
constexpr uint16_t TextDataSequence = 1066;

TBorlexSpinEdit* RangeEdit(QWidget* panel, const QString& name, int left, int top, const QString& caption)
{
    auto* edit = new TBorlexSpinEdit(panel);
    edit->setObjectName(name);
    edit->setGeometry(left, top, 110, 22);
    edit->SetSpinValueType(vtFloat);
    edit->SetEditGeneral(true);
    // Not typed into: entering the field opens the range dialog.
    edit->Editor()->setReadOnly(true);
    edit->SetEditorEnabled(false);
    edit->setToolTip(caption);
    edit->setAccessibleName(caption);
    return edit;
}

} // namespace TWFRMQVCDataSeqRangeSelElementDetail

TWFRM_QVC_DataSeqRangeSelElement::TWFRM_QVC_DataSeqRangeSelElement(QWidget* owner)
    : TWFRM_QVC_LinkToElement(owner, 330, 70, TWFRMQVCDataSeqRangeSelElementDetail::TextAxisRangeFor, 110)
{
    using namespace TWFRMQVCDataSeqRangeSelElementDetail;
    QWidget* panel = FindFramePanel();
    FLBv = new TBorlexLabel(panel);
    FLBv->setObjectName(u"LBv"_s);
    FLBv->move(8, 42);
    FLBv->SetCaption(LocalizedStringColon(TextFrom));
    FREUserXV = RangeEdit(panel, u"REUserXV"_s, 40, 38, LocalizedString(TextFrom));
    SetControlIdent(FREUserXV, TWClass_QVC_DataSeqRangeSelElement::PropUserFrom);
    FLBv->setBuddy(FREUserXV);
    FLBb = new TBorlexLabel(panel);
    FLBb->setObjectName(u"LBb"_s);
    FLBb->move(170, 42);
    FLBb->SetCaption(LocalizedStringColon(TextTo));
    FREUserXB = RangeEdit(panel, u"REUserXB"_s, 200, 38, LocalizedString(TextTo));
    SetControlIdent(FREUserXB, TWClass_QVC_DataSeqRangeSelElement::PropUserTo);
    FLBb->setBuddy(FREUserXB);
    for (TBorlexSpinEdit* edit : {FREUserXV, FREUserXB}) {
        edit->installEventFilter(this);
        edit->Editor()->installEventFilter(this);
    }
}

TWFRM_QVC_DataSeqRangeSelElement::~TWFRM_QVC_DataSeqRangeSelElement() = default;

TWClass_QVC_DataSeqRangeSelElement* TWFRM_QVC_DataSeqRangeSelElement::Setting() const
{
    return dynamic_cast<TWClass_QVC_DataSeqRangeSelElement*>(FPropBorlex);
}

void TWFRM_QVC_DataSeqRangeSelElement::SetupEdits()
{
    FCBLinkTo->clear();
    TWClass_QVC_DataSeqRangeSelElement* setting = Setting();
    TWClass_Graphic* layout = Layout();
    if (setting && layout) {
        if (!FReferences)
            FReferences = TW_Borlex::CreateRoot<TWClass_QVC_ElementReferences>();
        TWL_OTypes sequences;
        sequences.set(WLOT_DrawDataSequence);
        ListQVElementReferences(*layout, *setting, sequences, *FReferences, *FCBLinkTo);
        // The element of the stored name; none when the layout has no element of that name.
        FCBLinkTo->setCurrentIndex(FCBLinkTo->findText(setting->ElementName(), Qt::MatchExactly));
    }
    ShowRange();
    EnableControls();
}

void TWFRM_QVC_DataSeqRangeSelElement::EnableControls()
{
    const bool chosen = ShowEnabled() && FCBLinkTo->currentIndex() >= 0;
    FCBLinkTo->setEnabled(ShowEnabled() && FCBLinkTo->count() > 0);
    for (QWidget* control : {static_cast<QWidget*>(FLBv), static_cast<QWidget*>(FREUserXV),
                             static_cast<QWidget*>(FLBb), static_cast<QWidget*>(FREUserXB)})
        control->setEnabled(chosen);
}

void TWFRM_QVC_DataSeqRangeSelElement::TakeEntry(int index)
{
    TWClass_QVC_DataSeqRangeSelElement* setting = Setting();
    TWClass_Graphic* layout = Layout();
    if (!setting || !layout || !FReferences ||
        !TakeQVElementReference(*layout, *setting, TWClass_QVC_DataSeqRangeSelElement::PropElementName,
                                setting->QVC_ElementReference(), *FReferences, *FCBLinkTo, index))
        return;
    ShowRange();
}

void TWFRM_QVC_DataSeqRangeSelElement::ShowRange()
{
    const TWClass_QVC_DataSeqRangeSelElement* setting = Setting();
    const TSetupGuard guard(this);
    FREUserXV->SetValue(setting ? setting->UserFrom() : 0.0);
    FREUserXB->SetValue(setting ? setting->UserTo() : 0.0);
}

void TWFRM_QVC_DataSeqRangeSelElement::EditRange(bool focusTo)
{
    TWClass_QVC_DataSeqRangeSelElement* setting = Setting();
    if (!setting || FInDialog || InSetup() || !FREUserXV->isEnabled())
        return;
    // Set while the dialog is open, also when it fails.
    const QScopedValueRollback<bool> inDialog(FInDialog, true);
    double from = setting->UserFrom();
    double to = setting->UserTo();
    TBorlexSpinEdit* at = focusTo ? FREUserXB : FREUserXV;
    if (SelectRangeValues(from, to, focusTo, at->mapToGlobal(QPoint(0, at->height())))) {
        setting->SetUserFrom(from);
        setting->SetUserTo(to);
        ShowRange();
    }
    if (FCBLinkTo->isEnabled())
        FCBLinkTo->setFocus(Qt::OtherFocusReason);
    // The quick view recalculates with the range the dialog left, changed or not.
    PropertyChange(RangeChange);
}

bool TWFRM_QVC_DataSeqRangeSelElement::eventFilter(QObject* watched, QEvent* event)
{
    using namespace TWFRMQVCDataSeqRangeSelElementDetail;
    const bool from = watched == FREUserXV || watched == FREUserXV->Editor();
    const bool to = watched == FREUserXB || watched == FREUserXB->Editor();
    if ((from || to) && !FInDialog && !InSetup() && FieldEnteredByUser(event, true) && FREUserXV->isEnabled()) {
        // Opened after the focus change has ended: the dialog takes the focus itself.
        QMetaObject::invokeMethod(
            this, [this, to] { ApplicationRunGuarded([this, to] { EditRange(to); }); }, Qt::QueuedConnection);
        if (event->type() == QEvent::MouseButtonPress)
            return true;
    }
    return TW3PropertyFrame::eventFilter(watched, event);
}

void TWFRM_QVC_DataSeqRangeSelElement::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    using namespace TWFRMQVCDataSeqRangeSelElementDetail;
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    ShowHelpEntry(TextDataSequence);
    const TSetupGuard guard(this);
    FREUserXV->SetValue(0.0);
    FREUserXB->SetValue(30.0);
}
