/*
 * Translates a stored edit mask into QLineEdit's own input mask and leaves the filtering of keys
 * and the completeness check to QLineEdit. SetEditMask keeps the stored mask, which ErrorText
 * quotes, and installs the translation. When the focus leaves, Validate shows or hides the icon at
 * the end of the field; invalid input neither holds the focus nor gets changed.
 */
#include "gui/TBorlexCxMaskEdit.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"

#include <QAction>
#include <QApplication>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace TBorlexCxMaskEditDetail {

constexpr uint16_t TextEntryNotInFormat = 1638;

// Characters with a meaning in the line edit's input masks: literals must be escaped.
bool IsInputMaskMeta(QChar character)
{
    return u"AaNnXx90DdHhBb#><!\\[]{};"_s.contains(character);
}

QString Literal(QChar character)
{
    return IsInputMaskMeta(character) ? QString(u'\\') + character : QString(character);
}

} // namespace TBorlexCxMaskEditDetail

TBorlexCxMaskEdit::TBorlexCxMaskEdit(QWidget* parent) : QLineEdit(parent)
{
    FErrorIcon = addAction(QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical),
                           QLineEdit::TrailingPosition);
    // The action belongs to the line edit, which deletes it; from here on Validate alone switches
    // it.
    FErrorIcon->setVisible(false);
}

QString TBorlexCxMaskEdit::TranslateEditMask(const QString& editMask)
{
    using namespace TBorlexCxMaskEditDetail;
    const QStringList sections = editMask.split(u';');
    const QString mask = sections.value(0);
    // No mask must give a wholly empty result, which switches QLineEdit's masking off; any input
    // is then acceptable.
    if (mask.isEmpty())
        return QString();
    QString result;
    // Example: "!90:00;1;_" becomes "09:99;_" with ":" as the user's time separator: "!" is
    // dropped, the digits change places and the blank is appended.
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        switch (c.unicode()) {
        case u'!': // leading blanks are not kept: the line edit has no such rule
            break;
        case u'>':
            if (i + 1 < mask.size() && mask.at(i + 1) == u'<') {
                result += u'!'; // "<>": case as typed
                ++i;
            } else {
                result += u'>';
            }
            break;
        case u'<':
            if (i + 1 < mask.size() && mask.at(i + 1) == u'>') {
                result += u'!';
                ++i;
            } else {
                result += u'<';
            }
            break;
        case u'\\':
            // The character after a backslash is taken as a literal whatever it means elsewhere; a
            // backslash at the end is dropped.
            if (i + 1 < mask.size())
                result += Literal(mask.at(++i));
            break;
        case u'L':
            result += u'A';
            break;
        case u'l':
            result += u'a';
            break;
        case u'A':
            result += u'N';
            break;
        case u'a':
            result += u'n';
            break;
        case u'C':
            result += u'X';
            break;
        case u'c':
            result += u'x';
            break;
        // The two digits mean the opposite in the two syntaxes: stored "0" is a required digit and
        // "9" an optional one, while QLineEdit requires a digit for "9" and not for "0".
        case u'0':
            result += u'9';
            break;
        case u'9':
            result += u'0';
            break;
        case u'#':
            result += u'#';
            break;
        case u':':
            // The separator is fixed at translation: a later change of the user's settings shows
            // only after SetEditMask runs again.
            result += Literal(UserFormatSettings().TimeSeparator);
            break;
        case u'/':
            result += Literal(UserFormatSettings().DateSeparator);
            break;
        case u'_':
            result += u' ';
            break;
        default:
            result += Literal(c);
            break;
        }
    }
    // The second section is not read. Without a third one the blank is "_"; of a longer one the
    // first character counts.
    const QString blank = sections.value(2);
    result += u';';
    result += blank.isEmpty() ? u'_' : blank.at(0);
    return result;
}

void TBorlexCxMaskEdit::SetEditMask(const QString& editMask)
{
    FEditMask = editMask;
    setInputMask(TranslateEditMask(editMask));
}

bool TBorlexCxMaskEdit::IsValidInput() const
{
    return hasAcceptableInput();
}

QString TBorlexCxMaskEdit::ErrorText() const
{
    if (!ValidationErrorText.isEmpty())
        return ValidationErrorText;
    return LocalizedStringFmt(TBorlexCxMaskEditDetail::TextEntryNotInFormat,
                              {TWVariant(FEditMask.section(u';', 0, 0))});
}

bool TBorlexCxMaskEdit::IsEmptyMaskValue() const
{
    // The line edit's text leaves out the blanks of an empty input: only the literals remain.
    QLineEdit probe;
    // The probe gets the translated mask, not the stored one, so both texts carry the same
    // literals: with "99:99" an empty input reads ":". Without a mask this is a plain test for an
    // empty text.
    probe.setInputMask(inputMask());
    return text() == probe.text();
}

bool TBorlexCxMaskEdit::Validate()
{
    const bool valid = IsValidInput();
    FErrorIcon->setVisible(!valid);
    FErrorIcon->setToolTip(valid ? QString() : ErrorText());
    return valid;
}

void TBorlexCxMaskEdit::focusOutEvent(QFocusEvent* event)
{
    Validate();
    QLineEdit::focusOutEvent(event);
}
