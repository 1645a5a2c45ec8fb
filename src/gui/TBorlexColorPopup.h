#pragma once

#include "gui/TBorlexPopupMenu.h"

#include <cstdint>
#include <functional>

// A pop-up menu of the colours of the colour palette, each item with its colour's square before
// its name, and last "User-defined..." opening the colour dialog at the current colour.
class TBorlexColorPopup : public TBorlexPopupMenu
{
public:
    // The tag of the item that opens the colour dialog.
    static constexpr uint32_t CustomTag = 2;

    explicit TBorlexColorPopup(QWidget* parent = nullptr);

    uint32_t Color() const { return FColor; }
    void SetColor(uint32_t color);
    // The user chose a colour (not when the colour dialog was cancelled).
    std::function<void(TBorlexColorPopup* sender, uint32_t color)> OnColorChange;

    // Fills the menu anew from the palette.
    void Rebuild();

private:
    void Chosen(QAction* item);
    void ShowCustomSquare();

    uint32_t FColor = 0;
    QAction* FCustom = nullptr;
};
