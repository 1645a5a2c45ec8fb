#include "graphics/documents/ui/TWFRM_QVC_TextSelElement.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/quickview/TW_QVC_ElementReference.h"
#include "graphics/documents/quickview/TW_QVC_ElementReferences.h"
#include "graphics/documents/quickview/TW_QVC_TextSelElement.h"
#include "graphics/elements/base/TWL_OType.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexPanel.h"
#include "gui/TWFRM_BasicRTF.h"

using namespace Qt::StringLiterals;

namespace TWFRMQVCTextSelElementDetail {

constexpr uint16_t TextTextFor = 3621;
constexpr uint16_t TextText = 1008;
constexpr uint16_t TextBoreholeName = 1360;

} // namespace TWFRMQVCTextSelElementDetail

TWFRM_QVC_TextSelElement::TWFRM_QVC_TextSelElement(QWidget* owner)
    : TWFRM_QVC_LinkToElement(owner, 330, 240, TWFRMQVCTextSelElementDetail::TextTextFor, 100)
{
    using namespace TWFRMQVCTextSelElementDetail;
    QWidget* panel = FindFramePanel();
    FTextMemo = new TBorlexMemo(panel);
    FTextMemo->setObjectName(u"TextMemo"_s);
    FTextMemo->setGeometry(8, 38, 314, 110);
    FTextMemo->setAccessibleName(LocalizedString(TextText));
    SetControlIdent(FTextMemo, TWClass_QVC_TextSelElement::PropText);
    FPNRTF = new TBorlexPanel(panel);
    FPNRTF->setObjectName(u"LMDBorder"_s);
    FPNRTF->setGeometry(0, 36, 330, 200);
    FRTFFrame = static_cast<TWFRM_BasicRTF*>(
        CreateChildPropertySubFrame(FrameClassOf<TWFRM_BasicRTF>(), FPNRTF, this, u"SubFrameRTF"_s, 0, 0));
    FPNRTF->hide();
    connect(FTextMemo, &QPlainTextEdit::textChanged, this, [this] { MemoChanged(); });
}

TWFRM_QVC_TextSelElement::~TWFRM_QVC_TextSelElement() = default;

TWClass_QVC_TextSelElement* TWFRM_QVC_TextSelElement::Setting() const
{
    return dynamic_cast<TWClass_QVC_TextSelElement*>(FPropBorlex);
}

void TWFRM_QVC_TextSelElement::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    FRTFFrame->SetPropertyClassObject(object, handler);
}

void TWFRM_QVC_TextSelElement::SetupEdits()
{
    FCBLinkTo->clear();
    TWClass_QVC_TextSelElement* setting = Setting();
    TWClass_Graphic* layout = Layout();
    if (!setting || !layout) {
        ShowText();
        return;
    }
    if (!FReferences)
        FReferences = TW_Borlex::CreateRoot<TWClass_QVC_ElementReferences>();
    TWL_OTypes texts;
    texts.set(WLOT_DrawText);
    texts.set(WLOT_DrawVarText);
    ListQVElementReferences(*layout, *setting, texts, *FReferences, *FCBLinkTo);
    int chosen = -1;
    for (qsizetype i = 0; i < FReferences->Count() && chosen < 0; ++i) {
        const TWClass_QVC_ElementReference* reference = FReferences->Reference(i);
        if (reference && reference->ElementarReference == setting->ReferencedElement())
            chosen = int(i);
    }
    if (chosen < 0)
        for (int i = 0; i < FCBLinkTo->count(); ++i)
            if (FCBLinkTo->itemText(i) == setting->ElementName()) {
                chosen = i;
                break;
            }
    if (chosen < 0 && FCBLinkTo->count() > 0)
        chosen = 0;
    if (chosen >= 0)
        TakeEntry(chosen);
    else
        ShowText();
    FCBLinkTo->setEnabled(ShowEnabled() && FCBLinkTo->count() > 0);
    EnableControls();
}

void TWFRM_QVC_TextSelElement::EnableControls()
{
    const bool writable = ShowEnabled() && FCBLinkTo->currentIndex() >= 0;
    FTextMemo->setEnabled(writable);
    FRTFFrame->setEnabled(writable);
}

void TWFRM_QVC_TextSelElement::TakeEntry(int index)
{
    TWClass_QVC_TextSelElement* setting = Setting();
    TWClass_Graphic* layout = Layout();
    if (!setting || !layout || !FReferences ||
        !TakeQVElementReference(*layout, *setting, TWClass_QVC_TextSelElement::PropElementName,
                                setting->QVC_ElementReference(), *FReferences, *FCBLinkTo, index))
        return;
    ShowText();
}

void TWFRM_QVC_TextSelElement::ShowText()
{
    const TWClass_QVC_TextSelElement* setting = Setting();
    const bool rich = setting && setting->AsRTF();
    FPNRTF->setVisible(rich);
    FTextMemo->setVisible(!rich);
    if (rich) {
        FRTFFrame->RunSetupEdits();
        return;
    }
    QString text = setting ? setting->Text() : QString();
    text.replace(u"\r\n"_s, u"\r"_s);
    FTextMemo->setPlainText(text.replace(u'\r', u'\n'));
}

void TWFRM_QVC_TextSelElement::MemoChanged()
{
    TWClass_QVC_TextSelElement* setting = Setting();
    if (InSetup() || !setting || setting->AsRTF())
        return;
    // Right-trimmed, the lines ended by a carriage return as the element keeps them.
    QString text = FTextMemo->toPlainText();
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    setting->SetText(text.replace(u'\n', u'\r'));
    PropertyChange(TextChange);
}

void TWFRM_QVC_TextSelElement::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    using namespace TWFRMQVCTextSelElementDetail;
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    ShowHelpEntry(TextText);
    const TSetupGuard guard(this);
    FTextMemo->setPlainText(LocalizedString(TextBoreholeName));
}
