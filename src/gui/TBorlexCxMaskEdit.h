#pragma once

#include <QLineEdit>

class QAction;

// An edit with an input mask in the stored edit-mask syntax ("mask;save literals;blank"), which
// it translates into the line edit's own input mask. Invalid input shows an error icon whose hint
// is ValidationErrorText, or text 1638 naming the mask's first section.
class TBorlexCxMaskEdit : public QLineEdit
{
public:
    explicit TBorlexCxMaskEdit(QWidget* parent = nullptr);

    QString EditMask() const { return FEditMask; }
    void SetEditMask(const QString& editMask);
    // The own error text; empty for the standard one.
    QString ValidationErrorText;

    // The input is complete as the mask requires (always without a mask).
    bool IsValidInput() const;
    // The error text for invalid input.
    QString ErrorText() const;
    // The text equals what the mask shows for an empty input.
    bool IsEmptyMaskValue() const;
    // Checks the input and shows or hides the error icon; false when invalid.
    bool Validate();

    // The line edit's input mask for a stored edit mask.
    static QString TranslateEditMask(const QString& editMask);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString FEditMask;
    QAction* FErrorIcon = nullptr;
};

// The form wrapper adds nothing.
using TBorlexMaskEdit = TBorlexCxMaskEdit;
