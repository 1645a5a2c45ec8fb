#pragma once

#include <QString>

#include <memory>
#include <vector>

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
