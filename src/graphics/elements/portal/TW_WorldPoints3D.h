#pragma once

#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "foundation/model/TW_Borlex.h"

#include <QStringList>

#include <cstdint>

class TWClass_WorldPoint3D;

// The 3D points of section objects and map geometries, read from and written to the ungenerate
// TIN text ("number x y z" lines, "END" last).
class TWClass_WorldPoints3D : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WorldPoints3D)

    // More points than this are not taken from a file.
    static constexpr qsizetype MaxFilePoints = 8192;

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_WorldPoint3D* Point(qsizetype index) const;
    TWClass_WorldPoint3D* AddPoint(double x, double y, double z);
    // Every line whose first three numeric tokens are numbers gives a point.
    void AddFromASCII(const QStringList& lines);
    // Replaces the points by those of the file: lines of a point number and three numbers
    // ("D" exponents allowed); other lines are skipped. Raises 1686 when the file cannot be
    // opened, the cancelled error when the user stops (no points are left then).
    void LoadFromUngenerateTin(const QString& fileName, TWLU_UngResult& result);
    void SaveToUngenerateTin(QStringList& lines, bool writeID) const;

    // The numeric tokens of a line; fewer than three, or a token that is no number, gives none.
    static bool ReadNumbers(const QString& line, qsizetype first, double& x, double& y, double& z);
};
