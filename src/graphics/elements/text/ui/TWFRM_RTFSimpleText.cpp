/*
 * Keeps a text-parameters object, its controls and the frame's layout in step.
 * SetPropertyClassObject binds the object and looks up the enclosing draw text, SetupEdits loads
 * the controls, and the change handlers write an edit back and report it with PropertyChange. The
 * handlers leave at once while InSetup() holds, so code that fills controls outside SetupEdits
 * takes a TSetupGuard first. Plain text has CR line ends in the object and LF in the memo, and is
 * converted on the way in both directions.
 */
#include "graphics/elements/text/ui/TWFRM_RTFSimpleText.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextOut.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TWFRM_BasicRTF.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QTextEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRM_RTFSimpleTextDetail {

// The element may be widened by the user: its text wraps.
constexpr uint16_t StyleCanScaleH = 8;
// Limits in centimetres. The object holds the width in hundredths of a centimetre, so 1 to 50 is
// stored as 100 to 5000.
constexpr double MinBreakByCm = 1;
constexpr double MaxBreakByCm = 50;
constexpr uint16_t TextLoseFormatting = 3698;
constexpr uint16_t TextConfirmation = 1732;

// The memo's text as stored: trailing blanks and line breaks removed, lines ended by CR.
QString StoredText(QString text)
{
    // A text of nothing but white space ends up empty; blanks at the start of a text that has
    // other characters are kept.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    // The pair has to be replaced first. If single LFs went first, CR LF would become two CRs and
    // add an empty line.
    text.replace(u"\r\n"_s, u"\r"_s);
    text.replace(u"\n"_s, u"\r"_s);
    return text;
}

} // namespace TWFRM_RTFSimpleTextDetail

TWFRM_RTFSimpleText::TWFRM_RTFSimpleText(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_RTFSimpleTextDetail;
    SetDesignSize(320, 330);
    QWidget* panel = FindFramePanel();
    FPNMacro = new TBorlexPanel(panel);
    FPNMacro->setObjectName(u"PNMacro"_s);
    FPNMacro->setGeometry(0, 0, 320, 28);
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

    FPNSimple = new TBorlexPanel(panel);
    FPNSimple->setObjectName(u"PNSimple"_s);
    FPNSimple->setGeometry(0, 30, 320, 118);
    FTextMemo = new TBorlexMemo(FPNSimple);
    FTextMemo->setObjectName(u"TextMemo"_s);
    FTextMemo->setGeometry(8, 4, 304, 110);
    FTextMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetControlIdent(FTextMemo, TWClass_TextParams::PropText);

    // Shares its position with the simple panel; ShowKind shows one of the two at a time.
    FPNRTF = new TBorlexPanel(panel);
    FPNRTF->setObjectName(u"PNRTF"_s);
    FPNRTF->setGeometry(0, 30, 320, 200);
    FRTFFrame = static_cast<TWFRM_BasicRTF*>(
        CreateChildPropertySubFrame(FrameClassOf<TWFRM_BasicRTF>(), FPNRTF, this, u"SubFrameRTF"_s, 0, 0));
    // The parent is read when the hook runs, not now, so the hook follows a later binding.
    FRTFFrame->OnContentStored = [this] {
        if (FParentDrawText)
            FParentDrawText->TreeViewUI_RefreshNodeName();
    };

    FPNWordBreak = new TBorlexPanel(panel);
    FPNWordBreak->setObjectName(u"PNWordBreak"_s);
    FPNWordBreak->resize(320, 54);
    FCBWordBreak = new TBorlexCheckBox(FPNWordBreak);
    FCBWordBreak->setObjectName(u"CBWordBreak"_s);
    FCBWordBreak->setText(LocalizedString(3055));
    FCBWordBreak->move(8, 4);
    FCBWordBreak->adjustSize();
    SetControlIdent(FCBWordBreak, TWClass_TextParams::PropWordBreak);
    FLBBy = new TBorlexLabel(FPNWordBreak);
    FLBBy->setObjectName(u"LBBy"_s);
    FLBBy->move(24, 30);
    FLBBy->SetCaption(LocalizedStringColon(3126));
    FEdBreakBy = new TBorlexSpinEdit(FPNWordBreak);
    FEdBreakBy->setObjectName(u"EdBreakBy"_s);
    FEdBreakBy->setGeometry(200, 26, 70, 22);
    FEdBreakBy->SetSpinValueType(vtFloat);
    FEdBreakBy->SetFloatDecimals(2);
    FEdBreakBy->SetMinValue(MinBreakByCm);
    FEdBreakBy->SetMaxValue(MaxBreakByCm);
    SetControlIdent(FEdBreakBy, TWClass_TextParams::PropWordBreakBy);
    FLBCm = new TBorlexLabel(FPNWordBreak);
    FLBCm->setObjectName(u"LBCm"_s);
    FLBCm->move(276, 30);
    FLBCm->SetCaption(u"cm"_s);

    FPNQV = new TBorlexPanel(panel);
    FPNQV->setObjectName(u"PNQV"_s);
    FPNQV->resize(320, 28);
    FCBAllowQV = new TBorlexCheckBox(FPNQV);
    FCBAllowQV->setObjectName(u"CBAllowQV"_s);
    FCBAllowQV->setText(LocalizedString(3623));
    FCBAllowQV->move(8, 4);
    FCBAllowQV->adjustSize();
    SetControlIdent(FCBAllowQV, TWClass_TextParams::PropAllowQuickConfig);
    // The wrap and quick-setting panels have only a size so far. This call places them and sets
    // the frame's height before an object is bound.
    ShowKind(false);

    // idClicked answers a click and not setChecked, so setting the buttons from code does not
    // start another switch.
    connect(kinds, &QButtonGroup::idClicked, this, [this](int id) { KindChanged(id == 1); });
    // textChanged, like toggled below, also fires when code fills the control, which is why the
    // handlers test InSetup().
    connect(FTextMemo, &QPlainTextEdit::textChanged, this, [this] { TextChanged(); });
    connect(FCBWordBreak, &QCheckBox::toggled, this, [this] { WordBreakChanged(); });
    // Both connections lead to the same handler, which ignores an unchanged width, so a value
    // reported twice is stored once.
    connect(FEdBreakBy->Editor(), &QLineEdit::editingFinished, this, [this] { BreakByChanged(); });
    FEdBreakBy->OnScaleValueChanged = [this] { BreakByChanged(); };
    connect(FCBAllowQV, &QCheckBox::toggled, this, [this] { AllowQVChanged(); });
}

void TWFRM_RTFSimpleText::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    FRTFFrame->SetPropertyClassObject(object, handler);
    // Stays null without an object or without such a parent; its users here test for that.
    FParentDrawText =
        object ? dynamic_cast<TWClass_DrawText*>(object->GetParentClass(TWClass_DrawText::StaticClass()))
               : nullptr;
}

// Null when nothing is bound or the object is of another type, so callers test the result before
// use.
TWClass_TextParams* TWFRM_RTFSimpleText::EditedParams() const
{
    return dynamic_cast<TWClass_TextParams*>(FPropBorlex);
}

// With the sizes from the constructor, the simple form has the wrap panel at 150 and the quick
// setting at 206, which gives a height of 234. The formatted form has the quick setting at 232 and
// a height of 260.
void TWFRM_RTFSimpleText::ShowKind(bool richText)
{
    // The word-wrap panel 2 units below the kind buttons, the quick setting below what is shown.
    FPNRTF->setVisible(richText);
    FPNSimple->setVisible(!richText);
    FPNWordBreak->setVisible(!richText);
    int top = FPNMacro->y() + FPNMacro->height() + 2;
    if (richText) {
        top = FPNRTF->y() + FPNRTF->height() + 2;
    } else {
        FPNWordBreak->move(0, FPNSimple->y() + FPNSimple->height() + 2);
        top = FPNWordBreak->y() + FPNWordBreak->height() + 2;
    }
    FPNQV->move(0, top);
    const int height = FPNQV->y() + FPNQV->height();
    // The frame handler is bothered only when the height really changes, not on each reload of the
    // same kind.
    if (height == DesignHeight())
        return;
    SetDesignSize(DesignWidth(), height);
    AdjustFrameHandlerHeight();
}

void TWFRM_RTFSimpleText::SetupEdits()
{
    const TWClass_TextParams* params = EditedParams();
    if (!params)
        return;
    FRTFFrame->RunSetupEdits();
    const bool richText = params->AsRTF();
    FRBRTF->setChecked(richText);
    FRBSimple->setChecked(!richText);
    // For formatted text the object holds RTF source, which must not appear in the memo. The
    // hidden memo keeps its old content until KindChanged fills it.
    if (!richText) {
        QString shown = params->Text();
        shown.replace(u"\r"_s, u"\n"_s);
        FTextMemo->setPlainText(shown);
    }
    ShowKind(richText);
    FCBWordBreak->setChecked(params->WordBreak());
    // Hundredths of a centimetre to centimetres: 500 is shown as 5.00.
    FEdBreakBy->SetValue(params->WordBreakBy() / 100.0);
    FCBAllowQV->setChecked(params->AllowQuickConfig());
    EnableBreakBy();
}

void TWFRM_RTFSimpleText::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Without the guard the sample values would run the change handlers and be written into a
    // bound object.
    const TSetupGuard guard(this);
    FRBSimple->setChecked(true);
    FTextMemo->setPlainText(LocalizedString(1008));
    FCBWordBreak->setChecked(false);
    FEdBreakBy->SetValue(5);
    ShowKind(false);
    EnableBreakBy();
}

// Reads the check box and not the object, so the box has to be set before the call.
void TWFRM_RTFSimpleText::EnableBreakBy()
{
    const bool enabled = FCBWordBreak->isChecked();
    FLBBy->setEnabled(enabled);
    FEdBreakBy->setEnabled(enabled);
    FLBCm->setEnabled(enabled);
}

// Changes the wrap flag and the element's style together, leaving the other style bits alone: a
// style of 5 becomes 13 with wrap and 5 again without. If there is no enclosing element, or it has
// no basic part, just the flag is set.
void TWFRM_RTFSimpleText::SetElementWordBreak(TWClass_TextParams& params, bool wordBreak)
{
    params.SetWordBreak(wordBreak);
    if (const auto* element = dynamic_cast<TWClass_GraphicElementar*>(params.GetParentGraphicElementar());
        element && element->Basic()) {
        TWClass_GraphicBasic* basic = element->Basic();
        const uint16_t style = basic->Style();
        basic->SetStyle(wordBreak ? style | TWFRM_RTFSimpleTextDetail::StyleCanScaleH
                                  : style & ~TWFRM_RTFSimpleTextDetail::StyleCanScaleH);
    }
}

void TWFRM_RTFSimpleText::KindChanged(bool richText)
{
    using namespace TWFRM_RTFSimpleTextDetail;
    TWClass_TextParams* params = EditedParams();
    // The click has already moved the check mark while the object still has the old kind, so a
    // click on the current kind ends here.
    if (InSetup() || !params || richText == params->AsRTF())
        return;
    // Held to the end of the method, so filling the memo and the wrap box does not run TextChanged
    // and WordBreakChanged in the middle of the switch.
    const TSetupGuard guard(this);
    if (!richText) {
        if (MessageDialogEx(LocalizedString(TextLoseFormatting), LocalizedString(TextConfirmation),
                            {mbYes, mbNo}, mbYes, mtConfirmation, -1, -1, ewpt_Center) != mrYes) {
            // Nothing has been written to the object yet, so a refusal only has to move the check
            // mark back.
            FRBRTF->setChecked(true);
            FRTFFrame->RichEdit()->setFocus();
            return;
        }
        params->SetAsRTF(false);
        // The text goes through the memo and is read back from it, so the stored text matches what
        // the memo shows, apart from line ends and trailing white space.
        FTextMemo->setPlainText(FRTFFrame->RichEdit()->toPlainText());
        params->SetText(StoredText(FTextMemo->toPlainText()));
    } else {
        params->SetAsRTF(true);
        // The editor must take the plain text before the SetText below overwrites it with RTF
        // source.
        FRTFFrame->SetContentFromFrame(params->Text().replace(u"\r"_s, u"\n"_s),
                                       FParentDrawText ? FParentDrawText->Font() : nullptr);
        params->SetText(FRTFFrame->ContentRTF());
        // The guard silences WordBreakChanged, so the box and the object are both set here. Going
        // back to simple text later leaves the wrap on.
        FCBWordBreak->setChecked(true);
        SetElementWordBreak(*params, true);
    }
    ShowKind(richText);
    if (auto* textOut =
            dynamic_cast<TWClass_TextOut*>(params->GetParentClass(TWClass_TextOut::StaticClass()));
        textOut && textOut->Font())
        textOut->Font()->TreeViewUI_RefreshNodeName();
    PropertyChange(202);
    EnableBreakBy();
}

void TWFRM_RTFSimpleText::TextChanged()
{
    TWClass_TextParams* params = EditedParams();
    // While the object is formatted the memo is not its source, and storing from it would replace
    // the RTF.
    if (InSetup() || !params || params->AsRTF())
        return;
    const QString text = TWFRM_RTFSimpleTextDetail::StoredText(FTextMemo->toPlainText());
    // A trailing blank alone is no change: after "Ab", typing a blank still gives "Ab" and nothing
    // is reported. Once "Ab c" is typed, the blank is stored with it.
    if (text == params->Text())
        return;
    params->SetText(text);
    if (FParentDrawText)
        FParentDrawText->TreeViewUI_RefreshNodeName();
    PropertyChange(202);
}

void TWFRM_RTFSimpleText::WordBreakChanged()
{
    TWClass_TextParams* params = EditedParams();
    if (InSetup() || !params)
        return;
    SetElementWordBreak(*params, FCBWordBreak->isChecked());
    EnableBreakBy();
    PropertyChange(202);
}

void TWFRM_RTFSimpleText::BreakByChanged()
{
    using namespace TWFRM_RTFSimpleTextDetail;
    TWClass_TextParams* params = EditedParams();
    // The field refuses, with its message, what is no number within 1 to 50 cm.
    if (InSetup() || !params || FEdBreakBy->IsEmpty() || !FEdBreakBy->HasValidText())
        return;
    const double cm = FEdBreakBy->Value();
    // Keeps the stored width within 100 to 5000.
    if (cm < MinBreakByCm || cm > MaxBreakByCm)
        return;
    // Rounded because the product can fall just short: 1.15 * 100 is slightly below 115 in
    // floating point, and a bare cast would give 114.
    const auto width = static_cast<int32_t>(std::lround(cm * 100));
    if (width == params->WordBreakBy())
        return;
    params->SetWordBreakBy(width);
    PropertyChange(202);
}

void TWFRM_RTFSimpleText::AllowQVChanged()
{
    TWClass_TextParams* params = EditedParams();
    if (InSetup() || !params)
        return;
    params->SetAllowQuickConfig(FCBAllowQV->isChecked());
    // Sends 293, where the other handlers of this frame send 202.
    PropertyChange(293);
}
