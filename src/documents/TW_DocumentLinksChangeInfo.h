#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_StringList;

// How document ids changed while documents were copied: the destination database, the source and
// destination projects and location numbers, and one line per copied document (old id, "=", new
// id). Copied graphics and folder trees rewrite their references with it.
class TWClass_DocumentLinksChangeInfo : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DocumentLinksChangeInfo)

    enum : uint8_t
    {
        PropDstDatabasename = 1,
        PropSrcProjectID = 2,
        PropDstProjectID = 3,
        PropSrcObjectID = 4,
        PropDstObjectID = 5,
        PropADCIDMap = 6,
    };

    void InitProperties() override;

    QString DstDatabasename() const { return GetPVString(PropDstDatabasename); }
    void SetDstDatabasename(const QString& name) { SetPVString(PropDstDatabasename, name); }
    QString SrcProjectID() const { return GetPVString(PropSrcProjectID); }
    void SetSrcProjectID(const QString& id) { SetPVString(PropSrcProjectID, id); }
    QString DstProjectID() const { return GetPVString(PropDstProjectID); }
    void SetDstProjectID(const QString& id) { SetPVString(PropDstProjectID, id); }
    int32_t SrcObjectID() const { return GetPVInt32(PropSrcObjectID); }
    void SetSrcObjectID(int32_t id) { SetPVInt32(PropSrcObjectID, id); }
    int32_t DstObjectID() const { return GetPVInt32(PropDstObjectID); }
    void SetDstObjectID(int32_t id) { SetPVInt32(PropDstObjectID, id); }
    TWClass_StringList* ADCIDMap() const;
    // Adds the line old id = new id.
    void AddIDChange(int32_t oldID, int32_t newID);
};
