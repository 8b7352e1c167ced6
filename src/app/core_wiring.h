#pragma once

/// Leads GameLog to the crash report, fills the debug console and, with --debug, shows the debug tools.
void WireCore();
