#pragma once
// Secrets kept in the database.
//
// New secrets that this program stores go through GuardaSegredo: AES-256-GCM with the key of the
// installation settings ([SEGREDOS] Chave, 64 hexadecimal digits, the same on every terminal of a
// store, since they share the database), written as "NV1:" followed by Base64 of the nonce, the
// ciphertext and the tag.
//
// The older letter substitution stays where its form is shared with others: the prepaid library's
// start-up key (Codifica), the values that the back office wrote and this program must still read
// (Decodifica, DecodificaSenha), and the SMTP password of nfe_cfg.psmail, a column of 30 characters
// that the back office reads too (CodificaSenha). Its tables are settings of the installation:
// [SEGREDOS] TabelaClara / TabelaCifrada for Codifica and TabelaSenhaClara / TabelaSenhaCifrada for
// CodificaSenha, two texts of the same length without repeated characters, each character of the
// first replaced by the one at the same place in the second. Without valid tables the texts pass
// unchanged, except a password: CodificaSenha then enciphers it with the installation's key, as
// GuardaSegredo does, or gives an empty text without a key, so that the caller never stores the
// password in the clear.

#include <QString>

// The secret in its enciphered form; empty for an empty secret or when the key is not configured.
QString GuardaSegredo(const QString& segredo);

QString Codifica(const QString& texto);
// Reads both forms: a value written by GuardaSegredo is deciphered (empty when that fails), any
// other value goes through the substitution backwards.
QString Decodifica(const QString& texto);
QString CodificaSenha(const QString& texto);
QString DecodificaSenha(const QString& texto);
