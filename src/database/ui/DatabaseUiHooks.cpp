#include "database/ui/DatabaseUiHooks.h"

#include "database/ui/DatabaseMethodRegistration.h"

#include "database/connection/TWDO_ConnectionHooks.h"
#include "database/model/TW_DatabaseOpenHooks.h"
#include "database/ui/TDlgShowObjectTypeVersion.h"
#include "database/ui/TWDOConnectionDialog.h"
#include "database/ui/TWDOLoginDialog.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexSubForm.h"

#include <QFileDialog>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace DatabaseUiHooksDetail {

QString EditConnectionString(const QString& connectionString, TWDO_DataBaseType kind)
{
    QString text = connectionString;
    TWDOConnectionDialog::Execute(QString(), kind, text);
    return text;
}

QString SelectUDL(const QString& fileName)
{
    const QString chosen = QFileDialog::getOpenFileName(ActiveProgramForm(), LocalizedString(3072),
                                                        QFileInfo(fileName).path(), u"*.udl"_s);
    return chosen.isEmpty() ? fileName : chosen;
}

} // namespace DatabaseUiHooksDetail

void DatabaseUi_InstallHooks()
{
    using namespace DatabaseUiHooksDetail;
    SetLoginDialogHook(&TWDOLoginDialog::Execute);
    SetEditFireDACConnectionStringHook(
        [](const QString& text) { return EditConnectionString(text, FDC_DataBase); });
    SetEditADOConnectionStringHook(
        [](const QString& text) { return EditConnectionString(text, ADO_DataBase); });
    SetSelectUDLFileHook(&SelectUDL);
    SetObjectTypeVersionDialogHook(&ShowObjectTypeVersionDialogModal);
    DatabaseUi_RegisterMethodForms();
}
