#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_InputMaskRegistrationItem;

// The registered mask files of the mask registration.
class TWClass_InputMaskRegistrationItems : public TW_Borlex
{
    BORLEX_CLASS(TWClass_InputMaskRegistrationItems)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Input forms".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 470; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    TWClass_InputMaskRegistrationItem* Item(qsizetype index) const;
    // The first item with the descriptor (case ignored); none when absent.
    TWClass_InputMaskRegistrationItem* ItemByDescriptor(const QString& descriptor) const;
};
