#pragma once

#include "gui/TW3PropertyFrame.h"

#include <cstdint>

class TBorlexCBDropDownList;
class TBorlexEdit;
class TBorlexLabel;
class TBorlexMemo;
class TWClass_InputPropertiesValues;
class TWFRM_InputPropertiesValues;

// The head of the pages of a ground mass, a foundation and an analysis run: name, unit system,
// comment and the count of variations, with the object's values below on the panel "PNProps". A
// result object shows its tree name read-only and no unit system. Each page names the items of
// its class and what its object does on a change.
class TWFRM_TorvidO_ObjectHeader : public TW3PropertyFrame
{
public:
    // The page's own name of the name edit ("EDName" or "Edit_Name").
    TWFRM_TorvidO_ObjectHeader(QWidget* owner, const QString& nameEditName);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool showErrorMessage) override;
    void AdjustFrameHandlerHeight() override;

    TBorlexEdit* NameEdit() const { return FNameEdit; }
    TBorlexMemo* MemoComment() const { return FMemoComment; }
    TBorlexLabel* LBComment() const { return FLBComment; }
    TBorlexCBDropDownList* CBUnitSystem() const { return FCBUnitSystem; }
    TBorlexLabel* LBUnitSystem() const { return FLBUnitSystem; }
    TBorlexLabel* LBVarCount() const { return FLBVarCount; }
    TBorlexPanel* PNProps() const { return FPNProps; }
    TWFRM_InputPropertiesValues* SubFrameProps() const { return FSubFrameProps; }

protected:
    struct TItems
    {
        uint8_t Name = 0;
        uint8_t Comment = 0;
        uint8_t TreeName = 0;
        uint8_t UnitSystemGUID = 0;
        // The unit systems offered are those valid for this purpose.
        uint8_t UnitSystemPurpose = 0;
    };
    virtual TItems Items() const = 0;
    virtual TWClass_InputPropertiesValues* PropertyValues() const = 0;
    virtual bool IsGenerator() const = 0;
    virtual QString VariationText() const = 0;
    // "LONGNAME", "SHORTNAME" and "RESOBJNAME" of the location object from the data object.
    virtual void RefreshGeneralData() = 0;
    // The values follow the unit system just stored.
    virtual void ConvertToUnitSystem() = 0;
    // A typed name is stored trimmed, and validating trims a stored one.
    virtual bool TrimsName() const { return true; }
    // A new unit system renames the nodes below, whose captions show units.
    virtual bool RefreshesSubtreeCaptions() const { return true; }
    // The sub-frame's values changed.
    virtual void PropsChanged() { RefreshVarCount(); }

    // A row of the given height above "PNProps": its top; the panel moves down.
    int AddRowAbovePanel(int height);
    void RefreshVarCount();

private:
    void NameEdited(const QString& text);
    void CommentEdited();
    void UnitSystemChosen(int index);
    void PlaceForGenerator(bool generator);

    TBorlexEdit* FNameEdit = nullptr;
    TBorlexLabel* FLBName = nullptr;
    TBorlexLabel* FLBUnitSystem = nullptr;
    TBorlexCBDropDownList* FCBUnitSystem = nullptr;
    TBorlexLabel* FLBComment = nullptr;
    TBorlexMemo* FMemoComment = nullptr;
    TBorlexLabel* FLBVarCount = nullptr;
    TBorlexPanel* FPNProps = nullptr;
    TWFRM_InputPropertiesValues* FSubFrameProps = nullptr;
    int FCommentTop = 0;
    int FUnitSystemTop = 0;
};
