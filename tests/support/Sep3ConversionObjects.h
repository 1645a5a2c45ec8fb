#pragma once

// Objects of the SEP1 conversion tests and benchmarks: a borehole of the older standard with its
// master data ("TRMSTDT1") and layers ("TRMSVGEO", the additional information coded by "S3ZUSAT"),
// and a new object of the current standard with its master-data, title, layer and groundwater
// tables.

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

class TWClass_BorlexObject;
class TWClass_Database;
class TWClass_BorlexObjectConverter;
class TWClass_Table;

// The rows of a TSV of tests/fixtures/sep3/layers; "#" lines are comments, the first other line
// names the columns.
struct TSep3Tsv
{
    QStringList Columns;
    QList<QStringList> Rows;
};
// The TSV by its name below the folder (a missing file throws).
TSep3Tsv ReadSep3Tsv(const QString& name);
// The table against its reviewed TSV, cell by cell in the TSV's columns ("\n" in a cell is a line
// break): the first difference, empty when there is none. A table read from a database comes in
// the database's order; byRecordID compares its records in the order of their record ids.
QString Sep3FirstDifference(const TWClass_Table* table, const QString& name, bool byRecordID = false);

// The eleven text fields of an older layer record after its depth.
const QStringList& Sep1LayerFields();
// The borehole with one empty master-data record and a layer record per row, its cells in the
// named columns.
std::unique_ptr<TWClass_BorlexObject> Sep1Borehole(int32_t locationID, const QStringList& columns,
                                                   const QList<QStringList>& rows);
// With the remark of the layers a memo field where asked.
std::unique_ptr<TWClass_BorlexObjectConverter> Sep3LayerObject(bool memoMessage = false);

// A borehole of the shipped older type "TRMSTDV1" stored in the project of the registered database:
// LONGNAME and SHORTNAME "B" + number, the master data given and the layers of TRMSVGEO.tsv, its
// registry row and first save in one transaction.
void StoreSep1TsvBorehole(TWClass_Database& database, const QString& projectID, int32_t number,
                          const QString& longName, const QList<std::pair<QString, QString>>& masterData = {});
