#include "objects/TObjectMaskServices.h"

QString IObjectMaskServices::LastGeneralDataMask() const
{
    return QString();
}

void IObjectMaskServices::SetLastGeneralDataMask(const QString& /*descriptor*/) {}

void IObjectMaskServices::LoadGeneralDataMask(const QString& /*descriptor*/) {}

void IObjectMaskServices::PreparePrimaryMask(const QString& /*objectType*/) {}

IObjectMaskServices*& IObjectMaskServices::InstalledPointer()
{
    static IObjectMaskServices* installed = nullptr;
    return installed;
}

IObjectMaskServices& IObjectMaskServices::Current()
{
    static IObjectMaskServices quiet;
    IObjectMaskServices* installed = InstalledPointer();
    return installed ? *installed : quiet;
}

TObjectMaskServicesScope::TObjectMaskServicesScope(IObjectMaskServices& services)
    : FPrevious(IObjectMaskServices::InstalledPointer())
{
    IObjectMaskServices::InstalledPointer() = &services;
}

TObjectMaskServicesScope::~TObjectMaskServicesScope()
{
    IObjectMaskServices::InstalledPointer() = FPrevious;
}
