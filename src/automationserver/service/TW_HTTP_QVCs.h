#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_QVC_Elementar;

// The quick-settings form of a portal page: one template object per quick-view class, and the
// HTML before and after the section.
class TWClass_HTTP_QVCs : public TW_Borlex
{
    BORLEX_CLASS(TWClass_HTTP_QVCs)

    enum : uint8_t
    {
        ChildQVC_ScaleParamsVerScale = 1,
        ChildQVC_ScaleParamsHorScale = 2,
        ChildQVC_DataSeqRangeSelElement = 3,
        ChildQVC_TimeLineStartRelative = 4,
        ChildQVC_TimeLineAxisRange = 5,
        ChildQVC_SelectionSelElement = 6,
        PropBeforeQVC = 7,
        PropAfterQVC = 8,
    };

    void InitProperties() override;
    // "Quicksettings".
    QString GetUserClassName() const override;

    QString BeforeQVC() const { return GetPVString(PropBeforeQVC); }
    void SetBeforeQVC(const QString& value) { SetPVString(PropBeforeQVC, value); }
    QString AfterQVC() const { return GetPVString(PropAfterQVC); }
    void SetAfterQVC(const QString& value) { SetPVString(PropAfterQVC, value); }
    // The template object of a quick-view class number (447, 448, 467, 476, 492, 500), else none.
    TWClass_QVC_Elementar* TemplateOfClass(uint16_t classNumber) const;
};
