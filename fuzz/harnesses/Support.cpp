/*
 * Helpers the harnesses share: aborting with a message, reading a whole file and sending downloads
 * to a dead local proxy.
 */
#include "harnesses/Support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace fuzzing {

void fail(std::string_view what) {
    // A string_view need not end in a null, so the precision bounds the print.
    std::fprintf(stderr, "fuzz harness: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void keepDownloadsOnLoopback() {
    // The environment is changed once per process. The no-proxy lists go too, since they would
    // exempt hosts.
    static const bool set = [] {
        setenv("ALL_PROXY", "http://127.0.0.1:9", 1);
        setenv("all_proxy", "http://127.0.0.1:9", 1);
        unsetenv("NO_PROXY");
        unsetenv("no_proxy");
        return true;
    }();
    (void)set;
}

}  // namespace fuzzing
