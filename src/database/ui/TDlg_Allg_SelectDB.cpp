/*
 * Lets the user choose one database name from those known to the application. SelectDatabaseDialog
 * fills the list, runs the dialog and passes the chosen name back. The OK button follows the
 * selection through UpdateButtons, and both the button and a double click end in ButtonOkClick,
 * which stores the name and accepts.
 */
#include "database/ui/TDlg_Allg_SelectDB.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Databases.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TDlg_Allg_SelectDB::TDlg_Allg_SelectDB(QWidget* parent) : TBorlexDlgForm(parent)
{
    resize(360, 320);
    auto* layout = new QVBoxLayout(this);
    auto* label = new TBorlexLabel(this);
    label->setObjectName(u"LBDB"_s);
    label->SetCaption(LocalizedString(2054));
    layout->addWidget(label);
    FDBListView = new TBorlexListView(this);
    FDBListView->setObjectName(u"DBListView"_s);
    FDBListView->setColumnCount(1);
    FDBListView->header()->hide();
    FDBListView->setRootIsDecorated(false);
    layout->addWidget(FDBListView);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    FButtonOk = new TBorlexButton(this);
    FButtonOk->setObjectName(u"ButtonOk"_s);
    FButtonOk->setText(LocalizedString(1651));
    FButtonOk->setDefault(true);
    FButtonCancel = new TBorlexButton(this);
    FButtonCancel->setObjectName(u"ButtonCancel"_s);
    FButtonCancel->setText(LocalizedString(1652));
    buttons->addWidget(FButtonOk);
    buttons->addWidget(FButtonCancel);
    layout->addLayout(buttons);
    connect(FDBListView, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    // The double click obeys the same condition as the button, so it cannot confirm while OK is
    // disabled.
    connect(FDBListView, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (FButtonOk->isEnabled())
            ButtonOkClick();
    });
    connect(FButtonOk, &QPushButton::clicked, this, [this] { ButtonOkClick(); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
    // The list is still empty here, so OK starts disabled.
    UpdateButtons();
}

// The child widgets are deleted by the base class destructor, which runs after this body. The
// connections must be cut here, or a late selection change would call UpdateButtons on members
// that no longer exist.
TDlg_Allg_SelectDB::~TDlg_Allg_SelectDB()
{
    // The list's selection changes while the children go; this part of the dialog is gone then.
    FDBListView->disconnect(this);
}

// Can be called again to refresh the names. Without an application object the list stays empty and
// OK disabled.
void TDlg_Allg_SelectDB::FillDatabases()
{
    FDBListView->clear();
    TWClass_BorlexApplication* application = BorlexApplication();
    if (application) {
        TBorlexStringList names;
        // The two type bits are combined into one mask, so the names of both database types come
        // back in a single list.
        application->Databases()->GetDBNames(
            WDO_DataBaseTypeBit(ADO_DataBase) | WDO_DataBaseTypeBit(FDC_DataBase), false, names);
        for (int i = 0; i < names.Count(); ++i)
            FDBListView->addTopLevelItem(new QTreeWidgetItem(QStringList{names.Strings(i)}));
    }
    // Sets the button from the final state of the list, whether or not filling it has reported a
    // selection change.
    UpdateButtons();
}

void TDlg_Allg_SelectDB::UpdateButtons()
{
    FButtonOk->setEnabled(!FDBListView->selectedItems().isEmpty());
}

// The selection is tested here as well, so a direct call with nothing chosen leaves the dialog
// open and FSelected unchanged.
void TDlg_Allg_SelectDB::ButtonOkClick()
{
    const QList<QTreeWidgetItem*> selected = FDBListView->selectedItems();
    if (selected.isEmpty())
        return;
    // One name is returned: if several rows were selected, the first of the returned items counts.
    FSelected = selected.first()->text(0);
    accept();
}

// captionId is the number of a localized text used as the window title. On cancel the result is
// false and databaseName keeps its value.
bool SelectDatabaseDialog(uint16_t captionId, QString& databaseName)
{
    auto* dialog = CreateBorlexForm<TDlg_Allg_SelectDB>(ActiveProgramForm());
    dialog->setWindowTitle(LocalizedString(captionId));
    dialog->FillDatabases();
    dialog->MoveToParentCenter();
    const bool ok = dialog->exec() == QDialog::Accepted;
    // The name is read while the dialog still exists, since it is deleted below on both paths.
    if (ok)
        databaseName = dialog->SelectedDatabase();
    delete dialog;
    return ok;
}
