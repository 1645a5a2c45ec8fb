/*
 * Answers where a graphic document stands in relation to a layout list and which file it counts as
 * coming from. The folder is derived from that file name.
 */
#include "graphics/documents/document/TW_Graphic.h"

#include "graphics/documents/layoutlists/TW_LayoutList.h"

#include <QFileInfo>

bool TWClass_Graphic::IsInLayoutList() const
{
    return HasAsParent(TWClass_LayoutList::StaticClass()) || QVLayoutList != nullptr;
}

QString TWClass_Graphic::GetGraphSourceFileName() const
{
    // The quick-view list wins over a parent list; the document's own file comes last.
    if (QVLayoutList)
        return QVLayoutList->ClassFileName();
    if (const TW_Borlex* list = GetParentClass(TWClass_LayoutList::StaticClass()))
        return list->ClassFileName();
    return ClassFileName();
}

QString TWClass_Graphic::GetGraphSourceFolder() const
{
    const QString fileName = GetGraphSourceFileName();
    return fileName.isEmpty() ? QString() : QFileInfo(fileName).absolutePath();
}

bool TWClass_Graphic::HasLayoutInLayoutList(const QString& name) const
{
    const TW_Borlex* list = QuickViewLayoutList();
    // The class test must precede the static_cast.
    return list && list->InheritsFrom(TWClass_LayoutList::StaticClass()) &&
           static_cast<const TWClass_LayoutList*>(list)->GetLayoutByName(name);
}
