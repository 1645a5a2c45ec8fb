/*
 * Edits a TWClass_UserText: its name, position, text and two switches. SetPropertyClassObject also
 * looks up the IChartDesignAxes among the object's parents; SetupEdits uses it to decide whether
 * axis values are offered, and AbsoluteChanged to convert the position. The handlers ignore
 * signals raised during setup, write to the object and report 201. Those for name, position and
 * text first compare with the stored value, so leaving a field untouched reports nothing.
 */
#include "graphics/elements/text/ui/TWFRM_UserText.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "graphics/elements/base/IChartDesignAxes.h"
#include "graphics/elements/text/TW_UserText.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexSpinEdit.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace TWFRM_UserTextDetail {

// Two decimals finer than the 0.01 step of a relative position, so a typed value can be more exact
// than the arrows allow.
constexpr uint8_t PositionDecimals = 4;

// The panel owns the label as its Qt parent, which is why the constructor can drop the returned
// pointer.
TBorlexLabel* MakeLabel(QWidget* panel, const QString& name, const QString& caption, int left, int top)
{
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(name);
    label->move(left, top);
    label->SetCaption(caption);
    return label;
}

} // namespace TWFRM_UserTextDetail

TWFRM_UserText::TWFRM_UserText(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_UserTextDetail;
    SetDesignSize(320, 250);
    QWidget* panel = FindFramePanel();
    MakeLabel(panel, u"LBName"_s, LocalizedStringColon(2051), 8, 8);
    FEDName = new TBorlexEdit(panel);
    FEDName->setObjectName(u"EDName"_s);
    FEDName->setGeometry(8, 26, 304, 22);
    SetControlIdent(FEDName, TWClass_UserText::PropName);

    // Builds one coordinate field with its label and returns the field. The label's object name
    // comes from the first letter of its caption: "X:" gives "LBX1". The inner handlers capture
    // edit and ident by value because they outlive this call.
    const auto makePosition = [this, panel](const QString& name, const QString& label, int left,
                                            uint8_t ident) {
        MakeLabel(panel, u"LB"_s + label.left(1) + u"1"_s, label, left, 59);
        auto* edit = new TBorlexSpinEdit(panel);
        edit->setObjectName(name);
        edit->setGeometry(left + 20, 56, 120, 22);
        edit->SetSpinValueType(vtFloat);
        edit->SetFloatDecimals(PositionDecimals);
        SetControlIdent(edit, ident);
        connect(edit->Editor(), &QLineEdit::editingFinished, this,
                [this, edit, ident] { PositionChanged(edit, ident); });
        // A second way into the same handler, beside leaving the field. PositionChanged compares
        // with the stored value, so a repeated call with the same number has no effect.
        edit->OnScaleValueChanged = [this, edit, ident] { PositionChanged(edit, ident); };
        return edit;
    };
    FREX = makePosition(u"REX"_s, u"X:"_s, 8, TWClass_UserText::PropRXPos);
    FREY = makePosition(u"REY"_s, u"Y:"_s, 164, TWClass_UserText::PropRYPos);

    MakeLabel(panel, u"LBText"_s, LocalizedStringColon(1118), 8, 86);
    FTextMemo = new TBorlexMemo(panel);
    FTextMemo->setObjectName(u"TextMemo"_s);
    FTextMemo->setGeometry(8, 104, 304, 84);
    SetControlIdent(FTextMemo, TWClass_UserText::PropText);

    FCBAbs = new TBorlexCheckBox(panel);
    FCBAbs->setObjectName(u"CBAbs"_s);
    FCBAbs->setText(LocalizedString(4640));
    FCBAbs->move(8, 196);
    FCBAbs->adjustSize();
    SetControlIdent(FCBAbs, TWClass_UserText::PropAbsoluteCoords);
    FCBClip = new TBorlexCheckBox(panel);
    FCBClip->setObjectName(u"CBClip"_s);
    FCBClip->setText(LocalizedString(4642));
    FCBClip->move(8, 222);
    FCBClip->adjustSize();
    SetControlIdent(FCBClip, TWClass_UserText::PropClipText);

    connect(FEDName, &QLineEdit::editingFinished, this, [this] { NameChanged(); });
    connect(FTextMemo, &QPlainTextEdit::textChanged, this, [this] { TextChanged(); });
    connect(FCBClip, &QCheckBox::toggled, this, [this] { ClipChanged(); });
    connect(FCBAbs, &QCheckBox::toggled, this, [this] { AbsoluteChanged(); });
}

void TWFRM_UserText::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    // Looked up anew for each object and cleared for none, so conversions do not go through the
    // chart of an earlier text.
    FDesignAxes = object ? object->ParentSupports<IChartDesignAxes>() : nullptr;
}

void TWFRM_UserText::SetupEdits()
{
    const auto* text = dynamic_cast<const TWClass_UserText*>(FPropBorlex);
    if (!text)
        return;
    FEDName->setText(text->GetUserClassName());
    FREX->SetValue(text->RXPos());
    FREY->SetValue(text->RYPos());
    QString shown = text->Text();
    shown.replace(u"\r"_s, u"\n"_s);
    FTextMemo->setPlainText(shown);
    // Axis values are offered only where the owning chart has design axes.
    const bool allowed = FDesignAxes && FDesignAxes->AllowAbsoluteDesigns();
    // Where axis values are not allowed the box is shown unchecked and disabled, whatever the
    // object holds.
    FCBAbs->setChecked(allowed && text->AbsoluteCoords());
    FCBAbs->setEnabled(allowed);
    FCBClip->setChecked(text->ClipText());
    // Must follow the filling of the name field, because it reads the name from there and not from
    // the object.
    EnableTextMemo();
    SetPositionIncrement();
}

void TWFRM_UserText::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FEDName->setText(LocalizedString(1118));
    FREX->SetValue(0.5);
    FREY->SetValue(1.1);
    FTextMemo->setPlainText(u"Ca"_s);
    // The handlers are held back by the guard, so the memo's state has to be matched to the sample
    // name here.
    EnableTextMemo();
}

void TWFRM_UserText::EnableTextMemo()
{
    // The name is compared in upper case, so "%leg:" anywhere in it switches the memo off as well.
    FTextMemo->setEnabled(!FEDName->text().toUpper().contains(u"%LEG:"_s));
}

void TWFRM_UserText::SetPositionIncrement()
{
    const auto* text = dynamic_cast<const TWClass_UserText*>(FPropBorlex);
    // Axis values move by 1 per step, relative positions by 0.01. Without an object the smaller
    // step applies.
    const double step = text && text->AbsoluteCoords() ? 1.0 : 0.01;
    FREX->SetIncrement(step);
    FREY->SetIncrement(step);
}

void TWFRM_UserText::NameChanged()
{
    auto* text = dynamic_cast<TWClass_UserText*>(FPropBorlex);
    if (InSetup() || !text)
        return;
    const QString name = Ext_TrimRightBlanks(FEDName->text());
    // Stands before the comparison so that the memo follows the name in the field even when there
    // is nothing to store. Blanks at the end do not count as a change: "Note  " equals a stored
    // "Note".
    EnableTextMemo();
    if (name == text->GetUserClassName())
        return;
    text->SetName(name);
    RefreshClassName();
    PropertyChange(201);
}

void TWFRM_UserText::PositionChanged(TBorlexSpinEdit* edit, uint8_t ident)
{
    auto* text = dynamic_cast<TWClass_UserText*>(FPropBorlex);
    // The field refuses, with its message, a text that is no number.
    if (InSetup() || !text || edit->IsEmpty() || !edit->HasValidText())
        return;
    // Reached only with a readable number; an empty or invalid field leaves the stored coordinate
    // as it is.
    const double value = edit->Value();
    if (value == text->GetPVReal(ident))
        return;
    text->SetPVReal(ident, value);
    PropertyChange(201);
}

void TWFRM_UserText::TextChanged()
{
    auto* text = dynamic_cast<TWClass_UserText*>(FPropBorlex);
    if (InSetup() || !text)
        return;
    QString typed = FTextMemo->toPlainText();
    // White space at the end is cut and line ends turned into CR before the comparison, because
    // the stored text has that form. A blank typed after the last word therefore reports nothing
    // until more text follows it.
    while (!typed.isEmpty() && typed.back().isSpace())
        typed.chop(1);
    typed.replace(u"\n"_s, u"\r"_s);
    if (typed == text->Text())
        return;
    text->SetText(typed);
    PropertyChange(201);
}

void TWFRM_UserText::ClipChanged()
{
    auto* text = dynamic_cast<TWClass_UserText*>(FPropBorlex);
    if (InSetup() || !text)
        return;
    text->SetClipText(FCBClip->isChecked());
    PropertyChange(201);
}

void TWFRM_UserText::AbsoluteChanged()
{
    auto* text = dynamic_cast<TWClass_UserText*>(FPropBorlex);
    if (InSetup() || !text)
        return;
    const bool absolute = FCBAbs->isChecked();
    // The flag is stored before the conversion because SetPositionIncrement reads it from the
    // object. Without design axes the flag alone changes and the coordinates keep their numbers.
    text->SetAbsoluteCoords(absolute);
    if (FDesignAxes) {
        // Held until the end of this block, so that showing the converted coordinates is not taken
        // for an entry by PositionChanged.
        const TSetupGuard guard(this);
        if (absolute) {
            text->SetRXPos(FDesignAxes->GetDesignPolyPointX(text->RXPos()));
            text->SetRYPos(FDesignAxes->GetDesignPolyPointY(text->RYPos()));
        } else {
            // The way back: axis values become relative positions again, through the counterparts
            // of the functions used above.
            text->SetRXPos(FDesignAxes->GetDesignPolyPointNormX(text->RXPos()));
            text->SetRYPos(FDesignAxes->GetDesignPolyPointNormY(text->RYPos()));
        }
        // Shown from the object after both conversions, so the fields match what was stored.
        FREX->SetValue(text->RXPos());
        FREY->SetValue(text->RYPos());
        SetPositionIncrement();
    }
    // One report covers the flag and both converted coordinates.
    PropertyChange(201);
}
