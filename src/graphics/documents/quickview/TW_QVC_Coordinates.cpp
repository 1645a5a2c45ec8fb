#include "graphics/documents/quickview/TW_QVC_Coordinates.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_QVC_Coordinates, TWClass_QVC_Elementar)

void TWClass_QVC_Coordinates::InitProperties()
{
    TWClass_QVC_Elementar::InitProperties();
    InitProperty<TW_PropertyReal>(PropX);
    InitProperty<TW_PropertyReal>(PropY);
}

QString TWClass_QVC_Coordinates::GetUserClassName() const
{
    return LocalizedString(2753);
}

int32_t TWClass_QVC_Coordinates::GetPortalParameterInfo(QStringList* list) const
{
    if (list) {
        const QString numeric = u" ("_s + LocalizedString(3444) + u')';
        list->append(LocalizedString(3849) + numeric);
        list->append(LocalizedString(3850) + numeric);
    }
    return 2;
}

QString TWClass_QVC_Coordinates::GetPortalName() const
{
    return u"Coordinates"_s;
}

void TWClass_QVC_Coordinates::AssignPortalParams(const QStringList& values)
{
    double value = 0;
    if (values.size() > 0 && Ext_TryStrToFloat(values[0], value))
        SetX(value);
    if (values.size() > 1 && Ext_TryStrToFloat(values[1], value))
        SetY(value);
}

void TWClass_QVC_Coordinates::GetPortalParams(QStringList& values) const
{
    values.append(Ext_FloatToStrGeneralDot(X()));
    values.append(Ext_FloatToStrGeneralDot(Y()));
}
