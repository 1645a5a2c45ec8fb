#pragma once

#include <QByteArray>
#include <QImage>

// The data starts like a PCX picture (maker byte, known version, run-length encoding).
bool Ext_LooksLikePCX(const QByteArray& data);
// Decodes a run-length encoded PCX picture with 8-bit palette indices or 24-bit colour in three
// planes; a null image for any other layout and for damaged or truncated data.
QImage Ext_DecodePCX(const QByteArray& data);
