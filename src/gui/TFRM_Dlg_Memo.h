#pragma once

#include "gui/TBorlexPointDlgForm.h"

class QPlainTextEdit;

// A text of several lines; a required text must not be empty.
class TFRM_Dlg_Memo : public TBorlexPointDlgForm
{
public:
    TFRM_Dlg_Memo(const QString& text, const QString& label, bool required, int maxLength,
                  const QPoint& screenPoint, QWidget* parent = nullptr);

    QPlainTextEdit* Memo() const { return FMemo; }
    // The text without trailing blanks and line breaks.
    QString Text() const;

protected:
    // A required empty text: "Input required!", and the dialog stays open.
    void ConfirmInput() override;

private:
    QPlainTextEdit* FMemo = nullptr;
    bool FRequired;
    int FMaxLength;
};

// True only on OK with a text other than the one given; the new text has its trailing blanks and
// line breaks removed. Maximum length -1: none.
bool MemoDialog(QString& text, const QString& label, bool required, int maxLength, const QPoint& screenPoint);
