/*
 * Asks the user for one line of text in a small dialog placed at a screen point. The constructor
 * puts a line edit into the base form, ConfirmInput decides whether the input may close it, and
 * EditStringDialog runs it modally and writes the caller's text after an accepted change.
 */
#include "graphics/documents/ui/dialogs/TFRM_Dlg_String.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/text/Ext_Strings.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <limits>

using namespace Qt::StringLiterals;

namespace TFRMDlgStringDetail {

constexpr uint16_t TextInputRequired = 5908; // "Input required!"
constexpr uint16_t TextInputControl = 1635;  // "Input control"

} // namespace TFRMDlgStringDetail

TFRM_Dlg_String::TFRM_Dlg_String(const QString& text, const QString& label, bool required, int maxLength,
                                 const QPoint& screenPoint, QWidget* parent)
    : TBorlexPointDlgForm(label, screenPoint, parent), FRequired(required)
{
    setObjectName(u"TFRM_Dlg_String"_s);
    Label()->setObjectName(u"LB1"_s);
    FEDString = new QLineEdit(this);
    FEDString->setObjectName(u"EDString"_s);
    // Without a limit the edit takes any length (its own default stops at 32767).
    FEDString->setMaxLength(maxLength > 0 ? maxLength : std::numeric_limits<int>::max());
    FEDString->setText(text);
    FEDString->setMinimumWidth(240);
    SetInput(FEDString);
}

void TFRM_Dlg_String::ConfirmInput()
{
    // Blanks alone count as empty here, while an optional text may be confirmed empty. Returning
    // without accept() keeps the dialog open.
    if (FRequired && FEDString->text().trimmed().isEmpty()) {
        const QPoint at = FEDString->mapToGlobal(FEDString->rect().center());
        MessageBoxResAt(TFRMDlgStringDetail::TextInputRequired, TFRMDlgStringDetail::TextInputControl,
                        mtInformation, at.x(), at.y());
        FEDString->setFocus();
        return;
    }
    accept();
}

bool EditStringDialog(QString& text, const QString& label, bool required, int maxLength,
                      const QPoint& screenPoint)
{
    TFRM_Dlg_String dialog(text, label, required, maxLength, screenPoint, QApplication::activeWindow());
    // The comparison comes before the trimming: with "abc" given and "abc " typed, the result is
    // true although the text handed back is "abc" again.
    if (dialog.exec() != QDialog::Accepted || dialog.EDString()->text() == text)
        return false;
    text = Ext_TrimRightBlanks(dialog.EDString()->text());
    return true;
}
