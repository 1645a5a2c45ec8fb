#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>
#include <memory>

class TWClass_EmbeddedLayoutLayer;
class TWClass_EmbeddedLayouts;

// A layout file whose elements are merged into the host layout on a drawing layer of their own.
class TWClass_EmbeddedLayout : public TW_Borlex
{
    BORLEX_CLASS(TWClass_EmbeddedLayout)

    enum : uint8_t
    {
        PropLayoutFileName = 1,
        PropIsActive = 2,
        PropForeGround = 3,
        PropFitToDestination = 4,
        PropLayoutLayer = 5,
        PropName = 6,
        PropAbsoluteFileName = 7,
        PropAddFrameQueries = 8,
    };

    TWClass_EmbeddedLayout();
    ~TWClass_EmbeddedLayout() override;

    void InitProperties() override;
    // Name, else the file name, else "Layout snippet".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override;
    int32_t ClassChangeMsg() const override { return 301; }

    QString LayoutFileName() const { return GetPVString(PropLayoutFileName); }
    void SetLayoutFileName(const QString& value) { SetPVString(PropLayoutFileName, value); }
    bool IsActive() const { return GetPVBoolean(PropIsActive); }
    void SetIsActive(bool value) { SetPVBoolean(PropIsActive, value); }
    bool ForeGround() const { return GetPVBoolean(PropForeGround); }
    void SetForeGround(bool value) { SetPVBoolean(PropForeGround, value); }
    bool FitToDestination() const { return GetPVBoolean(PropFitToDestination); }
    void SetFitToDestination(bool value) { SetPVBoolean(PropFitToDestination, value); }
    TWClass_EmbeddedLayoutLayer* LayoutLayer() const;
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString AbsoluteFileName() const { return GetPVString(PropAbsoluteFileName); }
    void SetAbsoluteFileName(const QString& value) { SetPVString(PropAbsoluteFileName, value); }
    bool AddFrameQueries() const { return GetPVBoolean(PropAddFrameQueries); }
    void SetAddFrameQueries(bool value) { SetPVBoolean(PropAddFrameQueries, value); }

    // The file of the nearest graphic document; empty outside one.
    QString HostFileName() const;
    QString GetRelativeLayoutFileName(const QString& fileName) const;
    QString GetAbsoluteLayoutFileName() const;
    void RefreshAbsoluteLayoutFileName();
    // Some child layout, at any depth, has the file (ignoring case); the own file is not compared.
    bool HasChildLayoutName(const QString& absoluteName) const;
    // The own file or that of a child layout at any depth is the file (ignoring case).
    bool DependingOn(const QString& absoluteName) const;
    void AddMessage(const QString& message);
    // The messages of the child layouts appended to the own one.
    void BuildSummaryMessage();
    // The copies of the embedded file's own embedded layouts; made on demand.
    TWClass_EmbeddedLayouts& ChildLayouts();
    const TWClass_EmbeddedLayouts* EmbeddedChildLayouts() const { return FEmbeddedChildLayouts.get(); }

    // Run-time state of the last embedding (not stored).
    int32_t CurrentLayerID = -1;
    QString CurrentMessage;

private:
    std::unique_ptr<TWClass_EmbeddedLayouts> FEmbeddedChildLayouts;
};
