#pragma once

#include "foundation/model/IBorlexClipboard.h"

// The desktop clipboard through QClipboard; only while a QGuiApplication runs.
class TBorlexQtClipboard : public IBorlexClipboard
{
public:
    bool HasFormat(const QString& mimeType) const override;
    QByteArray GetData(const QString& mimeType) const override;
    bool SetData(const QString& mimeType, const QByteArray& data) override;
};
