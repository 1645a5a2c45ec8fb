#include "gui/TBorlexDlgForm.h"

#include "commands/TW_MessageDialogs.h"
#include "gui/TBorlexButton.h"

#include <QBoxLayout>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

TBorlexDlgForm::TBorlexDlgForm(QWidget* parent) : TBorlexSubForm(parent) {}

void TBorlexDlgForm::AddOKCancelButtons(QBoxLayout* layout, TBorlexButton*& btOK, TBorlexButton*& btCancel)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    QWidget* owner = layout->parentWidget() ? layout->parentWidget() : this;
    btOK = new TBorlexButton(owner);
    btOK->setObjectName(u"BtOK"_s);
    btOK->setText(MessageDialogButtonCaption(mbOK));
    btCancel = new TBorlexButton(owner);
    btCancel->setObjectName(u"BtCancel"_s);
    btCancel->setText(MessageDialogButtonCaption(mbCancel));
    row->addWidget(btOK);
    row->addWidget(btCancel);
    layout->addLayout(row);
    connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
}
