#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

// Opens the agency's notification form for drilling projects ("ABVZVKQ.PDF" of the system library)
// with the desktop's program for PDF files. A command without a window: the handler binds the
// node (only project nodes offer it) and runs it at once.
class TFunc_ShowZVkQPDF : public TBorlexMethodForm
{
public:
    explicit TFunc_ShowZVkQPDF(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

    // The form's path in the system library folder.
    static QString FormPath();
};
