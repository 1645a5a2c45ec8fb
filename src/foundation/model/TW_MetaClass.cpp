#include "foundation/model/TW_MetaClass.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Object.h"

#include <QHash>

namespace TWMetaClassDetail {

struct BuiltClassIndex
{
    std::vector<const TW_MetaClass*> Classes;
    QHash<QString, const TW_MetaClass*> ByName;
};

BuiltClassIndex& Index()
{
    static BuiltClassIndex index;
    return index;
}

} // namespace TWMetaClassDetail

TW_MetaClass::TW_MetaClass(const char* name, const TW_MetaClass* parent, TW_ConstructFunction construct,
                           bool readsOwnRecord)
    : FName(QString::fromLatin1(name)), FParent(parent), FConstruct(construct),
      FReadsOwnRecord(readsOwnRecord)
{
    auto& index = TWMetaClassDetail::Index();
    index.Classes.push_back(this);
    index.ByName.insert(FName, this);
}

TW_MetaClass::TW_MetaClass(const QString& name, const TW_MetaClass* parent, TW_ConstructFunction construct,
                           uint16_t standInClassNumber)
    : FName(name), FParent(parent), FConstruct(construct), FStandInClassNumber(standInClassNumber)
{
}

bool TW_MetaClass::InheritsFrom(const TW_MetaClass& other) const
{
    for (const TW_MetaClass* cls = this; cls; cls = cls->FParent) {
        if (cls == &other)
            return true;
    }
    return false;
}

std::unique_ptr<TW_Object> TW_MetaClass::Construct() const
{
    if (!FConstruct)
        throw EBorlexError::CreateResFmt(3208, {FName});
    return std::unique_ptr<TW_Object>(FConstruct(*this));
}

const TW_MetaClass* TW_MetaClass::FindBuiltClass(const QString& name)
{
    return TWMetaClassDetail::Index().ByName.value(name, nullptr);
}

const std::vector<const TW_MetaClass*>& TW_MetaClass::BuiltClasses()
{
    return TWMetaClassDetail::Index().Classes;
}
