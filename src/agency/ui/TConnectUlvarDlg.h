#pragma once

#include "agency/ui/TAgencyExchangeNode.h"
#include "gui/TBorlexMethodForm.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class TBorlexButton;
class TBorlexGroupBox;
class TBorlexImage;
class TBorlexLabel;
class TBorlexPageControl;
class TBorlexSpeedButton;
class TUlvarExchange;

// "ULVAR data exchange" of an object-query node: six actions on three pages, each with its file
// and its OK button, which is enabled once the file is chosen. The work is TUlvarExchange.
class TConnectUlvarDlg : public TBorlexMethodForm
{
public:
    enum TUlvarAction : uint8_t
    {
        uaExportGenerals,
        uaExportWithoutTransponder,
        uaImportFieldValues,
        uaImportTransponders,
        uaImportStateWithLevel,
        uaImportStateWithoutLevel,
        uaActionCount,
    };

    explicit TConnectUlvarDlg(QWidget* parent = nullptr);
    ~TConnectUlvarDlg() override;

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void SetControlStatus() override;
    int32_t GetHelpID() const override { return 5299; }

    // The file dialog of the action; a cancelled dialog keeps the previous choice.
    void ChooseFileClick(TUlvarAction action);
    // The file of the action as the dialog would give it.
    void SetActionFile(TUlvarAction action, const QString& fileName);
    void OKClick(TUlvarAction action);

    TBorlexPageControl* PageControl() const { return FPageControl; }
    TBorlexSpeedButton* ChooseButton(TUlvarAction action) const { return FActions[action].Choose; }
    TBorlexButton* OKButton(TUlvarAction action) const { return FActions[action].OK; }
    TBorlexLabel* FileLabel(TUlvarAction action) const { return FActions[action].File; }
    const QStringList& LastProtocol() const { return FLastProtocol; }

private:
    struct TActionControls
    {
        TBorlexGroupBox* Group = nullptr;
        TBorlexLabel* Choice = nullptr;
        TBorlexLabel* File = nullptr;
        TBorlexSpeedButton* Choose = nullptr;
        TBorlexButton* OK = nullptr;
        QString FileName;
    };
    void ImportFieldValues(const QString& descriptor, const QString& fileName);

    TAgencyExchangeNode FNode;
    std::unique_ptr<TUlvarExchange> FExchange;
    std::array<TActionControls, uaActionCount> FActions;
    QStringList FLastProtocol;
    TBorlexImage* FMethodIcon = nullptr;
    TBorlexLabel* FTracingCaption = nullptr;
    TBorlexLabel* FLBHelp = nullptr;
    TBorlexPageControl* FPageControl = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
