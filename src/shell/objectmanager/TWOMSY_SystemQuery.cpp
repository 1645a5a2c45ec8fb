#include "shell/objectmanager/TWOMSY_SystemQuery.h"

#include "shell/objectmanager/TWOMSY_System.h"

#include <QFileInfo>

BORLEX_CLASS_IMPL(TWOMSY_SystemQuery, TWOM_Elementar)

namespace TWOMSYSystemQueryDetail {

constexpr int32_t TextEditQuery = 2317;
constexpr int32_t TextViewQuery = 1788;

} // namespace TWOMSYSystemQueryDetail

QString TWOMSY_SystemQuery::GetUserClassName() const
{
    return QFileInfo(QString(FileName).replace(u'\\', u'/')).completeBaseName();
}

void TWOMSY_SystemQuery::GetMethodList()
{
    using namespace TWOMSYSystemQueryDetail;
    AddIconMethod(CWT_EditSystemQuery, MI_ModifyQuery,
                  TWOMSY_System::EditMode() ? TextEditQuery : TextViewQuery);
}
