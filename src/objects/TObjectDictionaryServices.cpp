/*
 * Holds one shared pointer to the installed dictionary services and answers with a quiet default
 * while none is installed. A scope object remembers the pointer it finds, sets its own services
 * and puts the old pointer back when it ends. Scopes can therefore be nested, but must end in the
 * reverse order of their creation.
 */
#include "objects/TObjectDictionaryServices.h"

bool IObjectDictionaryServices::CutContent(const QString& /*dictionaryDesc*/, bool /*useTheSEP*/,
                                           int32_t /*sepDefWB*/, const QString& /*content*/,
                                           std::vector<TObjectCodePiece>& pieces) const
{
    // Emptied so that pieces of an earlier call cannot be taken for a result.
    pieces.clear();
    return false;
}

bool IObjectDictionaryServices::IsMeasurementPointCode(const QString& /*dictionaryDesc*/,
                                                       const QString& /*code*/, bool& known) const
{
    known = false;
    return false;
}

bool IObjectDictionaryServices::SitePlanSymbol(const QString& /*dictionaryDesc*/, const QString& /*code*/,
                                               int32_t& symbol, QString& description, int32_t& order) const
{
    symbol = 0;
    order = 0;
    description.clear();
    return false;
}

IObjectDictionaryServices*& IObjectDictionaryServices::InstalledPointer()
{
    static IObjectDictionaryServices* installed = nullptr;
    return installed;
}

IObjectDictionaryServices& IObjectDictionaryServices::Current()
{
    static IObjectDictionaryServices quiet;
    IObjectDictionaryServices* installed = InstalledPointer();
    return installed ? *installed : quiet;
}

TObjectDictionaryServicesScope::TObjectDictionaryServicesScope(IObjectDictionaryServices& services)
    : FPrevious(IObjectDictionaryServices::InstalledPointer())
{
    // Only the address is kept, so the services must outlive the scope.
    IObjectDictionaryServices::InstalledPointer() = &services;
}

TObjectDictionaryServicesScope::~TObjectDictionaryServicesScope()
{
    IObjectDictionaryServices::InstalledPointer() = FPrevious;
}
