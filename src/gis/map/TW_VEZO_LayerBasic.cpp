/*
 * Stores the settings of one layer as properties with defaults, and converts the kernel parameter
 * text between its stored and its working form. SetLayerConfigString replaces the program data
 * folder with a macro and LayerConfigString puts the current folder back, so the stored text does
 * not depend on where that folder lies. Questions about the layer's query go through OwningLayer
 * and are answered with false outside a layer.
 */
#include "gis/map/TW_VEZO_LayerBasic.h"

#include "gis/map/TW_VEZO_DigitizeObject.h"
#include "gis/map/TW_VEZO_LayerElementar.h"
#include "gis/map/TW_VEZO_QuickSearchParams.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_RootFolder.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_VEZO_LayerBasic, TW_Borlex)

namespace TWVEZOLayerBasicDetail {

// The folder as a pattern whose separators may be written "/", "\" or "\\\\" (the kernel's escaped
// form of Windows texts), ignoring case.
QRegularExpression FolderPattern(const QString& folder)
{
    // Each part is escaped so that a dot or a parenthesis in a folder name matches literally.
    QStringList parts = folder.split(u'/');
    for (QString& part : parts)
        part = QRegularExpression::escape(part);
    // The four-backslash form has to come first: at the end of the pattern a single backslash
    // would already match and leave the other three in the text.
    return QRegularExpression(parts.join(uR"((?:\\\\\\\\|\\|/))"_s), QRegularExpression::CaseInsensitiveOption);
}

QString ProgramFolder()
{
    QString folder = ProgramDataFolder();
    // The closing slash keeps "C:/Data" from matching the start of "C:/Database". An empty folder
    // stays empty, which both callers take as a sign to leave the text alone.
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

} // namespace TWVEZOLayerBasicDetail

void TWClass_VEZO_LayerBasic::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropLayerConfigString);
    if (InitProperty<TW_PropertyByte>(PropLayerType))
        SetLayerType(lt_SHP);
    InitProperty<TW_PropertyString>(PropDisplayName);
    if (InitProperty<TW_PropertyByte>(PropActive))
        SetActive(true);
    if (InitProperty<TW_PropertyByte>(PropLegendExpanded))
        SetLegendExpanded(true);
    if (InitProperty<TW_PropertyByte>(PropTransparency))
        SetTransparency(100);
    if (InitProperty<TW_PropertyByte>(PropObjectsSelectable))
        SetObjectsSelectable(true);
    if (InitProperty<TW_PropertyByte>(PropUseForDigitize))
        SetUseForDigitize(false);
    InitBorlexClass<TWClass_VEZO_DigitizeObject>(PropDigitizeObject);
    if (InitProperty<TW_PropertyByte>(PropUseForMiniMap))
        SetUseForMiniMap(false);
    InitProperty<TW_PropertyByte>(PropRequestVisibleDataOnly);
    InitBorlexClass<TWClass_VEZO_QuickSearchParams>(PropQuickSearchParams);
    if (InitProperty<TW_PropertyByte>(PropLabelsOnTop))
        SetLabelsOnTop(true);
    InitProperty<TW_PropertyWord32>(PropCodePage);
}

void TWClass_VEZO_LayerBasic::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 5954;
}

QString TWClass_VEZO_LayerBasic::GetUserClassName() const
{
    return LocalizedString(4874);
}

void TWClass_VEZO_LayerBasic::TreeViewUI_RefreshChildNodes(bool withExpand)
{
    TW_Borlex::TreeViewUI_RefreshChildNodes(withExpand);
    if (TWClass_VEZO_LayerElementar* layer = OwningLayer())
        layer->TreeViewUI_RefreshChildNodes(true);
}

QString TWClass_VEZO_LayerBasic::LayerConfigString() const
{
    using namespace TWVEZOLayerBasicDetail;
    QString text = StoredLayerConfigString();
    const QString folder = ProgramFolder();
    if (folder.isEmpty())
        return text;
    static const QRegularExpression macro(QRegularExpression::escape(QString::fromUtf16(BorlexRootMacro)) +
                                              uR"([/\\]?)"_s,
                                          QRegularExpression::CaseInsensitiveOption);
    // The pattern also takes one separator after the macro, because folder already ends in a
    // slash: with "C:/Data/", the stored "$%BORLEXROOT$\maps" becomes "C:/Data/maps".
    text.replace(macro, folder);
    return text;
}

void TWClass_VEZO_LayerBasic::SetLayerConfigString(const QString& text)
{
    using namespace TWVEZOLayerBasicDetail;
    QString stored = text;
    const QString folder = ProgramFolder();
    if (!folder.isEmpty()) {
        // This must run before the general replacement, which would cut off the folder that this
        // pattern needs. With "C:/Data/", a text with quadrupled backslashes around Data and
        // CGMLIB first becomes "C:/Data/CGMLIB/a" and then "$%BORLEXROOT$/CGMLIB/a".
        stored.replace(FolderPattern(folder + u"CGMLIB/"_s), folder + u"CGMLIB/"_s);
        stored.replace(FolderPattern(folder), QString::fromUtf16(BorlexRootMacro) + u'/');
    }
    SetPVString(PropLayerConfigString, stored);
}

TWClass_VEZO_DigitizeObject* TWClass_VEZO_LayerBasic::DigitizeObject() const
{
    return ChildAs<TWClass_VEZO_DigitizeObject>(PropDigitizeObject);
}

TWClass_VEZO_QuickSearchParams* TWClass_VEZO_LayerBasic::QuickSearchParams() const
{
    return ChildAs<TWClass_VEZO_QuickSearchParams>(PropQuickSearchParams);
}

TWClass_VEZO_LayerElementar* TWClass_VEZO_LayerBasic::OwningLayer() const
{
    // The class is checked before the cast, so a parent of another kind gives null, as no parent
    // does.
    TW_Borlex* parent = ParentBorlex();
    return parent && parent->InheritsFrom(TWClass_VEZO_LayerElementar::StaticClass())
               ? static_cast<TWClass_VEZO_LayerElementar*>(parent)
               : nullptr;
}

bool TWClass_VEZO_LayerBasic::DigitizePossible() const
{
    const TWClass_VEZO_LayerElementar* layer = OwningLayer();
    return layer && layer->IsBorlexQueryLayer() && layer->DeliversGeometryBlob();
}

bool TWClass_VEZO_LayerBasic::CanRequestVisibleDataOnly() const
{
    // As in DigitizePossible, the query is asked only once the layer is known to be an
    // object-query layer.
    const TWClass_VEZO_LayerElementar* layer = OwningLayer();
    return layer && layer->IsBorlexQueryLayer() && layer->QueryCanRequestVisibleDataOnly();
}
