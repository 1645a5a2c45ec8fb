#pragma once

#include "foundation/model/TW_StringList.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

// The description type "DOC_DEPT" of depth-related documents, as a database of the archive tests
// registers it: the depths in fields 2 and 3, where an import and the image logs find them.
inline void AddDepthDescriptionType(TWClass_ObjectTypeDefinitions& definitions)
{
    using namespace Qt::StringLiterals;
    auto* type = definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->SetDescriptor(u"DOC_DEPT"_s);
    type->SetDisplayNameCLDefault(u"Depth document"_s);
    auto* structure = definitions.TableStructures()->AddClassToCollection<TWClass_TableStructure>();
    structure->Description()->SetTab_Desc(u"DOC_DEPT"_s);
    structure->Description()->SetDisplayNameCLDefault(u"Depth document"_s);
    structure->Description()->SetTab_Type(33);
    TWClass_FieldDefs& fields = *structure->FieldDefs();
    fields.AddField(u"ADC_ID"_s, u"N"_s, u"Id"_s, 3, 1, 0, 10);
    fields.AddField(u"TITLE"_s, u"C"_s, u"Title"_s, 0, 2, 0, 40);
    fields.AddField(u"DEPTHTOP"_s, u"N"_s, u"Top"_s, 0, 3, 2, 10);
    fields.AddField(u"DEPTHBOT"_s, u"N"_s, u"Bottom"_s, 0, 4, 2, 10);
    type->TableNames()->AddString(u"DOC_DEPT"_s);
}
