#pragma once

#include "import/sources/IImportSourceReader.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <memory>

struct zip;

// Workbooks of the XML kind (".xlsx", ".xlsm") read through libzip and QXmlStreamReader: no
// document type is accepted, every part is unpacked against the part limit, the sheet's stated
// dimension and every cell reference against the column and cell limits. Shared and inline
// strings, the cached results of formulas, booleans ("TRUE"/"FALSE"), number formats that show
// dates, and the 1904 date system are read.
class TImportXlsxReader final : public IImportSourceReader
{
public:
    explicit TImportXlsxReader(const QString& fileName);
    ~TImportXlsxReader() override;

    // The sheet names, sorted case-sensitively, each once.
    QStringList TableNames() override;
    void ReadTable(const QString& tableName, bool firstLineHeader, TWClass_Table& table) override;

private:
    struct TSheet
    {
        QString Name;
        QString Part;
    };
    void Open();
    QByteArray ReadPart(const QString& part, bool required);
    [[noreturn]] void Raise(const QString& reason) const;
    void ReadWorkbook();
    void ReadSharedStrings();
    void ReadStyles();
    QString ResolveTarget(const QString& target) const;
    QXmlStreamReader::TokenType NextToken(QXmlStreamReader& xml) const;

    QString FFileName;
    struct TArchiveDeleter
    {
        void operator()(zip* archive) const;
    };
    std::unique_ptr<zip, TArchiveDeleter> FArchive;
    bool FLoaded = false;
    bool FDate1904 = false;
    QList<TSheet> FSheets;
    QStringList FSharedStrings;
    // Per cell style: whether its number format shows a date.
    QList<bool> FDateStyles;
    QString FSharedStringsPart;
    QString FStylesPart;
};
