#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_VEZO_Map;
class TWClass_VEZO_TopoProcess;

// How the topology frames preview an operation.
enum TPreviewType : uint8_t
{
    pt_Symbol,
    pt_RealData,
};

// The topology processes of a dialog, working on one map.
class TWClass_VEZO_TopoProcesses : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_TopoProcesses)

    void InitProperties() override;
    void InitRuntimeFields() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 45; }

    void ConnectMap(TWClass_VEZO_Map* map) { FMap = map; }
    TWClass_VEZO_Map* Map() const { return FMap; }
    TPreviewType PreviewType = pt_Symbol;

    TWClass_VEZO_TopoProcess* Process(qsizetype index) const;
    TWClass_VEZO_TopoProcess* AddProcess();

private:
    TWClass_VEZO_Map* FMap = nullptr;
};
