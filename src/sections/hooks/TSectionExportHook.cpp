/*
 * Exports the graphic's master section in two ways: as 3D objects copied into plain structures,
 * and as a section line written to a file. Both begin with MasterSectionOf and end early when it
 * finds no section, with an empty result or false. Install and Remove record and restore the
 * replaced hook.
 */
#include "sections/hooks/TSectionExportHook.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/portal/TW_WorldPoint3D.h"
#include "graphics/elements/portal/TW_WorldPoints3D.h"
#include "schema/tables/TW_Record.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionPoints.h"
#include "sections/section/TW_World3DObject.h"
#include "sections/section/TW_World3DObjects.h"

#include <optional>

namespace TSectionExportHookDetail {

std::optional<const IBorlexSectionExport*>& Replaced()
{
    static std::optional<const IBorlexSectionExport*> replaced;
    return replaced;
}

TWClass_Section* MasterSectionOf(const TWClass_Graphic& graphic)
{
    // Null both when the graphic has no master and when the master is of another class.
    return dynamic_cast<TWClass_Section*>(graphic.MasterCross());
}

} // namespace TSectionExportHookDetail

void TSectionExportHook::Make3DObjects(const TWClass_Graphic& graphic,
                                       const std::vector<TWClass_GraphicElementar*>& collection,
                                       TSection3DObjects& objects) const
{
    // Cleared before the first return, so that a caller reusing the structure does not see earlier
    // objects when there is no section.
    objects = TSection3DObjects();
    TWClass_Section* section = TSectionExportHookDetail::MasterSectionOf(graphic);
    if (!section)
        return;
    // A temporary tree that is destroyed on return, which is why its content is copied out below.
    auto world = TW_Borlex::CreateRoot<TWClass_World3DObjects>();
    section->Create3DObjects(collection, *world);
    // The counts are taken over as Create3DObjects left them; places skipped in the loop do not
    // lower them.
    objects.LineObjectCount = world->LineObjectCount;
    objects.AttrLineObjectCount = world->AttrLineObjectCount;
    objects.PolyLineObjectCount = world->PolyLineObjectCount;
    objects.AttrPolyLineObjectCount = world->AttrPolyLineObjectCount;
    for (qsizetype i = 0; i < world->Count(); ++i) {
        const TWClass_World3DObject* object = world->Object(i);
        if (!object)
            continue;
        TSection3DObject out;
        out.ObjectType = object->ObjectType();
        // An object without points or without a record is still exported, with that part left
        // empty.
        if (const TWClass_WorldPoints3D* points = object->WorldPoints3D())
            for (qsizetype p = 0; p < points->Count(); ++p)
                if (const TWClass_WorldPoint3D* point = points->Point(p))
                    out.Points.push_back({point->X(), point->Y(), point->Z()});
        if (const TWClass_Record* record = object->AttributeRecord())
            for (qsizetype v = 0; v < record->ValueCount(); ++v)
                out.Attributes.append(record->GetValue(v));
        objects.Objects.push_back(std::move(out));
    }
}

bool TSectionExportHook::WriteSectionLine(const TWClass_Graphic& graphic, const QString& fileName) const
{
    TWClass_Section* section = TSectionExportHookDetail::MasterSectionOf(graphic);
    // One point is enough. Without a section or with zero points no file is written.
    if (!section || section->SectionPoints()->Count() < 1)
        return false;
    section->SaveSectionLineAsUngenerateTin(fileName);
    return true;
}

void TSectionExportHook::Install()
{
    static const TSectionExportHook hook;
    const IBorlexSectionExport* previous = IBorlexSectionExport::Install(&hook);
    // Keeps the first predecessor; after a repeated Install, previous is this hook itself.
    if (!TSectionExportHookDetail::Replaced())
        TSectionExportHookDetail::Replaced() = previous;
}

void TSectionExportHook::Remove()
{
    auto& replaced = TSectionExportHookDetail::Replaced();
    if (!replaced)
        return;
    // May install null, when no export hook was there before.
    IBorlexSectionExport::Install(*replaced);
    replaced.reset();
}
