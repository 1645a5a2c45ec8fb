#pragma once

#include "gui/TBorlexDlgForm.h"

class QLabel;
class QLineEdit;

// One line of text with a label.
class TDlgInpStr : public TBorlexDlgForm
{
public:
    TDlgInpStr(const QString& caption, const QString& label, const QString& text, QWidget* parent = nullptr);

    QLineEdit* Edit() const { return FEdit; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* FEdit = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};

// True on OK, the text then taken from the field; the text stays as it was otherwise.
bool InputStringDialog(const QString& caption, const QString& label, QString& text);
