#pragma once

#include <QString>

#include <cstdint>

class TBorlexStream;

// The one-entry ZIP archives in which the document archive keeps compressed content: a stream is
// packed in place into an archive of one deflated entry and unpacked again from the first entry,
// whatever its name (archives of other programs are read the same way).

// The largest content an archive entry may unpack to: 2 GiB.
inline constexpr int64_t ZipStreamMaxUnpackedSize = int64_t{2} * 1024 * 1024 * 1024;

// Replaces the stream's content (from position 0) by an archive holding it as one entry of that
// name, deflated at the default level. The position is 0 afterwards. A writer failure raises
// 2916 chained under the library's reason.
void ZipStreamInPlace(TBorlexStream& stream, const QString& entryName);
// Replaces the archive in the stream by the content of its first entry. An archive without
// entries, one that cannot be read, and an entry whose recorded or actual unpacked size exceeds
// maxUnpackedSize (at most ZipStreamMaxUnpackedSize) raise 2916 (the size with 10240 as the first
// line); nothing is allocated beyond the limit, and the stream keeps the archive on every failure.
void UnzipStreamInPlace(TBorlexStream& stream, int64_t maxUnpackedSize = ZipStreamMaxUnpackedSize);
