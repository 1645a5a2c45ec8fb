#include "foundation/graphics/Ext_WmfToSvg.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/Ext_Pictures.h"
#include "foundation/graphics/WmfLibrary.h"

#include <QtEndian>

#include <algorithm>
#include <memory>

namespace ExtWmfToSvgDetail {

constexpr qsizetype PlaceableHeaderSize = 22;
constexpr qsizetype MetaHeaderSize = 18;
// The largest record size in the header, after type, header size, version, size and object count.
constexpr qsizetype MaxRecordOffset = 12;
// Pixels per inch of the SVG the converter writes.
constexpr double SvgResolution = 96;

uint16_t Word16At(const QByteArray& data, qsizetype offset)
{
    return qFromLittleEndian<uint16_t>(data.constData() + offset);
}

uint32_t Word32At(const QByteArray& data, qsizetype offset)
{
    return qFromLittleEndian<uint32_t>(data.constData() + offset);
}

struct WmfApiDeleter
{
    void operator()(wmfAPI* api) const { WmfLibrary().wmf_api_destroy(api); }
};

// The converter maps every font of the metafile to one of the PostScript base fonts and loads it,
// even for pictures without text; it looks for them under these names in the font folder.
char* Text(const char* text)
{
    return const_cast<char*>(text);
}

wmfMapping* BaseFontFiles()
{
    static wmfMapping mapping[] = {
        {Text("Times-Roman"), Text("LiberationSerif-Regular.ttf"), FT_ENCODING_NONE},
        {Text("Times-Italic"), Text("LiberationSerif-Italic.ttf"), FT_ENCODING_NONE},
        {Text("Times-Bold"), Text("LiberationSerif-Bold.ttf"), FT_ENCODING_NONE},
        {Text("Times-BoldItalic"), Text("LiberationSerif-BoldItalic.ttf"), FT_ENCODING_NONE},
        {Text("Helvetica"), Text("LiberationSans-Regular.ttf"), FT_ENCODING_NONE},
        {Text("Helvetica-Oblique"), Text("LiberationSans-Italic.ttf"), FT_ENCODING_NONE},
        {Text("Helvetica-Bold"), Text("LiberationSans-Bold.ttf"), FT_ENCODING_NONE},
        {Text("Helvetica-BoldOblique"), Text("LiberationSans-BoldItalic.ttf"), FT_ENCODING_NONE},
        {Text("Courier"), Text("LiberationMono-Regular.ttf"), FT_ENCODING_NONE},
        {Text("Courier-Oblique"), Text("LiberationMono-Italic.ttf"), FT_ENCODING_NONE},
        {Text("Courier-Bold"), Text("LiberationMono-Bold.ttf"), FT_ENCODING_NONE},
        {Text("Courier-BoldOblique"), Text("LiberationMono-BoldItalic.ttf"), FT_ENCODING_NONE},
        {Text("Symbol"), Text("LiberationSans-Regular.ttf"), FT_ENCODING_NONE},
        {nullptr, nullptr, FT_ENCODING_NONE},
    };
    return mapping;
}

char** FontFolders()
{
    static char* folders[] = {Text("/usr/share/fonts/truetype/liberation2"), nullptr};
    return folders;
}

} // namespace ExtWmfToSvgDetail

namespace ExtWmfToSvgDetail {

// The records of a placeable metafile all lie within the data; the size of the largest, in 16-bit
// words, is given back.
bool RecordsFit(const QByteArray& wmf, uint32_t& largestWords)
{
    largestWords = 0;
    if (!Ext_IsPlaceableMetafileHeader(wmf))
        return false;
    const qsizetype length = wmf.size();
    if (length < PlaceableHeaderSize + MetaHeaderSize)
        return false;
    const uint16_t type = Word16At(wmf, PlaceableHeaderSize);
    const uint16_t headerWords = Word16At(wmf, PlaceableHeaderSize + 2);
    if ((type != 1 && type != 2) || headerWords != MetaHeaderSize / 2)
        return false;
    qsizetype offset = PlaceableHeaderSize + MetaHeaderSize;
    while (length - offset >= 6) {
        const uint32_t words = Word32At(wmf, offset);
        const uint64_t bytes = uint64_t(words) * 2;
        const uint16_t function = Word16At(wmf, offset + 4);
        if (bytes < 6 || bytes > uint64_t(length - offset))
            return false;
        largestWords = std::max(largestWords, words);
        if (function == 0)
            return true;
        offset += qsizetype(bytes);
    }
    // Metafiles without the closing record exist; what is there must still be whole records.
    return offset == length;
}

} // namespace ExtWmfToSvgDetail

bool Ext_IsWellFormedPlaceableWmf(const QByteArray& wmf)
{
    uint32_t largestWords = 0;
    return ExtWmfToSvgDetail::RecordsFit(wmf, largestWords);
}

QByteArray Ext_WmfToSvg(const QByteArray& wmf)
{
    using namespace ExtWmfToSvgDetail;
    uint32_t largestWords = 0;
    if (!RecordsFit(wmf, largestWords))
        throw Ext_InvalidMetafileError();

    const TWmfLibrary& library = WmfLibrary();
    wmfAPI_Options options{};
    options.function = library.wmf_svg_function;
    options.fontdirs = FontFolders();
    options.font.ps = BaseFontFiles();
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_FONTDIRS | WMF_OPT_FONTMAP |
                                WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    wmfAPI* created = nullptr;
    if (library.wmf_api_create(&created, flags, &options) != wmf_E_None) {
        if (created)
            library.wmf_api_destroy(created);
        throw Ext_InvalidMetafileError();
    }
    std::unique_ptr<wmfAPI, WmfApiDeleter> api(created);

    QByteArray input = wmf;
    // The converter allocates the header's largest record size at once; the size the records
    // really have is given instead.
    qToLittleEndian<uint32_t>(largestWords, input.data() + PlaceableHeaderSize + MaxRecordOffset);
    // A header without units per inch means screen units; the converter would divide by it.
    if (Word16At(input, 14) == 0) {
        qToLittleEndian<uint16_t>(96, input.data() + 14);
        qToLittleEndian<uint16_t>(Ext_PlaceableMetafileChecksum(input.left(20)), input.data() + 20);
    }
    if (library.wmf_mem_open(api.get(), reinterpret_cast<unsigned char*>(input.data()), long(input.size())) !=
        wmf_E_None)
        throw Ext_InvalidMetafileError();
    wmfD_Rect bbox{};
    if (library.wmf_scan(api.get(), 0, &bbox) != wmf_E_None)
        throw Ext_InvalidMetafileError();
    // The picture covers the header's bounding box, not only the bounds of what is drawn.
    const auto& header = api->PlaceableMetaHeader;
    if (header.Right > header.Left && header.Bottom > header.Top) {
        bbox.TL.x = header.Left;
        bbox.TL.y = header.Top;
        bbox.BR.x = header.Right;
        bbox.BR.y = header.Bottom;
    }

    wmf_svg_t* device = WMF_SVG_GetData(api.get());
    device->out = library.wmf_stream_create(api.get(), nullptr);
    device->bbox = bbox;
    unsigned int width = 0;
    unsigned int height = 0;
    if (library.wmf_display_size(api.get(), &width, &height, SvgResolution, SvgResolution) != wmf_E_None ||
        width == 0 || height == 0)
        throw Ext_InvalidMetafileError();
    device->width = width;
    device->height = height;
    const wmf_error_t played = library.wmf_play(api.get(), 0, &bbox);
    char* text = nullptr;
    unsigned long textLength = 0;
    // The text belongs to the converter's memory and goes with it.
    library.wmf_stream_destroy(api.get(), device->out, &text, &textLength);
    device->out = nullptr;
    if (played != wmf_E_None || !text || textLength == 0)
        throw Ext_InvalidMetafileError();
    const QByteArray svg(text, qsizetype(textLength));
    library.wmf_mem_close(api.get());
    return svg;
}
