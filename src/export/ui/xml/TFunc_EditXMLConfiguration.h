#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

// Edits the XML templates in the property dialog; on OK the templates are written back to
// "XMLTemplates.wxc" of the configuration folder. A command without a window.
class TFunc_EditXMLConfiguration : public TBorlexMethodForm
{
public:
    explicit TFunc_EditXMLConfiguration(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

    // "Configure XML" for those who may edit the system, else "View XML configuration:".
    static QString DialogCaption(bool systemEdit);
};
