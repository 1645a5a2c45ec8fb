#pragma once

#include <cstddef>
#include <cstdint>

// Loads arbitrary bytes as a class-XML document into a collection of any class
// ("BorlexCollection"). What loaded is written as class XML and read back, which must give the
// same object. Returns normally when the document loaded or was refused with 1631 "bad block" or
// the conversion error of a value; aborts on anything else, so that a fuzzer reports it.
void CheckClassXMLInput(const uint8_t* data, size_t size);
