#pragma once

#include <QTimeEdit>

// A time editor for hours and minutes without spin buttons.
class TBorlexCxTimeEdit : public QTimeEdit
{
public:
    explicit TBorlexCxTimeEdit(QWidget* parent = nullptr);

    // "hh:mm"; an empty text is the time 0.
    void SetTimeText(const QString& text);
    // Empty for the time 0.
    QString GetTimeText() const;
};

// The form wrapper adds nothing.
using TBorlexTimeEdit = TBorlexCxTimeEdit;
