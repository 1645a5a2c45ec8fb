#pragma once

#include "agency/exchange/TAgencyExchangeRun.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TObjectDatabaseAccess;
class TPJO_Database;
class TWClass_BorlexObject;
class TWClass_Database;
class TWClass_MeasurementDataType;

// What a walk over the objects builds of each one.
enum class TUlvarLineMode : uint8_t
{
    MasterData,
    WithoutTransponder,
    Link,
};

// The result of a field-measurement or transponder import: the protocol lines to show.
struct TUlvarImportResult
{
    QStringList Lines;
    bool Cancelled = false;
};

// The exchange of a district's groundwater wells with the field-measurement system Ulvar: the
// master data of the wells (and the wells without transponder) as ";"-separated text files in the
// legacy code page, and back the field measurements into three data types and new transponder
// numbers. Everything works on the objects of one executed query; headless, the window chooses
// the files and shows the messages and protocols.
class TUlvarExchange
{
public:
    explicit TUlvarExchange(TWClass_Database& database);
    ~TUlvarExchange();

    // The data type of the short name, its structures checked; none.
    const TWClass_MeasurementDataType* FindDataType(const QString& descriptor) const;

    // The line of the object in the mode; empty when the object gives none.
    static QString ObjectLine(TWClass_BorlexObject& object, TUlvarLineMode mode);
    // The lines of the objects (a cancel keeps those built so far). Load errors pass on.
    QStringList Walk(const std::vector<TAgencyExchangeObject>& objects, TUlvarLineMode mode,
                     bool* cancelled = nullptr);
    // Walks the objects and writes their lines into the file (replacing it) in the legacy code
    // page; the number of lines written. Nothing is written when the walk fails.
    int32_t Export(const std::vector<TAgencyExchangeObject>& objects, TUlvarLineMode mode,
                   const QString& fileName);

    // A field-measurement line as the import reads it: "," to ".", ";" to ",", then everything
    // before the first digit removed.
    static QString NormaliseLine(const QString& line);
    // The import definition of the data type in the configuration folder.
    static QString DefinitionFileName(const QString& configFolder, const QString& descriptor);
    // Imports the field measurements of the file into the data type; the measuring points are the
    // objects' filters by short name. Raises the missing data type and the missing definition
    // (1632); an empty file imports nothing and gives no lines.
    TUlvarImportResult ImportFieldMeasurements(const std::vector<TAgencyExchangeObject>& objects,
                                               const QString& descriptor, const QString& fileName,
                                               const QString& configFolder);
    // Writes the transponder numbers of the file into the filters of the objects that have none.
    TUlvarImportResult ImportTransponders(const std::vector<TAgencyExchangeObject>& objects,
                                          const QString& fileName);

    // The "short name=INVID" lines built for the first field-measurement import.
    const QStringList& Links() const { return FLinks; }

    // The text lines of a file in the legacy code page.
    static QStringList ReadLines(const QString& fileName);

private:
    TWClass_Database& FDatabase;
    std::unique_ptr<TObjectDatabaseAccess> FAccess;
    QStringList FLinks;
};
