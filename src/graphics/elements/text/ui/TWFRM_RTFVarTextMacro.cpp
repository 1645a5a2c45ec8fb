/*
 * Extends the macro page of the base class with a formatted form, edited in a rich-text frame on
 * its own panel. MacroSource and TakeMacro choose between that editor and the base class by the
 * AsRTF flag of the bound object, not by the radio buttons. KindChanged is where the flag, the
 * text, the buttons and the layout move together from one form to the other, under a setup guard.
 */
#include "graphics/elements/text/ui/TWFRM_RTFVarTextMacro.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/formats/TBorlexRTF.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextOut.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TWFRM_BasicRTF.h"

#include <QButtonGroup>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace TWFRM_RTFVarTextMacroDetail {

// Bit of the element's style that KindChanged turns on along with word wrap.
constexpr uint16_t StyleCanScaleH = 8;
constexpr uint16_t TextLoseFormatting = 3698;
constexpr uint16_t TextConfirmation = 1732;

} // namespace TWFRM_RTFVarTextMacroDetail

TWFRM_RTFVarTextMacro::TWFRM_RTFVarTextMacro(QWidget* owner) : TWFRM_VarTextMacro(owner)
{
    FPNMacro->resize(320, 28);
    FRBSimple = new TBorlexRadioButton(FPNMacro);
    FRBSimple->setObjectName(u"RBSimple"_s);
    FRBSimple->setText(LocalizedString(3696));
    FRBSimple->move(8, 6);
    FRBSimple->adjustSize();
    FRBRTF = new TBorlexRadioButton(FPNMacro);
    FRBRTF->setObjectName(u"RBRTF"_s);
    FRBRTF->setText(LocalizedString(3697));
    FRBRTF->move(160, 6);
    FRBRTF->adjustSize();
    SetControlIdent(FRBRTF, TWClass_TextParams::PropAsRTF);
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(FRBSimple, 0);
    kinds->addButton(FRBRTF, 1);
    FPNRTF = new TBorlexPanel(FindFramePanel());
    FPNRTF->setObjectName(u"PNRTF"_s);
    FPNRTF->resize(320, 200);
    FRTFFrame = static_cast<TWFRM_BasicRTF*>(
        CreateChildPropertySubFrame(FrameClassOf<TWFRM_BasicRTF>(), FPNRTF, this, u"SubFrameRTF"_s, 0, 0));
    FRTFFrame->OnContentStored = [this] {
        if (FParentDrawText)
            FParentDrawText->TreeViewUI_RefreshNodeName();
    };
    // While the base constructor runs, RichTextPanel cannot reach the override below and FPNRTF
    // does not exist, so a layout that counts the panel can be made here at the earliest.
    PlaceParts(false);
    connect(kinds, &QButtonGroup::idClicked, this, [this](int id) { KindChanged(id == 1); });
}

QWidget* TWFRM_RTFVarTextMacro::RichTextPanel() const
{
    return FPNRTF;
}

// Without bound text parameters the macro counts as simple text.
bool TWFRM_RTFVarTextMacro::MacroIsRichText() const
{
    const TWClass_TextParams* params = EditedParams();
    return params && params->AsRTF();
}

QString TWFRM_RTFVarTextMacro::MacroSource() const
{
    return MacroIsRichText() ? FRTFFrame->ContentRTF() : TWFRM_VarTextMacro::MacroSource();
}

// In the formatted form a macro that begins with the RTF header, leading blanks ignored, is read
// as RTF. Any other macro replaces the document as plain text, so its characters are not taken for
// control words.
void TWFRM_RTFVarTextMacro::TakeMacro(const QString& macro)
{
    if (!MacroIsRichText()) {
        TWFRM_VarTextMacro::TakeMacro(macro);
        return;
    }
    // The editor's own change stores the text.
    if (macro.trimmed().startsWith(u"{\\rtf"_s))
        RTFTextToRichEdit(macro, *FRTFFrame->RichEdit()->document());
    else
        FRTFFrame->RichEdit()->setPlainText(macro);
}

void TWFRM_RTFVarTextMacro::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TWFRM_VarTextMacro::SetPropertyClassObject(object, handler);
    FRTFFrame->SetPropertyClassObject(object, handler);
    FParentDrawText =
        object ? dynamic_cast<TWClass_DrawText*>(object->GetParentClass(TWClass_DrawText::StaticClass()))
               : nullptr;
}

// Without text parameters nothing is loaded, not even the part of the base class.
void TWFRM_RTFVarTextMacro::SetupEdits()
{
    const TWClass_TextParams* params = EditedParams();
    if (!params)
        return;
    FRTFFrame->RunSetupEdits();
    TWFRM_VarTextMacro::SetupEdits();
    FRBRTF->setChecked(params->AsRTF());
    FRBSimple->setChecked(!params->AsRTF());
    FPNRTF->setVisible(params->AsRTF());
    PlaceParts(params->AsRTF());
}

void TWFRM_RTFVarTextMacro::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TWFRM_VarTextMacro::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FRBSimple->setChecked(true);
    // Hidden even if the bound object is formatted, since the help view shows the simple form.
    FPNRTF->setVisible(false);
    PlaceParts(false);
}

void TWFRM_RTFVarTextMacro::KindChanged(bool richText)
{
    using namespace TWFRM_RTFVarTextMacroDetail;
    TWClass_TextParams* params = EditedParams();
    if (InSetup() || !params || richText == params->AsRTF())
        return;
    const TSetupGuard guard(this);
    if (!richText) {
        if (MessageDialogEx(LocalizedString(TextLoseFormatting), LocalizedString(TextConfirmation),
                            {mbYes, mbNo}, mbYes, mtConfirmation, -1, -1, ewpt_Center) != mrYes) {
            // The object is still unchanged at this point; only the check mark moved by the click
            // has to be put back.
            FRBRTF->setChecked(true);
            FRTFFrame->RichEdit()->setFocus();
            return;
        }
        // From here on MacroIsRichText() is false, so the macro functions work on the memo again.
        params->SetAsRTF(false);
        TextMemo()->setPlainText(FRTFFrame->RichEdit()->toPlainText());
        // The memo separates lines by LF alone, so one replacement is enough: "A", LF, "B", LF is
        // stored as "A", CR, "B".
        QString text = TextMemo()->toPlainText();
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        text.replace(u"\n"_s, u"\r"_s);
        params->SetText(text);
    } else {
        params->SetAsRTF(true);
        // Has to run before the next SetText, which puts RTF source in place of the plain text
        // read here.
        FRTFFrame->SetContentFromFrame(params->Text().replace(u"\r"_s, u"\n"_s),
                                       FParentDrawText ? FParentDrawText->Font() : nullptr);
        params->SetText(FRTFFrame->ContentRTF());
        // Formatted text is made to wrap, so the flag, the box and the style bit are set together.
        // The way back to simple text leaves all three as they are.
        params->SetWordBreak(true);
        CBWordBreak()->setChecked(true);
        if (const auto* element =
                dynamic_cast<TWClass_GraphicElementar*>(params->GetParentGraphicElementar());
            element && element->Basic())
            element->Basic()->SetStyle(element->Basic()->Style() | StyleCanScaleH);
    }
    FPNRTF->setVisible(richText);
    PlaceParts(richText);
    if (auto* textOut =
            dynamic_cast<TWClass_TextOut*>(params->GetParentClass(TWClass_TextOut::StaticClass()));
        textOut && textOut->Font())
        textOut->Font()->TreeViewUI_RefreshNodeName();
    // The change number comes from PropsMessage() rather than from a constant, unlike the
    // class-name refresh above it, which goes straight to the font.
    PropertyChange(PropsMessage());
    EnableBreakBy();
}
