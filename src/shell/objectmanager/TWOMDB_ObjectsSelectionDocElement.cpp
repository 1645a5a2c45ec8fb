/*
 * Presents one document as a tree node by passing caption, image, hint, id and menu on to the
 * owned ADCObject, with a neutral value while there is none.
 */
#include "shell/objectmanager/TWOMDB_ObjectsSelectionDocElement.h"

#include "documents/TW_DocumentItem.h"

BORLEX_CLASS_IMPL(TWOMDB_ObjectsSelectionDocElement, TWOM_Elementar)

TWOMDB_ObjectsSelectionDocElement::TWOMDB_ObjectsSelectionDocElement() = default;

// Defaulted here because destroying the unique_ptr needs the complete TWClass_DocumentItem, which
// the header only declares.
TWOMDB_ObjectsSelectionDocElement::~TWOMDB_ObjectsSelectionDocElement() = default;

int32_t TWOMDB_ObjectsSelectionDocElement::ClassImageIndex() const
{
    return ADCObject ? ADCObject->GetTreeViewImageIndex() : I_ADCNULL;
}

QString TWOMDB_ObjectsSelectionDocElement::GetUserClassName() const
{
    return ADCObject ? ADCObject->ADC_NAME() : QString();
}

QString TWOMDB_ObjectsSelectionDocElement::GetHint() const
{
    return ADCObject ? ADCObject->GetDocumentTypeName() : QString();
}

int32_t TWOMDB_ObjectsSelectionDocElement::ADC_ID() const
{
    return ADCObject ? ADCObject->ADC_ID() : 0;
}

void TWOMDB_ObjectsSelectionDocElement::CloseADCData()
{
    if (ADCObject) {
        ADCObject->UnLoadData();
        ADCObject->UnPrepareData();
    }
}

void TWOMDB_ObjectsSelectionDocElement::GetMethodList()
{
    if (ADCObject)
        CheckADCPreviewOrSpecialMethod(*ADCObject);
}
