/*
 * Shows text lines in a read-only memo and can write them to a file that the user names. Execute
 * builds the dialog, fills it, runs it modally and frees it, and InstallProtocolDialog passes that
 * function to a hook. Both buttons can lead to SaveLines: the save button directly, the close
 * button only when a save is required and none has succeeded yet. m_Saved carries that result from
 * one to the other. The file prompt runs inside this dialog's own modal loop, so the save path has
 * to allow for the dialog being destroyed meanwhile.
 */
#include "gui/TDlgShowProtokoll.h"

#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TW_DialogPlacement.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace TDlgShowProtokollDetail {

constexpr uint16_t TextClose = 1659;
constexpr uint16_t TextSave = 6025;

// A cancelled dialog becomes an empty string, which SaveLines takes as "no file chosen".
QString AskSaveFileName(const QString& filter)
{
    QString fileName;
    return ExecuteSaveFileDialog(filter, fileName) ? fileName : QString();
}

} // namespace TDlgShowProtokollDetail

TDlgShowProtokoll::TDlgShowProtokoll(QWidget* parent)
    : QDialog(parent), FSaveFileNamePrompt(&TDlgShowProtokollDetail::AskSaveFileName)
{
    using namespace TDlgShowProtokollDetail;
    Label2 = new QLabel(this);
    Label2->setObjectName(u"Label2"_s);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    ButtonOK = new QPushButton(LocalizedString(TextClose), this);
    ButtonOK->setObjectName(u"ButtonOK"_s);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(LocalizedString(TextSave), this);
    ButtonCancel->setObjectName(u"ButtonCancel"_s);
    StatusBar = new QStatusBar(this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttons);
    layout->addWidget(StatusBar);
    resize(640, 440);

    connect(ButtonOK, &QPushButton::clicked, this, &TDlgShowProtokoll::ButtonOKClick);
    // The result is dropped because the save button leaves the dialog open whether or not the save
    // worked.
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SaveLines(); });
}

void TDlgShowProtokoll::SetLines(const QStringList& lines)
{
    // Saving uses this unchanged list, not the memo text, so the line break conversion below
    // affects the display alone.
    TheStringList = lines;
    // The memo breaks lines at LF alone.
    Memo1->setPlainText(lines.join(u'\n').replace(u"\r\n"_s, u"\n"_s));
}

void TDlgShowProtokoll::SetHeader(const QString& header)
{
    Label2->setText(header);
}

void TDlgShowProtokoll::SetSaveButtonVisible(bool visible)
{
    ButtonCancel->setVisible(visible);
}

void TDlgShowProtokoll::SetSaveFileNamePrompt(TSaveFileNamePrompt prompt)
{
    // An empty function selects the standard file dialog again, so SaveLines can call the prompt
    // without testing it.
    FSaveFileNamePrompt =
        prompt ? std::move(prompt) : TSaveFileNamePrompt(&TDlgShowProtokollDetail::AskSaveFileName);
}

void TDlgShowProtokoll::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Skipping them keeps the dialog where the user has moved it.
    if (!event->spontaneous())
        PlaceDialogAtActiveControl(this);
}

bool TDlgShowProtokoll::SaveLines()
{
    // The prompt runs an event loop in which the parent window, and this dialog with it, may be
    // destroyed. The guard is then null and the test after the prompt returns before another
    // member is touched.
    const QPointer<TDlgShowProtokoll> guard(this);
    try {
        const QString fileName = FSaveFileNamePrompt(FileFilter);
        if (!guard || fileName.isEmpty())
            return false;
        TPTO_Protokoll::SaveLinesToFile(fileName, TheStringList);
        // Reached only when the write did not throw, so a failed save leaves the save requirement
        // in force.
        m_Saved = true;
        return true;
    } catch (const std::exception& e) {
        // A std::exception from the prompt or the write ends here as a message and a false result,
        // instead of passing through Qt's signal handling.
        ApplicationShowException(e);
        return false;
    }
}

void TDlgShowProtokoll::ButtonOKClick()
{
    const QPointer<TDlgShowProtokoll> guard(this);
    // If a required save is cancelled or fails, the dialog stays open. After an earlier save with
    // the other button, m_Saved is true and no second prompt appears. Escape does not come here:
    // it rejects the dialog, and Execute returns false.
    if (m_SaveNeed && !m_Saved && !SaveLines())
        return;
    if (guard)
        accept();
}

bool TDlgShowProtokoll::Execute(const QStringList& lines, const QString& caption, const QString& header,
                                bool saveNeed, int height, int width, bool showSaveButton,
                                const QString& fileFilter)
{
    // Owned by the active window, so that it goes with it should that window close meanwhile.
    const QPointer<TDlgShowProtokoll> dialog = new TDlgShowProtokoll(QApplication::activeWindow());
    // A value of -1 keeps the constructor's size in that direction: width 800 with height -1 gives
    // 800 by 440.
    if (width != -1 || height != -1)
        dialog->resize(width != -1 ? width : dialog->width(), height != -1 ? height : dialog->height());
    dialog->setWindowTitle(caption);
    dialog->SetHeader(header);
    dialog->SetLines(lines);
    dialog->SetSaveNeed(saveNeed);
    dialog->SetSaveButtonVisible(showSaveButton);
    dialog->SetFileFilter(fileFilter);
    const bool ok = dialog->exec() == QDialog::Accepted;
    // If the parent window has already deleted the dialog, the QPointer is null and this delete
    // does nothing.
    delete dialog.data();
    return ok;
}

void InstallProtocolDialog()
{
    SetProtocolDialogHook(&TDlgShowProtokoll::Execute);
}
