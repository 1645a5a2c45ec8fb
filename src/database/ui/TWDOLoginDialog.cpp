/*
 * Asks for a user name and password in a modal dialog and hands them back through reference
 * parameters. The static Execute drives it: it creates the form, lets Prepare fill it and choose
 * the starting edit, runs it, and reads the edits before deleting it. Showing the form cuts the
 * database name to the panel width and applies the chosen focus, so Prepare has to run before
 * exec().
 */
#include "database/ui/TWDOLoginDialog.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"

#include <QFontMetrics>

using namespace Qt::StringLiterals;

namespace TWDOLoginDialogDetail {

constexpr int Width = 320;
constexpr int LabelLeft = 8;
constexpr int EditLeft = 110;

} // namespace TWDOLoginDialogDetail

using namespace TWDOLoginDialogDetail;

TWDOLoginDialog::TWDOLoginDialog(QWidget* parent) : TBorlexDlgForm(parent)
{
    setObjectName(u"TWDOLoginDialog"_s);
    FPanel = new TBorlexPanel(this);
    FPanel->setObjectName(u"Panel"_s);
    FPanel->SetPanelStyle(wps_Lowered);
    FPanel->setGeometry(8, 8, Width - 16, 94);
    FLBDatabase = new TBorlexLabel(FPanel);
    FLBDatabase->setObjectName(u"LBDatabase"_s);
    FLBDatabase->move(LabelLeft, 8);
    FDatabaseName = new TBorlexLabel(FPanel);
    FDatabaseName->setObjectName(u"DatabaseName"_s);
    FDatabaseName->move(EditLeft, 8);
    FLBUserName = new TBorlexLabel(FPanel);
    FLBUserName->setObjectName(u"LBUserName"_s);
    FLBUserName->move(LabelLeft, 38);
    FUserName = new TBorlexEdit(FPanel);
    FUserName->setObjectName(u"UserName"_s);
    // The width leaves 8 pixels free at the panel's right edge: 320 - 16 - 110 - 8 = 186, so the
    // edit spans 110 to 296 in a panel 304 wide.
    FUserName->setGeometry(EditLeft, 34, Width - 16 - EditLeft - 8, 21);
    FUserName->setMaxLength(MaxEntryLength);
    FLBPassword = new TBorlexLabel(FPanel);
    FLBPassword->setObjectName(u"LBPassword"_s);
    FLBPassword->move(LabelLeft, 66);
    FPassword = new TBorlexEdit(FPanel);
    FPassword->setObjectName(u"Password"_s);
    FPassword->setGeometry(EditLeft, 62, Width - 16 - EditLeft - 8, 21);
    FPassword->setMaxLength(MaxEntryLength);
    FPassword->setEchoMode(QLineEdit::Password);
    FOKButton = new TBorlexButton(this);
    FOKButton->setObjectName(u"OKButton"_s);
    FOKButton->setGeometry(Width - 176, 110, 80, 25);
    FOKButton->setDefault(true);
    FCancelButton = new TBorlexButton(this);
    FCancelButton->setObjectName(u"CancelButton"_s);
    FCancelButton->setGeometry(Width - 88, 110, 80, 25);
    connect(FOKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(FCancelButton, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(Width, 143);
    // Comes last because it sets captions on labels and buttons that must exist by then.
    SetControlText();
}

void TWDOLoginDialog::SetControlText()
{
    FLBDatabase->SetCaption(LocalizedStringColon(2324));
    FLBUserName->SetCaption(LocalizedStringColon(3001));
    FLBPassword->SetCaption(LocalizedStringColon(2503));
    FOKButton->setText(LocalizedString(1651));
    FCancelButton->setText(LocalizedString(1652));
}

void TWDOLoginDialog::SetDatabaseName(const QString& name)
{
    // The uncut name is kept because the label may hold only part of it, and showEvent needs the
    // whole text to cut again.
    FFullName = name;
    // A long name is cut where the panel ends.
    const int room = FPanel->contentsRect().width() - FDatabaseName->x() - 5;
    const QFontMetrics metrics(FDatabaseName->font());
    QString shown = name;
    // Drops one character at a time from the end, with no ellipsis. The empty check ends the loop
    // even when room is zero or negative.
    while (!shown.isEmpty() && metrics.horizontalAdvance(shown) > room)
        shown.chop(1);
    FDatabaseName->SetCaption(shown);
}

QString TWDOLoginDialog::DatabaseNameShown() const
{
    return FDatabaseName->text();
}

void TWDOLoginDialog::Prepare(const QString& databaseName, const QString& userName, bool userNameEditable)
{
    SetDatabaseName(databaseName);
    FUserName->setText(userName);
    FUserName->setEnabled(userNameEditable);
    // Depends on the user name alone, not on userNameEditable. With an empty, locked user name
    // this points to a disabled edit, which showEvent then leaves without focus.
    FInitialFocus = userName.isEmpty() ? static_cast<QWidget*>(FUserName) : static_cast<QWidget*>(FPassword);
}

void TWDOLoginDialog::showEvent(QShowEvent* event)
{
    TBorlexDlgForm::showEvent(event);
    // Measures again from the full name, with the label font and panel width in force at showing.
    SetDatabaseName(FFullName);
    if (FInitialFocus && FInitialFocus->isEnabled())
        FInitialFocus->setFocus();
}

bool TWDOLoginDialog::Execute(const QString& databaseName, QString& userName, QString& password,
                              bool userNameEditable)
{
    TWDOLoginDialog* dialog = CreateBorlexForm<TWDOLoginDialog>(ActiveProgramForm());
    dialog->Prepare(databaseName, userName, userNameEditable);
    dialog->setWindowTitle(LocalizedString(2324));
    dialog->MoveToParentCenter();
    const bool ok = dialog->exec() == QDialog::Accepted;
    // On Cancel the caller's userName and password keep their values.
    if (ok) {
        // Only trailing blanks go; leading ones stay part of the entry.
        userName = Ext_TrimRightBlanks(dialog->UserName()->text());
        password = Ext_TrimRightBlanks(dialog->Password()->text());
    }
    delete dialog;
    return ok;
}
