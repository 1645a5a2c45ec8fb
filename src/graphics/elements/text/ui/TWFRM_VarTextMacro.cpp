/*
 * Builds the property page of a text parameters object and keeps its controls and that object in
 * step. SetupEdits copies the object into the controls; each change handler writes back what its
 * control stands for and announces it through PropertyChange. The handlers return early while
 * InSetup() holds or when EditedParams() gives null, so that filling the controls is not taken for
 * user input. BuildMacro hands the text to the installed macro editor and puts the result into the
 * memo, whose change signal then stores it. PlaceParts stacks the panels and fits the height of
 * the frame to them.
 */
#include "graphics/elements/text/ui/TWFRM_VarTextMacro.h"

#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "graphics/elements/text/ui/TW_TextMacroEditorHook.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpinEdit.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRM_VarTextMacroDetail {

// The element may be widened by the user: its text wraps.
constexpr uint16_t StyleCanScaleH = 8;
// Limits in centimetres, shared by the spin field and the check in BreakByChanged. The object
// holds hundredths, so 1 to 50 is stored as 100 to 5000.
constexpr double MinBreakByCm = 1;
constexpr double MaxBreakByCm = 50;
// Texts of a site plan never wrap.
constexpr uint16_t ClassSitePlan = 299;
// The list entry of automatic translation carries this number.
constexpr int AutomaticTranslation = 0;
constexpr uint16_t TextBuild = 3138;
constexpr uint16_t TextTextMacro = 1941;
// The options panel starts with the button of the macro editor.
constexpr int OptionsTop = 30;

} // namespace TWFRM_VarTextMacroDetail

TWFRM_VarTextMacro::TWFRM_VarTextMacro(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_VarTextMacroDetail;
    SetDesignSize(320, 330);
    QWidget* panel = FindFramePanel();
    FPNMacro = new TBorlexPanel(panel);
    FPNMacro->setObjectName(u"PNMacro"_s);
    // The height of 0 makes PlaceParts leave out the gap below this panel, so the part that
    // follows starts at the very top.
    FPNMacro->setGeometry(0, 0, 320, 0);
    FPNSimple = new TBorlexPanel(panel);
    FPNSimple->setObjectName(u"PNSimple"_s);
    FPNSimple->resize(320, 108);
    FTextMemo = new TBorlexMemo(FPNSimple);
    FTextMemo->setObjectName(u"TextMemo"_s);
    FTextMemo->setGeometry(8, 6, 304, 100);
    FTextMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetControlIdent(FTextMemo, TWClass_TextParams::PropText);

    FPNOptions = new TBorlexPanel(panel);
    FPNOptions->setObjectName(u"PNOptions"_s);
    FPNOptions->resize(320, 122 + OptionsTop);
    FBTCreate = new TBorlexButton(FPNOptions);
    FBTCreate->setObjectName(u"BTCreate"_s);
    FBTCreate->setGeometry(8, 2, 120, 24);
    FBTCreate->setText(LocalizedStringEllipsis(TextBuild));
    FBTCreate->setToolTip(LocalizedString(TextBuild));
    if (const TBorlexImageList* images = GlyphImages())
        FBTCreate->setIcon(images->Icon(int(GlyphI_Hammer)));
    FLBNorm = new TBorlexLabel(FPNOptions);
    FLBNorm->setObjectName(u"LBNorm"_s);
    FLBNorm->move(8, 3 + OptionsTop);
    FLBNorm->SetCaption(LocalizedStringColon(1128));
    FCBL_TRC = new TBorlexCBDropDownList(FPNOptions);
    FCBL_TRC->setObjectName(u"CBL_TRC"_s);
    FCBL_TRC->setGeometry(8, 20 + OptionsTop, 304, 22);
    SetControlIdent(FCBL_TRC, TWClass_TextParams::PropTranslation);
    FillTranslations();

    // This box shows the opposite of its property: checked means that backslashes are not ignored.
    // SetupEdits and OptionChanged both negate the value and have to stay in step.
    FCBUseBS = AddOption(FPNOptions, u"UseBS"_s, 2653, 50 + OptionsTop);
    SetControlIdent(FCBUseBS, TWClass_TextParams::PropIgnoreDBBackSlash);
    FCBReplaceBS = AddOption(FPNOptions, u"ReplaceBS"_s, 3020, 74 + OptionsTop);
    SetControlIdent(FCBReplaceBS, TWClass_TextParams::PropReplaceDBBackSlash);
    FCBIgnoreUnkown = AddOption(FPNOptions, u"IgnoreUnkown"_s, 4061, 98 + OptionsTop);
    SetControlIdent(FCBIgnoreUnkown, TWClass_TextParams::PropIgnoreUnknownFields);

    FPNWordBreak = new TBorlexPanel(panel);
    FPNWordBreak->setObjectName(u"PNWordBreak"_s);
    FPNWordBreak->resize(320, 56);
    FCBWordBreak = AddOption(FPNWordBreak, u"WordBreak"_s, 3055, 2);
    SetControlIdent(FCBWordBreak, TWClass_TextParams::PropWordBreak);
    // AddOption returns only the box, so its label is fetched by the object name built there: "LB"
    // and "WordBreak". Renaming the option without changing this line would leave the pointer
    // null, and SetupEdits uses it unchecked.
    FLBWordBreak = FPNWordBreak->findChild<TBorlexLabel*>(u"LBWordBreak"_s);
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

    // The signals textChanged and toggled also fire when code sets a value, which is why the
    // handlers ask InSetup(). The combo box signal activated comes only from a choice of the user.
    connect(FTextMemo, &QPlainTextEdit::textChanged, this, [this] { TextChanged(); });
    connect(FBTCreate, &QPushButton::clicked, this, [this] { BuildMacro(); });
    connect(FCBL_TRC, &QComboBox::activated, this, [this] { TranslationChanged(); });
    for (TBorlexCheckBox* box : {FCBUseBS, FCBReplaceBS, FCBIgnoreUnkown})
        connect(box, &QCheckBox::toggled, this, [this, box] { OptionChanged(box); });
    connect(FCBWordBreak, &QCheckBox::toggled, this, [this] { WordBreakChanged(); });
    // Typing and spinning both end in BreakByChanged. If both report the same value, the second
    // call finds the width already stored and does nothing.
    connect(FEdBreakBy->Editor(), &QLineEdit::editingFinished, this, [this] { BreakByChanged(); });
    FEdBreakBy->OnScaleValueChanged = [this] { BreakByChanged(); };
    connect(FCBAllowQV, &QCheckBox::toggled, this, [this] { AllowQVChanged(); });
    // With false, RichTextPanel() is not called. From a constructor the virtual call could not
    // reach the override of a derived page.
    PlaceParts(false);
}

// With the sizes from the constructor and a plain text, the parts start at 0, 110, 264 and 322,
// and the last one, 28 high, ends at 350. That replaces the design height of 330 set at first.
void TWFRM_VarTextMacro::PlaceParts(bool richText)
{
    // Each part 2 units below the one above; a rich text has no plain memo and no word wrap.
    int top = FPNMacro->y() + FPNMacro->height() + (FPNMacro->height() > 0 ? 2 : 0);
    FPNSimple->setVisible(!richText);
    FPNWordBreak->setVisible(!richText);
    QWidget* text = richText ? RichTextPanel() : FPNSimple;
    // A rich-text page without a panel of its own gives null here; top then stays as it is and the
    // options move up into the free place.
    if (text) {
        text->move(0, top);
        top = text->y() + text->height() + 2;
    }
    FPNOptions->move(0, top);
    top = FPNOptions->y() + FPNOptions->height() + 2;
    if (!richText) {
        FPNWordBreak->move(0, top);
        top = FPNWordBreak->y() + FPNWordBreak->height() + 2;
    }
    FPNQV->move(0, top);
    const int height = FPNQV->y() + FPNQV->height();
    // The frame is resized and its handler told only when the height really differs, so repeated
    // calls with the same layout cost nothing further.
    if (height == DesignHeight())
        return;
    SetDesignSize(DesignWidth(), height);
    AdjustFrameHandlerHeight();
}

// A check box without caption and its label to the right, which toggles it when clicked.
TBorlexCheckBox* TWFRM_VarTextMacro::AddOption(QWidget* panel, const QString& name, uint16_t caption, int top)
{
    auto* box = new TBorlexCheckBox(panel);
    box->setObjectName(u"CB"_s + name);
    box->setGeometry(8, top, 18, 18);
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(u"LB"_s + name);
    label->move(28, top + 1);
    label->SetCaption(LocalizedString(caption));
    label->setBuddy(box);
    label->installEventFilter(this);
    return box;
}

// One filter serves the labels of all options, because the buddy set in AddOption leads from the
// label to its box. Using toggle() emits the same signal as a click on the box, so the usual
// handler stores the change. A disabled box is left alone and the event goes on to the base class.
bool TWFRM_VarTextMacro::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* label = dynamic_cast<TBorlexLabel*>(watched);
        auto* box = label ? dynamic_cast<TBorlexCheckBox*>(label->buddy()) : nullptr;
        if (box && box->isEnabled() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            box->toggle();
            return true;
        }
    }
    return TW3PropertyFrame::eventFilter(watched, event);
}

// Each entry carries its number as item data, which the other methods use instead of the position.
// The automatic entry must come first, since SetHelpCtrlClassMode selects it by index 0. The loop
// stops at the first number without a type, so types after a gap would not be listed.
void TWFRM_VarTextMacro::FillTranslations()
{
    FCBL_TRC->clear();
    FCBL_TRC->addItem(u"("_s + LocalizedString(1038) + u")"_s,
                      TWFRM_VarTextMacroDetail::AutomaticTranslation);
    for (uint16_t id = 1; TranslationTypes().GetTranslationType(id); ++id)
        FCBL_TRC->addItem(TranslationTypes().GetTypeName(id) + u" ["_s + QString::number(id) + u"]"_s,
                          int(id));
}

// Null when no object is set or when it is of another class; callers have to test the result
// before using it.
TWClass_TextParams* TWFRM_VarTextMacro::EditedParams() const
{
    return dynamic_cast<TWClass_TextParams*>(FPropBorlex);
}

void TWFRM_VarTextMacro::SetupEdits()
{
    const TWClass_TextParams* params = EditedParams();
    if (!params)
        return;
    if (!params->AsRTF()) {
        // The object separates lines with "\r", the memo with "\n"; TextChanged turns them back. A
        // rich text is not put into the plain memo at all.
        QString shown = params->Text();
        shown.replace(u"\r"_s, u"\n"_s);
        FTextMemo->setPlainText(shown);
    }
    int index = FCBL_TRC->findData(int(params->Translation()));
    if (index < 0) {
        // A translation type this program does not know keeps its number.
        FCBL_TRC->addItem(u"["_s + QString::number(params->Translation()) + u"]"_s,
                          int(params->Translation()));
        // The added entry stays in the list, so findData finds it when another object with the
        // same number is shown later.
        index = FCBL_TRC->count() - 1;
    }
    FCBL_TRC->setCurrentIndex(index);
    FCBUseBS->setChecked(!params->IgnoreDBBackSlash());
    FCBReplaceBS->setChecked(params->ReplaceDBBackSlash());
    FCBIgnoreUnkown->setChecked(params->IgnoreUnknownFields());
    FCBWordBreak->setChecked(params->WordBreak());
    // The stored width is in hundredths of a centimetre: 1250 is shown as 12.5.
    FEdBreakBy->SetValue(params->WordBreakBy() / 100.0);
    FCBAllowQV->setChecked(params->AllowQuickConfig());
    // Without an installed editor the button is disabled; BuildMacro tests for it once more before
    // the call.
    FBTCreate->setEnabled(bool(TextMacroEditor()));
    const bool inSitePlan = params->HasAsParent(TWFRM_VarTextMacroDetail::ClassSitePlan);
    FCBWordBreak->setEnabled(!inSitePlan);
    FLBWordBreak->setEnabled(!inSitePlan);
    // Has to follow the setting of the word wrap box, whose state it reads. WordBreakChanged
    // cannot be relied on for this: it returns early during setup, and toggled is not emitted when
    // the state stays the same.
    EnableBreakBy();
}

void TWFRM_VarTextMacro::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Held until the method returns, so that the change handlers do not store the sample values in
    // the edited object.
    const TSetupGuard guard(this);
    FTextMemo->setPlainText(u"$LONGNAME$"_s);
    FCBL_TRC->setCurrentIndex(0);
    FCBUseBS->setChecked(true);
    FCBWordBreak->setChecked(false);
    EnableBreakBy();
    FPNWordBreak->setVisible(false);
}

void TWFRM_VarTextMacro::EnableBreakBy()
{
    const bool enabled = FCBWordBreak->isChecked();
    FLBBy->setEnabled(enabled);
    FEdBreakBy->setEnabled(enabled);
    FLBCm->setEnabled(enabled);
}

void TWFRM_VarTextMacro::TextChanged()
{
    TWClass_TextParams* params = EditedParams();
    if (InSetup() || !params || params->AsRTF())
        return;
    // Trailing white space is cut off before the comparison: "A", line break, "B" and two blanks
    // become "A\rB". Adding only blanks or empty lines at the end therefore changes nothing and
    // sends no message.
    QString text = FTextMemo->toPlainText();
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    text.replace(u"\n"_s, u"\r"_s);
    if (text == params->Text())
        return;
    params->SetText(text);
    RefreshClassName();
    PropertyChange(FPropsMessage);
}

void TWFRM_VarTextMacro::TranslationChanged()
{
    TWClass_TextParams* params = EditedParams();
    if (InSetup() || !params || FCBL_TRC->currentIndex() < 0)
        return;
    // The item data is stored, not the index. The two differ for an unknown type, which SetupEdits
    // appends at the end under its own number.
    params->SetTranslation(static_cast<uint8_t>(FCBL_TRC->currentData().toInt()));
    PropertyChange(FPropsMessage);
}

void TWFRM_VarTextMacro::OptionChanged(TBorlexCheckBox* box)
{
    TWClass_TextParams* params = EditedParams();
    if (InSetup() || !params)
        return;
    // Only three boxes are connected to this method, so the last branch stands for
    // FCBIgnoreUnkown. A further box would need a branch of its own.
    if (box == FCBUseBS)
        params->SetIgnoreDBBackSlash(!box->isChecked());
    else if (box == FCBReplaceBS)
        params->SetReplaceDBBackSlash(box->isChecked());
    else
        params->SetIgnoreUnknownFields(box->isChecked());
    PropertyChange(FPropsMessage);
}

void TWFRM_VarTextMacro::WordBreakChanged()
{
    TWClass_TextParams* params = EditedParams();
    if (InSetup() || !params)
        return;
    const bool checked = FCBWordBreak->isChecked();
    params->SetWordBreak(checked);
    // Word wrap is kept in two places, the text parameters and the style of the element around
    // them. Where there is no such element or it has no basic part, only the parameters change.
    if (const auto* element = dynamic_cast<TWClass_GraphicElementar*>(params->GetParentGraphicElementar());
        element && element->Basic()) {
        TWClass_GraphicBasic* basic = element->Basic();
        const uint16_t style = basic->Style();
        // Only the one bit is touched: style 3 becomes 11 when checked, and 11 becomes 3 again
        // when unchecked.
        basic->SetStyle(checked ? style | TWFRM_VarTextMacroDetail::StyleCanScaleH
                                : style & ~TWFRM_VarTextMacroDetail::StyleCanScaleH);
    }
    EnableBreakBy();
    PropertyChange(FPropsMessage);
}

void TWFRM_VarTextMacro::BreakByChanged()
{
    using namespace TWFRM_VarTextMacroDetail;
    TWClass_TextParams* params = EditedParams();
    // The field refuses, with its message, what is no number within 1 to 50 cm.
    if (InSetup() || !params || FEdBreakBy->IsEmpty() || !FEdBreakBy->HasValidText())
        return;
    const double cm = FEdBreakBy->Value();
    if (cm < MinBreakByCm || cm > MaxBreakByCm)
        return;
    // Rounding is needed because the product can fall just below the whole number: 1.15 * 100
    // gives 114.99999999999999, which a plain cast would turn into 114 instead of 115.
    const auto width = static_cast<int32_t>(std::lround(cm * 100));
    if (width == params->WordBreakBy())
        return;
    params->SetWordBreakBy(width);
    PropertyChange(FPropsMessage);
}

void TWFRM_VarTextMacro::AllowQVChanged()
{
    TWClass_TextParams* params = EditedParams();
    if (InSetup() || !params)
        return;
    params->SetAllowQuickConfig(FCBAllowQV->isChecked());
    // Reports 293, not the FPropsMessage code that the other handlers of this page send.
    PropertyChange(293);
}

QString TWFRM_VarTextMacro::MacroSource() const
{
    return FTextMemo->toPlainText();
}

void TWFRM_VarTextMacro::TakeMacro(const QString& macro)
{
    QString shown = macro;
    // The pairs must be replaced first. In the other order "A\r\nB" would become "A\n\nB", with an
    // empty line that was not in the macro.
    shown.replace(u"\r\n"_s, u"\n"_s);
    shown.replace(u"\r"_s, u"\n"_s);
    FTextMemo->setPlainText(shown);
}

void TWFRM_VarTextMacro::BuildMacro()
{
    using namespace TWFRM_VarTextMacroDetail;
    TWClass_TextParams* params = EditedParams();
    if (InSetup() || !params || ShowDisabled() || !TextMacroEditor())
        return;
    // The editor works on this copy. If it returns false the copy is dropped and nothing changes;
    // otherwise TakeMacro shows it. Pages with rich text can override the three virtual methods
    // used here and keep this sequence.
    QString macro = MacroSource();
    if (TextMacroEditor()(params, 0, LocalizedString(TextTextMacro), GetCenterPos(), macro, MacroIsRichText()))
        TakeMacro(macro);
}
