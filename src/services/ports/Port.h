#pragma once

#include <stdexcept>

#include "engine/core/Registry.h"

namespace hearthside {

/// The implementation of a port, one of the interfaces of this folder. Each says what the game asks of an
/// outside service, and the application's registry holds whatever answers for it.
///
/// A port calls back on the main thread, and possibly long after it was asked: callers guard their
/// callbacks with `WhileAlive`.
template <class T>
T& Port() {
    T* const port = Singletons().Find<T>();
    if (!port)
        throw std::logic_error("nothing is behind the port of an outside service");
    return *port;
}

}  // namespace hearthside
