#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QStringList>

// Which layers a click selects in.
enum TTargetModeEnum : uint8_t
{
    tm_AllLayers,
    tm_ActiveOnly,
    tm_TopMost,
};

// How clicks on the map select features.
class TWClass_VEZO_BehaviorSelection : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_BehaviorSelection)

    enum : uint8_t
    {
        PropInsertMode = 1,
        PropTargetMode = 2,
        PropGeometry = 3,
        PropColor = 4,
        PropShowOnlySelectionOutline = 5,
    };

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 179; }

    uint8_t TargetModeValue() const { return GetPVByte(PropTargetMode); }
    TTargetModeEnum TargetMode() const { return static_cast<TTargetModeEnum>(GetPVByte(PropTargetMode)); }
    void SetTargetMode(TTargetModeEnum mode) { SetPVByte(PropTargetMode, mode); }
    int32_t Color() const { return GetPVInt32(PropColor); }
    void SetColor(int32_t color) { SetPVInt32(PropColor, color); }
    bool ShowOnlySelectionOutline() const { return GetPVBoolean(PropShowOnlySelectionOutline); }
    void SetShowOnlySelectionOutline(bool on) { SetPVBoolean(PropShowOnlySelectionOutline, on); }

    // The three target texts in order.
    static void FillSelectionTargets(QStringList& list);
    // The mode whose text equals the text without regard to case; tm_AllLayers when none does.
    static TTargetModeEnum GetTargetModeEnumByName(const QString& text);
    // The position of the mode in the list; -1 for a stored value outside the three.
    int GetCurrentTargetModeIndex() const;
};
