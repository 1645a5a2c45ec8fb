#pragma once

#include "gui/TW3PropertyFrame.h"

#include <array>
#include <cstdint>

class QVBoxLayout;
class TBorlexEdit;
class TBorlexLabel;
class TWFRM_ZReihenfolge;

// What the pages of a whole cross section and of a whole site plan share: the name field, the four
// numbered work steps, the drawing order of the elements at the end of the page, and the question
// before the work is broken up into plain elements.
class TWFRM_SectionWork : public TW3PropertyFrame
{
public:
    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;

    TBorlexEdit* EDName() const { return FEDName; }

protected:
    TWFRM_SectionWork(QWidget* owner, const std::array<uint16_t, 4>& steps);
    // The page's column, where the owner adds its buttons below the steps.
    QVBoxLayout* Column() const { return FColumn; }
    // The drawing-order buttons, which close the column.
    void AddOrderFrame();
    TWFRM_ZReihenfolge* OrderFrame() const { return FSubFrameZReihe; }
    // The name the user left the field with, trailing blanks dropped.
    virtual void NameLeft(const QString& name) = 0;
    // The question whether the work is to be broken up: the two explanations, then whether to
    // proceed; No is the default. True for Yes.
    static bool ConfirmBreakUp(uint16_t caption, uint16_t what, uint16_t objects);

private:
    QVBoxLayout* FColumn = nullptr;
    TBorlexEdit* FEDName = nullptr;
    TBorlexLabel* FSteps[4] = {};
    TWFRM_ZReihenfolge* FSubFrameZReihe = nullptr;
};
