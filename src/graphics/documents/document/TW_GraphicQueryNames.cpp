/*
 * Registers a hook that reacts to the renaming of a frame query: it climbs from the query through
 * its parents to the graphic holding it and lets that graphic carry the new name into its
 * references. A query outside a graphic is left alone.
 */
#include "graphics/documents/document/TW_GraphicQueryNames.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "queries/hooks/TWQ_QueryHooks.h"
#include "querymodel/TW_WQSingleQuery.h"

namespace TWGraphicQueryNamesDetail {

TWClass_Graphic* GraphicHolding(TW_Borlex* object)
{
    for (TW_Borlex* owner = object; owner; owner = owner->ParentBorlex()) {
        if (auto* graphic = dynamic_cast<TWClass_Graphic*>(owner))
            return graphic;
    }
    return nullptr;
}

} // namespace TWGraphicQueryNamesDetail

void InstallFrameQueryRenaming()
{
    SetFrameQueryRenameHook(
        [](TWClass_WQSingleQuery& single, const QString& oldName, const QString& newName) {
            if (TWClass_Graphic* graphic = TWGraphicQueryNamesDetail::GraphicHolding(&single)) {
                QStringList used;
                graphic->DATA_HandleFrameQueryNames(oldName, newName, used);
            }
        });
}
