#pragma once

#include <QString>

#include <utility>
#include <vector>

class TWClass_Database;
class TWClass_ObjectTypeDefinitions;

// The document-description types of a set of object definitions, as the registration lists them:
// the shown name and the descriptor, restricted to the comma list visibleTypes (empty: all).
std::vector<std::pair<QString, QString>> DocumentDescriptionTypes(const TWClass_ObjectTypeDefinitions* definitions,
                                                                  const QString& visibleTypes = QString());

// Registers the system's document-description type in the database with its archive tables;
// false (and nothing changed) when the database has it already. Raises what the database raises.
bool RegisterDocumentDescription(TWClass_Database& database, const QString& descriptor);
