#pragma once

#include <QString>

// Calls the plug-in server (a D-Bus service on the session bus, named by the plug-in's "Server")
// with its one method "BorlexExecutePlugin" and the parameter text; returns when the server has
// answered. Its result is ignored. A service that is not there or fails raises an EBorlexError
// with the service name and the bus's reason (never the text, which may hold a password).
void CallPluginServer(const QString& serviceName, const QString& parameterText);
