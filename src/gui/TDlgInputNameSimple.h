#pragma once

#include "gui/TBorlexDlgForm.h"

#include <cstdint>

class QLineEdit;
class TBorlexButton;

// The modal input of one line of text: the caption from a text number, a default text, a maximum
// length, and, when the text is required, OK only with a text.
class TDlgInputNameSimple : public TBorlexDlgForm
{
public:
    TDlgInputNameSimple(uint16_t captionId, const QString& text, int maxLength, bool required,
                        QWidget* parent = nullptr);

    QLineEdit* Edit() const { return FEdit; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    QString Text() const;

private:
    void UpdateButtons();

    QLineEdit* FEdit = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    bool FRequired;
};

// The dialog for the text; true with the entered text on OK. An empty text starts from the default.
bool InputNameDialogSimple(uint16_t captionId, QString& name, const QString& defaultName, int maxLength,
                           bool required);
