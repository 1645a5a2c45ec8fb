#include "gui/TDlgSelDesc.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexListView.h"

#include <QApplication>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TDlgSelDesc::TDlgSelDesc(const QStringList& items, uint16_t captionId, const QString& description,
                         QWidget* parent)
    : TBorlexDlgForm(parent)
{
    setObjectName(u"TDlgSelDesc"_s);
    setWindowTitle(LocalizedString(captionId));
    auto* layout = new QVBoxLayout(this);
    FListView = new TBorlexListView(this);
    FListView->setObjectName(u"ListView"_s);
    FListView->setColumnCount(2);
    FListView->setColumnHidden(1, true);
    FListView->setHeaderHidden(true);
    FListView->setRootIsDecorated(false);
    FListView->setMinimumSize(320, 240);
    TBorlexStringList list;
    for (const QString& item : items)
        list.Add(item);
    FListView->AddDescItems(list);
    if (FListView->FindItemByDesc(description))
        FListView->TrySelectItemByDesc(description);
    else
        FListView->setCurrentItem(nullptr);
    layout->addWidget(FListView);
    AddOKCancelButtons(layout, FButtonOK, FButtonCancel);
    FButtonOK->setDefault(true);
    disconnect(FButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FButtonOK, &QPushButton::clicked, this, [this] { TryAccept(); });
    connect(FListView, &QTreeWidget::itemDoubleClicked, this, [this] { TryAccept(); });
}

QString TDlgSelDesc::SelectedDescription() const
{
    return FListView->SelectedDesc();
}

void TDlgSelDesc::TryAccept()
{
    if (FListView->GetFirstSelected())
        accept();
}

bool SelectDescriptionDialog(const QStringList& items, uint16_t captionId, QString& description,
                             bool& changed)
{
    changed = false;
    TDlgSelDesc dialog(items, captionId, description, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QString chosen = dialog.SelectedDescription();
    if (chosen.compare(description, Qt::CaseInsensitive) != 0) {
        description = chosen;
        changed = true;
    }
    return true;
}

bool SelectDescription(const QStringList& items, uint16_t captionId, QString& description)
{
    bool changed = false;
    return SelectDescriptionDialog(items, captionId, description, changed);
}
