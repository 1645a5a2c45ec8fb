#pragma once

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as an import file of one kind (".xlsx", ".xls" or a text file): every
// table it offers is read, with and without the header row. A refusal with an EBorlexError is an
// answer; anything else (another exception, a crash, a table of rows without fields) aborts, so
// that a fuzzer reports it.
void CheckImportXlsxInput(const uint8_t* data, size_t size);
void CheckImportXlsInput(const uint8_t* data, size_t size);
void CheckImportTextInput(const uint8_t* data, size_t size);
// Each corpus file read as the kind its extension gives.
void CheckImportSourceInput(const uint8_t* data, size_t size);
