/*
 * Copies the test's list into the query result in list order, each entry as a location object, so
 * a repeated ident gets an object of its own.
 */
#include "TW_FakeQVNode.h"

#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"

void TW_FakeQVNode::AddQVObjects(TWClass_WQResult& objects) const
{
    for (const auto& [ident, name] : Objects) {
        auto* object = objects.Objects()->AddClassToCollection<TWClass_WQResultObject>();
        object->SetObjectType(tmofot_location);
        object->SetObjectIdent(ident);
        object->SetVisName(name);
    }
}
