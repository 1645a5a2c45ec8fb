#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// The header band of the first archive log picture, drawn above the pictures of an image log.
class TWClass_LogBoreholeDocumentsHeader : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LogBoreholeDocumentsHeader)

    enum : uint8_t
    {
        PropDrawHeader = 1,
        PropRepeatHeader = 2,
        PropUserSelection = 3,
        PropPosTop = 4,
        PropPosBottom = 5,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TW_Borlex* source) override;
    void AfterComplete() override;
    // "Header".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 188; }

    bool DrawHeader() const { return GetPVBoolean(PropDrawHeader); }
    void SetDrawHeader(bool value) { SetPVBoolean(PropDrawHeader, value); }
    // False: the header only on the first page.
    bool RepeatHeader() const { return GetPVBoolean(PropRepeatHeader); }
    void SetRepeatHeader(bool value) { SetPVBoolean(PropRepeatHeader, value); }
    // Cut PosTop and PosBottom rows off the band.
    bool UserSelection() const { return GetPVBoolean(PropUserSelection); }
    void SetUserSelection(bool value) { SetPVBoolean(PropUserSelection, value); }
    int32_t PosTop() const { return GetPVInt32(PropPosTop); }
    void SetPosTop(int32_t value) { SetPVInt32(PropPosTop, value); }
    int32_t PosBottom() const { return GetPVInt32(PropPosBottom); }
    void SetPosBottom(int32_t value) { SetPVInt32(PropPosBottom, value); }

    // Rows of the first picture's header band, set while the header image is built.
    int32_t Pixel = 0;
};
