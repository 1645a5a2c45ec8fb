#pragma once

#include "gui/Ext_ColorDialog.h"

#include <cstdint>

class QComboBox;
class TSignBox;

// What a user does with the pickers: a click on a cell of a sign box (scrolled into view first, as
// the user scrolls), a click on an item of a combo box's open list, and the colour dialog answered
// in place of the user for the length of a scope.
void ClickSignCell(TSignBox& box, int32_t entry);
void PickComboItem(QComboBox& combo, int item);
// The cell of the entry as the box shows it now holds a picture: some pixel inside it is not white.
bool SignCellIsDrawn(TSignBox& box, int32_t entry);

class TColorDialogAnswer
{
public:
    explicit TColorDialogAnswer(TColorDialogRun run);
    ~TColorDialogAnswer();
    TColorDialogAnswer(const TColorDialogAnswer&) = delete;
    TColorDialogAnswer& operator=(const TColorDialogAnswer&) = delete;

    // The dialog confirmed with the colour (0x00BBGGRR); how many dialogs were answered.
    static TColorDialogRun Choose(uint32_t color, int* shown = nullptr);
    static TColorDialogRun Cancel(int* shown = nullptr);

private:
    TColorDialogRun FPrevious;
};
