/*
 * Takes in vector pictures from streams, files, readers and the clipboard as raw bytes, and works
 * out their size and drawing from those bytes on demand. Apart from LoadFromReader, the loaders
 * check the header before they replace FImage, so a refused picture leaves the former one in
 * place. Nothing parsed is kept: Extents and SvgData test FImage again on each call. GetEMFHandle
 * and StrBlt combine the two, one recording a QPicture and raising on failure, the other drawing
 * at once and answering false.
 */
#include "foundation/graphics/TSMetafile.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/Ext_EmfToSvg.h"
#include "foundation/graphics/Ext_Pictures.h"
#include "foundation/graphics/Ext_WmfToSvg.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "foundation/util/Ext_Files.h"

#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace TSMetafileDetail {

constexpr qsizetype EmfHeaderMinimum = 108;
constexpr uint32_t EmfSignature = 0x464D4520;
constexpr qint64 MaxMetafileBytes = qint64(256) * 1024 * 1024;

bool IsEmfData(const QByteArray& data)
{
    // The size test comes first, so that the reads at offsets 0 and 40 stay inside the data.
    return data.size() > EmfHeaderMinimum && qFromLittleEndian<uint32_t>(data.constData()) == 1 &&
           qFromLittleEndian<uint32_t>(data.constData() + 40) == EmfSignature;
}

int32_t Int32At(const QByteArray& data, qsizetype offset)
{
    return qFromLittleEndian<int32_t>(data.constData() + offset);
}

int16_t Int16At(const QByteArray& data, qsizetype offset)
{
    return qFromLittleEndian<int16_t>(data.constData() + offset);
}

} // namespace TSMetafileDetail

bool TSMetafile::TestEMF(TBorlexStream& stream)
{
    using namespace TSMetafileDetail;
    const qint64 position = stream.Position();
    // One byte more than the minimum is taken, because IsEmfData wants the size to exceed 108; a
    // slice of 108 bytes would never pass.
    const QByteArray data = stream.Data().mid(position, EmfHeaderMinimum + 1);
    return IsEmfData(data);
}

void TSMetafile::LoadFromStream(TBorlexStream& stream)
{
    using namespace TSMetafileDetail;
    if (stream.Size() > MaxMetafileBytes)
        throw Ext_InvalidMetafileError();
    // TestEMF looks from the current position while FImage takes the whole data, so both see the
    // same start only from position 0.
    stream.SetPosition(0);
    const bool isEmf = TestEMF(stream);
    const QByteArray data = stream.Data();
    if (!isEmf && !Ext_IsPlaceableMetafileHeader(data))
        throw Ext_InvalidMetafileError();
    FImage = data;
}

void TSMetafile::LoadFromFile(const QString& fileName)
{
    using namespace TSMetafileDetail;
    // Refused before the bytes are read, like the raster pictures; a FIFO or device is not waited on.
    QByteArray bytes;
    if (!Ext_ReadRegularFile(fileName, MaxMetafileBytes, bytes))
        throw Ext_InvalidMetafileError();
    TBorlexStream stream(bytes);
    LoadFromStream(stream);
}

void TSMetafile::SaveToFile(const QString& fileName) const
{
    TBorlexStream(FImage).SaveToFile(fileName);
}

void TSMetafile::LoadFromReader(TSReader& reader)
{
    const uint32_t count = reader.ReadWord32();
    // The bytes are stored unchecked here; a wrong header shows when Extents tests it.
    FImage = reader.ReadBytes(qint64(count));
}

void TSMetafile::LoadFromClipBoard(const QMimeData& data, int32_t& maxX, int32_t& maxY)
{
    QByteArray emf;
    // The first format present wins. With neither, emf stays empty and AssignFromEMFHandle raises
    // before maxX and maxY are written.
    for (const QString& format : {u"image/x-emf"_s, u"image/emf"_s}) {
        if (data.hasFormat(format)) {
            emf = data.data(format);
            break;
        }
    }
    AssignFromEMFHandle(emf);
    int32_t width = 0;
    int32_t height = 0;
    Extents(width, height);
    // Hundredths become tenths, cut towards zero: 2109 gives 210.
    maxX = width / 10;
    maxY = height / 10;
}

void TSMetafile::AssignFromEMFHandle(const QByteArray& emf)
{
    using namespace TSMetafileDetail;
    if (!IsEmfData(emf))
        throw Ext_InvalidMetafileError();
    FImage = emf;
}

void TSMetafile::Extents(int32_t& width, int32_t& height) const
{
    using namespace TSMetafileDetail;
    if (IsEmfData(FImage)) {
        // The frame rectangle, in hundredths of a millimetre; a frame wider than any number of the
        // drawing is no picture.
        const int64_t frameWidth = int64_t(Int32At(FImage, 32)) - Int32At(FImage, 24);
        const int64_t frameHeight = int64_t(Int32At(FImage, 36)) - Int32At(FImage, 28);
        // The edges are subtracted in 64 bits because their distance can exceed 32: 2000000000
        // minus -2000000000 is 4000000000, which is refused here instead of wrapping.
        if (frameWidth < INT32_MIN || frameWidth > INT32_MAX || frameHeight < INT32_MIN ||
            frameHeight > INT32_MAX)
            throw Ext_InvalidMetafileError();
        width = int32_t(frameWidth);
        height = int32_t(frameHeight);
        return;
    }
    if (!Ext_IsPlaceableMetafileHeader(FImage))
        throw Ext_InvalidMetafileError();
    int unitsPerInch = qFromLittleEndian<uint16_t>(FImage.constData() + 14);
    // Keeps the divisions below from dividing by zero.
    if (unitsPerInch == 0)
        unitsPerInch = 96;
    const int32_t boxWidth = int32_t(Int16At(FImage, 10)) - Int16At(FImage, 6);
    const int32_t boxHeight = int32_t(Int16At(FImage, 12)) - Int16At(FImage, 8);
    // An inch has 2540 hundredths of a millimetre: a box 2880 units wide at 1440 per inch gives
    // 2880 * 2540 / 1440 = 5080.
    width = int32_t(int64_t(boxWidth) * 2540 / unitsPerInch);
    height = int32_t(int64_t(boxHeight) * 2540 / unitsPerInch);
}

QByteArray TSMetafile::SvgData() const
{
    using namespace TSMetafileDetail;
    if (IsEmfData(FImage))
        return Ext_EmfToSvg(FImage);
    return Ext_WmfToSvg(FImage);
}

QPicture TSMetafile::GetEMFHandle(int32_t& width, int32_t& height) const
{
    Extents(width, height);
    QSvgRenderer renderer(SvgData());
    // An empty or reversed frame raises too, unlike in Extents, which passes such sizes on.
    if (!renderer.isValid() || width <= 0 || height <= 0)
        throw Ext_InvalidMetafileError();
    QPicture picture;
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(0, 0, width, height));
    // The recording is closed before the picture is handed out, while the painter still exists.
    painter.end();
    return picture;
}

bool TSMetafile::StrBlt(QPainter& painter, const QRect& destRect, bool fit) const
{
    try {
        int32_t width = 0;
        int32_t height = 0;
        Extents(width, height);
        QSvgRenderer renderer(SvgData());
        if (!renderer.isValid())
            return false;
        QRect target = destRect;
        // The height goes in before the width.
        if (fit)
            FitRectToAspect(height, width, target);
        renderer.render(&painter, QRectF(target));
        return true;
    } catch (...) {
        return false;
    }
}
