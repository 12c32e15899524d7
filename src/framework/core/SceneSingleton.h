#pragma once

#include "engine/Application.h"

namespace hearthside {

/// The base of a component that is made on first use, on a node of its own that survives scene loads.
/// `T::kNodeName` names the node. One that was destroyed is made again.
template <class T>
class SceneSingleton : public Component {
public:
    static T& Instance() {
        Ref<T>& instance = Singletons().Get<Ref<T>>();
        if (!instance)
            instance = App().GetStage().Overlay().AddChild(std::string(T::kNodeName)).template Add<T>();
        return *instance;
    }
};

}  // namespace hearthside
