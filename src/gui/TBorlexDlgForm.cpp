/*
 * Builds a dialog's closing button row inside a layout the caller supplies. The OK and Cancel row
 * has to go in first, because Help joins a row only when that row is the layout's last item. The
 * clicks end in QDialog's accept and reject or in CallHelp.
 */
#include "gui/TBorlexDlgForm.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"

#include <QBoxLayout>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

TBorlexDlgForm::TBorlexDlgForm(QWidget* parent) : TBorlexSubForm(parent) {}

void TBorlexDlgForm::AddOKCancelButtons(QBoxLayout* layout, TBorlexButton*& btOK, TBorlexButton*& btCancel)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    // A layout not yet set on a widget has no parentWidget, so the dialog itself then owns the
    // buttons.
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

TBorlexButton* TBorlexDlgForm::AddHelpButton(QBoxLayout* layout)
{
    constexpr uint16_t TextHelp = 2684; // "&Help"
    QWidget* owner = layout->parentWidget() ? layout->parentWidget() : this;
    auto* help = new TBorlexButton(owner);
    help->setObjectName(u"ButtonHelp"_s);
    help->setText(LocalizedString(TextHelp));
    // The & marks the shortcut letter in the caption; a tooltip would show it as a character.
    help->setToolTip(LocalizedString(TextHelp).remove(u'&'));
    help->setIcon(GlyphButtonIcon(GlyphI_Help));
    // In an empty layout, or after an item that is no box layout, Help becomes an item of its own.
    QLayoutItem* last = layout->count() > 0 ? layout->itemAt(layout->count() - 1) : nullptr;
    if (auto* row = last ? qobject_cast<QBoxLayout*>(last->layout()) : nullptr)
        row->addWidget(help);
    else
        layout->addWidget(help);
    connect(help, &QPushButton::clicked, this, [this] { CallHelp(); });
    return help;
}
