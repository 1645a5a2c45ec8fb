#pragma once

#include "foundation/graphics/IBorlexSignCells.h"

#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class TWClass_UserPalette;

// The user palettes loaded from the palette folder; one of them is active.
class TGRF_UserPalettesREG
{
public:
    TGRF_UserPalettesREG() = default;
    ~TGRF_UserPalettesREG();
    TGRF_UserPalettesREG(const TGRF_UserPalettesREG&) = delete;
    TGRF_UserPalettesREG& operator=(const TGRF_UserPalettesREG&) = delete;

    // Loads every readable *.PAL file of the folder (sorted, no sub-folders; unreadable files are
    // skipped), makes the last one named activePal (without regard to case) active, else the
    // first. Without any palette, one empty palette is made whose file will be "USER.PAL" in the
    // folder; it is written only when saved.
    void LoadPalettes(const QString& searchPath, const QString& activePal);

    qsizetype Count() const { return qsizetype(FPalettes.size()); }
    TWClass_UserPalette* Palette(qsizetype index) const;
    TWClass_UserPalette* Active() const { return FActive; }
    // Makes the palette at the position active; a position outside the list changes nothing.
    void SetActive(qsizetype index);
    // The position of the active palette; -1 without one.
    qsizetype ActiveIndex() const;

    // The one painter of the pickers: fills aRect white, then draws the entry sgnIdx of the style's
    // source into it, one pixel in from its edges: a plain fill, a sign of theSgnTable (in its own
    // colours with useDefaultVectorColor, else black on white), a symbol of theSymTable, a colour
    // of theColTable's colour tables, a line type, or an entry of the active user palette. A
    // negative index, one beyond the source or a missing source leaves the cell white; any error
    // while painting ends the picture silently.
    void DrawCell(QPainter& cnvs, TSignStyle sgnStyle, const QRect& aRect, bool useDefaultVectorColor,
                  int32_t sgnIdx, const QString& theColTable, const QString& theSymTable,
                  const QString& theSgnTable) const;

private:
    std::vector<std::unique_ptr<TWClass_UserPalette>> FPalettes;
    TWClass_UserPalette* FActive = nullptr;
};

// The process-wide registry and its active palette; none before InitUserPalettes.
TGRF_UserPalettesREG* UserPaletteRegistry();
TWClass_UserPalette* ActiveUserPalette();
// Reads the folder and the active palette's name from the user's settings (section "UserPalOpt"
// of "ChildWindows\GRFMAIN") and loads the palettes; the folder falls back to defaultFolder.
void InitUserPalettes(const QString& defaultFolder);
void DoneUserPalettes();
