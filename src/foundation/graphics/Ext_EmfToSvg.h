#pragma once

#include <QByteArray>

// True when the bytes are an enhanced metafile whose records all lie within the data and end with
// the end-of-file record; the converter trusts this framing, so nothing else reaches it.
bool Ext_IsWellFormedEmf(const QByteArray& emf);
// An SVG document of the enhanced metafile; bad or unconvertible data raises "Invalid Metafile".
QByteArray Ext_EmfToSvg(const QByteArray& emf);
