#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct TSettingRow;

// The clipboard format of graphic elements.
inline constexpr char16_t GraphicClipboardMimeType[] = u"application/x-borlex-graph";

// The graphic editor's process-wide options. The stored ones lie in the per-user settings below
// "ChildWindows\GRFMAIN"; the main window reads them once at start-up, the graphic environment
// dialog writes them. Colours are stored colour values 0x00BBGGRR.
struct TGraphicEditorOptions
{
    // --- Stored ("Graphic" unless said otherwise) -------------------------------------------------
    // Undo steps kept (the stored value + 1).
    int32_t UndoStepCount = 6;
    // Memory limit of the undo steps in bytes (stored in kilobytes).
    int64_t UndoStepMemory = 5000 * 1024;
    // Half size of the selection handles in pixels, and that + 1.
    int32_t MarkerWide = 3;
    int32_t MarkerWideOuter = 4;
    // Factor on pen widths and hatch density while printing.
    int32_t LinePrintFaktor = 1;
    // "WMFEMF": scale of metafile output, used when UseScale is set.
    double Scale = 1.0;
    bool AutoSignScale = true;
    bool AutoPaperSelect = true;
    bool UseScale = false;
    bool WMFToClipBoard = true;
    bool ShowPositionPoint = false;
    bool ShowAnchorPoint = false;
    bool ShowFrameIcons = true;
    // Read only: not written back.
    bool QVDisplayEmpty = false;
    bool QVDisplayGroups = false;
    int32_t PropertyAlign = 0;
    bool ShowAlignLines = true;
    // Read only.
    bool DXFExportBlockStructure = true;
    bool DXFRemoveSolids = false;
    int32_t DXFExportScale = 1;
    // PNG pages keep the white of the page unless the user asks for a transparent background.
    bool PngTransparentBackground = false;
    uint32_t DefaultSelectionColor = 0xC0C0C0;
    uint32_t FixedSelectionColor = 0x50A7FF;
    uint32_t PositionPointColor = 0xFF0000;
    uint32_t SectionToolColor = 255;
    uint32_t AnchorPointColor = 255;
    // "ColorDialogColors": the custom colours of the colour dialog.
    std::array<uint32_t, 16> ColorDialogColors{};
    // "SectionTool": where the joining area of the layer-joining tool meets the logs (1 contained
    // edges, 2 centre line, 3 outside edges, 4 perimeter), and its switches; written by the tool's
    // configuration dialog only.
    uint8_t ConnectionBorder = 1;
    bool AutoFillSign = false;
    bool AutoConnect2 = false;

    // --- Not stored ------------------------------------------------------------------------------
    // World units within which the editor snaps the mouse to element points, while enabled.
    int32_t SnapDistance = 20;
    bool SnapEnabled = true;
    bool ShowAllPolyPoints = false;
    uint32_t HighlightColor = 0xFF6060;
    uint32_t FixedHighlightColor = 0xFF0000;
    // LinePrintFaktor while a graphic prints, else 1.
    int32_t ActiveLinePrintFaktor = 1;
    // Overlap of the tiles of a page larger than the paper, in tenths of a millimetre.
    int32_t PrintTileOverlap = 100;
    // Image export: the longer side in pixels, the pixel format code (0 monochrome, 1 16 colours,
    // 2 256 colours, 3 16 bits, 4 24 bits, 5 32 bits) and the JPEG quality.
    int32_t ImageLargestSide = 1000;
    int32_t ImagePixelFormat = 4;
    int32_t ImageJpegQuality = 75;
    bool SignWhiteToHollow = false;
    bool UseClipRegionFill = true;
    // What a click with the user palette assigns.
    int32_t PaletteApplyMode = 0;
    int32_t PaletteApplyIndex = 0;
};

TGraphicEditorOptions& GraphicEditorOptions();

// Reads every stored option, row by row of GraphicEditorOptionRows: a missing, unreadable or
// out-of-range value gives its default.
void ReadGraphicEditorOptions();
// The stored editor options as setting rows, in table order (the custom colours are a list apart).
const std::vector<TSettingRow>& GraphicEditorOptionRows();
// Writes the options that are not read only, in a fixed order.
void WriteGraphicEditorOptions();
// Writes the three settings of the layer-joining tool ("SectionTool").
void WriteSectionToolOptions();
// Writes the 16 custom colours as decimal texts "C0" ... "C15", the section erased first.
void WriteColorDialogColors();
