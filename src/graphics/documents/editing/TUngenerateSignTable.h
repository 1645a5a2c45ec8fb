#pragma once

#include <QHash>
#include <QString>

#include <cstdint>

// One row of the dBase sign table beside an ungenerate line file: the fill and outline of the
// polyline of that identifier.
struct TUngenerateSignRow
{
    int32_t PolyID = 0;
    QString SignTab;
    int64_t SignID = 0;
    int64_t SignCol = -1;
    int64_t BkCol = 0;
    int32_t Transp = 0;
    int32_t SignPenW = 0;
    int32_t OutlPenID = 0;
    int64_t OutlPenCol = 0;
    int32_t OutlPenW = 0;
};

// The sign table of an ungenerate file: the dBase file of the same name with the extension
// ".DBF" (or ".dbf"), read through GDAL/OGR's dBase driver, so no part of its name ever reaches a
// statement.
class TUngenerateSignTable
{
public:
    // The ".DBF" (else ".dbf") beside the file; empty when there is none.
    static QString TableFileOf(const QString& ungenerateFileName);

    // Reads the table. A file that does not open as a dBase table raises 1044 naming it, chained
    // onto the driver's reason; a table without the needed fields reads as no table (false).
    bool Read(const QString& dbfFileName);

    // The first row of the identifier, none when there is none.
    const TUngenerateSignRow* Find(int32_t polyID) const;
    qsizetype Count() const { return FRows.size(); }

private:
    QHash<int32_t, TUngenerateSignRow> FRows;
};
