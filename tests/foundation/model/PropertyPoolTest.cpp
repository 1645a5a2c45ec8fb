/*
 * Checks the block allocator behind property values: alignment, separate memory, reuse by size
 * class and the passing on of blocks between threads. Blocks are kept in vectors and compared by
 * address. Release needs the size again, so each test gives back a block with a size of the class
 * it was allocated for.
 */
#include "TestWaits.h"
#include "foundation/model/TW_PropertyPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace {

TEST(PropertyPool, BlocksAreAlignedSeparateAndReusedBySize)
{
    // The sizes lie on both sides of a 16-byte step and of MaxBlockSize. Larger blocks must meet
    // the same rules except for the reuse order.
    for (size_t size : {size_t(1), size_t(16), size_t(17), size_t(64), TW_PropertyPool::MaxBlockSize,
                        TW_PropertyPool::MaxBlockSize + 1, size_t(4096)}) {
        std::vector<void*> blocks;
        for (int i = 0; i < 5000; ++i) {
            void* block = TW_PropertyPool::Allocate(size);
            ASSERT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u) << size;
            // Fills each block with the low byte of its index. The last bytes are read only after
            // all blocks exist, so overlapping neighbours would show.
            std::memset(block, i & 0xFF, size);
            blocks.push_back(block);
        }
        for (size_t i = 0; i < blocks.size(); ++i)
            EXPECT_EQ(static_cast<unsigned char*>(blocks[i])[size - 1], i & 0xFF) << size;
        EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).size(), blocks.size()) << size;
        if (size <= TW_PropertyPool::MaxBlockSize) {
            // The last block freed is the next one handed out for any size of its class.
            TW_PropertyPool::Release(blocks.back(), size);
            // Rounds up to the largest size of the class: 1 becomes 16, 17 becomes 32.
            void* again = TW_PropertyPool::Allocate((size + 15) / 16 * 16);
            EXPECT_EQ(again, blocks.back()) << size;
            blocks.back() = again;
        }
        for (void* block : blocks)
            TW_PropertyPool::Release(block, size);
    }
}

TEST(PropertyPool, BlocksOfAnEndedThreadServeTheNextThread)
{
    constexpr size_t Size = 112;
    std::vector<void*> made;
    TBoundedThread("the allocating thread", [&] {
        for (int i = 0; i < 1000; ++i)
            made.push_back(TW_PropertyPool::Allocate(Size));
    }).Join();
    // Freed by another thread, which ends as well.
    TBoundedThread("the releasing thread", [&] {
        for (void* block : made)
            TW_PropertyPool::Release(block, Size);
    }).Join();
    std::vector<void*> reused;
    TBoundedThread("the reusing thread", [&] {
        // Asks for exactly as many blocks as were freed, so the address sets match only if every
        // one is handed out again.
        for (size_t i = 0; i < made.size(); ++i)
            reused.push_back(TW_PropertyPool::Allocate(Size));
        for (void* block : reused)
            std::memset(block, 0xA5, Size);
    }).Join();
    const std::set<void*> before(made.begin(), made.end());
    EXPECT_EQ(std::set<void*>(reused.begin(), reused.end()), before);
    for (void* block : reused)
        TW_PropertyPool::Release(block, Size);
}

} // namespace
