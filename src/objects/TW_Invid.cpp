/*
 * Splits an identifier by fixed character positions and rebuilds it when the running number
 * changes. Nothing is cached: each part is cut from the stored text on every call, so a new text
 * takes effect at once. ABCDEF0012XYZ007 gives project ABCDEF, location 12, type XYZ and number 7.
 */
#include "objects/TW_Invid.h"

#include "database/model/ObjectINVID.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"

#include <limits>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_Invid, TW_Borlex)

void TWClass_Invid::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropInvid);
}

QString TWClass_Invid::PrjId() const
{
    return INVID_ProjectID(Invid());
}

QString TWClass_Invid::InvTyp() const
{
    const QString invid = Invid();
    return invid.size() == INVIDLength ? invid.mid(10, 3) : QString();
}

int32_t TWClass_Invid::Locid() const
{
    int32_t objectID = -1;
    return INVID_TryObjectID(Invid(), objectID) ? objectID : -1;
}

int32_t TWClass_Invid::Nr() const
{
    const QString numberText = Invid().mid(13);
    qint64 value = 0;
    // Parsing in 64 bits lets a number outside the int32_t range be rejected instead of cut off by
    // the cast.
    if (!Ext_TryStrToInt64(numberText, value) || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max())
        Ext_RaiseNotAnInteger(numberText);
    return static_cast<int32_t>(value);
}

void TWClass_Invid::SetNr(int32_t number)
{
    if (number < 0)
        return;
    if (number > 999)
        throw EBorlexError::CreateResFmt(9900, {TWVariant::FromInt32(number), TWVariant(Invid())});
    SetInvid(Invid().left(13) + Ext_IntToStrZero(number, 3));
}

QString TWClass_Invid::GetClauselPrjIDLocId() const
{
    QString projectID = PrjId();
    projectID.replace(u'\'', u"''"_s);
    // Quotes are doubled first, so the project id A'B becomes the literal 'A''B'.
    return u"PRJ_ID = '"_s + projectID + u"' AND LOCID = "_s + QString::number(Locid());
}
