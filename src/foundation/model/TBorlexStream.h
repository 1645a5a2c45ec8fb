#pragma once

#include "foundation/model/TSObject.h"
#include "foundation/model/TW_StreamFormat.h"

#include <QByteArray>
#include <QString>

#include <memory>

// A memory stream: the bytes of an object stream, a file read whole, or a stream property value.
class TBorlexStream
{
public:
    TBorlexStream() = default;
    explicit TBorlexStream(const QByteArray& data) : FData(data) {}

    const QByteArray& Data() const { return FData; }
    qint64 Size() const { return FData.size(); }
    qint64 Position() const { return FPosition; }
    void SetPosition(qint64 position);
    qint64 Remaining() const { return FData.size() - FPosition; }
    void Clear();
    void SetData(const QByteArray& data);

    // Reads up to count bytes from the position; returns how many were read.
    qint64 Read(char* target, qint64 count);
    // The next count bytes, consumed in one step; none (and nothing consumed) when fewer remain.
    const char* Consume(qint64 count)
    {
        if (count < 0 || count > FData.size() - FPosition)
            return nullptr;
        const char* bytes = FData.constData() + FPosition;
        FPosition += count;
        return bytes;
    }
    // Writes at the position, growing the stream where needed.
    void Write(const char* source, qint64 count);
    // Makes room for count more bytes from the position, so that writing them moves nothing.
    void Reserve(qint64 count);
    void Write(const QByteArray& bytes) { Write(bytes.constData(), bytes.size()); }

    // Reads the whole file; a missing or unreadable file raises EBorlexError naming the file.
    void LoadFromFile(const QString& fileName);
    // Writes the whole stream atomically: a failed save leaves the old file intact.
    void SaveToFile(const QString& fileName) const;

    // Checks the stream header against an identifier record and returns the stored version; the
    // position is 0 afterwards, also after a failure. Raises 1633 for another type, 1627 for a newer
    // version.
    TSTMVersion CheckStream(const TSTMIdf& idf);
    // True when the stream starts with a header of that identifier; never fails.
    bool HasCorrectHeader(const TSTMIdf& idf);

    // Reads an object of the oldest stream format from the current position.
    std::unique_ptr<TSObject> Get();

    // The text in the system's 8-bit code page, every byte of it.
    void WriteSingleAnsiString(const QString& text);
    // The whole stream decoded from the system's 8-bit code page.
    QString ReadSingleAnsiString() const;

private:
    QByteArray FData;
    qint64 FPosition = 0;
};

// The version in the header of a file that starts with a header of the identifier; false (and
// nothing read) when the file cannot be opened or starts otherwise. Loaders use it to refuse files
// of older versions with their own message before reading them.
bool ReadFileStreamVersion(const QString& fileName, const TSTMIdf& idf, TSTMVersion& version);
