/*
 * Declares the property frames for editing an input mask, its pages and its items, with one class
 * per kind of object. Frames for objects with translatable texts share a base that puts the texts
 * above a panel for their own controls, and each of them tells the base through LocalizeStrings()
 * which texts to show. The other frames derive from TW3PropertyFrame directly. Number fields with
 * a limited range are registered once with a TMaskClampedSpins and later loaded together from the
 * bound object.
 */
#pragma once

#include "gui/TW3PropertyFrame.h"

#include <memory>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QTreeWidget;
class TBorlexEdit;
class TBorlexMemo;
class TBorlexSpinEdit;
class TBorlexGDIComboBox;
class TWClass_FieldDef;
class TWClass_LocalizeStrings;
class TWClass_MaskItem_Edit;
class TWLocalizeSubFrame;

// The property frames of an input mask, its pages and its items.

// Spin edits that store their value limited to their range; the frame fills them on set-up.
class TMaskClampedSpins
{
public:
    // The range is not kept in FSpins, which stores just the edit and its ident, so minimum and
    // maximum have to take effect during this call; Fill() cannot apply them later.
    void Add(TW3PropertyFrame* frame, TBorlexSpinEdit* edit, uint8_t ident, int minimum, int maximum);
    void Fill(const TW_Borlex* object) const;

private:
    // Plain pointers: the list does not own the edits and must not be used after they are
    // destroyed.
    std::vector<std::pair<TBorlexSpinEdit*, uint8_t>> FSpins;
};

// The texts of the object in every language ("SubFrameLoc"), above the frame's own controls.
class TWFRM_MaskLocalizedFrame : public TW3PropertyFrame
{
public:
    explicit TWFRM_MaskLocalizedFrame(QWidget* owner = nullptr);
    // Declared without a body because TWLocalizeSubFrame is only forward-declared here, and the
    // unique_ptr below needs the complete type to delete it.
    ~TWFRM_MaskLocalizedFrame() override;
    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    TW3PropertyFrame* LocalizeFrame() const;

protected:
    // The per-language texts of the bound object.
    virtual TWClass_LocalizeStrings* LocalizeStrings() const = 0;
    // The panel of the frame's own controls (below the texts).
    QWidget* PNProps() const { return FPNProps; }
    void SetPropsHeight(int height);
    // Protected so that derived frames can register their own edits in it. The validation frames
    // further down do not have this base, so those with limited numbers keep an instance of their
    // own.
    TMaskClampedSpins Clamped;

private:
    void PlaceProps();
    QWidget* FLocalizePanel = nullptr;
    QWidget* FPNProps = nullptr;
    std::unique_ptr<TWLocalizeSubFrame> FLocalize;
};

class TWFRM_Mask : public TWFRM_MaskLocalizedFrame
{
public:
    explicit TWFRM_Mask(QWidget* owner = nullptr);
    void SetupEdits() override;
    TBorlexSpinEdit* EDWidth() const { return FEDWidth; }
    TBorlexSpinEdit* EDHeight() const { return FEDHeight; }
    TBorlexEdit* EDCat() const { return FEDCat; }

protected:
    TWClass_LocalizeStrings* LocalizeStrings() const override;

private:
    TBorlexSpinEdit* FEDWidth = nullptr;
    TBorlexSpinEdit* FEDHeight = nullptr;
    TBorlexEdit* FEDCat = nullptr;
};

// Adds no controls of its own to the interface; it supplies the page's texts to the base, which
// stays abstract without LocalizeStrings().
class TWFRM_MaskPage : public TWFRM_MaskLocalizedFrame
{
public:
    explicit TWFRM_MaskPage(QWidget* owner = nullptr);

protected:
    TWClass_LocalizeStrings* LocalizeStrings() const override;
};

class TWFRM_MaskItem_Label : public TWFRM_MaskLocalizedFrame
{
public:
    explicit TWFRM_MaskItem_Label(QWidget* owner = nullptr);
    void SetupEdits() override;
    QComboBox* CBAlign() const { return FCBAlign; }
    QComboBox* CBBorder() const { return FCBBorder; }
    TBorlexGDIComboBox* ColorBox() const { return FColorBox; }
    TBorlexEdit* TbxFieldDef() const { return FTbxFieldDef; }

protected:
    TWClass_LocalizeStrings* LocalizeStrings() const override;

private:
    QComboBox* FCBAlign = nullptr;
    QComboBox* FCBBorder = nullptr;
    TBorlexGDIComboBox* FColorBox = nullptr;
    TBorlexEdit* FTbxFieldDef = nullptr;
};

class TWFRM_MaskItem_Radio : public TWFRM_MaskLocalizedFrame
{
public:
    explicit TWFRM_MaskItem_Radio(QWidget* owner = nullptr);
    void SetupEdits() override;
    TBorlexSpinEdit* EDID() const { return FEDID; }
    QCheckBox* CBChecked() const { return FCBChecked; }

protected:
    TWClass_LocalizeStrings* LocalizeStrings() const override;

private:
    TBorlexSpinEdit* FEDID = nullptr;
    QCheckBox* FCBChecked = nullptr;
};

class TWFRM_MaskItem_Button : public TWFRM_MaskLocalizedFrame
{
public:
    explicit TWFRM_MaskItem_Button(QWidget* owner = nullptr);
    void SetupEdits() override;
    TBorlexSpinEdit* EDID() const { return FEDID; }

protected:
    TWClass_LocalizeStrings* LocalizeStrings() const override;

private:
    TBorlexSpinEdit* FEDID = nullptr;
};

// The place of an item: numbers stored as typed.
class TWFRM_MaskItem_Position : public TW3PropertyFrame
{
public:
    explicit TWFRM_MaskItem_Position(QWidget* owner = nullptr);
    // The index in FEdits is fixed by these four accessors: 0 left, 1 top, 2 width, 3 height.
    // Whatever fills the array must keep that order, or a number ends up in the wrong property.
    TBorlexSpinEdit* EDLeft() const { return FEdits[0]; }
    TBorlexSpinEdit* EDTop() const { return FEdits[1]; }
    TBorlexSpinEdit* EDWidth() const { return FEdits[2]; }
    TBorlexSpinEdit* EDHeight() const { return FEdits[3]; }

private:
    TBorlexSpinEdit* FEdits[4] = {};
};

// An edit field: its data field, options and the kind of its input check.
class TWFRM_MaskItem_Edit : public TW3PropertyFrame
{
public:
    // The radio buttons of the input check, in the order of their captions.
    enum TValidButton
    {
        // The values double as indexes into FValid, starting at 0, so a new kind of check has to
        // be inserted at the same place here and among the captions, and before vb_Count.
        vb_None,
        vb_Range,
        vb_Double,
        vb_Format,
        vb_Values,
        vb_Dictionary,
        vb_Date,
        vb_Timestamp,
        // Not a button but the number of them, 8 with the entries above; it sizes FValid.
        vb_Count
    };

    explicit TWFRM_MaskItem_Edit(QWidget* owner = nullptr);
    void SetupEdits() override;
    TWClass_MaskItem_Edit* Item() const;
    TWClass_FieldDef* SelectedField() const;
    // Selects the list row of the field name (as a click does).
    bool SelectField(const QString& fieldName);
    void ShowValidationType();
    void EnableByField();
    void ApplyAutomaticRules();

    QTreeWidget* Parameters() const { return FParameters; }
    QCheckBox* CBRequired() const { return FCBRequired; }
    QCheckBox* CBDisabled() const { return FCBDisabled; }
    QCheckBox* CBMultiline() const { return FCBMultiline; }
    QCheckBox* CBJoinFields() const { return FCBJoinFields; }
    QComboBox* CBCharCase() const { return FCBCharCase; }
    // The index is not checked: vb_Count is a legal TValidButton value but lies one past the end
    // of the array. An entry that has not been filled yet gives null.
    QRadioButton* ValidButton(TValidButton button) const { return FValid[button]; }
    QLabel* LBValidation() const { return FLBValidation; }

private:
    void FieldSelected();
    void ValidButtonChosen(TValidButton button);
    void Refresh();

    QTreeWidget* FParameters = nullptr;
    QCheckBox* FCBRequired = nullptr;
    QCheckBox* FCBDisabled = nullptr;
    QCheckBox* FCBMultiline = nullptr;
    QCheckBox* FCBJoinFields = nullptr;
    QComboBox* FCBCharCase = nullptr;
    QLabel* FLBValidation = nullptr;
    QRadioButton* FValid[vb_Count] = {};
};

class TWFRM_MaskItem_EditValidFloat : public TW3PropertyFrame
{
public:
    explicit TWFRM_MaskItem_EditValidFloat(QWidget* owner = nullptr);
    void SetupEdits() override;
    // Accepts 0 to 3; the index goes into the array unchecked.
    TBorlexSpinEdit* Spin(int index) const { return FSpins[index]; }
    QCheckBox* CBSign() const { return FCBSign; }

private:
    TMaskClampedSpins Clamped;
    TBorlexSpinEdit* FSpins[4] = {};
    QCheckBox* FCBSign = nullptr;
};

class TWFRM_MaskItem_EditValidRange : public TW3PropertyFrame
{
public:
    explicit TWFRM_MaskItem_EditValidRange(QWidget* owner = nullptr);
    void SetupEdits() override;
    TBorlexSpinEdit* EDMin() const { return FEDMin; }
    TBorlexSpinEdit* EDMax() const { return FEDMax; }

private:
    TMaskClampedSpins Clamped;
    TBorlexSpinEdit* FEDMin = nullptr;
    TBorlexSpinEdit* FEDMax = nullptr;
};

class TWFRM_MaskItem_EditValidFormat : public TW3PropertyFrame
{
public:
    explicit TWFRM_MaskItem_EditValidFormat(QWidget* owner = nullptr);
    TBorlexEdit* EDF() const { return FEDF; }

private:
    TBorlexEdit* FEDF = nullptr;
};

class TWFRM_MaskItem_EditValidLookup : public TW3PropertyFrame
{
public:
    explicit TWFRM_MaskItem_EditValidLookup(QWidget* owner = nullptr);
    void SetupEdits() override;
    TBorlexMemo* Lookups() const { return FLookups; }

private:
    TBorlexMemo* FLookups = nullptr;
};

class TWFRM_MaskItem_EditValidDictionary : public TW3PropertyFrame
{
public:
    explicit TWFRM_MaskItem_EditValidDictionary(QWidget* owner = nullptr);
    // Needs a body outside this header, as in TWFRM_MaskLocalizedFrame: FFieldDef holds a type
    // that is only forward-declared here.
    ~TWFRM_MaskItem_EditValidDictionary() override;
    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    QComboBox* CBDicInpType() const { return FCBDicInpType; }
    QLabel* LBDictionary() const { return FLBDictionary; }

    TWClass_MaskItem_Edit* MaskItem_Edit = nullptr;

private:
    // Owned by the frame and destroyed with it, unlike the plain pointer MaskItem_Edit, so a
    // pointer to it must not be kept longer than the frame.
    std::unique_ptr<TWClass_FieldDef> FFieldDef;
    QComboBox* FCBDicInpType = nullptr;
    QLabel* FLBDictionary = nullptr;
};
