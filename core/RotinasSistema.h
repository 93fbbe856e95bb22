#pragma once
// Facts about the machine that the settings form shows. The services and processes of the machine
// are in platform/os (Servicos.h, Processos.h); the printers and serial ports in
// platform/devices/ListaDispositivos.h.

// True when the program is a 32-bit build running on a 64-bit system.
bool ProcessoWow64();
// The version of the operating system as major × 10 + minor (the kernel's: 6.1 gives 61); -1 when
// it cannot be read.
int VersaoWindows();
