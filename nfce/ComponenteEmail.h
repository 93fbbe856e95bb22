#pragma once
// The mail component of a module: made on first use as a child of the module, so that it goes with
// it; the fiscal components hold it by a weak link.

#include <memory>

class QObject;
class TVEZuMailSmtp;

// The mail component held under `dono`, made when it has none yet.
std::shared_ptr<TVEZuMailSmtp> GaranteComponenteEmail(QObject& dono);
