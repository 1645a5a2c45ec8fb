#pragma once

#include "graphics/documents/hooks/IBorlexGraphicNotify.h"

#include <QtGlobal>

#include <cstdint>
#include <utility>
#include <vector>

// A document's notification sink for tests: keeps every call in order.
class TW_FakeGraphicNotify : public IBorlexGraphicNotify
{
public:
    std::vector<std::pair<int32_t, int32_t>> Calls;

    void Notify(int32_t code, int32_t param) override { Calls.emplace_back(code, param); }
    // How often the code came.
    qsizetype Count(int32_t code) const;
};
