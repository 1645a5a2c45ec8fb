#pragma once

#include <QString>

#include <memory>
#include <vector>

class TWClass_Database;
class TWClass_DocumentItem;

// The archive documents a borehole log draws pictures from: the picture documents of one object,
// each with its prepared raster picture and its picture-log information (depth range, log rows and
// columns, header band). The document archive installs its service at start-up; until it does, an
// object has no such documents.
class IBorlexLogDocuments
{
public:
    using TDocuments = std::vector<std::unique_ptr<TWClass_DocumentItem>>;

    IBorlexLogDocuments() = default;
    virtual ~IBorlexLogDocuments() = default;
    IBorlexLogDocuments(const IBorlexLogDocuments&) = delete;
    IBorlexLogDocuments& operator=(const IBorlexLogDocuments&) = delete;

    // The picture documents of the object (INVID) in the database that the source name selects;
    // the caller owns them. None by default. Raises an EBorlexError when the archive cannot be read.
    virtual TDocuments PictureLogDocuments(TWClass_Database* database, const QString& invid,
                                           const QString& sourceName);

    static IBorlexLogDocuments& Current();
    // Returns the hook it replaces; none restores the default.
    static IBorlexLogDocuments* Install(IBorlexLogDocuments* hook);
};
