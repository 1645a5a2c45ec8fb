#pragma once

#include <QString>

class TW_Borlex;
class TWClass_BorlexObject;

// What the class data of the analysis objects (foundations, ground masses, analysis runs) do with
// the location object around them.

// The location object whose class data the object is, or is inside of; none.
TWClass_BorlexObject* TorvidEnclosingObject(const TW_Borlex* object);
// The object's general data says input object ("OBJECTOPT" 1); false without an object.
bool TorvidIsInputObject(const TW_Borlex* classData);
// "OBJECTGUID" := the GUID and "OBJECTOPT" := 1: the object becomes an input object.
void TorvidMarkInputObject(const TW_Borlex* classData, const QString& guid);
// "LONGNAME" and "SHORTNAME" := the name.
void TorvidWriteObjectName(const TW_Borlex* classData, const QString& name);
// The names and "RESOBJNAME" := the tree name.
void TorvidWriteObjectNames(const TW_Borlex* classData, const QString& name, const QString& treeName);
