/*
 * Reads and writes the type and vertices of a stored geometry without losing content it cannot
 * parse. Loading tries the bytes as a geometry stream and, if that fails, keeps them in
 * FUnreadBytes; saving then writes those bytes instead of the properties. A null FUnreadBytes
 * means the properties are what counts.
 */
#include "gis/map/TW_VEZO_Geometry.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "graphics/elements/portal/TW_WorldPoints3D.h"
#include "schema/tables/TW_Table.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_VEZO_Geometry, TW_Borlex)

namespace TWVEZOGeometryDetail {

const TWStreamIdentifier& StreamIdentifier()
{
    // A function static, so the lookup by name runs once, on the first call.
    static const TWStreamIdentifier& row = *FindStreamIdentifier(u"Borlex-BorlexEmbeddedGISGeometry"_s);
    return row;
}

// "The geometry of the table %s is no stored geometry; it is kept as it was read."
constexpr uint16_t TextKeptUnread = 10979;

} // namespace TWVEZOGeometryDetail

void TWClass_VEZO_Geometry::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropGeometryType))
        SetGeometryType(gbt_polygon);
    InitBorlexClass<TWClass_WorldPoints3D>(PropWorldPoints3D, 1);
}

TSTMIdf TWClass_VEZO_Geometry::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = static_cast<int16_t>(TWVEZOGeometryDetail::StreamIdentifier().OldStreamClassID);
    return TWVEZOGeometryDetail::StreamIdentifier().Idf;
}

TWClass_WorldPoints3D* TWClass_VEZO_Geometry::WorldPoints3D() const
{
    return ChildAs<TWClass_WorldPoints3D>(PropWorldPoints3D);
}

void TWClass_VEZO_Geometry::SetPoints(const std::vector<std::array<double, 3>>& points)
{
    // This must become null, not just empty; otherwise KeptUnreadBytes stays true and the next
    // save writes the old bytes instead of the new points.
    FUnreadBytes = QByteArray();
    TWClass_WorldPoints3D* list = WorldPoints3D();
    list->FreeAll();
    for (const auto& p : points)
        list->AddPoint(p[0], p[1], p[2]);
}

void TWClass_VEZO_Geometry::SaveBorlexClassToStream(TBorlexStream& stream)
{
    if (KeptUnreadBytes()) {
        stream.Write(FUnreadBytes);
        return;
    }
    TW_Borlex::SaveBorlexClassToStream(stream);
}

// Everything from the current position to the end is taken as this geometry and parsed from a
// copy, so a failed read does not leave the caller's stream at a halfway position.
void TWClass_VEZO_Geometry::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    const qint64 start = stream.Position();
    const QByteArray bytes = stream.Data().mid(start);
    try {
        TBorlexStream own(bytes);
        int16_t oldId = 0;
        own.CheckStream(GetStmIdf(oldId));
        TW_Borlex::LoadBorlexClassFromStream(own);
        FUnreadBytes = QByteArray();
    } catch (const EBorlexError&) {
        // Not ours to read: kept whole, so that saving the object loses nothing.
        ResetProperties();
        // Null means that nothing was kept, so an unreadable stream of zero bytes is stored as
        // empty but not null and still counts as kept.
        FUnreadBytes = bytes.isNull() ? QByteArray("") : bytes;
    }
    stream.SetPosition(stream.Size());
}

// Without the bytes, a copy of an unread geometry would save its properties in place of the
// original content.
void TWClass_VEZO_Geometry::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (source && source->InheritsFrom(StaticClass()))
        FUnreadBytes = static_cast<const TWClass_VEZO_Geometry*>(source)->FUnreadBytes;
}

void TWClass_VEZO_Geometry::WObjectClassData_AfterLoad()
{
    TW_Borlex::WObjectClassData_AfterLoad();
    if (!KeptUnreadBytes())
        return;
    // The message names the table only if the direct parent is one; otherwise the name is empty.
    const TW_Borlex* parent = ParentBorlex();
    const QString table = parent && parent->InheritsFrom(TWClass_Table::StaticClass())
                              ? static_cast<const TWClass_Table*>(parent)->Descriptor()
                              : QString();
    MessageBoxText(LocalizedStringFmt(TWVEZOGeometryDetail::TextKeptUnread, {TWVariant::FromString(table)}),
                   LocalizedString(3189), 0);
}
