/*
 * Loads the input once for each listed picture type from memory and once more from a file, where
 * the loader is given no type. Each load ends in one of two helpers: one tests a picture that
 * loaded, the other tests the error number of a refusal. A refused type does not end the run, but
 * a refused file does, as it comes last.
 */
#include "PictureFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TSJPGImage.h"
#include "foundation/model/TBorlexStream.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace PictureFuzzCheckDetail {

// A picture that loaded: its size and bitmap; its PNG data is made.
void CheckLoaded(const TSJPGImage& picture, const QString& what)
{
    if (picture.IsEmpty() || picture.Width() <= 0 || picture.Height() <= 0)
        FuzzCheckFailed("picture", what + u" loaded without a size"_s);
    const QImage bitmap = picture.CreateBitmap();
    if (bitmap.size() != QSize(picture.Width(), picture.Height()))
        FuzzCheckFailed("picture", what + u": the bitmap has another size"_s);
    // PNG cannot hold every size a decoder accepts (more than a million rows, for example).
    TSJPGImage::ImageToPNG(picture.IntImage());
}

void ExpectRefusal(const EBorlexError& e, const QString& what)
{
    if (e.WDError() != 2816)
        FuzzCheckFailed("picture", what + u": "_s + QString::number(e.WDError()) + u' ' + e.Message());
}

} // namespace PictureFuzzCheckDetail

void CheckPictureInput(const uint8_t* data, size_t size)
{
    using namespace PictureFuzzCheckDetail;
    const QByteArray bytes = FuzzInputBytes(data, size);
    try {
        // JPEG and TIFF have two types each.
        for (const uint8_t type : {ptJPEG, ptBMP, ptPNG, ptTIFF, ptICO, ptPCX}) {
            // A new picture and stream for each type, so that reading starts at the first byte and
            // nothing is left from the type before.
            TSJPGImage picture;
            TBorlexStream stream(bytes);
            try {
                picture.LoadFromStream(stream, type);
            } catch (const EBorlexError& e) {
                ExpectRefusal(e, PictureTypeName(type));
                continue;
            }
            CheckLoaded(picture, PictureTypeName(type));
        }
        // One folder serves the whole run and each input overwrites the same file; Truncate drops
        // the tail of a longer earlier input.
        static QTemporaryDir folder;
        // The name ends in .jpg whatever the bytes are, so the loader also meets content that does
        // not match the extension.
        const QString fileName = folder.filePath(u"picture.jpg"_s);
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            FuzzCheckFailed("picture", u"cannot write the input file"_s);
        // Closed here so that the buffered bytes are on disk before LoadFromFile opens the file by
        // name.
        file.close();
        TSJPGImage picture;
        try {
            picture.LoadFromFile(fileName);
        } catch (const EBorlexError& e) {
            ExpectRefusal(e, u"a file"_s);
            return;
        }
        CheckLoaded(picture, u"a file"_s);
    } catch (const std::exception& e) {
        FuzzCheckFailed("picture", QString::fromLocal8Bit(e.what()));
    }
}
