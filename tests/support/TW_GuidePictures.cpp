#include "TW_GuidePictures.h"

#include "TBorlexWindowDriver.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TWGuidePicturesDetail {

bool WritePicture(const QImage& picture, const QString& folder, const QString& fileName, QString& written)
{
    QDir().mkpath(folder);
    written = QDir(folder).filePath(fileName);
    QFile::remove(written);
    return picture.save(written, "PNG");
}

} // namespace TWGuidePicturesDetail

QString SaveGuidePicture(const QString& fileName, const QImage& picture)
{
    using namespace TWGuidePicturesDetail;
    EXPECT_FALSE(picture.isNull()) << fileName.toStdString();
    QString artefact;
    EXPECT_TRUE(WritePicture(picture, WindowTestArtefactFolder(), fileName, artefact)) << artefact.toStdString();
    const QString guide = qEnvironmentVariable("BORLEX_GUIDE_PICTURES");
    if (!guide.isEmpty()) {
        QString written;
        EXPECT_TRUE(WritePicture(picture, guide, fileName, written)) << written.toStdString();
    }
    return artefact;
}

QString SaveGuidePicture(const QString& fileName, QWidget& window)
{
    return SaveGuidePicture(fileName, window.grab().toImage());
}
