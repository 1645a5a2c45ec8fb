#include "geotechnics/analysis/TorvidAnalysisObjects.h"

#include "objects/TW_BorlexObject.h"

using namespace Qt::StringLiterals;

TWClass_BorlexObject* TorvidEnclosingObject(const TW_Borlex* object)
{
    for (TW_Borlex* parent = object ? object->ParentBorlex() : nullptr; parent; parent = parent->ParentBorlex()) {
        if (parent->InheritsFrom(TWClass_BorlexObject::StaticClass()))
            return static_cast<TWClass_BorlexObject*>(parent);
    }
    return nullptr;
}

bool TorvidIsInputObject(const TW_Borlex* classData)
{
    TWClass_BorlexObject* object = TorvidEnclosingObject(classData);
    return object && object->GENDATA_GetFieldContentInteger(u"OBJECTOPT"_s) == 1;
}

void TorvidMarkInputObject(const TW_Borlex* classData, const QString& guid)
{
    if (TWClass_BorlexObject* object = TorvidEnclosingObject(classData)) {
        object->GENDATA_SetFieldContent(u"OBJECTGUID"_s, guid, true);
        object->GENDATA_SetFieldContentInteger(u"OBJECTOPT"_s, 1, true);
    }
}

void TorvidWriteObjectName(const TW_Borlex* classData, const QString& name)
{
    if (TWClass_BorlexObject* object = TorvidEnclosingObject(classData)) {
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, name, true);
        object->GENDATA_SetFieldContent(u"SHORTNAME"_s, name, true);
    }
}

void TorvidWriteObjectNames(const TW_Borlex* classData, const QString& name, const QString& treeName)
{
    TorvidWriteObjectName(classData, name);
    if (TWClass_BorlexObject* object = TorvidEnclosingObject(classData))
        object->GENDATA_SetFieldContent(u"RESOBJNAME"_s, treeName, true);
}
