#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class TWClass_Graphic;

// Stored graphic documents written by hand, for the loader's cases.
namespace GraphicFixtures {

// The header of a graphic file: old class number 3000, the type identifier, the version.
QByteArray Header(const QString& id, uint8_t major, uint8_t minor);
// The document's record (class 135) with the items.
QByteArray Record(const QList<QByteArray>& items);
QByteArray Word32Item(uint8_t ident, uint32_t value);
// A layout of the 8-bit generation (0.16) whose description is the bytes as they stand.
QByteArray AnsiLayout(const QByteArray& description);
// A layout of the current generation with the description.
QByteArray Layout(const QString& description);
// A layout whose master section holds its name and whose site plan (a class not built) a text of
// its own.
QByteArray LayoutWithStandInChildren();
// A layout of the oldest generation (0.15): the header and a few bytes of the old objects.
QByteArray OldestLayout();
// A stored graphic whose write-protection bit is set in ident 2 but not in its copy, ident 7.
QByteArray MismatchedOptions();
// A layout whose stream ends inside its record.
QByteArray Truncated();
// A layout whose record claims more items, and a text longer, than the stream holds.
QByteArray LengthsPastTheEnd();

// A graphic whose layer list holds a record of another class beside its layers.
QByteArray ForeignLayer();

// A new layout with a rectangle named "Rectangle 1".
std::unique_ptr<TWClass_Graphic> LayoutWithRectangle();

} // namespace GraphicFixtures
