/*
 * Describes where the layers and their fill signs come from, and lets the tree view follow that
 * choice. The text in DataSource decides between a layer table and archive pictures, and
 * TWClass_Log asks BuildFromDocuments for the answer when it chooses its nodes. Separately, the
 * sign source decides whether the layer query is shown. The query child exists as a property in
 * either case, so its help ids are set regardless of the choice.
 */
#include "logs/params/TW_LogDataSource.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "logs/params/TW_LogLayerQuery.h"
#include "logs/params/TW_LogLayerQueryOperation.h"
#include "logs/params/TW_LogLayerSingleQuery.h"

BORLEX_CLASS_IMPL(TWClass_LogDataSource, TW_Borlex)

namespace TWLogDataSourceDetail {

// "Data source".
constexpr uint16_t TextClassName = 3141;

void SetHelp(TW_Borlex* object, int32_t helpId)
{
    if (object)
        object->SetHelpClassID(helpId);
}

} // namespace TWLogDataSourceDetail

void TWClass_LogDataSource::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDataSource);
    InitProperty<TW_PropertyByte>(PropSignSourceType);
    InitBorlexClass<TWClass_LogLayerQuery>(PropLayerQuery);
    // Objects are counted from 1, so the starting value is set to 1 when InitProperty returns a
    // true result.
    if (InitProperty<TW_PropertyWord16>(PropMFrameObjIndex))
        SetMFrameObjIndex(1);
    InitProperty<TW_PropertyString>(PropDocumentSource);
}

void TWClass_LogDataSource::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // A stored 2 lies above dlogsst_query (1) and falls back to dlogsst_data (0).
    if (GetPVByte(PropSignSourceType) > static_cast<uint8_t>(TSignSourceType::dlogsst_query))
        SetSignSourceType(TSignSourceType::dlogsst_data);
}

void TWClass_LogDataSource::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 3036;
    TWLogDataSourceDetail::SetHelp(LayerQuery(), 3142);
    // The query and its parts may be missing, so each level is tested before the next is reached,
    // and SetHelp skips a null result.
    TWLogDataSourceDetail::SetHelp(LayerQuery() ? LayerQuery()->LayerQueryOperation() : nullptr, 3143);
    TWLogDataSourceDetail::SetHelp(LayerQuery() ? LayerQuery()->LayerSingleQuery() : nullptr, 3145);
    TWLogDataSourceDetail::SetHelp(LayerQuery() && LayerQuery()->LayerSingleQuery()
                                       ? LayerQuery()->LayerSingleQuery()->QuerySign()
                                       : nullptr,
                                   3147);
}

QString TWClass_LogDataSource::GetUserClassName() const
{
    return LocalizedString(TWLogDataSourceDetail::TextClassName);
}

// Tests the range again without writing, so a byte that has not been through CheckPropertyValues
// still gives a declared enumerator.
TSignSourceType TWClass_LogDataSource::SignSourceType() const
{
    const uint8_t value = GetPVByte(PropSignSourceType);
    return value <= static_cast<uint8_t>(TSignSourceType::dlogsst_query) ? static_cast<TSignSourceType>(value)
                                                                         : TSignSourceType::dlogsst_data;
}

TWClass_LogLayerQuery* TWClass_LogDataSource::LayerQuery() const
{
    return ChildAs<TWClass_LogLayerQuery>(PropLayerQuery);
}

TW_Borlex* TWClass_LogDataSource::GetFrameInfoHandler()
{
    TW_Borlex* element = GetParentGraphicElementar();
    // Without a graphic element above, this object answers itself, so the result is not null.
    return element ? element : this;
}

void TWClass_LogDataSource::TreeViewUI_CreateChildNodes()
{
    // With dlogsst_data the query gets no node, though its settings stay stored.
    if (TreeViewUI_HasConnection() && SignSourceType() == TSignSourceType::dlogsst_query)
        TreeViewUI_AddChildClass(LayerQuery());
}

bool TWClass_LogDataSource::BuildFromDocuments() const
{
    // A prefix test: text after ">DOC" does not matter, while an empty source or one with a
    // leading space counts as a layer table.
    return DataSource().startsWith(QStringLiteral(">DOC"));
}
