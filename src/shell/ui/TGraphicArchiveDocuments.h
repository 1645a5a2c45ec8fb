#pragma once

#include "graphicswindow/hooks/IBorlexArchiveDocuments.h"

class TWClass_Database;

// The document archive of the registered databases as the graphics window uses it for the graphic
// documents (layouts, graphics, layout lists) it opens from the object manager: a database counts
// while it is registered and open; a changed document is written back through the database's
// document update (one transaction, the size limit and the save-as-file offer of the archive) and
// the object manager's nodes of that document take its new size and date.
class TGraphicArchiveDocuments : public IBorlexArchiveDocuments
{
public:
    bool DatabaseRegistered(const QString& databaseName) const override;
    QString DocumentFileName(const QString& databaseName, const QString& storedFileName) const override;
    // True only when the new content was stored: a content over the size limit, a refused or failed
    // write (the old content then stays) or a content saved as a file instead give false.
    bool UpdateDocumentData(const QString& databaseName, int32_t adcId, const QByteArray& data) override;
    void DocumentChanged(const QString& databaseName, int32_t adcId) override;
    bool CanAddDocumentType(const QString& databaseName, const QString& type) const override;

    static void Install();
    static void Remove();

private:
    // The registered and open database of that name; none.
    static TWClass_Database* OpenDatabase(const QString& databaseName);
};
