#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

// One rule of a layer-description rule dictionary: the text looked for ("RE:" + pattern for a
// regular expression) and its replacement ("->" deletes what was found).
class TWClass_SvzCodeTransformItem : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SvzCodeTransformItem)

    enum : uint8_t
    {
        PropInputCode = 1,
        PropOutputCode = 2,
        PropAlternativField = 3,
        PropAlternativTranslation = 4,
        PropRemarks = 5,
    };

    void InitProperties() override;
    // InputCode + " --> " + OutputCode; "Code" while InputCode is empty.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }

    QString InputCode() const { return GetPVString(PropInputCode); }
    void SetInputCode(const QString& code) { SetPVString(PropInputCode, code); }
    QString OutputCode() const { return GetPVString(PropOutputCode); }
    void SetOutputCode(const QString& code) { SetPVString(PropOutputCode, code); }
    QString AlternativField() const { return GetPVString(PropAlternativField); }
    void SetAlternativField(const QString& field) { SetPVString(PropAlternativField, field); }
    // The other outputs of the same input in the dictionary, comma-separated; made by the
    // dictionary's value check.
    QString AlternativTranslation() const { return GetPVString(PropAlternativTranslation); }
    void SetAlternativTranslation(const QString& text) { SetPVString(PropAlternativTranslation, text); }
    QString Remarks() const { return GetPVString(PropRemarks); }
    void SetRemarks(const QString& remarks) { SetPVString(PropRemarks, remarks); }

    bool IsRegexRule() const;
    bool IsDeletionRule() const;
};
