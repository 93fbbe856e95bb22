#pragma once
// The hand-off of a pinpad read started by a key press: a background thread whose only work is to
// run the read on the GUI thread and wait for it, so that the key handler returns first. The read
// blocks the windows while the consumer types; an error of the read ends it without a message
// (it is logged).

#include <QString>

#include <functional>

// Runs `corpo` on the GUI thread once the caller has returned to the event loop.
void ExecutaAposTeclaNaThreadPrincipal(std::function<void()> corpo);
// Reads a document of that kind on the pinpad after the caller returned (CapturaCpfPinpad of the
// data module) and hands the digits, empty when nothing was read, to `reacao`, on the GUI thread.
void CapturaPinpadAdiada(const QString& tipo, std::function<void(const QString&)> reacao);
