#pragma once

// The values of a reference day for a groundwater isoline plan: one value per measuring point of
// a list file, taken from the measurements around the day, as the data file of the gridding host,
// the object lines of the data positions and protocol lines.

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_Database;
class TWClass_Record;
class TPJO_Database;

enum TLevelTyp : uint8_t
{
    iptLevelInterpolation = 0,
    iptLevelNearest = 1,
};

// What is asked of the measurements: the data type, the days and how a value is chosen.
class TIVO_TimeLevelSelector
{
public:
    QString InvTyp;
    QString DatTyp;
    QString ExportFile;
    int32_t Missing = -1;
    double Faktor = 1.0;
    TLevelTyp Methode = iptLevelNearest;
    // Half the width of the time window in days.
    double Days = 0.0;
    QStringList Protokoll;
    QChar ValueSeperator = u';';
    int32_t TimeSpanHalf = 0;

    // The day (its "dd.mm.yyyy" text), or the current date and time while the text is empty.
    double Date() const { return DayOf(FDate); }
    double FromDate() const { return DayOf(FFromDate); }
    double ToDate() const { return DayOf(FToDate); }
    void SetDate(double day);
    void SetFromDate(double day);
    void SetToDate(double day);
    QString DateText() const { return FDate; }
    QString FromDateText() const { return FFromDate; }
    QString ToDateText() const { return FToDate; }

    // Investigation type, data type, export file, the three days and the protocol lines.
    void Assign(const TIVO_TimeLevelSelector& source);
    bool SameInvTyp(const QString& invTyp) const { return InvTyp == invTyp; }
    bool SameDatTyp(const QString& datTyp) const { return DatTyp == datTyp; }
    bool IsEmptyDatTyp() const { return DatTyp.isEmpty(); }

private:
    static double DayOf(const QString& text);
    QString FDate;
    QString FFromDate;
    QString FToDate;
};

// The head of one measurement record.
struct TSVO_MesRegHeader
{
    QString Invid;
    QString FInvTyp;
    int32_t Smpid = -2;
    QString SmpName;
    // "dd.mm.yyyy"; empty for no date.
    QString SmpDate;
    // "hh:mm".
    QString SmpTime;

    void InitFromRecord(const TWClass_Record& record);
    bool HasDate() const { return !SmpDate.isEmpty(); }
    // The day with the time of day (the time left out when it does not read as "hh:mm").
    double GetFullDate() const;
    // The day in the user's date form, "/" and the time appended when there is one.
    QString DisplayDate() const;
};

// One record next to the reference day as the value choice sees it.
struct TLevelNeighbour
{
    bool Present = false;
    bool HasDate = false;
    double Time = 0.0;
    // The record holds values at all.
    bool HasValues = false;
    // The field's value; empty for none.
    QString Value;
    // The field holds symbols (texts), never numbers.
    bool Symbol = false;
};

// The value of a day without a record of its own, chosen from the records before and after it;
// the missing value when none fits.
double ChooseLevelValue(TLevelTyp method, double target, double days, int32_t missing, const TLevelNeighbour& before,
                        const TLevelNeighbour& after);

class TSurferDBLoader
{
public:
    // The lines of the data file.
    QStringList FResultList;
    // Additional prepared data files ("%MMYYYY%", "%YYYYMM%" stand for the reference month).
    QStringList FAddCSVList;
    bool DataLoaded = false;
    // The measuring points: line 1 the object table code, line 2 one of its fields, the lines
    // the values of that field to look for.
    QString MNrFile;
    // The surface-water points: each line holds its entry after the first ";".
    QString OfwFile;
    QString BasName;
    TIVO_TimeLevelSelector TimeLevelSelector;

    qsizetype ResultCount() const { return FResultList.size(); }
    // The data file to the selector's export file in the system code page with CR LF.
    void SaveResult() const;
    void ClearAddCSV() { FAddCSVList.clear(); }
    void AddAddCSV(const QString& fileName) { FAddCSVList.append(fileName); }

    // Loads the reference day of the selector's FromDate: the object lines go to invidList, the
    // protocol to protocol; fields are the measurement fields read (the surface-water field
    // "WASST" afterwards); tolerance is the half width of the window in days. False when the
    // user cancelled.
    bool GetDataFromDB(TWClass_Database& database, QStringList& invidList, QStringList& protocol,
                       QStringList& fields, double tolerance);

    // The file name with the reference month of the day put in for "%MMYYYY%" and "%YYYYMM%".
    static QString AddCSVFileName(const QString& pattern, double day);

private:
    struct TCounts
    {
        int32_t All = 0;
        int32_t WithoutValue = 0;
    };
    bool LoadEntries(TPJO_Database& database, TWClass_Database& registered, QStringList& entries,
                     const QString& dataTypeDescriptor, const QStringList& fields, TCounts& counts);
    void ExpandProtocolLine(TPJO_Database& database, const QString& line, QStringList& protocol) const;
    void AppendAddCSV(QStringList& invidList);
};
