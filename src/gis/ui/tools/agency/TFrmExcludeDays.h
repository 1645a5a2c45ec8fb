#pragma once

#include "gui/TBorlexDlgForm.h"

#include <array>

class TBorlexButton;
class TBorlexDateEdit;
class TExcludeDates;

// The five excluded intervals of the groundwater calculation, each a start and an end date.
class TFrmExcludeDays : public TBorlexDlgForm
{
public:
    explicit TFrmExcludeDays(QWidget* parent = nullptr);

    // The set intervals in order, up to the first unset one.
    void ShowIntervals(const TExcludeDates& exclusions);
    // In order: an empty start unsets its interval and ends the reading; an empty end gives 0.
    void StoreIntervals(TExcludeDates& exclusions) const;

    std::array<TBorlexDateEdit*, 5> EdStart{};
    std::array<TBorlexDateEdit*, 5> EdEnde{};
    TBorlexButton* BtOK = nullptr;
    TBorlexButton* BtCancel = nullptr;
};

// Shows the form modally; on OK the edited intervals are stored, Cancel keeps them.
void EditExcludeDays(QWidget* owner, TExcludeDates& exclusions);
