#pragma once

#include "logs/ui/TLogTablePage.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

// The page of one result curve of a time-line chart: its name, the kind of result its owner
// offers, the level (or the tolerance under a generator), the side of the band and whether its
// line, symbols and legend entry are shown.
class TWFRM_CurveVisualResult : public TLogTablePage
{
public:
    explicit TWFRM_CurveVisualResult(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

    // One kind of result: its text number and the stored calculation mode.
    struct TResultKind
    {
        uint16_t Text;
        uint8_t Mode;
    };
    // The kinds offered below an owner of that class number (0: neither a regression nor a
    // generator).
    static std::vector<TResultKind> OfferedKinds(uint16_t ownerClassNumber);

    void SetupEdits() override;

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void ShowHelpValues() override;

private:
    bool UnderGenerator() const;
    void ShowContext(bool generator);
};
