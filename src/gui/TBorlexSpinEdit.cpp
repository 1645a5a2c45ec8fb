/*
 * Edits a number as text: the line edit's text is the value itself, parsed by Value on each read
 * and written by SetValue. Keys are filtered while typing, but kind and range are judged on
 * leaving the field, where a refused text gives way to FEnteredText. Steps from the arrow keys and
 * from stepBy add FIncrement to the parsed value and go through SetValue, which clamps them. With
 * the automatic step, FIncrement follows the caret and is renewed when a caret key or the mouse
 * button is released.
 */
#include "gui/TBorlexSpinEdit.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/Ext_WindowHelpers.h"
#include "gui/TBorlexEditRefusal.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

TBorlexSpinEdit::TBorlexSpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    lineEdit()->setText(u"0"_s);
    // The line edit gets the mouse events itself; the filter lets this class see the release that
    // ends a caret move.
    lineEdit()->installEventFilter(this);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

void TBorlexSpinEdit::SetFloatDecimals(uint8_t decimals)
{
    // The setting is stored before the text is rewritten, since SetValue formats by it. The
    // rewrite also clamps, and turns a text that is no number into MinValue.
    FFloatDecimals = decimals;
    SetValue(Value());
}

void TBorlexSpinEdit::SetSpinValueType(TBorlexSpinValueType type)
{
    FSpinValueType = type;
    // The number is written anew in the new type: 2.6 becomes "3" when the type changes to
    // integer.
    SetValue(Value());
}

void TBorlexSpinEdit::SetEditGeneral(bool general)
{
    FEditGeneral = general;
    SetValue(Value());
}

QString TBorlexSpinEdit::Text() const
{
    return lineEdit()->text();
}

void TBorlexSpinEdit::SetText(const QString& text)
{
    // The text goes in as given, without formatting or clamping, and becomes the one a later
    // refusal brings back.
    lineEdit()->setText(text);
    FEnteredText = text;
}

double TBorlexSpinEdit::Value() const
{
    double value = 0.0;
    return Ext_TryStrToFloat(Text(), value) ? value : FMinValue;
}

int TBorlexSpinEdit::IntValue() const
{
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(Value()));
}

void TBorlexSpinEdit::SetValue(double value)
{
    // Clamping comes before formatting: with a range of 0 to 10, 12.34 is written as 10.
    if (HasRange())
        value = std::clamp(value, FMinValue, FMaxValue);
    QString text;
    if (FSpinValueType == vtInteger)
        text = QString::number(std::llround(value));
    else if (FEditGeneral)
        text = Ext_DotToDecimalSeparator(QString::number(value, 'g', 16));
    else
        text = Ext_FloatToStrFixed(value, FFloatDecimals);
    lineEdit()->setText(text);
    // A value set or stepped while the field has the focus thus replaces the text remembered on
    // entry, and a later refusal goes back to this value.
    FEnteredText = text;
}

double TBorlexSpinEdit::CheckedValue() const
{
    const double value = Value();
    if (FMinValue == 0.0 && FMaxValue == 0.0)
        return value;
    // The bounds are sorted first, so std::clamp gets a proper low and high even when MinValue is
    // the larger: bounds 10 and 2 turn 15 into 10.
    return std::clamp(value, std::min(FMinValue, FMaxValue), std::max(FMinValue, FMaxValue));
}

int TBorlexSpinEdit::CheckedIntValue() const
{
    return static_cast<int>(std::lround(CheckedValue()));
}

bool TBorlexSpinEdit::IsEmpty() const
{
    return Text().trimmed().isEmpty();
}

bool TBorlexSpinEdit::HasValidText() const
{
    const QString text = Text().trimmed();
    // An empty field is let through, so it can be left empty; Value then reads it as MinValue.
    if (text.isEmpty())
        return true;
    // Integers are parsed strictly, so "4,5" and "1e3" fail here although their characters may
    // have been accepted while typing.
    if (FSpinValueType == vtInteger) {
        bool ok = false;
        text.toLongLong(&ok);
        return ok;
    }
    double value = 0.0;
    return Ext_TryStrToFloat(text, value);
}

QString TBorlexSpinEdit::TypedTextRefusal() const
{
    // The kind is checked before the range, because a text that is no number reads as MinValue and
    // would pass as inside the range.
    if (!HasValidText())
        return LocalizedString(FSpinValueType == vtInteger ? 6067 : 6064);
    if (!IsEmpty() && HasRange() && (Value() < FMinValue || Value() > FMaxValue))
        return OutOfRangeMessage(FMinValue, FMaxValue,
                                 FSpinValueType == vtInteger ? 0 : FEditGeneral ? 16 : FFloatDecimals);
    return QString();
}

double TBorlexSpinEdit::AutoIncrement(const QString& text, int caretPosition, bool floatType,
                                      QChar decimalSeparator)
{
    const int n = static_cast<int>(text.size());
    const int p = std::clamp(caretPosition, 0, n);
    // The position is counted from 1, so 0 can stand for no separator; an integer field does not
    // look for one.
    const int separator = floatType ? static_cast<int>(text.indexOf(decimalSeparator)) + 1 : 0;
    // In "1234" with the caret after the 1, the exponent is 4 - 1 - 1 = 2 and the step 100, the
    // place of the 2. At the end of the text the exponent is held at 0, so the step is 1.
    if (separator == 0)
        return std::pow(10.0, std::max(n - p - 1, 0));
    // The caret is past the separator. In "12,345" the separator is 3; a caret at 3 gives 10^-1 =
    // 0.1, the place of the 3, and a caret at 4 gives 0.01.
    if (separator < p + 1)
        return std::pow(10.0, separator - p - 1);
    // The caret is before the separator, which itself takes up one place. In "12,345" a caret at 0
    // gives 10^(3-0-2) = 10; right before the comma the exponent is held at 0 and the step is 1.
    return std::pow(10.0, std::max(separator - p - 2, 0));
}

void TBorlexSpinEdit::UpdateAutoIncrement()
{
    FIncrement = AutoIncrement(Text(), lineEdit()->cursorPosition(), FSpinValueType == vtFloat,
                               Ext_LocaleDecimalSeparator());
}

void TBorlexSpinEdit::stepBy(int steps)
{
    if (isReadOnly()) {
        QApplication::beep();
        return;
    }
    if (FUseAutoSpinIncrement) {
        // The flag stops a step that is triggered again while the text is being changed. It is
        // cleared before the callback, so the handler may step the value itself.
        if (FInSpinValueChange)
            return;
        FInSpinValueChange = true;
        StepKeepingCaret(steps);
        FInSpinValueChange = false;
        ScaleValueChanged();
        return;
    }
    // With a fixed step the caret is not kept and OnScaleValueChanged is not called. The modified
    // mark comes after SetValue, because setText clears it.
    SetValue(Value() + steps * FIncrement);
    lineEdit()->setModified(true);
}

void TBorlexSpinEdit::StepKeepingCaret(int steps)
{
    // setText moves the caret to the end, so its position is saved first. It is counted from the
    // left and cut to the new length: from "100" with the caret at 3, a step down to "99" leaves
    // it at 2. FIncrement stays as it was until the caret is next read.
    const int caret = lineEdit()->cursorPosition();
    SetValue(Value() + steps * FIncrement);
    // A step is the user's change as much as a typed digit.
    lineEdit()->setModified(true);
    lineEdit()->deselect();
    lineEdit()->setCursorPosition(std::min(caret, static_cast<int>(Text().size())));
}

QValidator::State TBorlexSpinEdit::validate(QString& /*input*/, int& /*position*/) const
{
    // Typed characters are filtered by the key handling; the text is kept as it stands.
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled TBorlexSpinEdit::stepEnabled() const
{
    // Both directions stay enabled at the bounds too; SetValue stops the number there.
    return StepUpEnabled | StepDownEnabled;
}

bool TBorlexSpinEdit::AcceptsCharacter(QChar character) const
{
    if (!FEditorEnabled)
        return false;
    if (character == u'+' || character == u'-' || character.isDigit())
        return true;
    // A separator typed into an integer field stays for leaving the field to refuse: dropping it
    // would make another number of "4,5".
    if (FSpinValueType == vtInteger && (character == u'.' || character == u','))
        return true;
    if (FSpinValueType == vtFloat && character == Ext_LocaleDecimalSeparator()) {
        // A second separator is refused (unless it replaces the selected one).
        QString rest = Text();
        if (lineEdit()->hasSelectedText())
            rest.remove(lineEdit()->selectionStart(), lineEdit()->selectedText().size());
        return !rest.contains(character);
    }
    return FEditGeneral && (character == u'E' || character == u'e');
}

void TBorlexSpinEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // The arrows are handled here rather than by the base class, so they keep the caret and report
    // the change with either kind of step.
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        if (isReadOnly()) {
            QApplication::beep();
        } else {
            StepKeepingCaret(key == Qt::Key_Up ? 1 : -1);
            ScaleValueChanged();
        }
        event->accept();
        return;
    }
    // Paste and cut would get round the character filter of a field closed to typing, so there the
    // event is swallowed.
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)) {
        if (FEditorEnabled && !isReadOnly())
            QAbstractSpinBox::keyPressEvent(event);
        else
            event->accept();
        return;
    }
    if (key == Qt::Key_Backspace && !FEditorEnabled) {
        QApplication::beep();
        event->accept();
        return;
    }
    const QString text = event->text();
    const QChar separator = Ext_LocaleDecimalSeparator();
    if (FSpinValueType == vtFloat && text.size() == 1 && (text.at(0) == u'.' || text.at(0) == u',') &&
        text.at(0) != separator && !(event->modifiers() & Qt::ControlModifier)) {
        // The point and the comma both give the decimal separator, shown as the user's.
        if (!AcceptsCharacter(separator)) {
            QApplication::beep();
            event->accept();
            return;
        }
        // The key is sent on as a copy with the separator as its text, and the copy's accepted
        // state goes back to the real event.
        QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(separator),
                           event->isAutoRepeat(), ushort(event->count()));
        QAbstractSpinBox::keyPressEvent(&replaced);
        event->setAccepted(replaced.isAccepted());
        return;
    }
    // Control characters and Ctrl shortcuts skip the filter. A text of several characters is
    // checked as a whole before any of it goes in, so it is not inserted in part.
    if (!text.isEmpty() && text.at(0).isPrint() && !(event->modifiers() & Qt::ControlModifier)) {
        for (QChar character : text) {
            if (!AcceptsCharacter(character)) {
                QApplication::beep();
                event->accept();
                return;
            }
        }
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void TBorlexSpinEdit::keyReleaseEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        ScaleValueChanged();
    // The caret moved when the key was pressed, so on release its new position can be read.
    if (FUseAutoSpinIncrement && !FInKeyUp &&
        (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End)) {
        FInKeyUp = true;
        UpdateAutoIncrement();
        FInKeyUp = false;
        event->accept();
        return;
    }
    QAbstractSpinBox::keyReleaseEvent(event);
}

void TBorlexSpinEdit::focusInEvent(QFocusEvent* event)
{
    FEnteredText = Text();
    QAbstractSpinBox::focusInEvent(event);
}

void TBorlexSpinEdit::focusOutEvent(QFocusEvent* event)
{
    // Another window or a pop-up takes the focus for a while: the text stays as typed. A refused
    // text gives way to the text the field had when entered; a number out of the range is refused
    // too, never changed into a bound.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        const QString refusal = TypedTextRefusal();
        if (!refusal.isEmpty()) {
            // The earlier text is back before the refusal is reported, and the callback below
            // comes later still, so a handler that reads Value gets the restored number.
            lineEdit()->setText(FEnteredText);
            RefuseEditValueAt(this, refusal);
        }
    }
    if (FUseAutoSpinIncrement)
        ScaleValueChanged();
    QAbstractSpinBox::focusOutEvent(event);
}

bool TBorlexSpinEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease && FUseAutoSpinIncrement)
        UpdateAutoIncrement();
    return QAbstractSpinBox::eventFilter(watched, event);
}

int TBorlexSpinEdit::MinimumHeight() const
{
    const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int textHeight = fontMetrics().height();
    const int systemHeight = QFontMetrics(QApplication::font()).height();
    // With a border of 1 and both fonts 16 pixels high this is 4 + 16 + 4 + 2 = 26.
    return 4 * border + textHeight + std::min(textHeight, systemHeight) / 4 + 2;
}

void TBorlexSpinEdit::resizeEvent(QResizeEvent* event)
{
    // Too low a height is replaced by the minimum, and the event is dropped; the new resize brings
    // its own event, which passes this test and reaches the base class.
    if (height() < MinimumHeight()) {
        resize(width(), MinimumHeight());
        return;
    }
    QAbstractSpinBox::resizeEvent(event);
}

void TBorlexSpinEdit::ScaleValueChanged()
{
    if (OnScaleValueChanged)
        OnScaleValueChanged();
}
