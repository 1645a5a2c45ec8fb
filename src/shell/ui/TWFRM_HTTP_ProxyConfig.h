#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexLabel;
class TBorlexSpinEdit;

// The frame of the proxy settings: whether a proxy is used, and its server, port, user name and
// password (masked). The fields are enabled only while the proxy is used; texts are stored trimmed.
class TWFRM_HTTP_ProxyConfig : public TW3PropertyFrame
{
public:
    explicit TWFRM_HTTP_ProxyConfig(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexCheckBox* CbxUseProxy() const { return FCbxUseProxy; }
    TBorlexEdit* EdServer() const { return FEdServer; }
    TBorlexSpinEdit* EdPort() const { return FEdPort; }
    TBorlexEdit* EdUserName() const { return FEdUserName; }
    TBorlexEdit* EdPassword() const { return FEdPassword; }

private:
    TBorlexEdit* AddEdit(const QString& name, uint16_t caption, int top);
    void EnableFields();
    void Store();

    TBorlexCheckBox* FCbxUseProxy = nullptr;
    TBorlexEdit* FEdServer = nullptr;
    TBorlexSpinEdit* FEdPort = nullptr;
    TBorlexEdit* FEdUserName = nullptr;
    TBorlexEdit* FEdPassword = nullptr;
};
