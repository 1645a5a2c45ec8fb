#pragma once

#include <QListWidget>

// The program's list box.
class TBorlexListBox : public QListWidget
{
public:
    explicit TBorlexListBox(QWidget* parent = nullptr);
};
