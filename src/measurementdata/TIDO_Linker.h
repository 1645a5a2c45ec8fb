#pragma once

#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TBorlexSortedObjectCollection.h"
#include "measurementdata/TW_MesdataInvidListTypes.h"

#include <QList>

#include <cstdint>

class TIDO_LinkPart;

// The layout of one summary table and how its rows are joined: the parts of the data types in
// the order of their join positions (the state parts last), the link type, and the places of the
// fields the rows get beside the measured values. Owns its parts.
class TIDO_Linker : public TBorlexSortedObjectCollection<TIDO_LinkPart>
{
public:
    TIDO_Linker();
    ~TIDO_Linker() override;

    TWVariant KeyOf(const TIDO_LinkPart* item) const override;
    int Compare(const TWVariant& key1, const TWVariant& key2) const override;
    int KeyFamily(const TWVariant&) const override { return 0; }

    uint16_t INVIDType = 0;
    TIDO_LinkType LinkType = tidolt_smpname;
    // Some data type has an offset parameter: rows are joined along the sample.
    bool LinkOffsets = false;
    // Summary indexes; -1 where the summary has no such field.
    int32_t MESCBEGPOFF = -1;
    int32_t MESCGEOLDESC = -1;
    int32_t SMPGEOLDESC_FROM = -1;
    int32_t SMPGEOLDESC_TO = -1;
    int32_t SMPGROUNDUNIT = -1;
    int32_t ZBegField = -1;
    int32_t GenDataStart = -1;
    // The root descriptors of the join.
    TBorlexStringList DTListMain;
    // The summary indexes of every "DEPTH" field of the data types.
    QList<int32_t> DepthFields;

    TIDO_LinkPart* Part(qsizetype index) const { return At(index); }
};
