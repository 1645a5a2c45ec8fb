#include "agency/ui/TFunc_ShowZVkQPDF.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/util/TW_SystemUtils.h"

#include <QDir>
#include <QUrl>

using namespace Qt::StringLiterals;

QString TFunc_ShowZVkQPDF::FormPath()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    return system ? QDir(system->SyslibFolder()).filePath(u"ABVZVKQ.PDF"_s) : QString();
}

bool TFunc_ShowZVkQPDF::AcceptWOMClass()
{
    return WOMClass() != nullptr;
}

void TFunc_ShowZVkQPDF::ExecuteModalOK(bool& treeFocus)
{
    // The file is handed to the desktop as a local file; no command line is built from it.
    const QString path = FormPath();
    if (path.isEmpty() || !Ext_ShellOpenURL(QUrl::fromLocalFile(path)))
        throw EBorlexError::CreateResFmt(11879, {path});
    treeFocus = true;
}
