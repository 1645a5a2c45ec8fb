#include "foundation/graphics/world/TW_GraphicEditorOptions.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/text/Ext_Numbers.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace TWGraphicEditorOptionsDetail {

const QString& SubKey()
{
    static const QString key = u"ChildWindows\\GRFMAIN"_s;
    return key;
}
const QString Graphic = u"Graphic"_s;
const QString MetafileSection = u"WMFEMF"_s;
const QString ColorSection = u"ColorDialogColors"_s;
const QString SectionToolSection = u"SectionTool"_s;

// The stored integer when it lies in lo..hi, else the current value.
int32_t ReadChecked(const QString& section, const QString& name, int32_t current, int32_t lo, int32_t hi)
{
    const int32_t value = ExtReg_ReadInteger(SubKey(), section, name, current);
    return value >= lo && value <= hi ? value : current;
}

bool ReadBool(const QString& section, const QString& name, bool current)
{
    return ExtReg_ReadBool(SubKey(), section, name, current);
}

uint32_t ReadColor(const QString& name, uint32_t current)
{
    return static_cast<uint32_t>(ExtReg_ReadInteger(SubKey(), Graphic, name, static_cast<int32_t>(current)));
}

} // namespace TWGraphicEditorOptionsDetail

TGraphicEditorOptions& GraphicEditorOptions()
{
    static TGraphicEditorOptions options;
    return options;
}

void ReadGraphicEditorOptions()
{
    using namespace TWGraphicEditorOptionsDetail;
    TGraphicEditorOptions& o = GraphicEditorOptions();
    o.UndoStepCount = ReadChecked(Graphic, u"UndoStepCount"_s, o.UndoStepCount - 1, 0, 20) + 1;
    const int32_t memoryKB = ExtReg_ReadInteger(SubKey(), Graphic, u"UndoStepMemory"_s, -1);
    if (memoryKB >= 100 && memoryKB <= 500000)
        o.UndoStepMemory = int64_t(memoryKB) * 1024;
    o.MarkerWide = ReadChecked(Graphic, u"MarkerWide"_s, o.MarkerWide, 3, 20);
    o.MarkerWideOuter = o.MarkerWide + 1;
    o.LinePrintFaktor = ReadChecked(Graphic, u"LinePrintFaktor"_s, o.LinePrintFaktor, 1, 50);
    const QString scale = ExtReg_ReadString(SubKey(), MetafileSection, u"Scale"_s, QString());
    if (!scale.isEmpty() && !Ext_TryStrToFloat(scale, o.Scale))
        o.Scale = 1.0;
    o.AutoSignScale = ReadBool(Graphic, u"AutoSignScale"_s, o.AutoSignScale);
    o.AutoPaperSelect = ReadBool(Graphic, u"AutoPaperSelect"_s, o.AutoPaperSelect);
    o.UseScale = ReadBool(MetafileSection, u"UseScale"_s, o.UseScale);
    o.WMFToClipBoard = ReadBool(MetafileSection, u"WMFToClipBoard"_s, o.WMFToClipBoard);
    o.ShowPositionPoint = ReadBool(Graphic, u"ShowPositionPoint"_s, o.ShowPositionPoint);
    o.ShowAnchorPoint = ReadBool(Graphic, u"ShowAnchorPoint"_s, o.ShowAnchorPoint);
    o.ShowFrameIcons = ReadBool(Graphic, u"ShowFrameIcons"_s, o.ShowFrameIcons);
    o.QVDisplayEmpty = ReadBool(Graphic, u"QVDisplayEmpty"_s, o.QVDisplayEmpty);
    o.QVDisplayGroups = ReadBool(Graphic, u"QVDisplayGroups"_s, o.QVDisplayGroups);
    o.PropertyAlign = ExtReg_ReadInteger(SubKey(), Graphic, u"PropertyAlign"_s, o.PropertyAlign);
    o.ShowAlignLines = ReadBool(Graphic, u"ShowAlignLines"_s, o.ShowAlignLines);
    o.DXFExportBlockStructure = ReadBool(Graphic, u"DXFExportBlockStructure"_s, o.DXFExportBlockStructure);
    o.DXFRemoveSolids = ReadBool(Graphic, u"DXFRemoveSolids"_s, o.DXFRemoveSolids);
    o.DXFExportScale = ExtReg_ReadInteger(SubKey(), Graphic, u"DXFExportScale"_s, o.DXFExportScale);
    // Codes of scales the export does not offer any more.
    if (o.DXFExportScale == -2 || o.DXFExportScale == -11 || o.DXFExportScale == -101)
        o.DXFExportScale = 1;
    o.DefaultSelectionColor = ReadColor(u"DefaultSelectionColor"_s, o.DefaultSelectionColor);
    o.FixedSelectionColor = ReadColor(u"FixedSelectionColor"_s, o.FixedSelectionColor);
    o.PositionPointColor = ReadColor(u"PositionPointColor"_s, o.PositionPointColor);
    o.SectionToolColor = ReadColor(u"SectionToolColor"_s, o.SectionToolColor);
    o.AnchorPointColor = ReadColor(u"AnchorPointColor"_s, o.AnchorPointColor);
    QStringList colors;
    ExtReg_ReadStringList(SubKey(), ColorSection, u"C"_s, int(o.ColorDialogColors.size()), colors);
    for (qsizetype i = 0; i < colors.size(); ++i)
        o.ColorDialogColors[size_t(i)] = static_cast<uint32_t>(Ext_StrToIntOrZero(colors[i]));
    const int32_t border = ExtReg_ReadInteger(SubKey(), SectionToolSection, u"ConnectionBorder"_s, 1);
    o.ConnectionBorder = border >= 1 && border <= 4 ? uint8_t(border) : 1;
    o.AutoFillSign = ReadBool(SectionToolSection, u"AutoFillSign"_s, o.AutoFillSign);
    o.AutoConnect2 = ReadBool(SectionToolSection, u"AutoConnect2"_s, o.AutoConnect2);
}

void WriteGraphicEditorOptions()
{
    using namespace TWGraphicEditorOptionsDetail;
    const TGraphicEditorOptions& o = GraphicEditorOptions();
    ExtReg_WriteInteger(SubKey(), Graphic, u"UndoStepCount"_s, o.UndoStepCount - 1);
    ExtReg_WriteInteger(SubKey(), Graphic, u"UndoStepMemory"_s,
                        static_cast<int32_t>(o.UndoStepMemory / 1024));
    ExtReg_WriteInteger(SubKey(), Graphic, u"MarkerWide"_s, o.MarkerWide);
    ExtReg_WriteInteger(SubKey(), Graphic, u"LinePrintFaktor"_s, o.LinePrintFaktor);
    ExtReg_WriteString(SubKey(), MetafileSection, u"Scale"_s, Ext_FloatToStrDot(o.Scale));
    ExtReg_WriteBool(SubKey(), Graphic, u"AutoSignScale"_s, o.AutoSignScale);
    ExtReg_WriteBool(SubKey(), Graphic, u"AutoPaperSelect"_s, o.AutoPaperSelect);
    ExtReg_WriteBool(SubKey(), MetafileSection, u"UseScale"_s, o.UseScale);
    ExtReg_WriteBool(SubKey(), MetafileSection, u"WMFToClipBoard"_s, o.WMFToClipBoard);
    ExtReg_WriteBool(SubKey(), Graphic, u"ShowPositionPoint"_s, o.ShowPositionPoint);
    ExtReg_WriteBool(SubKey(), Graphic, u"ShowAnchorPoint"_s, o.ShowAnchorPoint);
    ExtReg_WriteBool(SubKey(), Graphic, u"ShowFrameIcons"_s, o.ShowFrameIcons);
    ExtReg_WriteInteger(SubKey(), Graphic, u"PropertyAlign"_s, o.PropertyAlign);
    ExtReg_WriteBool(SubKey(), Graphic, u"ShowAlignLines"_s, o.ShowAlignLines);
    ExtReg_WriteInteger(SubKey(), Graphic, u"DefaultSelectionColor"_s,
                        static_cast<int32_t>(o.DefaultSelectionColor));
    ExtReg_WriteInteger(SubKey(), Graphic, u"FixedSelectionColor"_s,
                        static_cast<int32_t>(o.FixedSelectionColor));
    ExtReg_WriteInteger(SubKey(), Graphic, u"PositionPointColor"_s,
                        static_cast<int32_t>(o.PositionPointColor));
    ExtReg_WriteInteger(SubKey(), Graphic, u"SectionToolColor"_s, static_cast<int32_t>(o.SectionToolColor));
    ExtReg_WriteInteger(SubKey(), Graphic, u"AnchorPointColor"_s, static_cast<int32_t>(o.AnchorPointColor));
}

void WriteColorDialogColors()
{
    using namespace TWGraphicEditorOptionsDetail;
    QStringList colors;
    for (uint32_t color : GraphicEditorOptions().ColorDialogColors)
        colors.append(QString::number(color));
    ExtReg_WriteStringList(SubKey(), ColorSection, u"C"_s, colors);
}
