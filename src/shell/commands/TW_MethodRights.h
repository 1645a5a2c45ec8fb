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
