/*
 * Lists the document description types for a choice and registers a further one in a database on
 * request. Both functions work on object type definitions: the list reads those it is handed,
 * while registration looks in the database's own and takes new types from the system definitions.
 */
#include "archive/commands/TDocumentDescriptionRegistration.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/sql/TWDOBASDatabase.h"

namespace TDocumentDescriptionRegistrationDetail {

constexpr uint16_t TextRegisterProgress = 2850;

} // namespace TDocumentDescriptionRegistrationDetail

using namespace TDocumentDescriptionRegistrationDetail;

std::vector<std::pair<QString, QString>> DocumentDescriptionTypes(const TWClass_ObjectTypeDefinitions* definitions,
                                                                  const QString& visibleTypes)
{
    std::vector<std::pair<QString, QString>> types;
    // Without definitions the list is empty, not an error.
    if (!definitions)
        return types;
    TBorlexStringList names;
    definitions->GetObjectTypeNames(names, TWClass_ObjectType::otopt_DocumentDescription, visibleTypes);
    for (int i = 0; i < names.Count(); ++i) {
        // The list carries the type object beside each name; an entry without one keeps its name
        // and gets an empty code.
        const auto* type = static_cast<const TWClass_ObjectType*>(names.Objects(i));
        types.emplace_back(names[i], type ? type->Descriptor() : QString());
    }
    return types;
}

bool RegisterDocumentDescription(TWClass_Database& database, const QString& descriptor)
{
    TPJO_Database& physical = *database.WDODatabase();
    // False means the type was already there and nothing was changed. A database without
    // definitions of its own skips this test and goes on to register.
    if (physical.DatabaseOTD() && physical.DatabaseOTD()->FindObjectType(descriptor))
        return false;
    // Lives until the function returns, so it is also destroyed when a step below throws.
    const TProgressActionScope progress(TextRegisterProgress, 2, false);
    database.DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
    ProgressAction_SetActionTxtInc(descriptor);
    physical.LOCTYPE_Register(descriptor, SystemObjectTypeDefinitions(), {}, {}, {});
    physical.TABLES_CheckObjectTypeADCTables(descriptor);
    return true;
}
