#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

struct TObjectCodePiece;

class TWClass_Record;
class TWClass_Table;
class TWClass_TableStructure;

// Small helpers the layer operations of the location object share.
namespace BorlexObjectLayers {

// Layer tables in the narrow sense: table types 2, 19 and 40.
bool IsLayerTableType(uint16_t tableType);
bool HasComponents(const TWClass_Table& table);
// The main layers in table order: every record of a plain table, the records of counter 0 of a
// component table. One pass over the table.
QList<TWClass_Record*> MainRecords(const TWClass_Table& table);
// The components of the layer id (counter not 0), in table order.
QList<TWClass_Record*> ComponentRecords(const TWClass_Table& table, int32_t layerID);
// The components of every layer id, each id's in table order, as ComponentRecords gives them: one
// pass over the table for all its layers.
QHash<int32_t, QList<TWClass_Record*>> ComponentRecordsByLayer(const TWClass_Table& table);
// The field's text read as a number ("," or "."), 0 for an empty text or one that is no number.
double DepthValue(const TWClass_Record& record, int32_t field);
// The ranges [hg, lg] and [von, bis] share more than a point; a layer of no height inside the
// range counts.
bool RangeOverlaps(double hg, double lg, double von, double bis);

// Visits the pieces of a coded field that the layer operations evaluate. With skipBrackets the
// pieces inside round brackets are passed over (the piece that opens the bracket is visited). When
// visit answers true (a code that removes its sign), the following pieces are swallowed up to and
// including the next piece outside brackets that ends with a delimiter other than "-".
void WalkFieldPieces(const std::vector<TObjectCodePiece>& pieces, const QString& delimiters,
                     bool skipBrackets, const std::function<bool(const TObjectCodePiece&)>& visit);
// Code pieces: a code of a plain field (3) or of a SEP field kind (4 to 12).
bool IsCodePiece(const TObjectCodePiece& piece);

} // namespace BorlexObjectLayers
