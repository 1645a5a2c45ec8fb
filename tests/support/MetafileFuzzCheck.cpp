/*
 * Takes one metafile through loading, picture creation and drawing, and reports an EBorlexError
 * with an unexpected message, or another standard exception, through FuzzCheckFailed. A refused
 * load ends the check, while a refused picture does not.
 */
#include "MetafileFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/Ext_Pictures.h"
#include "foundation/graphics/TSMetafile.h"
#include "foundation/model/TBorlexStream.h"

#include <QImage>
#include <QPainter>
#include <QPicture>

using namespace Qt::StringLiterals;

namespace MetafileFuzzCheckDetail {

void ExpectInvalidMetafile(const EBorlexError& e, const char* what)
{
    // The message text decides, not the class: an EBorlexError with any other text is a failure,
    // reported with the step named by what.
    if (e.Message() != Ext_InvalidMetafileError().Message())
        FuzzCheckFailed("metafile", QString::fromLatin1(what) + u": "_s + e.Message());
}

} // namespace MetafileFuzzCheckDetail

void CheckMetafileInput(const uint8_t* data, size_t size)
{
    using namespace MetafileFuzzCheckDetail;
    const QByteArray bytes = FuzzInputBytes(data, size);
    try {
        TSMetafile metafile;
        TBorlexStream stream(bytes);
        try {
            metafile.LoadFromStream(stream);
        } catch (const EBorlexError& e) {
            ExpectInvalidMetafile(e, "load");
            return;
        }
        int32_t width = 0;
        int32_t height = 0;
        try {
            metafile.GetEMFHandle(width, height);
        } catch (const EBorlexError& e) {
            // No return here, so a metafile whose picture was refused is still drawn below and
            // must cope with that.
            ExpectInvalidMetafile(e, "picture");
        }
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        metafile.StrBlt(painter, image.rect(), true);
    } catch (const std::exception& e) {
        FuzzCheckFailed("metafile", QString::fromLocal8Bit(e.what()));
    }
}
