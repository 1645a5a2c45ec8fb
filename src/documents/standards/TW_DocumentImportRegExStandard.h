#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The kind of a file-name import standard.
enum class TDIRSType : uint8_t
{
    dirs_Depth = 0,    // depth-related documents (core photographs): object, depth from, depth to
    dirs_standard = 1, // general documents: object and a suffix
};

// The group names a standard's expression captures (compared in lower case, see
// TWClass_DocImportDepths::ProcessExpression).
inline constexpr char16_t DocImportGroupObjectName[] = u"OBJECTNAME";
inline constexpr char16_t DocImportGroupDepthFrom[] = u"DEPTHFROM";
inline constexpr char16_t DocImportGroupDepthTo[] = u"DEPTHTO";
inline constexpr char16_t DocImportGroupSuffix[] = u"SUFFIX";

// A file-name import standard: a named regular expression whose named groups read the object
// (and for core photographs the depth interval) from the names of files imported at once.
class TWClass_DocumentImportRegExStandard : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DocumentImportRegExStandard)

    enum : uint8_t
    {
        PropName = 1,
        PropRegEx = 2,
        PropExample = 3,
        PropIsDefault = 4,
        PropDIRSType = 5,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // The name, else "Import format".
    QString GetUserClassName() const override;
    void SetUserClassName(const QString& name) override { SetName(name); }
    int32_t ClassImageIndex() const override { return 50; }
    TWVariant GetSortValue() const override;
    // Valid when the expression names the groups its kind needs (anywhere, without regard to
    // case); else 5567 (depth) or 8733 (general).
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString RegEx() const { return GetPVString(PropRegEx); }
    void SetRegEx(const QString& value) { SetPVString(PropRegEx, value); }
    QString Example() const { return GetPVString(PropExample); }
    void SetExample(const QString& value) { SetPVString(PropExample, value); }
    bool IsDefault() const { return GetPVBoolean(PropIsDefault); }
    void SetIsDefault(bool value) { SetPVBoolean(PropIsDefault, value); }
    TDIRSType DIRSType() const;
    void SetDIRSType(TDIRSType value) { SetPVByte(PropDIRSType, static_cast<uint8_t>(value)); }

    // The parameter keys of a match result of this kind, in their fixed order: depth to, depth
    // from for depth standards; the suffix for general ones.
    QStringList ParameterKeys() const;
};
