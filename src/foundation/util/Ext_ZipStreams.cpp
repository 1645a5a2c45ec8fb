#include "foundation/util/Ext_ZipStreams.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/util/LibZipHandles.h"

#include <QByteArray>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ExtZipStreamsDetail {

constexpr uint16_t ArchiveCorrupted = 2916;
constexpr uint16_t EntryTooLarge = 10240;

[[noreturn]] void RaiseZipError(const QString& reason)
{
    EBorlexError error = EBorlexError::CreateList({reason});
    RaiseChainedErrorRes(error, 1, ArchiveCorrupted);
}

QString ErrorText(zip_error_t* error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

QString SourceErrorText(zip_source_t* source)
{
    return ErrorText(zip_source_error(source));
}

QString ArchiveErrorText(zip_t* archive)
{
    return ErrorText(zip_get_error(archive));
}

// The bytes a written buffer source holds.
QByteArray ReadWholeSource(zip_source_t* source)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(source, &stat) < 0 || !(stat.valid & ZIP_STAT_SIZE))
        RaiseZipError(SourceErrorText(source));
    if (stat.size > static_cast<zip_uint64_t>(ZipStreamMaxUnpackedSize))
        RaiseZipError(u"archive too large"_s);
    QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    if (zip_source_open(source) < 0)
        RaiseZipError(SourceErrorText(source));
    const zip_int64_t read = zip_source_read(source, bytes.data(), stat.size);
    zip_source_close(source);
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size)
        RaiseZipError(SourceErrorText(source));
    return bytes;
}

} // namespace ExtZipStreamsDetail

using namespace ExtZipStreamsDetail;

void ZipStreamInPlace(TBorlexStream& stream, const QString& entryName)
{
    zip_error_t error;
    zip_error_init(&error);
    LibZipSourcePtr target(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!target) {
        const QString reason = ErrorText(&error);
        zip_error_fini(&error);
        RaiseZipError(reason);
    }
    // The archive takes a reference of its own, so the written bytes outlive zip_close.
    zip_source_keep(target.get());
    LibZipArchivePtr archive(zip_open_from_source(target.get(), ZIP_TRUNCATE, &error));
    if (!archive) {
        const QString reason = ErrorText(&error);
        zip_error_fini(&error);
        zip_source_free(target.get());
        RaiseZipError(reason);
    }
    zip_error_fini(&error);

    const QByteArray content = stream.Data();
    zip_source_t* entry =
        zip_source_buffer(archive.get(), content.constData(), static_cast<zip_uint64_t>(content.size()), 0);
    if (!entry)
        RaiseZipError(ArchiveErrorText(archive.get()));
    const QByteArray name = entryName.toUtf8();
    const zip_int64_t index = zip_file_add(archive.get(), name.constData(), entry, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(entry);
        RaiseZipError(ArchiveErrorText(archive.get()));
    }
    if (zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0) < 0)
        RaiseZipError(ArchiveErrorText(archive.get()));
    if (zip_close(archive.get()) < 0)
        RaiseZipError(ArchiveErrorText(archive.get()));
    // Closed: the archive is gone, the source keeps the bytes.
    (void)archive.release();
    const QByteArray packed = ReadWholeSource(target.get());
    stream.SetData(packed);
    stream.SetPosition(0);
}

void UnzipStreamInPlace(TBorlexStream& stream, int64_t maxUnpackedSize)
{
    const int64_t limit = std::clamp<int64_t>(maxUnpackedSize, 0, ZipStreamMaxUnpackedSize);
    // The stream's bytes stay untouched until the entry has been read completely.
    const QByteArray packed = stream.Data();
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_buffer_create(packed.constData(), static_cast<zip_uint64_t>(packed.size()), 0, &error);
    if (!source) {
        const QString reason = ErrorText(&error);
        zip_error_fini(&error);
        RaiseZipError(reason);
    }
    LibZipArchivePtr archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!archive) {
        const QString reason = ErrorText(&error);
        zip_error_fini(&error);
        zip_source_free(source);
        RaiseZipError(reason);
    }
    zip_error_fini(&error);
    if (zip_get_num_entries(archive.get(), 0) <= 0)
        throw EBorlexError::CreateRes(ArchiveCorrupted);

    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), 0, 0, &stat) < 0)
        RaiseZipError(ArchiveErrorText(archive.get()));
    const auto raiseTooLarge = [&](const QString& size) {
        EBorlexError tooLarge = EBorlexError::CreateResFmt(EntryTooLarge, {size, QString::number(limit)});
        RaiseChainedErrorRes(tooLarge, 1, ArchiveCorrupted);
    };
    // A recorded size of all bits set stands for an unknown size: the data decide then.
    const bool sizeKnown = (stat.valid & ZIP_STAT_SIZE) && stat.size != UINT64_MAX;
    if (sizeKnown && stat.size > static_cast<zip_uint64_t>(limit))
        raiseTooLarge(QString::number(stat.size));

    LibZipFilePtr file(zip_fopen_index(archive.get(), 0, 0));
    if (!file)
        RaiseZipError(ArchiveErrorText(archive.get()));
    QByteArray content;
    if (sizeKnown)
        content.reserve(static_cast<qsizetype>(stat.size));
    char buffer[65536];
    for (;;) {
        const zip_int64_t read = zip_fread(file.get(), buffer, sizeof buffer);
        if (read < 0)
            RaiseZipError(ErrorText(zip_file_get_error(file.get())));
        if (read == 0)
            break;
        if (content.size() + read > limit)
            raiseTooLarge(u"> "_s + QString::number(limit));
        content.append(buffer, static_cast<qsizetype>(read));
    }
    if (sizeKnown && static_cast<zip_uint64_t>(content.size()) != stat.size)
        RaiseZipError(u"entry size differs from the recorded size"_s);
    stream.SetData(content);
    stream.SetPosition(0);
}
