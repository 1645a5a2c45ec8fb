#include "foundation/model/TW_Object.h"

const TW_MetaClass TW_Object::FMetaClass{"TW_Object", nullptr, nullptr};

const TW_MetaClass& TW_Object::StaticClass()
{
    return FMetaClass;
}

const TW_MetaClass& TW_Object::ClassType() const
{
    return FMetaClass;
}

