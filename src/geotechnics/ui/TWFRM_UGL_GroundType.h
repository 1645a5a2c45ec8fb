/*
 * Ties a list of configured ground types to a mask that is rebuilt for the chosen one. The
 * structure, the record and the mask live here, while the mask editor is a Qt child that refers to
 * them. FreePropertyMask and BuildPropertyMask therefore handle the four as one unit.
 */
#pragma once

#include "geotechnics/grounddescriptions/editors/TUGLGroundTypeEditor.h"
#include "gui/TW3PropertyFrame.h"

#include <memory>

class QScrollArea;
class TBorlexCBDropDownList;
class TBorlexLabel;
class TBorlexMaskEditor;
class TWClass_Mask;
class TWClass_Record;
class TWClass_TableStructure;
class TWClass_UGL_Borehole;
class TWClass_UGL_Conf_GroundType;

// The page of a described ground type: the configured ground type chosen from its standard's list,
// and its property values in the mask the configuration builds for it.
class TWFRM_UGL_GroundType : public TW3PropertyFrame
{
public:
    explicit TWFRM_UGL_GroundType(QWidget* owner = nullptr);
    ~TWFRM_UGL_GroundType() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool showErrorMessage) override;
    void SetFrameEditMode(bool editMode) override;

    TBorlexLabel* LB1() const { return FLB1; }
    TBorlexCBDropDownList* CB1() const { return FCB1; }
    TBorlexMaskEditor* EditNote() const { return FEditNote; }
    // Valid until the mask is next rebuilt or freed; null while there is no mask. The same holds
    // for the structure below.
    TWClass_Record* LayerDataRecord() const { return FLayerDataRecord.get(); }
    TWClass_TableStructure* GroundTypeStructure() const { return FGroundTypeStructure.get(); }

private:
    void BuildPropertyMask();
    void FreePropertyMask();
    void MaskRecordChanged();
    void WriteBack();
    void CB1Change(int index);

    TWClass_UGL_Borehole* FParentBorehole = nullptr;
    std::unique_ptr<TUGLGroundTypeEditor> FEditor;
    // In the order of the items in FCB1, whose index selects from it.
    QList<TWClass_UGL_Conf_GroundType*> FChoices;
    TBorlexLabel* FLB1 = nullptr;
    TBorlexCBDropDownList* FCB1 = nullptr;
    QScrollArea* FMaskScrollbox = nullptr;
    // Owned by the scroll area, and deleted by hand ahead of the three objects below, which it
    // uses.
    TBorlexMaskEditor* FEditNote = nullptr;
    std::unique_ptr<TWClass_TableStructure> FGroundTypeStructure;
    std::unique_ptr<TWClass_Record> FLayerDataRecord;
    std::unique_ptr<TWClass_Mask> FUsedMask;
};
