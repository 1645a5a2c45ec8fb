/*
 * Loads and stores the object data editor's settings under one registry key and section, and turns
 * stored font values into ones the editor supports. The preview settings and the full-text choice
 * live in the struct's own fields, while the font goes straight into the setting shared through
 * LayerEditorFontSettings. Font values are normalized on reading, so WriteOnDone writes the shared
 * setting back as it stands.
 */
#include "editor/objecteditor/TObjectEditorSettings.h"

#include "editor/objecteditor/TLayerTextEditorController.h"
#include "foundation/config/TW_Registry.h"

using namespace Qt::StringLiterals;

const QString TObjectEditorSettings::RegistryKey = u"ChildWindows\\LOCEDIT"_s;
const QString TObjectEditorSettings::RegistrySection = u"EditOptions"_s;

void TObjectEditorSettings::ReadPreviewSettings()
{
    // The fallbacks here match the field initializers in the struct, so both must change together.
    GraphicPreview = ExtReg_ReadBool(RegistryKey, RegistrySection, u"GraphicPreview"_s, true);
    TextPreviewHeight = ExtReg_ReadInteger(RegistryKey, RegistrySection, u"TextPreviewHeight"_s, 300);
    MapPreview = ExtReg_ReadBool(RegistryKey, RegistrySection, u"MapPreview"_s, false);
    MapPreviewHeight = ExtReg_ReadInteger(RegistryKey, RegistrySection, u"MapPreviewHeight"_s, 300);
}

void TObjectEditorSettings::ReadEditSettings()
{
    FullTextEditor = ExtReg_ReadBool(RegistryKey, RegistrySection, u"FullTextEditor"_s, false);
    // A reference, so the assignments below change the font setting of the layer text editors
    // themselves, not a copy.
    TLayerEditorFontSettings& font = LayerEditorFontSettings();
    font.Name =
        NormalizedFontName(ExtReg_ReadString(RegistryKey, RegistrySection, u"FontName"_s, u"Courier New"_s));
    font.Size = NormalizedFontSize(ExtReg_ReadInteger(RegistryKey, RegistrySection, u"FontSize"_s, 10));
    font.Bold = ExtReg_ReadBool(RegistryKey, RegistrySection, u"FontBold"_s, true);
}

void TObjectEditorSettings::WriteOnDone() const
{
    // GraphicPreview and MapPreview are left out because their own write methods store them on
    // each toggle.
    ExtReg_WriteInteger(RegistryKey, RegistrySection, u"TextPreviewHeight"_s, TextPreviewHeight);
    ExtReg_WriteInteger(RegistryKey, RegistrySection, u"MapPreviewHeight"_s, MapPreviewHeight);
    ExtReg_WriteBool(RegistryKey, RegistrySection, u"FullTextEditor"_s, FullTextEditor);
    const TLayerEditorFontSettings& font = LayerEditorFontSettings();
    ExtReg_WriteString(RegistryKey, RegistrySection, u"FontName"_s, font.Name);
    ExtReg_WriteInteger(RegistryKey, RegistrySection, u"FontSize"_s, font.Size);
    ExtReg_WriteBool(RegistryKey, RegistrySection, u"FontBold"_s, font.Bold);
}

void TObjectEditorSettings::WriteGraphicPreview(bool down)
{
    ExtReg_WriteBool(RegistryKey, RegistrySection, u"GraphicPreview"_s, down);
}

void TObjectEditorSettings::WriteMapPreview(bool down)
{
    ExtReg_WriteBool(RegistryKey, RegistrySection, u"MapPreview"_s, down);
}

// Reads the registry on each call and keeps nothing in the struct.
int32_t TObjectEditorSettings::EditDimension()
{
    return ExtReg_ReadInteger(RegistryKey, RegistrySection, u"EditDimension"_s, 0);
}

// Ignores case but returns the fixed spelling: "fixedsys" becomes "FixedSys", "Arial" becomes
// "Courier New".
QString TObjectEditorSettings::NormalizedFontName(const QString& stored)
{
    if (stored.compare(u"FixedSys"_s, Qt::CaseInsensitive) == 0)
        return u"FixedSys"_s;
    return u"Courier New"_s;
}

// Both limits are valid sizes: 8 and 12 stay, 7 and 13 become 10.
int32_t TObjectEditorSettings::NormalizedFontSize(int32_t stored)
{
    return stored < 8 || stored > 12 ? 10 : stored;
}

QString TObjectEditorSettings::DisplayFontFamily(const QString& fontName)
{
    // Neither stored name is installed here; both are fixed-pitch fonts with stable metrics.
    return fontName.compare(u"FixedSys"_s, Qt::CaseInsensitive) == 0 ? u"DejaVu Sans Mono"_s
                                                                     : u"Liberation Mono"_s;
}
