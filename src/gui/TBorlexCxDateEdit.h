#pragma once

#include <QDateTimeEdit>

// A date editor (date and time after CxDateEditSetDateTimeKind) with a drop-down calendar (F2
// opens it) and an empty state. Values are the program's date-time numbers; 0 is empty. The date
// words of SpecialDateWordToDate typed into it set their date.
class TBorlexCxDateEdit : public QDateTimeEdit
{
public:
    explicit TBorlexCxDateEdit(QWidget* parent = nullptr);

    // Shows and takes the time of day as well.
    void CxDateEditSetDateTimeKind();
    bool DateTimeKind() const { return FDateTimeKind; }
    // The date-time shown; 0 when the editor is empty.
    double GetValue() const;
    // 0 or less empties the editor; a date-only editor drops the time of day.
    void SetValue(double value);
    bool IsNull() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool FDateTimeKind = false;
    // The letters of a date word typed so far.
    QString FDateWord;
    // The last key was a digit that filled its part and moved on to the next one.
    bool FPartFilled = false;
};
