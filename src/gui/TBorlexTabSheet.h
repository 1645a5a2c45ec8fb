#pragma once

#include <QWidget>

// A page of the program's page control.
class TBorlexTabSheet : public QWidget
{
public:
    explicit TBorlexTabSheet(QWidget* parent = nullptr);

    // Pages repaint as a whole; the brackets are there for the forms that use them around changes.
    void BeginUpdate() {}
    void EndUpdate() {}
};
