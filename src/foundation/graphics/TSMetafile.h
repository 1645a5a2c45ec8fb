#pragma once

#include <QByteArray>

#include <cstdint>

class QMimeData;
class QPainter;
class QPicture;
class QRect;
class TBorlexStream;
class TSReader;

// A vector picture kept as its file bytes: an enhanced metafile or a placeable Windows metafile.
// Both are drawn through SVG; a picture made by the program for drawing is a QPicture.
class TSMetafile
{
public:
    TSMetafile() = default;

    // True when more than 108 bytes remain from the position and they start with an enhanced
    // metafile header record; the position is kept.
    static bool TestEMF(TBorlexStream& stream);

    // Reads the whole stream from its start: an enhanced metafile, or a placeable metafile with a
    // correct header checksum; anything else raises "Invalid Metafile".
    void LoadFromStream(TBorlexStream& stream);
    void LoadFromFile(const QString& fileName);
    void SaveToFile(const QString& fileName) const;
    // Legacy object stream: a 32-bit byte count, then the bytes.
    void LoadFromReader(TSReader& reader);
    // An enhanced metafile offered on the clipboard ("image/x-emf" or "image/emf"); its size in
    // tenths of a millimetre. Raises "Invalid Metafile" when none is offered.
    void LoadFromClipBoard(const QMimeData& data, int32_t& maxX, int32_t& maxY);
    // Takes the bytes of an enhanced metafile.
    void AssignFromEMFHandle(const QByteArray& emf);
    // The picture for drawing, in a frame of Width x Height hundredths of a millimetre.
    QPicture GetEMFHandle(int32_t& width, int32_t& height) const;
    // Draws the picture into the rectangle (fitted to its aspect and centred when asked); false on
    // any failure.
    bool StrBlt(QPainter& painter, const QRect& destRect, bool fit) const;

    const QByteArray& Image() const { return FImage; }
    int32_t Size() const { return int32_t(FImage.size()); }
    bool IsEmpty() const { return FImage.isEmpty(); }

private:
    // Extents of the picture in hundredths of a millimetre; raises "Invalid Metafile", also for
    // extents beyond 32-bit integers.
    void Extents(int32_t& width, int32_t& height) const;
    QByteArray SvgData() const;

    QByteArray FImage;
};
