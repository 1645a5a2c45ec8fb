#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

#include <memory>

class TWClass_DocumentItem;

// One selected document; the node owns the document item.
class TWOMDB_ObjectsSelectionDocElement : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMDB_ObjectsSelectionDocElement)

    TWOMDB_ObjectsSelectionDocElement();
    ~TWOMDB_ObjectsSelectionDocElement() override;
    // The document's tree image; I_ADCNULL without document.
    int32_t ClassImageIndex() const override;
    QString GetUserClassName() const override;
    // The document's type name.
    QString GetHint() const override;
    QString GetDetails() const override { return GetHint(); }
    bool IsDocument() const override { return ADCObject != nullptr; }
    int32_t ADC_ID() const override;
    TWClass_DocumentItem* GetADCObject() const override { return ADCObject.get(); }
    void CloseADCData() override;
    void GetMethodList() override;

    std::unique_ptr<TWClass_DocumentItem> ADCObject;
};
