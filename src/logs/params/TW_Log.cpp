/*
 * Builds the parameter tree of the layer column from four children: data source, graphic, text and
 * document settings. The children are created with the properties, receive their help ids once the
 * object is complete, and are then offered to the tree view in a selection that depends on the
 * data source. Loading the sign libraries follows the graphic branch down to the layers to find
 * the translation type.
 */
#include "logs/params/TW_Log.h"

#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/params/TW_LogBorhole.h"
#include "logs/params/TW_LogDataSource.h"
#include "logs/params/TW_LogGraphic.h"
#include "logs/params/TW_LogLayers.h"
#include "logs/params/TW_LogText.h"

BORLEX_CLASS_IMPL(TWClass_Log, TW_Borlex)

namespace TWLogDetail {

// "Properties".
constexpr uint16_t TextClassName = 2494;
// The graphic document that a log may lie in.
constexpr uint16_t GraphicClassNumber = 135;
// The help id of the scale parameters shown with the log.
constexpr int32_t ScaleHelpId = 3035;

// Accepts null, so AfterComplete can pass its child lookups on unchecked.
void SetHelp(TW_Borlex* object, int32_t helpId)
{
    if (object)
        object->SetHelpClassID(helpId);
}

} // namespace TWLogDetail

void TWClass_Log::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_LogDataSource>(PropLogDataSource);
    InitBorlexClass<TWClass_LogGraphic>(PropLogGraphic);
    InitBorlexClass<TWClass_LogText>(PropLogText);
    // Kept as it was read until its own subsystem builds the class.
    InitBorlexClass(TW_ClassRegistry::Current().BorlexClassOrBase(729), PropLogBoreholeDocuments);
}

void TWClass_Log::AfterComplete()
{
    TW_Borlex::AfterComplete();
    // The ids 3036, 3039 and 6816 are also set by the AfterComplete of the data source, graphic
    // and document settings classes; a change has to be made in both places.
    FHelpClassID = 2468;
    TWLogDetail::SetHelp(LogDataSource(), 3036);
    TWLogDetail::SetHelp(LogGraphic(), 3039);
    TWLogDetail::SetHelp(LogText(), 3041);
    TWLogDetail::SetHelp(LogBoreholeDocuments(), 6816);
}

QString TWClass_Log::GetUserClassName() const
{
    return LocalizedString(TWLogDetail::TextClassName);
}

TWClass_LogDataSource* TWClass_Log::LogDataSource() const
{
    return ChildAs<TWClass_LogDataSource>(PropLogDataSource);
}

TWClass_LogGraphic* TWClass_Log::LogGraphic() const
{
    return ChildAs<TWClass_LogGraphic>(PropLogGraphic);
}

TWClass_LogText* TWClass_Log::LogText() const
{
    return ChildAs<TWClass_LogText>(PropLogText);
}

void TWClass_Log::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    TW_Borlex* element = ParentBorlex();
    // The scale parameters are a child of the owning element, not of this object, so they are
    // looked up one level above and merely shown here.
    if (element && HasAsParent(TWLogDetail::GraphicClassNumber)) {
        if (TW_Borlex* scale = element->FindChildClass(TWClass_ScaleParams::StaticClass())) {
            scale->SetHelpClassID(TWLogDetail::ScaleHelpId);
            TreeViewUI_AddChildClass(scale);
        }
    }
    TWClass_LogDataSource* source = LogDataSource();
    TreeViewUI_AddChildClass(source);
    // Archive pictures replace the drawn column, so the graphic and text nodes are left out; a
    // missing data source counts as a drawn column.
    if (source && source->BuildFromDocuments()) {
        TreeViewUI_AddChildClass(LogBoreholeDocuments());
        return;
    }
    TreeViewUI_AddChildClass(LogGraphic());
    TreeViewUI_AddChildClass(LogText());
}

void TWClass_Log::LoadSgnSymTabs() const
{
    const TWClass_LogGraphic* graphic = LogGraphic();
    // Each step passes null on, so a gap anywhere in the chain ends in the return below.
    const TWClass_LogBorhole* borhole = graphic ? graphic->LogBorhole() : nullptr;
    const TWClass_LogLayers* layers = borhole ? borhole->LogLayers() : nullptr;
    if (!layers || layers->LogTRC() == 0)
        return;
    // The method is const and loads into the shared registries; a failure of type EBorlexError
    // ends here, other exceptions reach the caller.
    try {
        TranslationTypes().LoadSignSymbTables(layers->LogTRC());
    } catch (const EBorlexError&) {
        // The log is drawn with the libraries that are loaded.
    }
}
