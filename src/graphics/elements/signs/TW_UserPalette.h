#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_ColorPalette;
class TWClass_Font;
class TWClass_FontPalette;
class TWClass_GraphicSign;
class TWClass_GraphicSignPalette;
class TWClass_GraphicSymbol;
class TWClass_Line;
class TWClass_LinePalette;
class TWClass_SymbolPalette;

// A named set of the user's favourite fills, colours, lines, fonts and symbols, kept in a .PAL
// file of the palette folder. The apply styles: 7 fills, 8 lines, 9 fonts, 10 symbols, 12 colours.
class TWClass_UserPalette : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UserPalette)

    enum : uint8_t
    {
        PropPaletteName = 1,
        PropSignPalette = 2,
        PropColorPalette = 3,
        PropLinePalette = 4,
        PropFontPalette = 5,
        PropSymbolPalette = 6,
        PropAssignSignColor = 7,
        PropAssignSymbolOutLine = 8,
        PropAssignBackColor = 9,
    };
    enum : int32_t
    {
        StyleFill = 7,
        StyleLine = 8,
        StyleFont = 9,
        StyleSymbol = 10,
        StyleColor = 12,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // The palette's name, "untitled" when it has none.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 85; }
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Version 2 files hold 8-bit texts, 3 and later Unicode; the oldest files go to the legacy
    // hand-over, which refuses them until a converter is installed.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;

    QString PaletteName() const { return GetPVString(PropPaletteName); }
    void SetPaletteName(const QString& name) { SetPVString(PropPaletteName, name); }
    bool AssignSignColor() const { return GetPVBoolean(PropAssignSignColor); }
    void SetAssignSignColor(bool value) { SetPVBoolean(PropAssignSignColor, value); }
    bool AssignSymbolOutLine() const { return GetPVBoolean(PropAssignSymbolOutLine); }
    void SetAssignSymbolOutLine(bool value) { SetPVBoolean(PropAssignSymbolOutLine, value); }
    bool AssignBackColor() const { return GetPVBoolean(PropAssignBackColor); }
    void SetAssignBackColor(bool value) { SetPVBoolean(PropAssignBackColor, value); }

    TWClass_GraphicSignPalette* SignPalette() const;
    TWClass_ColorPalette* ColorPalette() const;
    TWClass_LinePalette* LinePalette() const;
    TWClass_FontPalette* FontPalette() const;
    TWClass_SymbolPalette* SymbolPalette() const;

    QString PaletteFileName() const { return FPaletteFileName; }
    void SetPaletteFileName(const QString& fileName) { FPaletteFileName = fileName; }

    // Reads the palette file with its header checked; on any failure the palette stays as it was
    // and the error is raised.
    void LoadPaletteFile(const QString& fileName);
    // Writes the palette to PaletteFileName atomically: a failed save keeps the old file.
    void SaveChanges();

    // 0 / nothing / empty / -1 for a style that is not a palette style.
    int32_t PaletteCount(int32_t style) const;
    void GetPaletteEntryNames(int32_t style, QStringList& list) const;
    QString GetEntryNameByIdx(int32_t style, int32_t index) const;
    // The first entry of that name without regard to case.
    int32_t GetEntryIndexByName(int32_t style, const QString& name) const;
    // Loads the sign and symbol libraries the entries name; libraries that cannot be loaded are
    // left out.
    void CheckLoadSgnSymTabs() const;

    // The entry at the palette window's last assignment (PaletteApplyIndex of the editor options); none
    // (white for the colour) when the index is outside.
    TWClass_GraphicSign* SelectedGraphicSign() const;
    int32_t SelectedColor() const;
    TWClass_Line* SelectedLine() const;
    TWClass_Font* SelectedFont() const;
    TWClass_GraphicSymbol* SelectedSymbol() const;
    // Transfers the selected fill onto destSign: its signs unless a vector fill is offered to a
    // symbol element, then the colours the switches ask for. True when something was transferred.
    bool SelectedGraphicSignToSign(TWClass_GraphicSign& destSign, int32_t objType) const;

private:
    TW_Borlex* Palette(int32_t style) const;
    QString FPaletteFileName;
};
