#pragma once

#include "import/conversion/TLayerStatistic.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TWClass_Database;
class TWClass_ObjectConversion;
class TWClass_ObjectConvertConfig;
class TWClass_Record;

// What the user chose for a conversion of whole projects.
struct TSep3ProjectConversionSettings
{
    // The lines of the list file; empty converts every project.
    QStringList ProjectIDs;
    // Six characters: only that project (in upper case).
    QString OnlyProject;
    QString ExcludedProject;
    // Texts as typed: an empty text or one that is no integer sets no bound.
    QString StartLocID = QStringLiteral("0");
    QString EndLocID = QStringLiteral("10000");
    // Name patterns ("*" any run of characters, "?" one character, case ignored).
    QStringList ExcludedNames;
    QStringList ExcludedProjects;
    bool Casing = true;
    bool Sampling = true;
    bool DataSequences = true;
    bool CopyMeasurements = false;
    bool CopyDocuments = false;
};

// Converts a source database project by project into a destination whose boreholes carry SEP3
// layer descriptions: every borehole of a type the conversion configuration knows becomes an
// object of type "ABDBSEP3" with its old object id, in a new project with the id and parameters
// of its source project. Projects the destination has already are skipped, so that an interrupted
// run can be started again. Each project leaves its protocol "<id>.txt" in the protocol folder;
// a borehole that fails leaves "<id>_<position>.txt" and the run goes on.
class TSep3ProjectConversion
{
public:
    static constexpr const char16_t* DestinationType = u"ABDBSEP3";

    // Loads the standard configuration and takes the conversion of the source type (6100 when the
    // configuration does not load, 6097 when it lacks the type).
    TSep3ProjectConversion();
    ~TSep3ProjectConversion();

    // TRMBENV1, or the type of the special functions switched on (the last in the row QOBB,
    // Plenk, PESKB, FUMT wins).
    static QString SourceTypeOfSpecialFunctions();
    const QString& SourceObjectType() const { return FSourceType; }

    // The folder with a trailing separator the files go to; also the conversion's report path.
    void SetProtocolFolder(const QString& folder);
    const QString& ProtocolFolder() const { return FProtocolFolder; }

    // The lines of the list file (an exchange text: marked encoding, else Windows-1252); 1044 when it
    // does not read, and a file larger than an exchange text may be is refused.
    static QStringList ReadListFile(const QString& fileName);
    // "table.column: n Queries" for a list with more than two lines, else empty.
    static QString ListFileSummary(const QStringList& lines);
    // A project id as part of a file name of the protocol folder: the ids come from the source
    // database, so anything but letters, digits, "-" and "_" becomes "_" and no name leaves the folder.
    static QString FileNamePart(const QString& projectID);
    // A name matched against a pattern ("*", "?", letters ignoring case).
    static bool MatchesPattern(const QString& name, const QString& pattern);
    // The bound of a field: false when it sets none.
    static bool ReadBound(const QString& text, int32_t& bound);

    // Converts the source projects (in the order given, as the source database node lists them).
    void Run(TWClass_Database& source, const QStringList& sourceProjectIDs, TWClass_Database& destination,
             const TSep3ProjectConversionSettings& settings);

    // The projects converted and skipped by the last run, in order.
    const QStringList& ConvertedProjects() const { return FConverted; }
    const TLayerStatistic& Statistic() const { return FStatistic; }

private:
    struct TRun;
    // False when the user cancelled.
    bool ConvertProject(TRun& run, const QString& projectID);
    void ConvertObject(TRun& run, const QString& projectID, const TWClass_Record& row, int32_t position);
    bool TakeConversion(const QString& objectType);
    void WriteProtocol(const QString& projectID, double start, const QStringList& messages) const;
    void WriteLines(const QString& fileName, const QStringList& lines) const;

    std::unique_ptr<TWClass_ObjectConvertConfig> FConfig;
    QString FSourceType;
    QString FCurrentType;
    TWClass_ObjectConversion* FConversion = nullptr;
    QString FProtocolFolder;
    TLayerStatistic FStatistic;
    QStringList FConverted;
};
