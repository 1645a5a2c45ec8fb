/*
 * Feeds stored inputs to a fuzz check in name order, within an ordinary test run. A missing folder
 * yields 0, which the caller has to notice.
 */
#include "FuzzCheckSupport.h"

#include <QDir>
#include <QFile>

qsizetype RunFuzzCorpus(const QString& folder, void (*check)(const uint8_t* data, size_t size))
{
    const QDir corpus(QStringLiteral(BORLEX_FIXTURES_DIR "/") + folder);
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QFile file(corpus.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            FuzzCheckFailed("corpus", QStringLiteral("cannot read ") + file.fileName());
        const QByteArray bytes = file.readAll();
        // Set before the check, because an abort inside it prints this name.
        FuzzCorpusFile() = file.fileName();
        check(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    }
    FuzzCorpusFile().clear();
    return files.size();
}
