#include "objects/ObjectDeleteDialog.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "objects/TObjectDatabaseAccess.h"

using namespace Qt::StringLiterals;

namespace ObjectDeleteDialogDetail {

constexpr uint16_t TextReallyDeleteObject = 2333;
constexpr uint16_t TextDeleteObject = 2331;

} // namespace ObjectDeleteDialogDetail

bool ExecuteLocationDeleteDialog(TPJO_Database& database, TWClass_Database* registered,
                                 const QString& longName, const QString& projectID, int32_t objectID)
{
    using namespace ObjectDeleteDialogDetail;
    const QString question = LocalizedString(TextReallyDeleteObject) + u"\r\n\r\n"_s + longName;
    if (MessageDialogText(question, LocalizedString(TextDeleteObject), {mbYes, mbNo}, mbNo, mtConfirmation) !=
        mrYes)
        return false;
    TObjectDatabaseAccess access(database, registered);
    access.OBJECT_DeleteObject(projectID, objectID,
                               TPJ_DeleteObjectOption::doopt_CheckRemoveObjectFromGroups);
    return true;
}
