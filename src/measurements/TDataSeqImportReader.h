#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class TWClass_DataSeqImportFilter;
class TWClass_DataSeqImportSerie;

// One record a data-sequence import writes: the depth as number and as the text stored, and the
// value text (empty for a gap, which interrupts the curve).
struct TDataSeqImportRecord
{
    double Depth = 0.0;
    QString DepthText;
    QString ValueText;
};

// The records of one imported series, and its parameter description.
struct TDataSeqImportSeriesRecords
{
    std::vector<TDataSeqImportRecord> Records;
};

// The six sequences a ROST file set gives: the total intensity, the four bands and the two ratio
// sequences, each as (depth text, value text).
struct TDataSeqRostResult
{
    QString TotalName;
    QStringList BandNames;
    QString PlusName;
    QString MinusName;
    std::vector<std::pair<QString, QString>> Total;
    std::vector<std::pair<QString, QString>> Bands[4];
    std::vector<std::pair<QString, QString>> Plus;
    std::vector<std::pair<QString, QString>> Minus;
};

// Reads the text of an import file into records per series of the filter, without touching any
// object: the callers first read and check the whole file, then write the records. The point
// rules (repeated points dropped, gaps, reduction windows) follow the filter's run-time settings.
class TDataSeqImportReader
{
public:
    // depthDecimals: the display decimals of the depth field of the sequences.
    TDataSeqImportReader(TWClass_DataSeqImportFilter& filter, int depthDecimals);

    // Column files: numeric tokens, or the user's list separator for CSV. The series of the filter
    // must be set; every series gets its records (skipped ones too, which the caller ignores).
    void ReadColumnLines(const QStringList& lines, bool csv);
    // UNIPLOT: the header sets the series of the filter (names cleaned, numbered); raises 1787
    // for too many parameters and 1938 without the key word. Returns whether a data table was
    // found; the data are read by ReadUniplotData after the targets were prepared.
    bool ReadUniplotHeader(const QStringList& lines, const QString& fileName);
    void ReadUniplotData(const QStringList& lines);
    // The records of the series at the position (empty for a position without series).
    const std::vector<TDataSeqImportRecord>& Records(qsizetype serie) const;

    // The ROST file set: the main file and the standard, intensity and spectrum companions.
    // Raises 2644 for a standard area off by more than 0.1 and 2649 for a spectrum longer than the
    // intensities.
    static TDataSeqRostResult ReadRost(const QStringList& mainLines, const QStringList& standardLines,
                                       const QStringList& intensityLines, const QStringList& spectrumLines,
                                       double baseLine);
    // A file's text split into lines at CR LF, LF or CR; the encoding from a byte-order mark, else
    // the system code page.
    static QStringList SplitImportText(const QByteArray& bytes);
    // The name of a ROST ratio sequence for the base line: "+" or "-".
    static QString RostRatioName(QChar sign, double baseLine);
    static constexpr int MaxUniplotSeries = 128;

private:
    TWClass_DataSeqImportFilter& FFilter;
    int FDepthDecimals;
    int32_t FWindowSize = 2;
    QString FTestName;
    std::vector<std::vector<TDataSeqImportRecord>> FRecords;
    qsizetype FUniplotDataStart = -1;

    void Prepare();
    bool ReadNumber(const QString& field, double& value, QString& valueText) const;
    void WritePoint(qsizetype serie, double depth, const double* value, const QString& valueText);
    void WriteGap(qsizetype serie, double depth);
    void FlushWindow(qsizetype serie);
    bool ProcessFields(const QStringList& fields);
    // A line with a depth whose read columns hold a word that is no number raises 1618 with the
    // word and the line number: the value would otherwise be lost without a word.
    void CheckLineValues(const QString& line, const QStringList& fields, bool csv,
                         qsizetype lineNumber) const;
    void Finish();
};
