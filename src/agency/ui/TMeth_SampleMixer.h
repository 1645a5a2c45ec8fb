/*
 * Declares the window over a TSampleMixer. The mixer and the callback of the node are set by
 * AcceptWOMClass; until then FMixer is null.
 */
#pragma once

#include "gui/TBorlexMethodForm.h"

#include <memory>

class QListWidget;
class TBorlexButton;
class TBorlexImage;
class TBorlexLabel;
class TSampleMixer;

// "Mixed sample" of a project node: the project's mixed samples, created and deleted, and the
// samples each was mixed from, added and removed. The work is the headless TSampleMixer.
class TMeth_SampleMixer : public TBorlexMethodForm
{
public:
    explicit TMeth_SampleMixer(QWidget* parent = nullptr);
    // Defined in the source file, where TSampleMixer is complete; the unique_ptr cannot delete a
    // type that is only declared.
    ~TMeth_SampleMixer() override;

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;

    QListWidget* MixedSamples() const { return FLBxMixedSamples; }
    QListWidget* Samples() const { return FLBxSamples; }
    TBorlexButton* AddMixedSample() const { return FBtnAddMixedSample; }
    TBorlexButton* DeleteMixedSample() const { return FBtnDeleteMixedSample; }
    TBorlexButton* AddSample() const { return FBtnAddSample; }
    TBorlexButton* DeleteSample() const { return FBtnDeleteSample; }

private:
    // The row is a wish and is limited to the existing rows.
    void FillMixedSamples(int select);
    void ShowMixedSample();
    void SetButtons();
    // 0 when no mixed sample is current.
    int32_t ShownObjectID() const;
    void AddMixedSampleClick();
    void DeleteMixedSampleClick();
    void AddSampleClick();
    void DeleteSampleClick();

    std::unique_ptr<TSampleMixer> FMixer;
    // Taken from the node; may be empty, so it is tested before the call.
    std::function<void(const QString&)> FObjectTypeEntered;
    // The widgets are children in the Qt tree and are deleted with it, so these pointers own
    // nothing.
    TBorlexImage* FMethodIcon = nullptr;
    TBorlexLabel* FLBHelp = nullptr;
    QListWidget* FLBxMixedSamples = nullptr;
    QListWidget* FLBxSamples = nullptr;
    TBorlexButton* FBtnAddMixedSample = nullptr;
    TBorlexButton* FBtnDeleteMixedSample = nullptr;
    TBorlexButton* FBtnAddSample = nullptr;
    TBorlexButton* FBtnDeleteSample = nullptr;
};
