#include "dictionaries/TW_DictionaryNeighbourHooks.h"

#include "foundation/errors/EBorlexError.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace TWDictionaryNeighbourHooksDetail {

template <class Hook> Hook*& InstalledHook()
{
    static Hook* hook = nullptr;
    return hook;
}

template <class Hook> Hook& CurrentHook()
{
    static Hook quiet;
    Hook* installed = InstalledHook<Hook>();
    return installed ? *installed : quiet;
}

} // namespace TWDictionaryNeighbourHooksDetail

QString IBorlexDictionaryDatabase::DatabaseName(const TW_Borlex*) const
{
    return QString();
}

TSQLDialect IBorlexDictionaryDatabase::Dialect(const TW_Borlex*) const
{
    return TSQLDialect::SQLite;
}

std::vector<QStringList> IBorlexDictionaryDatabase::ReadRows(TW_Borlex*, const QString&, int)
{
    throw EBorlexError::CreateStr(u"No database connection is available to read the dictionary table."_s);
}

IBorlexDictionaryDatabase& IBorlexDictionaryDatabase::Current()
{
    return TWDictionaryNeighbourHooksDetail::CurrentHook<IBorlexDictionaryDatabase>();
}

IBorlexDictionaryDatabase* IBorlexDictionaryDatabase::Install(IBorlexDictionaryDatabase* hook)
{
    return std::exchange(TWDictionaryNeighbourHooksDetail::InstalledHook<IBorlexDictionaryDatabase>(), hook);
}

bool IBorlexDictionaryDataTypeUsage::DICT_COMPLEX_NeedDictionary(const QString&) const
{
    return true;
}

void IBorlexDictionaryDataTypeUsage::DICT_COMPLEX_ListOfDatTypesUseDictionary(const QString&,
                                                                              QStringList&) const
{
}

void IBorlexDictionaryDataTypeUsage::DICT_ChangeDictionaryItemDescriptor(const QString&, const QString&) {}

IBorlexDictionaryDataTypeUsage& IBorlexDictionaryDataTypeUsage::Current()
{
    return TWDictionaryNeighbourHooksDetail::CurrentHook<IBorlexDictionaryDataTypeUsage>();
}

IBorlexDictionaryDataTypeUsage* IBorlexDictionaryDataTypeUsage::Install(IBorlexDictionaryDataTypeUsage* hook)
{
    return std::exchange(TWDictionaryNeighbourHooksDetail::InstalledHook<IBorlexDictionaryDataTypeUsage>(),
                         hook);
}

void IBorlexDictionaryGroundDescriptions::AddUGLDictionaries(TWClass_DictionaryRegistration&) const {}

bool IBorlexDictionaryGroundDescriptions::GetDictionaryDescriptor(const QString&, const QString&,
                                                                  QString&) const
{
    return false;
}

IBorlexDictionaryGroundDescriptions& IBorlexDictionaryGroundDescriptions::Current()
{
    return TWDictionaryNeighbourHooksDetail::CurrentHook<IBorlexDictionaryGroundDescriptions>();
}

IBorlexDictionaryGroundDescriptions*
IBorlexDictionaryGroundDescriptions::Install(IBorlexDictionaryGroundDescriptions* hook)
{
    return std::exchange(
        TWDictionaryNeighbourHooksDetail::InstalledHook<IBorlexDictionaryGroundDescriptions>(), hook);
}
