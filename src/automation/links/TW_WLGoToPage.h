#pragma once

#include "automation/links/TW_WLLinkPart.h"

#include <cstdint>

enum class TGoToPageAction : uint8_t
{
    gotopa_first = 0,
    gotopa_prev = 1,
    gotopa_next = 2,
    gotopa_last = 3,
};

// The target of a link to another page of the same layout.
class TWClass_WLGoToPage : public TW_WLLinkPart
{
    BORLEX_CLASS(TWClass_WLGoToPage)

    enum : uint8_t
    {
        PropGoToPageAction = 1,
        PropCreateImageOnly = 2,
    };

    void InitProperties() override;
    // "Change page".
    QString GetUserClassName() const override;

    // A stored value above 3 counts as the last page, as the page frame shows it.
    TGoToPageAction GoToPageAction() const;
    void SetGoToPageAction(TGoToPageAction value)
    {
        SetPVByte(PropGoToPageAction, static_cast<uint8_t>(value));
    }
    bool CreateImageOnly() const { return GetPVBoolean(PropCreateImageOnly); }
    void SetCreateImageOnly(bool value) { SetPVBoolean(PropCreateImageOnly, value); }
};
