#pragma once

#include "gui/Ext_FileDialogs.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;

// The protocol dialog: the lines of a protocol under a header, with a button that saves them.
// When saving is required, the dialog closes with OK only after the lines were saved.
//
// Controls (object names): Label2, Memo1, ButtonOK (close), ButtonCancel (save).
class TDlgShowProtokoll : public QDialog
{
public:
    explicit TDlgShowProtokoll(QWidget* parent = nullptr);

    void SetLines(const QStringList& lines);
    void SetHeader(const QString& header);
    // "description|pattern|..." as the save dialog takes it.
    void SetFileFilter(const QString& filter) { FileFilter = filter; }
    void SetSaveNeed(bool saveNeed) { m_SaveNeed = saveNeed; }
    void SetSaveButtonVisible(bool visible);
    bool Saved() const { return m_Saved; }
    void SetSaveFileNamePrompt(TSaveFileNamePrompt prompt);

    // The dialog of ShowProtocolDialog: created over the active window, run modally and freed;
    // true when it was closed with OK.
    static bool Execute(const QStringList& lines, const QString& caption, const QString& header,
                        bool saveNeed, int height, int width, bool showSaveButton, const QString& fileFilter);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ButtonOKClick();
    // Asks for a file name and writes the lines; false when the user cancelled.
    bool SaveLines();

    QStringList TheStringList;
    QString FileFilter;
    bool m_SaveNeed = false;
    bool m_Saved = false;
    TSaveFileNamePrompt FSaveFileNamePrompt;

    QLabel* Label2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QStatusBar* StatusBar = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

// Installs the dialog as the protocol dialog of the core (SetProtocolDialogHook).
void InstallProtocolDialog();
