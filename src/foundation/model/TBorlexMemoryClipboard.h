/*
 * Keeps the content in a hash that lives and dies with the object, so nothing reaches the desktop
 * and two instances share nothing.
 */
#pragma once

#include "foundation/model/IBorlexClipboard.h"

#include <QHash>

// A clipboard inside the process: for headless runs and tests.
class TBorlexMemoryClipboard : public IBorlexClipboard
{
public:
    bool HasFormat(const QString& mimeType) const override { return FContent.contains(mimeType); }
    // A type that is not held gives an empty array, just as empty data stored under it does;
    // HasFormat tells the two apart.
    QByteArray GetData(const QString& mimeType) const override { return FContent.value(mimeType); }
    bool SetData(const QString& mimeType, const QByteArray& data) override;
    void Clear() { FContent.clear(); }

private:
    QHash<QString, QByteArray> FContent;
};
