#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// What the graphics window asks of the document archive for the graphic documents it shows: which
// databases are registered, where a stored document's file lies, storing changed content back and
// whether a graphic may be added. The archive installs its service when its graphic documents are
// built; until then the quiet default knows no database, stores nothing and allows nothing.
class IBorlexArchiveDocuments
{
public:
    IBorlexArchiveDocuments() = default;
    virtual ~IBorlexArchiveDocuments() = default;
    IBorlexArchiveDocuments(const IBorlexArchiveDocuments&) = delete;
    IBorlexArchiveDocuments& operator=(const IBorlexArchiveDocuments&) = delete;

    // A database of that name is registered in the program (compared ignoring case).
    virtual bool DatabaseRegistered(const QString& /*databaseName*/) const { return false; }
    // The file name the database gives the document's stored file.
    virtual QString DocumentFileName(const QString& /*databaseName*/, const QString& storedFileName) const
    {
        return storedFileName;
    }
    // Replaces the stored content of the document, dated now, in one transaction; false when the
    // database refused it (nothing changed then).
    virtual bool UpdateDocumentData(const QString& /*databaseName*/, int32_t /*adcId*/,
                                    const QByteArray& /*data*/)
    {
        return false;
    }
    // The object-manager tree shows the document's node again.
    virtual void DocumentChanged(const QString& /*databaseName*/, int32_t /*adcId*/) {}
    // The database's document type ("WLO", "WGF") allows adding a document.
    virtual bool CanAddDocumentType(const QString& /*databaseName*/, const QString& /*type*/) const
    {
        return false;
    }

    // The installed service; the quiet one when none is.
    static IBorlexArchiveDocuments& Current();
    // Installs a service (none: the quiet one again); returns the one installed before.
    static IBorlexArchiveDocuments* Install(IBorlexArchiveDocuments* service);
};
