#pragma once

#include <QByteArray>

// True when the bytes are a placeable Windows metafile (valid header checksum) whose records all
// lie within the data; the converter trusts this framing, so nothing else reaches it.
bool Ext_IsWellFormedPlaceableWmf(const QByteArray& wmf);
// An SVG document of the placeable Windows metafile, covering the header's bounding box; bad or
// unconvertible data raises "Invalid Metafile".
QByteArray Ext_WmfToSvg(const QByteArray& wmf);
