#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

class TBorlexStringList;
class TWClass_ParameterView;

// The display units of a field definition, one view per unit. Each unit system is listed by at
// most one view; a unit system listed by none shows the field's basic unit. Unit symbols should
// differ ignoring case (IsUniqueUnits checks it, nothing enforces it).
class TWClass_ParameterViews : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ParameterViews)

    void InitProperties() override;
    // "Display units".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Only while a unit of the field's unit type is still free.
    bool BeforeUserAddCollectionItem() override;

    qsizetype ViewCount() const;
    // None for an index outside the list or an item of another class.
    TWClass_ParameterView* View(qsizetype index) const;

    // The first view that lists the GUID exactly; none.
    TWClass_ParameterView* GetByUnitSystemGUID(const QString& guid) const;
    // That view's unit symbol; "Basic unit" without one.
    QString GetUnitSymbolByUnitSystemGUID(const QString& guid) const;
    // True when no view lists the GUID.
    bool IsUnitSystemAvailable(const QString& guid) const;
    // Moves the unit system to the view with exactly this symbol; without such a view the unit
    // system shows the basic unit.
    void SetUnitSystem(const QString& unitSymbol, const QString& unitSystemGUID);
    // Removes the GUID from every view.
    void DeleteUnitSystem(const QString& unitSystemGUID);
    // "Basic unit", then every view's symbol in order.
    void GetSymbolList(TBorlexStringList& list) const;
    // True when the process-wide conversion system converts the unit into every view's symbol.
    bool IsConvertable(const QString& sourceUnit) const;
    // False outside a field definition, and with the first symbol used twice (ignoring case).
    bool IsUniqueUnits(QString& duplicateSymbol) const;
    // The first unit of the basic unit's unit type that neither the field nor a view uses
    // (ignoring case); empty outside a field definition or when all are used.
    QString GetFirstFreeUnitSymbol() const;

private:
    // The symbols the field shows: its basic unit, then every view's symbol.
    QStringList GetUnitSymbols(const QString& basicUnit) const;
};
