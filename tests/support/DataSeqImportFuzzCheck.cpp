/*
 * Splits the input into lines once and gives the same lines to the column, UNIPLOT and ROST
 * readers in turn. Each run builds its own filter or parts inside Guarded, so neither a refusal
 * nor leftover state from one run affects the next. What a reader accepts is then checked for
 * readable numbers and for matching lengths.
 */
#include "DataSeqImportFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Numbers.h"
#include "measurements/TDataSeqImportReader.h"
#include "measurements/TW_DataSeqImportFilter.h"
#include "measurements/TW_DataSeqImportSeries.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace DataSeqImportFuzzCheckDetail {

// Only depths must be numbers here; the texts of the values are not looked at.
void CheckRecords(const char* reader, const TDataSeqImportReader& read, qsizetype series)
{
    for (qsizetype i = 0; i < series; ++i) {
        for (const TDataSeqImportRecord& record : read.Records(i)) {
            double depth = 0.0;
            if (!Ext_TryStrToFloat(record.DepthText, depth))
                FuzzCheckFailed(reader, u"a depth that is no number: "_s + record.DepthText);
        }
    }
}

// The other way round from CheckRecords: here the value must be a number and the depth is not
// tested.
void CheckPairs(const std::vector<std::pair<QString, QString>>& records)
{
    for (const auto& [depth, value] : records) {
        double number = 0.0;
        if (!Ext_TryStrToFloat(value, number))
            FuzzCheckFailed("ROST", u"a value that is no number: "_s + value);
    }
}

// Wraps one run so that an EBorlexError ends just that run; any other standard exception is
// reported under the reader's name.
template <class Read> void Guarded(const char* reader, const Read& read)
{
    try {
        read();
    } catch (const EBorlexError&) {
        // Refused with its message: what a broken file must give.
    } catch (const std::exception& error) {
        FuzzCheckFailed(reader, QString::fromUtf8(error.what()));
    }
}

} // namespace DataSeqImportFuzzCheckDetail

void CheckDataSeqImportInput(const uint8_t* data, size_t size)
{
    using namespace DataSeqImportFuzzCheckDetail;
    const QStringList lines = TDataSeqImportReader::SplitImportText(FuzzInputBytes(data, size));

    // Four runs in all: reduction 1 and 3, each read as columns and as CSV.
    for (const int reduction : {1, 3}) {
        for (const bool csv : {false, true}) {
            Guarded("columns", [&] {
                auto filter = TW_Borlex::CreateRoot<TWClass_DataSeqImportFilter>();
                filter->SetSeriesCount(3);
                filter->UsedReduction = reduction;
                filter->AlternatDecChar = u',';
                TDataSeqImportReader reader(*filter, 2);
                reader.ReadColumnLines(lines, csv);
                CheckRecords("columns", reader, 3);
            });
        }
    }

    Guarded("UNIPLOT", [&] {
        auto filter = TW_Borlex::CreateRoot<TWClass_DataSeqImportFilter>();
        filter->PrepareBasicUniplot();
        filter->AlternatDecChar = u',';
        TDataSeqImportReader reader(*filter, 4);
        // This leaves the lambda only, so a file without a usable header still goes on to the ROST
        // check.
        if (!reader.ReadUniplotHeader(lines, u"fuzz.txt"_s))
            return;
        // Counted after the header has been read, so the limit is tested before any data goes into
        // the series.
        const qsizetype series = filter->ImportSeries()->Count();
        if (series > TDataSeqImportReader::MaxUniplotSeries + 1)
            FuzzCheckFailed("UNIPLOT", u"too many series: "_s + QString::number(series));
        reader.ReadUniplotData(lines);
        CheckRecords("UNIPLOT", reader, series);
    });

    Guarded("ROST", [&] {
        QStringList parts[4];
        int part = 0;
        for (const QString& line : lines) {
            // The lines a, #, b, #, #, d give the parts "a", "b", nothing and "d". After the third
            // "#" further ones count as content of the last part, which keeps the index within the
            // array.
            if (line == u"#"_s && part < 3)
                ++part;
            else
                parts[part].append(line);
        }
        const TDataSeqRostResult result =
            TDataSeqImportReader::ReadRost(parts[0], parts[1], parts[2], parts[3], 10.0);
        // Every band needs exactly one entry for each ratio, also when there are none.
        for (const auto& band : result.Bands)
            if (band.size() != result.Plus.size())
                FuzzCheckFailed("ROST", u"bands and ratios differ in length"_s);
        // Plus and Minus run in parallel and may be shorter than the total, but never longer.
        if (result.Plus.size() != result.Minus.size() || result.Plus.size() > result.Total.size())
            FuzzCheckFailed("ROST", u"ratio sequences longer than the total"_s);
        CheckPairs(result.Total);
        CheckPairs(result.Plus);
        CheckPairs(result.Minus);
    });
}
