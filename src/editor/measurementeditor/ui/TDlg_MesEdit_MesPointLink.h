#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QStringList>

class QListWidget;
class QRadioButton;
class TBorlexButton;

// Asks for the measuring point to which the selected records are to be moved or copied.
class TDlg_MesEdit_MesPointLink : public TBorlexDlgForm
{
public:
    TDlg_MesEdit_MesPointLink(const QStringList& names, QWidget* parent = nullptr);

    QListWidget* PointList() const { return FList; }
    QRadioButton* MoveButton() const { return FMove; }
    QRadioButton* CopyButton() const { return FCopy; }
    TBorlexButton* OKButton() const { return FBtOK; }
    TBorlexButton* CancelButton() const { return FBtCancel; }
    TBorlexButton* HelpButton() const { return FBtHelp; }
    int32_t GetHelpID() const override { return 3824; }

private:
    QListWidget* FList = nullptr;
    QRadioButton* FMove = nullptr;
    QRadioButton* FCopy = nullptr;
    TBorlexButton* FBtOK = nullptr;
    TBorlexButton* FBtCancel = nullptr;
    TBorlexButton* FBtHelp = nullptr;
};

// The chosen position in names after OK, -1 after Cancel; mode 0 to move, 1 to copy (also after
// Cancel).
int ExecuteMesPointLinkDialog(QWidget* parent, const QStringList& names, int& mode);
