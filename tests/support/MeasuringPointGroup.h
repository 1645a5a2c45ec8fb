#pragma once

// A measurement group of one measuring point below a project's measuring points, made as the tree
// makes a stored group: the tests select the point's node in it.

#include <QString>

class TWOMDB_MesPoints;
class TWOMDB_MesQuery;

namespace MeasuringPointGroup {

// The group "Wells" of the point (its investigation id and caption) of the project (its id and
// caption), added to the folder and owning its definition; none when the folder refuses it.
TWOMDB_MesQuery* AddGroup(TWOMDB_MesPoints& folder, const QString& projectID, const QString& projectCaption,
                          const QString& invid, const QString& caption);

} // namespace MeasuringPointGroup
