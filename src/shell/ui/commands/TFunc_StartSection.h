#pragma once

#include "gui/TBorlexMethodForm.h"

#include <cstdint>

// The cross section and the site plan of a query's objects: commands without a window that ask
// the main window to open the graphics window with the section (site plan) begun.
class TFunc_StartSection : public TBorlexMethodForm
{
public:
    explicit TFunc_StartSection(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    // Only an object-query node.
    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

protected:
    // The main window's code: 11 the cross section, 12 the site plan.
    virtual int32_t StartCode() const { return 11; }
};

class TFunc_StartLageplan : public TFunc_StartSection
{
public:
    explicit TFunc_StartLageplan(QWidget* parent = nullptr) : TFunc_StartSection(parent) {}

protected:
    int32_t StartCode() const override { return 12; }
};
