/*
 * Binds a memo, two check boxes and a width field to a TWClass_TextParams object. SetupEdits
 * copies the object's values into the controls; the change handlers write a control's value back
 * and then report it through PropertyChange. The handlers return early while InSetup() holds or
 * when FPropBorlex is no TWClass_TextParams, so filling the controls does not count as an edit.
 * The object keeps line ends as CR and the width in hundredths of a centimetre, and both are
 * converted on the way in and out.
 */
#include "graphics/elements/text/ui/TWFRM_SimpleText.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexSpinEdit.h"

#include <QLineEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMSimpleTextDetail {

// The element may be widened by the user: the wrap width of an unrotated text.
constexpr uint16_t StyleCanScaleH = 8;
// The limits serve twice, for the spin edit and for the check in BreakByChanged. In the stored
// unit, hundredths of a centimetre, they are 100 and 5000.
constexpr double MinBreakByCm = 1;
constexpr double MaxBreakByCm = 50;

} // namespace TWFRMSimpleTextDetail

TWFRM_SimpleText::TWFRM_SimpleText(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMSimpleTextDetail;
    SetDesignSize(320, 200);
    QWidget* panel = FindFramePanel();
    FTextMemo = new TBorlexMemo(panel);
    FTextMemo->setObjectName(u"TextMemo"_s);
    FTextMemo->setGeometry(8, 8, 304, 110);
    // A permanent scroll bar keeps the column for the text equally wide whether or not the lines
    // overflow the memo.
    FTextMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FCBWordBreak = new TBorlexCheckBox(panel);
    FCBWordBreak->setObjectName(u"CBWordBreak"_s);
    FCBWordBreak->setText(LocalizedString(3055));
    FCBWordBreak->move(8, 126);
    FCBWordBreak->adjustSize();
    FLBBy = new TBorlexLabel(panel);
    FLBBy->setObjectName(u"LBBy"_s);
    FLBBy->move(24, 150);
    FLBBy->SetCaption(LocalizedStringColon(3126));
    FEdBreakBy = new TBorlexSpinEdit(panel);
    FEdBreakBy->setObjectName(u"EdBreakBy"_s);
    FEdBreakBy->setGeometry(200, 146, 70, 21);
    FEdBreakBy->SetSpinValueType(vtFloat);
    FEdBreakBy->SetFloatDecimals(2);
    FEdBreakBy->SetMinValue(MinBreakByCm);
    FEdBreakBy->SetMaxValue(MaxBreakByCm);
    FLBCm = new TBorlexLabel(panel);
    FLBCm->setObjectName(u"LBCm"_s);
    FLBCm->move(276, 150);
    FLBCm->SetCaption(u"cm"_s);
    FCBAllowQV = new TBorlexCheckBox(panel);
    FCBAllowQV->setObjectName(u"CBAllowQV"_s);
    FCBAllowQV->setText(LocalizedString(3623));
    FCBAllowQV->move(8, 176);
    FCBAllowQV->adjustSize();
    connect(FTextMemo, &QPlainTextEdit::textChanged, this, [this] { TextChanged(); });
    connect(FCBWordBreak, &QCheckBox::toggled, this, [this] { WordBreakChanged(); });
    // Taken when the field is left: a width typed digit by digit passes through values it never
    // means.
    connect(FEdBreakBy->Editor(), &QLineEdit::editingFinished, this, [this] { BreakByChanged(); });
    connect(FCBAllowQV, &QCheckBox::toggled, this, [this](bool checked) {
        auto* params = dynamic_cast<TWClass_TextParams*>(FPropBorlex);
        if (InSetup() || !params)
            return;
        params->SetAllowQuickConfig(checked);
        // Reports 293, where the other three handlers of this frame report 202.
        PropertyChange(293);
    });
}

void TWFRM_SimpleText::SetupEdits()
{
    auto* params = dynamic_cast<TWClass_TextParams*>(FPropBorlex);
    if (!params)
        return;
    // Stored line ends are CR alone; the memo shows them as lines.
    QString shown = params->Text();
    shown.replace(u"\r"_s, u"\n"_s);
    FTextMemo->setPlainText(shown);
    FCBWordBreak->setChecked(params->WordBreak());
    // Stored hundredths become centimetres: 550 is shown as 5.50.
    FEdBreakBy->SetValue(params->WordBreakBy() / 100.0);
    FCBAllowQV->setChecked(params->AllowQuickConfig());
    // Called directly because WordBreakChanged, which otherwise does this, returns during setup
    // before it gets that far.
    EnableBreakBy(params->WordBreak());
}

void TWFRM_SimpleText::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // A sample for the help pictures; nothing reaches an object.
    const TSetupGuard guard(this);
    FTextMemo->setPlainText(LocalizedString(1008));
    FCBWordBreak->setChecked(false);
    FEdBreakBy->SetValue(5);
    EnableBreakBy(false);
}

void TWFRM_SimpleText::TextChanged()
{
    auto* params = dynamic_cast<TWClass_TextParams*>(FPropBorlex);
    if (InSetup() || !params)
        return;
    QString text = FTextMemo->toPlainText();
    // White space at the end, line ends included, is not stored: "ab", a line end and a blank
    // become "ab". The memo itself is not rewritten, so a blank typed between two words stays
    // visible until the next letter follows and is then stored with it.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    text.replace(u"\n"_s, u"\r"_s);
    params->SetText(text);
    PropertyChange(202);
}

void TWFRM_SimpleText::WordBreakChanged()
{
    auto* params = dynamic_cast<TWClass_TextParams*>(FPropBorlex);
    if (InSetup() || !params)
        return;
    const bool checked = FCBWordBreak->isChecked();
    params->SetWordBreak(checked);
    // The flag is stored in any case; the style bit follows it only where the parent is a graphic
    // elementar with a basic part. The other style bits are kept: a style of 3 becomes 11 when
    // checked and 3 again when unchecked.
    if (const auto* element = dynamic_cast<TWClass_GraphicElementar*>(params->GetParentGraphicElementar());
        element && element->Basic()) {
        TWClass_GraphicBasic* basic = element->Basic();
        const uint16_t style = basic->Style();
        basic->SetStyle(checked ? style | TWFRMSimpleTextDetail::StyleCanScaleH
                                : style & ~TWFRMSimpleTextDetail::StyleCanScaleH);
    }
    EnableBreakBy(checked);
    PropertyChange(202);
}

void TWFRM_SimpleText::BreakByChanged()
{
    using namespace TWFRMSimpleTextDetail;
    auto* params = dynamic_cast<TWClass_TextParams*>(FPropBorlex);
    if (InSetup() || !params)
        return;
    // A value that is no number or out of range is not taken: the stored width stays and is shown
    // again.
    double cm = 0;
    // The range is tested only after the text was read as a number. Both 0.5 and 60 end here, and
    // the controls are filled again from the object.
    if (!Ext_TryStrToFloat(FEdBreakBy->Text(), cm) || cm < MinBreakByCm || cm > MaxBreakByCm) {
        RunSetupEdits();
        return;
    }
    // Compared in the stored unit, so leaving the field with an unchanged width reports nothing:
    // 5.5 gives 550 and equals a stored 550. Rounding rather than cutting keeps a product just
    // below a whole number from losing a hundredth.
    if (static_cast<int32_t>(std::lround(cm * 100)) == params->WordBreakBy())
        return;
    params->SetWordBreakBy(static_cast<int32_t>(std::lround(cm * 100)));
    PropertyChange(202);
}

void TWFRM_SimpleText::EnableBreakBy(bool enabled)
{
    FLBBy->setEnabled(enabled);
    FEdBreakBy->setEnabled(enabled);
    FLBCm->setEnabled(enabled);
}
