#pragma once

#include "foundation/util/TW_TimeRange.h"
#include "graphics/documents/quickview/TW_QVC_Elementar.h"

// The quick setting of a time line's start counted back from today: so many periods of a kind.
class TWClass_QVC_TimeLineStartRelative : public TWClass_QVC_Elementar
{
    BORLEX_CLASS(TWClass_QVC_TimeLineStartRelative)

    static constexpr uint16_t ClassNumber = 448;

    enum : uint8_t
    {
        PropStartRelativeType = 1,
        PropStartRelative = 2,
        PropFrameHTML = 3,
    };

    void InitProperties() override;
    // "Time line presentation for the last ...".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 139; }
    int32_t ClassChangeMsg() const override { return 203; }

    // Two parameters: the number of units and the unit (0 minutes, 1 hours, 2 days, 3 months,
    // 4 and any other number years). Both are read before either is stored: a number that is not
    // whole or lies above 255 raises its error and changes nothing; another count of parameters
    // changes nothing.
    int32_t GetPortalParameterInfo(QStringList* list) const override;
    QString GetPortalName() const override;
    void AssignPortalParams(const QStringList& values) override;
    QString GetPortalFrameHTML() const override { return GetPVString(PropFrameHTML); }
    void SetPortalFrameHTML(const QString& text) override { SetPVString(PropFrameHTML, text); }

    TTimeRange StartRelativeType() const { return TTimeRange(GetPVByte(PropStartRelativeType)); }
    void SetStartRelativeType(TTimeRange value) { SetPVByte(PropStartRelativeType, uint8_t(value)); }
    uint32_t StartRelative() const { return GetPVWord32(PropStartRelative); }
    void SetStartRelative(uint32_t value) { SetPVWord32(PropStartRelative, value); }

protected:
    int32_t SelectorHelpID() const override { return 3697; }
};
