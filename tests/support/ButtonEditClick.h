#pragma once

// Header only: the button at the right end of a button edit clicked as a user clicks it.

#include "gui/TBorlexButtonEdit.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

inline void ClickEditButton(TBorlexButtonEdit& edit)
{
    for (QToolButton* button : edit.findChildren<QToolButton*>()) {
        if (button->isVisible() && button->defaultAction() == edit.Button()) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "the edit shows no button";
}
