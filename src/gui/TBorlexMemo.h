#pragma once

#include <QPlainTextEdit>

// The program's multi-line edit. With WantTab the Tab key neither moves the focus nor types a tab.
class TBorlexMemo : public QPlainTextEdit
{
public:
    explicit TBorlexMemo(QWidget* parent = nullptr);

    bool WantTab() const { return FWantTab; }
    void SetWantTab(bool wantTab) { FWantTab = wantTab; }
    bool IsEmpty() const;
    // Inserts the text at the caret and puts the caret behind it.
    void InsertText(const QString& text);

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool FWantTab = false;
};
