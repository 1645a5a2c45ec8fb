#include "measurements/model/TW_MesTransformations.h"

#include "foundation/model/TCollectionOptions.h"
#include "measurements/model/TW_MesTransformation.h"

BORLEX_CLASS_IMPL(TWClass_MesTransformations, TW_Borlex)

void TWClass_MesTransformations::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_MesTransformation::StaticClass());
}

void TWClass_MesTransformations::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_MesTransformation::StaticClass();
}

TWClass_MesTransformation* TWClass_MesTransformations::Transformation(qsizetype index) const
{
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_MesTransformation::StaticClass())
               ? static_cast<TWClass_MesTransformation*>(item)
               : nullptr;
}

TWClass_MesTransformation* TWClass_MesTransformations::FindTransformation(const QString& toMesUnit) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_MesTransformation* transformation = Transformation(i);
        if (transformation && transformation->MesUnit().compare(toMesUnit, Qt::CaseInsensitive) == 0)
            return transformation;
    }
    return nullptr;
}

TWClass_MesTransformation* TWClass_MesTransformations::AddTransformation(const QString& toMesUnit,
                                                                         double factor)
{
    auto* transformation = AddClassToCollection<TWClass_MesTransformation>();
    transformation->SetMesUnit(toMesUnit);
    transformation->SetFactor(factor);
    return transformation;
}
