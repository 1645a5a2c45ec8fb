#pragma once

// Objects of the SEP1 conversion tests and benchmarks: a borehole of the older standard with its
// master data ("TRMSTDT1") and layers ("TRMSVGEO", the additional information coded by "S3ZUSAT"),
// and a new object of the current standard with its master-data, title, layer and groundwater
// tables.

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class TWClass_BorlexObject;
class TWClass_BorlexObjectConverter;

// The eleven text fields of an older layer record after its depth.
const QStringList& Sep1LayerFields();
// The borehole with one empty master-data record and a layer record per row, its cells in the
// named columns.
std::unique_ptr<TWClass_BorlexObject> Sep1Borehole(int32_t locationID, const QStringList& columns,
                                                   const QList<QStringList>& rows);
// With the remark of the layers a memo field where asked.
std::unique_ptr<TWClass_BorlexObjectConverter> Sep3LayerObject(bool memoMessage = false);
