#pragma once

#include "gui/TBorlexSubForm.h"

#include <vector>

class TBorlexButton;
class TBorlexLabel;
class TBorlexListView;

// One entry of the document report's protocol of replacements.
struct TODTChangeProtocolEntry
{
    enum TMessageType : uint8_t
    {
        odtmt_Success = 0,
        odtmt_Warning = 1,
        odtmt_Error = 2,
    };
    TMessageType MessageType = odtmt_Success;
    QString Macro;
    QString MessageText;
    double SortValue = 0;
};

// The replacements the document report found, shown before it writes its file: one row per
// entry with its kind, macro and message, the counts of each kind, and the log saved as CSV on
// request. The entries are sorted as shown and keep the joined message texts a save makes.
class TDlg_ShowODTChangeProtocol : public TBorlexSubForm
{
public:
    explicit TDlg_ShowODTChangeProtocol(std::vector<TODTChangeProtocolEntry>& entries,
                                        QWidget* parent = nullptr);

    // The image of each kind: success, warning, error.
    static int32_t ImageOfType(TODTChangeProtocolEntry::TMessageType type);

    // Asks for a file and saves the log into it.
    void ButtonSaveClick();
    // One line per entry: message text (line breaks joined by a blank), list separator, macro.
    void SaveLog(const QString& fileName);

    TBorlexListView* LV() const { return FLV; }
    TBorlexLabel* L1() const { return FL1; }
    TBorlexLabel* L2() const { return FL2; }
    TBorlexLabel* L3() const { return FL3; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillList();

    std::vector<TODTChangeProtocolEntry>& FEntries;
    TBorlexListView* FLV = nullptr;
    TBorlexLabel* FL1 = nullptr;
    TBorlexLabel* FL2 = nullptr;
    TBorlexLabel* FL3 = nullptr;
    TBorlexButton* FButtonOK = nullptr;
};

// Shows the replacements modally, centred on the parent; true when the user goes on (OK).
bool ExecuteShowODTChangeProtocol(std::vector<TODTChangeProtocolEntry>& entries, QWidget* parent = nullptr);
