#pragma once

#include "foundation/graphics/IBorlexSignCells.h"
#include "gui/TBorlexToolDlg.h"

#include <cstdint>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class TBorlexButton;
class TBorlexSpeedButton;
class TSignBox;
class TW_Borlex;

// The palette tool window of the graphics window: the entries of the active user palette by kind
// (fill patterns, colours, line types, fonts, symbols), applied to the selected elements; its menu
// switches the active palette and edits it. It stays on top of its owner and tells the graphics
// window by MsgFromPalette (code 22: detail 2 apply the chosen entry, detail 1 the window closed).
class TRU_Palette : public TBorlexToolDlg
{
public:
    // The message code of the palette and its details.
    static constexpr int32_t PaletteMessage = 22;
    static constexpr int32_t PaletteClosed = 1;
    static constexpr int32_t PaletteApply = 2;
    // Palette names longer than this end with "...".
    static constexpr int NameLength = 15;

    explicit TRU_Palette(QWidget* parent = nullptr);

    // Posted (after the event that caused it) to the graphics window.
    std::function<void(int32_t code, int32_t detail)> MsgFromPalette;

    void CreateHintsAndTags() override;

    // The kind buttons in the order fill, colour, line, font, symbol.
    TBorlexSpeedButton* KindButton(int index) const { return FKindButtons[index]; }
    TBorlexSpeedButton* MenuButton() const { return btnMenu; }
    QLabel* PaletteNameLabel() const { return LBPalName; }
    TSignBox* SignBox() const { return FSignBox; }
    TBorlexButton* AssignButton() const { return BtnAssign; }
    QMenu* PaletteMenu() const { return PalMenu; }
    QAction* ActiveMenuItem() const { return ActMenuItem; }
    QAction* EditMenuItem() const { return WorkMenuItem; }

    // The name as the label shows it: at most NameLength characters, a longer one cut and ended
    // with "...".
    static QString CutPaletteName(const QString& name);
    // The palette entry the edit starts at: the entry of the sign box's style at its selected index
    // in the active palette; none for other styles.
    TW_Borlex* SelectedPaletteEntry() const;

    void ApplyEntry();
    void SwitchPalette(QAction* item);
    void EditActivePalette();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SetKind(TSignStyle style, int columns, int rows);
    void FillPaletteMenu();
    void Post(int32_t detail);
    static QString MenuCaption(qsizetype index);

    TBorlexSpeedButton* btnMenu = nullptr;
    TBorlexSpeedButton* FKindButtons[5] = {};
    QLabel* LBPalName = nullptr;
    TSignBox* FSignBox = nullptr;
    TBorlexButton* BtnAssign = nullptr;
    QMenu* PalMenu = nullptr;
    QAction* ActMenuItem = nullptr;
    QAction* WorkMenuItem = nullptr;
};
