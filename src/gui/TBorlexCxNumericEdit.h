#pragma once

#include "gui/TBorlexEditSpellCheckLink.h"

#include <QLineEdit>

// Settings of the numeric editor; grid columns use them alone.
struct TBorlexCxNumericEditProperties
{
    int Decimals = 0;
    bool Signed = false;
    bool Exponent = false;
    bool General = false;
    // 0 is shown as an empty text.
    bool EmptyZero = true;
    // The owner checks the text with a message (input fields of masks and grids).
    bool CheckedByOwner = false;
    // Equal values mean no range.
    double MinValue = 0.0;
    double MaxValue = 0.0;
    TOnSpellCheck OnSpellCheck;

    // The check of an edit value (grids, validation): an empty value passes; any other, trimmed,
    // must read as a decimal number (Exponent, General or Decimals > 0) or a 64-bit integer.
    bool IsValidEditValue(const QString& text) const;
};

// A numeric editor: integers or decimals with a fixed number of decimals, exponent or general
// notation, an optional sign, an empty text for 0 and a range: reading clamps to it, and leaving the
// field with a number outside it refuses the number with a message and brings back the old text.
// With decimals the point and the comma are both typed as the user's decimal separator. Other
// typed characters are filtered; with decimals, a digit typed into a full fraction replaces the
// next digit (or is dropped at the end); in an integer field the point and the comma stay, and
// leaving the field with a text that is no number of its kind refuses it with a message at the
// field and brings back the text it had when entered. An editor whose owner checks its text
// (CheckedByOwner) filters nothing: what the user typed stays for that check to take or refuse.
class TBorlexCxNumericEdit : public QLineEdit
{
public:
    explicit TBorlexCxNumericEdit(QWidget* parent = nullptr);

    TBorlexCxNumericEditProperties& Properties() { return FProperties; }
    const TBorlexCxNumericEditProperties& Properties() const { return FProperties; }
    void SetMinValue(double value) { FProperties.MinValue = value; }
    void SetMaxValue(double value) { FProperties.MaxValue = value; }
    void SetupNumericEditInteger();
    void SetupNumericEdit(int decimals, bool isSigned, bool general, bool exponent);

    // The text read with the user's separators and clamped; MinValue when it is no number.
    double GetValue() const;
    // Written in the format of the settings; no clamping.
    void SetValue(double value);
    int GetIntValue() const;
    void SetIntValue(int value) { SetValue(value); }
    // The value as stored: empty for 0 with EmptyZero, with "." as separator when there are
    // decimals, else the rounded integer.
    QString ValueText() const;

    void SetSpellCheckHandler(bool enable, const TOnSpellCheck& handler);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool HasRange() const { return FProperties.MinValue != FProperties.MaxValue; }
    double Clamped(double value) const;

    TBorlexCxNumericEditProperties FProperties;
    QString FEnteredText;
};
