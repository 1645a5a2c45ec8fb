/*
 * Collects surface notifications in plain public members, which a test reads directly or through
 * the small query methods.
 */
#pragma once

#include "graphicswindow/hooks/IBorlexSurfaceSink.h"

#include <QRect>

#include <cstdint>
#include <utility>
#include <vector>

// The drawing surface's sink for tests: keeps every repaint and notice in order.
class TW_FakeSurfaceSink : public IBorlexSurfaceSink
{
public:
    // Each kind of notice has its own store, so the order between, say, a rectangle and a code is
    // not kept.
    std::vector<QRect> Rects;
    int RepaintAllCount = 0;
    std::vector<std::pair<int32_t, int32_t>> Codes;
    std::vector<int32_t> PropertyChanges;
    int HighlightStarts = 0;

    void RepaintRect(const QRect& pixels) override { Rects.push_back(pixels); }
    void RepaintAll() override { ++RepaintAllCount; }
    void PostCode(int32_t code, int32_t detail) override { Codes.emplace_back(code, detail); }
    void PostPropertyChange(int32_t code) override { PropertyChanges.push_back(code); }
    void HighlightStarted() override { ++HighlightStarts; }

    bool Posted(int32_t code, int32_t detail) const;
    // A full repaint adds no rectangle, so both stores are asked.
    bool Repainted() const { return RepaintAllCount > 0 || !Rects.empty(); }
    void Clear();
};
