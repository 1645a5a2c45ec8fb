#include "foundation/graphics/Ext_EmfToSvg.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/Ext_Pictures.h"

#include <emf2svg.h>

#include <QtEndian>

#include <cstdlib>
#include <memory>

namespace ExtEmfToSvgDetail {

constexpr uint32_t EmrHeader = 1;
constexpr uint32_t EmrEof = 14;
// The header record without description and pixel format.
constexpr uint32_t MinHeaderSize = 88;
constexpr uint32_t EmfSignature = 0x464D4520;

uint32_t Word32At(const QByteArray& data, qsizetype offset)
{
    return qFromLittleEndian<uint32_t>(data.constData() + offset);
}

struct FreeDeleter
{
    void operator()(char* p) const { std::free(p); }
};

} // namespace ExtEmfToSvgDetail

bool Ext_IsWellFormedEmf(const QByteArray& emf)
{
    using namespace ExtEmfToSvgDetail;
    const qsizetype length = emf.size();
    if (length < qsizetype(MinHeaderSize) || Word32At(emf, 0) != EmrHeader ||
        Word32At(emf, 40) != EmfSignature || Word32At(emf, 4) < MinHeaderSize)
        return false;
    qsizetype offset = 0;
    while (length - offset >= 8) {
        const uint32_t type = Word32At(emf, offset);
        const uint32_t size = Word32At(emf, offset + 4);
        if (size < 8 || size % 4 != 0 || size > uint64_t(length - offset))
            return false;
        if (type == EmrEof)
            return true;
        offset += size;
    }
    return false;
}

QByteArray Ext_EmfToSvg(const QByteArray& emf)
{
    using namespace ExtEmfToSvgDetail;
    if (!Ext_IsWellFormedEmf(emf))
        throw Ext_InvalidMetafileError();
    QByteArray input = emf;
    generatorOptions options{};
    // No name-space prefix: the converter leaks its prefixed copy of it on every call.
    options.nameSpace = nullptr;
    options.verbose = false;
    options.emfplus = true;
    options.svgDelimiter = true;
    char* out = nullptr;
    size_t outLength = 0;
    const int ok = emf2svg(input.data(), size_t(input.size()), &out, &outLength, &options);
    std::unique_ptr<char, FreeDeleter> owned(out);
    if (ok == 0 || !out || outLength == 0)
        throw Ext_InvalidMetafileError();
    return QByteArray(out, qsizetype(outLength));
}
