#pragma once

#include "gui/TBorlexPointDlgForm.h"

class QLineEdit;

// One line of text; a required text must not be empty.
class TFRM_Dlg_String : public TBorlexPointDlgForm
{
public:
    // maxLength 0 or less: no limit.
    TFRM_Dlg_String(const QString& text, const QString& label, bool required, int maxLength,
                    const QPoint& screenPoint, QWidget* parent = nullptr);

    QLineEdit* EDString() const { return FEDString; }

protected:
    // A required text that is empty after trimming: "Input required!", and the dialog stays open.
    void ConfirmInput() override;

private:
    QLineEdit* FEDString = nullptr;
    bool FRequired;
};

// True only on OK with an edit text other than the one given (compared as typed); the text handed
// back has its trailing blanks removed. maxLength -1 or 0: no limit.
bool EditStringDialog(QString& text, const QString& label, bool required, int maxLength,
                      const QPoint& screenPoint);
