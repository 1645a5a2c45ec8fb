/*
 * Sets only the frame style; QFrame paints the line.
 */
#include "gui/TBorlexBevel.h"

TBorlexBevel::TBorlexBevel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::HLine | QFrame::Sunken);
}
