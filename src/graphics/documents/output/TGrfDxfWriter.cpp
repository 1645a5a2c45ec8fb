#include "graphics/documents/output/TGrfDxfWriter.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/text/Ext_Strings.h"
#include "graphics/elements/groups/TGrfDxfStream.h"
#include "graphics/elements/groups/TW_GrfExpBaseInfo.h"
#include "graphics/elements/groups/TW_GrfExpElement.h"
#include "graphics/elements/groups/TW_GrfExpElements.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/symbols/TW_NamedPenStyle.h"
#include "graphics/elements/symbols/TW_PenStylePalette.h"
#include "graphics/elements/symbols/TW_UserPenStyleItem.h"
#include "graphics/elements/symbols/TW_UserPenStyleItems.h"

#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

using namespace Qt::StringLiterals;

namespace TGrfDxfWriterDetail {

constexpr uint32_t FirstHandle = 0x20;
constexpr char16_t DefaultBlockStem[] = u"BORLEXGRP";

struct TLineType
{
    const char16_t* Name;
    const char16_t* Description;
    // The palette entry whose dash pattern the line type takes.
    int PaletteIndex;
    // The pattern when no palette is there: dash and gap in hundredths of a millimetre.
    std::array<uint32_t, 6> Pattern;
    int PatternCount;
};

constexpr TLineType LineTypes[] = {
    {u"CONTINUOUS", u"Solid line", 1, {}, 0},
    {u"DASH", u"Dashed line", 2, {600, 200}, 2},
    {u"DOT", u"Dotted line", 3, {100, 100}, 2},
    {u"DASHDOT", u"Dash-dot line", 4, {300, 200, 100, 200}, 4},
    {u"DASHDOTDOT", u"Dash-dot-dot line", 5, {300, 100, 100, 100, 100, 100}, 6},
};

std::vector<uint32_t> PatternOf(const TLineType& type)
{
    std::vector<uint32_t> pattern;
    const TWClass_PenStylePalette* palette = PenStylePalette();
    const TWClass_NamedPenStyle* entry = palette ? palette->PenStyle(type.PaletteIndex) : nullptr;
    if (const TWClass_UserPenStyleItems* items = entry ? entry->UserPenStyleItems() : nullptr) {
        for (qsizetype i = 0; i < items->Count(); ++i) {
            if (const TWClass_UserPenStyleItem* item = items->Item(i)) {
                pattern.push_back(item->DashLen());
                pattern.push_back(item->SpaceLen());
            }
        }
        return pattern;
    }
    pattern.assign(type.Pattern.begin(), type.Pattern.begin() + type.PatternCount);
    return pattern;
}

void CollectGroups(TWClass_GrfExpGroup& group, std::vector<TWClass_GrfExpGroup*>& groups)
{
    const TWClass_GrfExpElements* elements = group.Elements();
    for (qsizetype i = 0; elements && i < elements->Count(); ++i) {
        TW_Borlex* item = elements->CollectionItemClass(i);
        if (!item || !item->InheritsFrom(TWClass_GrfExpGroup::StaticClass()))
            continue;
        auto* sub = static_cast<TWClass_GrfExpGroup*>(item);
        groups.push_back(sub);
        CollectGroups(*sub, groups);
    }
}

void CollectLayers(const TWClass_GrfExpGroup& group, QSet<uint8_t>& layers)
{
    if (const TWClass_GrfExpBaseInfo* info = group.GrfExpBaseInfo())
        layers.insert(info->Layer());
    const TWClass_GrfExpElements* elements = group.Elements();
    for (qsizetype i = 0; elements && i < elements->Count(); ++i) {
        const TW_Borlex* item = elements->CollectionItemClass(i);
        if (!item)
            continue;
        if (item->InheritsFrom(TWClass_GrfExpGroup::StaticClass()))
            CollectLayers(*static_cast<const TWClass_GrfExpGroup*>(item), layers);
        else if (item->InheritsFrom(TWClass_GrfExpElement::StaticClass()))
            if (const TWClass_GrfExpBaseInfo* info =
                    static_cast<const TWClass_GrfExpElement*>(item)->GrfExpBaseInfo())
                layers.insert(info->Layer());
    }
}

void BeginTable(TGrfDxfStream& f, const QString& name, uint32_t& handle, int entries)
{
    f.WriteString(0, u"TABLE"_s);
    f.WriteString(2, name);
    f.WriteHandle(5, handle++);
    f.WriteString(100, u"AcDbSymbolTable"_s);
    f.WriteInt(70, entries);
}

} // namespace TGrfDxfWriterDetail

TGrfDxfWriter::TGrfDxfWriter()
    : BlockStructure(GraphicEditorOptions().DXFExportBlockStructure),
      Scale(std::max(GraphicEditorOptions().DXFExportScale, 1)),
      RemoveSolids(GraphicEditorOptions().DXFRemoveSolids)
{
}

QString TGrfDxfWriter::LayerName(uint8_t layer) const
{
    const QString name = LayerNames ? Ext_MakeSafeName(LayerNames(layer)) : QString();
    return name.isEmpty() ? u"0"_s : name;
}

void TGrfDxfWriter::WriteGroupContent(const TWClass_GrfExpGroup& group, const TWO_System& world,
                                      uint32_t& handle, TGrfDxfStream& f, bool flat) const
{
    const TWClass_GrfExpElements* elements = group.Elements();
    for (qsizetype i = 0; elements && i < elements->Count(); ++i) {
        const TW_Borlex* item = elements->CollectionItemClass(i);
        if (!item)
            continue;
        if (item->InheritsFrom(TWClass_GrfExpElement::StaticClass())) {
            const auto* element = static_cast<const TWClass_GrfExpElement*>(item);
            const TWClass_GrfExpBaseInfo* info = element->GrfExpBaseInfo();
            element->DXF_Write(LayerName(info ? info->Layer() : 0), world, handle, f);
            continue;
        }
        if (!item->InheritsFrom(TWClass_GrfExpGroup::StaticClass()))
            continue;
        const auto* sub = static_cast<const TWClass_GrfExpGroup*>(item);
        if (flat) {
            WriteGroupContent(*sub, world, handle, f, true);
        } else if (!sub->DXFBlockName.isEmpty()) {
            const TWClass_GrfExpBaseInfo* info = sub->GrfExpBaseInfo();
            sub->DXF_Write(LayerName(info ? info->Layer() : 0), f, handle);
        }
    }
}

QByteArray TGrfDxfWriter::Write(TWClass_GrfExpGroup& root, const TWO_System& world)
{
    using namespace TGrfDxfWriterDetail;
    std::vector<TWClass_GrfExpGroup*> groups;
    CollectGroups(root, groups);
    int blockNumber = 0;
    for (TWClass_GrfExpGroup* group : groups) {
        group->DXFBlockName.clear();
        if (!BlockStructure || !group->HasExportItems())
            continue;
        const QString name = group->GrfExpBaseInfo() ? group->GrfExpBaseInfo()->Name() : QString();
        group->DXFBlockName =
            Ext_MakeSafeName((name.isEmpty() ? QString::fromUtf16(DefaultBlockStem) : name) + u'_' +
                             QString::number(++blockNumber));
    }
    QSet<uint8_t> layerNumbers;
    CollectLayers(root, layerNumbers);
    QStringList layers{u"0"_s};
    std::vector<uint8_t> sorted(layerNumbers.begin(), layerNumbers.end());
    std::sort(sorted.begin(), sorted.end());
    for (uint8_t layer : sorted)
        if (const QString name = LayerName(layer); !layers.contains(name))
            layers.append(name);

    TGrfDxfStream body;
    body.Scale = std::max(Scale, 1);
    body.RemoveSolids = RemoveSolids;
    uint32_t handle = FirstHandle;
    body.WriteString(0, u"SECTION"_s);
    body.WriteString(2, u"TABLES"_s);
    BeginTable(body, u"LTYPE"_s, handle, int(std::size(LineTypes)));
    for (const TLineType& type : LineTypes) {
        const std::vector<uint32_t> pattern = PatternOf(type);
        body.WriteString(0, u"LTYPE"_s);
        body.WriteHandle(5, handle++);
        body.WriteString(100, u"AcDbSymbolTableRecord"_s);
        body.WriteString(100, u"AcDbLinetypeTableRecord"_s);
        body.WriteString(2, QString::fromUtf16(type.Name));
        body.WriteInt(70, 0);
        body.WriteString(3, QString::fromUtf16(type.Description));
        body.WriteInt(72, 65);
        body.WriteInt(73, int64_t(pattern.size()));
        double total = 0;
        for (uint32_t length : pattern)
            total += length / 10.0;
        body.WriteRealScaled(40, total);
        // Dashes positive, gaps negative, in page units like the coordinates.
        for (size_t i = 0; i < pattern.size(); ++i) {
            body.WriteRealScaled(49, (i % 2 == 0 ? 1.0 : -1.0) * pattern[i] / 10.0);
            body.WriteInt(74, 0);
        }
    }
    body.WriteString(0, u"ENDTAB"_s);
    BeginTable(body, u"LAYER"_s, handle, int(layers.size()));
    for (const QString& layer : layers) {
        body.WriteString(0, u"LAYER"_s);
        body.WriteHandle(5, handle++);
        body.WriteString(100, u"AcDbSymbolTableRecord"_s);
        body.WriteString(100, u"AcDbLayerTableRecord"_s);
        body.WriteString(2, layer);
        body.WriteInt(70, 0);
        body.WriteInt(62, 7);
        body.WriteString(6, u"CONTINUOUS"_s);
    }
    body.WriteString(0, u"ENDTAB"_s);
    body.WriteString(0, u"ENDSEC"_s);

    body.WriteString(0, u"SECTION"_s);
    body.WriteString(2, u"BLOCKS"_s);
    for (const TWClass_GrfExpGroup* group : groups) {
        if (group->DXFBlockName.isEmpty())
            continue;
        const QString layer = LayerName(group->GrfExpBaseInfo() ? group->GrfExpBaseInfo()->Layer() : 0);
        body.WriteString(0, u"BLOCK"_s);
        body.WriteHandle(5, handle++);
        body.WriteString(100, u"AcDbEntity"_s);
        body.WriteString(8, layer);
        body.WriteString(100, u"AcDbBlockBegin"_s);
        body.WriteString(2, group->DXFBlockName);
        body.WriteInt(70, 0);
        body.WritePoint3D(10, 0, 0, 0);
        body.WriteString(3, group->DXFBlockName);
        body.WriteString(1, QString());
        WriteGroupContent(*group, world, handle, body, false);
        body.WriteString(0, u"ENDBLK"_s);
        body.WriteHandle(5, handle++);
        body.WriteString(100, u"AcDbEntity"_s);
        body.WriteString(8, layer);
        body.WriteString(100, u"AcDbBlockEnd"_s);
    }
    body.WriteString(0, u"ENDSEC"_s);

    body.WriteString(0, u"SECTION"_s);
    body.WriteString(2, u"ENTITIES"_s);
    WriteGroupContent(root, world, handle, body, !BlockStructure);
    body.WriteString(0, u"ENDSEC"_s);
    body.WriteString(0, u"EOF"_s);

    TGrfDxfStream header;
    header.WriteString(0, u"SECTION"_s);
    header.WriteString(2, u"HEADER"_s);
    header.WriteString(9, u"$ACADVER"_s);
    header.WriteString(1, u"AC1014"_s);
    header.WriteString(9, u"$DWGCODEPAGE"_s);
    header.WriteString(3, u"ANSI_1252"_s);
    header.WriteString(9, u"$HANDSEED"_s);
    header.WriteHandle(5, handle);
    header.WriteString(0, u"ENDSEC"_s);
    QByteArray text = header.TakeText();
    text += body.Text();
    return text;
}

void TGrfDxfWriter::WriteToFile(TWClass_GrfExpGroup& root, const TWO_System& world, const QString& fileName)
{
    const QByteArray text = Write(root, world);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw EBorlexError::CreateResFmt(1709, {fileName});
}
