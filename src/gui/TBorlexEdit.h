#pragma once

#include "gui/TBorlexCustomEdit.h"

// The program's plain edit. Enter types nothing and goes on to the form (its default button).
class TBorlexEdit : public TBorlexCustomEdit
{
public:
    explicit TBorlexEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
