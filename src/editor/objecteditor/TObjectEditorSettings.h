#pragma once

#include <QString>

#include <cstdint>

// The stored settings of the object data editor (per-user registry "ChildWindows\LOCEDIT",
// "EditOptions"). The Booleans are the integers 1 and 0. The preview buttons are written when they
// are toggled; the heights, the full-text choice and the font when the window goes.
struct TObjectEditorSettings
{
    bool GraphicPreview = true;
    int32_t TextPreviewHeight = 300;
    bool MapPreview = false;
    int32_t MapPreviewHeight = 300;
    bool FullTextEditor = false;

    // The preview buttons and heights (read when the window is made).
    void ReadPreviewSettings();
    // The full-text editor's choice, and the font into the one font setting of the layer text
    // editors (LayerEditorFontSettings) (read when the editor starts its work).
    void ReadEditSettings();
    // Heights, full-text choice and the layer text editors' font.
    void WriteOnDone() const;
    static void WriteGraphicPreview(bool down);
    static void WriteMapPreview(bool down);
    // Greater than 0: the editor's grids use font size 9.
    static int32_t EditDimension();

    // Only "FixedSys" and "Courier New" are kept; any other name reads "Courier New".
    static QString NormalizedFontName(const QString& stored);
    // Sizes outside 8..12 read 10.
    static int32_t NormalizedFontSize(int32_t stored);
    // The font family the stored name is shown in (the stored name itself is kept).
    static QString DisplayFontFamily(const QString& fontName);

    static const QString RegistryKey;
    static const QString RegistrySection;
};
