#pragma once

#include "foundation/model/TW_Borlex.h"

#include <memory>

class TWClass_PaperSize;
class TWClass_PaperSizes;

// The paper of a graphic: its size (in centimetres) and the paper sizes the graphic offers. The
// legacy fields 1 to 4 are refreshed from the paper just before every store, so that older
// readers find the page there.
class TWClass_PageParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PageParams)

    enum : uint8_t
    {
        PropOldPageFormat = 1,
        PropOldPageLandscape = 2,
        PropPrevPageSizeX = 3,
        PropPrevPageSizeY = 4,
        PropPaperSize = 5,
        PropAllowQuickConfig = 6,
        PropPaperSizes = 7,
        PropQVC_AllowOrientationChange = 8,
    };

    TWClass_PageParams();
    ~TWClass_PageParams() override;

    void InitProperties() override;
    void AfterComplete() override;
    void AssignRuntime(const TW_Borlex* source) override;
    void BeforeTGStore() override;
    // "Page layout".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 60; }

    uint8_t OldPageFormat() const { return GetPVByte(PropOldPageFormat); }
    bool OldPageLandscape() const { return GetPVBoolean(PropOldPageLandscape); }
    int32_t PrevPageSizeX() const { return GetPVInt32(PropPrevPageSizeX); }
    int32_t PrevPageSizeY() const { return GetPVInt32(PropPrevPageSizeY); }
    TWClass_PaperSize* PaperSize() const;
    TWClass_PaperSizes* PaperSizes() const;
    // The paper size may be chosen in the quick configuration of a quick layout.
    bool AllowQuickConfig() const { return GetPVBoolean(PropAllowQuickConfig); }
    void SetAllowQuickConfig(bool value) { SetPVBoolean(PropAllowQuickConfig, value); }
    bool QVC_AllowOrientationChange() const { return GetPVBoolean(PropQVC_AllowOrientationChange); }
    void SetQVC_AllowOrientationChange(bool value) { SetPVBoolean(PropQVC_AllowOrientationChange, value); }

    // The paper in page units (tenths of a millimetre), rounded halves to even; writing stores
    // value / 100 centimetres.
    int32_t PageSizeX() const;
    void SetPageSizeX(int32_t value);
    int32_t PageSizeY() const;
    void SetPageSizeY(int32_t value);
    // The paper-format code of the page size, -1 for none.
    int32_t DefaultPageFormat() const;

    // One of the built-in formats 0 (A5) .. 5 (A0), turned for landscape; any other index changes
    // nothing.
    void SetDefaultPageSizes(int32_t formatIndex, bool landscape);
    // Keeps a copy of the paper before a change.
    void SetOldPaperSize();
    TWClass_PaperSize* OldPaperSize() const { return FOldPaperSize.get(); }
    // The page size before a change, set by whoever changes the paper.
    int32_t OldPageSizeX = 0;
    int32_t OldPageSizeY = 0;

private:
    std::unique_ptr<TWClass_PaperSize> FOldPaperSize;
};
