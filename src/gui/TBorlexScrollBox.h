#pragma once

#include <QScrollArea>

// A scrolling area of the program's forms.
class TBorlexScrollBox : public QScrollArea
{
public:
    explicit TBorlexScrollBox(QWidget* parent = nullptr);
};
