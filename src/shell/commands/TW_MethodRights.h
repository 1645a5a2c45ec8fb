#pragma once

#include "commands/TW_MethodIdent.h"

class TPJO_Database;
struct TW3_MethodReferenz;

// Whether the command is hidden for the current user: a registered command is hidden by the users
// configuration, by the active solution design's list of hidden public numbers, or by the user
// rights of the database (when one is given). A command that is not registered is never hidden.
// The command handler asks this rule for every start unless a test replaces it.
bool IsMethodHiddenForUser(TMethodIdent ident, const TPJO_Database* database);
// The same for a registered command already looked up.
bool IsMethodHiddenForUser(const TW3_MethodReferenz& record, const TPJO_Database* database);

// Whether the command is granted by a command right of the database's users, its public number
// being the right's number: the archive exchange commands and the water-level import.
bool MethodNeedsUserRight(TMethodIdent ident);
// Whether the user may run the command on the database: true unless the command needs a command
// right that the database's user rights do not grant (none given: not granted).
bool IsMethodGrantedForUser(TMethodIdent ident, const TPJO_Database* database);
