#pragma once

#include "gui/TBorlexDlgForm.h"

class TBorlexButton;
class TBorlexEdit;
class TBorlexLabel;
class TBorlexPanel;

// The login to a database: the database's name, the user name and the password (both at most 31
// characters, the password shown as '*'). Installed as the connection layer's login dialog.
class TWDOLoginDialog : public TBorlexDlgForm
{
public:
    explicit TWDOLoginDialog(QWidget* parent = nullptr);

    // The most characters either edit takes.
    static constexpr int MaxEntryLength = 31;

    void SetControlText() override;
    // The name, cut to the width of its panel.
    void SetDatabaseName(const QString& name);
    QString DatabaseNameShown() const;
    // The user-name edit is enabled only when editable; the focus starts in it when the user name
    // is empty, else in the password edit.
    void Prepare(const QString& databaseName, const QString& userName, bool userNameEditable);

    TBorlexEdit* UserName() const { return FUserName; }
    TBorlexEdit* Password() const { return FPassword; }
    TBorlexButton* OKButton() const { return FOKButton; }
    TBorlexButton* CancelButton() const { return FCancelButton; }
    TBorlexLabel* DatabaseNameLabel() const { return FDatabaseName; }
    // The edit that gets the focus when the dialog shows.
    QWidget* InitialFocus() const { return FInitialFocus; }

    // The dialog, modal, centred on the active window; true on OK with the entries right-trimmed.
    static bool Execute(const QString& databaseName, QString& userName, QString& password,
                        bool userNameEditable);

protected:
    void showEvent(QShowEvent* event) override;

private:
    TBorlexPanel* FPanel = nullptr;
    TBorlexLabel* FLBDatabase = nullptr;
    TBorlexLabel* FDatabaseName = nullptr;
    TBorlexLabel* FLBUserName = nullptr;
    TBorlexLabel* FLBPassword = nullptr;
    TBorlexEdit* FUserName = nullptr;
    TBorlexEdit* FPassword = nullptr;
    TBorlexButton* FOKButton = nullptr;
    TBorlexButton* FCancelButton = nullptr;
    QWidget* FInitialFocus = nullptr;
    QString FFullName;
};
