/*
 * Edits the name and the remark of one value matrix, writing each change of text straight into the
 * model object. SetupEdits carries the values the other way, from the model into the controls.
 * Both it and the help mode fill the controls under a TSetupGuard, because setting a text raises
 * the same change signals as typing does.
 */
#include "measurements/ui/TWFRM_MesvalMatrix.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "measurements/model/TW_MesValueMatrix.h"

using namespace Qt::StringLiterals;

TWFRM_MesvalMatrix::TWFRM_MesvalMatrix(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(420, 150);
    QWidget* panel = FindFramePanel();
    FLB1 = new TBorlexLabel(panel);
    FLB1->setObjectName(u"LB1"_s);
    FLB1->SetCaption(LocalizedStringColon(2051));
    FLB1->setGeometry(8, 10, 90, 21);
    FName = new TBorlexEdit(panel);
    FName->setObjectName(u"Edit_FieldNameInput"_s);
    FName->setGeometry(100, 10, 312, 21);
    SetControlIdent(FName, TWClass_MesValueMatrix::PropName);
    FLB2 = new TBorlexLabel(panel);
    FLB2->setObjectName(u"LB2"_s);
    FLB2->SetCaption(LocalizedStringColon(1825));
    FLB2->setGeometry(8, 38, 90, 21);
    FComment = new TBorlexMemo(panel);
    FComment->setObjectName(u"Mem_Comment"_s);
    FComment->setGeometry(100, 38, 312, 104);
    SetControlIdent(FComment, TWClass_MesValueMatrix::PropComment);
    connect(FName, &QLineEdit::textChanged, this, [this](const QString& text) {
        auto* item = dynamic_cast<TWClass_MesValueMatrix*>(GetPropertyClassObject());
        // While the controls are being filled, the text comes from the model or is a sample, so it
        // must be neither stored nor reported as a change.
        if (InSetup() || !item)
            return;
        // The new name has to be stored before RefreshClassName, so that the refreshed caption is
        // not one change behind.
        item->SetName(text);
        RefreshClassName();
        PropertyChange(202);
    });
    connect(FComment, &QPlainTextEdit::textChanged, this, [this] {
        auto* item = dynamic_cast<TWClass_MesValueMatrix*>(GetPropertyClassObject());
        if (InSetup() || !item)
            return;
        // This signal carries no text, unlike that of the line edit, so the remark is read from
        // the control.
        item->SetComment(FComment->toPlainText());
        PropertyChange(202);
    });
}

void TWFRM_MesvalMatrix::SetupEdits()
{
    const auto* item = dynamic_cast<const TWClass_MesValueMatrix*>(GetPropertyClassObject());
    // With no matrix attached the controls keep their present contents.
    if (!item)
        return;
    TSetupGuard guard(this);
    FName->setText(item->Name());
    FComment->setPlainText(item->Comment());
}

void TWFRM_MesvalMatrix::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The guard keeps the sample texts out of a matrix that may be attached to the frame.
    TSetupGuard guard(this);
    FName->setText(LocalizedString(7888) + u" 01"_s);
    FComment->setPlainText(LocalizedString(2778));
}
