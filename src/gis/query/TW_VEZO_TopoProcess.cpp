#include "gis/query/TW_VEZO_TopoProcess.h"

#include "gis/query/TW_VEZO_TopoOperations.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_VEZO_TopoProcess, TW_Borlex)

namespace TWVEZOTopoProcessDetail {

const TWStreamIdentifier& StreamIdentifier()
{
    static const TWStreamIdentifier& row = *FindStreamIdentifier(u"Borlex-BorlexEmbeddedGISProcess"_s);
    return row;
}

const QString& RegistryKey()
{
    static const QString key = u"ChildWindows\\VEZO"_s;
    return key;
}

const QString& RegistryValue()
{
    static const QString value = u"LastTopoOperation"_s;
    return value;
}

} // namespace TWVEZOTopoProcessDetail

void TWClass_VEZO_TopoProcess::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDisplayName);
    InitBorlexClass<TWClass_VEZO_TopoOperations>(PropOperations, 1);
}

QString TWClass_VEZO_TopoProcess::GetUserClassName() const
{
    return DisplayName().isEmpty() ? LocalizedString(8219) : DisplayName();
}

TSTMIdf TWClass_VEZO_TopoProcess::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = static_cast<int16_t>(TWVEZOTopoProcessDetail::StreamIdentifier().OldStreamClassID);
    return TWVEZOTopoProcessDetail::StreamIdentifier().Idf;
}

TWClass_VEZO_TopoOperations* TWClass_VEZO_TopoProcess::VEZO_TopoOperations() const
{
    return ChildAs<TWClass_VEZO_TopoOperations>(PropOperations);
}

void TWClass_VEZO_TopoProcess::SaveToUserRegistry()
{
    using namespace TWVEZOTopoProcessDetail;
    ExtReg_WriteString(RegistryKey(), QString(), RegistryValue(), SaveToClassXMLString());
}

void TWClass_VEZO_TopoProcess::LoadFromUserRegistry()
{
    using namespace TWVEZOTopoProcessDetail;
    const QString text = ExtReg_ReadString(RegistryKey(), QString(), RegistryValue(), QString());
    if (text.isEmpty())
        return;
    // Read into a copy first, so that a damaged value changes nothing.
    std::unique_ptr<TW_Borlex> loaded = CreateCopy();
    try {
        loaded->LoadFromClassXMLString(text);
    } catch (const std::exception&) {
        return;
    }
    AssignClass(loaded.get());
}
