#pragma once

class TW_Borlex;
class TW_MetaClass;
class TWClass_Font;
struct TTW_ClipboardInfo;

// The texts of log elements (depth-scale and axis labels, headings, peak values) accept a font
// from the clipboard as their font.

// Offers a font on the clipboard as paste target ("Font").
void AddFontPasteTarget(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info);
// Pastes a font into the text's font, which loses its angle, alignment and background; false
// (nothing done) when the clipboard object is no font or there is no font to take it.
bool PasteFontInto(TWClass_Font* font, const TW_Borlex* clipClass);
