#include "foundation/model/TW_PropertyPool.h"

#include <mutex>
#include <new>
#include <vector>

namespace TWPropertyPoolDetail {

constexpr size_t Granule = 16;
constexpr size_t ClassCount = TW_PropertyPool::MaxBlockSize / Granule;
constexpr size_t SlabSize = 64 * 1024;

static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ <= Granule);

struct FreeBlock
{
    FreeBlock* Next;
};

inline size_t ClassOf(size_t size)
{
    return size == 0 ? 0 : (size - 1) / Granule;
}

inline size_t BlockSizeOf(size_t sizeClass)
{
    return (sizeClass + 1) * Granule;
}

// What threads hand over, and every slab (kept for the life of the process).
struct Shared
{
    std::mutex Lock;
    FreeBlock* Free[ClassCount] = {};
    std::vector<void*> Slabs;
};

Shared& TheShared()
{
    // Never destroyed: values may still be freed while the process ends.
    static Shared* shared = new Shared;
    return *shared;
}

// A thread's own blocks. Trivially destructible, so that it stays usable for values freed after
// the thread's cleanup has run; from then on it works through the shared lists.
struct Cache
{
    FreeBlock* Free[ClassCount];
    char* Next;
    char* End;
    bool Armed; // the thread hands its blocks over when it ends
    bool Retired;
};

// The library is loaded with the program, so its thread data can be reached directly.
thread_local Cache TheCache __attribute__((tls_model("initial-exec"))){};

void Push(FreeBlock*& list, void* block)
{
    auto* freed = static_cast<FreeBlock*>(block);
    freed->Next = list;
    list = freed;
}

// Hands the thread's free blocks to the shared lists when the thread ends.
struct Retirer
{
    bool Armed = false;
    ~Retirer()
    {
        Cache& cache = TheCache;
        Shared& shared = TheShared();
        const std::lock_guard<std::mutex> lock(shared.Lock);
        for (size_t c = 0; c < ClassCount; ++c) {
            FreeBlock* list = cache.Free[c];
            cache.Free[c] = nullptr;
            if (!list)
                continue;
            FreeBlock* last = list;
            while (last->Next)
                last = last->Next;
            last->Next = shared.Free[c];
            shared.Free[c] = list;
        }
        cache.Next = cache.End = nullptr;
        cache.Retired = true;
    }
};

thread_local Retirer TheRetirer;

inline void Arm(Cache& cache)
{
    if (!cache.Armed) {
        TheRetirer.Armed = true;
        cache.Armed = true;
    }
}

void* AllocateSlow(Cache& cache, size_t sizeClass)
{
    const size_t blockSize = BlockSizeOf(sizeClass);
    Shared& shared = TheShared();
    {
        const std::lock_guard<std::mutex> lock(shared.Lock);
        if (FreeBlock* list = shared.Free[sizeClass]) {
            if (cache.Retired) {
                shared.Free[sizeClass] = list->Next;
                return list;
            }
            // The thread takes all of them.
            shared.Free[sizeClass] = nullptr;
            cache.Free[sizeClass] = list->Next;
            return list;
        }
        if (cache.Retired)
            return ::operator new(blockSize);
        shared.Slabs.reserve(shared.Slabs.size() + 1);
        void* slab = ::operator new(SlabSize);
        shared.Slabs.push_back(slab);
        cache.Next = static_cast<char*>(slab);
        cache.End = cache.Next + SlabSize;
    }
    Arm(cache);
    void* block = cache.Next;
    cache.Next += blockSize;
    return block;
}

} // namespace TWPropertyPoolDetail

void* TW_PropertyPool::Allocate(size_t size)
{
    using namespace TWPropertyPoolDetail;
    if (size > MaxBlockSize)
        return ::operator new(size);
    const size_t sizeClass = ClassOf(size);
    Cache& cache = TheCache;
    if (FreeBlock* block = cache.Free[sizeClass]) {
        // Freed blocks lie scattered: the next one is fetched now rather than missed on the next
        // call.
        FreeBlock* next = block->Next;
        cache.Free[sizeClass] = next;
        __builtin_prefetch(next, 1);
        return block;
    }
    const size_t blockSize = BlockSizeOf(sizeClass);
    if (size_t(cache.End - cache.Next) >= blockSize) {
        void* block = cache.Next;
        cache.Next += blockSize;
        return block;
    }
    return AllocateSlow(cache, sizeClass);
}

void TW_PropertyPool::Release(void* block, size_t size) noexcept
{
    using namespace TWPropertyPoolDetail;
    if (!block)
        return;
    if (size > MaxBlockSize) {
        ::operator delete(block, size);
        return;
    }
    Cache& cache = TheCache;
    if (cache.Retired) {
        Shared& shared = TheShared();
        const std::lock_guard<std::mutex> lock(shared.Lock);
        Push(shared.Free[ClassOf(size)], block);
        return;
    }
    Arm(cache);
    Push(cache.Free[ClassOf(size)], block);
}
