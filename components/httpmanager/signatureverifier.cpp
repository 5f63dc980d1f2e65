/*
 * Checks a file against a detached Ed25519 signature with OpenSSL: key and signature lengths are
 * checked first, the file is memory-mapped, and one EVP_DigestVerify call over the whole mapping
 * gives the verdict. Every failure returns false through fail.
 */
#include "signatureverifier.h"

#include <QFile>

#include <openssl/evp.h>

#include <memory>

namespace signature_verifier {
namespace {

// unique_ptr deleters, so the key and the context are freed on every return path.
struct PkeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree
{
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

// Fills the reason only when the caller passed one, and returns false so each check ends in a
// single return.
bool fail(QString* why, const QString& text)
{
    if (why) {
        *why = text;
    }
    return false;
}

} // namespace

QByteArray builtin_public_key()
{
    // Base64 of the raw Ed25519 public key of the release signing key.
    return QByteArray::fromBase64("0+5fayOJAq+R0+ZrknWroIwDarfjowyrPdKLtXI3bAI=");
}

bool verify_file(const QString& path, const QByteArray& signature, const QByteArray& public_key, QString* why)
{
    if (public_key.size() != kPublicKeyBytes) {
        return fail(why, QStringLiteral("the public key is not %1 bytes").arg(kPublicKeyBytes));
    }
    if (signature.size() != kSignatureBytes) {
        return fail(why,
            QStringLiteral("the signature is %1 bytes, not %2").arg(signature.size()).arg(kSignatureBytes));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(why, file.errorString());
    }
    const qint64 size = file.size();
    // A zero or negative size is refused before mapping, so the verifier is never handed an empty
    // message.
    if (size <= 0) {
        return fail(why, QStringLiteral("the file is empty"));
    }
    // Ed25519 signs the whole message in one pass: map the file instead of
    // copying it.
    const uchar* data = file.map(0, size);
    if (!data) {
        return fail(why, file.errorString());
    }
    std::unique_ptr<EVP_PKEY, PkeyFree> key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
        reinterpret_cast<const unsigned char*>(public_key.constData()),
        static_cast<size_t>(public_key.size())));
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    // Ed25519 takes no separate digest, hence the null digest argument; the mapping is released
    // here because the later unmap is not reached.
    if (!key || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) {
        file.unmap(const_cast<uchar*>(data));
        return fail(why, QStringLiteral("the verifier could not be set up"));
    }
    const int verdict
        = EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
            static_cast<size_t>(signature.size()), data, static_cast<size_t>(size));
    file.unmap(const_cast<uchar*>(data));
    // EVP_DigestVerify gives 1 only for a valid signature, so a mismatch (0) and an internal error
    // (negative) both end here.
    if (verdict != 1) {
        return fail(why, QStringLiteral("the signature does not match the file"));
    }
    return true;
}

} // namespace signature_verifier
