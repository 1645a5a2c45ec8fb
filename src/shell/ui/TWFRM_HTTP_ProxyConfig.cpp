#include "shell/ui/TWFRM_HTTP_ProxyConfig.h"

#include "foundation/net/TW_HTTP_ProxyConfig.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

TWFRM_HTTP_ProxyConfig::TWFRM_HTTP_ProxyConfig(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(220, 208);
    FCbxUseProxy = new TBorlexCheckBox(FindFramePanel());
    FCbxUseProxy->setObjectName(u"cbx_UseProxy"_s);
    FCbxUseProxy->setText(LocalizedString(1711));
    FCbxUseProxy->move(8, 4);
    FCbxUseProxy->adjustSize();
    FEdServer = AddEdit(u"Server"_s, 1716, 30);
    auto* portLabel = new TBorlexLabel(FindFramePanel());
    portLabel->setObjectName(u"lbl_Port"_s);
    portLabel->move(8, 74);
    portLabel->SetCaption(LocalizedStringColon(5952));
    FEdPort = new TBorlexSpinEdit(FindFramePanel());
    FEdPort->setObjectName(u"ed_Port"_s);
    FEdPort->setGeometry(8, 92, 90, 21);
    FEdPort->SetSpinValueType(vtInteger);
    FEdPort->SetMinValue(0);
    FEdPort->SetMaxValue(65535);
    FEdUserName = AddEdit(u"UserName"_s, 3001, 118);
    FEdPassword = AddEdit(u"Password"_s, 2503, 162);
    FEdPassword->setEchoMode(QLineEdit::Password);
    connect(FCbxUseProxy, &QCheckBox::toggled, this, [this] {
        EnableFields();
        Store();
    });
    for (TBorlexEdit* edit : {FEdServer, FEdUserName, FEdPassword})
        connect(edit, &QLineEdit::textChanged, this, [this] { Store(); });
    connect(FEdPort->Editor(), &QLineEdit::textChanged, this, [this] { Store(); });
}

TBorlexEdit* TWFRM_HTTP_ProxyConfig::AddEdit(const QString& name, uint16_t caption, int top)
{
    auto* label = new TBorlexLabel(FindFramePanel());
    label->setObjectName(u"lbl_"_s + name);
    label->move(8, top);
    label->SetCaption(LocalizedStringColon(caption));
    auto* edit = new TBorlexEdit(FindFramePanel());
    edit->setObjectName(u"ed_"_s + name);
    edit->setGeometry(8, top + 18, 204, 21);
    return edit;
}

void TWFRM_HTTP_ProxyConfig::SetupEdits()
{
    const auto* proxy = dynamic_cast<const TWClass_HTTP_ProxyConfig*>(FPropBorlex);
    if (!proxy)
        return;
    FCbxUseProxy->setChecked(proxy->UseProxy());
    FEdServer->setText(proxy->ProxyServer());
    FEdPort->SetIntValue(proxy->ProxyPort());
    FEdUserName->setText(proxy->ProxyUserName());
    FEdPassword->setText(proxy->DecodedProxyPassword());
    EnableFields();
}

void TWFRM_HTTP_ProxyConfig::EnableFields()
{
    const bool use = FCbxUseProxy->isChecked() && ShowEnabled();
    for (QWidget* field : std::initializer_list<QWidget*>{FEdServer, FEdPort, FEdUserName, FEdPassword})
        field->setEnabled(use);
}

void TWFRM_HTTP_ProxyConfig::Store()
{
    auto* proxy = dynamic_cast<TWClass_HTTP_ProxyConfig*>(FPropBorlex);
    if (InSetup() || !proxy)
        return;
    proxy->SetUseProxy(FCbxUseProxy->isChecked());
    proxy->SetProxyServer(FEdServer->text().trimmed());
    proxy->SetProxyPort(static_cast<uint16_t>(FEdPort->CheckedIntValue()));
    proxy->SetProxyUserName(FEdUserName->text().trimmed());
    proxy->SetDecodedProxyPassword(FEdPassword->text().trimmed());
    PropertyChange(0);
}
