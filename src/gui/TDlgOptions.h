#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QStringList>

#include <cstdint>

class TBorlexCxTreeList;

// Up to 32 options as a check list; option n stands for bit n.
class TDlgOptions : public TBorlexDlgForm
{
public:
    TDlgOptions(const QString& caption, const QStringList& optionCaptions, uint32_t options,
                QWidget* parent = nullptr);

    TBorlexCxTreeList* TreeList() const { return FTreeList; }
    uint32_t Options() const;

private:
    TBorlexCxTreeList* FTreeList = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};

// True only on OK with bits other than the given ones; the bits are then returned.
bool OptionsDialog(const QString& caption, const QStringList& optionCaptions, uint32_t& options);
