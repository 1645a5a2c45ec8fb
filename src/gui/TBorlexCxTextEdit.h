#pragma once

#include <QLineEdit>

// Settings of the text editor; grid columns use them alone.
struct TBorlexCxTextEditProperties
{
    // A filled value can be replaced only by deleting it entirely first.
    bool EditOnce = false;
};

// A text editor with the edit-once rule: with EditOnce, a non-empty value locks the editor when
// it is entered, left, or Enter or Tab is pressed; while locked typed characters are dropped, and
// Delete selects the whole text and unlocks, so that the Delete removes it.
class TBorlexCxTextEdit : public QLineEdit
{
public:
    explicit TBorlexCxTextEdit(QWidget* parent = nullptr);

    TBorlexCxTextEditProperties& Properties() { return FProperties; }
    const TBorlexCxTextEditProperties& Properties() const { return FProperties; }
    bool Locked() const { return FLocked; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    void LockWhenFilled();

    TBorlexCxTextEditProperties FProperties;
    bool FLocked = false;
};

// The form wrapper adds nothing.
using TBorlexPxTextEdit = TBorlexCxTextEdit;
