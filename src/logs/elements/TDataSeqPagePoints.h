#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TSVO_DataSeqPics;
class TWClass_DataSeqTable;
class TWClass_Table;

// What one pass draws of a series: its curve or bars, its value table, its symbols.
enum class TDataSeqPointsKind : uint8_t
{
    Curve,
    Bar,
    Table,
    Symbols,
};

// The fields of a point record.
enum TDataSeqPointField : uint8_t
{
    dspf_X = 0,
    dspf_Y = 1,
    dspf_X2 = 2,
    dspf_Difference = 3,
    dspf_Missing = 4,
    dspf_Linked = 5,
    dspf_Text = 6,
    dspf_Color = 7,
    dspf_Angle = 8,
};

// A peak value beyond the right edge of the box: a tag line from (right, Y) out to the marker
// height MarkY, where the label is written.
struct TDataSeqPeakMark
{
    int32_t Y = 0;
    int32_t MarkY = 0;
    QString Text;
};

// A value written beside (or, in the table pass, in) the box, its bottom at Y, with a short
// separating line at LineY across the value column when HasLine.
struct TDataSeqValueText
{
    int32_t X = 0;
    int32_t Y = 0;
    uint32_t Align = 0;
    QString Text;
    bool HasLine = false;
    int32_t LineY = 0;
};

struct TDataSeqPointsInput
{
    TDataSeqPointsKind Kind = TDataSeqPointsKind::Curve;
    // The symbols of a curve with symbols: neither peak markers nor value texts.
    bool SymbolsOfCurve = false;
    double PageBegin = 0.0;
    double PageEnd = 0.0;
    // Depth per device unit.
    double VerticalScale = 0.01;
    // Depth added to the page start point of bars on the first page (elevation display).
    double StartShift = 0.0;
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    int32_t ValueColumn = 0;
    // The value axis: its origin, logarithmic factor and value units (decades) per device unit.
    double Start = 0.0;
    bool LogScale = false;
    double LogMulti = 1.0;
    double ValueScale = 1.0;
    // The value table of the series (none: no value texts) and the height of "8" in its font.
    const TWClass_DataSeqTable* Table = nullptr;
    int32_t TextHeight = 0;
    bool Interline = false;
    // Peak values beyond the right edge.
    bool DrawPeaks = false;
    int32_t PeakTextHeight = 0;
    int32_t ElementBottom = 0;
};

// The point table of one series, object and page: every picture on the page as a record of
// device coordinates (the fields of TDataSeqPointField), the points where the curve enters and
// leaves the page, and the peak markers and value texts that go with them.
class TDataSeqPagePoints
{
public:
    static constexpr int32_t MaxX = 1073741823;

    TDataSeqPagePoints();
    ~TDataSeqPagePoints();

    void Compute(const TSVO_DataSeqPics& pictures, const TDataSeqPointsInput& input);

    // The X of a value on the axis (before mirroring).
    static int32_t XOf(double value, const TDataSeqPointsInput& input);
    static int32_t YOf(double depth, const TDataSeqPointsInput& input);

    TWClass_Table& Points() const { return *FPoints; }
    std::vector<TDataSeqPeakMark> Peaks;
    std::vector<TDataSeqValueText> Texts;

private:
    struct TPoint
    {
        double Depth = 0.0;
        double Value = 0.0;
        bool ValueOK = false;
        double SecValue = 0.0;
        bool SecValueOK = false;
        QString Text;
        uint32_t Color = 0;
        double Angle = 0.0;
        bool StartPoint = false;
        bool TableText = false;
    };
    void AddPoint(const TPoint& point, const TDataSeqPointsInput& input);

    std::unique_ptr<TWClass_Table> FPoints;
    bool FHasPrevious = false;
    int32_t FPreviousY = 0;
    int32_t FLastMark = 0;
    bool FHasMark = false;
};
