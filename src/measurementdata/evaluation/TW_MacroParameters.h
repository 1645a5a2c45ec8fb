#pragma once

#include "foundation/model/TW_Borlex.h"
#include "measurementdata/evaluation/TW_MacroTypes.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TWClass_MacroParameter;

// The parameters of a macro, or the distinct parameter references of a parser, in order.
class TWClass_MacroParameters : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MacroParameters)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // None for an index outside the list.
    TWClass_MacroParameter* Parameter(qsizetype index) const;
    TWClass_MacroParameter* AddParameter();

    // The first parameter of the name, ignoring case; none.
    TWClass_MacroParameter* FindMacroParameter(const QString& parameter) const;
    // The first parameter with the same name and record condition; none.
    TWClass_MacroParameter* FindMacroParameter(const TWClass_MacroParameter& parameter) const;
    // Every parameter with the same name and record condition, in order.
    void ForEachSameMacroParameter(const TWClass_MacroParameter& parameter,
                                   const std::function<void(TWClass_MacroParameter&)>& visit) const;
    // The key that parameters of the same name and record condition (ignoring case) share.
    static QString SameParameterKey(const TWClass_MacroParameter& parameter);
    // Drops the keyed look-up; the next look-up builds it anew. The list's own changes of its size
    // and the renaming of a parameter drop it already.
    void ForgetLookup() const { FLookup.reset(); }
    // The first parameter whose token is exactly the text; none.
    TWClass_MacroParameter* FindParameterRelation(const QString& token) const;
    bool HasParametersState(TMacroParameterState state) const;
    bool HasParametersType(TMacroParameterType type) const;
    bool HasParametersFormat(TMacroParameterFormat format) const;
    // With ignoreTextParams only the parameters whose field is no text or memo field.
    void RemoveParametersByState(TMacroParameterState state, bool ignoreTextParams);
    void RemoveParametersByType(TMacroParameterType type);
    void FormatValues();
    // Every parameter with a value lies below the detection limit and has no B format (true
    // when no parameter has a value).
    bool HasOnlyDetectionLimits() const;
    // Of the parameters with a value below the detection limit and no B format: the smallest
    // (the largest limit) and the largest (the smallest limit) negative value; 0 for none.
    double GetMinBelowDetectionValue() const;
    double GetMaxBelowDetectionValue() const;
    // Some parameter is bound to a text or memo field.
    bool HasTextParameter() const;

private:
    // The parameters' indexes by name and by name and record condition (both ignoring case), so
    // that a parser with many distinct tokens finds each in constant time. Built for the list's
    // size at the time: a look-up in a list of another size builds it anew.
    struct TLookup
    {
        qsizetype Count = -1;
        QHash<QString, std::vector<qsizetype>> ByName;
        QHash<QString, std::vector<qsizetype>> ByNameAndCondition;
    };
    const TLookup& Lookup() const;
    mutable std::unique_ptr<TLookup> FLookup;
};
