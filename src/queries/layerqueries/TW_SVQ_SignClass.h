#pragma once

#include <cstdint>

class TW_MetaClass;

// The sign of a layer classification, a packet or a sequence is a graphic sign, a class of the
// graphics, which stand above the queries: a query makes its sign children by the class number,
// so that it streams and copies them whole without knowing the class. The graphics window and the
// logs reach the sign through the graphics' own header.
constexpr uint16_t SVQ_GraphicSignClassNumber = 103;
const TW_MetaClass& SVQ_GraphicSignClass();
