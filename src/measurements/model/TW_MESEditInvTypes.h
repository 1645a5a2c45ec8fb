#pragma once

#include "foundation/model/TW_Borlex.h"
#include "measurements/model/TW_MeasurementModelTypes.h"

#include <QString>

#include <cstdint>

class TBorlexStringList;
class TWClass_MESEditInvType;

// The investigation types (with their sample types) that the measurement data editor offers for
// one object. Transient: filled by the object's node, owned by the node information.
class TWClass_MESEditInvTypes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MESEditInvTypes)

    void InitProperties() override;

    // None for an index outside the list.
    TWClass_MESEditInvType* EditInvType(qsizetype index) const;
    // The first entry of the registration; none.
    TWClass_MESEditInvType* FindINVType(TMesPointRegType regType) const;
    // The first entry of exactly that descriptor; none.
    TWClass_MESEditInvType* FindINVType(const QString& invTypeDescriptor) const;
    // The descriptor of the first entry of the registration; the text stays as it is without one.
    void FindINVTypeDesc(TMesPointRegType regType, QString& invTypeDescriptor) const;
    bool HasInvType(const QString& invTypeDescriptor) const;
    // Fills the list with one line per entry ("name" or "name : sample type", the entry as object)
    // and returns the entry to preselect by the editor's last choice: -1 for an empty list, 0 when
    // nothing matches.
    int32_t BuildList(TBorlexStringList& list) const;

    // Where the editor keeps its last choice (per-user registry).
    static constexpr char16_t RegistryKey[] = u"ChildWindows\\MesEdit";
};
