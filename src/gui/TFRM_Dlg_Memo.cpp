/*
 * Lets the user edit a text of several lines, with an optional length limit and an optional demand
 * for content. The limit works while typing, the demand is checked on confirming, and MemoDialog
 * compares and returns the text as Text() strips it.
 */
#include "gui/TFRM_Dlg_Memo.h"

#include "commands/TW_MessageDialogs.h"

#include <QApplication>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace TFRMDlgMemoDetail {

constexpr uint16_t TextInputRequired = 5908; // "Input required!"
constexpr uint16_t TextInputControl = 1635;  // "Input control"

QString WithoutTrailingBlanks(const QString& text)
{
    // Only the end is cut, leading and inner blanks stay: "ab \r\n" goes from length 5 to 2. A
    // text of nothing but blanks becomes empty.
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u' ' || text[end - 1] == u'\t' || text[end - 1] == u'\r' ||
                       text[end - 1] == u'\n'))
        --end;
    return text.left(end);
}

} // namespace TFRMDlgMemoDetail

TFRM_Dlg_Memo::TFRM_Dlg_Memo(const QString& text, const QString& label, bool required, int maxLength,
                             const QPoint& screenPoint, QWidget* parent)
    : TBorlexPointDlgForm(label, screenPoint, parent), FRequired(required), FMaxLength(maxLength)
{
    setObjectName(u"TFRM_Dlg_Memo"_s);
    FMemo = new QPlainTextEdit(this);
    FMemo->setObjectName(u"MemoText"_s);
    FMemo->setPlainText(text);
    FMemo->setMinimumSize(320, 120);
    // A negative limit connects nothing. The handler is connected after the starting text is set,
    // so it first runs on the next change.
    if (FMaxLength >= 0) {
        connect(FMemo, &QPlainTextEdit::textChanged, this, [this] {
            const QString current = FMemo->toPlainText();
            if (current.size() > FMaxLength) {
                // Setting the text would emit textChanged again and re-enter this handler. It also
                // puts the cursor at the start, hence the move to the end.
                QSignalBlocker blocker(FMemo);
                FMemo->setPlainText(current.left(FMaxLength));
                FMemo->moveCursor(QTextCursor::End);
            }
        });
    }
    SetInput(FMemo);
}

QString TFRM_Dlg_Memo::Text() const
{
    return TFRMDlgMemoDetail::WithoutTrailingBlanks(FMemo->toPlainText());
}

void TFRM_Dlg_Memo::ConfirmInput()
{
    // Text() strips only the end; trimmed() makes a text of other white space count as empty too.
    if (FRequired && Text().trimmed().isEmpty()) {
        const QPoint at = FMemo->mapToGlobal(FMemo->rect().center());
        MessageBoxResAt(TFRMDlgMemoDetail::TextInputRequired, TFRMDlgMemoDetail::TextInputControl,
                        mtInformation, at.x(), at.y());
        FMemo->setFocus();
        return;
    }
    accept();
}

bool MemoDialog(QString& text, const QString& label, bool required, int maxLength, const QPoint& screenPoint)
{
    TFRM_Dlg_Memo dialog(text, label, required, maxLength, screenPoint, QApplication::activeWindow());
    // The stripped text is compared with the unstripped original: "abc\n" confirmed without an
    // edit gives "abc", which differs, so the result is true.
    if (dialog.exec() != QDialog::Accepted || dialog.Text() == text)
        return false;
    text = dialog.Text();
    return true;
}
