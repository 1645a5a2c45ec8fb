/*
 * Feeds one fuzz input to two readers of 3D points, each filling a collection of its own. The
 * bytes go through a temporary file to the TIN reader, then as lines to the text reader, and one
 * shared helper checks both results. A std::exception from either reader ends in FuzzCheckFailed.
 */
#include "WorldPointsFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "graphics/elements/portal/TW_WorldPoint3D.h"
#include "graphics/elements/portal/TW_WorldPoints3D.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <exception>

using namespace Qt::StringLiterals;

namespace WorldPointsFuzzCheckDetail {

void CheckPoints(const TWClass_WorldPoints3D& points, qsizetype maxCount, const char* what)
{
    if (points.Count() > maxCount)
        FuzzCheckFailed(what, u"too many points: "_s + QString::number(points.Count()));
    for (qsizetype i = 0; i < points.Count(); ++i) {
        const TWClass_WorldPoint3D* p = points.Point(i);
        // The null test stands first because the coordinates are read through p; isfinite turns
        // down NaN and both infinities.
        if (!p || !std::isfinite(p->X()) || !std::isfinite(p->Y()) || !std::isfinite(p->Z()))
            FuzzCheckFailed(what, u"a point that is no number at "_s + QString::number(i));
    }
}

} // namespace WorldPointsFuzzCheckDetail

void CheckWorldPointsInput(const uint8_t* data, size_t size)
{
    using namespace WorldPointsFuzzCheckDetail;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        QTemporaryDir dir;
        const QString name = dir.filePath(u"points.tin"_s);
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            FuzzCheckFailed("world points", u"the input file cannot be written"_s);
        // Closing flushes what QFile still buffers, so the reader that opens the file by name sees
        // every byte.
        file.close();
        auto points = TW_Borlex::CreateRoot<TWClass_WorldPoints3D>();
        TWLU_UngResult result;
        points->LoadFromUngenerateTin(name, result);
        CheckPoints(*points, TWClass_WorldPoints3D::MaxFilePoints + 1, "tin reader");
        if (result.PntC != points->Count())
            FuzzCheckFailed("tin reader", u"the point count differs"_s);
        auto text = TW_Borlex::CreateRoot<TWClass_WorldPoints3D>();
        text->AddFromASCII(QString::fromUtf8(bytes).split(u'\n'));
        // The text may give at most one point per input byte. Empty input splits into one empty
        // line, and its limit of 0 allows no point.
        CheckPoints(*text, bytes.size(), "text reader");
    } catch (const std::exception& e) {
        FuzzCheckFailed("world points", QString::fromUtf8(e.what()));
    }
}
