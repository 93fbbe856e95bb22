#pragma once
// The USB printer identification table built into the program (resource ":/VEZuUSBID").

// Makes the resource reachable; call before the first read (it may be called more than once).
void IniciaRecursoVEZuUSBID();
