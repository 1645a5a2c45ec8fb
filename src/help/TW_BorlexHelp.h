#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// One topic of the online help: its help id (what the rest of the program knows: every class,
// command window and dialog names the id of its topic), its title and qualifying titles by text
// number, its image, whether it is shown, the window that illustrates it, and its child topics.
// The whole tree is built from the compiled topic table (see TW_BorlexHelpRoot).
class TW_BorlexHelp
{
public:
    TW_BorlexHelp() = default;
    virtual ~TW_BorlexHelp();
    TW_BorlexHelp(const TW_BorlexHelp&) = delete;
    TW_BorlexHelp& operator=(const TW_BorlexHelp&) = delete;

    int32_t HelpClassID = 0;
    // Text numbers; 0 for none.
    int32_t HelpClassNameID = 0;
    int32_t ParentNameProducer = 0;
    int32_t ParentNameProducer2 = 0;
    int32_t ImageIndex = -1;
    // The topic and its subtree are shown.
    bool Visible = false;
    // The class name of the window that illustrates the topic (empty: no picture), the mode it is
    // shown in, and the one panel of it to picture (empty: the whole window).
    QString HelpCtrlClass;
    uint8_t HelpCtrlClassMode = 0;
    QString HelpCtrlPanel;
    TW_BorlexHelp* ParentBorlex = nullptr;
    // The node of the topic in the help window's tree; none until the window added it.
    void* HelpNode = nullptr;

    qsizetype Count() const { return static_cast<qsizetype>(FItems.size()); }
    // The child at the position; a position out of range raises.
    TW_BorlexHelp* At(qsizetype index) const;
    // The topics of the subtree, this one included.
    int SummaryCount() const;
    // Appends the topic as a child of this one and returns it.
    TW_BorlexHelp* AddBorlexHelpClass(std::unique_ptr<TW_BorlexHelp> topic);
    TW_BorlexHelp* Insert(std::unique_ptr<TW_BorlexHelp> topic)
    {
        return AddBorlexHelpClass(std::move(topic));
    }
    TW_BorlexHelp* AtInsert(qsizetype index, std::unique_ptr<TW_BorlexHelp> topic);
    void FreeItem(const TW_BorlexHelp* topic);
    void FreeAll() { FItems.clear(); }

    // The title in the user's language; empty without one.
    QString HelpClassName() const;
    // The title with its qualifying titles: "Layer query file (Layer query - Borehole log)".
    QString ExtendedHelpClassName() const;
    // This topic or the first of its subtree (children in order, each before its own subtree)
    // with the id; hidden topics are found too. None.
    TW_BorlexHelp* FindHelpClassByID(int32_t id);
    // The list becomes the visible topics whose title contains searchBy (ignoring case; every one
    // for an empty text), in tree order; the subtree of a hidden topic is not visited.
    void ListViewFill(const QString& searchBy, std::vector<TW_BorlexHelp*>& list);
    // The levels below this topic (0 for a topic without children).
    int Depth() const;

private:
    void FillList(const QString& searchBy, std::vector<TW_BorlexHelp*>& list);

    std::vector<std::unique_ptr<TW_BorlexHelp>> FItems;
};

// The root topic (id 56, "Borlex Help"): creating it builds the whole tree from the topic table
// compiled from "syslib/help/topics.tsv". A topic whose row names a system setting ("EditUGLConfig")
// is shown, with its subtree, only while the setting is on.
class TW_BorlexHelpRoot : public TW_BorlexHelp
{
public:
    TW_BorlexHelpRoot();
};
