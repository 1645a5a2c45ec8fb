#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_IDList;
class TWClass_SVQ_FolgeDepth;
class TWClass_SVQ_GroundWater;
class TWClass_SVQ_ResultParams;
class TWClass_SVQ_Stockwerk;

// A layer packet sequence: packets from the top down (0 standing for any other packets between
// them), with conditions of depth, groundwater and series, and its sign.
class TWClass_SVQ_Folge : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_Folge)

    enum : uint8_t
    {
        PropFolgeID = 1,
        PropFolgeName = 2,
        PropPaketList = 3,
        PropFolgeDepth = 4,
        PropFolgeGroundWater = 5,
        PropFolgeStockwerk = 6,
        PropFolgeSign = 7,
        PropFolgeResult = 8,
    };

    void InitProperties() override;
    // The name, or "not defined" without one.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 252; }
    int32_t GetHelpClassID(int /*referenceType*/) const override { return 6619; }
    // The smallest positive id no other sequence of the collection uses.
    void AfterAddCollectionItem() override;
    // A name, two packets at least, no "any other packets" at either end, and within the
    // definitions of a query only existing packets.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    uint16_t FolgeID() const { return GetPVWord16(PropFolgeID); }
    void SetFolgeID(uint16_t value) { SetPVWord16(PropFolgeID, value); }
    QString FolgeName() const { return GetPVString(PropFolgeName); }
    void SetFolgeName(const QString& value) { SetPVString(PropFolgeName, value); }
    TWClass_IDList* PaketList() const;
    TWClass_SVQ_FolgeDepth* FolgeDepth() const;
    TWClass_SVQ_GroundWater* FolgeGroundWater() const;
    // Series numbers of equal sequences of a borehole, counted from the top down.
    TWClass_SVQ_Stockwerk* FolgeStockwerk() const;
    // A graphic sign (made by its class number).
    TW_Borlex* FolgeSign() const { return GetChildObject(PropFolgeSign); }
    // Carries only the identifier of a result of the older generation; not shown.
    TWClass_SVQ_ResultParams* FolgeResult() const;

    // Run-time state of an evaluation; never stored.
    int32_t ActStockNr = 0;
};
