// Writes a bucket folder from the packaged catalogue. Usage:
//   build_bucket <assets folder> <bucket folder>
// Serve the bucket folder with any static web server, or upload it as it is to an S3-compatible
// bucket, and start the app with --remote <address of the folder>.
#include <cstdio>
#include <exception>

#include "tools/bucket/BucketBuilder.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <assets folder> <bucket folder>\n", argv[0]);
        return 2;
    }
    try {
        const bucket::BucketSummary summary = bucket::BucketBuilder::Build(argv[1], argv[2]);
        std::printf("%s: %d add-ons, %d files, %.1f MiB\n", argv[2], summary.addons, summary.files,
                    static_cast<double>(summary.bytes) / (1024.0 * 1024.0));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
