#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <utility>

class TPJO_Database;
class TWClass_Database;
class TWClass_ObjectTypeDefinitions;

namespace ProjectConversionFixture {

// The standard conversion configuration, written where the program looks for it: the default
// field maps for the older borehole type "TRMSTDV1" and a conversion for "TRMBENV1", the type a
// site without special functions converts from.
void WriteStandardConfiguration();
// The program's tables and both shipped borehole types (of the system's definitions unless given).
void PrepareDatabase(TPJO_Database& database, TWClass_ObjectTypeDefinitions* definitions = nullptr);
// A borehole of the older standard with the layers of TRMSVGEO.tsv.
void StoreSep1Borehole(TWClass_Database& database, const QString& projectID, int32_t number,
                       const QString& name);

} // namespace ProjectConversionFixture
