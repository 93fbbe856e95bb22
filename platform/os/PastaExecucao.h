#pragma once
// The folder of the process's run-time files (XDG_RUNTIME_DIR). A session opened by the system's
// login has it; a terminal started another way (by a service, through su, on a bare display) does
// not, and then Qt makes one itself and prints a warning on the console at every start. The program
// names that folder first: its own folder under the temporary folder, readable by its user only.

// Called once at start-up, before the application object: with XDG_RUNTIME_DIR unset or empty,
// makes "runtime-<user>" in the temporary folder (mode 0700) and names it there. True when it set
// the variable. A folder of that name that is not the user's own, or is a link, is not taken: the
// variable stays unset and Qt says so.
bool DefinePastaExecucao();
