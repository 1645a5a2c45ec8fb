#include "shell/objectmanager/TWOMSY_Publication.h"

#include <QFileInfo>

BORLEX_CLASS_IMPL(TWOMSY_Publication, TWOM_Elementar)

QString TWOMSY_Publication::GetUserClassName() const
{
    return QFileInfo(FileName).completeBaseName();
}
