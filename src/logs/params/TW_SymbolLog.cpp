#include "logs/params/TW_SymbolLog.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "logs/params/TW_SymbolLogDataSource.h"

BORLEX_CLASS_IMPL(TWClass_SymbolLog, TW_Borlex)

void TWClass_SymbolLog::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_SymbolLogDataSource>(PropSymbolLogDataSource, 1);
    InitBorlexClass<TWClass_Line>(PropLineType, 2);
}

QString TWClass_SymbolLog::GetUserClassName() const
{
    return LocalizedString(2494);
}

TWClass_SymbolLogDataSource* TWClass_SymbolLog::SymbolLogDataSource() const
{
    return ChildAs<TWClass_SymbolLogDataSource>(PropSymbolLogDataSource);
}

TWClass_Line* TWClass_SymbolLog::LineType() const
{
    return ChildAs<TWClass_Line>(PropLineType);
}
