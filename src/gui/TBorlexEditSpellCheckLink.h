#pragma once

#include "foundation/model/TBorlexEditSpellChecker.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QLineEdit;

// The outside handler that marks misspelled ranges: it fills the checker's SpellElements from its
// Content and CursorPos.
using TOnSpellCheck = std::function<void(QWidget* editor, TBorlexEditSpellChecker& checker)>;

// The spell-check hook of an editor's line edit: after every change of the text (with the caret)
// and every change of the focus (with caret 0) the handler marks ranges, and the strip below the
// text shows them underlined. The link is a transparent child of the line edit over that strip.
class TBorlexEditSpellCheckLink : public QWidget
{
public:
    TBorlexEditSpellCheckLink(QLineEdit* edit, QWidget* editor);

    void SetHandler(TOnSpellCheck handler);
    bool HasHandler() const { return static_cast<bool>(FHandler); }
    // The checker of the last run; none before the first and after the handler was removed.
    const TBorlexEditSpellChecker* Checker() const { return FChecker.get(); }
    void Run(int cursorPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PlaceStrip();

    QLineEdit* FEdit;
    QWidget* FEditor;
    TOnSpellCheck FHandler;
    std::unique_ptr<TBorlexEditSpellChecker> FChecker;
};

// Inserts the text at the caret, puts the caret length characters further, removes the selection
// and marks the edit modified.
void InsertTextAtCursor(QLineEdit* edit, const QString& text, int length);

// Installs the handler on the editor's line edit (enable) or removes it and frees the checker.
void SetSpellCheckHandler(QLineEdit* edit, QWidget* editor, bool enable, const TOnSpellCheck& handler);
// The link of the line edit; none before a handler was set.
TBorlexEditSpellCheckLink* SpellCheckLinkOf(const QLineEdit* edit);
