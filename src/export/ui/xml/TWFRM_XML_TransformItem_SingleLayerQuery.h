#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexSpeedButton;
class TWClass_Dictionary;

// One condition of the layer-query kind: the condition the data field is searched with and the
// code written when it holds (shown as the node caption).
class TWFRM_XML_TransformItem_SingleLayerQuery : public TW3PropertyFrame
{
public:
    explicit TWFRM_XML_TransformItem_SingleLayerQuery(QWidget* owner = nullptr);

    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EDConditions() const { return FEDConditions; }
    TBorlexEdit* EditDestKey() const { return FEditDestKey; }
    TBorlexSpeedButton* DictSearch() const { return FDictSearch; }
    TBorlexSpeedButton* DictWild() const { return FDictWild; }

    // The field the conditions test (the layer-query settings above) and its table (the nearest
    // table generator above; empty without one).
    QString SourceField() const;
    QString SourceTable() const;
    // The code list of that field in that table; none without field or dictionary.
    TWClass_Dictionary* FieldDictionary() const;

private:
    void SearchCode();
    void ShowResultList();

    TBorlexSpeedButton* FDictSearch = nullptr;
    TBorlexSpeedButton* FDictWild = nullptr;
    TBorlexEdit* FEDConditions = nullptr;
    TBorlexEdit* FEditDestKey = nullptr;
};
