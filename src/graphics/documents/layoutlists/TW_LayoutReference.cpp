/*
 * Resolves a stored relative file name against the owning collection's file and keeps the layout
 * loaded from it. Loading and unloading follow the object's life: the property check tries to
 * load, and the run-time teardown frees. The name and the icon shown to the user depend on the
 * same resolved path, which is empty until the collection has a file name.
 */
#include "graphics/documents/layoutlists/TW_LayoutReference.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_FileNames.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutReferenceList.h"
#include "graphics/documents/layoutlists/TW_LayoutReferences.h"

#include <QFile>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_LayoutReference, TW_Borlex)

TWClass_LayoutReference::TWClass_LayoutReference() = default;
// Defined here because the header only forward-declares the layout type, and the unique_ptr needs
// the complete type to delete it.
TWClass_LayoutReference::~TWClass_LayoutReference() = default;

void TWClass_LayoutReference::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropRelativeFileName);
    InitProperty<TW_PropertyWord16>(PropID);
}

void TWClass_LayoutReference::DoneRuntimeFields()
{
    ClearLayoutRuntimeInstance();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_LayoutReference::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    AddLayoutRuntimeInstance();
}

QString TWClass_LayoutReference::GetUserClassName() const
{
    if (FReferencedLayout)
        return FReferencedLayout->GetUserClassName();
    return LocalizedString(8953) + u": "_s + RealFileName();
}

int32_t TWClass_LayoutReference::ClassImageIndex() const
{
    if (!ReferenceList())
        return 489;
    // Inside a collection an unresolved path counts as missing, so a reference without a relative
    // name gets 490.
    const QString fileName = RealFileName();
    return !fileName.isEmpty() && QFile::exists(fileName) ? 489 : 490;
}

TWVariant TWClass_LayoutReference::GetSortValue() const
{
    return TWVariant::FromInt32(ID());
}

void TWClass_LayoutReference::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    TW_Borlex* parent = ParentBorlex();
    // Whatever id the item carried is replaced, but only when its direct parent is a reference
    // collection; under another parent the id stays.
    if (parent && parent->InheritsFrom(TWClass_LayoutReferences::StaticClass()))
        SetID(static_cast<TWClass_LayoutReferences*>(parent)->GetFreeID());
}

TWClass_LayoutReferenceList* TWClass_LayoutReference::ReferenceList() const
{
    return static_cast<TWClass_LayoutReferenceList*>(
        GetParentClass(TWClass_LayoutReferenceList::StaticClass()));
}

QString TWClass_LayoutReference::RealFileName() const
{
    const TWClass_LayoutReferenceList* list = ReferenceList();
    const QString relative = RelativeFileName();
    if (relative.isEmpty() || !list || list->ClassFileName().isEmpty())
        return QString();
    return ExpandRelativeFileName(list->ClassFileName(), relative);
}

void TWClass_LayoutReference::SetRealFileName(const QString& fileName)
{
    const TWClass_LayoutReferenceList* list = ReferenceList();
    if (fileName.isEmpty() || !list || list->ClassFileName().isEmpty())
        return;
    const QString relative = ExtractRelativeFileName(list->ClassFileName(), fileName);
    // This changes the name only. A layout already loaded stays, and AddLayoutRuntimeInstance does
    // nothing while one is held, so switching files needs ClearLayoutRuntimeInstance first.
    if (relative.compare(RelativeFileName(), Qt::CaseInsensitive) != 0)
        SetRelativeFileName(relative);
}

void TWClass_LayoutReference::AddLayoutRuntimeInstance()
{
    const TWClass_LayoutReferenceList* list = ReferenceList();
    if (FReferencedLayout || !list || !list->WasLoaded())
        return;
    const QString fileName = RealFileName();
    if (fileName.isEmpty() || !QFile::exists(fileName))
        return;
    // The layout is held locally until it has loaded, so a failed load leaves the reference empty
    // and a later call can try again.
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    layout->LoadFromFileExt(fileName, nullptr);
    FReferencedLayout = std::move(layout);
}

void TWClass_LayoutReference::ClearLayoutRuntimeInstance()
{
    FReferencedLayout.reset();
}
