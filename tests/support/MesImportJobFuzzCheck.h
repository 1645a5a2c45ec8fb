#pragma once

#include <cstddef>
#include <cstdint>

// Fills a measurement import job from arbitrary bytes as a job text, into a SQLite database made
// once with the data type GWS. The text's source and command files are redirected to files of the
// check (a CSV file, a command file, and a broken one for the value "bad"), so that no input reads
// other files. The job either takes the text (error lines or not) or, for a command file it cannot
// read, raises EBorlexError and stays as it was; what it took stores and reads back unchanged.
// Anything else aborts, so that a fuzzer reports it.
void CheckMesImportJobInput(const uint8_t* data, size_t size);
