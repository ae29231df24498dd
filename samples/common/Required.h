#pragma once
// The component a sample behaviour needs beside it on its object, or a std::logic_error that names
// the behaviour, the object and what is missing.

#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace samples {

class Required {
public:
    template <class T>
    static T& Beside(const engine::Component& self, const char* selfName, const char* needed) {
        T* found = self.GetComponent<T>();
        if (found == nullptr) {
            throw std::logic_error(std::string(selfName) + " on '" + self.Object().Name() +
                                   "' has no " + needed);
        }
        return *found;
    }
};

}  // namespace samples
