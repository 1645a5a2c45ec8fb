/*
 * Answers what kind of definition an object is and who owns it. The kind tests compare the stored
 * description text, and the wider ones are built from the narrower, so a changed kind name carries
 * over.
 */
#include "database/schema/TPJO_PrjDefObj.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/model/TW_Borlex.h"
#include "querymodel/TW_WQQuery.h"

using namespace Qt::StringLiterals;

TPJO_PrjDefObj::TPJO_PrjDefObj() = default;
TPJO_PrjDefObj::~TPJO_PrjDefObj() = default;

TWClass_WQQuery* TPJO_PrjDefObj::Query() const
{
    // The cast gives null both for an empty holder and for another class. The object stays owned
    // by Obj_TWData.
    return dynamic_cast<TWClass_WQQuery*>(Obj_TWData.get());
}

void TPJO_PrjDefObj::SetObjOwner(const TPJO_Database& database)
{
    const QString owner = database.WDO_GetObjOwner();
    if (!owner.isEmpty())
        Obj_Owner = owner.toUpper();
    // When the connection has no owner, this compares the owner the definition already had.
    Obj_System = Obj_Owner.compare(database.SysQueryOwner(), Qt::CaseInsensitive) == 0;
}

namespace TPJOPrjDefObjDetail {

bool Is(const QString& desc, const char16_t* kind)
{
    return desc.compare(QStringView(kind), Qt::CaseInsensitive) == 0;
}

} // namespace TPJOPrjDefObjDetail

using TPJOPrjDefObjDetail::Is;

bool TPJO_PrjDefObj::IsLocQuery() const
{
    return Is(Obj_Desc, u"LOCQUERY");
}

bool TPJO_PrjDefObj::IsDBLocGroup() const
{
    return Is(Obj_Desc, u"LOCGROUP");
}

bool TPJO_PrjDefObj::IsLocGroup() const
{
    return IsDBLocGroup() || Is(Obj_Desc, u"LOCEXGRP");
}

bool TPJO_PrjDefObj::IsDBLocQueryOrGroup() const
{
    return IsLocQuery() || IsDBLocGroup();
}

bool TPJO_PrjDefObj::IsMesQuery() const
{
    return Is(Obj_Desc, u"MESQUERY");
}

bool TPJO_PrjDefObj::IsDBMesGroup() const
{
    return Is(Obj_Desc, u"MESGROUP");
}

bool TPJO_PrjDefObj::IsMesGroup() const
{
    return IsDBMesGroup() || Is(Obj_Desc, u"MESEXGRP");
}

bool TPJO_PrjDefObj::IsDBMesQueryOrGroup() const
{
    return IsMesQuery() || IsDBMesGroup();
}

bool TPJO_PrjDefObj::IsMIRDProjektQuery() const
{
    // This tests the enhanced description, so it can hold together with one of the kinds above.
    return Is(Obj_EnhDesc, u"$MIRDPRJQUERY");
}
