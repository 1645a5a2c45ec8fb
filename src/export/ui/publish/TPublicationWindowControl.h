#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class IBorlexPublicationNode;
class TW_Borlex;
class TWClass_PublicationMethod;
class TWClass_PublicationMethods;

// What the "Publish and export" window decides, without widgets: the methods a node offers and
// which of them are listed, the selected method, the caption and state of the run button, the run
// itself and the automation start. The window binds its list, panel and buttons to it.
class TPublicationWindowControl
{
public:
    TPublicationWindowControl();
    ~TPublicationWindowControl();
    TPublicationWindowControl(const TPublicationWindowControl&) = delete;
    TPublicationWindowControl& operator=(const TPublicationWindowControl&) = delete;

    // Takes the node and fills the methods it offers; false (and nothing kept) without a node or
    // when the node has no database: the command does not open then.
    bool LoadNode(std::unique_ptr<IBorlexPublicationNode> node);
    IBorlexPublicationNode* Node() const { return FNode.get(); }
    TWClass_PublicationMethods& Methods() const { return *FMethods; }

    // The methods the list shows, in list order: those hidden by the user rights or the node's
    // query configuration are left out.
    QList<TWClass_PublicationMethod*> ListedMethods() const;
    // The method's position in the full list, which is its picture's index in the method images.
    int32_t ImageIndex(const TWClass_PublicationMethod* method) const;

    // None clears the selection.
    void Select(TWClass_PublicationMethod* method);
    TWClass_PublicationMethod* Selected() const { return FSelected; }
    // What the property panel shows: the selected method, else the list (its hint).
    TW_Borlex* FrameObject() const;

    // The run button: the selected method's caption ("Execute" without a selection) and whether
    // it may be pressed.
    QString RunCaption() const;
    bool RunEnabled() const;
    // A frame reported this change code: true when the run button is to be read again.
    static bool ReReadsRunButton(uint16_t notification, uint16_t changeCode);

    // Runs the selected method; true when the window is to close after it.
    bool Run();
    // The help topic of the selected method when above 0, else -1.
    int32_t HelpID() const;

    // The automation start: the parameter text ("Method=..." lines). For the method
    // "FeatureCollection" (any case) the shapefile method is selected, handed the text and
    // returned for the run; none for any other text. The text is kept either way: a window
    // started with one closes when idle.
    TWClass_PublicationMethod* PrepareAutomation(const QString& params);
    const QString& AutomationText() const { return FAutomationText; }

private:
    std::unique_ptr<IBorlexPublicationNode> FNode;
    std::unique_ptr<TWClass_PublicationMethods> FMethods;
    TWClass_PublicationMethod* FSelected = nullptr;
    QString FAutomationText;
};
