#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QString>

class TBorlexButton;
class TBorlexLabel;

// Offers to install an object type that is needed but not installed from the update server. With
// system editing it has "Install"; without it the user is told to ask the administrator.
class TDlg_Sys_ObjectTypeWeb : public TBorlexDlgForm
{
public:
    TDlg_Sys_ObjectTypeWeb(const QString& descriptor, const QString& displayName, QWidget* parent = nullptr);

    // Downloads and installs the object type; closes with OK when it is installed. The buttons are
    // disabled meanwhile and enabled again in every case.
    void ButtonInstallClick();

    QString NeededObjectType;
    TBorlexLabel* LBName = nullptr;
    TBorlexLabel* LBExplanation = nullptr;
    TBorlexButton* ButtonInstall = nullptr;
    TBorlexButton* ButtonCancel = nullptr;
};

// True when the object type was installed. Silent (false) while an automation request runs.
bool ExecuteObjectTypeWebDialog(const QString& descriptor, const QString& displayName);

// The program offers the installation of a missing object type through this dialog; headless
// runs keep the quiet default.
void ShellUi_InstallObjectTypeInstallation();
void ShellUi_RemoveObjectTypeInstallation();
