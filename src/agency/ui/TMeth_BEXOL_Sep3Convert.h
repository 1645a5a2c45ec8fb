#pragma once

#include "agency/ui/TAgencyExchangeNode.h"
#include "gui/TBorlexMethodForm.h"

#include <memory>

class TBorlexButton;
class TBorlexCheckBox;
class TBorlexImage;
class TBorlexLabel;
class TWClass_ObjectConvertConfig;

// "SEP conversion": the layer descriptions of a query's boreholes are converted from SEP1 to SEP3
// by the system's conversion configuration, offered for download when it is missing.
class TMeth_BEXOL_Sep3Convert : public TBorlexMethodForm
{
public:
    explicit TMeth_BEXOL_Sep3Convert(QWidget* parent = nullptr);
    ~TMeth_BEXOL_Sep3Convert() override;

    void CreateHintsAndTags() override;
    void InitMethod() override;
    bool AcceptWOMClass() override;

    void ButtonOKClick();

    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexCheckBox* Overwrite() const { return FOverwrite; }
    const QStringList& LastProtocol() const { return FLastProtocol; }

private:
    // The configuration file, downloaded when missing and the user agrees; false leaves OK disabled.
    bool LoadConfiguration();

    TAgencyExchangeNode FNode;
    std::unique_ptr<TWClass_ObjectConvertConfig> FConfig;
    QStringList FLastProtocol;
    TBorlexImage* FMethodIcon = nullptr;
    TBorlexLabel* FLBHelp = nullptr;
    TBorlexCheckBox* FOverwrite = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};
