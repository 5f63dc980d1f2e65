#pragma once

#include <QByteArray>
#include <QString>

// Checks a downloaded file against its detached Ed25519 signature (64 raw
// bytes) with the publisher's public key (32 raw bytes), so that nothing
// that came over the network is run or flashed unless the publisher signed
// exactly those bytes.
namespace signature_verifier {

constexpr int kPublicKeyBytes = 32;
constexpr int kSignatureBytes = 64;

// The public key releases are signed with; a setting may replace it.
QByteArray builtin_public_key();

// True when `signature` is the key's signature over the file's bytes.
// `why` (may be null) says what failed.
bool verify_file(
    const QString& path, const QByteArray& signature, const QByteArray& public_key, QString* why);

} // namespace signature_verifier
