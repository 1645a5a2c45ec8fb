#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// Helpers of the portal property pages and HTML builders.
class TBorlexNetUtils
{
public:
    // Image 364 when the name survives URL encoding unchanged (ignoring case); otherwise image
    // 420 and message text 8430 with the encoded name.
    static void CheckURLEncodingText(const QString& text, int32_t& imageIndex, QString& message);
    // "<#" name, a blank before each argument, ">".
    static QString GISParamToken(const QString& name, const QStringList& args);
};
