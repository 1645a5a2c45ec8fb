/*
 * Turns off Qt's background filling in the constructor, since that fill happens outside the empty
 * paintEvent.
 */
#include "gui/TBorlexTransparentPanel.h"

TBorlexTransparentPanel::TBorlexTransparentPanel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void TBorlexTransparentPanel::paintEvent(QPaintEvent* /*event*/) {}
