#pragma once
// The local time of the process. With TZ unset, the C library looks at /etc/localtime again each
// time the local time is asked for (a file-system call per clock reading: each log line, each row
// stamp, each document date). Naming the same file in TZ keeps the zone it read at start-up, which
// is the system's zone; a zone changed while the terminal runs takes effect at its next start.

// Called once at start-up, before the threads are made: with TZ unset, names the system's zone
// file in it. True when it set TZ; a TZ already given (even empty) is left as it is.
bool FixaFusoDoSistema();
