// The object-stream forms of TW_Borlex: records, headers, files, texts.
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_BorlexLoaded.h"
#include "foundation/text/Ext_CodePages.h"

#include <QFile>

namespace TWBorlexStreamingDetail {

// Runs AfterTGStore when a write ends, also after a failure.
struct AfterStoreGuard
{
    TW_Borlex* Object;
    ~AfterStoreGuard() { Object->AfterTGStore(); }
};

// With ownRecords, the records of classes that read their own records go to their objects at once.
std::unique_ptr<TW_BorlexLoaded> ReadLoadedRecord(TSReader& reader, bool ownRecords)
{
    if (reader.ReadByte() != 1)
        TSReader::BadBlock();
    reader.SetOwnRecords(ownRecords);
    auto loaded = std::make_unique<TW_BorlexLoaded>();
    loaded->Load(reader);
    return loaded;
}

// The error lines every file load adds: 1631 unless the error already says the file is damaged,
// of another type or too new, then "Unable to open file".
[[noreturn]] void RaiseFileLoadError(std::exception_ptr error, const QString& fileName)
{
    try {
        try {
            std::rethrow_exception(error);
        } catch (const EBorlexError& e) {
            if (e.WDError() == 1627 || e.WDError() == 1633 || e.WDError() == 3692 || e.WDError() == 1631 ||
                e.WDError() == 9553)
                throw;
            RaiseChainedErrorRes(e, 1, 1631);
        } catch (const std::exception& e) {
            RaiseChainedErrorRes(e, 1, 1631);
        }
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, 1686, -1, {fileName});
    }
    throw std::logic_error("unreachable");
}

} // namespace TWBorlexStreamingDetail

void TW_Borlex::Store(TSWriter& writer)
{
    // The whole record (with its children) gathers in the writer and reaches the stream at once.
    TSWriter::Batch batch(writer);
    TakeOwnSharedParts();
    BeforeTGStore();
    TWBorlexStreamingDetail::AfterStoreGuard after{this};
    const uint16_t number = BorlexClassRegGUID();
    writer.WriteByte(1);
    writer.WriteByte(FIdent);
    writer.WriteWord16(number);
    writer.WriteInt32(static_cast<int32_t>(Count()));
    // The items lie apart in memory; each is fetched a few items ahead of its turn.
    constexpr size_t FetchAhead = 8;
    const size_t n = FItems.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + FetchAhead < n)
            __builtin_prefetch(FItems[i + FetchAhead].get());
        FItems[i]->Store(writer);
    }
}

void TW_Borlex::Load(TSReader&)
{
    // A typed object is never read directly: the record is read into a loaded tree and the object
    // declares itself from it.
}

TSTMIdf TW_Borlex::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = 0;
    return TSTMIdf();
}

void TW_Borlex::WriteStreamHeader(TSWriter& writer)
{
    int16_t oldId = 0;
    const TSTMIdf idf = GetStmIdf(oldId);
    if (idf.IsEmpty())
        return;
    writer.WriteInt16(oldId);
    writer.WriteSTM_ID(idf.STM_ID);
    writer.WriteByte(idf.STM_SVHi);
    writer.WriteByte(idf.STM_SVLo);
}

void TW_Borlex::SaveBorlexClassToStream(TBorlexStream& stream)
{
    TSWriter writer(stream);
    TSWriter::Batch batch(writer);
    WriteStreamHeader(writer);
    Store(writer);
}

void TW_Borlex::SkipStreamHeader(TSReader& reader)
{
    int16_t oldId = 0;
    if (GetStmIdf(oldId).IsEmpty())
        return;
    reader.ReadInt16();
    reader.Skip(reader.ReadWord16());
    reader.ReadByte();
    reader.ReadByte();
}

void TW_Borlex::ReadObjectRecord(TSReader& reader)
{
    std::unique_ptr<TW_BorlexLoaded> loaded = TWBorlexStreamingDetail::ReadLoadedRecord(reader, true);
    DeclareFromLoaded(loaded.get());
}

void TW_Borlex::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    TSReader reader(stream);
    SkipStreamHeader(reader);
    ReadObjectRecord(reader);
}

QByteArray TW_Borlex::SaveToBytes()
{
    TBorlexStream stream;
    SaveBorlexClassToStream(stream);
    return stream.Data();
}

void TW_Borlex::LoadFromBytes(const QByteArray& bytes)
{
    TBorlexStream stream(bytes);
    LoadBorlexClassFromStream(stream);
}

void TW_Borlex::SaveBorlexClassToFile(const QString& fileName)
{
    TBorlexStream stream;
    SaveBorlexClassToStream(stream);
    stream.SaveToFile(fileName);
}

void TW_Borlex::LoadBorlexClassFromFile(const QString& fileName, bool checkHeader)
{
    TBorlexStream stream;
    try {
        SetClassFileName(fileName);
        if (!QFile::exists(fileName))
            throw EBorlexError::CreateResFmt(3692, {fileName});
        stream.LoadFromFile(fileName);
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, 1686, -1, {fileName});
    }
    LoadBorlexClassFromFileStream(stream, fileName, checkHeader);
}

void TW_Borlex::LoadBorlexClassFromFileStream(TBorlexStream& stream, const QString& fileName, bool checkHeader)
{
    try {
        stream.SetPosition(0);
        int16_t oldId = 0;
        const TSTMIdf idf = GetStmIdf(oldId);
        if (checkHeader && !idf.IsEmpty()) {
            try {
                stream.CheckStream(idf);
            } catch (const std::exception& e) {
                RaiseChainedErrorRes(e, 2, 1629, -1, {fileName});
            }
        }
        try {
            LoadBorlexClassFromStream(stream);
        } catch (const EBorlexError& e) {
            // A "bad block" already says that the file is damaged, and a refused older file why it
            // was not read; once is enough.
            if (e.WDError() == 1627 || e.WDError() == 1633 || e.WDError() == 1631 || e.WDError() == 9553)
                throw;
            RaiseChainedErrorRes(e, 1, 1631);
        } catch (const std::exception& e) {
            RaiseChainedErrorRes(e, 1, 1631);
        }
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, 1686, -1, {fileName});
    }
}

bool TW_Borlex::LoadBorlexClassFromString(const QString& text)
{
    if (text.isEmpty())
        return false;
    TBorlexStream stream(Ext_TextToAnsi(text, 0));
    LoadBorlexClassFromStream(stream);
    return true;
}

void TW_Borlex::LoadAbstractBorlexClassFromStream(TBorlexStream& stream, int16_t oldClassId, uint8_t minMinor,
                                                  uint8_t minMajor)
{
    TSReader reader(stream);
    if (oldClassId != 0) {
        if (reader.ReadInt16() != oldClassId)
            TSReader::BadBlock();
        reader.Skip(reader.ReadWord16());
        const uint8_t major = reader.ReadByte();
        const uint8_t minor = reader.ReadByte();
        if (major < minMajor || minor < minMinor)
            TSReader::BadBlock();
    }
    std::unique_ptr<TW_BorlexLoaded> loaded = TWBorlexStreamingDetail::ReadLoadedRecord(reader, false);
    AssignClass(loaded.get());
}

void TW_Borlex::LoadAbstractBorlexClassFromFile(const QString& fileName, int16_t oldClassId, uint8_t minMinor,
                                                uint8_t minMajor)
{
    try {
        SetClassFileName(fileName);
        if (!QFile::exists(fileName))
            throw EBorlexError::CreateResFmt(3692, {fileName});
        TBorlexStream stream;
        stream.LoadFromFile(fileName);
        LoadAbstractBorlexClassFromStream(stream, oldClassId, minMinor, minMajor);
    } catch (...) {
        TWBorlexStreamingDetail::RaiseFileLoadError(std::current_exception(), fileName);
    }
}

void TW_Borlex::SaveBorlexClassToStreamRegistry(const QString& path, const QString& section,
                                                const QString& ident)
{
    ::SaveBorlexClassToStreamRegistry(*this, path, section, ident);
}

bool TW_Borlex::LoadBorlexClassFromStreamRegistry(const QString& path, const QString& section,
                                                  const QString& ident)
{
    return ::LoadBorlexClassFromStreamRegistry(*this, path, section, ident);
}
