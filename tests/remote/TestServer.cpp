/*
 * Finds or starts the test server and builds its addresses. Before the first test the environment
 * settles the runtime folder, either that of a running server or one of its own; the address
 * functions then read the port from a file there at each call, so they work only after that SetUp.
 */
#include "tests/remote/TestServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace catalogue::testserver {
namespace {

// One folder for the whole process, empty until SetUp assigns it.
std::filesystem::path& RuntimeFolder() {
    static std::filesystem::path folder;
    return folder;
}

std::string PortIn(const std::string& file) {
    std::ifstream in(RuntimeFolder() / file);
    std::string port;
    // An empty file counts as missing too.
    if (!(in >> port)) {
        throw std::runtime_error("the test server's " + file + " is missing in " +
                                 RuntimeFolder().string());
    }
    return port;
}

class TestServerEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (const char* running = std::getenv("CATALOGUE_TEST_SERVER")) {
            RuntimeFolder() = running;
            return;
        }
        RuntimeFolder() = CATALOGUE_OWN_TEST_SERVER;
        // The quotes keep paths with spaces whole in the shell.
        const std::string start = std::string("'") + CATALOGUE_TEST_SERVER_SCRIPT + "' start '" +
                                  CATALOGUE_OWN_TEST_SERVER + "' '" + CATALOGUE_BUILD_BUCKET +
                                  "' '" + CATALOGUE_SOURCE_ASSETS_DIR + "'";
        // Only a server started here is stopped in TearDown.
        _own = std::system(start.c_str()) == 0;
        ASSERT_TRUE(_own) << "the test server did not start: " << start;
    }

    void TearDown() override {
        if (_own) {
            const std::string stop = std::string("'") + CATALOGUE_TEST_SERVER_SCRIPT + "' stop '" +
                                     CATALOGUE_OWN_TEST_SERVER + "'";
            [[maybe_unused]] const int ignored = std::system(stop.c_str());
        }
    }

private:
    bool _own = false;
};

// Registered during static initialisation, before the tests run. GoogleTest takes ownership and
// deletes it.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new TestServerEnvironment);

}  // namespace

std::string TestServer::Url() {
    return "http://127.0.0.1:" + PortIn("port");
}

std::string TestServer::TlsUrl() {
    return "https://127.0.0.1:" + PortIn("tls-port");
}

std::string TestServer::SecureUrl() {
    return "https://127.0.0.1:" + PortIn("h2-port");
}

std::filesystem::path TestServer::Runtime() {
    return RuntimeFolder();
}

}  // namespace catalogue::testserver
