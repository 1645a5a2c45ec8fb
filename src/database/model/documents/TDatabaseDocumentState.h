#pragma once

#include "database/model/TW_Database.h"
#include "documents/TADCAliasNames.h"
#include "documents/TADCObjectTypeDefs.h"

#include <memory>

class TWClass_ObjectTypeDefinitions;
class TWClass_TableStructure;

// What a registered database keeps for its document archive while it is open: the folder aliases
// (table order, then "$%DBROOT$" for a database file) and its own archive settings when it has a
// configuration file of its own.
struct TDatabaseDocumentState
{
    TADCAliasNames Aliases;
    std::unique_ptr<TADCObjectTypeDefs> OwnSettings;
    bool OwnSettingsRead = false;
};

// The table descriptor of the description table of a document description type (its table of
// table type 33), and its structure; empty and none without one.
const TWClass_TableStructure* DocumentDescriptionStructure(const TWClass_ObjectTypeDefinitions& definitions,
                                                           const QString& descriptionType);
