#pragma once

#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"

// The sign and symbol registries as the object types, dictionaries and layer pictures see them:
// the libraries of the translation types, loading by descriptor and the type and colour of a sign.
// A library that is not loaded gives the registry's defaults (the empty type), and white as colour.
class TSGN_SignLibraries : public IBorlexSignLibraries
{
public:
    QString GetSignTable(int32_t translationType) const override;
    QString GetSymbTable(int32_t translationType) const override;
    void LoadSignLib(const QString& name, bool ignoreException) override;
    void LoadSymbolLib(const QString& name, bool ignoreException) override;
    int32_t GetSignTypeByNumber(const QString& signTable, int32_t number) const override;
    uint32_t GetSignColorByNumber(const QString& signTable, int32_t number) const override;
    QString DefaultSignTable() const override;
    void SetVectorSign(TW_Borlex& sign, const QString& signTable, uint16_t signIndex, uint32_t signColor,
                       uint32_t backColor) const override;
    bool GetDrawSign(const TW_Borlex& sign, TDrawSign& drawSign) const override;
};
