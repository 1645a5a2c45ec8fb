#pragma once

#include <QLineEdit>

#include <memory>

class TBorlexEditNotify;

// The base of the program's one-line edits: an optional validation image (made on first use of
// Notify) that follows every change of the text and every move of the edit.
class TBorlexCustomEdit : public QLineEdit
{
public:
    explicit TBorlexCustomEdit(QWidget* parent = nullptr);
    ~TBorlexCustomEdit() override;

    TBorlexEditNotify* Notify();
    bool HasNotify() const { return FNotify != nullptr; }
    // The text without leading and trailing blanks is empty.
    bool IsEmpty() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    std::unique_ptr<TBorlexEditNotify> FNotify;
};
