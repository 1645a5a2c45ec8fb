#include "gui/TBorlexCxNumericEdit.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/Ext_WindowHelpers.h"
#include "gui/TBorlexEditRefusal.h"

#include <QKeyEvent>

#include <algorithm>
#include <cmath>

bool TBorlexCxNumericEditProperties::IsValidEditValue(const QString& text) const
{
    const QString value = text.trimmed();
    if (value.isEmpty())
        return true;
    if (Exponent || General || Decimals > 0) {
        double number = 0.0;
        return Ext_TryStrToFloat(value, number);
    }
    bool ok = false;
    value.toLongLong(&ok);
    return ok;
}

TBorlexCxNumericEdit::TBorlexCxNumericEdit(QWidget* parent) : QLineEdit(parent) {}

void TBorlexCxNumericEdit::SetupNumericEditInteger()
{
    SetupNumericEdit(0, false, false, false);
}

void TBorlexCxNumericEdit::SetupNumericEdit(int decimals, bool isSigned, bool general, bool exponent)
{
    FProperties.Decimals = decimals;
    FProperties.Signed = isSigned;
    FProperties.General = general;
    FProperties.Exponent = exponent;
}

double TBorlexCxNumericEdit::Clamped(double value) const
{
    if (!HasRange())
        return value;
    return std::clamp(value, std::min(FProperties.MinValue, FProperties.MaxValue),
                      std::max(FProperties.MinValue, FProperties.MaxValue));
}

double TBorlexCxNumericEdit::GetValue() const
{
    double value = 0.0;
    if (!Ext_TryStrToFloat(text(), value))
        return FProperties.MinValue;
    return Clamped(value);
}

int TBorlexCxNumericEdit::GetIntValue() const
{
    return static_cast<int>(std::lround(GetValue()));
}

void TBorlexCxNumericEdit::SetValue(double value)
{
    QString text;
    if (!std::isfinite(value))
        text.clear();
    else if (FProperties.EmptyZero && value == 0.0)
        text.clear();
    else if (FProperties.General)
        text = Ext_DotToDecimalSeparator(QString::number(value, 'g', 16));
    else if (FProperties.Exponent)
        text = Ext_FloatToExpStr(value);
    else if (FProperties.Decimals <= 0)
        text = QString::number(std::llround(value));
    else
        text = Ext_FloatToStrFixed(value, FProperties.Decimals);
    setText(text);
    FEnteredText = text;
}

QString TBorlexCxNumericEdit::ValueText() const
{
    const double value = GetValue();
    if (FProperties.EmptyZero && value == 0.0)
        return QString();
    if (FProperties.Decimals != 0)
        return Ext_DecimalSeparatorToDot(text());
    return QString::number(std::llround(value));
}

void TBorlexCxNumericEdit::SetSpellCheckHandler(bool enable, const TOnSpellCheck& handler)
{
    FProperties.OnSpellCheck = enable ? handler : TOnSpellCheck();
    ::SetSpellCheckHandler(this, this, enable, handler);
}

void TBorlexCxNumericEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (typed.size() != 1 || !typed.at(0).isPrint() || (event->modifiers() & Qt::ControlModifier)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar character = typed.at(0);
    const QChar separator = Ext_LocaleDecimalSeparator();
    const bool hasDecimals = FProperties.Decimals > 0 || FProperties.Exponent || FProperties.General;
    const bool freeSeparator = !text().contains(separator) || selectedText().contains(separator);
    // The point and the comma both give the decimal separator, shown as the user's.
    if (hasDecimals && freeSeparator && (character == u'.' || character == u',' || character == separator)) {
        QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(separator),
                           event->isAutoRepeat(), ushort(event->count()));
        QLineEdit::keyPressEvent(&replaced);
        event->setAccepted(replaced.isAccepted());
        return;
    }
    bool valid = false;
    if (FProperties.Exponent || FProperties.General) {
        valid = character.isDigit() || character == u'+' || character == u'-' || character == u'E' ||
                character == u'e';
    } else if (character.isDigit()) {
        valid = true;
        const qsizetype separatorAt = text().indexOf(separator);
        const int caret = cursorPosition();
        if (FProperties.Decimals > 0 && separatorAt >= 0 && caret > separatorAt && !hasSelectedText() &&
            text().size() - separatorAt - 1 >= FProperties.Decimals) {
            if (caret >= text().size())
                valid = FProperties.CheckedByOwner; // one decimal too many is for the check to refuse
            else
                setSelection(caret, 1); // the digit replaces the next one
        }
    } else if (character == u'+' || character == u'-') {
        valid = FProperties.Signed;
    } else if (!hasDecimals && (character == u'.' || character == u',')) {
        // Kept for leaving the field to refuse: dropping it would make another number of "4,5".
        valid = true;
    }
    // A field whose owner checks its text keeps every character typed: the check refuses a text
    // that is no number with its message, where dropping the character would make another number.
    if (!valid && !FProperties.CheckedByOwner) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TBorlexCxNumericEdit::focusInEvent(QFocusEvent* event)
{
    FEnteredText = text();
    QLineEdit::focusInEvent(event);
}

void TBorlexCxNumericEdit::focusOutEvent(QFocusEvent* event)
{
    // Another window or a pop-up takes the focus for a while: the text stays as typed. An owner
    // that checks the text refuses it itself. A refused text gives way to the text the field had
    // when entered; a number out of the range is refused too, never changed into a bound.
    const Qt::FocusReason reason = event->reason();
    if (!FProperties.CheckedByOwner && reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::PopupFocusReason) {
        double value = 0.0;
        if (!FProperties.IsValidEditValue(text())) {
            const bool integers = FProperties.Decimals <= 0 && !FProperties.Exponent && !FProperties.General;
            setText(FEnteredText);
            RefuseEditValueAt(this, LocalizedString(integers ? 6067 : 6064));
        } else if (HasRange() && Ext_TryStrToFloat(text(), value) && Clamped(value) != value) {
            setText(FEnteredText);
            RefuseEditValueAt(
                this,
                OutOfRangeMessage(FProperties.MinValue, FProperties.MaxValue,
                                  FProperties.Exponent || FProperties.General ? 16 : FProperties.Decimals));
        }
    }
    QLineEdit::focusOutEvent(event);
}
