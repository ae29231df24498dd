#pragma once
// A bucket key that cannot have a file of its own in the cache folder because another key uses
// its name as a folder ("x/y" beside "x/y/z"), or uses one of its folders as a file. Object stores
// allow both; a file system cannot hold both, so the later one is refused.

#include <stdexcept>

class KeyCollisionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
