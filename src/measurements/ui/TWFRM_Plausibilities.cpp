#include "measurements/ui/TWFRM_Plausibilities.h"

#include "schema/tables/TW_Plausibilities.h"

using namespace Qt::StringLiterals;

TWFRM_Plausibilities::TWFRM_Plausibilities(QWidget* owner)
    : TWFRM_ExchangeListFrame(owner, 7492, u"MeasurementPlausibilities"_s)
{
}

TWClass_Plausibilities* TWFRM_Plausibilities::Rules() const
{
    return dynamic_cast<TWClass_Plausibilities*>(GetPropertyClassObject());
}

void TWFRM_Plausibilities::ExportList(const QString& fileName)
{
    if (const TWClass_Plausibilities* rules = Rules())
        rules->ExportPlausis(fileName);
}

void TWFRM_Plausibilities::ImportList(const QString& fileName)
{
    if (TWClass_Plausibilities* rules = Rules())
        rules->ImportPlausis(fileName);
}
