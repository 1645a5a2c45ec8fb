#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_LogBoreholeDocumentsHeader;
class TWClass_SignOutLine;
struct TLogImagePageSettings;

// How the archive log pictures of an image log are cut and placed in the column: fixed margins,
// the left cut of a page image wider than the column, the horizontal placement, the header band
// and the frame of the picture area.
class TWClass_LogBoreholeDocuments : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LogBoreholeDocuments)

    enum : uint8_t
    {
        PropMaxWidthScale = 1,
        PropDisplayStatic = 2,
        PropPosLeft = 3,
        PropPosRight = 4,
        PropLogBoreholeDocumentsHeader = 5,
        PropCutLeft = 6,
        PropAlign = 7,
        PropSignOutLine = 8,
        PropAlignFull = 9,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TW_Borlex* source) override;
    // A stored placement outside its range becomes the default.
    void CheckPropertyValues() override;
    void AfterComplete() override;
    // "Document settings".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 47; }
    // The header node and the outline pen of the frame.
    void TreeViewUI_CreateChildNodes() override;

    bool MaxWidthScale() const { return GetPVBoolean(PropMaxWidthScale); }
    void SetMaxWidthScale(bool value) { SetPVBoolean(PropMaxWidthScale, value); }
    bool DisplayStatic() const { return GetPVBoolean(PropDisplayStatic); }
    void SetDisplayStatic(bool value) { SetPVBoolean(PropDisplayStatic, value); }
    int32_t PosLeft() const { return GetPVInt32(PropPosLeft); }
    void SetPosLeft(int32_t value) { SetPVInt32(PropPosLeft, value); }
    int32_t PosRight() const { return GetPVInt32(PropPosRight); }
    void SetPosRight(int32_t value) { SetPVInt32(PropPosRight, value); }
    int32_t CutLeft() const { return GetPVInt32(PropCutLeft); }
    void SetCutLeft(int32_t value) { SetPVInt32(PropCutLeft, value); }
    // 0 left, 1 centre, 2 right, 3 unfit (placed as left).
    uint8_t Align() const;
    void SetAlign(uint8_t value) { SetPVByte(PropAlign, value); }
    bool AlignFull() const { return GetPVBoolean(PropAlignFull); }
    void SetAlignFull(bool value) { SetPVBoolean(PropAlignFull, value); }
    TWClass_LogBoreholeDocumentsHeader* LogBoreholeDocumentsHeader() const;
    TWClass_SignOutLine* SignOutLine() const;

    // The settings of the page-image composition.
    TLogImagePageSettings PageSettings() const;

    // The largest useful CutLeft of the last drawn page (image width less the visible width).
    int32_t MaxCutLeft = 0;
};
