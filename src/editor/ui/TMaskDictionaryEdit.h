#pragma once

#include "gui/TBorlexEditSpellCheckLink.h"

#include <QPlainTextEdit>
#include <QWidget>

#include <functional>
#include <memory>

class QToolButton;
class TBorlexEditSpellChecker;

// The one-line text of a coded field in an input mask: the codes wrap to nothing and scroll
// sideways, misspelled codes get a wavy underline (red for errors, blue-green for codes outside the
// input category), and a field with a code search has its button at the right end (F2 presses it).
// Enter is left to the owner.
class TMaskDictionaryEdit : public QWidget
{
public:
    TMaskDictionaryEdit(bool withButton, QWidget* parent = nullptr);
    ~TMaskDictionaryEdit() override;

    QPlainTextEdit* Editor() const { return FEditor; }
    QToolButton* Button() const { return FButton; }
    QString Text() const;
    void SetText(const QString& text);
    int SelStart() const;
    int SelLength() const;
    void Select(int start, int length);
    void SetReadOnly(bool readOnly);
    void SetMaxLength(int maxLength) { FMaxLength = maxLength; }
    // Marks the text after every change (and with the caret at 0 when the focus changes); none
    // switches the marks off.
    void SetSpellCheckHandler(const TOnSpellCheck& handler);
    const TBorlexEditSpellChecker* Checker() const { return FChecker.get(); }
    std::function<void()> OnButtonClick;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RunSpellCheck(int cursorPosition);
    void LimitLength();

    QPlainTextEdit* FEditor = nullptr;
    QToolButton* FButton = nullptr;
    TOnSpellCheck FSpellCheck;
    std::unique_ptr<TBorlexEditSpellChecker> FChecker;
    int FMaxLength = 0;
    bool FLimiting = false;
};
