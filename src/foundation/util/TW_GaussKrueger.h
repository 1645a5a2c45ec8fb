#pragma once

#include <QString>

#include <cstdint>

// Gauss-Krueger coordinates (transverse Mercator in 3-degree strips on the Bessel ellipsoid) and the
// numbers of the TK25 map sheets (topographic map 1:25,000). R is the easting and H the northing in
// metres; the easting carries the strip number in its millions (R = n * 1,000,000 + 500,000 + the
// distance from the strip's central meridian, 3n degrees). Latitudes and longitudes are decimal
// degrees. The series run in extended precision.

// The ellipsoid of the strip routines by its number. Only 1, Bessel, is known: the routines work on
// it alone, with fixed constants and no state to set. True for 1; any other number changes nothing
// and gives false.
bool GK_SelectEllipsoid(int32_t ellipsoid);

// Geographic to Gauss-Krueger. meridian 1000 chooses the strip from the longitude; any other value
// is the central meridian in degrees (the strip number in the easting is its third, rounded).
void GeographicToGaussKrueger(double latitude, double longitude, double meridian, double& r, double& h);
// Gauss-Krueger to geographic; the longitude in 0..360.
void GaussKruegerToGeographic(double r, double h, double& latitude, double& longitude);
// The position in the strip of the meridian; unchanged, bit for bit, when it lies in that strip.
void GaussKruegerToMeridian(double r, double h, double meridian, double& newR, double& newH);

// The TK25 sheet that holds the position (sheets 6' high and 10' wide, the row in the hundreds
// counted southwards from 55°54', the column eastwards from 5°50').
int32_t TK25SheetOfGK(double h, double r);
// The sheet number as text, at least four digits with leading zeros.
QString TK25SheetNumberText(double h, double r);
// The same for positions within 2,385,930 <= R <= 5,614,070 and 5,207,809 <= H <= 6,208,935 that
// lie on a sheet of the grid (south of 56°, from 5°50' east, columns 1 to 99), else an empty text.
QString TK25SheetNumberTextChecked(double h, double r);

// Converts a Gauss-Krueger position of the Krassowsky-based system with strips of srcStrip degrees
// into the Bessel-based system with strips of dstStrip degrees (3 or 6; any other width counts as
// 6); reverse goes the other way. The ellipsoid change keeps the reference point 52°22'55",
// 13°04'02" in place and adds the small rotations of the two systems.
void GaussKruegerDatumTransform(bool reverse, int32_t srcStrip, int32_t dstStrip, double r, double h,
                                double& newR, double& newH);
// The entry of the input masks: datum 0 converts from the Krassowsky-based system into the
// Bessel-based one, any other value back.
void ConvertGaussKruegerStrips(int32_t datum, int32_t srcStrip, int32_t dstStrip, double easting,
                               double northing, double& newEasting, double& newNorthing);
