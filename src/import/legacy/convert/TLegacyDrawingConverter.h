#pragma once

#include <QString>

#include <cstdint>

class TSObject;
class TW_Borlex;
class TWClass_Font;
class TWClass_GraphicSign;
class TWClass_GraphicSymbol;
class TWClass_Line;
struct TLegacyLogFont;
struct TWLBT_BaseFillParam;
struct TWLBT_BaseLineParam;
struct TWLBT_RasterFillParam;
struct TWLBT_SymbolParam;
struct TWLBT_TextParam;

// The drawing values of the oldest files (fonts, pens, fills, symbols) in the current classes, and
// the user palette of that generation.

// The point size of a logical font height: minus the height in points of 96 pixels per inch,
// whatever the screen, halves rounded away from zero (-16 is 12 points, -14 is 11).
int LegacyFontPoints(int32_t height);
// Face, size, weight, slant, lines, colour and angle (tenths of a degree; 3600 and more, or a
// negative one, is 0); the character set is then fitted to the face.
void ConvertLegacyFont(const TLegacyLogFont& legacy, uint32_t color, TWClass_Font& font);
// A font with its colour, alignment and background.
void ConvertLegacyTextFont(const TWLBT_TextParam& legacy, TWClass_Font& font);
// Style, colour and width of a plain pen.
void ConvertLegacyLine(const TWLBT_BaseLineParam& legacy, TWClass_Line& line);
// A fill of a library with its outline (none: the outline is not kept).
void ConvertLegacyFill(const TWLBT_BaseFillParam& legacy, TWClass_GraphicSign& sign, TWClass_Line* outline);
// A brush draw: the signs of the sign record as a brush fill, its pen as the outline.
void ConvertLegacyBrushDraw(const TWLBT_RasterFillParam& legacy, TWClass_GraphicSign& sign,
                            TWClass_Line* outline);
// Library and number, the body drawn as a brush draw, transparent without background mode.
void ConvertLegacySymbol(const TWLBT_SymbolParam& legacy, TWClass_GraphicSymbol& symbol);

// A legacy user palette (TPALO_UserPals) into a TWClass_UserPalette named "USER": the first fill,
// line, font and symbol palettes entry by entry, every entry untitled, each palette holding at least
// one entry.
void ConvertLegacyUserPalette(TSObject& root, TW_Borlex& target);

// A legacy symbol library (TAllSym) into a TWClass_SymbolLib: descriptor, name and every symbol with
// its number, name and its filled and outline draw commands.
void ConvertLegacySymbolLib(TSObject& root, TW_Borlex& target);
// A legacy sign library (TAllSgn) into a TWClass_SignLib: descriptor, name and every sign with its
// number, name, layout, size, colours, drawing extent and its three filled and three outline
// command lists.
void ConvertLegacySignLib(TSObject& root, TW_Borlex& target);
