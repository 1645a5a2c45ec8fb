/*
 * Lets the user pick one method from a searchable two-column list and copies it into an object of
 * the caller. Each change of the search text rebuilds the rows, and each row carries the index of
 * its method in the collection, which leads from the selection back to the method. OK and double
 * click both pass through the same check before the dialog closes. The collection is only pointed
 * to, so it must outlive the dialog.
 */
#include "measurements/ui/TDlgSelectMethod.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEdit.h"
#include "measurements/model/TW_MesValueExtensions.h"
#include "measurements/model/TW_MesValueMethod.h"
#include "measurements/model/TW_MesValueMethods.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TDlgSelectMethod::TDlgSelectMethod(const TWClass_MesValueMethods* methods, const QString& caption,
                                   QWidget* parent)
    : TBorlexDlgForm(parent), FMethods(methods)
{
    setObjectName(u"TDlgSelectMethod"_s);
    setWindowTitle(caption);
    resize(420, 380);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* searchRow = new QHBoxLayout;
    auto* searchLabel = new QLabel(LocalizedStringColon(1693), this);
    FSearch = new TBorlexEdit(this);
    FSearch->setObjectName(u"EDSearch"_s);
    searchLabel->setBuddy(FSearch);
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(FSearch, 1);
    layout->addLayout(searchRow);
    FNames = new QTreeWidget(this);
    FNames->setObjectName(u"lbNames"_s);
    FNames->setRootIsDecorated(false);
    FNames->setColumnCount(2);
    FNames->setHeaderLabels({u"Name"_s, u"DIN"_s});
    FNames->header()->resizeSection(0, 300);
    FNames->header()->resizeSection(1, 85);
    FNames->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    layout->addWidget(FNames, 1);
    AddOKCancelButtons(layout, FButtonOK, FButtonCancel);
    FButtonOK->setText(LocalizedString(1651));
    FButtonCancel->setText(LocalizedString(1652));
    FButtonOK->setDefault(true);
    // OK closes only with a chosen method.
    disconnect(FButtonOK, nullptr, this, nullptr);
    // Must follow the disconnect, which removes every connection from this button to the dialog;
    // made earlier, this one would be lost as well.
    connect(FButtonOK, &QAbstractButton::clicked, this, [this] { Confirm(); });
    connect(FSearch, &QLineEdit::textChanged, this, [this](const QString& text) { Fill(text); });
    connect(FNames, &QTreeWidget::itemDoubleClicked, this, [this] { Confirm(); });
    Fill(QString());
    FSearch->setFocus();
}

void TDlgSelectMethod::Fill(const QString& search)
{
    // Clearing also drops the selection, so after a change of the search text a row has to be
    // selected again before OK works.
    FNames->clear();
    const QString text = search.trimmed();
    for (qsizetype i = 0; FMethods && i < FMethods->Count(); ++i) {
        const TWClass_MesValueMethod* method = FMethods->Method(i);
        // Only the standard is searched, not the name; a method with an empty standard shows up
        // only while the search is empty.
        if (!method || (!text.isEmpty() && !method->DIN().contains(text, Qt::CaseInsensitive)))
            continue;
        auto* row = new QTreeWidgetItem(FNames, {method->Name(), method->DIN()});
        row->setTextAlignment(1, Qt::AlignCenter);
        // The collection index is stored because the row number differs once methods are skipped:
        // if the search leaves methods 2 and 5, they stand in rows 0 and 1 but carry 2 and 5.
        row->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<qlonglong>(i)));
    }
}

const TWClass_MesValueMethod* TDlgSelectMethod::SelectedMethod() const
{
    const QTreeWidgetItem* row = FNames->currentItem();
    // A current row can exist without being selected, so both are asked for.
    if (!row || !row->isSelected() || !FMethods)
        return nullptr;
    return FMethods->Method(row->data(0, Qt::UserRole).toLongLong());
}

void TDlgSelectMethod::Confirm()
{
    if (SelectedMethod())
        accept();
}

bool TDlgSelectMethod::Execute(const QString& caption, TWClass_MesValueMethod& method)
{
    const TWClass_MesValueExtensions* extensions = MesValueExtensions();
    // Without extensions the list stays empty, Confirm never accepts, and the dialog can only be
    // cancelled.
    TDlgSelectMethod dialog(extensions ? extensions->Methods() : nullptr, caption,
                            QApplication::activeWindow());
    dialog.MoveToParentCenter();
    if (dialog.exec() != QDialog::Accepted || !dialog.SelectedMethod())
        return false;
    method.AssignClass(dialog.SelectedMethod());
    return true;
}
