#pragma once
// A download whose size or SHA-256 digest differs from what the object list gives: the file is
// refused and never put in place. A failure of the transfer, as the next attempt may get it whole.

#include "loading/HttpRequestError.h"

namespace catalogue {

class ContentMismatchError : public HttpRequestError {
public:
    using HttpRequestError::HttpRequestError;
};

}  // namespace catalogue
