#pragma once

#include <cstddef>

// Memory for property values. A large object tree holds millions of them, each a small block that
// lives as long as its object; they come from slabs of blocks of equal size kept per thread, which
// takes a fraction of a general allocation's time and none of its per-block header.
//
// A block freed on another thread joins that thread's free blocks. A thread that ends hands its
// free blocks to the pool, where the next thread that runs short takes them. Slabs stay with the
// process and serve later values.
class TW_PropertyPool
{
public:
    // Larger blocks are general allocations.
    static constexpr size_t MaxBlockSize = 128;

    // At least size bytes, aligned for any value.
    static void* Allocate(size_t size);
    // A block from Allocate with the same size.
    static void Release(void* block, size_t size) noexcept;
};
