#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

class TGrfDxfStream;
class TWClass_GrfExpGroup;
class TWO_System;

// Writes an export tree as a DXF file of AutoCAD release 14 ("AC1014"): the header, the line
// types and layers, every group that holds export items as a block (inserted where it stands),
// the items of the root group as entities, and the end of file.
class TGrfDxfWriter
{
public:
    TGrfDxfWriter();

    // The DXF name of a layer number; without one every item lies on layer "0".
    std::function<QString(uint8_t)> LayerNames;
    // Groups as blocks (else all items as entities), the scale divisor and whether solid fills are
    // left out; all three start from the graphic editor options.
    bool BlockStructure = true;
    int32_t Scale = 1;
    bool RemoveSolids = false;

    // The file's text for the export tree; block names are given to its groups.
    QByteArray Write(TWClass_GrfExpGroup& root, const TWO_System& world);
    // The same into a file, which is replaced only when the whole text is written; raises 1709 when
    // it cannot be written.
    void WriteToFile(TWClass_GrfExpGroup& root, const TWO_System& world, const QString& fileName);

private:
    QString LayerName(uint8_t layer) const;
    void WriteGroupContent(const TWClass_GrfExpGroup& group, const TWO_System& world, uint32_t& handle,
                           TGrfDxfStream& f, bool flat) const;
};
