#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// The answer of a portal producer: an integer (the page count), or bytes, or the name of the file
// the answer was written to.
struct TPortalResult
{
    bool IsInteger = false;
    int32_t Integer = 0;
    QByteArray Bytes;
    QString FileName;
};
