#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_BorlexCxView;
class TWClass_BorlexCxViews;

// The saved views of one data grid with the name of the current one, stored as one binary value
// of the per-user registry ("Borlex-BorlexCxUserView" 1.0).
class TWClass_BorlexCxUserView : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexCxUserView)

    enum : uint8_t
    {
        PropRelationName = 1,
        PropViews = 2,
        PropLastView = 3,
    };

    void InitProperties() override;
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Refuses a stream of another identifier or version.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;

    QString RelationName() const { return GetPVString(PropRelationName); }
    void SetRelationName(const QString& name) { SetPVString(PropRelationName, name); }
    TWClass_BorlexCxViews* Views() const;
    // Empty: the automatic view is current.
    QString LastView() const { return GetPVString(PropLastView); }
    void SetLastView(const QString& name) { SetPVString(PropLastView, name); }

    // The automatic view, added when missing.
    TWClass_BorlexCxView* DefaultViewNeeded();
    // The view named LastView when it exists, else the automatic view.
    TWClass_BorlexCxView* ViewNeeded();
    // The automatic view for an empty name; else the named view, added when missing.
    TWClass_BorlexCxView* ViewNeeded(const QString& viewName);
    // Names compared ignoring case; none.
    TWClass_BorlexCxView* FindView(const QString& viewName) const;
    void DeleteView(const QString& viewName);
};
