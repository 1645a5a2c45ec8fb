#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>
#include <memory>

class TWClass_Graphic;
class TWClass_LayoutReferenceList;

// A layout of a layout collection: a ".WLO" file named relative to the collection file, and the
// id the collection's reports name it by. The layout is loaded while the collection is open; a
// missing file leaves the reference without one, shown as invalid and passed over by reports.
class TWClass_LayoutReference : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LayoutReference)

    enum : uint8_t
    {
        PropRelativeFileName = 1,
        PropID = 2,
    };

    TWClass_LayoutReference();
    ~TWClass_LayoutReference() override;

    void InitProperties() override;
    void DoneRuntimeFields() override;
    // Loads the layout when the collection has a file name.
    void CheckPropertyValues() override;
    // The loaded layout's name, else "Invalid: " and the file name.
    QString GetUserClassName() const override;
    // 489 while the file exists (or the reference is in no collection), else 490.
    int32_t ClassImageIndex() const override;
    TWVariant GetSortValue() const override;
    // A new reference takes the first id free in its collection.
    void AfterAddCollectionItem() override;

    QString RelativeFileName() const { return GetPVString(PropRelativeFileName); }
    void SetRelativeFileName(const QString& name) { SetPVString(PropRelativeFileName, name); }
    uint16_t ID() const { return GetPVWord16(PropID); }
    void SetID(uint16_t id) { SetPVWord16(PropID, id); }
    // The absolute file name: empty without a relative name or while the collection has no file
    // name. Setting it stores the name relative to the collection file (nothing for an empty name
    // or a collection without file name; a name that differs only in case is kept as it was).
    QString RealFileName() const;
    void SetRealFileName(const QString& fileName);

    // The collection the reference belongs to; none.
    TWClass_LayoutReferenceList* ReferenceList() const;
    TWClass_Graphic* ReferencedLayout() const { return FReferencedLayout.get(); }
    // Loads the layout of the file when the collection was loaded from (or saved to) a file and no
    // layout is loaded yet; a missing file loads nothing, a file that does not load raises.
    void AddLayoutRuntimeInstance();
    void ClearLayoutRuntimeInstance();

private:
    std::unique_ptr<TWClass_Graphic> FReferencedLayout;
};
