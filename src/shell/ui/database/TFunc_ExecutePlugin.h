#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QPoint>
#include <QPointer>
#include <QString>

class TDlg_PluginProcess;
class TPluginProcess;
struct TW3_PluginReferenz;

// Runs a plug-in of the main INI file on the node it was started on: a plug-in server gets the
// node's parameter text over D-Bus; a plug-in program is started with the position, the node and
// the node's arguments, optionally waited for with a dialog.
class TFunc_ExecutePlugin : public TBorlexMethodForm
{
public:
    explicit TFunc_ExecutePlugin(QWidget* parent = nullptr);
    ~TFunc_ExecutePlugin() override;

    void InitMethod() override;
    void DoneMethod() override;
    bool AcceptWOMClass() override;
    void AssignStartParams(TW_Borlex* params) override;
    void ExecuteModalOK(bool& treeFocus) override;

    // The plug-in of the command; none without a plug-in command record.
    TW3_PluginReferenz* Plugin() const;
    // The node the plug-in works on (the expanded node of an automatic start, else the bound one).
    TWOM_Elementar* Node() const { return FNode; }
    QPoint ExpandingPos() const { return FExpandingPos; }
    // The text a plug-in server receives.
    QString ServerParams(int32_t left, int32_t top) const;
    // The program's arguments: the module (a single blank without one), Left, Top, the node id and
    // the node's own arguments.
    QStringList ProgramArguments(int32_t left, int32_t top) const;

private:
    // The waited-for program ended or the user stopped waiting.
    void PluginEnded();

    QString FInParams;
    QPoint FExpandingPos{-1, -1};
    TWOM_Elementar* FNode = nullptr;
    QPointer<TDlg_PluginProcess> FPluginProcessDialog;
    QPointer<TPluginProcess> FPluginProc;
};
