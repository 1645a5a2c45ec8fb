#pragma once

#include "agency/ui/TAgencyExchangeNode.h"
#include "gui/TBorlexMethodForm.h"

#include <memory>

class TBorlexButton;
class TBorlexImage;
class TBorlexLabel;
class TBorlexListView;

// The exchange frame: the archive database is chosen in the list, OK runs the command's step over
// the node's objects and shows the protocol. The windows only choose and show; the work is the
// headless walk (TAgencyExchangeRun) with the command's per-object step.
class TAgencyExchangeFrame : public TBorlexMethodForm
{
public:
    explicit TAgencyExchangeFrame(QWidget* parent = nullptr);
    ~TAgencyExchangeFrame() override;

    void CreateHintsAndTags() override;
    void InitMethod() override;
    bool AcceptWOMClass() override;

    void SelectDestination(const QString& databaseName);
    void ButtonOKClick();

    TBorlexListView* DBListView() const { return FDBListView; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    // The protocol lines of the last run.
    const QStringList& LastProtocol() const { return FLastProtocol; }

protected:
    virtual uint16_t CaptionText() const = 0;
    virtual uint16_t HelpText() const = 0;
    virtual uint16_t CancelText() const = 0;
    virtual int32_t IconIndex() const = 0;
    virtual bool NeedsQueryNode() const { return false; }
    virtual std::unique_ptr<TAgencyExchangeStep> CreateStep(TWClass_Database& destination) = 0;
    // After the protocol was shown.
    virtual void AfterRun(TAgencyExchangeStep& /*step*/) {}

    TAgencyExchangeNode FNode;

private:
    QString FDestinationName;
    QStringList FLastProtocol;
    TBorlexImage* FMethodIcon = nullptr;
    TBorlexLabel* FLBHelp = nullptr;
    TBorlexLabel* FLBDB = nullptr;
    TBorlexListView* FDBListView = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};
