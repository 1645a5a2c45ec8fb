/*
 * Edits one measuring method directly in its model object, with one change handler per control.
 * Name, standards and remark are stored with each change of text, whereas the number is stored
 * just when the text is a whole number. An emptied number field is dealt with in a second step,
 * when editing finishes: the stored number is put back and the input refused. SetupEdits and the
 * help mode fill the controls under a TSetupGuard, and the handlers ignore changes made meanwhile.
 */
#include "measurements/ui/TWFRM_MesvalMethod.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexSpinEdit.h"
#include "measurements/model/TW_MesValueMethod.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace TWFRM_MesvalMethodDetail {

TBorlexLabel* AddMethodLabel(QWidget* panel, const QString& name, uint16_t text, int top)
{
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(name);
    label->SetCaption(LocalizedString(text) + u":"_s);
    label->setGeometry(8, top, 110, 21);
    return label;
}

// The edit belongs to the panel; ident is the property number of the method class that the frame
// associates with this control.
TBorlexEdit* AddMethodEdit(QWidget* panel, const QString& name, int top, uint8_t ident)
{
    auto* edit = new TBorlexEdit(panel);
    edit->setObjectName(name);
    edit->setGeometry(120, top, 292, 21);
    TW3PropertyFrame::SetControlIdent(edit, ident);
    return edit;
}

// Called anew in each handler instead of keeping a pointer, so a handler works on the object the
// frame holds at that moment. No object or one of another type gives null, which the callers test.
TWClass_MesValueMethod* MethodOf(const TW3PropertyFrame& frame)
{
    return dynamic_cast<TWClass_MesValueMethod*>(frame.GetPropertyClassObject());
}

} // namespace TWFRM_MesvalMethodDetail

TWFRM_MesvalMethod::TWFRM_MesvalMethod(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_MesvalMethodDetail;
    SetDesignSize(420, 250);
    AutoClassValid = true;
    QWidget* panel = FindFramePanel();
    AddMethodLabel(panel, u"LB1"_s, 7457, 10);
    FMethodName = AddMethodEdit(panel, u"Edt_MethodName"_s, 10, TWClass_MesValueMethod::PropName);
    AddMethodLabel(panel, u"LB2"_s, 7829, 38);
    FMethodNumber = new TBorlexSpinEdit(panel);
    FMethodNumber->setObjectName(u"Edt_MethodNumber"_s);
    FMethodNumber->setGeometry(120, 38, 100, 21);
    FMethodNumber->SetSpinValueType(vtInteger);
    SetControlIdent(FMethodNumber, TWClass_MesValueMethod::PropIdent);
    AddMethodLabel(panel, u"LB3"_s, 7452, 66);
    FMethodDIN = AddMethodEdit(panel, u"Edt_MethodDIN"_s, 66, TWClass_MesValueMethod::PropDIN);
    AddMethodLabel(panel, u"LB4"_s, 7454, 94);
    FMethodEU = AddMethodEdit(panel, u"Edt_MethodEU"_s, 94, TWClass_MesValueMethod::PropEU);
    AddMethodLabel(panel, u"LB5"_s, 7455, 122);
    FMethodISO = AddMethodEdit(panel, u"Edt_MethodISO"_s, 122, TWClass_MesValueMethod::PropISO);
    AddMethodLabel(panel, u"LB6"_s, 6802, 150);
    FComment = new TBorlexMemo(panel);
    FComment->setObjectName(u"Mem_Comment"_s);
    FComment->setGeometry(120, 150, 292, 92);
    SetControlIdent(FComment, TWClass_MesValueMethod::PropComment);

    connect(FMethodName, &QLineEdit::textChanged, this, [this](const QString& text) {
        TWClass_MesValueMethod* method = MethodOf(*this);
        if (InSetup() || !method)
            return;
        method->SetName(text);
        RefreshClassName();
        PropertyChange(202);
    });
    // The signal belongs to the line edit inside the spin edit, hence Editor(). Typing 12 into the
    // empty field stores 1 and then 12; clearing the field in one go stores nothing, so the method
    // still has 12.
    connect(FMethodNumber->Editor(), &QLineEdit::textChanged, this, [this] {
        TWClass_MesValueMethod* method = MethodOf(*this);
        // What is no whole number is refused when the field is left; the stored number stays.
        if (InSetup() || !method || FMethodNumber->IsEmpty() || !FMethodNumber->HasValidText())
            return;
        method->SetIdent(FMethodNumber->IntValue());
    });
    // An empty number is no whole number either: refused as the edit refuses other texts.
    connect(FMethodNumber->Editor(), &QLineEdit::editingFinished, this, [this] {
        const TWClass_MesValueMethod* method = MethodOf(*this);
        // Anything but an empty field ends here, since other unsuitable texts are refused by the
        // edit itself.
        if (InSetup() || !method || !FMethodNumber->IsEmpty())
            return;
        {
            // The guard lives in a block of its own: the number is restored without being taken
            // for input, and setup mode is over again before the refusal starts. Since the field
            // is filled by then, a repeated editingFinished would stop at the test for emptiness
            // above.
            TSetupGuard guard(this);
            FMethodNumber->SetText(QString::number(method->Ident()));
        }
        RefuseEditValueAt(FMethodNumber, LocalizedString(6067));
    });
    // The three standards differ just in the setter, so it is passed as a member function pointer.
    // The inner lambda copies it, because the connection outlives both the parameter and
    // bindStandard itself.
    const auto bindStandard = [this](TBorlexEdit* edit,
                                     void (TWClass_MesValueMethod::*setter)(const QString&)) {
        connect(edit, &QLineEdit::textChanged, this, [this, setter](const QString& text) {
            TWClass_MesValueMethod* method = MethodOf(*this);
            // The arrow-star form calls the chosen setter on the current method; for the DIN edit
            // this amounts to method->SetDIN(text).
            if (!InSetup() && method)
                (method->*setter)(text);
        });
    };
    bindStandard(FMethodDIN, &TWClass_MesValueMethod::SetDIN);
    bindStandard(FMethodEU, &TWClass_MesValueMethod::SetEU);
    bindStandard(FMethodISO, &TWClass_MesValueMethod::SetISO);
    connect(FComment, &QPlainTextEdit::textChanged, this, [this] {
        TWClass_MesValueMethod* method = MethodOf(*this);
        if (InSetup() || !method)
            return;
        // The memo's change signal has no text argument, so the whole remark is fetched from the
        // control each time.
        method->SetComment(FComment->toPlainText());
        PropertyChange(202);
    });
}

void TWFRM_MesvalMethod::SetupEdits()
{
    const TWClass_MesValueMethod* method = TWFRM_MesvalMethodDetail::MethodOf(*this);
    if (!method)
        return;
    // Without the guard the first setText would already run the name handler and report a change
    // although nobody has typed.
    TSetupGuard guard(this);
    FMethodName->setText(method->Name());
    FMethodNumber->SetText(QString::number(method->Ident()));
    FMethodDIN->setText(method->DIN());
    FMethodEU->setText(method->EU());
    FMethodISO->setText(method->ISO());
    FComment->setPlainText(method->Comment());
}

void TWFRM_MesvalMethod::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Sample values such as the number 12 are for display; under the guard they do not reach an
    // attached method.
    TSetupGuard guard(this);
    FMethodName->setText(LocalizedString(6575) + u" 01"_s);
    FMethodNumber->SetText(u"12"_s);
    FMethodDIN->setText(u"DIN 4711-1"_s);
    FMethodEU->setText(u"EN 1348"_s);
    FMethodISO->setText(u"ISO 19123"_s);
    FComment->setPlainText(LocalizedString(2778));
}
