/*
 * Sets up a process with a display name and a child list of operations, and ties it to a stream
 * identifier and a value stored per user. Saving and loading pass the process itself to the shared
 * registry functions under one value name, so that loading finds what saving wrote.
 */
#include "gis/query/TW_VEZO_TopoProcess.h"

#include "gis/query/TW_VEZO_TopoOperations.h"

#include "gis/query/TW_VEZO_UserRegistry.h"

#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_VEZO_TopoProcess, TW_Borlex)

namespace TWVEZOTopoProcessDetail {

const TWStreamIdentifier& StreamIdentifier()
{
    // Looked up on the first call and kept for later ones; the result is dereferenced at once, so
    // an entry must exist under exactly this name.
    static const TWStreamIdentifier& row = *FindStreamIdentifier(u"Borlex-BorlexEmbeddedGISProcess"_s);
    return row;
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
    // SetUserClassName writes the display name, so setting an empty name brings the default text
    // back.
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
    VEZOSaveToUserRegistry(*this, TWVEZOTopoProcessDetail::RegistryValue());
}

void TWClass_VEZO_TopoProcess::LoadFromUserRegistry()
{
    VEZOLoadFromUserRegistry(*this, TWVEZOTopoProcessDetail::RegistryValue());
}
