#pragma once

#include "foundation/graphics/world/TWO_FontFace.h"

#include <QPoint>
#include <QRegion>
#include <QSize>
#include <QStringList>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class QPainter;

// Pen styles of the drawing code, in the order the stored style numbers use.
enum class TWO_PenStyle : uint8_t
{
    Solid,
    Dash,
    Dot,
    DashDot,
    DashDotDot,
    Null,
    InsideFrame,
};

// A pen: width in device pixels (0 is the thinnest line the device draws, whatever its
// resolution), colour as a stored colour value 0x00BBGGRR.
struct TWO_Pen
{
    TWO_Pen() = default;
    TWO_Pen(TWO_PenStyle style, int32_t width, uint32_t color, bool geometric = false,
            std::vector<int32_t> dashes = {})
        : Style(style), Width(width), Color(color), Geometric(geometric), Dashes(std::move(dashes))
    {
    }

    TWO_PenStyle Style = TWO_PenStyle::Solid;
    int32_t Width = 0;
    uint32_t Color = 0;
    // A pen of a width in millimetres: round ends and joins. Others end flat.
    bool Geometric = false;
    // A dash pattern of its own: dash, gap, dash, gap ... in device pixels (it replaces the
    // style's); empty for none.
    std::vector<int32_t> Dashes;

    bool operator==(const TWO_Pen&) const = default;
};

enum class TWO_BrushStyle : uint8_t
{
    Solid,
    Null,
    Horizontal,
    Vertical,
    ForwardDiagonal,
    BackwardDiagonal,
    Cross,
    DiagonalCross,
    // An 8 x 8 tile of one bit per pixel.
    Pattern,
};

// A brush. A pattern is eight rows from the top, the leftmost pixel in the highest bit: a set bit
// is drawn in the brush colour, a clear one in the background colour of the device context, or
// left clear when its background mode is transparent. A tile pixel is 1/96 inch on every device.
struct TWO_Brush
{
    TWO_Brush() = default;
    TWO_Brush(TWO_BrushStyle style, uint32_t color, const std::array<uint8_t, 8>& pattern = {})
        : Style(style), Color(color), Pattern(pattern)
    {
    }

    TWO_BrushStyle Style = TWO_BrushStyle::Solid;
    uint32_t Color = 0xFFFFFF;
    std::array<uint8_t, 8> Pattern{};

    bool operator==(const TWO_Brush&) const = default;
};

// The font of text output: a face and the angle of the base line in tenths of a degree,
// counter-clockwise. No face: the default face.
struct TWO_Font
{
    TWO_FontFacePtr Face;
    int32_t Escapement = 0;
};

// The metrics of the selected font in device units.
struct TWO_TextMetrics
{
    int32_t Height = 0;
    int32_t Ascent = 0;
    int32_t Descent = 0;
    int32_t ExternalLeading = 0;
};

// Text alignment flags: left, right and centre by bits 1 and 2; top, bottom (8) and base line (24).
constexpr uint32_t TWO_TextAlignRight = 2;
constexpr uint32_t TWO_TextAlignCenter = 6;
constexpr uint32_t TWO_TextAlignBottom = 8;
constexpr uint32_t TWO_TextAlignBaseline = 24;

// Whether hatched brushes and styled pens fill their gaps with the background colour.
enum class TWO_BackgroundMode : uint8_t
{
    Transparent,
    Opaque,
};

// The one place where the drawing code meets the paint device. It keeps the drawing state the
// element code relies on (pen, brush, text and background colour, background mode, text
// alignment) and draws the primitives in device coordinates with the conventions of that code:
// a box (L, T, R, B) covers the pixels L..R-1 and T..B-1; a pen of width 0 is one device pixel
// wide on every device; arcs, chords and pies run counter-clockwise from the first radial point
// to the second; polygons fill by the odd-even rule. Lines include their end point.
//
// Without a painter nothing is drawn; with a recording list every primitive is also listed there
// as one line ("Rectangle 10 20 31 41"), so that tests can check what was drawn.
class TWO_DeviceContext
{
public:
    // The painter's own state is saved here and restored when the context ends.
    explicit TWO_DeviceContext(QPainter* painter, QStringList* recording = nullptr);
    ~TWO_DeviceContext();
    TWO_DeviceContext(const TWO_DeviceContext&) = delete;
    TWO_DeviceContext& operator=(const TWO_DeviceContext&) = delete;

    QPainter* Painter() const { return FPainter; }
    QStringList* Recording() const { return FRecording; }

    // --- State --------------------------------------------------------------------------------
    const TWO_Pen& Pen() const { return FState.Pen; }
    void SetPen(const TWO_Pen& pen) { FState.Pen = pen; }
    const TWO_Brush& Brush() const { return FState.Brush; }
    void SetBrush(const TWO_Brush& brush) { FState.Brush = brush; }
    uint32_t TextColor() const { return FState.TextColor; }
    void SetTextColor(uint32_t color) { FState.TextColor = color; }
    uint32_t BackgroundColor() const { return FState.BackgroundColor; }
    void SetBackgroundColor(uint32_t color) { FState.BackgroundColor = color; }
    TWO_BackgroundMode BackgroundMode() const { return FState.BackgroundMode; }
    void SetBackgroundMode(TWO_BackgroundMode mode) { FState.BackgroundMode = mode; }
    // The alignment flags of text output (left, top by default).
    uint32_t TextAlign() const { return FState.TextAlign; }
    void SetTextAlign(uint32_t align) { FState.TextAlign = align; }
    const TWO_Font& Font() const { return FState.Font; }
    void SetFont(const TWO_Font& font) { FState.Font = font; }
    QPoint CurrentPosition() const { return FState.Position; }

    // The drawing state as one value, for the state guard.
    struct TState
    {
        TWO_Pen Pen;
        TWO_Brush Brush;
        uint32_t TextColor = 0;
        uint32_t BackgroundColor = 0xFFFFFF;
        TWO_BackgroundMode BackgroundMode = TWO_BackgroundMode::Opaque;
        uint32_t TextAlign = 0;
        TWO_Font Font;
        QPoint Position;
        bool Clipped = false;
        QRegion Clip;
    };
    const TState& State() const { return FState; }
    void SetState(const TState& state);

    // --- Clipping -----------------------------------------------------------------------------
    // Drawing is limited to the region (device coordinates) until the clip is removed.
    void SetClipRegion(const QRegion& region);
    void RemoveClipRegion();

    // --- Primitives, in device coordinates -----------------------------------------------------
    void MoveTo(int32_t x, int32_t y);
    // A line from the current position; the end point becomes the current position.
    void LineTo(int32_t x, int32_t y);
    // An open line through the points with the pen.
    void Polyline(const std::vector<QPoint>& points);
    // A closed polygon, filled with the brush and outlined with the pen.
    void Polygon(const std::vector<QPoint>& points);
    void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // cornerWidth and cornerHeight: size of the ellipse that rounds the corners.
    void RoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t cornerWidth,
                   int32_t cornerHeight);
    // The box is the ellipse's; the arc starts where the ray from its centre through the first
    // radial point meets it and ends at the ray through the second.
    void Arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x3, int32_t y3, int32_t x4,
             int32_t y4);
    // The arc closed by its chord, filled.
    void Chord(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x3, int32_t y3, int32_t x4,
               int32_t y4);
    // The arc closed through the centre, filled.
    void Pie(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x3, int32_t y3, int32_t x4,
             int32_t y4);
    // Fills the region with the brush, no outline.
    void FillRegion(const QRegion& region);
    // Puts the context's pen on the painter, for drawings that use the painter directly (the
    // previews of class data).
    void ApplyPenToPainter()
    {
        if (FPainter)
            ApplyPenAndBrush(true, false);
    }

    // --- Text, with the selected font -------------------------------------------------------------
    // One line of text at the reference point the alignment flags name: the top, bottom or base
    // line of its cell, its left end, right end or centre. A font with an escapement turns about
    // that point. In the opaque background mode the cell is filled with the background colour.
    void TextOut(int32_t x, int32_t y, const QString& text);
    // The extent of the text: its advance and the height of the cell.
    QSize TextExtent(const QString& text) const;
    TWO_TextMetrics TextMetrics() const;
    // The face of the selected font (the default face when none is selected).
    const TWO_FontFace& SelectedFace() const;

private:
    enum class TArcKind : uint8_t
    {
        Arc,
        Chord,
        Pie,
    };
    void ArcShape(TArcKind kind, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x3,
                  int32_t y3, int32_t x4, int32_t y4);
    // The painter takes the pen and brush of the state (outline and fill as asked).
    void ApplyPenAndBrush(bool outline, bool fill);
    void Record(const QString& line);

    QPainter* FPainter = nullptr;
    QStringList* FRecording = nullptr;
    TState FState;
};

// Keeps the drawing state of a device context and gives it back when the scope ends, however it
// is left.
class TWO_DeviceContextState
{
public:
    explicit TWO_DeviceContextState(TWO_DeviceContext& dc) : FContext(dc), FState(dc.State()) {}
    ~TWO_DeviceContextState() { FContext.SetState(FState); }
    TWO_DeviceContextState(const TWO_DeviceContextState&) = delete;
    TWO_DeviceContextState& operator=(const TWO_DeviceContextState&) = delete;

private:
    TWO_DeviceContext& FContext;
    TWO_DeviceContext::TState FState;
};
