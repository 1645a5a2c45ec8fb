/*
 * Keeps a report's name and layout ids in a named id list child and resolves the ids against
 * whichever list the report lies in. Name and id calls reach the child through GetNamedIDs.
 * Listing tries the layout list first and a layout reference list second.
 */
#include "graphics/elements/layouts/TW_LayoutReport.h"

#include "foundation/model/TW_IDList.h"
#include "graphics/elements/layouts/TW_LayoutCollection.h"
#include "graphics/elements/layouts/TW_NamedIDList.h"

BORLEX_CLASS_IMPL(TWClass_LayoutReport, TW_Borlex)

namespace TWLayoutReportDetail {

// A report may also lie in a layout reference list, which knows its layouts by reference id.
constexpr uint16_t LayoutReferenceListClassNumber = 1235;

} // namespace TWLayoutReportDetail

void TWClass_LayoutReport::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_NamedIDList>(PropNamedIDs);
}

QString TWClass_LayoutReport::GetUserClassName() const
{
    // A report without the child has an empty name, and searches by name see it that way.
    const TWClass_NamedIDList* named = GetNamedIDs();
    return named ? named->Name() : QString();
}

void TWClass_LayoutReport::SetUserClassName(const QString& name)
{
    if (TWClass_NamedIDList* named = GetNamedIDs())
        named->SetName(name);
}

void TWClass_LayoutReport::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                            TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

void TWClass_LayoutReport::ListViewUI_AddClasses(std::vector<TW_Object*>& collector)
{
    // The same stored ids are read as list ids in the first branch and as reference ids in the
    // second, so the branch must fit the report's owner. With neither owner the collector is left
    // untouched.
    if (TWClass_LayoutCollection* layouts = TWClass_LayoutCollection::OfLayoutList(this))
        layouts->ListViewUI_AddClassesByIDs(collector, LayoutIDs());
    else if (TW_Borlex* references = GetParentClass(TWLayoutReportDetail::LayoutReferenceListClassNumber))
        references->ListViewUI_AddClassesByIDs(collector, LayoutIDs());
}

TWClass_NamedIDList* TWClass_LayoutReport::GetNamedIDs() const
{
    return ChildAs<TWClass_NamedIDList>(PropNamedIDs);
}

TWClass_IDList* TWClass_LayoutReport::LayoutIDs() const
{
    const TWClass_NamedIDList* named = GetNamedIDs();
    return named ? named->IDs() : nullptr;
}
