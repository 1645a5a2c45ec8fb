#pragma once

#include <QComboBox>

#include <memory>

class TBorlexEditNotify;

// The program's combo box: an optional validation image (as the edits have), the help-text entry
// and selection by text or by the descriptor in the last bracket pair of an entry.
class TBorlexComboBox : public QComboBox
{
public:
    explicit TBorlexComboBox(QWidget* parent = nullptr);
    ~TBorlexComboBox() override;

    TBorlexEditNotify* Notify();
    // The text shown, without leading and trailing blanks, is empty.
    bool IsEmpty() const;
    // Appends the text to the entries and selects the first entry.
    virtual void SetBorlexHelpText(const QString& value);
    // Selects the entry equal to the value ignoring case; without one, the first entry when
    // selectFirstWhenNotFound and the list is not empty (true), else nothing is selected (false).
    bool SetTextExt(const QString& value, bool selectFirstWhenNotFound);

    // The content of the last bracket pair of the text shown.
    QString SelectedDescriptor() const;
    // Selects the first entry whose last bracket content is the value, else the first entry.
    void SetSelectedDescriptor(const QString& descriptor);
    // The descriptor as an integer; 0 when it is none.
    int SelectedNumericDescriptor() const;
    void SetSelectedNumericDescriptor(int descriptor);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    std::unique_ptr<TBorlexEditNotify> FNotify;
};
