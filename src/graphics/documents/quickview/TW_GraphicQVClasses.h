#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TLTO_CalculatedLocTypeVars;
class TWClass_GraphicQVClass;
class TWClass_QVConfigs;

// The selector classes a layout offers, and at run time the live selectors made from them (the
// tree shows those as its children).
class TWClass_GraphicQVClasses : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GraphicQVClasses)

    static constexpr uint16_t ClassNumber = 445;

    TWClass_GraphicQVClasses();
    ~TWClass_GraphicQVClasses() override;

    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 189; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    void TreeViewUI_CreateChildNodes() override;

    TWClass_GraphicQVClass* QVClass(qsizetype index) const;
    TWClass_GraphicQVClass* AddQVClass(uint16_t classNumber);
    TWClass_QVConfigs* QVConfigs() const { return FQVConfigs.get(); }

    // The class number of the name (the registry's error for an unknown name) and the offered
    // class of that number; none.
    TWClass_GraphicQVClass* FindQVClass(const QString& className, uint16_t& classNumber) const;
    // Applies the quick-view settings of a portal request, one line per QLConfig value: the
    // selector (class number, or portal name) and its values. Lines that name no live selector or
    // carry no value are passed over.
    void SetPortalParams(const QStringList& lines);
    void AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars& calcVars);

    // One QLConfig line split at "~" (when there is one) or "+", parts trimmed and empty ones
    // dropped: the first part names the selector, every other part becomes the text after its
    // first "=" (empty without one). False for fewer than two parts.
    static bool SplitPortalParamLine(const QString& line, QString& selectorPart, QStringList& values);
    // The caption and image of a class number: of the class when the registry knows it, else
    // "unknown" and -1.
    static void ClassDisplayInfo(uint16_t classNumber, QString& caption, int32_t& imageIndex);
    // For a selector class: its portal parameter count (and their captions in list), caption and
    // image. An unknown number or a class that is no selector gives -1, "unknown" and image -1.
    static int32_t QVCElementInfo(uint16_t classNumber, QString& caption, int32_t& imageIndex,
                                  QStringList* list);

private:
    std::unique_ptr<TWClass_QVConfigs> FQVConfigs;
};
