/*
 * Turns the export tree of a page into DXF text. Write fixes the layer names, flattens the tree
 * into a list and sends tables, blocks, entities and objects to one stream; the header is written
 * last, into a second stream put in front, because its handle seed must lie above the handles
 * already used. FHandle is the shared handle counter of all sections, so the order of the writing
 * calls decides the numbers. The block names that the flattening stores in the groups tie the
 * block records, the blocks and their inserts together.
 */
#include "graphics/documents/output/TGrfDxfWriter.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TSafeFileWriter.h"
#include "graphics/elements/groups/TGrfDxfStream.h"
#include "graphics/elements/groups/TW_GrfExpBaseInfo.h"
#include "graphics/elements/groups/TW_GrfExpElement.h"
#include "graphics/elements/groups/TW_GrfExpElements.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace TGrfDxfWriterDetail {

constexpr uint32_t FirstHandle = 100;
constexpr char16_t DefaultBlockStem[] = u"BORLEXGRP";
// The handles of the tables, line types, the two space blocks and the objects, with room to spare.
constexpr int64_t FixedHandles = 60;

// One row of the LTYPE table. Only the first PatternCount entries of Pattern are written, at most
// six.
struct TLineType
{
    const char16_t* Name;
    // Dash (positive) and gap (negative) lengths in page units.
    int32_t Pattern[6];
    int PatternCount;
};

// The layer records name CONTINUOUS as their line type, so that entry must stay.
constexpr TLineType LineTypes[] = {
    {u"BYBLOCK", {}, 0},
    {u"BYLAYER", {}, 0},
    {u"CONTINUOUS", {}, 0},
    {u"DASH", {60, -20}, 2},
    {u"DOT", {10, -10}, 2},
    {u"DASHDOT", {30, -20, 10, -20}, 4},
    {u"DASHDOTDOT", {30, -10, 10, -10, 10, -10}, 6},
};

// Null gives false, so callers may pass a collection item untested. The static_casts to the group
// class in this file rely on this check.
bool IsGroup(const TW_Borlex* item)
{
    return item && item->InheritsFrom(TWClass_GrfExpGroup::StaticClass());
}

bool IsElement(const TW_Borlex* item)
{
    return item && item->InheritsFrom(TWClass_GrfExpElement::StaticClass());
}

bool HasChildren(const TWClass_GrfExpGroup& group)
{
    return group.Elements() && group.Elements()->Count() > 0;
}

// A group without base info counts as layer number 0, which DXF_LayerName then looks up like any
// other number.
uint8_t LayerOf(const TWClass_GrfExpGroup& group)
{
    return group.GrfExpBaseInfo() ? group.GrfExpBaseInfo()->Layer() : 0;
}

// Walks the tree depth first and puts a group before its own subgroups. The seed and the block
// number are passed by reference, so they run on through all levels. The root itself is never
// collected; only what lies below it is.
void CollectLinear(TWClass_GrfExpGroup& group, bool blocks, std::vector<TW_Borlex*>& container,
                   int64_t& handSeed, int& blockNumber)
{
    const TWClass_GrfExpElements* elements = group.Elements();
    for (qsizetype i = 0; elements && i < elements->Count(); ++i) {
        TW_Borlex* item = elements->CollectionItemClass(i);
        if (!item)
            continue;
        if (!IsGroup(item)) {
            // One handle is reckoned for each item that is not a group, in both modes, even if the
            // item is not put into the list.
            ++handSeed;
            if (!blocks && IsElement(item))
                container.push_back(item);
            continue;
        }
        auto* sub = static_cast<TWClass_GrfExpGroup*>(item);
        // Drops the name left by an earlier export. WriteGroupContent takes an empty name as the
        // sign that the group has no block, so an empty group must not keep an old one.
        sub->DXFBlockName.clear();
        if (!HasChildren(*sub))
            continue;
        if (blocks) {
            const QString name = sub->GrfExpBaseInfo() ? sub->GrfExpBaseInfo()->Name() : QString();
            // The running number goes on the end, so two groups of the same name get different
            // blocks: "Pump" met first becomes "Pump_1", a nameless group met next "BORLEXGRP_2",
            // as long as making the name safe changes nothing.
            sub->DXFBlockName =
                Ext_MakeSafeName((name.isEmpty() ? QString::fromUtf16(DefaultBlockStem) : name) + u'_' +
                                 QString::number(++blockNumber));
            container.push_back(sub);
            // Four handles per block: its block record, the block's begin, its end and the insert
            // that places it.
            handSeed += 4;
        }
        CollectLinear(*sub, blocks, container, handSeed, blockNumber);
    }
}

} // namespace TGrfDxfWriterDetail

// The options are read once, here; a later change of them does not reach this writer. The scale is
// a divisor and is therefore kept at 1 or more.
TGrfDxfWriter::TGrfDxfWriter()
    : BlockStructure(GraphicEditorOptions().DXFExportBlockStructure),
      Scale(std::max(GraphicEditorOptions().DXFExportScale, 1)),
      RemoveSolids(GraphicEditorOptions().DXFRemoveSolids)
{
}

QStringList TGrfDxfWriter::DXFLayerNames() const
{
    QStringList names;
    // Holds upper-case names. Starting with "0" keeps a document layer from taking the name of the
    // layer that is always written.
    QSet<QString> used{u"0"_s};
    for (const TLayer& layer : Layers) {
        QString base = Ext_MakeSafeName(layer.Name);
        if (base.isEmpty())
            base = u"LAYER_"_s + QString::number(layer.Number);
        QString name = base;
        // Each try starts again from base, so suffixes do not pile up. Layers "Walls", "walls" and
        // "WALLS" become "Walls", "walls_2" and "WALLS_3". One name is appended per layer, in
        // layer order, and DXF_LayerName relies on that when it uses the same index for both
        // lists.
        for (int n = 2; used.contains(name.toUpper()); ++n)
            name = Ext_MakeSafeName(base + u'_' + QString::number(n));
        used.insert(name.toUpper());
        names.append(name);
    }
    return names;
}

void TGrfDxfWriter::PrepareLayers()
{
    FLayerNames = DXFLayerNames();
}

QString TGrfDxfWriter::DXF_LayerName(uint8_t layer) const
{
    // The stored names serve while their count matches the layers; otherwise, as before the first
    // Write, they are worked out for this call. When two layers share a number, the first one
    // wins.
    const QStringList names = FLayerNames.size() == qsizetype(Layers.size()) ? FLayerNames : DXFLayerNames();
    for (size_t i = 0; i < Layers.size(); ++i)
        if (Layers[i].Number == layer)
            return names.at(qsizetype(i));
    return u"0"_s;
}

void TGrfDxfWriter::GetLinearExportGroups(TWClass_GrfExpGroup& root, std::vector<TW_Borlex*>& container,
                                          int64_t& handSeed) const
{
    // Numbering starts anew with each call, so exporting an unchanged tree again gives the same
    // block names. The container is added to, not cleared.
    int blockNumber = 0;
    TGrfDxfWriterDetail::CollectLinear(root, BlockStructure, container, handSeed, blockNumber);
}

// Writes the current handle as the object's own and moves the counter on, so each call uses up one
// number.
void TGrfDxfWriter::DXF_Write_SoftHandle(TGrfDxfStream& f)
{
    f.WriteHandle(5, FHandle++);
}

// Writes a reference to an object that is still to come and reserves its number. The caller must
// note FHandle before the call and later write the object with that handle, as DXF_Write_OBJECTS
// does.
void TGrfDxfWriter::DXF_Write_SoftHandle350(TGrfDxfStream& f)
{
    f.WriteHandle(350, FHandle++);
}

// Takes no handle itself, which is what allows it to run after the body.
void TGrfDxfWriter::DXF_Write_Header(TGrfDxfStream& f, int64_t handSeed, const TWO_System& world) const
{
    // The absolute values make the size independent of the direction in which the world's axes
    // run.
    const double width = std::fabs(world.WorldX2 - world.WorldX1);
    const double height = std::fabs(world.WorldY2 - world.WorldY1);
    f.WriteString(0, u"SECTION"_s);
    f.WriteString(2, u"HEADER"_s);
    f.WriteString(9, u"$ACADVER"_s);
    f.WriteString(1, u"AC1014"_s);
    // Readers decode the texts with it.
    f.WriteString(9, u"$DWGCODEPAGE"_s);
    f.WriteString(3, TGrfDxfStream::DwgCodePage());
    f.WriteString(9, u"$HANDSEED"_s);
    f.WriteHandle(5, uint32_t(handSeed));
    f.WriteString(9, u"$LIMMIN"_s);
    // The page lies below the x axis: a world of 2100 by 2970 gives limits from (0, -2970) to
    // (2100, 0), before scaling.
    f.WritePoint2DScaled(10, 0, -height);
    f.WriteString(9, u"$LIMMAX"_s);
    f.WritePoint2DScaled(10, width, 0);
    f.WriteString(0, u"ENDSEC"_s);
}

// Opens a table and uses one handle for it. The caller writes the records and must close the table
// with ENDTAB.
void TGrfDxfWriter::BeginTable(TGrfDxfStream& f, const QString& name)
{
    f.WriteString(0, u"TABLE"_s);
    f.WriteString(2, name);
    DXF_Write_SoftHandle(f);
    f.WriteString(100, u"AcDbSymbolTable"_s);
}

void TGrfDxfWriter::DXF_Write_Table_LTYPE(TGrfDxfStream& f)
{
    BeginTable(f, u"LTYPE"_s);
    for (const TGrfDxfWriterDetail::TLineType& type : TGrfDxfWriterDetail::LineTypes) {
        f.WriteString(0, u"LTYPE"_s);
        DXF_Write_SoftHandle(f);
        f.WriteString(100, u"AcDbSymbolTableRecord"_s);
        f.WriteString(100, u"AcDbLinetypeTableRecord"_s);
        f.WriteString(2, QString::fromUtf16(type.Name));
        f.WriteInt(70, 0);
        f.WriteString(3, QString());
        f.WriteInt(72, 65);
        f.WriteInt(73, type.PatternCount);
        // The pattern's full length, with gaps counted as positive: DASHDOT gives 30 + 20 + 10 +
        // 20 = 80. Types without a pattern write 0 and no dash entries.
        double total = 0;
        for (int i = 0; i < type.PatternCount; ++i)
            total += std::abs(type.Pattern[i]);
        f.WriteRealScaled(40, total);
        for (int i = 0; i < type.PatternCount; ++i) {
            f.WriteRealScaled(49, type.Pattern[i]);
            f.WriteInt(74, 0);
        }
    }
    f.WriteString(0, u"ENDTAB"_s);
}

void TGrfDxfWriter::DXF_Write_Table_LAYER(TGrfDxfStream& f)
{
    BeginTable(f, u"LAYER"_s);
    QStringList names{u"0"_s};
    // Takes the stored names, so PrepareLayers must have run. The entities find their layer
    // through the same names, which keeps each reference in step with a record here.
    names.append(FLayerNames);
    for (const QString& name : names) {
        f.WriteString(0, u"LAYER"_s);
        DXF_Write_SoftHandle(f);
        f.WriteString(100, u"AcDbSymbolTableRecord"_s);
        f.WriteString(100, u"AcDbLayerTableRecord"_s);
        f.WriteString(2, name);
        f.WriteInt(70, 0);
        f.WriteInt(62, 7);
        f.WriteString(6, u"CONTINUOUS"_s);
    }
    f.WriteString(0, u"ENDTAB"_s);
}

void TGrfDxfWriter::DXF_Write_Table_APPID(TGrfDxfStream& f)
{
    BeginTable(f, u"APPID"_s);
    f.WriteString(0, u"APPID"_s);
    DXF_Write_SoftHandle(f);
    f.WriteString(100, u"AcDbSymbolTableRecord"_s);
    f.WriteString(100, u"AcDbRegAppTableRecord"_s);
    f.WriteString(2, u"ACAD"_s);
    f.WriteInt(70, 0);
    f.WriteString(0, u"ENDTAB"_s);
}

void TGrfDxfWriter::DXF_Write_Table_BLOCK_RECORD(TGrfDxfStream& f, const std::vector<TW_Borlex*>& list)
{
    BeginTable(f, u"BLOCK_RECORD"_s);
    QStringList names{u"*MODEL_SPACE"_s, u"*PAPER_SPACE"_s};
    // Without the block structure the list holds elements instead of groups, and only the two
    // space records are written.
    if (BlockStructure)
        for (const TW_Borlex* item : list)
            if (TGrfDxfWriterDetail::IsGroup(item))
                names.append(static_cast<const TWClass_GrfExpGroup*>(item)->DXFBlockName);
    for (const QString& name : names) {
        f.WriteString(0, u"BLOCK_RECORD"_s);
        DXF_Write_SoftHandle(f);
        f.WriteString(100, u"AcDbSymbolTableRecord"_s);
        f.WriteString(100, u"AcDbBlockTableRecord"_s);
        f.WriteString(2, name);
    }
    f.WriteString(0, u"ENDTAB"_s);
}

void TGrfDxfWriter::DXF_Write_Tables(TGrfDxfStream& f, const std::vector<TW_Borlex*>& list)
{
    f.WriteString(0, u"SECTION"_s);
    f.WriteString(2, u"TABLES"_s);
    // A table without records still uses a handle of its own.
    auto empty = [this, &f](const char16_t* name) {
        BeginTable(f, QString::fromUtf16(name));
        f.WriteString(0, u"ENDTAB"_s);
    };
    empty(u"VPORT");
    DXF_Write_Table_LTYPE(f);
    DXF_Write_Table_LAYER(f);
    empty(u"STYLE");
    empty(u"VIEW");
    empty(u"UCS");
    DXF_Write_Table_APPID(f);
    empty(u"DIMSTYLE");
    DXF_Write_Table_BLOCK_RECORD(f, list);
    f.WriteString(0, u"ENDSEC"_s);
}

// Leaves the block open: its content must follow, then WriteBlockEnd. The base point is the
// origin, so content is not shifted against the page's coordinates.
void TGrfDxfWriter::WriteBlock(TGrfDxfStream& f, const QString& name, const QString& layer)
{
    f.WriteString(0, u"BLOCK"_s);
    DXF_Write_SoftHandle(f);
    f.WriteString(100, u"AcDbEntity"_s);
    f.WriteString(8, layer);
    f.WriteString(100, u"AcDbBlockBegin"_s);
    f.WriteString(2, name);
    f.WriteInt(70, 0);
    f.WriteInt(10, 0);
    f.WriteInt(20, 0);
    f.WriteInt(30, 0);
    f.WriteString(3, name);
}

void TGrfDxfWriter::WriteBlockEnd(TGrfDxfStream& f, const QString& layer)
{
    f.WriteString(0, u"ENDBLK"_s);
    DXF_Write_SoftHandle(f);
    f.WriteString(100, u"AcDbEntity"_s);
    f.WriteString(8, layer);
    f.WriteString(100, u"AcDbBlockEnd"_s);
}

// Serves both the inside of a block and the root. It goes down one level only: a subgroup is
// written as an insert, and its own items are written once, in the block that DXF_Write_Blocks
// makes from the list.
void TGrfDxfWriter::WriteGroupContent(TGrfDxfStream& f, const TWClass_GrfExpGroup& group,
                                      const TWO_System& world)
{
    using namespace TGrfDxfWriterDetail;
    const TWClass_GrfExpElements* elements = group.Elements();
    for (qsizetype i = 0; elements && i < elements->Count(); ++i) {
        const TW_Borlex* item = elements->CollectionItemClass(i);
        if (IsElement(item)) {
            const auto* element = static_cast<const TWClass_GrfExpElement*>(item);
            const TWClass_GrfExpBaseInfo* info = element->GrfExpBaseInfo();
            element->DXF_Write(DXF_LayerName(info ? info->Layer() : 0), world, FHandle, f);
        } else if (IsGroup(item)) {
            const auto* sub = static_cast<const TWClass_GrfExpGroup*>(item);
            if (HasChildren(*sub) && !sub->DXFBlockName.isEmpty())
                sub->DXF_Write(DXF_LayerName(LayerOf(*sub)), f, FHandle);
        }
    }
}

void TGrfDxfWriter::DXF_Write_Blocks(TGrfDxfStream& f, const std::vector<TW_Borlex*>& list,
                                     const TWO_System& world)
{
    f.WriteString(0, u"SECTION"_s);
    f.WriteString(2, u"BLOCKS"_s);
    // The space blocks stay empty because the page's items go into the ENTITIES section.
    for (const QString& space : {u"*MODEL_SPACE"_s, u"*PAPER_SPACE"_s}) {
        WriteBlock(f, space, u"0"_s);
        WriteBlockEnd(f, u"0"_s);
    }
    if (BlockStructure) {
        for (const TW_Borlex* item : list) {
            if (!TGrfDxfWriterDetail::IsGroup(item))
                continue;
            const auto* group = static_cast<const TWClass_GrfExpGroup*>(item);
            const QString layer = DXF_LayerName(TGrfDxfWriterDetail::LayerOf(*group));
            WriteBlock(f, group->DXFBlockName, layer);
            WriteGroupContent(f, *group, world);
            WriteBlockEnd(f, layer);
        }
    }
    f.WriteString(0, u"ENDSEC"_s);
}

void TGrfDxfWriter::DXF_Write_Entities(TGrfDxfStream& f, const TWClass_GrfExpGroup& root,
                                       const std::vector<TW_Borlex*>& list, const TWO_System& world)
{
    f.WriteString(0, u"SECTION"_s);
    f.WriteString(2, u"ENTITIES"_s);
    // With blocks, only the root's direct children are written here, since deeper items are
    // already in blocks. Without them, the list holds the elements of all levels.
    if (BlockStructure) {
        WriteGroupContent(f, root, world);
    } else {
        for (const TW_Borlex* item : list) {
            if (!TGrfDxfWriterDetail::IsElement(item))
                continue;
            const auto* element = static_cast<const TWClass_GrfExpElement*>(item);
            const TWClass_GrfExpBaseInfo* info = element->GrfExpBaseInfo();
            element->DXF_Write(DXF_LayerName(info ? info->Layer() : 0), world, FHandle, f);
        }
    }
    f.WriteString(0, u"ENDSEC"_s);
}

void TGrfDxfWriter::DXF_Write_OBJECTS(TGrfDxfStream& f)
{
    f.WriteString(0, u"SECTION"_s);
    f.WriteString(2, u"OBJECTS"_s);
    f.WriteString(0, u"DICTIONARY"_s);
    DXF_Write_SoftHandle(f);
    f.WriteString(100, u"AcDbDictionary"_s);
    f.WriteString(3, u"ACAD_GROUP"_s);
    // Must be read before the next call moves the counter. If the main dictionary gets handle 500,
    // it refers to 501 and 502, and the loop below writes the two empty dictionaries under just
    // these numbers without taking new ones.
    const uint32_t groups = FHandle;
    DXF_Write_SoftHandle350(f);
    f.WriteString(3, u"ACAD_MLINESTYLE"_s);
    const uint32_t lineStyles = FHandle;
    DXF_Write_SoftHandle350(f);
    for (uint32_t handle : {groups, lineStyles}) {
        f.WriteString(0, u"DICTIONARY"_s);
        f.WriteHandle(5, handle);
        f.WriteString(100, u"AcDbDictionary"_s);
    }
    f.WriteString(0, u"ENDSEC"_s);
}

QByteArray TGrfDxfWriter::Write(TWClass_GrfExpGroup& root, const TWO_System& world)
{
    PrepareLayers();
    FHandle = TGrfDxfWriterDetail::FirstHandle;
    int64_t handSeed = TGrfDxfWriterDetail::FirstHandle;
    std::vector<TW_Borlex*> list;
    GetLinearExportGroups(root, list, handSeed);
    // An estimate for the seed: two layers and one block with three elements give 100 + 4 + 3 + 2
    // + 60 = 169. An element may use more handles than the one reckoned, so the header gets the
    // larger of this and FHandle.
    handSeed += int64_t(Layers.size()) + TGrfDxfWriterDetail::FixedHandles;

    TGrfDxfStream body;
    // Scale is a public field and may have been changed since the constructor limited it.
    body.Scale = std::max(Scale, 1);
    body.RemoveSolids = RemoveSolids;
    body.ColorTable = ColorTable;
    DXF_Write_Tables(body, list);
    DXF_Write_Blocks(body, list, world);
    DXF_Write_Entities(body, root, list, world);
    DXF_Write_OBJECTS(body);
    body.WriteString(0, u"EOF"_s);

    TGrfDxfStream header;
    // The page limits are scaled too, so the header needs the body's divisor.
    header.Scale = body.Scale;
    // The seed lies above every handle written.
    DXF_Write_Header(header, std::max<int64_t>(handSeed, FHandle), world);
    QByteArray text = header.TakeText();
    text += body.Text();
    return text;
}

void TGrfDxfWriter::ExportToDXF(TWClass_GrfExpGroup& root, const TWO_System& world, const QString& fileName)
{
    // The whole text is built before the file writer is called, so an exception during the export
    // leaves the file untouched.
    TSafeFileWriter::WriteFile(fileName, Write(root, world));
}
