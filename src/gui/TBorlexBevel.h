#pragma once

#include <QFrame>

// A sunken line that separates groups of controls.
class TBorlexBevel : public QFrame
{
public:
    explicit TBorlexBevel(QWidget* parent = nullptr);
};
