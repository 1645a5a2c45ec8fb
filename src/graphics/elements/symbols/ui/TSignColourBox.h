#pragma once

#include "foundation/graphics/IBorlexSignCells.h"

#include <QString>

#include <cstdint>

class QWidget;
class TBorlexGDIComboBox;
class TBorlexLabel;

// A colour of a fill's pages: its label (the text with a colon) and the colour box to its right,
// whose first item opens the colour dialog.
struct TSignColourBox
{
    TBorlexLabel* Label = nullptr;
    TBorlexGDIComboBox* Box = nullptr;

    // Made on the panel: the label at (labelLeft, y + 4), the box at (170, y), named by the given
    // names, with the colours of the style.
    static TSignColourBox Create(QWidget* panel, const QString& labelName, const QString& boxName,
                                 uint16_t caption, int labelLeft, int y, TSignStyle style = sbsColor);
};
