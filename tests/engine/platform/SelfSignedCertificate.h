#pragma once
// A self-signed certificate for 127.0.0.1 (as its subject alternative name, valid for an hour either side of
// now) and its key, written as PEM files into a test's folder: the certificate doubles as the test CA that
// an HTTPS client is told to trust, and an SSLServer for LoopbackServer is made from both files.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace Engine::Testing {

class SelfSignedCertificate {
 public:
  explicit SelfSignedCertificate(const std::filesystem::path& folder)
      : certPath_(folder / "cert.pem"), keyPath_(folder / "key.pem") {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    AddExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1");
    AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    X509_sign(cert.get(), key.get(), EVP_sha256());
    Write(certPath_, [&](FILE* f) { PEM_write_X509(f, cert.get()); });
    Write(keyPath_,
          [&](FILE* f) { PEM_write_PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
  }
  [[nodiscard]] std::string cert() const { return certPath_.string(); }
  [[nodiscard]] std::string key() const { return keyPath_.string(); }

 private:
  static void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
  }
  template <typename WriteFn>
  static void Write(const std::filesystem::path& path, WriteFn write) {
    FILE* file = std::fopen(path.c_str(), "w");
    write(file);
    std::fclose(file);
  }

  std::filesystem::path certPath_;
  std::filesystem::path keyPath_;
};

}  // namespace Engine::Testing
