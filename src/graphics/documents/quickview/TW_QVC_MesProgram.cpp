#include "graphics/documents/quickview/TW_QVC_MesProgram.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_QVC_MesProgram, TWClass_QVC_Elementar)

void TWClass_QVC_MesProgram::InitProperties()
{
    TWClass_QVC_Elementar::InitProperties();
    InitProperty<TW_PropertyString>(PropDatType);
    InitProperty<TW_PropertyString>(PropMesProgram);
}

QString TWClass_QVC_MesProgram::GetUserClassName() const
{
    return LocalizedString(6124);
}
