// Build tool: compiles the readable SEP import and export filters (syslib/filters/IMEXFLTR.tsv,
// described there) into the system library file "IMEXFLTR.SYS". The file keeps the stream format of
// the older generation, which the program only reads; this tool is its only writer and composes it
// with the composer the tests use.
//
//   borlex_imexfltr_compile <IMEXFLTR.tsv> <output IMEXFLTR.SYS>
#include "BorlexToolSources.h"
#include "TLegacyStreamComposer.h"

#include "foundation/errors/EBorlexError.h"

#include <QString>

#include <array>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace BorlexImexfltrCompileDetail {

// One filter with its entries in source order. An entry keeps its five numbers in the order of the
// source cells, which is also the order they are written in.
struct Filter
{
    QString HeadDesc;
    std::vector<std::array<uint8_t, 5>> Entries;
};

// Reads one decimal cell, with blanks around it allowed. An empty cell, a sign of minus or a value
// such as 256 is refused before the cast could cut it down to a byte.
uint8_t Byte(const QString& where, const QString& text)
{
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok);
    if (!ok || value > 255)
        ToolSourceFail(where, u"\"%1\" is no number from 0 to 255"_s.arg(text));
    return static_cast<uint8_t>(value);
}

// Order in the source matters: an entry joins the last filter above it. A filter without entries
// is accepted, and equal descriptors are not merged.
std::vector<Filter> ReadFilters(const QString& fileName)
{
    std::vector<Filter> filters;
    for (const TToolSourceLine& line : ReadToolSource(fileName)) {
        const QString where = fileName + u':' + QString::number(line.Number);
        const QString kind = line.Cells.value(0);
        if (kind == u"FILTER"_s) {
            // A missing cell reads as an empty string, so it gets the same message as an empty
            // descriptor.
            const QString descriptor = line.Cells.value(1);
            if (descriptor.isEmpty() || descriptor.size() > 8)
                ToolSourceFail(where, u"an object-type descriptor has 1 to 8 characters"_s);
            filters.push_back({descriptor, {}});
        } else if (kind == u"ENTRY"_s) {
            if (filters.empty())
                ToolSourceFail(where, u"an entry belongs to a filter above it"_s);
            if (line.Cells.size() != 6)
                ToolSourceFail(where, u"an entry has five numbers"_s);
            std::array<uint8_t, 5> entry{};
            // Cell 0 holds the line kind, so the numbers are cells 1 to 5. The size check above
            // must come first, because at() does not tolerate a missing cell.
            for (int i = 0; i < 5; ++i)
                entry[i] = Byte(where, line.Cells.at(i + 1));
            if (entry[0] == 0 || entry[1] == 0)
                ToolSourceFail(where, u"lines and columns are counted from 1"_s);
            filters.back().Entries.push_back(entry);
        } else {
            ToolSourceFail(where, u"unknown line kind \"%1\""_s.arg(kind));
        }
    }
    return filters;
}

} // namespace BorlexImexfltrCompileDetail

int main(int argc, char* argv[])
{
    using namespace BorlexImexfltrCompileDetail;
    if (argc != 3) {
        std::fprintf(stderr, "usage: borlex_imexfltr_compile <IMEXFLTR.tsv> <output IMEXFLTR.SYS>\n");
        return 2;
    }
    try {
        // The whole source is read and checked before composing starts, so a faulty line leaves
        // the output file untouched.
        const std::vector<Filter> filters = ReadFilters(QString::fromLocal8Bit(argv[1]));
        TLegacyStreamComposer c;
        // Each count precedes its items and comes from the vector that is then written. Two
        // filters with three and no entries give a count of 2, a 2005 object followed by three
        // 2004 objects, and a 2005 object with count 0.
        c.Obj(2006).Header(u"Borlex20-IXFLTS"_s, 0, 1).Count(static_cast<uint32_t>(filters.size()));
        for (const Filter& filter : filters) {
            c.Obj(2005).D9(filter.HeadDesc).Coll(static_cast<uint32_t>(filter.Entries.size()));
            for (const auto& entry : filter.Entries) {
                c.Obj(2004);
                for (uint8_t value : entry)
                    c.U8(value);
            }
        }
        c.SaveToFile(QString::fromLocal8Bit(argv[2]));
        std::printf("borlex_imexfltr_compile: %zu filters\n", filters.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "borlex_imexfltr_compile: %s\n", e.what());
        return 1;
    }
    return 0;
}
