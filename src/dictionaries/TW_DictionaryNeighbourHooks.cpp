#include "dictionaries/TW_DictionaryNeighbourHooks.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/hooks/TBorlexHook.h"

using namespace Qt::StringLiterals;

namespace TWDictionaryNeighbourHooksDetail {

constinit TBorlexHook<IBorlexDictionaryDatabase> DatabaseHook(u"IBorlexDictionaryDatabase");
const TBorlexHookRegistration DatabaseHookRegistered(DatabaseHook);
constinit TBorlexHook<IBorlexDictionaryDataTypeUsage> DataTypeUsageHook(u"IBorlexDictionaryDataTypeUsage");
const TBorlexHookRegistration DataTypeUsageHookRegistered(DataTypeUsageHook);
constinit TBorlexHook<IBorlexDictionaryGroundDescriptions>
    GroundDescriptionsHook(u"IBorlexDictionaryGroundDescriptions");
const TBorlexHookRegistration GroundDescriptionsHookRegistered(GroundDescriptionsHook);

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
    return TWDictionaryNeighbourHooksDetail::DatabaseHook.Current();
}

IBorlexDictionaryDatabase* IBorlexDictionaryDatabase::Install(IBorlexDictionaryDatabase* hook)
{
    return TWDictionaryNeighbourHooksDetail::DatabaseHook.Install(hook);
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
    return TWDictionaryNeighbourHooksDetail::DataTypeUsageHook.Current();
}

IBorlexDictionaryDataTypeUsage* IBorlexDictionaryDataTypeUsage::Install(IBorlexDictionaryDataTypeUsage* hook)
{
    return TWDictionaryNeighbourHooksDetail::DataTypeUsageHook.Install(hook);
}

void IBorlexDictionaryGroundDescriptions::AddUGLDictionaries(TWClass_DictionaryRegistration&) const {}

bool IBorlexDictionaryGroundDescriptions::GetDictionaryDescriptor(const QString&, const QString&,
                                                                  QString&) const
{
    return false;
}

IBorlexDictionaryGroundDescriptions& IBorlexDictionaryGroundDescriptions::Current()
{
    return TWDictionaryNeighbourHooksDetail::GroundDescriptionsHook.Current();
}

IBorlexDictionaryGroundDescriptions*
IBorlexDictionaryGroundDescriptions::Install(IBorlexDictionaryGroundDescriptions* hook)
{
    return TWDictionaryNeighbourHooksDetail::GroundDescriptionsHook.Install(hook);
}
