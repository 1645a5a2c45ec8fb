#pragma once

#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "gui/Ext_FileDialogs.h"

#include <QDialog>

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTemporaryFile;
class QToolButton;

// The error dialog: shows the message lines of an error newest first and lets the user step back
// towards the first cause, open the help topic of the error, save the lines as a text file or
// mail them to support. Created once at start-up, it installs itself as the application's
// exception handler and puts the previous one back when it is destroyed.
//
// Controls (object names): Label1, Prev, Next, Panel1 with BorlexMsgMemo, OKBtn, BTSave, BtnHelp,
// lbl_SendSupport, btn_SendSupport.
class TBorlexErrorDlg : public QDialog
{
public:
    explicit TBorlexErrorDlg(QWidget* parent = nullptr);
    ~TBorlexErrorDlg() override;

    // The application's exception handler. Silent while an automation request runs; an error
    // that is no EBorlexError goes to the previous handler when there was one; otherwise the
    // error is shown modally. An error raised while the dialog is already up is shown in a
    // message box.
    void ShowException(const std::exception& e);
    // The error the dialog shows from its next show on (a copy).
    void SetTheException(const std::exception& e);

    // Index of the shown line, counted from the newest.
    int32_t CurItem() const { return FCurItem; }
    void SetSaveFileNamePrompt(TSaveFileNamePrompt prompt);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowCurrentLine();
    void PrevClick();
    void NextClick();
    void BtnHelpClick();
    void BTSaveClick();
    void SendSupportClick();
    // An error of the dialog's own buttons goes the way of every other error.
    void ReportOwnError(const std::exception& e);

    std::optional<EBorlexError> FTheException;
    bool FForeignException = false;
    int32_t FCurItem = 0;
    TApplicationExceptionHook FPrevOnException;
    TSaveFileNamePrompt FSaveFileNamePrompt;
    // Report files handed to the mail program; it may read them at any time until the program ends.
    std::vector<std::unique_ptr<QTemporaryFile>> FReportFiles;

    QLabel* Label1 = nullptr;
    QToolButton* Prev = nullptr;
    QToolButton* Next = nullptr;
    QPlainTextEdit* BorlexMsgMemo = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* BTSave = nullptr;
    QPushButton* BtnHelp = nullptr;
    QLabel* lbl_SendSupport = nullptr;
    QToolButton* btn_SendSupport = nullptr;
};

// Creates the error dialog of the program (owned by the main window when one is given, else
// deleted when the application quits) and installs it as the application's exception handler.
TBorlexErrorDlg* InstallBorlexErrorDlg(QWidget* mainWindow);
