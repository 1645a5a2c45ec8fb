#include "FuzzCorpus.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

void RunFuzzCorpus(const char* corpusFolder, TFuzzCheck check)
{
    const QDir corpus(QStringLiteral(BORLEX_FIXTURES_DIR) + u'/' + QString::fromUtf8(corpusFolder));
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << corpus.path().toStdString();
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        check(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
    }
}
