#include "shell/ui/database/TFunc_CallBorlexProjectConvert.h"

#include "commands/TW_MessageDialogs.h"
#include "commands/TW_OpenMethods.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/Ext_Programs.h"
#include "foundation/util/TW_RootFolder.h"
#include "shell/objectmanager/TWOMDB_Database.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

QString TFunc_CallBorlexProjectConvert::ConverterFileName()
{
    const QString folder = Ext_IncludeTrailingChar(QDir::fromNativeSeparators(ProgramDataFolder()), u'/');
    return folder + u"ProjectConvert/BIN/BorlexProjectConvert"_s +
           (UserLanguage() == gstr_german ? u"DEU.exe"_s : u"ENG.exe"_s);
}

bool TFunc_CallBorlexProjectConvert::AcceptWOMClass()
{
    return dynamic_cast<TWOMDB_Database*>(WOMClass()) != nullptr;
}

void TFunc_CallBorlexProjectConvert::ExecuteModalOK(bool& treeFocus)
{
    if (BorlexMethods().ActiveMethodCount() >= 2) {
        MessageBoxRes(2570, 7798, mtInformation);
        return;
    }
    const QString program = ConverterFileName();
    if (!QFileInfo::exists(program)) {
        MessageBoxResFmt(4593, {program}, 7798, mtInformation);
        return;
    }
    // Quoted as one argument, whatever the folder's name holds; started without arguments.
    ExecuteProgram(u'"' + program + u'"', SW_SHOWNORMAL, true);
    treeFocus = true;
}
