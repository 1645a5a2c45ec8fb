#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QHash>
#include <QImage>

#include <cstdint>

class QBoxLayout;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPrinter;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTextBrowser;
class QTextDocument;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;
class TW_BorlexHelp;
class TW_BorlexHelper;

// The help window: the topic tree on the left above the title and full-text searches, the shown
// topic's text on the right with the picture of its illustrating window beside it (left when the
// picture is taller than wide, else above), back and forward through the visit history, a menu of
// the last viewed topics, printing and the download of the help package. A window of its own, not
// modal, at most one (kept by the help-window hook of HelpUiHooks). Every way to a topic selects
// its tree node; the tree's change shows it.
class TDlg_BorlexHelp : public TBorlexDlgForm
{
public:
    explicit TDlg_BorlexHelp(QWidget* parent = nullptr);
    ~TDlg_BorlexHelp() override;

    // Goes to the topic: its node (the first node when no topic has the id) is selected and shown,
    // added to the history; the tree gets the focus.
    void ShowHelp(int32_t helpClassId);
    // Goes to the topic when it has a node; addHistory says whether the visit is recorded.
    void TryGoToHelpID(int32_t newHelpId, bool addHistory);
    // The id of the shown topic; -1 for none.
    int32_t ShownHelpID() const;
    // The picture panel's mode: 0 at the left, 1 at the top.
    int CtlClassPanelMode() const { return FCtlClassPanelMode; }
    int CtlClassPanelSize() const { return FCtlClassPanelSize; }
    bool HasFormImage() const { return FHasFormImage; }
    // The picture as shown, with its 4-pixel frame; null without one.
    const QImage& FramedImage() const { return FFramedImage; }

    // Rebuilds the history menu from the visits, the second newest first (done before it opens).
    void MenuThemeHistPopup();
    // The print form of the shown topic: the caption line, the topic's extended name, the
    // picture, then the text.
    void FormatToPrint(const QTextDocument& shown, QTextDocument& print) const;

    QToolButton* TB_Prev() const { return FTB_Prev; }
    QToolButton* TB_Next() const { return FTB_Next; }
    QToolButton* BTThemeHist() const { return FBTThemeHist; }
    QToolButton* TB_Print() const { return FTB_Print; }
    QToolButton* TB_Update() const { return FTB_Update; }
    QToolButton* TB_Close() const { return FTB_Close; }
    QTreeWidget* HelpTV() const { return FHelpTV; }
    QTabWidget* PageControl() const { return FPageControl; }
    QLineEdit* EDSearchIndex() const { return FEDSearchIndex; }
    QListWidget* LVIndex() const { return FLVIndex; }
    QLineEdit* EdSearchRTF() const { return FEdSearchRTF; }
    QPushButton* BTSearchRTFStart() const { return FBTSearchRTFStart; }
    QListWidget* LVRTF() const { return FLVRTF; }
    QFrame* CtlClassPanel() const { return FCtlClassPanel; }
    QLabel* CtlClassImage() const { return FCtlClassImage; }
    QTextBrowser* LMDRE() const { return FLMDRE; }
    QMenu* MenuThemeHist() const { return FMenuThemeHist; }
    // The tree node of the topic; none when the topic is hidden or unknown.
    QTreeWidgetItem* NodeOf(int32_t helpId) const { return FNodes.value(helpId); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateTree(const TW_BorlexHelp& topic, QTreeWidgetItem* parent);
    TW_BorlexHelp* TopicOf(const QTreeWidgetItem* node) const;
    void SelectNode(QTreeWidgetItem* node);
    void HelpTVChange(QTreeWidgetItem* node);
    void ShowPicture(const QImage& picture);
    void ShowRTF(const TW_BorlexHelp& topic);
    void SetControlStatus();
    void LinkClick(const QUrl& url);
    void PrevClick();
    void NextClick();
    void FillIndex(const QString& searchText);
    void SearchRTFStart();
    void ShowHit(QListWidgetItem* item);
    void PrintClick();
    void UpdateClick();
    static TW_BorlexHelper* Helper();

    QToolButton* FTB_Prev = nullptr;
    QToolButton* FTB_Next = nullptr;
    QToolButton* FBTThemeHist = nullptr;
    QToolButton* FTB_Print = nullptr;
    QToolButton* FTB_Update = nullptr;
    QToolButton* FTB_Close = nullptr;
    QSplitter* FHorSplitter = nullptr;
    QSplitter* FSerachSplitter = nullptr;
    QTreeWidget* FHelpTV = nullptr;
    QTabWidget* FPageControl = nullptr;
    QLineEdit* FEDSearchIndex = nullptr;
    QListWidget* FLVIndex = nullptr;
    QLineEdit* FEdSearchRTF = nullptr;
    QPushButton* FBTSearchRTFStart = nullptr;
    QProgressBar* FFullTextProg = nullptr;
    QListWidget* FLVRTF = nullptr;
    QBoxLayout* FRightLayout = nullptr;
    QFrame* FCtlClassPanel = nullptr;
    QLabel* FCtlClassImage = nullptr;
    QTextBrowser* FLMDRE = nullptr;
    QMenu* FMenuThemeHist = nullptr;
    QHash<int32_t, QTreeWidgetItem*> FNodes;
    QImage FFramedImage;
    int FCtlClassPanelSize = 0;
    int FCtlClassPanelMode = 0;
    bool FAddToHistory = true;
    bool FShowFullTextResults = false;
    bool FHasFormImage = false;
};
