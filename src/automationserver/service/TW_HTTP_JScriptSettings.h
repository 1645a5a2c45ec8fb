#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>
#include <memory>
#include <mutex>

class TWClass_HTTP_Templates;

// The script framework of the portal's pages: its folder, the master template, and the HTML
// templates loaded from the service's templates file on first use.
class TWClass_HTTP_JScriptSettings : public TW_Borlex
{
    BORLEX_CLASS(TWClass_HTTP_JScriptSettings)

    enum : uint8_t
    {
        PropJSPath = 1,
        PropHTMLMasterTemplate = 2,
    };

    TWClass_HTTP_JScriptSettings();
    ~TWClass_HTTP_JScriptSettings() override;

    void InitProperties() override;
    // "JavaScript Framework".
    QString GetUserClassName() const override;

    QString JSPath() const { return GetPVPathString(PropJSPath); }
    void SetJSPath(const QString& value) { SetPVPathString(PropJSPath, value); }
    QString HTMLMasterTemplate() const { return GetPVPathString(PropHTMLMasterTemplate); }
    void SetHTMLMasterTemplate(const QString& value) { SetPVPathString(PropHTMLMasterTemplate, value); }

    // Created on first access, loaded then from the templates file of the service above when
    // there is one. A damaged file raises, and the templates loaded before stay.
    TWClass_HTTP_Templates* Templates();
    void ReloadTemplates();

private:
    std::unique_ptr<TWClass_HTTP_Templates> LoadTemplates() const;

    std::unique_ptr<TWClass_HTTP_Templates> FTemplates;
    std::mutex FTemplatesLock;
};
