#pragma once

#include "foundation/graphics/world/TWL_ValueTypes.h"

#include <QByteArray>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <vector>

class QIODevice;

// One polyline of an ungenerate line file: the identifier of its header line (0 without one) and
// its points in the file's own coordinates.
struct TUngeneratePolyline
{
    int32_t Identifier = 0;
    std::vector<QPointF> Points;
    // Closed by an "END" line (a polyline the file breaks off is kept, but not counted).
    bool Ended = false;
};

// Reads an ArcInfo ungenerate line file: a header line (one number, or three and more) opens a
// polyline and names it, lines of two numbers are its points, "END" closes it, a second "END"
// ends the file. Numbers are read without regard to the user's settings ("." decimals, "D"
// exponents as written by older programs). A polyline keeps at most MaxPoints points; a line that
// does not read as numbers is passed over and flagged. Nothing here touches a document: the caller
// turns the result into elements only when the whole file has been read.
class TUngenerateLinReader
{
public:
    static constexpr qsizetype MaxPoints = 8193;
    // Longer lines are no coordinate lines; they are flagged and passed over unread.
    static constexpr qsizetype MaxLineLength = 4096;
    static constexpr int MaxTokens = 160;

    // The whole device; the progress advances per line and the user's cancel stops reading and
    // raises the cancelled error.
    void Read(QIODevice& device);
    // The file: 1686 naming it when it does not open.
    void ReadFile(const QString& fileName);

    const std::vector<TUngeneratePolyline>& Polylines() const { return FPolylines; }
    const TWLU_UngResult& Result() const { return FResult; }

    // The numbers of one line ("D" read as "E", blanks, tabs and commas between them); false
    // when a token is no finite number or there are more than MaxTokens.
    static bool ReadNumbers(QByteArray line, std::vector<double>& numbers);

private:
    void ReadLine(const QByteArray& line);
    void ClosePolyline(bool ended);

    std::vector<TUngeneratePolyline> FPolylines;
    TUngeneratePolyline FOpen;
    bool FIsOpen = false;
    TWLU_UngResult FResult;
};
