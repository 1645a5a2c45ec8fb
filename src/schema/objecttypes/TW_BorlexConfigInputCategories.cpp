/*
 * Holds the lines of one INI section in memory and answers lookups by object-type descriptor from
 * them, without reading the file again.
 */
#include "schema/objecttypes/TW_BorlexConfigInputCategories.h"

#include "foundation/config/TBorlexCustomIniFile.h"
#include "foundation/text/Ext_StringLists.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_BorlexConfigInputCategories, TW_Borlex)

void TWClass_BorlexConfigInputCategories::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FCategories.clear();
}

void TWClass_BorlexConfigInputCategories::ReadFromBorlexIni(const TBorlexCustomIniFile& iniFile)
{
    iniFile.ReadSectionValues(u"InputCategories"_s, FCategories);
}

QString
TWClass_BorlexConfigInputCategories::ObjectTypeInputCategory(const QString& objectTypeDescriptor) const
{
    // An empty result makes InitalizeInputCategory of the object type turn to the registry.
    return Ext_ValueOfName(FCategories, objectTypeDescriptor);
}
