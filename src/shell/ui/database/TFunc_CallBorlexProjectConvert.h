#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

// Starts the outside project converter of the program-data folder and waits until it ends. It
// refuses while further command windows are open and reports a missing converter.
class TFunc_CallBorlexProjectConvert : public TBorlexMethodForm
{
public:
    explicit TFunc_CallBorlexProjectConvert(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    // The converter of the user language: "...DEU.exe" for German, "...ENG.exe" otherwise.
    static QString ConverterFileName();

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
};
