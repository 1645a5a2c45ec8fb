/*
 * Holds one entry at a time: storing a type drops the previous one.
 */
#include "foundation/model/TBorlexMemoryClipboard.h"

bool TBorlexMemoryClipboard::SetData(const QString& mimeType, const QByteArray& data)
{
    FContent.clear();
    FContent.insert(mimeType, data);
    return true;
}
