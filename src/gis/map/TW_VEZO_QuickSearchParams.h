#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QStringList>

#include <vector>

class TW_GisShape;
class TWClass_VEZO_LayerElementarVector;

// The quick search of a vector layer: the field offered and whether it is on.
class TWClass_VEZO_QuickSearchParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_QuickSearchParams)

    enum : uint8_t
    {
        PropSearchField = 1,
        PropUseQuickSearch = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 322; }

    QString SearchField() const { return GetPVString(PropSearchField); }
    void SetSearchField(const QString& field) { SetPVString(PropSearchField, field); }
    bool UseQuickSearch() const { return GetPVBoolean(PropUseQuickSearch); }
    void SetUseQuickSearch(bool on) { SetPVBoolean(PropUseQuickSearch, on); }

    // The vector layer the settings belong to; none outside one.
    TWClass_VEZO_LayerElementarVector* OwningLayer() const;
    // The owning layer's field names; empty without one.
    void GetFieldNames(QStringList& list) const;
    bool CanQuickSearch() const;
    // Every value of the search field with its shape (duplicates kept).
    void UpdatePrefetchedFieldValues(QStringList& values, std::vector<TW_GisShape*>& shapes) const;
    // Shows the found shape as the user's quick-search preferences say: selected alone in the
    // active layer (the map's selection notice follows), centred at the preferred zoom, flashed.
    // Nothing without a map or shape.
    void DoQuickSearch(TW_GisShape* shape) const;
};
