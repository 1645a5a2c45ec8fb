/*
 * Keeps a byte array and one position that reading and writing share and move forward. The
 * position stays between 0 and the size, which the copying code relies on for its offsets. Header
 * checks look at the bytes directly instead of reading them, and leave the position at 0 so that
 * loading can start from the beginning.
 */
#include "foundation/model/TBorlexStream.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TSReader.h"
#include "foundation/util/TSafeFileWriter.h"

#include <QFile>

#include <cstring>

using namespace Qt::StringLiterals;

void TBorlexStream::SetPosition(qint64 position)
{
    FPosition = qBound<qint64>(0, position, FData.size());
}

void TBorlexStream::Clear()
{
    FData.clear();
    FPosition = 0;
}

void TBorlexStream::SetData(const QByteArray& data)
{
    FData = data;
    FPosition = 0;
}

qint64 TBorlexStream::Read(char* target, qint64 count)
{
    // With 10 bytes, position 8 and count 5 this gives 2; a negative count gives 0, so the
    // position never moves back.
    const qint64 n = qBound<qint64>(0, count, FData.size() - FPosition);
    if (n > 0)
        std::memcpy(target, FData.constData() + FPosition, static_cast<size_t>(n));
    FPosition += n;
    return n;
}

void TBorlexStream::Write(const char* source, qint64 count)
{
    if (count <= 0)
        return;
    if (FPosition == FData.size()) {
        FData.append(source, count);
    } else {
        // Overwrites what is there and grows only by the excess: with 10 bytes, position 8 and
        // count 5, the size becomes 13 and the last 2 old bytes are replaced.
        if (FPosition + count > FData.size())
            FData.resize(FPosition + count);
        std::memcpy(FData.data() + FPosition, source, static_cast<size_t>(count));
    }
    FPosition += count;
}

void TBorlexStream::Reserve(qint64 count)
{
    // Counted from the position, not from the end, since a write in the middle first uses up the
    // existing bytes.
    const qint64 needed = FPosition + count;
    if (needed > FData.capacity())
        FData.reserve(needed);
}

void TBorlexStream::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EBorlexError::CreateStr(u"Cannot open file \"%1\": %2"_s.arg(fileName, file.errorString()));
    QByteArray data = file.readAll();
    // Checked before SetData, because readAll returns what it got even on an error; a failed load
    // thus leaves the old content and position in place.
    if (file.error() != QFileDevice::NoError)
        throw EBorlexError::CreateStr(u"Cannot read file \"%1\": %2"_s.arg(fileName, file.errorString()));
    SetData(data);
}

void TBorlexStream::SaveToFile(const QString& fileName) const
{
    TSafeFileWriter::WriteFile(fileName, FData);
}

TSTMVersion TBorlexStream::CheckStream(const TSTMIdf& idf)
{
    // The destructor rewinds on every way out, the exceptions included.
    struct RewindAtEnd
    {
        TBorlexStream& Stream;
        ~RewindAtEnd() { Stream.SetPosition(0); }
    } rewind{*this};

    const qsizetype n = idf.STM_ID.size();
    // Four bytes that are not checked, the identifier at one byte a character, then two version
    // bytes: an identifier of 4 characters fills bytes 4 to 7, the version bytes 8 and 9, so 10
    // bytes are needed.
    if (FData.size() < n + 6)
        throw EBorlexError::CreateResFmt(1633, {idf.STM_ID});
    for (qsizetype i = 0; i < n; ++i) {
        if (static_cast<uint8_t>(FData[4 + i]) != idf.STM_ID[i].unicode())
            throw EBorlexError::CreateResFmt(1633, {idf.STM_ID});
    }
    TSTMVersion version;
    version.VHi = static_cast<uint8_t>(FData[4 + n]);
    version.VLo = static_cast<uint8_t>(FData[5 + n]);
    // The low part counts only when the high parts are equal: with 2.4 supported, 2.5 and 3.0 are
    // refused, while 1.9 passes.
    if (version.VHi > idf.STM_SVHi || (version.VHi == idf.STM_SVHi && version.VLo > idf.STM_SVLo))
        throw EBorlexError::CreateResFmt(1627, {int(idf.STM_SVHi), int(idf.STM_SVLo)});
    return version;
}

// Looks at the identifier only and accepts a newer version, which CheckStream would refuse.
bool TBorlexStream::HasCorrectHeader(const TSTMIdf& idf)
{
    SetPosition(0);
    const qsizetype n = idf.STM_ID.size();
    if (FData.size() < n + 6)
        return false;
    for (qsizetype i = 0; i < n; ++i) {
        if (static_cast<uint8_t>(FData[4 + i]) != idf.STM_ID[i].unicode())
            return false;
    }
    return true;
}

std::unique_ptr<TSObject> TBorlexStream::Get()
{
    TSReader reader(*this);
    return reader.Get();
}

bool ReadFileStreamVersion(const QString& fileName, const TSTMIdf& idf, TSTMVersion& version)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Just the header is read, however large the file. A shorter file fails the check below, which
    // also keeps the version offsets in range.
    const QByteArray bytes = file.read(idf.STM_ID.size() + 6);
    TBorlexStream header(bytes);
    if (!header.HasCorrectHeader(idf))
        return false;
    version.VHi = static_cast<uint8_t>(bytes[4 + idf.STM_ID.size()]);
    version.VLo = static_cast<uint8_t>(bytes[5 + idf.STM_ID.size()]);
    return true;
}
