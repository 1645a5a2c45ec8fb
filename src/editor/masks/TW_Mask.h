#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/text/Ext_Units.h"
#include "schema/objecttypes/TBorlexMaskType.h"

#include <QString>

#include <cstdint>

class TWClass_IDList;
class TWClass_LocalizeStrings;
class TWClass_MaskItem_Edit;
class TWClass_MaskItem_Radio;
class TWClass_MaskPages;
class TWClass_TableStructure;

// A user-designed input mask for one table of a location object: pages with positioned labels,
// frames, buttons, radio buttons and input fields bound by name to the table's fields. Each mask
// is its own file, descriptor + ".WBM", in the system library folder, loaded by the mask
// registration; the descriptor stored in the file does not count, the registration's does.
class TWClass_Mask : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Mask)

    enum : uint8_t
    {
        PropDescriptor = 1,
        PropName = 2,
        PropCaptionLocalizeStrings = 3,
        PropWidth = 4,
        PropHeight = 5,
        PropMaskPages = 6,
        PropMaskCategories = 7,
    };

    static constexpr char16_t Extension[] = u".WBM";
    static constexpr int16_t OldStreamClassId = 2022;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TW_Borlex* source) override;
    // Name.
    QString GetUserClassName() const override { return Name(); }
    void SetUserClassName(const QString& name) override { SetName(name); }
    int32_t ClassImageIndex() const override { return 107; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // The translation id the mask registration finds for the descriptor; -1 without registration.
    int32_t GetLanguageID() const override;
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Masks of major version 4 and older are refused and their files left as they are.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;
    void LoadBorlexClassFromFile(const QString& fileName, bool checkHeader) override;

    QString Descriptor() const { return GetPVString(PropDescriptor); }
    void SetDescriptor(const QString& descriptor) { SetPVString(PropDescriptor, descriptor); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& name) { SetPVString(PropName, name); }
    TWClass_LocalizeStrings* CaptionLocalizeStrings() const;
    int16_t Width() const { return GetPVInt16(PropWidth); }
    void SetWidth(int16_t width) { SetPVInt16(PropWidth, width); }
    int16_t Height() const { return GetPVInt16(PropHeight); }
    void SetHeight(int16_t height) { SetPVInt16(PropHeight, height); }
    TWClass_MaskPages* MaskPages() const;
    // Input categories, comma-separated.
    QString MaskCategories() const { return GetPVString(PropMaskCategories); }
    void SetMaskCategories(const QString& categories) { SetPVString(PropMaskCategories, categories); }

    // Run-time: the kind of table the mask serves, from its registration item.
    TBorlexMaskType MaskType = gmaskt_GeneralData;

    // --- Size ---
    // The general-data, layer, sub-layer and filter kinds can be enlarged; grids and the rest never.
    bool CanScale() const { return MaskType < gmaskt_GridData; }
    // Enlarged when it can be and the editor's mask size option is 1.
    bool ShouldScale() const;
    // Width and Height, times MaskScaleFactor when enlarged; the screen factor is the editor's.
    int32_t DisplayWidth() const;
    int32_t DisplayHeight() const;
    // 10 when enlarged, else 8.
    int32_t MaskFontSize() const { return ShouldScale() ? 10 : 8; }
    // The object data editor's mask size option, process-wide: 0 normal, 1 enlarged.
    static int32_t EditDimension();
    static void SetEditDimension(int32_t value);

    // --- Items ---
    // The first radio item over all pages with the id; none when absent.
    TWClass_MaskItem_Radio* FindItem_Radio(uint8_t radioID) const;
    // The first input field over all pages with the field name (case ignored), bound or not.
    TWClass_MaskItem_Edit* FindItem_Edit(const QString& fieldName) const;
    // The category is one of MaskCategories (trimmed, case ignored).
    bool HasInputCategory(const QString& inputCategory) const;

    // --- Binding ---
    // For the grid of general data of many objects: binds every page to the structure; the first
    // input field of each field decides whether the field is read-only and carries its validation;
    // the indexes of the fields so prepared are added to fieldIndexes.
    void PrepareGeneralDataGrid(TWClass_TableStructure* structure, TUnitType unitType,
                                TWClass_IDList& fieldIndexes) const;
    // Binds the input fields by name to the fields of the object-type definitions: for a
    // general-data mask the fields of the master-data tables of the object type named by
    // linkDescriptor, for any other kind the fields of the table of that name. Only a mask the
    // registration knows is bound.
    void PrepareMaskEditFieldDefInfo(const QString& linkDescriptor) const;

private:
    template <class Item, class Match> Item* FindItem(Match match) const;
};
