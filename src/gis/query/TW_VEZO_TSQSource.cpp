/*
 * Keeps a type byte next to two children, one for a layer and one for a link, and lets the byte
 * decide which of them the name and the tree show. InitProperties sets up both children whatever
 * the type is. One table of types and text numbers serves the name list and the lookups in both
 * directions, so they agree.
 */
#include "gis/query/TW_VEZO_TSQSource.h"

#include "gis/query/TW_VEZO_TSQLayerSource.h"
#include "gis/query/TW_VEZO_TSQLinkSource.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_VEZO_TSQSource, TW_Borlex)

namespace TWVEZOTSQSourceDetail {

constexpr uint16_t TextLayer = 3834;
constexpr uint16_t TextResultReference = 7897;

struct TSourceTypeName
{
    TTSQSourceType Type;
    uint16_t Text;
};
// The first row is also the answer for an unknown name, so the order matters for more than the
// list.
constexpr TSourceTypeName SourceTypeNames[] = {{st_Layer, TextLayer}, {st_ResultLink, TextResultReference}};

} // namespace TWVEZOTSQSourceDetail

void TWClass_VEZO_TSQSource::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropSourceType))
        SetSourceType(st_Layer);
    InitBorlexClass<TWClass_VEZO_TSQLayerSource>(PropLayerSource);
    InitBorlexClass<TWClass_VEZO_TSQLinkSource>(PropLinkSource);
}

QString TWClass_VEZO_TSQSource::GetUserClassName() const
{
    const QString prefix = SortID == 1 ? u"A: "_s : u"B: "_s;
    if (SourceType() == st_ResultLink)
        return prefix + LocalizedString(TWVEZOTSQSourceDetail::TextResultReference);
    // Without a layer child the name is the bare prefix, such as "B: ".
    return prefix + (VEZO_TSQLayerSource() ? VEZO_TSQLayerSource()->LayerName() : QString());
}

void TWClass_VEZO_TSQSource::TreeViewUI_CreateChildNodes()
{
    if (SourceType() == st_ResultLink)
        TreeViewUI_AddChildClass(VEZO_TSQLinkSource());
    else
        TreeViewUI_AddChildClass(VEZO_TSQLayerSource());
}

TWClass_VEZO_TSQLayerSource* TWClass_VEZO_TSQSource::VEZO_TSQLayerSource() const
{
    return ChildAs<TWClass_VEZO_TSQLayerSource>(PropLayerSource);
}

TWClass_VEZO_TSQLinkSource* TWClass_VEZO_TSQSource::VEZO_TSQLinkSource() const
{
    return ChildAs<TWClass_VEZO_TSQLinkSource>(PropLinkSource);
}

void TWClass_VEZO_TSQSource::GetSourceTypeNames(QStringList& list)
{
    list.clear();
    for (const auto& row : TWVEZOTSQSourceDetail::SourceTypeNames)
        list.append(LocalizedString(row.Text));
}

TTSQSourceType TWClass_VEZO_TSQSource::GetSourceTypeByName(const QString& name, uint16_t& textNumber)
{
    for (const auto& row : TWVEZOTSQSourceDetail::SourceTypeNames) {
        // The match is exact, case included, and made against the localized text.
        if (LocalizedString(row.Text) == name) {
            textNumber = row.Text;
            return row.Type;
        }
    }
    // An unknown name gives the same answer as the layer's own name: st_Layer with 3834.
    textNumber = TWVEZOTSQSourceDetail::SourceTypeNames[0].Text;
    return TWVEZOTSQSourceDetail::SourceTypeNames[0].Type;
}

QString TWClass_VEZO_TSQSource::GetSourceTypeNameByType(TTSQSourceType type)
{
    for (const auto& row : TWVEZOTSQSourceDetail::SourceTypeNames) {
        if (row.Type == type)
            return LocalizedString(row.Text);
    }
    // Reached by a value outside the table, for instance a stored byte of 2, which the cast in
    // SourceType() lets through.
    return LocalizedString(TWVEZOTSQSourceDetail::TextLayer);
}
