#pragma once
// The whole demo installation in one call, shared by lexora-demo and the window's "Create the
// demo collection".
#include "DemoParts.h"

#include <functional>

// Creates the complete installation in AFolder (created when missing). Refuses a folder that
// already holds config.db3 or is a file. AOnStep, when set, is called with the name of each
// step before it runs. AScale multiplies the books of every package (and so the fragments and
// words): the growth runs of the benchmarks. Raises EMMError naming what failed; returns the
// report lines.
QStringList CreateDemoInstallation(const QString& AFolder, TDemoSize ASize, quint32 ASeed,
                                   const std::function<void(const QString&)>& AOnStep = {}, int AScale = 1);
