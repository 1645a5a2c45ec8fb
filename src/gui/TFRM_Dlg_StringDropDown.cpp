/*
 * Offers a fixed list of texts in a combo box and returns the chosen one. The constructor
 * preselects the given text and widens the dialog for long choices; StringDropDownDialog runs it
 * and writes the caller's text only when the confirmed choice differs.
 */
#include "gui/TFRM_Dlg_StringDropDown.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>

using namespace Qt::StringLiterals;

TFRM_Dlg_StringDropDown::TFRM_Dlg_StringDropDown(const QString& text, const QString& label,
                                                 const QStringList& choices, const QPoint& screenPoint,
                                                 QWidget* parent)
    : TBorlexPointDlgForm(label, screenPoint, parent)
{
    setObjectName(u"TFRM_Dlg_StringDropDown"_s);
    FComboBox = new QComboBox(this);
    FComboBox->setObjectName(u"CBChoice"_s);
    FComboBox->addItems(choices);
    // Filling an empty combo box selects its first item, so the index is set afterwards. A text
    // that is not among the choices gives -1, which leaves nothing selected.
    FComboBox->setCurrentIndex(static_cast<int>(choices.indexOf(text)));
    FComboBox->setMinimumWidth(200);
    SetInput(FComboBox);
    // Wide enough for the widest choice.
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& choice : choices)
        widest = std::max(widest, metrics.horizontalAdvance(choice));
    // The minimum width of 200 less 20 leaves 180 for the text. A widest choice of 250 makes the
    // dialog 70 wider than its size hint; one of 180 or less changes nothing.
    const int listWidth = FComboBox->minimumWidth() - 20;
    if (widest > listWidth)
        resize(sizeHint().width() + widest - listWidth, sizeHint().height());
}

QString TFRM_Dlg_StringDropDown::Text() const
{
    // The index is -1 while nothing is selected, and the result is then empty.
    return FComboBox->currentIndex() >= 0 ? FComboBox->currentText() : QString();
}

bool StringDropDownDialog(QString& text, const QString& label, const QStringList& choices,
                          const QPoint& screenPoint)
{
    TFRM_Dlg_StringDropDown dialog(text, label, choices, screenPoint, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted || dialog.Text() == text)
        return false;
    text = dialog.Text();
    return true;
}
