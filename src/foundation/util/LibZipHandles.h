#pragma once

#include "foundation/util/LibZipLibrary.h"

#include <memory>

// The handles of libzip, each freed by its own call. An archive opened from a source owns the
// source from then on; a source that is not handed to an archive is freed here.
struct LibZipArchiveDeleter
{
    // Discards the archive without writing it.
    void operator()(zip_t* archive) const { LibZip().zip_discard(archive); }
};
struct LibZipSourceDeleter
{
    void operator()(zip_source_t* source) const { LibZip().zip_source_free(source); }
};
struct LibZipFileDeleter
{
    void operator()(zip_file_t* file) const { LibZip().zip_fclose(file); }
};

using LibZipArchivePtr = std::unique_ptr<zip_t, LibZipArchiveDeleter>;
using LibZipSourcePtr = std::unique_ptr<zip_source_t, LibZipSourceDeleter>;
using LibZipFilePtr = std::unique_ptr<zip_file_t, LibZipFileDeleter>;
