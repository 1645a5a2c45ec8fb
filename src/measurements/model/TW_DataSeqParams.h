#pragma once

#include "foundation/model/TW_Borlex.h"

// The parameter list of a data-sequence element of the borehole log graphics. It always holds at
// least one parameter: an empty list (new or loaded) gets one. The parameters belong to the log
// graphics; until they are built, each keeps what it was loaded with.
class TWClass_DataSeqParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSeqParams)

    void InitProperties() override;
    // One parameter in an empty list; the sort positions follow the order.
    void CheckPropertyValues() override;
    // "Parameter list".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // The class of the parameters (class number 126).
    static const TW_MetaClass& ParameterClass();
    static constexpr uint16_t ParameterClassNumber = 126;
};
