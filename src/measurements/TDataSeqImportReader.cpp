#include "measurements/TDataSeqImportReader.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodePages.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurements/TW_DataSeqImportFilter.h"
#include "measurements/TW_DataSeqImportSerie.h"
#include "measurements/TW_DataSeqImportSeries.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TDataSeqImportReaderDetail {

const std::vector<TDataSeqImportRecord> NoRecords;

QString LeftTrimmed(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    return text.mid(i);
}

double NumberOrZero(const QString& text)
{
    double value = 0.0;
    return Ext_TryStrToFloat(text.trimmed(), value) ? value : 0.0;
}

QString Fixed5(double value)
{
    // A zero ratio is written without sign.
    return Ext_FloatToStrFixedDot(value == 0.0 ? 0.0 : value, 5);
}

// The line being read, when a progress window shows it.
void ShowReadingLine(qsizetype number)
{
    if (ProgressAction_Shown())
        ProgressAction_SetActionTxtInc(LocalizedString(2079) + u' ' + QString::number(number));
}

} // namespace TDataSeqImportReaderDetail

using namespace TDataSeqImportReaderDetail;

TDataSeqImportReader::TDataSeqImportReader(TWClass_DataSeqImportFilter& filter, int depthDecimals)
    : FFilter(filter), FDepthDecimals(depthDecimals)
{
}

const std::vector<TDataSeqImportRecord>& TDataSeqImportReader::Records(qsizetype serie) const
{
    return serie >= 0 && serie < qsizetype(FRecords.size()) ? FRecords[size_t(serie)] : NoRecords;
}

void TDataSeqImportReader::Prepare()
{
    FWindowSize = 2 * std::max(FFilter.UsedReduction, 1);
    FFilter.ResetReduction();
    // Every series is read; which ones are written is decided when the targets are prepared.
    TWClass_DataSeqImportSeries& series = *FFilter.ImportSeries();
    for (qsizetype i = 0; i < series.Count(); ++i)
        series.Serie(i)->SkipImport = false;
    FRecords.assign(size_t(FFilter.ImportSeries()->Count()), {});
}

bool TDataSeqImportReader::ReadNumber(const QString& field, double& value, QString& valueText) const
{
    valueText.clear();
    QString text = LeftTrimmed(field);
    text.replace(FFilter.DecimalDelimiterC(), u'.');
    if (FFilter.AlternatDecChar != u' ')
        text.replace(FFilter.AlternatDecChar, u'.');
    if (text.isEmpty() || !Ext_TryStrToFloat(text, value))
        return false;
    if (text.contains(u'E'))
        valueText = text;
    return true;
}

void TDataSeqImportReader::WritePoint(qsizetype serie, double depth, const double* value,
                                      const QString& valueText)
{
    TWClass_DataSeqImportSerie& s = *FFilter.ImportSeries()->Serie(serie);
    if (!s.FirstWert && value && depth == s.PrevTiefe && *value == s.PrevWert)
        return;
    TDataSeqImportRecord record;
    record.Depth = depth - s.DepthOffset;
    record.DepthText = Ext_FloatToStrFixedDot(record.Depth, FDepthDecimals);
    if (!valueText.isEmpty()) {
        record.ValueText = valueText;
    } else if (value) {
        record.ValueText = Ext_FloatToStrFixedDot(*value, s.Decimals());
        if (FFilter.DecimalDelimiterC() == u',')
            record.ValueText.replace(u'.', u',');
    }
    if (value)
        s.PrevWert = *value;
    s.PrevTiefe = depth;
    FRecords[size_t(serie)].push_back(std::move(record));
}

void TDataSeqImportReader::WriteGap(qsizetype serie, double depth)
{
    WritePoint(serie, depth, nullptr, QString());
}

void TDataSeqImportReader::FlushWindow(qsizetype serie)
{
    TWClass_DataSeqImportSerie& s = *FFilter.ImportSeries()->Serie(serie);
    if (s.CurrentReduction == 1) {
        WritePoint(serie, s.MinST, &s.MinS, QString());
    } else if (s.CurrentReduction > 1) {
        const double minS = s.MinS;
        const double maxS = s.MaxS;
        if (s.MinST < s.MaxST) {
            WritePoint(serie, s.MinST, &minS, QString());
            WritePoint(serie, s.MaxST, &maxS, QString());
        } else {
            WritePoint(serie, s.MaxST, &maxS, QString());
            WritePoint(serie, s.MinST, &minS, QString());
        }
    }
    s.CurrentReduction = 0;
    s.MinS = 1.7E38;
    s.MaxS = -1.7E38;
}

bool TDataSeqImportReader::ProcessFields(const QStringList& fields)
{
    const auto fieldAt = [&fields](qsizetype column) {
        return column >= 1 && column <= fields.size() ? fields[column - 1] : QString();
    };
    double depth = 0.0;
    QString depthText;
    if (!ReadNumber(fieldAt(FFilter.DepthColumn()), depth, depthText))
        return false;
    TWClass_DataSeqImportSeries& series = *FFilter.ImportSeries();
    for (qsizetype i = 0; i < series.Count(); ++i) {
        TWClass_DataSeqImportSerie& s = *series.Serie(i);
        if (s.SkipImport)
            continue;
        const QString field = fieldAt(FFilter.DataStart() + i);
        double value = 0.0;
        QString valueText;
        if (!ReadNumber(field, value, valueText)) {
            if (s.SeriesName() == u"TestName"_s) {
                if (!(depth == s.PrevTiefe && !s.FirstWert))
                    WritePoint(i, depth, nullptr, LeftTrimmed(field));
            } else if (!FRecords[size_t(i)].empty() && !FRecords[size_t(i)].back().ValueText.isEmpty()) {
                WriteGap(i, FRecords[size_t(i)].back().Depth + s.DepthOffset + 0.01);
            }
            continue;
        }
        if (FFilter.UsedReduction <= 1) {
            WritePoint(i, depth, &value, valueText);
            s.FirstWert = false;
            continue;
        }
        ++s.CurrentReduction;
        if (value < s.MinS) {
            s.MinS = value;
            s.MinST = depth;
        }
        if (value > s.MaxS) {
            s.MaxS = value;
            s.MaxST = depth;
        }
        if (s.FirstWert) {
            WritePoint(i, depth, &value, QString());
            s.FirstWert = false;
        }
        s.LastWert = value;
        s.LastTiefe = depth;
        s.LastIstDa = true;
        if (s.CurrentReduction >= FWindowSize)
            FlushWindow(i);
    }
    return true;
}

void TDataSeqImportReader::Finish()
{
    if (FFilter.UsedReduction <= 1)
        return;
    TWClass_DataSeqImportSeries& series = *FFilter.ImportSeries();
    for (qsizetype i = 0; i < series.Count(); ++i) {
        TWClass_DataSeqImportSerie& s = *series.Serie(i);
        if (s.SkipImport)
            continue;
        FlushWindow(i);
        if (s.LastIstDa) {
            const double last = s.LastWert;
            WritePoint(i, s.LastTiefe, &last, QString());
        }
    }
}

void TDataSeqImportReader::ReadColumnLines(const QStringList& lines, bool csv)
{
    Prepare();
    const QChar listSeparator = Ext_ListSeparator();
    const QChar otherSeparator = listSeparator == u';' ? u',' : u';';
    qsizetype fieldsOfFirstLine = 0;
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const QString& line = lines[l];
        ShowReadingLine(l + 1);
        if (line.trimmed().isEmpty())
            continue;
        if (csv) {
            // A line written with another separator than the rest of the file would be read as
            // one field and lose its values without a word.
            const qsizetype fields = line.count(listSeparator) + 1;
            if (fieldsOfFirstLine == 0)
                fieldsOfFirstLine = fields;
            else if (fields < fieldsOfFirstLine && (line.contains(otherSeparator) || line.contains(u'\t')))
                throw EBorlexError::CreateResFmt(1618, {line.left(40), int(l + 1)});
        }
        const QStringList fields = Ext_SplitLineToFields(line, FFilter.DecimalDelimiterC(), csv);
        CheckLineValues(line, fields, csv, l + 1);
        ProcessFields(fields);
    }
    Finish();
}

void TDataSeqImportReader::CheckLineValues(const QString& line, const QStringList& fields, bool csv,
                                           qsizetype lineNumber) const
{
    const auto fieldAt = [](const QStringList& list, qsizetype column) {
        return column >= 1 && column <= list.size() ? list[column - 1] : QString();
    };
    double number = 0.0;
    QString text;
    // Lines without a depth (headers, remarks) are not data.
    if (!ReadNumber(fieldAt(fields, FFilter.DepthColumn()), number, text))
        return;
    // The numeric tokens of a line pass over words that are no numbers; the words are looked at.
    static const QRegularExpression separators(u"[\\s;]+"_s);
    const QStringList words = csv ? fields : line.split(separators, Qt::SkipEmptyParts);
    std::vector<qsizetype> columns{FFilter.DepthColumn()};
    for (qsizetype i = 0; i < FFilter.ImportSeries()->Count(); ++i)
        columns.push_back(FFilter.DataStart() + i);
    for (const qsizetype column : columns) {
        const QString word = fieldAt(words, column).trimmed();
        if (word.isEmpty() || ReadNumber(word, number, text))
            continue;
        // Dashes and the like stand for a missing value; letters (but an exponent) for a wrong one.
        const bool wrong = std::any_of(word.cbegin(), word.cend(), [](QChar c) {
            return c.isLetter() && c.toUpper() != u'E' && c.toUpper() != u'D';
        });
        if (wrong)
            throw EBorlexError::CreateResFmt(1618, {word, int(lineNumber)});
    }
}

bool TDataSeqImportReader::ReadUniplotHeader(const QStringList& lines, const QString& fileName)
{
    FTestName.clear();
    FUniplotDataStart = -1;
    bool uniplot = false;
    bool description = false;
    TWClass_DataSeqImportSeries& series = *FFilter.ImportSeries();
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const QString& line = lines[l];
        if (line.trimmed().isEmpty())
            continue;
        if (line.contains(u"UNIPLOT"_s))
            uniplot = true;
        const qsizetype colon = line.indexOf(u':');
        if (line.contains(u"Test Name"_s))
            FTestName = colon >= 0 ? line.mid(colon + 1).trimmed() : QString();
        if (line.contains(u"TABLE DESCRIPTION"_s, Qt::CaseInsensitive)) {
            description = true;
            continue;
        }
        if (line.contains(u"DATA TABLE"_s, Qt::CaseInsensitive)) {
            FUniplotDataStart = l + 1;
            break;
        }
        if (!uniplot || !description)
            continue;
        const QString id = (colon >= 0 ? line.left(colon) : line).trimmed();
        if (id.isEmpty() || id.compare(u"COLUMN ID"_s, Qt::CaseInsensitive) == 0 ||
            id.compare(u"REC"_s, Qt::CaseInsensitive) == 0 ||
            id.compare(u"DEPTH"_s, Qt::CaseInsensitive) == 0 ||
            id.compare(u"TIME"_s, Qt::CaseInsensitive) == 0)
            continue;
        const QString name = colon >= 0 ? line.mid(colon + 1) : QString();
        if (name.trimmed().isEmpty())
            continue;
        if (series.Count() >= MaxUniplotSeries)
            throw EBorlexError::CreateResFmt(1787, {fileName, MaxUniplotSeries});
        TWClass_DataSeqImportSerie* serie = series.AddSerie();
        serie->SetSeriesName(name.trimmed());
        serie->SetDecimals(4);
    }
    if (!uniplot)
        throw EBorlexError::CreateResFmt(1938, {u"UNIPLOT"_s});
    if (FUniplotDataStart >= 0 && !FTestName.isEmpty()) {
        TWClass_DataSeqImportSerie* serie = series.AddSerie();
        serie->SetSeriesName(u"TestName"_s);
        serie->SetDecimals(4);
    }
    FFilter.CheckUniplotParamDescription();
    return FUniplotDataStart >= 0;
}

void TDataSeqImportReader::ReadUniplotData(const QStringList& lines)
{
    Prepare();
    if (FUniplotDataStart < 0)
        return;
    TWClass_DataSeqImportSeries& series = *FFilter.ImportSeries();
    double lastDepth = -2147483647.0;
    bool newBlock = true;
    for (qsizetype l = FUniplotDataStart; l < lines.size(); ++l) {
        const QString& line = lines[l];
        if (line.contains(u"Test Name"_s)) {
            const qsizetype colon = line.indexOf(u':');
            FTestName = colon >= 0 ? line.mid(colon + 1).trimmed() : QString();
            newBlock = true;
            continue;
        }
        double number = 0.0;
        const QString head = line.left(5).trimmed();
        if (head.isEmpty() || !Ext_TryStrToFloat(head, number)) {
            newBlock = true;
            continue;
        }
        if (newBlock) {
            for (qsizetype i = 0; i < series.Count(); ++i) {
                const TWClass_DataSeqImportSerie& s = *series.Serie(i);
                const std::vector<TDataSeqImportRecord>& records = FRecords[size_t(i)];
                if (s.SkipImport || records.empty() || records.back().ValueText.isEmpty())
                    continue;
                const double gap = records.back().Depth + s.DepthOffset + 0.001;
                WriteGap(i, gap);
                lastDepth = std::max(lastDepth, gap);
            }
            newBlock = false;
        }
        QString data = line;
        while (!data.isEmpty() && data.back().isSpace())
            data.chop(1);
        QStringList fields{data.mid(0, 5), data.mid(5, 9)};
        if (!fields[1].trimmed().isEmpty()) {
            fields.append(data.mid(14, 10));
            for (qsizetype i = 0; i < series.Count(); ++i)
                fields.append(data.mid(24 + 11 * i, 11));
            if (!FTestName.isEmpty() && series.Count() > 0)
                fields.back() = FTestName;
        }
        double depth = 0.0;
        if (!Ext_TryStrToFloat(fields[1].trimmed(), depth))
            break;
        if (depth <= lastDepth)
            continue;
        lastDepth = depth;
        if (!ProcessFields(fields))
            break;
    }
    for (std::vector<TDataSeqImportRecord>& records : FRecords)
        if (!records.empty() && records.back().ValueText.isEmpty())
            records.pop_back();
}

QString TDataSeqImportReader::RostRatioName(QChar sign, double baseLine)
{
    return LocalizedString(9096) + sign + u" ("_s + Ext_FloatToStrFixedDot(baseLine, 1) + u')';
}

TDataSeqRostResult TDataSeqImportReader::ReadRost(const QStringList& mainLines,
                                                  const QStringList& standardLines,
                                                  const QStringList& intensityLines,
                                                  const QStringList& spectrumLines, double baseLine)
{
    TDataSeqRostResult result;
    result.TotalName = LocalizedString(9097);
    for (const uint16_t text : {9092, 9093, 9094, 9095})
        result.BandNames.append(LocalizedString(text));
    result.PlusName = RostRatioName(u'+', baseLine);
    result.MinusName = RostRatioName(u'-', baseLine);
    if (mainLines.size() < 15)
        throw EBorlexError::CreateRes(2649);
    const double readArea = NumberOrZero(mainLines[9].section(u',', 0, 0));
    const QStringList limits = mainLines[14].split(u',');
    int c[3] = {0, 0, 0};
    for (qsizetype i = 0; i < 3 && i < limits.size(); ++i)
        c[i] = Ext_StrToIntOrZero(limits[i].trimmed());

    double total = 0.0;
    for (const QString& raw : standardLines) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        const qsizetype blank = line.indexOf(u' ');
        const QString channelText = blank >= 0 ? line.left(blank) : line;
        if (!Ext_IsInteger(channelText))
            Ext_RaiseNotAnInteger(channelText);
        double value = 0.0;
        const QString valueText = blank >= 0 ? line.mid(blank + 1).trimmed() : QString();
        if (valueText.isEmpty() || !Ext_TryStrToFloat(valueText, value))
            continue;
        total += value;
    }
    const double area = 2000.0 * total;
    // Exactly 0.1 apart is still accepted, whatever the binary rounding of the two numbers.
    if (std::abs(readArea - area) > 0.1 + 1e-9 || total == 0.0)
        throw EBorlexError::CreateResFmt(2644, {Ext_FloatToStrDot(area), Ext_FloatToStrDot(readArea)});

    for (qsizetype l = 1; l < intensityLines.size(); ++l) {
        const QString head = intensityLines[l].left(20).trimmed();
        if (head.isEmpty())
            continue;
        const qsizetype blank = head.indexOf(u' ');
        const QString depth = blank >= 0 ? head.left(blank) : head;
        const double value = blank >= 0 ? NumberOrZero(head.mid(blank + 1)) : 0.0;
        result.Total.emplace_back(depth, Ext_FloatToStrFixedDot(value / area * 100.0, 5));
    }

    const int m1 = c[0] / 2 + 2;
    const int m2 = m1 + (c[1] - c[0]) / 2;
    const int m3 = m2 + (c[2] - c[1]) / 2;
    const int m4 = m3 + (300 - c[2]) / 2;
    const int from[4] = {2, m1 + 1, m2 + 1, m3 + 1};
    const int to[4] = {m1, m2, m3, m4};
    qsizetype n = 0;
    for (qsizetype l = 1; l < spectrumLines.size(); ++l) {
        if (spectrumLines[l].trimmed().isEmpty())
            continue;
        ShowReadingLine(n);
        const QStringList fields = Ext_SplitLineToFields(spectrumLines[l], u'.', false);
        const QString depth = fields[0];
        double band[4] = {0, 0, 0, 0};
        for (int b = 0; b < 4; ++b) {
            double sum = 0.0;
            for (int f = std::max(from[b], 0); f <= to[b] && f < fields.size(); ++f)
                sum += NumberOrZero(fields[f]);
            band[b] = sum / total * 100.0;
            result.Bands[b].emplace_back(depth, Ext_FloatToStrFixedDot(band[b], 5));
        }
        if (qsizetype(result.Total.size()) < n + 1)
            throw EBorlexError::CreateRes(2649);
        const double q = NumberOrZero(result.Total[size_t(n)].second);
        const double r = q >= baseLine && q != 0.0 ? (band[2] + band[3] - band[1] - band[0]) / q : 0.0;
        result.Plus.emplace_back(depth, Fixed5(r));
        result.Minus.emplace_back(depth, Fixed5(-r));
        ++n;
    }
    return result;
}

QStringList TDataSeqImportReader::SplitImportText(const QByteArray& bytes)
{
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                            : QStringConverter::Utf16BE);
        text = decoder.decode(bytes.mid(2));
    } else {
        text = Ext_AnsiToWide(bytes, 0);
    }
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}
