/*
 * Answers the dictionary queries when no services are installed, and switches between installed
 * services. The default methods ignore their inputs and return false, zero or an empty text; those
 * that return false also reset their outputs. Callers reach the services through Current, which
 * asks one shared hook. TObjectDictionaryServicesScope sets that hook when it is built and puts
 * the former entry back when it ends.
 */
#include "dictionaries/model/TObjectDictionaryServices.h"

#include "foundation/hooks/TBorlexHook.h"

namespace TObjectDictionaryServicesDetail {

// constinit makes the hook ready before any dynamic initialization, so start-up code of another
// translation unit can already use it.
constinit TBorlexHook<IObjectDictionaryServices> Hook(u"IObjectDictionaryServices");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace TObjectDictionaryServicesDetail

bool IObjectDictionaryServices::CutContent(const QString& /*dictionaryDesc*/, bool /*useTheSEP*/,
                                           int32_t /*sepDefWB*/, const QString& /*content*/,
                                           std::vector<TObjectCodePiece>& pieces) const
{
    // Emptied although nothing is cut: a caller that reuses its vector must not find the pieces of
    // an earlier content.
    pieces.clear();
    return false;
}

bool IObjectDictionaryServices::CutCodes(const QString& /*dictionaryDesc*/, bool /*useTheSEP*/,
                                         int32_t /*sepDefWB*/, const QString& /*content*/,
                                         int32_t /*translateLanguage*/, bool /*withTranslations*/,
                                         std::vector<TObjectCodePiece>& pieces) const
{
    pieces.clear();
    return false;
}

bool IObjectDictionaryServices::IsMeasurementPointCode(const QString& /*dictionaryDesc*/,
                                                       const QString& /*code*/, bool& known) const
{
    // known has to be false here, since the returned false alone would read as a definite no.
    known = false;
    return false;
}

bool IObjectDictionaryServices::GroundWaterCodes(const QString& /*dictionaryDesc*/, bool /*useTheSEP*/,
                                                 int32_t /*sepDefWB*/, const QString& /*content*/,
                                                 int32_t /*language*/,
                                                 std::vector<TObjectGroundWaterCode>& codes) const
{
    codes.clear();
    return false;
}

QString IObjectDictionaryServices::DefaultLongOfCode(const QString& /*dictionaryDesc*/,
                                                     const QString& /*code*/) const
{
    return QString();
}

QString IObjectDictionaryServices::CodeOfDefaultLong(const QString& /*dictionaryDesc*/,
                                                     const QString& /*defaultLong*/) const
{
    return QString();
}

bool IObjectDictionaryServices::SitePlanSymbol(const QString& /*dictionaryDesc*/, const QString& /*code*/,
                                               int32_t& symbol, QString& description, int32_t& order) const
{
    symbol = 0;
    order = 0;
    description.clear();
    return false;
}

bool IObjectDictionaryServices::DictionaryInfo(const QString& /*dictionaryDesc*/,
                                               TObjectDictionaryInfo& info) const
{
    info = TObjectDictionaryInfo();
    return false;
}

bool IObjectDictionaryServices::FindCode(const QString& /*dictionaryDesc*/, const QString& /*code*/,
                                         QChar /*marker*/, int32_t /*translateLanguage*/,
                                         TObjectCodeInfo& info, bool /*withTranslations*/) const
{
    // A default-built info is not all zero: BackColor is 0xFFFFFF and BarWide 100. HasDefinition
    // is false, so the definition fields do not count.
    info = TObjectCodeInfo();
    return false;
}

int32_t IObjectDictionaryServices::NumberProzent(const QString& /*dictionaryDesc*/, int32_t /*number*/) const
{
    return 0;
}

QString IObjectDictionaryServices::NumberNormExtension(const QString& /*dictionaryDesc*/, int32_t /*number*/,
                                                       int32_t /*translateLanguage*/) const
{
    return QString();
}

QString IObjectDictionaryServices::NumberTranslation(const QString& /*dictionaryDesc*/, int32_t /*number*/,
                                                     int32_t /*translateLanguage*/,
                                                     uint8_t /*numberType*/) const
{
    return QString();
}

QString IObjectDictionaryServices::MinusTranslation(const QString& /*dictionaryDesc*/,
                                                    int32_t /*translateLanguage*/) const
{
    return QString();
}

QString IObjectDictionaryServices::PlusTranslation(const QString& /*dictionaryDesc*/,
                                                   int32_t /*translateLanguage*/) const
{
    return QString();
}

// Unlike CutContent, this leaves its outputs as the caller passed them; entries already in them
// stay.
void IObjectDictionaryServices::SEP3ComponentShares(const QString& /*dictionaryDesc*/,
                                                    const QString& /*text*/, int32_t /*translateLanguage*/,
                                                    TConsistencyRefs& /*konsistenz*/,
                                                    TWBO_GAnteile& /*parts*/) const
{
}

QString IObjectDictionaryServices::SignTable(int32_t /*translationType*/) const
{
    return QString();
}

QString IObjectDictionaryServices::CalcMacroValue(const QString& /*macroText*/, double /*datum*/) const
{
    return QString();
}

IObjectDictionaryServices* IObjectDictionaryServices::Install(IObjectDictionaryServices* hook)
{
    return TObjectDictionaryServicesDetail::Hook.Install(hook);
}

// Asks the hook on each call; a reference kept from before a scope began still points to the
// services of that time.
IObjectDictionaryServices& IObjectDictionaryServices::Current()
{
    return TObjectDictionaryServicesDetail::Hook.Current();
}

// Install returns the entry it replaces, so replacing and remembering are one step. Only the
// address of the services is handed over, so they must outlive the scope.
TObjectDictionaryServicesScope::TObjectDictionaryServicesScope(IObjectDictionaryServices& services)
    : FPrevious(IObjectDictionaryServices::Install(&services))
{
}

TObjectDictionaryServicesScope::~TObjectDictionaryServicesScope()
{
    // Scopes must end in reverse order of their start. With A then B, B remembers A's services;
    // ending A first would install what was there before A, and ending B would then bring A's
    // services back.
    IObjectDictionaryServices::Install(FPrevious);
}

void IObjectDictionaryServices::BuildValidKeysTree(const QString& /*dictionaryDesc*/,
                                                   const QStringList& /*keys*/) const
{
}
