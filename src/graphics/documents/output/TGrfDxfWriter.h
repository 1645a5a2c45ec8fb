#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class TGrfDxfColorTable;
class TGrfDxfStream;
class TW_Borlex;
class TWClass_GrfExpGroup;
class TWO_System;

// Writes the export tree of one page as a DXF file of AutoCAD release 14 ("AC1014"): the header
// with the page limits, the tables (line types, the layer "0" and the document's layers, the block
// records), every group that holds something as a block inserted where it stands (or, without the
// block structure, every item flat), the items of the root group as entities, the objects
// dictionary and the end of file. Handles rise by one from 64 hexadecimal in file order.
class TGrfDxfWriter
{
public:
    struct TLayer
    {
        uint8_t Number = 0;
        QString Name;
    };

    TGrfDxfWriter();

    // The layers of the document in its list order; an item of a number none has lies on "0".
    std::vector<TLayer> Layers;
    // Groups as blocks (else all items as entities), the scale divisor and whether solid fills are
    // left out; all three start from the graphic editor options.
    bool BlockStructure = true;
    int32_t Scale = 1;
    bool RemoveSolids = false;
    // The colour table of the items: the process's unless one is given.
    const TGrfDxfColorTable* ColorTable = nullptr;

    // The file's text for the export tree of a page (world: the page one to one); block names are
    // given to its groups.
    QByteArray Write(TWClass_GrfExpGroup& root, const TWO_System& world);
    // The same into a file, which is replaced only when the whole text is written; raises 1709 and
    // leaves an existing file as it was when it cannot be written.
    void ExportToDXF(TWClass_GrfExpGroup& root, const TWO_System& world, const QString& fileName);

    // The layer names as written: the layers' names made safe, a name met before (ignoring case,
    // as DXF readers compare them, "0" included) followed by "_2", "_3" ...
    QStringList DXFLayerNames() const;
    // The name of the layer of the number; "0" when no layer has it.
    QString DXF_LayerName(uint8_t layer) const;
    // The groups that become blocks, depth first, each named by its name (or "BORLEXGRP"), "_" and
    // its running number made safe; without the block structure the items instead. Empty groups
    // are skipped. handSeed rises by one per item and by four per block.
    void GetLinearExportGroups(TWClass_GrfExpGroup& root, std::vector<TW_Borlex*>& container,
                               int64_t& handSeed) const;

private:
    void PrepareLayers();
    void DXF_Write_Header(TGrfDxfStream& f, int64_t handSeed, const TWO_System& world) const;
    void DXF_Write_Tables(TGrfDxfStream& f, const std::vector<TW_Borlex*>& list);
    void DXF_Write_Table_LTYPE(TGrfDxfStream& f);
    void DXF_Write_Table_LAYER(TGrfDxfStream& f);
    void DXF_Write_Table_APPID(TGrfDxfStream& f);
    void DXF_Write_Table_BLOCK_RECORD(TGrfDxfStream& f, const std::vector<TW_Borlex*>& list);
    void DXF_Write_Blocks(TGrfDxfStream& f, const std::vector<TW_Borlex*>& list, const TWO_System& world);
    void DXF_Write_Entities(TGrfDxfStream& f, const TWClass_GrfExpGroup& root,
                            const std::vector<TW_Borlex*>& list, const TWO_System& world);
    void DXF_Write_OBJECTS(TGrfDxfStream& f);
    void DXF_Write_SoftHandle(TGrfDxfStream& f);
    void DXF_Write_SoftHandle350(TGrfDxfStream& f);
    void BeginTable(TGrfDxfStream& f, const QString& name);
    void WriteBlock(TGrfDxfStream& f, const QString& name, const QString& layer);
    void WriteBlockEnd(TGrfDxfStream& f, const QString& layer);
    // The items of a group in order, a subgroup with children by its insert.
    void WriteGroupContent(TGrfDxfStream& f, const TWClass_GrfExpGroup& group, const TWO_System& world);

    QStringList FLayerNames;
    uint32_t FHandle = 0;
};
