/*
 * Runs the same bytes through two independent readers, first as line data from memory and then as
 * a table file on disk. The line reader may not raise anything, and the polylines it keeps are
 * checked for size, finite coordinates and a matching point count. The table reader may refuse its
 * input, but with one particular error number only.
 */
#include "UngenerateFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "graphics/documents/editing/TUngenerateLinReader.h"
#include "graphics/documents/editing/TUngenerateSignTable.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <exception>

using namespace Qt::StringLiterals;

void CheckUngenerateInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        TUngenerateLinReader reader;
        reader.Read(buffer);
        qsizetype points = 0;
        for (const TUngeneratePolyline& polyline : reader.Polylines()) {
            // The limit holds for each polyline separately, not for their sum.
            if (qsizetype(polyline.Points.size()) > TUngenerateLinReader::MaxPoints)
                FuzzCheckFailed("ungenerate reader", u"too many points"_s);
            // Rejects infinities as well as NaN, in either coordinate.
            for (const QPointF& p : polyline.Points)
                if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                    FuzzCheckFailed("ungenerate reader", u"a point that is no number"_s);
            points += qsizetype(polyline.Points.size());
        }
        // The reader may count points it does not keep: 12 counted and 10 kept passes, 10 counted
        // and 12 kept fails.
        if (points > reader.Result().PntC)
            FuzzCheckFailed("ungenerate reader", u"more points kept than counted"_s);
    } catch (const std::exception& e) {
        FuzzCheckFailed("ungenerate reader", QString::fromUtf8(e.what()));
    }
    try {
        QTemporaryDir dir;
        const QString name = dir.filePath(u"signs.dbf"_s);
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            FuzzCheckFailed("sign table", u"the input file cannot be written"_s);
        // Closed before reading, so that the buffered bytes are on disk when the table opens the
        // file by name.
        file.close();
        TUngenerateSignTable table;
        // The inner handler deals with the reader's own refusal; other standard exceptions reach
        // the outer one and are reported.
        try {
            table.Read(name);
        } catch (const EBorlexError& e) {
            // Number 1044 is the expected refusal of a bad table. Another number fails the check
            // even though the exception type is right.
            if (e.WDError() != 1044)
                FuzzCheckFailed("sign table", e.Message());
        }
    } catch (const std::exception& e) {
        FuzzCheckFailed("sign table", QString::fromUtf8(e.what()));
    }
}
