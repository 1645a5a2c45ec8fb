#pragma once

#include "foundation/model/TW_Borlex.h"
#include "geotechnics/analysis/TW_TorvidO_ModelNorm.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"

#include <QString>

#include <cstdint>

class QRect;
class TWClass_BorlexObject;
class TWClass_InputPropertiesValuesCollection;
class TWClass_TorvidO_Analyses;
class TWClass_Torvid_FoundationType;
class TWO_DeviceContext;

// The foundation ("action" in the kernel's words) whose bearing behaviour the kernel computes: the
// class data of the foundation objects. A generator holds what the user designs and goes to the
// kernel; a result holds a computed variant and shows its values read-only. Predefined foundations
// of a foundation type are generators too.
class TWClass_TorvidO_Foundation : public TW_Borlex, public ITorvidAnalysesOwner, public IInputValueSectionsOwner
{
    BORLEX_CLASS(TWClass_TorvidO_Foundation)

    enum : uint8_t
    {
        PropName = 1,
        PropGUID = 2,
        PropInputPropertiesValues = 3,
        PropSubInputPropertyValues = 4,
        PropFoundationTypeGUID = 5,
        PropComment = 6,
        PropTreeName = 7,
        PropTorvidO_Analyses = 8,
        PropUnitSystemGUID = 9,
        PropIsConfigCustom = 10,
        PropVariationName = 11,
        PropFullName = 12,
        PropConfigVersion = 13,
    };

    // Bit of the preview options: the plan view of the can below the side view.
    static constexpr int32_t PreviewPlanView = 1;

    void InitProperties() override;
    // A generator its name ("untitled" without), a result its tree name or else its name.
    QString GetUserClassName() const override;
    // The foundation type's name.
    QString GetFrameMainCaption() const override;
    int32_t ClassImageIndex() const override { return IsProjectTemplate ? 97 : 341; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // The analyses of a generator; the sections where the type has them.
    void TreeViewUI_CreateChildNodes() override;
    bool TreeViewUI_NodeHasChildren() const override;

    // The hooks of the location object whose class data the foundation is.
    void WObjectClassData_AfterLoad() override;
    void WObjectClassData_AfterCreate(bool createCopy) override;
    void WObjectClassData_SetName(const QString& newName) override;
    QString WObjectClassData_GetVersion() const override { return ConfigVersion(); }
    void WObjectClassData_SetVersion(const QString& version) override;

    // A spudcan type draws its sketch: the plan view where the editor asks for it (mode 1).
    bool HasClassEditPreview() const override;
    void DrawClassEditPreview(QPainter& painter, const QRect& rect, int32_t mode) override;

    // ITorvidAnalysesOwner
    TTorvidAnalysesOwnerKind AnalysesOwnerKind() const override { return TTorvidAnalysesOwnerKind::taok_foundation; }
    // Inside a foundation type, or an object whose "OBJECTOPT" is 1.
    bool IsGenerator() const override;
    void PrepareObjectProperties() override { PrepareProperties(); }
    bool FoundationTypeGUID(QString& guid) const override;

    // IInputValueSectionsOwner
    bool SectionsEditable() const override { return IsGenerator(); }
    QString SectionsCaption() const override;
    void SectionSetAdded() override { PrepareProperties(); }

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& value) { SetPVString(PropGUID, value); }
    QString FoundationTypeGUID() const { return GetPVString(PropFoundationTypeGUID); }
    void SetFoundationTypeGUID(const QString& value) { SetPVString(PropFoundationTypeGUID, value); }
    QString Comment() const { return GetPVString(PropComment); }
    QString TreeName() const { return GetPVString(PropTreeName); }
    void SetTreeName(const QString& value) { SetPVString(PropTreeName, value); }
    QString UnitSystemGUID() const { return GetPVString(PropUnitSystemGUID); }
    void SetUnitSystemGUID(const QString& value) { SetPVString(PropUnitSystemGUID, value); }
    bool IsConfigCustom() const { return GetPVBoolean(PropIsConfigCustom); }
    void SetIsConfigCustom(bool value) { SetPVBoolean(PropIsConfigCustom, value); }
    QString VariationName() const { return GetPVString(PropVariationName); }
    void SetVariationName(const QString& value) { SetPVString(PropVariationName, value); }
    QString FullName() const { return GetPVString(PropFullName); }
    void SetFullName(const QString& value) { SetPVString(PropFullName, value); }
    QString ConfigVersion() const { return GetPVString(PropConfigVersion); }
    void SetConfigVersion(const QString& value) { SetPVString(PropConfigVersion, value); }

    TWClass_InputPropertiesValues* InputPropertiesValues() const;
    TWClass_InputPropertiesValuesCollection* SubInputPropertyValues() const;
    TWClass_TorvidO_Analyses* TorvidO_Analyses() const;
    // The type of FoundationTypeGUID in the foundation classes of the analysis configuration.
    TWClass_Torvid_FoundationType* GetFoundationType() const;
    // The location object whose class data the foundation is; none.
    TWClass_BorlexObject* EnclosingObject() const;

    // A generator of a known type takes the values its analyses' norms ask of the type (main set)
    // and of its sections; a result shows the whole configured list read-only.
    void PrepareProperties();
    void SetupUnitSystem();
    void UNITS_GRAPHIC_UnitSystemConvert(const QString& unitSystemGUID);
    // The main set's variations, times the sections' where the type has sections.
    int VariationCount() const;
    // "LONGNAME" and "SHORTNAME" of the object the user class name, "RESOBJNAME" the tree name.
    void RefreshFieldContentOnSVObject();
    // The foundation's part of the kernel input: a generator ("ActionGenerator") or a result
    // ("Action") with the type, the values and one element per section. Nothing for an unknown type.
    void TorvidXML(_xmlNode* parent, bool useActionInAnalysisName, bool writeAnalysisResult) const;
    // The side view of a spudcan and, with PreviewPlanView, its plan view, in the rectangle with
    // the context's pen.
    void DrawSpudcanPreview(TWO_DeviceContext& dc, const QRect& rect, int32_t options) const;

    // The loaded object had no analysis list, so the declaration made one.
    bool AnalysesAdded = false;
    // Shown as a template of the project's analyses.
    bool IsProjectTemplate = false;

private:
    void MigrateOldSpudcan();
};

// The predefined foundations of a foundation type.
class TWClass_TorvidO_Foundations : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TorvidO_Foundations)

    void InitProperties() override;
    // "Pre-defined foundations".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 374; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    TWClass_TorvidO_Foundation* Item(qsizetype index) const;
};
