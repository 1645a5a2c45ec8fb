/*
 * Holds an optional depth interval for a packet sequence: a switch, two limits and a choice of
 * which part of the sequence the interval applies to. That choice starts as qlf_full and returns
 * to it when the stored byte is out of range. The limits are compared only while the switch is on.
 */
#include "queries/layerqueries/TW_SVQ_FolgeDepth.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_SVQ_FolgeDepth, TW_Borlex)

void TWClass_SVQ_FolgeDepth::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropTiefenCheck);
    InitProperty<TW_PropertyReal>(PropTiefeMin);
    InitProperty<TW_PropertyReal>(PropTiefeMax);
    // The default is written only when InitProperty returns true; the other three properties get
    // no explicit value here.
    if (InitProperty<TW_PropertyByte>(PropTiefenBereich))
        SetTiefenBereich(TSVQ_FolgenTiefe::qlf_full);
}

void TWClass_SVQ_FolgeDepth::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (GetPVByte(PropTiefenBereich) > static_cast<uint8_t>(TSVQ_FolgenTiefe::qlf_end))
        SetTiefenBereich(TSVQ_FolgenTiefe::qlf_full);
}

QString TWClass_SVQ_FolgeDepth::GetUserClassName() const
{
    return LocalizedString(2104);
}

// Equal limits are accepted: 5 to 5 passes, 10 to 5 is refused. With the switch off, even 10 to 5
// passes.
bool TWClass_SVQ_FolgeDepth::ClassIsValid(TTW_ValidInfo& validInfo)
{
    // "The definition of the depth interval is false."
    if (TiefenCheck() && TiefeMax() < TiefeMin())
        return validInfo.Refuse(this, 4511);
    return TW_Borlex::ClassIsValid(validInfo);
}

TSVQ_FolgenTiefe TWClass_SVQ_FolgeDepth::TiefenBereich() const
{
    const uint8_t value = GetPVByte(PropTiefenBereich);
    return value <= static_cast<uint8_t>(TSVQ_FolgenTiefe::qlf_end) ? static_cast<TSVQ_FolgenTiefe>(value)
                                                                    : TSVQ_FolgenTiefe::qlf_full;
}
