/*
 * Loads the graphic editor's options from the per-user settings into one shared object and writes
 * them back. A table pairs the description of each single-valued setting with a setter, and
 * reading walks that table and lets each setter store the value in its field. The custom colours
 * are a list and take their own path. Writing doesn't use the table: three functions name their
 * settings one by one, so a table row alone makes an option readable but doesn't save it. Until
 * the options are read, the shared object holds the defaults of its member initialisers.
 */
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/config/TW_SettingsTable.h"
#include "foundation/text/Ext_Numbers.h"

#include <QStringList>

#include <vector>

using namespace Qt::StringLiterals;

namespace TWGraphicEditorOptionsDetail {

const QString& SubKey()
{
    // Built on the first call, so the key doesn't depend on the initialisation order of
    // namespace-scope objects.
    static const QString key = u"ChildWindows\\GRFMAIN"_s;
    return key;
}
const QString Graphic = u"Graphic"_s;
const QString MetafileSection = u"WMFEMF"_s;
const QString ColorSection = u"ColorDialogColors"_s;
const QString SectionToolSection = u"SectionTool"_s;

using TSetter = void (*)(TGraphicEditorOptions&, const TSettingValue&);

// Ties a setting's description to the code that stores its value. The setter is a plain function
// pointer, so only lambdas without captures fit; they reach the options through their first
// parameter.
struct TOptionRow
{
    TSettingRow Row;
    TSetter Set;
};

// Any non-zero integer counts as true.
#define BOOL_FIELD(field) [](TGraphicEditorOptions& o, const TSettingValue& v) { o.field = v.Integer != 0; }
#define INT_FIELD(field) [](TGraphicEditorOptions& o, const TSettingValue& v) { o.field = v.Integer; }
// The cast keeps the bit pattern, and the writer casts back to int32_t the same way, so a colour
// survives the round trip unchanged.
#define COLOR_FIELD(field)                                                                                   \
    [](TGraphicEditorOptions& o, const TSettingValue& v) { o.field = static_cast<uint32_t>(v.Integer); }

// Every stored editor option in the order of the settings table; the loop of
// ReadGraphicEditorOptions reads them all with the same corrections.
const std::vector<TOptionRow>& OptionRows()
{
    // The lambda runs once, on the first call, and the table then lives until the program ends, so
    // references to it stay valid. It copies the section names above, which must be initialised by
    // then.
    static const std::vector<TOptionRow> rows = [] {
        // A named local, because its list of replaced values has to be filled before the row is
        // copied into the table.
        TSettingRow dxfScale = SettingIntegerRow(Graphic, u"DXFExportScale"_s, 1);
        // Codes of scales the export does not offer any more.
        dxfScale.ReadAsDefault = {-2, -11, -101};
        return std::vector<TOptionRow>{
            {SettingIntegerRow(Graphic, u"UndoStepCount"_s, 5, 0, 20),
             [](TGraphicEditorOptions& o, const TSettingValue& v) { o.UndoStepCount = v.Integer + 1; }},
            {SettingIntegerRow(Graphic, u"UndoStepMemory"_s, 5000, 100, 500000),
             [](TGraphicEditorOptions& o, const TSettingValue& v) {
                 // Kilobytes to bytes: the default 5000 becomes 5,120,000.
                 o.UndoStepMemory = int64_t(v.Integer) * 1024;
             }},
            {SettingIntegerRow(Graphic, u"MarkerWide"_s, 3, 3, 20),
             [](TGraphicEditorOptions& o, const TSettingValue& v) {
                 o.MarkerWide = v.Integer;
                 // Derived here and not stored, so code that changes MarkerWide elsewhere has to
                 // update this field too.
                 o.MarkerWideOuter = v.Integer + 1;
             }},
            {SettingIntegerRow(Graphic, u"LinePrintFaktor"_s, 1, 1, 50), INT_FIELD(LinePrintFaktor)},
            {SettingTextRow(MetafileSection, u"Scale"_s, u"1.0"_s),
             [](TGraphicEditorOptions& o, const TSettingValue& v) {
                 // A text that can't be parsed gives 1.0 here, since the text row carries no
                 // numeric range that could reject it earlier.
                 if (!Ext_TryStrToFloat(v.Text, o.Scale))
                     o.Scale = 1.0;
             }},
            {SettingBooleanRow(Graphic, u"AutoSignScale"_s, true), BOOL_FIELD(AutoSignScale)},
            {SettingBooleanRow(Graphic, u"AutoPaperSelect"_s, true), BOOL_FIELD(AutoPaperSelect)},
            {SettingBooleanRow(MetafileSection, u"UseScale"_s, false), BOOL_FIELD(UseScale)},
            {SettingBooleanRow(MetafileSection, u"WMFToClipBoard"_s, true), BOOL_FIELD(WMFToClipBoard)},
            {SettingBooleanRow(Graphic, u"ShowPositionPoint"_s, false), BOOL_FIELD(ShowPositionPoint)},
            {SettingBooleanRow(Graphic, u"ShowAnchorPoint"_s, false), BOOL_FIELD(ShowAnchorPoint)},
            {SettingBooleanRow(Graphic, u"ShowFrameIcons"_s, true), BOOL_FIELD(ShowFrameIcons)},
            {SettingBooleanRow(Graphic, u"QVDisplayEmpty"_s, false), BOOL_FIELD(QVDisplayEmpty)},
            {SettingBooleanRow(Graphic, u"QVDisplayGroups"_s, false), BOOL_FIELD(QVDisplayGroups)},
            {SettingIntegerRow(Graphic, u"PropertyAlign"_s, 0), INT_FIELD(PropertyAlign)},
            {SettingBooleanRow(Graphic, u"ShowAlignLines"_s, true), BOOL_FIELD(ShowAlignLines)},
            {SettingBooleanRow(Graphic, u"DXFExportBlockStructure"_s, true),
             BOOL_FIELD(DXFExportBlockStructure)},
            {SettingBooleanRow(Graphic, u"DXFRemoveSolids"_s, false), BOOL_FIELD(DXFRemoveSolids)},
            {dxfScale, INT_FIELD(DXFExportScale)},
            {SettingBooleanRow(Graphic, u"PNGTransparentBackground"_s, false),
             BOOL_FIELD(PngTransparentBackground)},
            {SettingIntegerRow(Graphic, u"DefaultSelectionColor"_s, 0xC0C0C0),
             COLOR_FIELD(DefaultSelectionColor)},
            {SettingIntegerRow(Graphic, u"FixedSelectionColor"_s, 0x50A7FF),
             COLOR_FIELD(FixedSelectionColor)},
            {SettingIntegerRow(Graphic, u"PositionPointColor"_s, 0xFF0000), COLOR_FIELD(PositionPointColor)},
            {SettingIntegerRow(Graphic, u"SectionToolColor"_s, 255), COLOR_FIELD(SectionToolColor)},
            {SettingIntegerRow(Graphic, u"AnchorPointColor"_s, 255), COLOR_FIELD(AnchorPointColor)},
            {SettingIntegerRow(SectionToolSection, u"ConnectionBorder"_s, 1, 1, 4),
             [](TGraphicEditorOptions& o, const TSettingValue& v) {
                 // The row's range of 1 to 4 makes the narrowing lossless.
                 o.ConnectionBorder = uint8_t(v.Integer);
             }},
            {SettingBooleanRow(SectionToolSection, u"AutoFillSign"_s, false), BOOL_FIELD(AutoFillSign)},
            {SettingBooleanRow(SectionToolSection, u"AutoConnect2"_s, false), BOOL_FIELD(AutoConnect2)},
        };
    }();
    return rows;
}

#undef BOOL_FIELD
#undef INT_FIELD
#undef COLOR_FIELD

} // namespace TWGraphicEditorOptionsDetail

TGraphicEditorOptions& GraphicEditorOptions()
{
    // One mutable instance for the whole process; callers change it in place, and no lock guards
    // it.
    static TGraphicEditorOptions options;
    return options;
}

const std::vector<TSettingRow>& GraphicEditorOptionRows()
{
    // Copies the descriptions without their setters, once and in table order, so a new table row
    // shows up here by itself.
    static const std::vector<TSettingRow> rows = [] {
        std::vector<TSettingRow> list;
        for (const auto& option : TWGraphicEditorOptionsDetail::OptionRows())
            list.push_back(option.Row);
        return list;
    }();
    return rows;
}

void ReadGraphicEditorOptions()
{
    using namespace TWGraphicEditorOptionsDetail;
    TGraphicEditorOptions& o = GraphicEditorOptions();
    // Every row's setter runs, also when the value is a default, so reading again overwrites
    // unsaved changes to these fields. Fields without a row keep their values.
    for (const TOptionRow& option : OptionRows())
        option.Set(o, ReadSettingRow(SubKey(), option.Row));
    QStringList colors;
    // Asks for as many entries as the array has. The loop below is bounded by the returned list,
    // so it relies on getting no more than that; colours beyond a shorter list stay as they are.
    ExtReg_ReadStringList(SubKey(), ColorSection, u"C"_s, int(o.ColorDialogColors.size()), colors);
    for (qsizetype i = 0; i < colors.size(); ++i)
        o.ColorDialogColors[size_t(i)] = static_cast<uint32_t>(Ext_StrToIntOrZero(colors[i]));
}

// A new option that is to be saved needs a line here with the same section and name as its table
// row, and the inverse of any conversion its setter makes.
void WriteGraphicEditorOptions()
{
    using namespace TWGraphicEditorOptionsDetail;
    const TGraphicEditorOptions& o = GraphicEditorOptions();
    // Undoes the setter's + 1: 6 steps are stored as 5 and read back as 6. Without it the count
    // would grow by one with each write and read.
    ExtReg_WriteInteger(SubKey(), Graphic, u"UndoStepCount"_s, o.UndoStepCount - 1);
    // The integer division drops any part of a kilobyte.
    ExtReg_WriteInteger(SubKey(), Graphic, u"UndoStepMemory"_s,
                        static_cast<int32_t>(o.UndoStepMemory / 1024));
    ExtReg_WriteInteger(SubKey(), Graphic, u"MarkerWide"_s, o.MarkerWide);
    ExtReg_WriteInteger(SubKey(), Graphic, u"LinePrintFaktor"_s, o.LinePrintFaktor);
    // Stored as text because its table row reads text.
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

// WriteGraphicEditorOptions leaves these three out, so changes to them are kept only by calling
// this. The tool's colour is the exception: it belongs to the general section and is written
// there.
void WriteSectionToolOptions()
{
    using namespace TWGraphicEditorOptionsDetail;
    const TGraphicEditorOptions& o = GraphicEditorOptions();
    ExtReg_WriteInteger(SubKey(), SectionToolSection, u"ConnectionBorder"_s, o.ConnectionBorder);
    ExtReg_WriteBool(SubKey(), SectionToolSection, u"AutoConnect2"_s, o.AutoConnect2);
    ExtReg_WriteBool(SubKey(), SectionToolSection, u"AutoFillSign"_s, o.AutoFillSign);
}

void WriteColorDialogColors()
{
    using namespace TWGraphicEditorOptionsDetail;
    QStringList colors;
    // Array order gives each colour its index in the stored list, and unset colours go out as 0,
    // so positions hold when read back. For example, 0xFF0000 is written as "16711680".
    for (uint32_t color : GraphicEditorOptions().ColorDialogColors)
        colors.append(QString::number(color));
    ExtReg_WriteStringList(SubKey(), ColorSection, u"C"_s, colors);
}
