#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_SvzCodeTransformDictionaries;
class TWClass_SvzCodeTransformDictionary;

// The layer-description rules of one object conversion: rule dictionaries addressed by input
// kind, output kind and code list.
class TWClass_SvzCodeTransformer : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SvzCodeTransformer)

    enum : uint8_t
    {
        PropSvzCodeTransformDictionaries = 1,
    };

    void InitProperties() override;
    // "Transform layer data".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 168; }

    TWClass_SvzCodeTransformDictionaries* SvzCodeTransformDictionaries() const;
    // The first dictionary with the three names, each compared without regard to ASCII case.
    TWClass_SvzCodeTransformDictionary* GetDictionary(const QString& typeIn, const QString& typeOut,
                                                      const QString& tabName) const;
    // Appends the field pairs of a code-transformer file as rule dictionaries (the pair's table
    // name becomes the code list); what is there stays. A file that does not load raises.
    void ImportDictCodeTransformer(const QString& fileName);
};
