#include "logs/TW_DataSequenceTypeServices.h"

#include "logs/TW_DataSequenceNameObjs.h"
#include "logs/TW_DataSequenceType.h"
#include "logs/TW_DataSequenceTypes.h"
#include "logs/TW_DataSequenceTypesHolder.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"

namespace TWDataSequenceTypeServicesDetail {

// The list of the kind: the first list for all sequences and the cone penetration tests.
const TWClass_DataSequenceTypes* ListOfKind(const TWClass_DataSequenceTypesHolder& holder, int32_t listKind)
{
    switch (listKind) {
    case 0:
    case 1:
        return holder.DataSequenceTypesCPT();
    case 2:
        return holder.DataSequenceTypesDP();
    case 3:
        return holder.DataSequenceTypesGD();
    default:
        return nullptr;
    }
}

class TDataSequenceTypeServices : public IBorlexDataSequenceTypes
{
public:
    int32_t CountTypes(const TWClass_DataSequenceTypesHolder& holder) const override
    {
        return int32_t(holder.CountTypes());
    }

    QString FindDisplayName(const TWClass_DataSequenceTypesHolder& holder, const QString& dataSequenceName,
                            int32_t listKind) const override
    {
        const TWClass_DataSequenceTypes* list = ListOfKind(holder, listKind);
        const QString name = TWClass_DataSequenceTypes::PrepareSNDName(dataSequenceName);
        for (qsizetype t = 0; list && t < list->Count(); ++t) {
            const TWClass_DataSequenceType* type = list->DataSequenceType(t);
            const TWClass_DataSequenceNameObjs* names = type ? type->DataSequenceNameObjs() : nullptr;
            const QString display = names ? names->GetDisplayName(name) : QString();
            if (!display.isEmpty())
                return display;
        }
        return QString();
    }
};

} // namespace TWDataSequenceTypeServicesDetail

void InstallDataSequenceTypeServices()
{
    static TWDataSequenceTypeServicesDetail::TDataSequenceTypeServices services;
    IBorlexDataSequenceTypes::Install(&services);
}
