/*
 * Asks a modal question with two answers and hands the outcome back as a number.
 * ExecuteTwoChoiceDialog keeps the dialog on its own stack, centres it, and asks for the choice
 * only when exec reports acceptance.
 */
#include "editor/ui/TSelIsTwo.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TSelIsTwo::TSelIsTwo(uint16_t captionText, uint16_t firstText, uint16_t secondText, QWidget* parent)
    : TBorlexDlgForm(parent)
{
    setObjectName(u"SelIsTwo"_s);
    setWindowTitle(LocalizedString(captionText));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(this);
    auto* choices = new QVBoxLayout(group);
    RBFirst = new QRadioButton(LocalizedString(firstText), group);
    RBFirst->setObjectName(u"RBFirst"_s);
    RBSecond = new QRadioButton(LocalizedString(secondText), group);
    RBSecond->setObjectName(u"RBSecond"_s);
    // Both buttons have the group as parent, so Qt keeps them exclusive. With one checked from the
    // start, Choice need test only the second.
    RBFirst->setChecked(true);
    choices->addWidget(RBFirst);
    choices->addWidget(RBSecond);
    layout->addWidget(group);
    // This call fills both button pointers, so the captions must come after it.
    AddOKCancelButtons(layout, ButtonOK, ButtonCancel);
    ButtonOK->setText(LocalizedString(1651));
    ButtonCancel->setText(LocalizedString(1652));
}

int TSelIsTwo::Choice() const
{
    return RBSecond->isChecked() ? 2 : 1;
}

int ExecuteTwoChoiceDialog(uint16_t captionText, uint16_t firstText, uint16_t secondText, QWidget* parent)
{
    TSelIsTwo dialog(captionText, firstText, secondText, parent);
    dialog.MoveToParentCenter();
    return dialog.exec() == QDialog::Accepted ? dialog.Choice() : 0;
}
