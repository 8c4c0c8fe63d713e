#pragma once
// The level scene's services: the analytics starter (GA_Initialiser) and the debug console,
// built switched off and switched on by ConsoleButtonController when the data asset's
// DebugMode is set.
//
//   Analytics              GA_Initialiser
//   Console                Console (inactive and disabled until debug mode switches it on)
//   ConsoleButton          ConsoleButtonController

#include "src/data/DataInstaller.h"

void BuildLevelDebugServices(const DataInstaller& data);
