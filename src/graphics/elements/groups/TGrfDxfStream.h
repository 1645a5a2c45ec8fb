#pragma once

#include "graphics/elements/groups/TGrfDxfColorTable.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// The text of a DXF file as the export items write it: group-code pairs of two lines each (code,
// then value), every line ended by CR LF. Reals are rounded to seven significant digits and written
// with three decimals and "." whatever the locale (beyond seven integer digits in exponent form);
// the scaled writers divide by the export scale first. Texts are written in the legacy code page,
// characters outside it (and control characters) as \U+XXXX.
class TGrfDxfStream
{
public:
    TGrfDxfStream();

    // The export scale divisor (at least 1) and whether solid hatches are left out; both start
    // from the graphic editor options.
    int32_t Scale = 1;
    bool RemoveSolids = false;
    // The colour table the items map their colours with: the process's unless one is given.
    const TGrfDxfColorTable* ColorTable = nullptr;
    const TGrfDxfColorTable& Colors() const { return ColorTable ? *ColorTable : ACADColors(); }

    void WriteString(int code, const QString& value);
    void WriteInt(int code, int64_t value);
    // Upper-case hexadecimal without leading zeros.
    void WriteHandle(int code, uint32_t handle);
    void WriteReal(int code, double value);
    void WriteRealScaled(int code, double value) { WriteReal(code, value / Scale); }
    // Code / x and code + 10 / y.
    void WritePoint2D(int code, double x, double y);
    void WritePoint2DScaled(int code, double x, double y);
    void WritePoint3D(int code, double x, double y, double z);
    void WritePoint1D(int code, double v) { WriteReal(code, v); }
    void WritePoint1DScaled(int code, double v) { WriteRealScaled(code, v); }

    const QByteArray& Text() const { return FText; }
    QByteArray TakeText();
    void Append(const QByteArray& text) { FText += text; }

    static QByteArray FormatReal(double value);
    static QByteArray EncodeText(const QString& value);
    // The code page a reader decodes the texts with ("ANSI_1252").
    static QString DwgCodePage();

private:
    void WriteCode(int code);

    QByteArray FText;
};
