#pragma once

#include "gui/TBorlexDlgForm.h"

#include <cstdint>

class QRadioButton;
class TBorlexButton;

// A question with two answers: a group of two radio buttons, the first chosen when the dialog shows.
class TSelIsTwo : public TBorlexDlgForm
{
public:
    TSelIsTwo(uint16_t captionText, uint16_t firstText, uint16_t secondText, QWidget* parent = nullptr);

    // 1 or 2.
    int Choice() const;

    QRadioButton* RBFirst = nullptr;
    QRadioButton* RBSecond = nullptr;
    TBorlexButton* ButtonOK = nullptr;
    TBorlexButton* ButtonCancel = nullptr;
};

// 0 when cancelled, else the chosen answer (1 or 2).
int ExecuteTwoChoiceDialog(uint16_t captionText, uint16_t firstText, uint16_t secondText,
                           QWidget* parent = nullptr);
