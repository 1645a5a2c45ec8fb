/*
 * Connects input controls to properties of the model object in both directions. A bind function
 * tags its control with the ident, hangs a fill closure on it as a dynamic property and connects
 * the change signal to a lambda that writes the control's value into the object. FillBoundControls
 * later looks for that dynamic property and runs the closures. Filling raises the same signals as
 * typing, so the frame's set-up state keeps the directions apart: while a TSetupGuard lives, the
 * write lambdas return at once. The object is asked from the frame at each call, so bindings
 * survive a change of object.
 */
#include "gui/TW3PropertyBinders.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexCxNumericEdit.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TW3PropertyFrame.h"

#include <QCheckBox>
#include <QLineEdit>

#include <cmath>

namespace TW3PropertyBindersDetail {

// What fills a bound control, kept on the control.
const char* const FillerProperty = "borlexBinder";

using TFiller = std::function<void(const TW_Borlex& object)>;

// Puts the closure in a heap object, so that a plain void pointer to it fits into a QVariant.
struct TFillerHolder
{
    TFiller Fill;
};

// The control owns the holder: it is deleted when the control emits destroyed. Binding a control
// twice replaces the filler that runs, but the signal connections of both bindings stay and both
// write.
void SetFiller(QWidget* control, TFiller fill)
{
    auto* holder = new TFillerHolder{std::move(fill)};
    control->setProperty(FillerProperty, QVariant::fromValue(static_cast<void*>(holder)));
    QObject::connect(control, &QObject::destroyed, [holder] { delete holder; });
}

// Writes through write when the frame is not filling itself, then follows up and reports.
template <class Write>
auto Writer(TW3PropertyFrame* frame, uint16_t changeCode, TBindFollowUp followUp, Write write)
{
    // The parameter pack lets one lambda serve signals with different arguments (text, checked
    // state, index). The arguments are dropped; write reads the control itself.
    return [frame, changeCode, followUp = std::move(followUp), write](auto&&...) {
        TW_Borlex* object = frame->GetPropertyClassObject();
        if (frame->InSetup() || !object)
            return;
        write(*object);
        if (followUp)
            followUp();
        // Reported last, so that whoever hears of the change finds the follow-up's effects already
        // in place.
        frame->PropertyChange(changeCode);
    };
}

// An emptied number field left by the user gets the stored value back, with the refusal at it.
template <class Empty, class Fill>
void RefuseEmptied(TW3PropertyFrame* frame, QWidget* edit, bool integers, Empty empty, Fill fill)
{
    // A field with text in it is left alone. If 12 is stored and the user deletes both digits, the
    // write lambda stores nothing, so 12 is still there to be shown again.
    const TW_Borlex* object = frame->GetPropertyClassObject();
    if (frame->InSetup() || !object || !empty())
        return;
    {
        // Filling changes the text and would run the write lambda; the guard holds that off. Its
        // block ends before the refusal, so set-up is over again when RefuseEditValueAt runs.
        const TW3PropertyFrame::TSetupGuard guard(frame);
        fill(*object);
    }
    RefuseEditValueAt(edit, LocalizedString(integers ? 6067 : 6064));
}

// For the text "  A 1  ", btr_TrimRight gives "  A 1", btr_Trim gives "A 1" and btr_NoTrim changes
// nothing.
QString Trimmed(const QString& text, TBindTrim trim)
{
    switch (trim) {
    case btr_TrimRight: {
        // Counts back from the end; a text of blanks alone reaches 0 and becomes an empty string.
        qsizetype end = text.size();
        while (end > 0 && text.at(end - 1).isSpace())
            --end;
        return text.left(end);
    }
    case btr_Trim:
        return text.trimmed();
    case btr_NoTrim:
        break;
    }
    return text;
}

} // namespace TW3PropertyBindersDetail

using namespace TW3PropertyBindersDetail;

void BindText(TW3PropertyFrame* frame, QLineEdit* edit, uint8_t ident, TBindTrim trim, uint16_t changeCode,
              TBindFollowUp followUp)
{
    TW3PropertyFrame::SetControlIdent(edit, ident);
    SetFiller(edit, [edit, ident](const TW_Borlex& object) { edit->setText(object.GetPVString(ident)); });
    QObject::connect(edit, &QLineEdit::textChanged, frame,
                     Writer(frame, changeCode, std::move(followUp), [edit, ident, trim](TW_Borlex& object) {
                         // Only the stored copy is trimmed. The field keeps what was typed, so a
                         // blank between two words is not taken away while the user is still
                         // typing.
                         object.SetPVString(ident, Trimmed(edit->text(), trim));
                     }));
}

void BindNumber(TW3PropertyFrame* frame, TBorlexSpinEdit* edit, uint8_t ident, uint16_t changeCode,
                TBindFollowUp followUp)
{
    TW3PropertyFrame::SetControlIdent(edit, ident);
    // Shared by the filler and the handler for an emptied field, so both show the value in the
    // same form. The value type is asked at each call, so it may be set after binding.
    const auto fill = [edit, ident](const TW_Borlex& object) {
        if (edit->SpinValueType() == vtFloat)
            edit->SetValue(object.GetPVReal(ident));
        else
            edit->SetIntValue(object.GetPVInt32(ident));
    };
    SetFiller(edit, fill);
    // The signal comes from the inner line edit, while ident and filler sit on the spin edit
    // itself, which is where FillBoundControls finds them.
    QObject::connect(edit->Editor(), &QLineEdit::textChanged, frame,
                     Writer(frame, changeCode, std::move(followUp), [edit, ident](TW_Borlex& object) {
                         // A text that is no number, or none, is refused when the field is left.
                         if (edit->IsEmpty() || !edit->HasValidText())
                             return;
                         if (edit->SpinValueType() == vtFloat)
                             object.SetPropertyValue(ident, TWVariant::FromDouble(edit->Value()));
                         else
                             object.SetPropertyValue(ident, TWVariant::FromInt32(edit->IntValue()));
                     }));
    // Qt emits editingFinished on Enter and on loss of focus, so an empty text is tolerated during
    // typing and dealt with only here.
    QObject::connect(edit->Editor(), &QLineEdit::editingFinished, frame, [frame, edit, fill] {
        ApplicationRunGuarded([frame, edit, fill] {
            RefuseEmptied(
                frame, edit, edit->SpinValueType() != vtFloat, [edit] { return edit->IsEmpty(); }, fill);
        });
    });
}

// 2.5 gives 25; 0.25 gives 2.5 and so 2, while 0.75 gives 7.5 and so 8.
int32_t TenthsOfMillimetres(double millimetres)
{
    // The default rounding mode rounds halves to the even neighbour.
    return int32_t(std::nearbyint(millimetres * 10));
}

void BindTenths(TW3PropertyFrame* frame, TBorlexSpinEdit* edit, uint8_t ident, TBindChangeCode changeCode,
                TBindFollowUp followUp)
{
    TW3PropertyFrame::SetControlIdent(edit, ident);
    const auto fill = [edit, ident](const TW_Borlex& object) {
        const int32_t tenths = object.GetPVInt32(ident);
        if (edit->SpinValueType() == vtFloat)
            edit->SetValue(tenths / 10.0);
        else
            edit->SetIntValue(tenths / 10);
    };
    SetFiller(edit, fill);
    // Not built with Writer, because a value equal to the stored one has to end here before the
    // follow-up and the report.
    QObject::connect(edit->Editor(), &QLineEdit::textChanged, frame,
                     [frame, edit, ident, changeCode = std::move(changeCode), followUp = std::move(followUp)] {
                         ApplicationRunGuarded([&] {
                             TW_Borlex* object = frame->GetPropertyClassObject();
                             // A text that is no number, or none, is refused when the field is left.
                             if (frame->InSetup() || !object || edit->IsEmpty() || !edit->HasValidText() ||
                                 !edit->TypedTextRefusal().isEmpty())
                                 return;
                             const int32_t tenths = TenthsOfMillimetres(edit->Value());
                             // With 25 stored, adding a zero to "2.5" changes the text but gives
                             // 25 again, so no report goes out.
                             if (tenths == object->GetPVInt32(ident))
                                 return;
                             object->SetPropertyValue(ident, TWVariant::FromInt32(tenths));
                             if (followUp)
                                 followUp();
                             // Asked after the write and the follow-up, so it sees the new value;
                             // without a function the code is 0.
                             frame->PropertyChange(changeCode ? changeCode() : uint16_t(0));
                         });
                     });
    QObject::connect(edit->Editor(), &QLineEdit::editingFinished, frame, [frame, edit, fill] {
        ApplicationRunGuarded([frame, edit, fill] {
            RefuseEmptied(
                frame, edit, edit->SpinValueType() != vtFloat, [edit] { return edit->IsEmpty(); }, fill);
        });
    });
}

void BindNumber(TW3PropertyFrame* frame, TBorlexCxNumericEdit* edit, uint8_t ident, uint16_t changeCode,
                TBindFollowUp followUp)
{
    TW3PropertyFrame::SetControlIdent(edit, ident);
    const auto fill = [edit, ident](const TW_Borlex& object) { edit->SetValue(object.GetPVReal(ident)); };
    SetFiller(edit, fill);
    // An empty text is 0 only where 0 shows as an empty text.
    const auto emptied = [edit] { return !edit->Properties().EmptyZero && edit->text().trimmed().isEmpty(); };
    // This editor is a line edit itself, so its own signals are used.
    QObject::connect(edit, &QLineEdit::textChanged, frame,
                     Writer(frame, changeCode, std::move(followUp), [edit, ident, emptied](TW_Borlex& object) {
                         // A text that is no number, or none, is refused when the field is left.
                         if (emptied() || !edit->Properties().IsValidEditValue(edit->text()))
                             return;
                         // Any one of the three settings makes the stored value a double. With
                         // Decimals 2 a typed 1.5 is stored as 1.5; with Decimals 0 and neither
                         // flag set, the integer value is stored.
                         if (edit->Properties().Decimals > 0 || edit->Properties().General ||
                             edit->Properties().Exponent)
                             object.SetPropertyValue(ident, TWVariant::FromDouble(edit->GetValue()));
                         else
                             object.SetPropertyValue(ident, TWVariant::FromInt32(edit->GetIntValue()));
                     }));
    QObject::connect(edit, &QLineEdit::editingFinished, frame, [frame, edit, fill, emptied] {
        ApplicationRunGuarded([frame, edit, fill, emptied] {
            const TBorlexCxNumericEditProperties& properties = edit->Properties();
            // The reverse of the test used for writing, so the refusal text fits the kind of
            // number the field takes.
            RefuseEmptied(frame, edit, properties.Decimals <= 0 && !properties.General && !properties.Exponent,
                          emptied, fill);
        });
    });
}

void BindCheckBox(TW3PropertyFrame* frame, QCheckBox* checkBox, uint8_t ident, uint16_t changeCode,
                  TBindFollowUp followUp)
{
    TW3PropertyFrame::SetControlIdent(checkBox, ident);
    SetFiller(checkBox, [checkBox, ident](const TW_Borlex& object) {
        checkBox->setChecked(object.GetPVBoolean(ident));
    });
    // toggled also comes when the filler calls setChecked; the set-up state is what tells that
    // from a click.
    QObject::connect(checkBox, &QCheckBox::toggled, frame,
                     Writer(frame, changeCode, std::move(followUp), [checkBox, ident](TW_Borlex& object) {
                         object.SetPVBoolean(ident, checkBox->isChecked());
                     }));
}

void BindDescriptorCombo(TW3PropertyFrame* frame, TBorlexComboBox* combo, uint8_t ident, bool numeric,
                         uint16_t changeCode, TBindFollowUp followUp)
{
    TW3PropertyFrame::SetControlIdent(combo, ident);
    // numeric has to fit the property's type, as it picks the getter here and the setter below.
    SetFiller(combo, [combo, ident, numeric](const TW_Borlex& object) {
        if (numeric)
            combo->SetSelectedNumericDescriptor(object.GetPVInt32(ident));
        else
            combo->SetSelectedDescriptor(object.GetPVString(ident));
    });
    QObject::connect(
        combo, &QComboBox::currentIndexChanged, frame,
        Writer(frame, changeCode, std::move(followUp), [combo, ident, numeric](TW_Borlex& object) {
            if (numeric)
                object.SetPropertyValue(ident, TWVariant::FromInt32(combo->SelectedNumericDescriptor()));
            else
                object.SetPVString(ident, combo->SelectedDescriptor());
        }));
}

void FillBoundControls(TW3PropertyFrame* frame)
{
    const TW_Borlex* object = frame ? frame->GetPropertyClassObject() : nullptr;
    if (!object)
        return;
    // Nests inside the guard of RunSetupEdits; when called alone, this one keeps filled values
    // from being written straight back.
    TW3PropertyFrame::TSetupGuard guard(frame);
    // findChildren goes through the whole tree below the frame, including sub-frames' controls and
    // the inner parts of compound controls, so the list has to be sifted.
    for (QWidget* control : frame->findChildren<QWidget*>()) {
        const QVariant holder = control->property(FillerProperty);
        if (!holder.isValid())
            continue;
        // Controls of sub-frames are filled by their own frame.
        const QWidget* owner = control->parentWidget();
        // Climbs to the nearest property frame above the control. An edit on this frame's panel
        // ends at this frame and is filled; one on a sub-frame's panel ends at the sub-frame and
        // is passed over.
        while (owner && owner != frame && !dynamic_cast<const TW3PropertyFrame*>(owner))
            owner = owner->parentWidget();
        // The cast relies on SetFiller being the only writer of this dynamic property.
        if (owner == frame)
            static_cast<TFillerHolder*>(holder.value<void*>())->Fill(*object);
    }
}
