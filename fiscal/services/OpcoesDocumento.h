#pragma once
// The settings of the fiscal configuration that the message and document writers take before
// writing.

class TConfiguracoes;
class TConfiguracoesNFe;
class TGeradorOpcoes;
class TNFeW;

// The shared time-zone rule := the configuration's (WebServices.TimeZoneConf).
void AplicaFusoConfigurado(const TConfiguracoes& conf);
// The alert format, accent and blank removal, indentation (Geral), the line break
// (WebServices.QuebradeLinha) and the time-zone rule, for a message writer.
void AplicaOpcoesGerador(const TConfiguracoes& conf, TGeradorOpcoes& opcoes);
// The document writer's options: those of Geral for its tag writer, the municipality
// normalisation, the mandatory billing fields and the forced tags, the technical responsible's
// CSRT, the model, layout version, environment and emission type; no TXT output; and the time
// zone rule.
void AplicaOpcoesDocumento(const TConfiguracoesNFe& conf, TNFeW& writer);
