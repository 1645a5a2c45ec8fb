#pragma once

#include "foundation/model/TW_Borlex.h"
#include "schema/objecttypes/TBorlexMaskType.h"

#include <QString>

class TWClass_LocalizeStrings;

// One registered mask file: its descriptor (the file is descriptor + ".WBM"), display names, kind
// and whether it is a primary general-data mask.
class TWClass_InputMaskRegistrationItem : public TW_Borlex
{
    BORLEX_CLASS(TWClass_InputMaskRegistrationItem)

    enum : uint8_t
    {
        PropDescriptor = 1,
        PropDisplayNameCLDefault = 2,
        PropMaskType = 3,
        PropIsPrimaryMask = 4,
        PropDisplayName_LocalizeStrings = 5,
    };

    void InitProperties() override;
    // DisplayNameCLDefault.
    QString GetUserClassName() const override { return DisplayNameCLDefault(); }
    TWVariant GetSortValue() const override;
    int32_t ClassImageIndex() const override { return 107; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // The translation id the parent registration finds for the descriptor; -1 without parent.
    int32_t GetLanguageID() const override;
    int32_t HiddenResourceLanguage() const override;
    // The display names per language.
    void TreeViewUI_CreateChildNodes() override;

    QString Descriptor() const { return GetPVString(PropDescriptor); }
    void SetDescriptor(const QString& descriptor) { SetPVString(PropDescriptor, descriptor); }
    QString DisplayNameCLDefault() const { return GetPVString(PropDisplayNameCLDefault); }
    void SetDisplayNameCLDefault(const QString& name) { SetPVString(PropDisplayNameCLDefault, name); }
    // A stored kind outside the enumeration reads as general data.
    TBorlexMaskType MaskType() const;
    void SetMaskType(TBorlexMaskType type) { SetPVByte(PropMaskType, type); }
    bool IsPrimaryMask() const { return GetPVBoolean(PropIsPrimaryMask); }
    void SetIsPrimaryMask(bool value) { SetPVBoolean(PropIsPrimaryMask, value); }
    TWClass_LocalizeStrings* DisplayName_LocalizeStrings() const;

    // The display name in the data-input and in the user-interface language.
    QString DisplayNameIPLocalized() const;
    QString DisplayNameUILocalized() const;

    // The name of a mask kind (empty for the search-and-replace kind).
    static QString MaskTypeDisplayName(TBorlexMaskType type);
};
