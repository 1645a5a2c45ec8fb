#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_IDList;
class TWClass_SVQ_PaketGeneral;
class TWClass_SVQ_PaketThickness;
class TWClass_SVQ_ResultParams;
class TWClass_SVQ_Stockwerk;

// A layer packet: a run of layers each fulfilling one of the listed layer classifications, with
// conditions of thickness, of combining across enclosed packets and of storeys, its sign and its
// result formula.
class TWClass_SVQ_Paket : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_Paket)

    enum : uint8_t
    {
        PropPaketID = 1,
        PropPaketName = 2,
        PropLayerList = 3,
        PropPaketThickness = 4,
        PropPaketGeneral = 5,
        PropPaketStockwerk = 6,
        PropPaketSign = 7,
        PropPaketResult = 8,
    };

    void InitProperties() override;
    // The name, or "not defined" without one.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 327; }
    int32_t GetHelpClassID(int /*referenceType*/) const override { return 6584; }
    // The smallest positive id no other packet of the collection uses.
    void AfterAddCollectionItem() override;
    // A name, at least one classification, and within the definitions of a query only existing ones.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    uint16_t PaketID() const { return GetPVWord16(PropPaketID); }
    void SetPaketID(uint16_t value) { SetPVWord16(PropPaketID, value); }
    QString PaketName() const { return GetPVString(PropPaketName); }
    void SetPaketName(const QString& value) { SetPVString(PropPaketName, value); }
    // The ids of the layer classifications the packet combines.
    TWClass_IDList* LayerList() const;
    TWClass_SVQ_PaketThickness* PaketThickness() const;
    TWClass_SVQ_PaketGeneral* PaketGeneral() const;
    TWClass_SVQ_Stockwerk* PaketStockwerk() const;
    // A graphic sign (made by its class number).
    TW_Borlex* PaketSign() const { return GetChildObject(PropPaketSign); }
    TWClass_SVQ_ResultParams* PaketResult() const;

    // Forgets what an evaluation noted.
    void Prepare();
    // Without a fixed thickness interval every thickness passes.
    bool IsPaketMaxMaechtOK(double maecht) const;
    bool IsPaketMinMaechtOK(double maecht) const;
    // Enclosed packets may be absorbed: a condition of combining is in use.
    bool AllowEinSchalt() const;

    // Run-time state of an evaluation; never stored.
    QStringList ExprParams;
    int32_t ActStockNr = 0;
};
