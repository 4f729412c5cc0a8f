/*
 * Gives tests a real HTTP server on a background thread and a short-lived certificate for serving
 * over TLS. A Listener borrows the server, which must outlive it, and builds addresses from the
 * port that the system chose.
 */
#pragma once

#include <httplib.h>
#include <openssl/pem.h>

#include <thread>

// Serves on a free loopback port for as long as it exists.
class Listener {
public:
    // The port is bound before the thread starts, as the members are initialised in that order.
    // Waiting until the server runs means that its address can be used at once.
    explicit Listener(httplib::Server& server)
        : server(server), port(server.bind_to_any_port("127.0.0.1")),
          thread([&server] { server.listen_after_bind(); }) {
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~Listener() {
        // Stopping makes the listening call return; without it the join would wait forever.
        server.stop();
        thread.join();
    }

    std::string Url(const std::string& path, const std::string& site = "http://127.0.0.1") const {
        return site + ':' + std::to_string(port) + path;
    }

private:
    httplib::Server& server;
    int port;
    std::thread thread;
};

// Self-signed, for the address 127.0.0.1.
struct Certificate {
    Certificate() {
        X509_NAME* name = X509_get_subject_name(x509.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(x509.get(), name);
        // Valid from an hour ago to an hour ahead, 3600 seconds each way.
        X509_gmtime_adj(X509_getm_notBefore(x509.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x509.get()), 3600);
        X509_set_pubkey(x509.get(), key.get());
        // Signing comes last because the signature covers all the fields set above.
        X509_sign(x509.get(), key.get(), EVP_sha256());
    }

    void WriteTo(const std::string& path) const {
        BIO* file = BIO_new_file(path.c_str(), "w");
        PEM_write_bio_X509(file, x509.get());
        BIO_free(file);
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> x509{X509_new(), X509_free};
};
