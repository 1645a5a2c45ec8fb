/*
 * Decodes the input as PCX by two routes, the plain decoder and the picture type, and tests that
 * they agree. The result of the first route is kept and decides what the second may do: raise 2816
 * for a null image, load for any other.
 */
#include "PcxFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/Ext_PcxReader.h"
#include "foundation/graphics/TSJPGImage.h"
#include "foundation/model/TBorlexStream.h"

#include <QtEndian>

using namespace Qt::StringLiterals;

void CheckPcxInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = FuzzInputBytes(data, size);
    try {
        const QImage image = Ext_DecodePCX(bytes);
        if (!image.isNull()) {
            // First and last column are both part of the picture, hence the + 1: 0 at offset 4 and
            // 639 at offset 8 give 639 - 0 + 1 = 640. The 16-bit values are subtracted as int, so
            // a last column before the first gives zero or less and does not wrap.
            const int width = qFromLittleEndian<uint16_t>(bytes.constData() + 8) -
                              qFromLittleEndian<uint16_t>(bytes.constData() + 4) + 1;
            const int height = qFromLittleEndian<uint16_t>(bytes.constData() + 10) -
                               qFromLittleEndian<uint16_t>(bytes.constData() + 6) + 1;
            if (image.width() != width || image.height() != height)
                FuzzCheckFailed("PCX", u"the picture is %1 x %2, its header says %3 x %4"_s.arg(image.width())
                                           .arg(image.height())
                                           .arg(width)
                                           .arg(height));
        }
        TSJPGImage picture;
        TBorlexStream stream(bytes);
        try {
            picture.LoadFromStream(stream, ptPCX);
        } catch (const EBorlexError& e) {
            if (e.WDError() != 2816)
                FuzzCheckFailed("PCX", QString::number(e.WDError()) + u' ' + e.Message());
            if (!image.isNull())
                FuzzCheckFailed("PCX", u"the picture type refused a picture that decodes"_s);
            return;
        }
        if (picture.IsEmpty() || image.isNull())
            FuzzCheckFailed("PCX", u"the picture type loaded data that does not decode"_s);
    } catch (const std::exception& e) {
        FuzzCheckFailed("PCX", QString::fromLocal8Bit(e.what()));
    }
}
