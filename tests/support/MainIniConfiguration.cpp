/*
 * Puts an INI text on disk as UTF-8 and then creates the configuration over its folder, whether or
 * not the write succeeded.
 */
#include "MainIniConfiguration.h"

#include "foundation/config/TW_BorlexConfig.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

bool ConfigureFromMainIni(const QString& folder, const QString& iniText)
{
    QFile file(QDir(folder).filePath(u"BORLEX.INI"_s));
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         file.write(iniText.toUtf8()) == iniText.toUtf8().size();
    // Closing flushes the text, so the configuration created next finds it complete.
    file.close();
    CreateConfiguration({QString(), folder, false, QString()});
    return written;
}
