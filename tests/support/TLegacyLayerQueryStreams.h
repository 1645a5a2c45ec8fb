#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

class TLegacyStreamComposer;

// Layer-query files of the older generation ("Borlex-WLQOBJECT" before 9.0), composed for the
// tests of their conversion.
namespace LegacyLayerQueryStreams {

void Layer(TLegacyStreamComposer& c, int major, const QString& subMust = {});
// A query of the major version for the object type; with subMust its layer lists the sub-layers
// that must be there, and a clause "Gravel" on PETRO ("G%" in tree position 1, main transition 2
// allowing transitions, "s" as its only-or-except list of kind 1) comes first.
QByteArray LayerQuery(int major, const QString& subMust = {},
                      const QString& objectType = QStringLiteral("Q1"));
// One layer sequence of a query of the major version.
void Sequence(TLegacyStreamComposer& c, int major, uint16_t id, const QString& name, const QString& stocks);
// A query of major 5 or later with two layer sequences and one calculation after them.
QByteArray SequenceQuery(int major, const QString& subMust = {},
                         const QString& objectType = QStringLiteral("Q1"));

} // namespace LegacyLayerQueryStreams
