#pragma once
// The nginx test server of tests/server. Under ctest it is already running (fixture
// test_server_start) and CATALOGUE_TEST_SERVER names its folder; run by hand, these tests start a
// server of their own and stop it at the end.

#include <filesystem>
#include <string>

namespace catalogue::testserver {

class TestServer {
public:
    // http://127.0.0.1:PORT
    static std::string Url();
    // https://127.0.0.1:PORT, with a certificate nobody signed.
    static std::string TlsUrl();
    // https://127.0.0.1:PORT with HTTP/2, its certificate signed by CaBundle().
    static std::string SecureUrl();
    static std::filesystem::path CaBundle() { return Runtime() / "tls" / "ca.pem"; }
    // The server's folder: www/ is what it serves (www/bucket, www/files).
    static std::filesystem::path Runtime();
    static std::filesystem::path Served() { return Runtime() / "www"; }
};

}  // namespace catalogue::testserver
