// The object-path operations of TW_Borlex: following a path step by step from a start object.
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_BorlexObjectPath.h"
#include "foundation/model/TW_BorlexObjectPathItem.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/text/Ext_Strings.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace TWBorlexObjectPathsDetail {

// The class number of a step's class, 0 when no class of that name is registered.
uint16_t StepClassNumber(const TWClass_BorlexObjectPathItem& step)
{
    try {
        return TW_ClassRegistry::Current().GetBorlexClassGUID(u"TWClass_"_s + step.BorlexClassName());
    } catch (const EBorlexError&) {
        return 0;
    }
}

QString NewestFirstMessage(const std::exception& e)
{
    QStringList lines;
    GetErrorMessagesReversed(e, lines);
    return lines.join(u"\r\n"_s);
}

} // namespace TWBorlexObjectPathsDetail

TW_Borlex* TW_Borlex::ObjectPathResolve(TWClass_BorlexObjectPath* path, qsizetype itemIndex)
{
    if (!path)
        return nullptr;
    TW_Borlex* current = this;
    for (qsizetype index = itemIndex;; ++index) {
        TWClass_BorlexObjectPathItem* step = path->PathItem(index);
        if (!step)
            return nullptr;
        const uint16_t classNumber = TWBorlexObjectPathsDetail::StepClassNumber(*step);
        if (classNumber == 0) {
            step->SetStateInvalidClassName();
            return nullptr;
        }
        TW_Borlex* found = nullptr;
        try {
            found = current->ObjectPathFindItem(classNumber, step);
        } catch (const std::exception& e) {
            step->SetState(cpts_Exception, TWBorlexObjectPathsDetail::NewestFirstMessage(e));
            return nullptr;
        }
        if (!found)
            return nullptr;
        if (index == path->PathItemCount() - 1)
            return found->ObjectPathLastItem(step);
        current = found;
    }
}

TW_Borlex* TW_Borlex::ObjectPathFindItem(uint16_t classNumber, TWClass_BorlexObjectPathItem* pathItem)
{
    if (!pathItem)
        return nullptr;
    TakeOwnSharedParts();
    const TW_MetaClass* wanted = TW_ClassRegistry::Current().GetBorlexClass(classNumber);
    if (const TW_MetaClass* itemClass = CollectionClassType()) {
        if (!wanted || wanted != itemClass) {
            pathItem->SetStateInvalidChildClassName(ClassName());
            return nullptr;
        }
        const QString identifier = pathItem->BorlexObjectIdentifier();
        if (!identifier.isEmpty()) {
            const bool caseSensitive = pathItem->CaseSensitiveIdentifier();
            for (const auto& item : Items()) {
                TW_Borlex* child = item->AsBorlex();
                if (!child)
                    continue;
                const QString candidate = child->ObjectPathCollectionItemIdentifier();
                if (caseSensitive ? candidate == identifier : Ext_SameTextAZ(candidate, identifier)) {
                    pathItem->SetState(cpts_Successful, QString());
                    return child;
                }
            }
        }
        pathItem->SetStateInvalidObjectIdentifier();
        return nullptr;
    }
    if (wanted) {
        for (const auto& item : Items()) {
            if (item->AsBorlex() && item->InheritsFrom(*wanted)) {
                pathItem->SetState(cpts_Successful, QString());
                return item->AsBorlex();
            }
        }
    }
    pathItem->SetStateInvalidChildClassName(ClassName());
    return nullptr;
}

TW_Borlex* TW_Borlex::ObjectPathLastItem(TWClass_BorlexObjectPathItem* /*pathItem*/)
{
    return this;
}

TW_Borlex* TW_Borlex::ObjectPathInsertObject(uint16_t /*classNumber*/, TWClass_BorlexObjectPathItem* pathItem,
                                             const TWVariant& /*objectData*/)
{
    if (pathItem)
        pathItem->SetStateInvalidInsertObject(ClassName());
    return nullptr;
}
