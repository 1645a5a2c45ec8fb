/*
 * Builds a property page with two HTML memos and keeps them in step with the edited object. The
 * constructor creates both through AddMemo, whose change handler writes typed text to FPropBorlex
 * by property ident, while SetupEdits fills the memos from the same object. InSetup() keeps the
 * two directions apart: while it is true, a text change is not written back.
 */
#include "automationserver/ui/service/TWFRM_HTTP_QVCs.h"

#include "automationserver/service/TW_HTTP_QVCs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMHTTPQVCsDetail {

using TQVCs = TWClass_HTTP_QVCs;

constexpr uint16_t ChangeTemplates = 331;
constexpr uint16_t TextBeforeQVC = 10122;
constexpr uint16_t TextAfterQVC = 10123;

} // namespace TWFRMHTTPQVCsDetail

TWFRM_HTTP_QVCs::TWFRM_HTTP_QVCs(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMHTTPQVCsDetail;
    SetDesignSize(340, 260);
    auto* layout = new QVBoxLayout(FindFramePanel());
    layout->setContentsMargins(8, 4, 8, 4);
    FMemoBeforeQVC = AddMemo(u"BeforeQVC"_s, TextBeforeQVC, TQVCs::PropBeforeQVC);
    FMemoAfterQVC = AddMemo(u"AfterQVC"_s, TextAfterQVC, TQVCs::PropAfterQVC);
}

TBorlexMemo* TWFRM_HTTP_QVCs::AddMemo(const QString& name, uint16_t caption, uint8_t ident)
{
    QWidget* panel = FindFramePanel();
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(u"LB_"_s + name);
    label->setText(LocalizedStringColon(caption));
    auto* memo = new TBorlexMemo(panel);
    memo->setObjectName(u"Memo_"_s + name);
    memo->setToolTip(LocalizedString(caption));
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    label->setBuddy(memo);
    SetControlIdent(memo, ident);
    panel->layout()->addWidget(label);
    // The memo's stretch of 1 makes the two memos share the spare height equally. The cast needs
    // the QVBoxLayout that the constructor installs before the first AddMemo call.
    static_cast<QVBoxLayout*>(panel->layout())->addWidget(memo, 1);
    connect(memo, &QPlainTextEdit::textChanged, this, [this, memo, ident] {
        ApplicationRunGuarded([&] {
            if (InSetup() || !FPropBorlex)
                return;
            FPropBorlex->SetPVString(ident, memo->toPlainText());
            PropertyChange(TWFRMHTTPQVCsDetail::ChangeTemplates);
        });
    });
    return memo;
}

void TWFRM_HTTP_QVCs::SetupEdits()
{
    const auto* qvcs = dynamic_cast<const TWClass_HTTP_QVCs*>(FPropBorlex);
    // With no object, or one of another class, the memos keep their text.
    if (!qvcs)
        return;
    FMemoBeforeQVC->setPlainText(qvcs->BeforeQVC());
    FMemoAfterQVC->setPlainText(qvcs->AfterQVC());
}
