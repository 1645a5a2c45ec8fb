#pragma once

#include <QAbstractSpinBox>

#include <cstdint>
#include <functional>

// Whether a spin edit holds integers or decimal numbers.
enum TBorlexSpinValueType : uint8_t
{
    vtInteger,
    vtFloat,
};

// A numeric edit with up and down steps, for integers or decimals with a fixed number of
// decimals (or the general format). Equal MinValue and MaxValue mean no range. The text is kept
// as typed; Value reads it, and a text that is no number reads as MinValue. With decimals the point
// and the comma are both typed as the user's decimal separator; in an integer field they stay, and
// leaving the field with a text that is no number of its kind refuses it with a message at the
// field and brings back the text it had when entered; so does leaving it with a number outside the
// range (a value set by the program is clamped). With UseAutoSpinIncrement the step is the
// place value of the digit right of the caret.
class TBorlexSpinEdit : public QAbstractSpinBox
{
public:
    explicit TBorlexSpinEdit(QWidget* parent = nullptr);

    uint8_t FloatDecimals() const { return FFloatDecimals; }
    void SetFloatDecimals(uint8_t decimals);
    TBorlexSpinValueType SpinValueType() const { return FSpinValueType; }
    void SetSpinValueType(TBorlexSpinValueType type);
    bool EditGeneral() const { return FEditGeneral; }
    void SetEditGeneral(bool general);
    bool EditorEnabled() const { return FEditorEnabled; }
    void SetEditorEnabled(bool enabled) { FEditorEnabled = enabled; }
    double MinValue() const { return FMinValue; }
    void SetMinValue(double value) { FMinValue = value; }
    double MaxValue() const { return FMaxValue; }
    void SetMaxValue(double value) { FMaxValue = value; }
    double Increment() const { return FIncrement; }
    void SetIncrement(double increment) { FIncrement = increment; }
    bool UseAutoSpinIncrement() const { return FUseAutoSpinIncrement; }
    void SetUseAutoSpinIncrement(bool use) { FUseAutoSpinIncrement = use; }

    double Value() const;
    // Clamped to the range (when there is one) and written in the value type's format.
    void SetValue(double value);
    int IntValue() const;
    void SetIntValue(int value) { SetValue(value); }
    // Value clamped to MinValue..MaxValue; no clamping when both are 0.
    double CheckedValue() const;
    int CheckedIntValue() const;
    bool IsEmpty() const;
    // The text reads as a number of the value type (an empty one does too).
    bool HasValidText() const;
    // Why the text is refused (no number of the value type, or outside the range); empty when it
    // is taken.
    QString TypedTextRefusal() const;
    QString Text() const;
    // The line edit that holds the text (caret, selection).
    QLineEdit* Editor() const { return lineEdit(); }
    void SetText(const QString& text);

    // The step for the caret position (characters before the caret) in the text.
    static double AutoIncrement(const QString& text, int caretPosition, bool floatType,
                                QChar decimalSeparator);
    // Sets Increment from the caret now.
    void UpdateAutoIncrement();

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& position) const override;

    // After the arrow keys, Enter and, with the automatic step, leaving the edit.
    std::function<void()> OnScaleValueChanged;

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool AcceptsCharacter(QChar character) const;
    bool HasRange() const { return FMinValue != FMaxValue; }
    void StepKeepingCaret(int steps);
    void ScaleValueChanged();
    int MinimumHeight() const;

    uint8_t FFloatDecimals = 0;
    TBorlexSpinValueType FSpinValueType = vtInteger;
    double FMinValue = 0.0;
    double FMaxValue = 0.0;
    double FIncrement = 1.0;
    QString FEnteredText;
    bool FUseAutoSpinIncrement = false;
    bool FEditorEnabled = true;
    bool FEditGeneral = false;
    bool FInSpinValueChange = false;
    bool FInKeyUp = false;
};
