#pragma once

#include "gui/CPR_GlyphsImages1.h"

#include <QString>

#include <cstdint>
#include <functional>

class TBorlexLabel;
class TBorlexListView;
class TBorlexPanel;
class TBorlexSpeedButton;
class TW3PropertyFrame;

// The layout of a page that edits a list: a word-wrapped hint above a list of several selectable,
// internally draggable rows, with a column of buttons beside it.
struct TFrameListLayout
{
    TBorlexLabel* Hint = nullptr;
    TBorlexListView* List = nullptr;
    TBorlexPanel* Buttons = nullptr;

    // Built on the frame's panel; the frame filters the list's viewport events.
    static TFrameListLayout Build(TW3PropertyFrame& frame, TBorlexPanel* panel, const QString& listName);
    // A button of the column at the top position; its click runs only outside the frame's set-up.
    TBorlexSpeedButton* AddButton(TW3PropertyFrame& frame, const char16_t* name, int top, uint16_t hint,
                                  CPR_GlyphsImages1 glyph, std::function<void()> onClick) const;
};
