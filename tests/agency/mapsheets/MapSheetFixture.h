#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <utility>

class TPJO_Database;
class TWClass_Database;
class TWClass_ObjectTypeDefinitions;

namespace MapSheetFixture {

// A position on TK25 sheet 345 (the sheet's centre, 55°39' N 13°15' E) and one on sheet 4608
// (51°21' N 7°05' E), in Gauss-Krueger as cs2cs gives them (EPSG:4326 to EPSG:31468 and 31466).
inline constexpr double Sheet345H = 6169862.0;
inline constexpr double Sheet345R = 4578792.4;
inline constexpr double Sheet4608H = 5691141.9;
inline constexpr double Sheet4608R = 2575513.7;

// The agency's two borehole types with only the master data and one layer table, and a type of
// another kind ("ANDERS01"): LONGNAME, GA_IDENT, TK25, XCOORD, YCOORD.
std::unique_ptr<TWClass_ObjectTypeDefinitions> AgencyTypes();
// The types registered in the database.
void AddAgencyTypes(TPJO_Database& database);

struct TBorehole
{
    int32_t ID = 0;
    QString Type;
    QString Name;
    QString Sheet;
    double H = 0;
    double R = 0;
    QString ArchiveID;
    // Layer petrography texts.
    QStringList Layers;
};
// Stores the borehole in the project of the registered database.
void StoreBorehole(TWClass_Database& database, const QString& projectID, const TBorehole& borehole);

} // namespace MapSheetFixture
